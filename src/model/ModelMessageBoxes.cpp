/*
 * Shows the warning box and the yes/no question through the shared prompt service. The title and
 * both button texts come from the label text table by row, and the caller's message is passed
 * through unchanged.
 */
#include "model/ModelMessageBoxes.h"

#include "localisation/TextTables.h"
#include "ui/dialogs/ZPromptService.h"

namespace
{
// Row numbers in zgetLabelText's table. Each box reads its title row and its two button rows again
// on every call.
enum LabelRow
{
    okLabel = 79,
    cancelLabel = 80,
    yesLabel = 81,
    noLabel = 82,
    pleaseSelectLabel = 85,
    warningDetectedLabel = 341
};
} // namespace

void zshowWarningMessage(const juce::String& message)
{
    zgetPromptService().zshowMessageBox(juce::MessageBoxIconType::WarningIcon, zgetLabelText(warningDetectedLabel),
                                        message, {zgetLabelText(okLabel), zgetLabelText(cancelLabel)});
}

void zshowYesNoQuestion(const juce::String& message)
{
    zgetPromptService().zshowMessageBox(juce::MessageBoxIconType::QuestionIcon, zgetLabelText(pleaseSelectLabel),
                                        message, {zgetLabelText(yesLabel), zgetLabelText(noLabel)});
}
