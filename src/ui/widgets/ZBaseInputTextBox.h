#pragma once

#include "ui/widgets/ZPropertyInputBox.h"
#include "ui/widgets/ZTextEditor.h"

// The text-box branch of the property input boxes: one editor, a live filter that undoes a
// keystroke making the text invalid (and drops the mixed-value mark when the user types into
// it), a commit on Return and on focus loss, and Escape bringing back the owner's text.
class ZBaseInputTextBox : public ZPropertyInputBox, public juce::TextEditor::Listener
{
public:
    ZBaseInputTextBox();
    ~ZBaseInputTextBox() override;

    void ZsetEnabled(bool shouldBeEnabled) override;
    juce::Component* ZgetComponent() override { return &editor; }
    void ZshowMixedValue() override;

    // The live filter's verdict on a candidate text.
    virtual bool ZisValidText(const juce::String& text) = 0;
    // Reads the editor and reports a committed value.
    virtual void ZcommitText(juce::TextEditor& textEditor) = 0;

    // Shows a text given by the owner.
    void ZsetValue(const juce::String& text);

    juce::TextEditor& zgetEditor() { return editor; }

    void textEditorTextChanged(juce::TextEditor&) override;
    void textEditorReturnKeyPressed(juce::TextEditor&) override;
    void textEditorEscapeKeyPressed(juce::TextEditor&) override;
    void textEditorFocusLost(juce::TextEditor&) override;

protected:
    ZTextEditor editor;
    juce::String ownerText;   // what the owner last put in
    juce::String currentText; // what the live filter last accepted
};
