/*
 * A text cell that keeps the last accepted text. Return and focus loss both commit through
 * zcommit, which asks owner, while Escape restores the accepted text without asking. The editor's
 * background is fully transparent, so whatever lies behind the cell shows through.
 */
#include "ui/tables/ZTextEditorTableComponent.h"

#include "ui/tables/ZBaseTableScreen.h"

ZTextEditorTableComponent::ZTextEditorTableComponent(int cellRow, int cellColumn, ZBaseTableScreen* screen)
    : ZBaseTableComponent(cellRow, cellColumn, screen)
{
    editor.setColour(juce::TextEditor::backgroundColourId, juce::Colour(0x00000000));
    editor.addListener(this);
    addAndMakeVisible(editor);
}

ZTextEditorTableComponent::~ZTextEditorTableComponent()
{
    editor.removeListener(this);
}

void ZTextEditorTableComponent::ZsetText(const juce::String& text)
{
    committedText = text;
    // The change notification reaches textEditorTextChanged, which this cell ignores.
    editor.setText(text, true);
}

void ZTextEditorTableComponent::zcommit()
{
    // The screen is asked every time, also when the text has not changed since the last time.
    const juce::String text = editor.getText();
    // With no owner, every text is accepted; a refused text is replaced in the editor by
    // committedText.
    if (owner != nullptr && !owner->ZtableTextChangedHandler(row, column, text))
        editor.setText(committedText, true);
    else
        committedText = text;
}

void ZTextEditorTableComponent::textEditorReturnKeyPressed(juce::TextEditor&)
{
    zcommit();
}

void ZTextEditorTableComponent::textEditorFocusLost(juce::TextEditor&)
{
    zcommit();
}

void ZTextEditorTableComponent::textEditorEscapeKeyPressed(juce::TextEditor&)
{
    // Escape only restores the text; the screen is not asked.
    editor.setText(committedText, true);
}
