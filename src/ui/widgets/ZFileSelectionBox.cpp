/*
 * Builds a container with a disabled path editor over two buttons, lays them out, and handles
 * their clicks. Select opens the prompt service's chooser at the remembered folder and remembers
 * the folder of whatever was chosen. It then reports an existing file's path when that path
 * differs from the current one. Clear empties the path and always reports it. ZsetValue only
 * changes what is shown.
 */
#include "ui/widgets/ZFileSelectionBox.h"

#include "foundation/settings/ZSystemSettings.h"
#include "localisation/TextTables.h"
#include "ui/dialogs/ZPromptService.h"

namespace
{
constexpr int selectLabelId = 651;     // "Select..."
constexpr int clearLabelId = 35;       // "Clear"
constexpr int chooserTitleMessage = 7; // "Please select the property file."
constexpr int buttonIndent = 30;
} // namespace

ZFileSelectionBox::ZFileSelectionBox()
{
    pathEditor.setEnabled(false); // shown, never typed into
    pathEditor.setColour(juce::TextEditor::backgroundColourId, juce::Colour(enabledColour));
    selectButton.setButtonText(zgetLabelText(selectLabelId));
    clearButton.setButtonText(zgetLabelText(clearLabelId));
    selectButton.addListener(this);
    clearButton.addListener(this);
    container.addAndMakeVisible(pathEditor);
    container.addAndMakeVisible(selectButton);
    container.addAndMakeVisible(clearButton);
}

ZFileSelectionBox::~ZFileSelectionBox()
{
    selectButton.removeListener(this);
    clearButton.removeListener(this);
}

void ZFileSelectionBox::zapplyBounds()
{
    container.setBounds(x, y, width, height);
    // For example, with width 200 and height 40: half is 20 and buttonWidth is 85. The editor
    // takes the top 20 px. Select sits at x 30 and Clear at x 115, each 19 px high from y 21, so
    // the two buttons meet.
    const int half = height / 2;
    const int buttonWidth = (width - buttonIndent) / 2;
    pathEditor.setBounds(0, 0, width, half);
    selectButton.setBounds(buttonIndent, half + 1, buttonWidth, half - 1);
    clearButton.setBounds(width - buttonWidth, half + 1, buttonWidth, half - 1);
}

void ZFileSelectionBox::ZsetEnabled(bool shouldBeEnabled)
{
    pathEditor.setColour(juce::TextEditor::backgroundColourId,
                         juce::Colour(shouldBeEnabled ? enabledColour : disabledColour));
    selectButton.setEnabled(shouldBeEnabled);
    clearButton.setEnabled(shouldBeEnabled);
}

void ZFileSelectionBox::zshowPath()
{
    pathEditor.setText(path, false);
}

void ZFileSelectionBox::ZshowMixedValue()
{
    path = mixedValueMark;
    zshowPath();
}

void ZFileSelectionBox::ZsetValue(const juce::String& newPath)
{
    // While the selection is mixed, the mark is shown whatever path was pushed.
    if (zisMixed())
    {
        ZshowMixedValue();
        return;
    }
    // When path holds the mark, the push is never skipped, so the first value after a mixed
    // selection is always shown.
    if (newPath == path && path != mixedValueMark)
        return;
    path = newPath;
    zshowPath();
}

void ZFileSelectionBox::buttonClicked(juce::Button* clicked)
{
    if (clicked == &selectButton)
    {
        auto& settings = zgetSystemSettings();
        const juce::File chosen =
            zgetPromptService().zchooseFile(zgetMessageText(chooserTitleMessage), settings.lastFolder, "*.png", false);
        // An empty File returns without changing the remembered folder or the path.
        if (chosen == juce::File())
            return;
        // The folder is remembered before the file is checked, so the next chooser opens there
        // even if nothing is reported.
        settings.lastFolder = chosen.getParentDirectory();

        if (!chosen.existsAsFile())
            return;
        const juce::String chosenPath = chosen.getFullPathName();
        // Text equal to the mark is never taken as a path.
        if (chosenPath != mixedValueMark && chosenPath != path)
        {
            path = chosenPath;
            zshowPath();
            ZnotifyListeners(juce::var(path));
        }
    }
    else if (clicked == &clearButton)
    {
        // This also replaces a shown mark, and it reports the empty path even when the path was
        // already empty.
        path.clear();
        zshowPath();
        ZnotifyListeners(juce::var(path));
    }
}
