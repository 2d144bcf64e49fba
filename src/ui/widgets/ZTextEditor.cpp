#include "ui/widgets/ZTextEditor.h"

namespace
{
constexpr int selectAllDelayMs = 50;
}

ZTextEditor::ZTextEditor() : juce::TextEditor(juce::String(), 0) {}

ZTextEditor::~ZTextEditor()
{
    stopTimer();
}

void ZTextEditor::focusGained(FocusChangeType cause)
{
    // The framework places the caret after the click first; selecting a little later wins.
    if (selectAllOnFocus)
        startTimer(selectAllDelayMs);
    juce::TextEditor::focusGained(cause);
}

void ZTextEditor::timerCallback()
{
    stopTimer();
    if (getText().isNotEmpty())
        setHighlightedRegion({0, getText().length()});
}

void ZTextEditor::focusLost(FocusChangeType cause)
{
    setHighlightedRegion({0, 0});
    setCaretPosition(0);
    juce::TextEditor::focusLost(cause);
}
