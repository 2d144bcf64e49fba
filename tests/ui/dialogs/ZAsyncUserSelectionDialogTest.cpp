/*
 * Tests the selection dialog, which shows a prompt and a combo box of choices and reports the
 * chosen entry's position through ZgetSelectedIndex, or -1 when nothing is chosen or the dialog is
 * cancelled. It is a shared instance from ZgetInstance, and each ZactivateDialog replaces the
 * previous prompt and list.
 */
#include "ui/dialogs/ZAsyncUserSelectionDialog.h"
#include "dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>

namespace
{
struct SelectionWidgets
{
    juce::Label* prompt;
    juce::ComboBox* choices;
    juce::Button* ok;
    juce::Button* cancel;
};

SelectionWidgets widgetsOf(ZAsyncUserSelectionDialog& dialog)
{
    return {childrenOfType<juce::Label>(dialog).at(0), childrenOfType<juce::ComboBox>(dialog).at(0),
            buttonWithText(dialog, "Ok"), buttonWithText(dialog, "Cancel")};
}
} // namespace

TEST(ZAsyncUserSelectionDialog, LayoutFollowsTheSize)
{
    struct Case
    {
        int w, h;
        juce::Rectangle<int> prompt, choices, ok, cancel;
    };
    // The tables follow one rule: prompt and box are min(400, w - 60) wide and centred, the prompt
    // top is at h / 2 - 58 with the box 37 below it, and the buttons sit at y = h - 40 and x = w /
    // 2 - 110 and w / 2 + 40. For 600 x 300 this gives x 100, y 92 and 129, and buttons at 190 and
    // 340.
    const Case cases[] = {
        {400, 200, {30, 42, 340, 25}, {30, 79, 340, 25}, {90, 160, 70, 30}, {240, 160, 70, 30}},
        {600, 300, {100, 92, 400, 25}, {100, 129, 400, 25}, {190, 260, 70, 30}, {340, 260, 70, 30}},
        {300, 150, {30, 17, 240, 25}, {30, 54, 240, 25}, {40, 110, 70, 30}, {190, 110, 70, 30}},
    };
    ZAsyncUserSelectionDialog dialog;
    EXPECT_EQ(dialog.getBounds(), juce::Rectangle<int>(0, 0, 400, 200));
    const SelectionWidgets widgets = widgetsOf(dialog);
    ASSERT_NE(widgets.ok, nullptr);
    ASSERT_NE(widgets.cancel, nullptr);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(juce::String(c.w) + " x " + juce::String(c.h));
        dialog.setSize(c.w, c.h);
        EXPECT_EQ(widgets.prompt->getBounds(), c.prompt);
        EXPECT_EQ(widgets.choices->getBounds(), c.choices);
        EXPECT_EQ(widgets.ok->getBounds(), c.ok);
        EXPECT_EQ(widgets.cancel->getBounds(), c.cancel);
    }
    EXPECT_EQ(widgets.prompt->findColour(juce::Label::textColourId), juce::Colour(0xff555555));
    EXPECT_EQ(widgets.choices->findColour(juce::ComboBox::backgroundColourId), juce::Colour(0xffeeeeee));
}

// Empty entries are left out but keep their ids, so the index is the position among the items.
TEST(ZAsyncUserSelectionDialog, OkGivesThePositionOfTheChosenItem)
{
    auto* dialog = ZAsyncUserSelectionDialog::ZgetInstance();
    EXPECT_EQ(ZAsyncUserSelectionDialog::ZgetInstance(), dialog);
    // The empty entry gets no item, but B keeps id 3, its place in the list plus one; the first
    // item starts selected with index 0.
    dialog->ZactivateDialog("Pick a page", {"A", "", "B"});
    const SelectionWidgets widgets = widgetsOf(*dialog);
    EXPECT_EQ(widgets.prompt->getText(), "Pick a page");
    ASSERT_EQ(widgets.choices->getNumItems(), 2);
    EXPECT_EQ(widgets.choices->getItemId(0), 1);
    EXPECT_EQ(widgets.choices->getItemId(1), 3);
    EXPECT_EQ(widgets.choices->getSelectedId(), 1);
    EXPECT_EQ(dialog->ZgetSelectedIndex(), 0);

    DialogRun run(*dialog);
    widgets.choices->setSelectedId(3);
    clickAndWait(*widgets.ok);
    EXPECT_EQ(run.result(), 0);
    // Id 3 is the second shown item, so the index is 1, not 2.
    EXPECT_EQ(dialog->ZgetSelectedIndex(), 1);
}

TEST(ZAsyncUserSelectionDialog, CancelGivesNoIndex)
{
    auto* dialog = ZAsyncUserSelectionDialog::ZgetInstance();
    dialog->ZactivateDialog("Pick", {"A", "B"});
    DialogRun run(*dialog);
    clickAndWait(*widgetsOf(*dialog).cancel);
    EXPECT_EQ(run.result(), 1);
    EXPECT_EQ(dialog->ZgetSelectedIndex(), -1);
}

// A new activation replaces what the previous use left.
TEST(ZAsyncUserSelectionDialog, EmptyListGivesNoIndexBeforeAndAfterOk)
{
    auto* dialog = ZAsyncUserSelectionDialog::ZgetInstance();
    dialog->ZactivateDialog("Old", {"X", "Y"});
    // The second activation drops the two old items; with an empty list the index stays -1 even
    // after Ok.
    dialog->ZactivateDialog("Nothing to choose", {});
    EXPECT_EQ(widgetsOf(*dialog).choices->getNumItems(), 0);
    EXPECT_EQ(dialog->ZgetSelectedIndex(), -1);
    DialogRun run(*dialog);
    clickAndWait(*widgetsOf(*dialog).ok);
    EXPECT_EQ(run.result(), 0);
    EXPECT_EQ(dialog->ZgetSelectedIndex(), -1);
}
