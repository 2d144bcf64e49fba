#pragma once

#include "ui/widgets/ZNumberInputTextBox.h"

// A property row holding a 32-bit integer; a typed number beyond 32 bits is reported saturated.
class ZInt32InputTextBox : public ZNumberInputTextBox
{
public:
    ZInt32InputTextBox();
    ~ZInt32InputTextBox() override;

    void ZcommitText(juce::TextEditor& textEditor) override;
    void ZsetValue(int newValue);

    int zgetValue() const { return value; }

private:
    int value = unsetValue;
};
