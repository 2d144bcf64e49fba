#pragma once

#include "ui/widgets/ZPropertyInputBox.h"

// A plain on/off property row: a toggle button reading "ON" or "OFF". Reports a bool.
class ZBooleanCheckBox : public ZPropertyInputBox, public juce::Button::Listener
{
public:
    ZBooleanCheckBox();
    ~ZBooleanCheckBox() override;

    void ZsetEnabled(bool shouldBeEnabled) override;
    juce::Component* ZgetComponent() override { return &toggleButton; }
    void ZshowMixedValue() override;

    virtual void ZtoggleChanged(juce::Button& button);
    void ZsetValue(bool newValue);

    bool zgetValue() const { return value; }

    void buttonClicked(juce::Button* button) override;

private:
    juce::ToggleButton toggleButton;
    juce::String onText{"ON"};
    juce::String offText{"OFF"};
    bool value = false;
};
