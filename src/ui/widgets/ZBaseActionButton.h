#pragma once

#include "ui/widgets/ZPropertyInputBox.h"

// A property row shown as a button; every click reports the text the button shows (a String).
class ZBaseActionButton : public ZPropertyInputBox, public juce::Button::Listener
{
public:
    ZBaseActionButton();
    ~ZBaseActionButton() override;

    void ZsetEnabled(bool shouldBeEnabled) override;
    juce::Component* ZgetComponent() override { return &button; }
    void ZshowMixedValue() override;

    void ZsetValue(const juce::String& newText);

    void buttonClicked(juce::Button* clicked) override;

private:
    juce::TextButton button;
    juce::String text;
};
