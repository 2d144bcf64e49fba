#pragma once

#include "ui/widgets/ZBaseComboBox.h"

// A property row whose value is true or false, chosen from "True" and "False". Reports a bool.
class ZBooleanComboBox : public ZBaseComboBox
{
public:
    ZBooleanComboBox();
    ~ZBooleanComboBox() override;

    void ZselectionChanged(juce::ComboBox& box) override;
    void ZsetValue(bool newValue);

    bool zgetValue() const { return value; }

private:
    bool value = false;
};
