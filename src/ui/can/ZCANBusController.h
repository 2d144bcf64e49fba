#pragma once

#include <juce_core/juce_core.h>

// What the CAN panel dialog asks of the CAN controller container that holds a device's CAN
// panels (one per wall controller, each on its own bus id 0 to 15). The container implements it.
class ZCANBusController
{
public:
    virtual ~ZCANBusController() = default;

    // True when none of the container's CAN panels holds busId.
    virtual bool ZisCANBusIDFree(int busId) const = 0;
    // The smallest bus id 0 to 15 that no panel holds; 99 when all sixteen are held.
    virtual int ZgetFreeBusID() const = 0;
    // name itself when no panel uses it, otherwise a changed name that no panel uses.
    virtual juce::String ZgetUniqueChildName(const juce::String& name) const = 0;
};
