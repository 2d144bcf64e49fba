/*
 * Edits a text property in one editor and tracks two texts: what the owner last set and what the
 * live filter last accepted. Every setText made in code sends a change message back into
 * textEditorTextChanged, which returns early because the text equals currentText or the mark. A
 * user's keystrokes are checked with ZisValidText and undone when rejected.
 */
#include "ui/widgets/ZBaseInputTextBox.h"

#include "ui/lookandfeel/FontSize.h"

ZBaseInputTextBox::ZBaseInputTextBox()
{
    editor.setColour(juce::TextEditor::backgroundColourId, juce::Colour(enabledColour));
    editor.setFont(juce::Font(gFontHeight12, juce::Font::plain));
    editor.addListener(this);
}

ZBaseInputTextBox::~ZBaseInputTextBox()
{
    editor.removeListener(this);
}

void ZBaseInputTextBox::ZsetEnabled(bool shouldBeEnabled)
{
    editor.setEnabled(shouldBeEnabled);
    editor.setColour(juce::TextEditor::backgroundColourId,
                     juce::Colour(shouldBeEnabled ? enabledColour : disabledColour));
}

void ZBaseInputTextBox::ZshowMixedValue()
{
    ownerText = mixedValueMark;
    currentText = mixedValueMark;
    editor.setText(mixedValueMark, true);
}

void ZBaseInputTextBox::ZsetValue(const juce::String& text)
{
    if (zisMixed())
    {
        ZshowMixedValue();
        return;
    }
    // While the owner's text is still the mark, a push equal to what the user typed is shown
    // anyway, so the owner's value replaces the mark.
    if (text == currentText && ownerText != mixedValueMark)
        return;
    ownerText = text;
    currentText = text;
    editor.setText(text, true);
}

void ZBaseInputTextBox::textEditorTextChanged(juce::TextEditor&)
{
    const juce::String text = editor.getText();
    if (text == mixedValueMark)
        return;

    // Typing into the mark edits a value without it.
    const bool markRemoved = text.contains(mixedValueMark);
    const juce::String candidate = markRemoved ? text.replace(mixedValueMark, juce::String()) : text;
    if (candidate == currentText)
        return;

    if (ZisValidText(candidate))
    {
        currentText = candidate;
        if (markRemoved)
            editor.setText(currentText, true);
    }
    else
    {
        // The rejected keystroke is undone by restoring the accepted text. That setText comes back
        // here with the candidate equal to currentText and stops.
        editor.setText(currentText, true);
    }
}

void ZBaseInputTextBox::textEditorReturnKeyPressed(juce::TextEditor&)
{
    ZcommitText(editor);
}

void ZBaseInputTextBox::textEditorEscapeKeyPressed(juce::TextEditor&)
{
    editor.setText(ownerText, true);
}

void ZBaseInputTextBox::textEditorFocusLost(juce::TextEditor&)
{
    ZcommitText(editor);
}
