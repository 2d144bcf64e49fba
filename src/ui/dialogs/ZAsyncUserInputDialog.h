#pragma once

#include "ui/dialogs/ZBaseDialog.h"
#include "ui/widgets/ZTextEditor.h"

#include <juce_gui_basics/juce_gui_basics.h>

// Asks the user for one line of text, without blocking: activate it on the instance, launch it,
// and read the text in the result callback (result 0 OK, 1 Cancel with an empty text).
class ZAsyncUserInputDialog : public ZBaseDialog,
                              public juce::Component,
                              public juce::Button::Listener,
                              public juce::TextEditor::Listener
{
public:
    ZAsyncUserInputDialog();
    ~ZAsyncUserInputDialog() override;

    static ZAsyncUserInputDialog* ZgetInstance();
    static void ZdestroyInstance();

    // Shows prompt and initialText. A secret is typed into a field that shows only bullets; any
    // other text is shown plain, whatever the dialog's previous use was.
    void ZactivateDialog(const juce::String& prompt, const juce::String& initialText, bool isSecret = false);
    // 350 x 150 with rows of 20 and the prompt and field in fontHeight.
    void ZsetCompactLayout(int fontHeight);
    // The accepted text; empty after Cancel or Escape.
    juce::String ZgetEnteredText() const { return enteredText; }

    void paint(juce::Graphics& g) override;
    void resized() override;
    void mouseDown(const juce::MouseEvent& event) override;
    void buttonClicked(juce::Button* button) override;
    void textEditorReturnKeyPressed(juce::TextEditor& editor) override;
    void textEditorEscapeKeyPressed(juce::TextEditor& editor) override;

private:
    void applyFont();

    juce::String enteredText;
    int dialogWidth = 400, dialogHeight = 200;
    int fontHeight;
    int rowHeight = 25;
    juce::Label promptLabel;
    ZTextEditor textField;
    juce::TextButton okButton, cancelButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ZAsyncUserInputDialog)
};
