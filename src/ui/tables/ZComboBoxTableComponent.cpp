/*
 * A combo-box cell that remembers the last accepted id and asks owner before it accepts a user's
 * choice; a refused choice is reverted asynchronously. ZsetItems and ZsetSelectedId change the box
 * without notification, so the screen is not asked about changes made in code.
 */
#include "ui/tables/ZComboBoxTableComponent.h"

#include "ui/tables/ZBaseTableScreen.h"

ZComboBoxTableComponent::ZComboBoxTableComponent(int cellRow, int cellColumn, ZBaseTableScreen* screen)
    : ZBaseTableComponent(cellRow, cellColumn, screen)
{
    comboBox.addListener(this);
    addAndMakeVisible(comboBox);
}

ZComboBoxTableComponent::~ZComboBoxTableComponent()
{
    comboBox.removeListener(this);
}

void ZComboBoxTableComponent::ZsetItems(const juce::String texts[], const int ids[], int count)
{
    // Replaces every item without a change notification.
    comboBox.clear(juce::dontSendNotification);
    for (int i = 0; i < count; ++i)
        if (texts[i].isNotEmpty() && ids[i] != 0)
            comboBox.addItem(texts[i], ids[i]);
}

void ZComboBoxTableComponent::ZsetSelectedId(int id)
{
    currentId = id;
    // currentId is set here too, so a later revert returns to this id.
    comboBox.setSelectedId(id, juce::dontSendNotification);
}

void ZComboBoxTableComponent::comboBoxChanged(juce::ComboBox*)
{
    const int id = comboBox.getSelectedId();
    // A choice of the reserved item skips straight to the revert.
    if (id != reservedItemId)
    {
        // With no owner, every choice is accepted; a choice equal to currentId, such as the echo
        // of a revert, is taken without asking.
        if (owner == nullptr || id == currentId)
        {
            currentId = id;
            return;
        }
        if (owner->ZtableComboBoxChangedHandler(row, column, id))
        {
            currentId = id;
            return;
        }
    }
    // The notification of this re-selection comes back with currentId and is taken silently.
    comboBox.setSelectedId(currentId, juce::sendNotificationAsync);
}
