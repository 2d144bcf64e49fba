#pragma once

#include "ui/widgets/ZClickableLabelListener.h"

// A label that reports presses and releases to its listeners instead of starting to edit on a
// single click; a double click still edits, in one line or, for the multi-line kind, in several.
class ZClickableLabel : public juce::Label
{
public:
    ZClickableLabel();
    // The label whose editor breaks lines and takes Return as a new line.
    struct MultiLine
    {
    };
    explicit ZClickableLabel(MultiLine);

    void ZaddListener(ZClickableLabelListener* listener);
    void ZremoveListener(ZClickableLabelListener* listener) { listeners.removeFirstMatchingValue(listener); }

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;

    bool multiLineEditing = false;

protected:
    juce::TextEditor* createEditorComponent() override;

private:
    juce::Array<ZClickableLabelListener*> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ZClickableLabel)
};
