/*
 * Checks the table cells that each wrap one widget (a button, a combo box or a text editor) and
 * report user edits to a table screen with their row and column. The screen handler's result
 * decides whether the edit stays: a refused combo choice or text goes back to the last accepted
 * value, and a cell without a screen keeps what the user does, except the reserved combo item.
 * RecordingScreen logs every call and returns its accept flag. zsettle is called after each
 * asynchronous notification so the cell has reacted before the checks.
 */
#include "widgets/WidgetTestSupport.h"
#include "ui/tables/ZBaseTableScreen.h"
#include "ui/tables/ZButtonTableComponent.h"
#include "ui/tables/ZComboBoxTableComponent.h"
#include "ui/tables/ZTextEditorTableComponent.h"

#include <gtest/gtest.h>

namespace
{
// A screen that records what its cells offer and accepts or refuses as told.
struct RecordingScreen : ZBaseTableScreen
{
    // All three handlers return this, so one flag makes the screen accept or refuse everything.
    bool accept = true;
    std::vector<std::tuple<int, int, juce::String>> texts;
    std::vector<std::tuple<int, int, int>> choices, clicks;

    bool ZtableTextChangedHandler(int row, int column, const juce::String& text) override
    {
        texts.emplace_back(row, column, text);
        return accept;
    }
    bool ZtableComboBoxChangedHandler(int row, int column, int itemId) override
    {
        choices.emplace_back(row, column, itemId);
        return accept;
    }
    bool ZtableButtonClickedHandler(int row, int column, int tag) override
    {
        clicks.emplace_back(row, column, tag);
        return accept;
    }
};

juce::ComboBox& comboOf(ZComboBoxTableComponent& cell)
{
    // The cell exposes its widget as a plain Component; these helpers cast to the type each cell
    // kind holds.
    return *dynamic_cast<juce::ComboBox*>(cell.ZgetCellComponent());
}

juce::TextEditor& editorOf(ZTextEditorTableComponent& cell)
{
    return *dynamic_cast<juce::TextEditor*>(cell.ZgetCellComponent());
}

void choose(ZComboBoxTableComponent& cell, int id)
{
    // Sent asynchronously, as a user's choice would be, then the queue is drained so the cell's
    // reaction is complete.
    comboOf(cell).setSelectedId(id, juce::sendNotificationAsync);
    zsettle();
}

void fillItems(ZComboBoxTableComponent& cell)
{
    // Two entries are not added, the empty text (id 2) and the one with id 0, leaving three items;
    // 9999 is added but is never kept as a selection.
    const juce::String texts[] = {"Off", "", "On", "Auto", "Reserved"};
    const int ids[] = {1, 2, 3, 0, 9999};
    cell.ZsetItems(texts, ids, 5);
}
} // namespace

TEST(TableCell, BaseScreenRefusesEverythingAndPaintsNothing)
{
    ZBaseTableScreen screen;
    // The base screen has no rows, and each handler returns false.
    EXPECT_EQ(screen.getNumRows(), 0);
    EXPECT_FALSE(screen.ZtableTextChangedHandler(0, 1, "x"));
    EXPECT_FALSE(screen.ZtableComboBoxChangedHandler(0, 1, 2));
    EXPECT_FALSE(screen.ZtableButtonClickedHandler(0, 1, 3));
}

TEST(TableCell, InnerWidgetIsInsetByTwoAndTheCellDrawsItsGridLines)
{
    ZButtonTableComponent cell(0, 1, nullptr, "Edit", 5);
    cell.setSize(100, 20);
    // Inset by 2 on every side: 100 × 20 leaves 96 × 16 at (2, 2).
    EXPECT_EQ(cell.ZgetCellComponent()->getBounds(), juce::Rectangle<int>(2, 2, 96, 16));
    EXPECT_EQ(cell.getNumChildComponents(), 1);
    EXPECT_TRUE(cell.ZgetCellComponent()->isVisible());

    // The grid lines lie along the right and bottom edges, half inside the cell.
    ZComboBoxTableComponent combo(0, 1, nullptr);
    combo.setSize(100, 20);
    // Hidden so only the cell's own painting reaches the snapshot.
    comboOf(combo).setVisible(false);
    const juce::Image image = combo.createComponentSnapshot(combo.getLocalBounds(), true, 1.0f);
    // (99, 10) lies on the right edge and (50, 19) on the bottom edge: both a grey near 0x80 with
    // red equal to blue, while the centre stays transparent.
    for (const auto& p : {juce::Point<int>(99, 10), juce::Point<int>(50, 19)})
    {
        const auto c = image.getPixelAt(p.x, p.y);
        EXPECT_GT(c.getAlpha(), 0) << p.toString();
        EXPECT_NEAR(c.getRed(), 0x80, 2) << p.toString();
        EXPECT_EQ(c.getRed(), c.getBlue()) << p.toString();
    }
    EXPECT_EQ(image.getPixelAt(50, 10).getAlpha(), 0);
}

TEST(TableCell, ButtonCellPassesItsTagToTheScreen)
{
    RecordingScreen screen;
    // Row 3, column 4 and tag 77 must arrive together in one call.
    ZButtonTableComponent cell(3, 4, &screen, "Test", 77);
    cell.ZsetButtonColour(juce::Colour(0xff00ff00));
    auto& button = *dynamic_cast<juce::TextButton*>(cell.ZgetCellComponent());
    EXPECT_EQ(button.getButtonText(), "Test");
    EXPECT_EQ(button.findColour(juce::TextButton::buttonColourId), juce::Colour(0xff00ff00));
    button.triggerClick();
    zsettle();
    ASSERT_EQ(screen.clicks.size(), 1u);
    EXPECT_EQ(screen.clicks[0], std::make_tuple(3, 4, 77));

    ZButtonTableComponent orphan(0, 0, nullptr, "Test", 1);
    dynamic_cast<juce::Button*>(orphan.ZgetCellComponent())->triggerClick();
    zsettle(); // nothing to tell, nothing happens
}

TEST(TableCell, ComboCellLeavesOutEmptyEntriesAndKeepsOrder)
{
    ZComboBoxTableComponent cell(0, 0, nullptr);
    fillItems(cell);
    auto& combo = comboOf(cell);
    ASSERT_EQ(combo.getNumItems(), 3);
    EXPECT_EQ(combo.getItemText(0), "Off");
    EXPECT_EQ(combo.getItemText(1), "On");
    EXPECT_EQ(combo.getItemText(2), "Reserved");
}

TEST(TableCell, ComboCellSnapsBackWhenRefused)
{
    RecordingScreen screen;
    screen.accept = false;
    ZComboBoxTableComponent cell(2, 5, &screen);
    fillItems(cell);
    cell.ZsetSelectedId(1);
    zsettle();
    EXPECT_TRUE(screen.choices.empty()); // the screen's own selection is not offered back

    // Refused, so the combo returns to 1, the last accepted id, and the offer is recorded with the
    // cell's row and column.
    choose(cell, 3);
    EXPECT_EQ(comboOf(cell).getSelectedId(), 1);
    ASSERT_EQ(screen.choices.size(), 1u);
    EXPECT_EQ(screen.choices[0], std::make_tuple(2, 5, 3));

    screen.accept = true;
    choose(cell, 3);
    EXPECT_EQ(comboOf(cell).getSelectedId(), 3);
    choose(cell, 1);
    choose(cell, 1); // already the current item: not offered again
    // Three offers: the refused 3, the accepted 3, then 1.
    EXPECT_EQ(screen.choices.size(), 3u);

    choose(cell, 9999); // reserved: shown, never chosen, never offered
    // The reserved pick goes back to the previous id, not to an empty selection.
    EXPECT_EQ(comboOf(cell).getSelectedId(), 1);
    EXPECT_EQ(screen.choices.size(), 3u);
}

TEST(TableCell, ComboCellWithoutScreenAcceptsAllButTheReservedItem)
{
    ZComboBoxTableComponent cell(0, 0, nullptr);
    fillItems(cell);
    choose(cell, 3);
    EXPECT_EQ(comboOf(cell).getSelectedId(), 3);
    // Even without a screen the reserved id goes back to the previous selection.
    choose(cell, 9999);
    EXPECT_EQ(comboOf(cell).getSelectedId(), 3);
}

TEST(TableCell, TextCellWithoutScreenCommitsWhatIsTypedAndEscapeRestoresIt)
{
    ZTextEditorTableComponent cell(0, 0, nullptr);
    auto& editor = editorOf(cell);
    // Fully transparent, so the cell's own painting shows through the editor.
    EXPECT_EQ(editor.findColour(juce::TextEditor::backgroundColourId), juce::Colour(0x00000000));
    cell.ZsetText("one");
    zsettle();
    editor.moveCaretToEnd();
    ztype(editor, "2");
    // Return commits "one2"; the "3" typed afterwards is removed by Escape, which brings back the
    // committed text.
    zpressKey(editor, juce::KeyPress::returnKey);
    ztype(editor, "3");
    zpressKey(editor, juce::KeyPress::escapeKey);
    EXPECT_EQ(editor.getText(), "one2");
}

TEST(TableCell, TextCellAsksTheScreenOnEveryReturnAndFocusLoss)
{
    RecordingScreen screen;
    ZTextEditorTableComponent cell(1, 2, &screen);
    auto& editor = editorOf(cell);
    cell.ZsetText("Name");
    zsettle();

    // Refused, so Return restores the last accepted text, but the refused text is still reported.
    screen.accept = false;
    editor.moveCaretToEnd();
    ztype(editor, "!");
    zpressKey(editor, juce::KeyPress::returnKey);
    EXPECT_EQ(editor.getText(), "Name");
    zpressKey(editor, juce::KeyPress::returnKey); // unchanged text: asked again all the same
    ASSERT_EQ(screen.texts.size(), 2u);
    EXPECT_EQ(screen.texts[0], std::make_tuple(1, 2, juce::String("Name!")));
    EXPECT_EQ(screen.texts[1], std::make_tuple(1, 2, juce::String("Name")));

    screen.accept = true;
    // Focus changes need a real window; the second editor gives focus somewhere to go.
    ZTestWindow window;
    juce::TextEditor other;
    other.setBounds(0, 50, 100, 20);
    cell.setBounds(0, 0, 100, 24);
    window.zget().addAndMakeVisible(other);
    window.zget().addAndMakeVisible(cell);
    ASSERT_TRUE(window.zfocus(editor));
    // Focusing selects all four characters after a delay; waiting for it keeps that selection from
    // arriving after the caret move and replacing the text when X is typed.
    zrunMessageLoopUntil([&] { return editor.getHighlightedRegion().getLength() == 4; }, 1000);
    editor.moveCaretToEnd();
    ztype(editor, "X");
    // Losing focus offers the text just as Return does, and once accepted it becomes the text
    // Escape restores.
    ASSERT_TRUE(window.zfocus(other));
    zsettle();
    ASSERT_EQ(screen.texts.size(), 3u);
    EXPECT_EQ(std::get<2>(screen.texts[2]), "NameX");
    zpressKey(editor, juce::KeyPress::escapeKey);
    EXPECT_EQ(editor.getText(), "NameX"); // the accepted text is the one Escape brings back
}
