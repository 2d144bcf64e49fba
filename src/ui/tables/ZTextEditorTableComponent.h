#pragma once

#include "ui/tables/ZBaseTableComponent.h"
#include "ui/widgets/ZTextEditor.h"

// A table cell holding a text editor. Return and focus loss offer the text to the screen; a
// refused text, and Escape, bring back the last accepted text.
class ZTextEditorTableComponent : public ZBaseTableComponent, public juce::TextEditor::Listener
{
public:
    ZTextEditorTableComponent(int cellRow, int cellColumn, ZBaseTableScreen* screen);
    ~ZTextEditorTableComponent() override;

    void ZsetText(const juce::String& text);
    juce::Component* ZgetCellComponent() override { return &editor; }

    void textEditorTextChanged(juce::TextEditor&) override {}
    void textEditorReturnKeyPressed(juce::TextEditor&) override;
    void textEditorEscapeKeyPressed(juce::TextEditor&) override;
    void textEditorFocusLost(juce::TextEditor&) override;

private:
    void zcommit();

    ZTextEditor editor;
    juce::String committedText;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ZTextEditorTableComponent)
};
