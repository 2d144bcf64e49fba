/*
 * Declares the 64-bit integer box; its value starts unset, so the first push always reaches the
 * editor.
 */
#pragma once

#include "ui/widgets/ZNumberInputTextBox.h"

// A property row holding a 64-bit integer.
class ZInt64InputTextBox : public ZNumberInputTextBox
{
public:
    ZInt64InputTextBox();
    ~ZInt64InputTextBox() override;

    void ZcommitText(juce::TextEditor& textEditor) override;
    void ZsetValue(juce::int64 newValue);

    juce::int64 zgetValue() const { return value; }

private:
    juce::int64 value = unsetValue;
};
