#pragma once

#include "definitions/core/ZManufacturerDefinition.h"

// A catalogue entry that the component library shows and that can be dragged into a design.
class ZDragableDefinition : public ZManufacturerDefinition
{
public:
    int ZloadXML(const juce::XmlElement* element) override;

    const juce::String& ZgetImage() const { return image; }
    const juce::String& ZgetDragCursor() const { return dragCursor; }
    const juce::String& ZgetDragType() const { return dragType; }
    int ZgetDisplayOrder() const { return displayOrder; }
    bool ZisLimitedObject() const { return limitedObject; }
    int ZgetTotalLimit() const { return totalLimit; }

protected:
    juce::String image;
    juce::String dragCursor;
    juce::String dragType;
    int displayOrder = 0;
    bool limitedObject = false;
    int totalLimit = 0;
};
