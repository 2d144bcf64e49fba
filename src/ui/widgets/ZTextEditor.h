#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The text editor of the input boxes and table cells: shortly after it gains the keyboard focus it
// selects its whole text, so that typing replaces the value; leaving it clears the selection.
class ZTextEditor : public juce::TextEditor, private juce::Timer
{
public:
    ZTextEditor();
    ~ZTextEditor() override;

    bool selectAllOnFocus = true;

    void focusGained(FocusChangeType cause) override;
    void focusLost(FocusChangeType cause) override;

private:
    void timerCallback() override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ZTextEditor)
};
