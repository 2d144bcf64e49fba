/*
 * Checks the program's message and input boxes against a case table: a scripted prompt service
 * supplies queued answers and records each prompt, so every box is asked once per button and once
 * dismissed. Language tests switch the label table between calls, and the last tests answer the
 * framework's real alert window from inside the blocking call.
 */
#include "ui/dialogs/MessageBoxes.h"
#include "localisation/TextTables.h"
#include "support/ZScriptedPromptService.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using Icon = juce::MessageBoxIconType;

// One row of the table: how to call the box, and what every prompt it shows must carry.
struct BoxCase
{
    const char* name;
    std::function<int(const juce::String&)> show; // the box's answer as an int
    Icon icon;
    const char* title;
    juce::StringArray buttons;
    // The answer for each button in order, then for a box dismissed without a button.
    std::vector<int> answers;
};

std::vector<BoxCase> boxCases()
{
    // Widens the bool-returning boxes so every row compares ints; true becomes 1, false 0.
    const auto asInt = [](bool b) { return b ? 1 : 0; };
    return {
        {"YesNoCancel",
         [](const juce::String& m) { return zshowYesNoCancelBox(m); },
         Icon::QuestionIcon,
         "Please Select",
         {"Yes", "No", "Cancel"},
         {1, 2, 0, 0}},
        {"YesCancel",
         [=](const juce::String& m) { return asInt(zshowYesCancelBox(m)); },
         Icon::QuestionIcon,
         "Please Select",
         {"Yes", "Cancel"},
         {1, 0, 0}},
        {"YesNo",
         [=](const juce::String& m) { return asInt(zshowYesNoBox(m)); },
         Icon::QuestionIcon,
         "Please Select",
         {"Yes", "No"},
         {1, 0, 0}},
        {"OkCancel",
         [=](const juce::String& m) { return asInt(zshowOkCancelBox(m)); },
         Icon::QuestionIcon,
         "Please Select",
         {"Ok", "Cancel"},
         {1, 0, 0}},
        {"WarningOkCancel",
         [=](const juce::String& m) { return asInt(zshowWarningOkCancelBox(m)); },
         Icon::WarningIcon,
         "Warning Detected.",
         {"Ok", "Cancel"},
         {1, 0, 0}},
        {"Information",
         [](const juce::String& m)
         {
             // The information box returns nothing, so 0 stands for every answer, its Ok and the
             // dismissal alike.
             zshowInformationBox(m);
             return 0;
         },
         Icon::InfoIcon,
         "Application Information",
         {"Ok"},
         {0, 0}},
    };
}
} // namespace

// Every box asks with its icon, title and buttons from the label table, and maps each answer.
TEST(MessageBoxes, EachBoxAsksWithItsTextsAndMapsEveryAnswer)
{
    for (const BoxCase& box : boxCases())
    {
        SCOPED_TRACE(box.name);
        ZScriptedPromptService script;
        for (const auto& button : box.buttons)
            script.zanswerButton(button);
        // The dismissal is queued last, matching the final entry of answers.
        script.zdismissBox();

        // The box is shown once per queued answer; for YesNoCancel the four calls return 1, 2, 0
        // and 0 in turn.
        for (size_t i = 0; i < box.answers.size(); ++i)
            EXPECT_EQ(box.show("Proceed?"), box.answers[i]) << "answer " << i;

        // One prompt is expected per call, so an extra or missing prompt shows as a size mismatch
        // before the fields are compared.
        ASSERT_EQ(script.zgetPrompts().size(), box.answers.size());
        for (const auto& prompt : script.zgetPrompts())
        {
            EXPECT_EQ(prompt.kind, ZScriptedPromptService::Prompt::Kind::messageBox);
            EXPECT_EQ(prompt.icon, box.icon);
            EXPECT_EQ(prompt.title, box.title);
            EXPECT_EQ(prompt.message, "Proceed?");
            EXPECT_EQ(prompt.buttons, box.buttons);
        }
        EXPECT_EQ(script.zgetUnusedAnswerCount(), 0);
    }
}

// Titles and buttons follow the interface language; an empty cell shows the English text.
TEST(MessageBoxes, TextsFollowTheLanguageWithEnglishFallback)
{
    ZScriptedPromptService script;
    zsetLabelLanguage(3); // German
    // The script answers by label, so the localised No must still map to 2.
    script.zanswerButton("Nein");
    EXPECT_EQ(zshowYesNoCancelBox("?"), 2);
    EXPECT_EQ(script.zgetPrompts().back().title, "Bitte ausw\xc3\xa4hlen");

    zsetLabelLanguage(4); // Italian: these rows are empty there
    // Answered with the English label, since the empty row falls back to English.
    script.zanswerButton("Yes");
    EXPECT_TRUE(zshowYesNoBox("?"));
    EXPECT_EQ(script.zgetPrompts().back().title, "Please Select");
    EXPECT_EQ(script.zgetPrompts().back().buttons, juce::StringArray({"Yes", "No"}));
    // Resets the language so later tests are not run under the Italian table.
    zsetLabelLanguage(0);
}

TEST(MessageBoxes, UserInputBoxReturnsTheTextOrLeavesItAlone)
{
    ZScriptedPromptService script;
    script.zanswerText("hunter2");
    script.zcancelText();

    // Starts with a value unlike the answer so the assignment is visible; the cancelled second
    // call must leave the first answer untouched.
    juce::String text = "start";
    EXPECT_TRUE(zshowUserInputBox("Password", "Enter the password", text, true));
    EXPECT_EQ(text, "hunter2");
    EXPECT_FALSE(zshowUserInputBox("Name", "Enter a name", text, false));
    EXPECT_EQ(text, "hunter2");

    ASSERT_EQ(script.zgetPrompts().size(), 2u);
    const auto& secret = script.zgetPrompts()[0];
    EXPECT_EQ(secret.kind, ZScriptedPromptService::Prompt::Kind::text);
    EXPECT_EQ(secret.title, "Password");
    EXPECT_EQ(secret.message, "Enter the password");
    EXPECT_EQ(secret.buttons, juce::StringArray({"Ok", "Cancel"}));
    EXPECT_TRUE(secret.isPassword);
    EXPECT_FALSE(script.zgetPrompts()[1].isPassword);
}

namespace
{
// Runs answer on the box that the next blocking call shows (it is then the modal component);
// without such a box every modal component is cancelled, so nothing ever waits.
void answerNextDesktopBox(std::function<void(juce::AlertWindow&)> answer)
{
    // Posted before the blocking call, so it runs from that call's own modal loop while the box is
    // the current modal component.
    juce::MessageManager::callAsync(
        [answer]
        {
            if (auto* box = dynamic_cast<juce::AlertWindow*>(juce::Component::getCurrentlyModalComponent()))
                return answer(*box);
            ADD_FAILURE() << "no box is showing";
            juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
        });
}
} // namespace

// The framework's own boxes, as the program shows them without a scripted service.
TEST(MessageBoxes, DesktopBoxDismissedWithEscapeCountsAsCancel)
{
    juce::String title;
    answerNextDesktopBox(
        [&](juce::AlertWindow& box)
        {
            title = box.getName();
            // The cast reaches keyPressed through Component; Escape dismisses without a button,
            // which maps to 0 as in the Cancel row.
            static_cast<juce::Component&>(box).keyPressed(juce::KeyPress(juce::KeyPress::escapeKey));
        });
    EXPECT_EQ(zshowYesNoCancelBox("Save the project?"), 0);
    EXPECT_EQ(title, "Please Select");
}

TEST(MessageBoxes, DesktopPasswordBoxShowsBulletsAndReturnsTheTypedText)
{
    juce::juce_wchar passwordCharacter = 0;
    answerNextDesktopBox(
        [&](juce::AlertWindow& box)
        {
            // The lookup uses the field name the program gives its text editor.
            auto* field = box.getTextEditor("UserInput");
            if (field == nullptr)
            {
                ADD_FAILURE() << "the box has no text field";
                return box.exitModalState(0);
            }
            passwordCharacter = field->getPasswordCharacter();
            field->setText("s3cret");
            // Return accepts the box, so the field's text is copied back into the caller's string.
            static_cast<juce::Component&>(box).keyPressed(juce::KeyPress(juce::KeyPress::returnKey));
        });
    juce::String text = "old";
    EXPECT_TRUE(zshowUserInputBox("Password", "Enter the password", text, true));
    EXPECT_EQ(text, "s3cret");
    EXPECT_EQ(passwordCharacter, static_cast<juce::juce_wchar>(0x2022));

    // The second box is dismissed with Escape, so the call returns false and the string keeps the
    // earlier text.
    answerNextDesktopBox([](juce::AlertWindow& box)
                         { static_cast<juce::Component&>(box).keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)); });
    EXPECT_FALSE(zshowUserInputBox("Password", "Enter the password", text, true));
    EXPECT_EQ(text, "s3cret");
}
