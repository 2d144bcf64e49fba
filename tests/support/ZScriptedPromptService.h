#pragma once

#include "ui/dialogs/ZPromptService.h"

#include <deque>
#include <variant>

// Answers the program's questions from a script instead of a person, and records every question.
// Installed for its lifetime. A question with no scripted answer fails the test and is answered
// as if dismissed, so no test ever waits.
class ZScriptedPromptService : public ZPromptService
{
public:
    struct Prompt
    {
        enum class Kind { messageBox, text, file, folder } kind;
        juce::MessageBoxIconType icon = juce::MessageBoxIconType::NoIcon;
        juce::String title, message;
        juce::StringArray buttons;
        bool isPassword = false, forSaving = false;
        juce::String patterns;
    };

    ZScriptedPromptService();
    ~ZScriptedPromptService() override;

    // Queue answers, taken in order by the next questions of the matching kind.
    void zanswerButton(const juce::String& buttonText); // the button with this text
    void zdismissBox();                                 // closed without a button
    void zanswerText(const juce::String& text);         // typed and confirmed
    void zcancelText();
    void zanswerFile(const juce::File& file);           // also used for folders; empty File cancels

    const std::vector<Prompt>& zgetPrompts() const { return prompts; }
    int zgetUnusedAnswerCount() const { return static_cast<int>(answers.size()); }

    int zshowMessageBox(juce::MessageBoxIconType icon, const juce::String& title, const juce::String& message,
                        const juce::StringArray& buttons) override;
    bool zaskForText(const juce::String& title, const juce::String& message, const juce::String& okButton,
                     const juce::String& cancelButton, juce::String& text, bool isPassword) override;
    juce::File zchooseFile(const juce::String& title, const juce::File& initialLocation, const juce::String& patterns,
                           bool forSaving) override;
    juce::File zchooseFolder(const juce::String& title, const juce::File& initialLocation) override;

private:
    struct Button { juce::String text; };
    struct Dismiss {};
    struct Text { bool confirmed; juce::String text; };
    using Answer = std::variant<Button, Dismiss, Text, juce::File>;

    template <typename T> bool takeAnswer(T& out, const char* what);

    std::deque<Answer> answers;
    std::vector<Prompt> prompts;
};
