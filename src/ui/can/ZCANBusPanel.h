#pragma once

#include <juce_core/juce_core.h>

// What the CAN panel dialog reads of the CAN panel it edits. The CAN panel container implements it.
class ZCANBusPanel
{
public:
    virtual ~ZCANBusPanel() = default;

    virtual juce::String ZgetName() const = 0;
    // The " (ID:n)" text the panel keeps in its name; removed from the name for display.
    virtual juce::String ZgetBusLabel() const = 0;
    // The built-in layout the panel was made from: "CAN_S4K1_xml", "CAN_S4_xml" or "CAN_K1_xml".
    virtual juce::String ZgetLayoutResourceName() const = 0;
    virtual juce::uint8 ZgetBusID() const = 0;
};
