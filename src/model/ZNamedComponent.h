#pragma once

#include "model/ZSizableComponent.h"

// A sizable component with a name the user sees: written to XML, edited in the property display,
// drawn in a strip inside the component's box, written as the web panel object's label and
// referenced by the bill-of-material line. Inside a container with a name registry names are
// unique; renaming goes through ZreplaceName.
class ZNamedComponent : public ZSizableComponent
{
public:
    void ZobjectInitialize() override;
    void ZobjectClone(ZBaseObject* target, int option) override;
    bool ZloadXMLAttribute(const juce::XmlElement& element) override;
    bool ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2) override;
    bool ZgetObjectProperties(ZObjectPropertyTable& table, bool permissionA, bool permissionB) override;
    bool ZsetObjectProperty(int propertyNumber, ZObjectPropertyTable& table) override;
    bool ZwriteDXFEntity(juce::OutputStream& stream, juce::Point<int>& origin, const juce::Point<int>& size,
                         int& handles, juce::uint32 colour) override;
    void ZfillBOMList(ZBOMItem* item, bool addToList, bool& added, juce::Array<ZBOMItem*>& list, bool firstKind,
                      int& firstCounter, int& secondCounter) override;
    bool ZgenerateWebFiles(juce::OutputStream* pageStream, juce::OutputStream* objectListStream,
                           ZWebParameterTable* parameterTable, int& pageNumber, int& objectCounter) override;

    // Stores the name as given: no check, no registry, no change mark.
    void ZsetName(const juce::String& newName) { name = newName; }
    // Renames under the parent container's unique-name rule; false (logged) when refused, with the
    // name and the registry as they were.
    bool ZreplaceName(const juce::String& newName);
    const juce::String& ZgetName() const { return name; }

protected:
    juce::String name;
};
