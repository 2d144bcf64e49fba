/*
 * A label that reports presses and releases to its listeners, the last one added first. When built
 * with MultiLine, it opens a multi-line editor in which Return starts a new line.
 */
#include "ui/widgets/ZClickableLabel.h"

#include "ui/widgets/ListenerLists.h"

ZClickableLabel::ZClickableLabel() : juce::Label(juce::String(), juce::String()) {}

ZClickableLabel::ZClickableLabel(MultiLine) : ZClickableLabel()
{
    multiLineEditing = true;
}

void ZClickableLabel::ZaddListener(ZClickableLabelListener* listener)
{
    zaddListenerOnce(listeners, listener);
}

// Neither press nor release goes on to the framework's label, so one click never starts editing.
void ZClickableLabel::mouseDown(const juce::MouseEvent& e)
{
    zcallListenersLastToFirst(listeners, [&](ZClickableLabelListener& l) { l.ZlabelPressedHandler(e); });
}

void ZClickableLabel::mouseUp(const juce::MouseEvent& e)
{
    // Every release is reported as a click, wherever the pointer ended.
    zcallListenersLastToFirst(listeners, [&](ZClickableLabelListener& l) { l.ZlabelClickedHandler(e); });
}

juce::TextEditor* ZClickableLabel::createEditorComponent()
{
    // The framework builds the editor; only the multi-line case changes it.
    auto* editor = juce::Label::createEditorComponent();
    if (multiLineEditing)
    {
        editor->setMultiLine(true, true);
        editor->setReturnKeyStartsNewLine(true);
    }
    return editor;
}
