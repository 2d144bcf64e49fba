/*
 * Shows a three-button box and maps the button index to the answer code.
 */
#include "ui/dialogs/SaveQuestion.h"

#include "localisation/TextTables.h"
#include "ui/dialogs/ZPromptService.h"

namespace
{
constexpr int titleLabel = 85;    // "Please Select"
constexpr int saveLabel = 937;    // "Save"
constexpr int discardLabel = 938; // "Discard"
constexpr int cancelLabel = 80;   // "Cancel"
} // namespace

int zaskSaveDiscardCancel(const juce::String& message)
{
    const juce::StringArray buttons{zgetLabelText(saveLabel), zgetLabelText(discardLabel), zgetLabelText(cancelLabel)};
    switch (zgetPromptService().zshowMessageBox(juce::MessageBoxIconType::NoIcon, zgetLabelText(titleLabel), message,
                                                buttons))
    {
    // Save, at index 0, gives 1 and Discard, at 1, gives 2; Cancel at 2 and -1 for a dismissed box
    // give 0.
    case 0:
        return 1;
    case 1:
        return 2;
    default:
        return 0;
    }
}
