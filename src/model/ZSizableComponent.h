#pragma once

#include "model/ZComponent.h"

class ZContainerServices;
class ZWebParameterTable;

// A component with a rectangle on its canvas, three colours given by colour names and a font size:
// editable in the property display, drawn into the DXF export and written into the generated web
// control panel. A sizable component that is also a container carries its children through XML
// loading, saving and the drawing export. Its delegate is its parent.
class ZSizableComponent : public ZComponent
{
public:
    static constexpr int maximumSize = 3000;

    ZSizableComponent() = default;

    void ZobjectInitialize() override;
    void ZobjectClone(ZBaseObject* target, int option) override;
    bool ZloadXML(const juce::XmlElement& element) override;
    bool ZloadXMLAttribute(const juce::XmlElement& element) override;
    bool ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2) override;
    bool ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2) override;
    bool ZgetObjectProperties(ZObjectPropertyTable& table, bool permissionA, bool permissionB) override;
    bool ZsetObjectProperty(int propertyNumber, ZObjectPropertyTable& table) override;
    bool ZwriteDXF(juce::OutputStream& stream, juce::Point<int>& origin, const juce::Point<int>& size,
                   int& handles) override;
    bool ZwriteDXFEntity(juce::OutputStream& stream, juce::Point<int>& origin, const juce::Point<int>& size,
                         int& handles, juce::uint32 colour) override;
    // Sends this component's own change message; nothing goes up.
    void ZbroadcastChange() override;
    ZComponent* ZgetDefaultDelegate() override;

    // Writes the item's geometry and colours into the web panel's object list; subclasses write the
    // object's frame and their own members around these lines.
    virtual bool ZgenerateWebFiles(juce::OutputStream* pageStream, juce::OutputStream* objectListStream,
                                   ZWebParameterTable* parameterTable, int& pageNumber, int& objectCounter);
    // Writes the item's lines of a web server's configuration file; table is one for the whole run.
    // Only control elements write anything; the others answer true.
    virtual bool ZgenerateWebConfig(juce::OutputStream& stream, juce::NamedValueSet& table) { return true; }

    int ZgetX() const { return x; }
    int ZgetY() const { return y; }
    int ZgetWidth() const { return width; }
    int ZgetHeight() const { return height; }
    int ZgetFontSize() const { return fontSize; }
    void ZgetBounds(int& outX, int& outY, int& outWidth, int& outHeight) const;
    int& ZgetXReference() { return x; }
    const juce::String& ZgetComponentColourReference() const { return componentColour; }
    juce::String ZgetComponentColour() const { return componentColour; }
    const juce::String& ZgetTextColour() const { return textColour; }
    const juce::String& ZgetBorderColour() const { return borderColour; }
    // The bits a class ORs in to tell containers where it may be placed.
    juce::uint32 ZgetPlacementMask() const { return placementMask; }
    juce::uint32& ZgetPlacementMaskReference() { return placementMask; }

    // Setters store without marking the component changed.
    void ZsetPosition(int newX, int newY);
    void ZsetSize(int newWidth, int newHeight);
    void ZsetBounds(int newX, int newY, int newWidth, int newHeight);

protected:
    // The fill of this kind of component's box in the DXF drawing (0xRRGGBB), or false when the
    // kind draws no box. Modules, I/O cards and panel drawing items answer for themselves.
    virtual bool ZgetDXFFillColour(juce::uint32& fillColour);
    // Drawn after the box's outline (an I/O card's slot label); nothing here.
    virtual bool ZwriteDXFBoxLabel(juce::OutputStream& stream, int& handles, int boxX, int boxY);

    ZContainerServices* zgetContainerServices();

    int x = 0;
    int y = 0;
    int width = 10;
    int height = 10;
    juce::String componentColour;
    juce::String textColour;
    juce::String borderColour;
    int fontSize = 15;
    juce::uint32 placementMask = 0;
};
