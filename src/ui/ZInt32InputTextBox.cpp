/*
 * A text box for 32-bit integers. Committed text holding digits is parsed, clamped to int and
 * reported when it differs from the held value or ends a mixed state. Any other text puts back the
 * earlier text.
 */
#include "ui/ZInt32InputTextBox.h"

ZInt32InputTextBox::ZInt32InputTextBox() = default;
ZInt32InputTextBox::~ZInt32InputTextBox() = default;

void ZInt32InputTextBox::ZcommitText(juce::TextEditor& textEditor)
{
    const juce::String text = textEditor.getText();
    if (text == mixedValueMark)
        return;
    if (!zholdsDigits(text))
    {
        zrestoreLastValue(zisMixed() || value == unsetValue ? ownerText : juce::String(value));
        return;
    }

    // Out-of-range input is clamped rather than rejected: 3000000000 becomes 2147483647.
    const auto number = (int)juce::jlimit<juce::int64>(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                                                       zparseInteger(text));
    if (number != value || zisMixed())
    {
        value = number;
        ZnotifyListeners(juce::var(number));
    }
}

void ZInt32InputTextBox::ZsetValue(int newValue)
{
    if (zisMixed())
    {
        ZshowMixedValue();
        value = unsetValue;
        return;
    }
    // An unset value always gives way, so the first push after a mixed selection is shown.
    if (newValue != value || value == unsetValue)
    {
        value = newValue;
        ZBaseInputTextBox::ZsetValue(juce::String(newValue));
    }
}
