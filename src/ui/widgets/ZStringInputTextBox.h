#pragma once

#include "ui/widgets/ZBaseInputTextBox.h"

// A property row edited as free text; reports a String.
class ZStringInputTextBox : public ZBaseInputTextBox
{
public:
    ZStringInputTextBox();
    ~ZStringInputTextBox() override;

    bool ZisValidText(const juce::String&) override { return true; }
    void ZcommitText(juce::TextEditor& textEditor) override;

    void ZsetValue(const juce::String& newValue);

protected:
    juce::String value;
};
