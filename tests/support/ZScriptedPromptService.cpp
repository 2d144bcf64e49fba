/*
 * Answers prompts from a queue that a test fills in order, and records each prompt before looking
 * for an answer. Each kind of prompt takes the front answer only when it holds the matching
 * alternative. Otherwise the test fails with the prompt's title and message, the call returns its
 * cancel value, and the queue is left as it was.
 */
#include "support/ZScriptedPromptService.h"

#include <gtest/gtest.h>

// Construction installs this object as the prompt service and destruction clears it, so prompts
// reach it for exactly its lifetime.
ZScriptedPromptService::ZScriptedPromptService()
{
    zsetPromptService(this);
}

ZScriptedPromptService::~ZScriptedPromptService()
{
    zsetPromptService(nullptr);
}

void ZScriptedPromptService::zanswerButton(const juce::String& buttonText) { answers.push_back(Button{buttonText}); }
void ZScriptedPromptService::zdismissBox() { answers.push_back(Dismiss{}); }
void ZScriptedPromptService::zanswerText(const juce::String& text) { answers.push_back(Text{true, text}); }
void ZScriptedPromptService::zcancelText() { answers.push_back(Text{false, {}}); }
void ZScriptedPromptService::zanswerFile(const juce::File& file) { answers.push_back(file); }

template <typename T> bool ZScriptedPromptService::takeAnswer(T& out, const char* what)
{
    // A mismatched answer is not popped, so one unexpected prompt leaves the rest of the script
    // for later prompts; prompts.back() is the prompt the caller has just recorded.
    if (answers.empty() || !std::holds_alternative<T>(answers.front()))
    {
        ADD_FAILURE() << "unanswered " << what << ": " << prompts.back().title << " / " << prompts.back().message;
        return false;
    }
    out = std::get<T>(answers.front());
    answers.pop_front();
    return true;
}

int ZScriptedPromptService::zshowMessageBox(juce::MessageBoxIconType icon, const juce::String& title,
                                            const juce::String& message, const juce::StringArray& buttons)
{
    prompts.push_back({Prompt::Kind::messageBox, icon, title, message, buttons});
    // A queued dismissal returns -1 without a test failure.
    if (!answers.empty() && std::holds_alternative<Dismiss>(answers.front()))
    {
        answers.pop_front();
        return -1;
    }
    Button button;
    if (!takeAnswer(button, "message box"))
        return -1;
    // The answer picks a button by its text; e.g. with buttons {"Save", "Discard", "Cancel"} and
    // answer "Discard" the result is 1, while a text missing from the box fails the test and gives
    // -1.
    const int index = buttons.indexOf(button.text);
    EXPECT_GE(index, 0) << "the box has no button \"" << button.text << "\"";
    return index;
}

bool ZScriptedPromptService::zaskForText(const juce::String& title, const juce::String& message,
                                         const juce::String& okButton, const juce::String& cancelButton,
                                         juce::String& text, bool isPassword)
{
    Prompt prompt{Prompt::Kind::text, juce::MessageBoxIconType::QuestionIcon, title, message, {okButton, cancelButton}};
    prompt.isPassword = isPassword;
    prompts.push_back(prompt);
    Text answer;
    // A cancelled answer returns false and leaves text untouched.
    if (!takeAnswer(answer, "text box") || !answer.confirmed)
        return false;
    text = answer.text;
    return true;
}

juce::File ZScriptedPromptService::zchooseFile(const juce::String& title, const juce::File&, const juce::String& patterns,
                                               bool forSaving)
{
    Prompt prompt{Prompt::Kind::file, juce::MessageBoxIconType::NoIcon, title, {}, {}};
    prompt.patterns = patterns;
    prompt.forSaving = forSaving;
    prompts.push_back(prompt);
    juce::File file;
    // With no file answer the default, empty File is returned, the same value a scripted cancel
    // gives.
    takeAnswer(file, "file chooser");
    return file;
}

juce::File ZScriptedPromptService::zchooseFolder(const juce::String& title, const juce::File&)
{
    prompts.push_back({Prompt::Kind::folder, juce::MessageBoxIconType::NoIcon, title, {}, {}});
    juce::File file;
    takeAnswer(file, "folder chooser");
    return file;
}
