#include "ui/ZNumberComboBox.h"

ZNumberComboBox::ZNumberComboBox() = default;
ZNumberComboBox::~ZNumberComboBox() = default;

void ZNumberComboBox::ZselectionChanged(juce::ComboBox& box)
{
    const int id = box.getSelectedId();
    if (id == unsetValue || !itemIds.contains(id))
        return;
    if (id != value || zisMixed())
    {
        value = id;
        ZnotifyListeners(juce::var(id));
    }
}

void ZNumberComboBox::ZsetValue(int newValue)
{
    if (zisMixed())
    {
        ZshowMixedValue();
        return;
    }
    if (newValue == value && zshowsChoice())
        return;
    value = newValue;
    if (newValue == unsetValue || comboBox.indexOfItemId(newValue) < 0)
        return; // not a choice in the menu: the display keeps its selection

    // The selection is remembered by id, so its change notification is not handled again.
    if (selectedPosition == newValue)
        return;
    selectedPosition = newValue;
    comboBox.setSelectedId(newValue, juce::sendNotificationAsync);
}
