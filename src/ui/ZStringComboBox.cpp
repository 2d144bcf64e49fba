/*
 * A combo box of texts whose ids are 1-based positions in itemTexts. A choice is reported when it
 * differs from the held text or ends a mixed state, and the mixed-value mark is never reported.
 */
#include "ui/ZStringComboBox.h"

ZStringComboBox::ZStringComboBox() = default;
ZStringComboBox::~ZStringComboBox() = default;

void ZStringComboBox::ZselectionChanged(juce::ComboBox& box)
{
    const int k = box.getSelectedId();
    if (k < 1 || k > itemTexts.size())
        return;
    const juce::String& candidate = itemTexts[k - 1];
    if (candidate == mixedValueMark)
        return;
    if (candidate != value || zisMixed())
    {
        value = candidate;
        ZnotifyListeners(juce::var(candidate));
    }
}

void ZStringComboBox::ZsetValue(const juce::String& newValue)
{
    if (zisMixed())
    {
        ZshowMixedValue();
        return;
    }
    if (newValue == value && zshowsChoice())
        return;
    value = newValue;
    ZselectIndex(itemTexts.indexOf(newValue) + 1); // not in the list: position 0, the mark
}
