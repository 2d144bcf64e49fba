#pragma once

#include "ui/widgets/ZBaseComboBox.h"

// A property row whose value is one number from a list; the value of a choice is its item id,
// matched by id whatever its position in the menu. Reports an int.
class ZNumberComboBox : public ZBaseComboBox
{
public:
    ZNumberComboBox();
    ~ZNumberComboBox() override;

    void ZselectionChanged(juce::ComboBox& box) override;
    void ZsetValue(int newValue);

    int zgetValue() const { return value; }

private:
    int value = unsetValue;
};
