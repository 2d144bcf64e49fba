#pragma once

#include "definitions/core/ZDragableDefinition.h"

// The catalogue entry of a control element that can be placed on a control panel.
class ZControlDefinition : public ZDragableDefinition
{
public:
    int ZloadXML(const juce::XmlElement* element) override;

    const juce::String& ZgetTemplateName() const { return templateName; }
    // The element exists only on panels of the main processor family.
    bool ZisQuentaOnly() const { return quentaOnly; }

protected:
    juce::String templateName;
    bool quentaOnly = false;
};
