/*
 * Ties the shared integer commit and push helpers to an int, so typed numbers saturate at int
 * limits.
 */
#include "ui/widgets/ZInt32InputTextBox.h"

ZInt32InputTextBox::ZInt32InputTextBox() = default;
ZInt32InputTextBox::~ZInt32InputTextBox() = default;

void ZInt32InputTextBox::ZcommitText(juce::TextEditor& textEditor)
{
    zcommitInteger(textEditor.getText(), value);
}

void ZInt32InputTextBox::ZsetValue(int newValue)
{
    zpushInteger(newValue, value);
}
