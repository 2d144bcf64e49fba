#pragma once

#include <juce_core/juce_core.h>

// The enumerated values of one outside-equipment parameter, as the parameter IDs convert through
// them: the value table of a user-defined protocol implements it (the protocols subsystem), and
// the IDs only hold a pointer to it, never owning it. Each lookup answers whether it found the key;
// a miss leaves the out value untouched.
class ZGenericValueLookup
{
public:
    virtual ~ZGenericValueLookup() = default;

    // UI position to raw value (the integer sent to the device).
    virtual bool ZfindDSPValueForUIValue(int uiValue, int& dspValue) const = 0;
    // Raw value to UI position.
    virtual bool ZfindUIValueForDSPValue(int dspValue, int& uiValue) const = 0;
    // Raw value to the text shown.
    virtual bool ZfindDisplayTextForDSPValue(int dspValue, juce::String& text) const = 0;
    // Display value (the number shown, decimals included) to raw value.
    virtual bool ZfindDSPValueForDisplayValue(double displayValue, int& dspValue) const = 0;
};
