#pragma once

#include "ui/dialogs/ZBaseDialog.h"

#include <juce_gui_basics/juce_gui_basics.h>

// Asks the user to choose one entry of a list, without blocking: activate it on the instance,
// launch it, and read the chosen index in the result callback (result 0 OK, 1 Cancel).
class ZAsyncUserSelectionDialog : public ZBaseDialog, public juce::Component, public juce::Button::Listener
{
public:
    ZAsyncUserSelectionDialog();
    ~ZAsyncUserSelectionDialog() override;

    static ZAsyncUserSelectionDialog* ZgetInstance();
    static void ZdestroyInstance();

    // Shows prompt and the entries; an empty entry is left out but still uses up its item id.
    // The first item is chosen when there are entries.
    void ZactivateDialog(const juce::String& prompt, const juce::StringArray& entries);
    // The position of the chosen item among the items shown; -1 for none or after Cancel.
    int ZgetSelectedIndex() const { return selectedIndex; }

    void paint(juce::Graphics& g) override;
    void resized() override;
    void buttonClicked(juce::Button* button) override;

private:
    int selectedIndex = -1;
    int dialogWidth = 400, dialogHeight = 200;
    int fontHeight;
    int rowHeight = 25;
    juce::Label promptLabel;
    juce::ComboBox choiceBox;
    juce::TextButton okButton, cancelButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ZAsyncUserSelectionDialog)
};
