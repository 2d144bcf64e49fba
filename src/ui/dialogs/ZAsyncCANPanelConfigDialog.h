#pragma once

#include "ui/dialogs/ZBaseDialog.h"
#include "ui/can/ZCANBusController.h"
#include "ui/can/ZCANBusPanel.h"

#include <juce_gui_basics/juce_gui_basics.h>

// Sets up a CAN wall-controller panel (name, layout, bus id), new or existing, without blocking:
// activate it on the instance, launch it, and read the result in the result callback (result 0
// OK; after 1, Cancel, the outcome is to be ignored).
class ZAsyncCANPanelConfigDialog : public ZBaseDialog,
                                   public juce::Component,
                                   public juce::Button::Listener,
                                   public juce::TextEditor::Listener,
                                   public juce::ComboBox::Listener
{
public:
    // The bus ids a CAN bus offers: 0 to 15.
    static constexpr int busIdCount = 16;

    ZAsyncCANPanelConfigDialog();
    ~ZAsyncCANPanelConfigDialog() override;

    static ZAsyncCANPanelConfigDialog* ZgetInstance();
    static void ZdestroyInstance();

    // Prepares the dialog for element (null for a new panel named defaultName) of container; both
    // must stay valid while the dialog is open. A new panel needs a free bus id: when all are held
    // the user is told so and false returned, and the dialog must not be launched.
    bool ZactivateDialog(ZCANBusController* container, ZCANBusPanel* element, const juce::String& defaultName);
    void ZgetResult(juce::String& name, juce::String& layoutName, juce::uint8& busId) const;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void buttonClicked(juce::Button* button) override;
    void comboBoxChanged(juce::ComboBox* box) override;
    void textEditorReturnKeyPressed(juce::TextEditor& editor) override;
    void textEditorEscapeKeyPressed(juce::TextEditor& editor) override;
    void textEditorFocusLost(juce::TextEditor& editor) override;

private:
    bool isBusIdAvailable(int busId) const;
    void acceptTypedName();

    juce::ComboBox typeBox, busIdBox;
    juce::TextEditor nameField;
    juce::TextButton okButton, cancelButton;
    ZCANBusController* container = nullptr;
    ZCANBusPanel* element = nullptr;
    juce::String panelName;
    juce::String layoutName;
    juce::uint8 canBusId = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ZAsyncCANPanelConfigDialog)
};
