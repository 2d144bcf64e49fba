#pragma once

#include "ui/widgets/ZBaseComboBox.h"

// A property row whose value is a colour name from the program's colour-name table, each shown
// with a swatch. Names match ignoring case; the name is stored and reported, never a colour.
class ZColorComboBox : public ZBaseComboBox
{
public:
    ZColorComboBox();
    ~ZColorComboBox() override;

    void ZselectionChanged(juce::ComboBox& box) override;
    void ZsetValue(const juce::String& newValue);

    const juce::String& zgetValue() const { return value; }

    // The colour-name table, in its order (item ids 1 to 140).
    static const juce::StringArray& zgetColourNames();

private:
    juce::String value;
};
