#include "ui/widgets/ZNumberComboBox.h"

ZNumberComboBox::ZNumberComboBox() = default;
ZNumberComboBox::~ZNumberComboBox() = default;

void ZNumberComboBox::ZselectionChanged(juce::ComboBox& box)
{
    const int id = box.getSelectedId();
    if (id == unsetValue || !itemIds.contains(id))
        return;
    zreportPick(value, id);
}

void ZNumberComboBox::ZsetValue(int newValue)
{
    if (!ztakePushedValue(value, newValue))
        return;
    if (newValue == unsetValue || comboBox.indexOfItemId(newValue) < 0)
        return; // not a choice in the menu: the display keeps its selection

    // The selection is remembered by id, so its change notification is not handled again.
    if (selectedPosition == newValue)
        return;
    selectedPosition = newValue;
    comboBox.setSelectedId(newValue, juce::sendNotificationAsync);
}
