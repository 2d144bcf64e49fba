#pragma once

#include "ui/widgets/ZPropertyInputBox.h"

// A property row holding a file path: a read-only path above a "Select..." button, which asks
// for a picture file, and a "Clear" button. Reports the new path (a String).
class ZFileSelectionBox : public ZPropertyInputBox, public juce::Button::Listener
{
public:
    ZFileSelectionBox();
    ~ZFileSelectionBox() override;

    void ZsetEnabled(bool shouldBeEnabled) override;
    juce::Component* ZgetComponent() override { return &container; }
    void ZshowMixedValue() override;

    void ZsetValue(const juce::String& newPath);
    void ZsetFileExtension(const juce::String& extension) { fileExtension = extension; }

    juce::TextEditor& zgetPathEditor() { return pathEditor; }
    juce::TextButton& zgetSelectButton() { return selectButton; }
    juce::TextButton& zgetClearButton() { return clearButton; }

    void buttonClicked(juce::Button* clicked) override;

protected:
    void zapplyBounds() override;

private:
    void zshowPath();

    juce::Component container;
    juce::TextEditor pathEditor;
    juce::TextButton selectButton;
    juce::TextButton clearButton;
    juce::String path;
    juce::String fileExtension; // kept for the owner; the chooser always offers pictures
};
