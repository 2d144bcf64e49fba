/*
 * Keeps the last pushed or committed text, so only real changes are shown or reported.
 */
#include "ui/widgets/ZStringInputTextBox.h"

ZStringInputTextBox::ZStringInputTextBox() = default;
ZStringInputTextBox::~ZStringInputTextBox() = default;

void ZStringInputTextBox::ZsetValue(const juce::String& newValue)
{
    // The stored value becomes the mark, so the next push after a mixed selection, even of the old
    // text, is always shown.
    if (zisMixed())
    {
        ZshowMixedValue();
        value = mixedValueMark;
        return;
    }
    if (newValue == value && value != mixedValueMark)
        return;
    value = newValue;
    ZBaseInputTextBox::ZsetValue(newValue);
}

void ZStringInputTextBox::ZcommitText(juce::TextEditor& textEditor)
{
    const juce::String text = textEditor.getText();
    // An untouched mark is never reported.
    if (text == mixedValueMark)
        return;
    // While mixed, even unchanged text is reported, because the selected objects still differ.
    if (text != value || zisMixed())
    {
        value = text;
        ZnotifyListeners(juce::var(text));
    }
}
