#pragma once

#include "model/ZLink.h"

// A cable of the system view: a wire with five documentation texts (cable ID, type, length,
// description, drawing colour) that the bill of materials lists and the DXF drawing labels. The
// kinds differ only by element name; the plain cable writes its attributes alone.
class ZSystemLink : public ZLink
{
public:
    static constexpr int cableIDProperty = 34;
    static constexpr int cableTypeProperty = 38;
    static constexpr int cableLengthProperty = 39;
    static constexpr int cableDescriptionProperty = 40;
    static constexpr int cableColourProperty = 41;

    ZSystemLink() = default;
    explicit ZSystemLink(const char* tag) : elementTag(tag) {}

    void ZobjectInitialize() override;
    void ZobjectClone(ZBaseObject* target, int option) override;
    bool ZloadXMLAttribute(const juce::XmlElement& element) override;
    bool ZsaveXML(juce::OutputStream& stream, bool withDependents, void* context1, void* context2) override;
    bool ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2) override;
    bool ZgetObjectProperties(ZObjectPropertyTable& table, bool permissionA, bool permissionB) override;
    bool ZsetObjectProperty(int propertyNumber, ZObjectPropertyTable& table) override;
    bool ZwriteDXFEntity(juce::OutputStream& stream, juce::Point<int>& origin, const juce::Point<int>& size,
                         int& handles, juce::uint32 colour) override;
    void ZfillBOMList(ZBOMItem* item, bool addToList, bool& added, juce::Array<ZBOMItem*>& list, bool firstKind,
                      int& firstCounter, int& secondCounter) override;

    const juce::String& ZgetCableID() const { return cableID; }
    const juce::String& ZgetCableType() const { return cableType; }
    const juce::String& ZgetCableLength() const { return cableLength; }
    const juce::String& ZgetCableDescription() const { return cableDescription; }
    const juce::String& ZgetCableColour() const { return cableColour; }
    // The ARGB colour the cable is drawn in: default blue without a name, transparent black for a
    // name the framework does not know.
    juce::uint32 ZgetDrawingColour() const;
    // The label of the drawing: type, then "ID:" and the cable ID.
    juce::String ZgetDrawingLabel() const;
    // The element name; empty for the plain cable.
    juce::String ZgetElementName() const { return elementTag != nullptr ? elementTag : ""; }

private:
    const char* elementTag = nullptr;
    juce::String cableID;
    juce::String cableType;
    juce::String cableLength;
    juce::String cableDescription;
    juce::String cableColour;
};
