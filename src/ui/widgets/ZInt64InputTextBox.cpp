/*
 * Ties the shared integer commit and push helpers to a 64-bit value; strtoll already saturates at
 * the 64-bit limits.
 */
#include "ui/widgets/ZInt64InputTextBox.h"

ZInt64InputTextBox::ZInt64InputTextBox() = default;
ZInt64InputTextBox::~ZInt64InputTextBox() = default;

void ZInt64InputTextBox::ZcommitText(juce::TextEditor& textEditor)
{
    zcommitInteger(textEditor.getText(), value);
}

void ZInt64InputTextBox::ZsetValue(juce::int64 newValue)
{
    zpushInteger(newValue, value);
}
