#pragma once

#include "ui/widgets/ZBaseInputTextBox.h"

#include <limits>

// The number boxes: only an optional sign and decimal digits within the box's range survive a
// keystroke. A text without digits (empty, a lone sign) is not a number: committing it brings
// back the last value instead of reporting 0.
class ZNumberInputTextBox : public ZBaseInputTextBox
{
public:
    static constexpr juce::int64 defaultMaximum = 0x0FFFFFFFFFFFFFFFLL;
    static constexpr juce::int64 defaultMinimum = -0x0FFFFFFFFFFFFFFFLL;

    ZNumberInputTextBox();
    ~ZNumberInputTextBox() override;

    bool ZisValidText(const juce::String& text) override;

protected:
    // The text read as the C library reads a decimal integer, saturated at the 64-bit limits.
    static juce::int64 zparseInteger(const juce::String& text);
    static bool zholdsDigits(const juce::String& text) { return text.containsAnyOf("0123456789"); }
    // Puts the last value back into the editor (the owner's text while mixed or unset).
    void zrestoreLastValue(const juce::String& lastValueText);

    // The commit of an integer box holding an Int: a number beyond Int's range is saturated.
    template <typename Int> void zcommitInteger(const juce::String& text, Int& value)
    {
        if (text == mixedValueMark)
            return;
        if (!zholdsDigits(text))
        {
            zrestoreLastValue(zisMixed() || value == unsetValue ? ownerText : juce::String(value));
            return;
        }

        const auto number = (Int)juce::jlimit<juce::int64>(std::numeric_limits<Int>::min(),
                                                           std::numeric_limits<Int>::max(), zparseInteger(text));
        if (number != value || zisMixed())
        {
            value = number;
            ZnotifyListeners(juce::var(number));
        }
    }

    // A value pushed into an integer box. An unset value always gives way, so the first push
    // after a mixed selection is shown.
    template <typename Int> void zpushInteger(Int newValue, Int& value)
    {
        if (zisMixed())
        {
            ZshowMixedValue();
            value = unsetValue;
            return;
        }
        if (newValue != value || value == unsetValue)
        {
            value = newValue;
            ZBaseInputTextBox::ZsetValue(juce::String(newValue));
        }
    }

    juce::int64 maximum = defaultMaximum;
    juce::int64 minimum = defaultMinimum;
};
