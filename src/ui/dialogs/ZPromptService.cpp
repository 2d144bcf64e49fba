/*
 * Desktop implementation of ZPromptService using blocking framework alert windows and file
 * choosers, plus the global switch between it and an installed service. zgetPromptService returns
 * the installed one when set, otherwise a function-static desktop service made on first call.
 * zsetPromptService only swaps the pointer, so the caller keeps ownership and must keep the
 * service alive while installed.
 */
#include "ui/dialogs/ZPromptService.h"

namespace
{
class ZDesktopPromptService final : public ZPromptService
{
public:
    int zshowMessageBox(juce::MessageBoxIconType icon, const juce::String& title, const juce::String& message,
                        const juce::StringArray& buttons) override
    {
        juce::AlertWindow window(title, message, icon);
        // Each button returns i + 1, so 0 stays free for a box closed without a button. Example:
        // {"Yes", "No", "Cancel"} returns 1, 2 or 3; Return picks "Yes" and Escape picks "Cancel".
        // With a single button only Return is bound.
        for (int i = 0; i < buttons.size(); ++i)
        {
            // Return chooses the first button, Escape the last one (the usual cancel).
            const juce::KeyPress key =
                i == 0 ? juce::KeyPress(juce::KeyPress::returnKey)
                       : (i == buttons.size() - 1 ? juce::KeyPress(juce::KeyPress::escapeKey) : juce::KeyPress());
            window.addButton(buttons[i], i + 1, key);
        }
        const int result = window.runModalLoop();
        // Maps the return value back to the button index: "No" gives 2 - 1 = 1, and 0 gives -1.
        return result > 0 ? result - 1 : -1;
    }

    bool zaskForText(const juce::String& title, const juce::String& message, const juce::String& okButton,
                     const juce::String& cancelButton, juce::String& text, bool isPassword) override
    {
        juce::AlertWindow window(title, message, juce::MessageBoxIconType::QuestionIcon);
        // The editor starts with the caller's text; isPassword makes the field mask what is typed.
        window.addTextEditor("UserInput", text, {}, isPassword);
        window.addButton(okButton, 1, juce::KeyPress(juce::KeyPress::returnKey));
        window.addButton(cancelButton, 0, juce::KeyPress(juce::KeyPress::escapeKey));
        // Cancel, Escape and closing the box all give 0, which leaves text untouched.
        if (window.runModalLoop() == 0)
            return false;
        auto* editor = window.getTextEditor("UserInput");
        text = editor != nullptr ? editor->getText() : juce::String();
        return true;
    }

    juce::File zchooseFile(const juce::String& title, const juce::File& initialLocation, const juce::String& patterns,
                           bool forSaving) override
    {
        juce::FileChooser chooser(title, initialLocation, patterns);
        // Passing true asks the chooser to warn before overwriting an existing file.
        const bool chosen = forSaving ? chooser.browseForFileToSave(true) : chooser.browseForFileToOpen();
        return chosen ? chooser.getResult() : juce::File();
    }

    juce::File zchooseFolder(const juce::String& title, const juce::File& initialLocation) override
    {
        juce::FileChooser chooser(title, initialLocation);
        return chooser.browseForDirectory() ? chooser.getResult() : juce::File();
    }
};

ZPromptService* installedService = nullptr;
} // namespace

ZPromptService& zgetPromptService()
{
    // Built on the first call and kept for the rest of the run.
    static ZDesktopPromptService desktopService;
    return installedService != nullptr ? *installedService : desktopService;
}

void zsetPromptService(ZPromptService* service)
{
    installedService = service;
}
