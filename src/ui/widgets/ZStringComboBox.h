#pragma once

#include "ui/widgets/ZBaseComboBox.h"

// A property row whose value is one text from a list (case-sensitive). A value not in the list
// shows the mixed-value mark. Reports a String.
class ZStringComboBox : public ZBaseComboBox
{
public:
    ZStringComboBox();
    ~ZStringComboBox() override;

    void ZselectionChanged(juce::ComboBox& box) override;
    void ZsetValue(const juce::String& newValue);

    const juce::String& zgetValue() const { return value; }

private:
    juce::String value;
};
