/*
 * Wraps the prompt service's message box and text prompt: a shared helper turns label ids into the
 * title and button texts, and each public question maps the returned button index to its own
 * answer.
 */
#include "ui/dialogs/MessageBoxes.h"

#include "localisation/TextTables.h"
#include "ui/dialogs/DialogTextIds.h"
#include "ui/dialogs/ZPromptService.h"

namespace
{
using namespace ZDialogTextIds;

// The index of the chosen button, -1 when the box was dismissed.
int askWithButtons(juce::MessageBoxIconType icon, int titleId, std::initializer_list<int> buttonIds,
                   const juce::String& message)
{
    // Buttons are added in the order of buttonIds, so the returned index names the same position
    // in that list.
    juce::StringArray buttons;
    for (const int id : buttonIds)
        buttons.add(zgetLabelText(id));
    return zgetPromptService().zshowMessageBox(icon, zgetLabelText(titleId), message, buttons);
}

bool isFirstButton(int chosen)
{
    // Both the second button and -1 from a dismissed box give false.
    return chosen == 0;
}
} // namespace

int zshowYesNoCancelBox(const juce::String& message)
{
    switch (askWithButtons(juce::MessageBoxIconType::QuestionIcon, pleaseSelectLabel, {yesLabel, noLabel, cancelLabel},
                           message))
    {
    // Index 0 is Yes and 1 is No; index 2, Cancel, and -1, a dismissed box, both fall to 0.
    case 0:
        return 1;
    case 1:
        return 2;
    default:
        return 0;
    }
}

bool zshowYesCancelBox(const juce::String& message)
{
    return isFirstButton(
        askWithButtons(juce::MessageBoxIconType::QuestionIcon, pleaseSelectLabel, {yesLabel, cancelLabel}, message));
}

bool zshowYesNoBox(const juce::String& message)
{
    return isFirstButton(
        askWithButtons(juce::MessageBoxIconType::QuestionIcon, pleaseSelectLabel, {yesLabel, noLabel}, message));
}

bool zshowOkCancelBox(const juce::String& message)
{
    return isFirstButton(
        askWithButtons(juce::MessageBoxIconType::QuestionIcon, pleaseSelectLabel, {okLabel, cancelLabel}, message));
}

bool zshowWarningOkCancelBox(const juce::String& message)
{
    return isFirstButton(
        askWithButtons(juce::MessageBoxIconType::WarningIcon, warningDetectedLabel, {okLabel, cancelLabel}, message));
}

void zshowInformationBox(const juce::String& message)
{
    // The answer is not read: with one button there is nothing to choose.
    askWithButtons(juce::MessageBoxIconType::InfoIcon, applicationInformationLabel, {okLabel}, message);
}

bool zshowUserInputBox(const juce::String& title, const juce::String& message, juce::String& text, bool isPassword)
{
    // The button texts come from the label table, so they follow the current language.
    return zgetPromptService().zaskForText(title, message, zgetLabelText(okLabel), zgetLabelText(cancelLabel), text,
                                           isPassword);
}
