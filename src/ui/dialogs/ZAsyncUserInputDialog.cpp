/*
 * One-line text prompt that never blocks. ZactivateDialog loads the prompt and a starting text
 * into the label and field. OK or Return copies the field into enteredText and finishes with 0;
 * Cancel or Escape empties it and finishes with 1. Both paths go through ZfinishDialog, and the
 * caller reads ZgetEnteredText in the result callback. The layout comes from ZAsyncDialogLook in
 * resized, and ZsetCompactLayout swaps the sizes and font.
 */
#include "ui/dialogs/ZAsyncUserInputDialog.h"

#include "localisation/TextTables.h"
#include "ui/dialogs/AsyncDialogLook.h"
#include "ui/dialogs/DialogTextIds.h"
#include "ui/lookandfeel/FontSize.h"
#include "ui/dialogs/ZDialogInstance.h"

namespace
{
// Unicode U+2022; a secret field shows this for each character.
constexpr juce::juce_wchar bullet = 0x2022;

// Takes keyboard focus from whichever component holds it, not only this dialog's field. Does
// nothing when no component has focus.
void dropKeyboardFocus()
{
    if (auto* focused = juce::Component::getCurrentlyFocusedComponent())
        focused->giveAwayKeyboardFocus();
}
} // namespace

// fontHeight is initialised before the body so applyFont can read it. setSize runs last, so the
// first resized call places children that are already set up.
ZAsyncUserInputDialog::ZAsyncUserInputDialog()
    : fontHeight(static_cast<int>(gFontHeight18)), okButton(zgetLabelText(ZDialogTextIds::okLabel)),
      cancelButton(zgetLabelText(ZDialogTextIds::cancelLabel))
{
    promptLabel.setJustificationType(juce::Justification::centredLeft);
    promptLabel.setColour(juce::Label::textColourId, juce::Colour(ZAsyncDialogLook::labelText));
    addAndMakeVisible(promptLabel);

    textField.setColour(juce::TextEditor::backgroundColourId, juce::Colour(ZAsyncDialogLook::fieldEnabled));
    // Lets Return and Escape in the field end the dialog; the destructor removes this listener
    // again.
    textField.addListener(this);
    addAndMakeVisible(textField);
    applyFont();

    okButton.addListener(this);
    cancelButton.addListener(this);
    addAndMakeVisible(okButton);
    addAndMakeVisible(cancelButton);

    setSize(dialogWidth, dialogHeight);
}

ZAsyncUserInputDialog::~ZAsyncUserInputDialog()
{
    textField.removeListener(this);
}

ZAsyncUserInputDialog* ZAsyncUserInputDialog::ZgetInstance()
{
    return ZDialogInstance<ZAsyncUserInputDialog>::zget(ZDialogSlot::ZAsyncUserInputDialog);
}

void ZAsyncUserInputDialog::ZdestroyInstance()
{
    ZDialogInstance<ZAsyncUserInputDialog>::zdestroy();
}

void ZAsyncUserInputDialog::ZactivateDialog(const juce::String& prompt, const juce::String& initialText, bool isSecret)
{
    // Reading the text before the dialog finishes gives the starting text, not a stale one from an
    // earlier use.
    enteredText = initialText;
    promptLabel.setText(prompt, juce::dontSendNotification);
    // A secret never sits in the field unmasked: the bullets go on before it comes in, and come
    // off only after the previous text has gone.
    if (isSecret)
    {
        textField.setPasswordCharacter(bullet);
        textField.setText(initialText, true);
    }
    else
    {
        textField.setText(initialText, true);
        textField.setPasswordCharacter(0);
    }
}

// Overwrites the size members for good, so every later use and every resized call keeps 350 x 150
// with 20-high rows.
void ZAsyncUserInputDialog::ZsetCompactLayout(int newFontHeight)
{
    dialogWidth = 350;
    dialogHeight = 150;
    rowHeight = 20;
    fontHeight = newFontHeight;
    applyFont();
    setSize(dialogWidth, dialogHeight);
}

void ZAsyncUserInputDialog::applyFont()
{
    const juce::Font font(static_cast<float>(fontHeight));
    promptLabel.setFont(font);
    textField.setFont(font);
    // setFont only styles text typed from now on; this call restyles the text already in the
    // field.
    textField.applyFontToAllText(font);
}

void ZAsyncUserInputDialog::paint(juce::Graphics& g)
{
    ZAsyncDialogLook::zpaintBackground(g, getWidth(), getHeight());
}

void ZAsyncUserInputDialog::resized()
{
    const int w = getWidth(), h = getHeight();
    ZAsyncDialogLook::zplacePromptAndField(promptLabel, textField, rowHeight, w, h);
    ZAsyncDialogLook::zplaceButtons(okButton, cancelButton, w, h);
}

// A click on the dialog's background takes focus out of the field.
void ZAsyncUserInputDialog::mouseDown(const juce::MouseEvent&)
{
    dropKeyboardFocus();
}

void ZAsyncUserInputDialog::buttonClicked(juce::Button* button)
{
    if (button == &okButton)
    {
        dropKeyboardFocus();
        // On OK the field's current text becomes the result, including any edits after activation.
        enteredText = textField.getText();
        ZfinishDialog(0);
    }
    else if (button == &cancelButton)
    {
        dropKeyboardFocus();
        // Cancel always leaves an empty text, whatever was typed.
        enteredText.clear();
        ZfinishDialog(1);
    }
}

void ZAsyncUserInputDialog::textEditorReturnKeyPressed(juce::TextEditor&)
{
    // Return behaves like OK with result 0.
    enteredText = textField.getText();
    dropKeyboardFocus();
    ZfinishDialog(0);
}

void ZAsyncUserInputDialog::textEditorEscapeKeyPressed(juce::TextEditor&)
{
    // Escape behaves like Cancel: empty text and result 1.
    enteredText.clear();
    ZfinishDialog(1);
}
