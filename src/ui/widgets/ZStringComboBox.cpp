/*
 * Maps pushed text to a menu position, and a picked entry back to its text.
 */
#include "ui/widgets/ZStringComboBox.h"

ZStringComboBox::ZStringComboBox() = default;
ZStringComboBox::~ZStringComboBox() = default;

void ZStringComboBox::ZselectionChanged(juce::ComboBox& box)
{
    if (const auto picked = zpickedText(box))
        zreportPick(value, *picked);
}

void ZStringComboBox::ZsetValue(const juce::String& newValue)
{
    if (!ztakePushedValue(value, newValue))
        return;
    // indexOf is case-sensitive. "b" at index 1 selects position 2, and a miss gives -1 + 1.
    ZselectIndex(itemTexts.indexOf(newValue) + 1); // not in the list: position 0, the mark
}
