/*
 * The 64-bit counterpart of the 32-bit box: the same commit and push rules apply, but the parsed
 * number is kept as it is rather than clamped.
 */
#include "ui/ZInt64InputTextBox.h"

ZInt64InputTextBox::ZInt64InputTextBox() = default;
ZInt64InputTextBox::~ZInt64InputTextBox() = default;

void ZInt64InputTextBox::ZcommitText(juce::TextEditor& textEditor)
{
    const juce::String text = textEditor.getText();
    if (text == mixedValueMark)
        return;
    if (!zholdsDigits(text))
    {
        // Text without digits brings back the owner's text while the box is mixed or unset, and
        // otherwise the last value: a value of 42 puts back "42".
        zrestoreLastValue(zisMixed() || value == unsetValue ? ownerText : juce::String(value));
        return;
    }

    const juce::int64 number = zparseInteger(text);
    if (number != value || zisMixed())
    {
        value = number;
        ZnotifyListeners(juce::var(number));
    }
}

void ZInt64InputTextBox::ZsetValue(juce::int64 newValue)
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
