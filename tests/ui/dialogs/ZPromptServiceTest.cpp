/*
 * Checks the scripted prompt service: while it exists, zgetPromptService returns it, and it
 * answers prompts from a queue in the order the answers were added and records each prompt; once
 * it is destroyed, the desktop service is returned again.
 */
#include "support/ZScriptedPromptService.h"

#include <gtest/gtest.h>

// The stand-in that every dialog test relies on: answers in order, records the questions, and
// restores the desktop service when it goes.
TEST(ZPromptService, ScriptedServiceAnswersInOrderAndRecords)
{
    ZPromptService& desktop = zgetPromptService();
    {
        ZScriptedPromptService script;
        EXPECT_EQ(&zgetPromptService(), &script);
        script.zanswerButton("No");
        script.zdismissBox();
        script.zanswerText("secret");
        script.zcancelText();

        auto& service = zgetPromptService();
        // zanswerButton("No") yields index 1 of the three buttons; the queued zdismissBox then
        // yields -1.
        EXPECT_EQ(service.zshowMessageBox(juce::MessageBoxIconType::QuestionIcon, "Please Select", "Save?",
                                          {"Yes", "No", "Cancel"}),
                  1);
        EXPECT_EQ(service.zshowMessageBox(juce::MessageBoxIconType::QuestionIcon, "Please Select", "Save?",
                                          {"Yes", "No", "Cancel"}),
                  -1);
        juce::String text = "old";
        EXPECT_TRUE(service.zaskForText("Password", "Enter", "Ok", "Cancel", text, true));
        EXPECT_EQ(text, "secret");
        // The cancelled text prompt returns false and leaves the text from the previous answer in
        // place.
        EXPECT_FALSE(service.zaskForText("Password", "Enter", "Ok", "Cancel", text, true));
        EXPECT_EQ(text, "secret");

        ASSERT_EQ(script.zgetPrompts().size(), 4u);
        EXPECT_EQ(script.zgetPrompts()[0].message, "Save?");
        EXPECT_TRUE(script.zgetPrompts()[2].isPassword);
        EXPECT_EQ(script.zgetUnusedAnswerCount(), 0);
    }
    EXPECT_EQ(&zgetPromptService(), &desktop);
}
