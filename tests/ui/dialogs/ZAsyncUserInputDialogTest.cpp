/*
 * Tests the single-line text input dialog: its normal and compact layout, the result and entered
 * text for each way of ending it, and a password mode that lasts only for the activation that asks
 * for it. ZactivateDialog sets the prompt, the initial text and, optionally, the secret flag; the
 * result comes through DialogRun and the text through ZgetEnteredText.
 */
#include "ui/dialogs/ZAsyncUserInputDialog.h"
#include "dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>

namespace
{
struct InputWidgets
{
    juce::Label* prompt;
    juce::TextEditor* field;
    juce::Button* ok;
    juce::Button* cancel;
};

InputWidgets widgetsOf(ZAsyncUserInputDialog& dialog)
{
    // Takes the first Label and TextEditor and finds the buttons by caption.
    return {childrenOfType<juce::Label>(dialog).at(0), childrenOfType<juce::TextEditor>(dialog).at(0),
            buttonWithText(dialog, "Ok"), buttonWithText(dialog, "Cancel")};
}
} // namespace

TEST(ZAsyncUserInputDialog, LayoutNormalAndCompact)
{
    ZAsyncUserInputDialog dialog;
    const InputWidgets widgets = widgetsOf(dialog);
    EXPECT_EQ(dialog.getBounds(), juce::Rectangle<int>(0, 0, 400, 200));
    EXPECT_EQ(widgets.prompt->getBounds(), juce::Rectangle<int>(30, 42, 340, 25));
    EXPECT_EQ(widgets.field->getBounds(), juce::Rectangle<int>(30, 79, 340, 25));
    EXPECT_EQ(widgets.ok->getBounds(), juce::Rectangle<int>(90, 160, 70, 30));
    EXPECT_EQ(widgets.cancel->getBounds(), juce::Rectangle<int>(240, 160, 70, 30));
    EXPECT_EQ(widgets.field->findColour(juce::TextEditor::backgroundColourId), juce::Colour(0xffeeeeee));
    EXPECT_EQ(widgets.prompt->getFont().getHeight(), 18.0f);

    // Compact layout with size 15 shrinks the dialog to 350 x 150 and sets both fonts to 15; the
    // 70 x 30 buttons stay at w / 2 - 110 and w / 2 + 40.
    dialog.ZsetCompactLayout(15);
    EXPECT_EQ(dialog.getBounds(), juce::Rectangle<int>(0, 0, 350, 150));
    EXPECT_EQ(widgets.prompt->getBounds(), juce::Rectangle<int>(30, 25, 290, 20));
    EXPECT_EQ(widgets.field->getBounds(), juce::Rectangle<int>(30, 55, 290, 20));
    EXPECT_EQ(widgets.ok->getBounds(), juce::Rectangle<int>(65, 110, 70, 30));
    EXPECT_EQ(widgets.cancel->getBounds(), juce::Rectangle<int>(215, 110, 70, 30));
    EXPECT_EQ(widgets.prompt->getFont().getHeight(), 15.0f);
    EXPECT_EQ(widgets.field->getFont().getHeight(), 15.0f);
}

// Each way of ending the dialog, with the result and the text it leaves.
TEST(ZAsyncUserInputDialog, EveryWayOfEndingGivesItsResultAndText)
{
    struct Case
    {
        const char* name;
        std::function<void(const InputWidgets&)> end;
        int result;
        const char* text;
    };
    // Ok and Return confirm with 0 and keep the typed "Page 7"; Cancel and Escape give 1 and leave
    // the text empty.
    const Case cases[] = {
        {"Ok button", [](const InputWidgets& w) { clickAndWait(*w.ok); }, 0, "Page 7"},
        {"Cancel button", [](const InputWidgets& w) { clickAndWait(*w.cancel); }, 1, ""},
        {"Return key", [](const InputWidgets& w) { pressKey(*w.field, juce::KeyPress(juce::KeyPress::returnKey)); }, 0,
         "Page 7"},
        {"Escape key", [](const InputWidgets& w) { pressKey(*w.field, juce::KeyPress(juce::KeyPress::escapeKey)); }, 1,
         ""},
    };
    auto* dialog = ZAsyncUserInputDialog::ZgetInstance();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case reactivates with "Page 1", so the entered text reads "Page 1" before any
        // editing.
        dialog->ZactivateDialog("Please enter new page name", "Page 1");
        const InputWidgets widgets = widgetsOf(*dialog);
        EXPECT_EQ(widgets.prompt->getText(), "Please enter new page name");
        EXPECT_EQ(widgets.field->getText(), "Page 1");
        EXPECT_EQ(dialog->ZgetEnteredText(), "Page 1");

        DialogRun run(*dialog);
        widgets.field->setText("Page 7");
        c.end(widgets);
        EXPECT_EQ(run.result(), c.result);
        EXPECT_EQ(dialog->ZgetEnteredText(), c.text);
    }
}

// A secret is never shown; the next, ordinary use shows its text plainly again.
TEST(ZAsyncUserInputDialog, SecretKeepsItsBulletsOnlyForItsOwnUse)
{
    auto* dialog = ZAsyncUserInputDialog::ZgetInstance();
    juce::TextEditor* field = widgetsOf(*dialog).field;

    // The third argument turns on masking with the bullet character U+2022. Masking stays after
    // the dialog ends and is cleared only by the next plain activation, which sets the password
    // character back to 0.
    dialog->ZactivateDialog("Panel password", "", true);
    EXPECT_EQ(field->getPasswordCharacter(), static_cast<juce::juce_wchar>(0x2022));
    {
        DialogRun run(*dialog);
        field->setText("1234");
        pressKey(*field, juce::KeyPress(juce::KeyPress::returnKey));
        EXPECT_EQ(run.result(), 0);
    }
    EXPECT_EQ(dialog->ZgetEnteredText(), "1234");
    EXPECT_EQ(field->getPasswordCharacter(), static_cast<juce::juce_wchar>(0x2022));

    dialog->ZactivateDialog("Page name", "Page 2");
    EXPECT_EQ(field->getPasswordCharacter(), 0);
    EXPECT_EQ(field->getText(), "Page 2");
}
