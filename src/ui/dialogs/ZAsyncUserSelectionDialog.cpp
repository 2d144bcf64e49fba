/*
 * Single-choice dialog that never blocks. ZactivateDialog refills the combo box from a list and
 * preselects its first item. OK stores the combo box's selected item index and finishes with 0;
 * Cancel stores -1 and finishes with 1. The caller reads ZgetSelectedIndex in the result callback.
 * The layout comes from ZAsyncDialogLook, with the font fixed at gFontHeight18.
 */
#include "ui/dialogs/ZAsyncUserSelectionDialog.h"

#include "localisation/TextTables.h"
#include "ui/dialogs/AsyncDialogLook.h"
#include "ui/dialogs/DialogTextIds.h"
#include "ui/lookandfeel/FontSize.h"
#include "ui/dialogs/ZDialogInstance.h"

ZAsyncUserSelectionDialog::ZAsyncUserSelectionDialog()
    : fontHeight(static_cast<int>(gFontHeight18)), okButton(zgetLabelText(ZDialogTextIds::okLabel)),
      cancelButton(zgetLabelText(ZDialogTextIds::cancelLabel))
{
    promptLabel.setJustificationType(juce::Justification::centredLeft);
    promptLabel.setColour(juce::Label::textColourId, juce::Colour(ZAsyncDialogLook::labelText));
    // The label font is set only here, since this dialog has no compact layout.
    promptLabel.setFont(juce::Font(static_cast<float>(fontHeight)));
    addAndMakeVisible(promptLabel);

    choiceBox.setColour(juce::ComboBox::backgroundColourId, juce::Colour(ZAsyncDialogLook::fieldEnabled));
    addAndMakeVisible(choiceBox);

    okButton.addListener(this);
    cancelButton.addListener(this);
    addAndMakeVisible(okButton);
    addAndMakeVisible(cancelButton);

    setSize(dialogWidth, dialogHeight);
}

ZAsyncUserSelectionDialog::~ZAsyncUserSelectionDialog() = default;

ZAsyncUserSelectionDialog* ZAsyncUserSelectionDialog::ZgetInstance()
{
    return ZDialogInstance<ZAsyncUserSelectionDialog>::zget(ZDialogSlot::ZAsyncUserSelectionDialog);
}

void ZAsyncUserSelectionDialog::ZdestroyInstance()
{
    ZDialogInstance<ZAsyncUserSelectionDialog>::zdestroy();
}

void ZAsyncUserSelectionDialog::ZactivateDialog(const juce::String& prompt, const juce::StringArray& entries)
{
    promptLabel.setText(prompt, juce::dontSendNotification);
    // Removes the previous use's items without firing a change.
    choiceBox.clear(juce::dontSendNotification);
    // Item ids are the list position plus one, because a combo box id must not be 0. For example,
    // {"A", "", "C"} gives ids 1 and 3, and "C" is shown as item index 1.
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].isNotEmpty())
            choiceBox.addItem(entries[i], i + 1);

    if (entries.isEmpty())
    {
        // With no entries nothing is selected, and OK would report whatever the combo box holds.
        selectedIndex = -1;
        return;
    }
    selectedIndex = 0;
    // The async notification reaches any combo box listeners later on the message thread.
    choiceBox.setSelectedItemIndex(0, juce::sendNotificationAsync);
}

void ZAsyncUserSelectionDialog::paint(juce::Graphics& g)
{
    ZAsyncDialogLook::zpaintBackground(g, getWidth(), getHeight());
}

void ZAsyncUserSelectionDialog::resized()
{
    const int w = getWidth(), h = getHeight();
    ZAsyncDialogLook::zplacePromptAndField(promptLabel, choiceBox, rowHeight, w, h);
    ZAsyncDialogLook::zplaceButtons(okButton, cancelButton, w, h);
}

void ZAsyncUserSelectionDialog::buttonClicked(juce::Button* button)
{
    if (button == &okButton)
    {
        // This is the position among the shown items, not in the original list. In {"A", "", "C"},
        // choosing "C" gives 1, so empty entries must be skipped when mapping back.
        selectedIndex = choiceBox.getSelectedItemIndex();
        ZfinishDialog(0);
    }
    else if (button == &cancelButton)
    {
        selectedIndex = -1;
        ZfinishDialog(1);
    }
}
