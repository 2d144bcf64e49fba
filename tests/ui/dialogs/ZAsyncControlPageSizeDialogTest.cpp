/*
 * Tests the page size dialog, which offers preset sizes in a combo box, an optional custom entry,
 * and two text fields for width and height. ZactivateDialog takes the current size, a preset count
 * with parallel name, width and height arrays, and whether custom sizes are allowed. Choosing a
 * preset or typing into the fields updates the size that ZgetPageSize reports. The fields are
 * editable only while the custom entry is selected, which the tests check through both isEnabled
 * and the background colour. Several tests reuse one dialog and reactivate it so each case starts
 * from a known size.
 */
#include "ui/dialogs/ZAsyncControlPageSizeDialog.h"
#include "dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <utility>

namespace
{
struct PageSizeWidgets
{
    juce::Label* title;
    juce::Label* widthLabel;
    juce::Label* heightLabel;
    juce::ComboBox* sizes;
    juce::TextEditor* widthField;
    juce::TextEditor* heightField;
    juce::Button* ok;
    juce::Button* cancel;
};

// Relies on child order: the labels are title, width and height, and the first TextEditor is the
// width field.
PageSizeWidgets widgetsOf(ZAsyncControlPageSizeDialog& dialog)
{
    const auto labels = childrenOfType<juce::Label>(dialog);
    const auto fields = childrenOfType<juce::TextEditor>(dialog);
    return {labels.at(0),
            labels.at(1),
            labels.at(2),
            childrenOfType<juce::ComboBox>(dialog).at(0),
            fields.at(0),
            fields.at(1),
            buttonWithText(dialog, "Ok"),
            buttonWithText(dialog, "Cancel")};
}

// Parallel preset arrays; preset i becomes combo item id i + 1.
const juce::String presetNames[] = {"Small", "Medium", "Large"};
const int presetWidths[] = {800, 1024, 1280};
const int presetHeights[] = {480, 600, 800};

// Background colours expected for editable and locked fields.
const juce::Colour enabledField(0xffeeeeee), disabledField(0xff9a9a9a);

// Checks both fields' text, their enabled state and the background colour that goes with that
// state.
void expectFields(const PageSizeWidgets& widgets, const char* width, const char* height, bool enabled)
{
    EXPECT_EQ(widgets.widthField->getText(), width);
    EXPECT_EQ(widgets.heightField->getText(), height);
    for (auto* field : {widgets.widthField, widgets.heightField})
    {
        EXPECT_EQ(field->isEnabled(), enabled);
        EXPECT_EQ(field->findColour(juce::TextEditor::backgroundColourId), enabled ? enabledField : disabledField);
    }
}

// The size the dialog hands back, as width and height (-1 where it wrote nothing).
std::pair<int, int> pageSizeOf(const ZAsyncControlPageSizeDialog& dialog)
{
    int width = -1, height = -1;
    dialog.ZgetPageSize(width, height);
    return {width, height};
}
} // namespace

TEST(ZAsyncControlPageSizeDialog, LayoutNormalAndCompact)
{
    ZAsyncControlPageSizeDialog dialog;
    const PageSizeWidgets widgets = widgetsOf(dialog);
    EXPECT_EQ(widgets.title->getText(), "Select Panel Size");
    EXPECT_EQ(widgets.widthLabel->getText(), "Width :");
    EXPECT_EQ(widgets.heightLabel->getText(), "Height :");
    EXPECT_EQ(widgets.widthLabel->getJustificationType(), juce::Justification::centredRight);
    EXPECT_EQ(widgets.sizes->getJustificationType(), juce::Justification::centred);

    struct Case
    {
        // left is the margin, c the content width (w - 2 * left) and q a quarter of c rounded
        // down, so 290 / 4 gives 72; the buttons sit at x = w / 2 - 110 and w / 2 + 40.
        int w, h, left, c, q, okX, cancelX, buttonY;
    };
    const Case cases[] = {{400, 180, 30, 340, 85, 90, 240, 140}, {350, 180, 30, 290, 72, 65, 215, 140}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.w);
        // Compact layout is switched on only for the second case and never undone, so the cases
        // must run in this order.
        if (c.w == 350)
            dialog.ZsetCompactLayout();
        EXPECT_EQ(dialog.getBounds(), juce::Rectangle<int>(0, 0, c.w, c.h));
        EXPECT_EQ(widgets.title->getBounds(), juce::Rectangle<int>(c.left, 20, c.c, 20));
        EXPECT_EQ(widgets.sizes->getBounds(), juce::Rectangle<int>(c.left, 45, c.c, 20));
        const juce::Component* row[] = {widgets.widthLabel, widgets.widthField, widgets.heightLabel,
                                        widgets.heightField};
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(row[k]->getBounds(), juce::Rectangle<int>(c.left + k * c.q, 85, c.q, 20)) << k;
        EXPECT_EQ(widgets.ok->getBounds(), juce::Rectangle<int>(c.okX, c.buttonY, 70, 30));
        EXPECT_EQ(widgets.cancel->getBounds(), juce::Rectangle<int>(c.cancelX, c.buttonY, 70, 30));
    }
}

TEST(ZAsyncControlPageSizeDialog, ActivationChoosesTheMatchingEntry)
{
    ZAsyncControlPageSizeDialog dialog;
    const PageSizeWidgets widgets = widgetsOf(dialog);

    // A preset that matches: chosen, fields closed.
    dialog.ZactivateDialog(1024, 600, 3, presetNames, presetWidths, presetHeights, true);
    // With custom sizes allowed, the box holds the three presets plus the custom entry at index 3.
    ASSERT_EQ(widgets.sizes->getNumItems(), 4);
    EXPECT_EQ(widgets.sizes->getItemId(3), ZAsyncControlPageSizeDialog::customSizeItemId);
    EXPECT_EQ(widgets.sizes->getItemText(3), "Custom Defined Size");
    // 1024 x 600 is the second preset, item id 2.
    EXPECT_EQ(widgets.sizes->getSelectedId(), 2);
    expectFields(widgets, "1024", "600", false);

    // No match with custom sizes allowed: the custom entry, fields open.
    dialog.ZactivateDialog(999, 555, 3, presetNames, presetWidths, presetHeights, true);
    EXPECT_EQ(widgets.sizes->getSelectedId(), ZAsyncControlPageSizeDialog::customSizeItemId);
    expectFields(widgets, "999", "555", true);

    // No match and no custom sizes: nothing chosen, fields closed and grey with the given size.
    dialog.ZactivateDialog(999, 555, 3, presetNames, presetWidths, presetHeights, false);
    // Without custom sizes the custom entry is gone and no item is selected (id 0).
    EXPECT_EQ(widgets.sizes->getNumItems(), 3);
    EXPECT_EQ(widgets.sizes->getSelectedId(), 0);
    expectFields(widgets, "999", "555", false);

    // No presets, custom allowed: the box stays as it was, fields open.
    dialog.ZactivateDialog(640, 400, 0, nullptr, nullptr, nullptr, true);
    // With no presets the box is not rebuilt, so the three items from the previous activation
    // remain.
    EXPECT_EQ(widgets.sizes->getNumItems(), 3);
    expectFields(widgets, "640", "400", true);
    EXPECT_EQ(pageSizeOf(dialog), std::make_pair(640, 400));
}

TEST(ZAsyncControlPageSizeDialog, ChoosingAnEntrySetsTheSize)
{
    ZAsyncControlPageSizeDialog dialog;
    const PageSizeWidgets widgets = widgetsOf(dialog);
    dialog.ZactivateDialog(800, 480, 3, presetNames, presetWidths, presetHeights, true);

    // Item 3 is the 1280 x 800 preset; switching to the custom entry keeps those values and only
    // unlocks the fields.
    widgets.sizes->setSelectedId(3, juce::sendNotificationSync);
    expectFields(widgets, "1280", "800", false);
    widgets.sizes->setSelectedId(ZAsyncControlPageSizeDialog::customSizeItemId, juce::sendNotificationSync);
    expectFields(widgets, "1280", "800", true);
    EXPECT_EQ(pageSizeOf(dialog), std::make_pair(1280, 800));
}

// Typed sizes: only digits from 200 to 3000 are taken; anything else reverts, and what is taken
// is shown normalised.
TEST(ZAsyncControlPageSizeDialog, TypedSizesAreCheckedOnReturnAndFocusLoss)
{
    struct Case
    {
        const char* typed;
        int stored;
    };
    // Width typed over 640: 200 and 3000 are inclusive bounds, leading zeros are accepted, and any
    // sign, separator, space, letter or empty text reverts to 640. The ten-digit value is refused
    // while the zero-padded 2000 is taken, so numeric value rather than text length decides.
    const Case cases[] = {{"199", 640},  {"3001", 640},  {"200", 200},        {"3000", 3000},
                          {"0300", 300}, {"1,000", 640}, {"-500", 640},       {"5 00", 640},
                          {"", 640},     {"12ab", 640},  {"4294967496", 640}, {"0000000000000000002000", 2000}};
    ZAsyncControlPageSizeDialog dialog;
    const PageSizeWidgets widgets = widgetsOf(dialog);
    for (const bool byFocusLoss : {false, true})
        for (const Case& c : cases)
        {
            SCOPED_TRACE(juce::String(c.typed) + (byFocusLoss ? " (focus loss)" : " (return)"));
            // Reactivating at 640 x 400 each time keeps one case's value from carrying into the
            // next.
            dialog.ZactivateDialog(640, 400, 0, nullptr, nullptr, nullptr, true);
            widgets.widthField->setText(c.typed);
            if (byFocusLoss)
            {
                widgets.widthField->focusLost(juce::Component::focusChangedDirectly);
                flushMessages();
            }
            else
                pressKey(*widgets.widthField, juce::KeyPress(juce::KeyPress::returnKey));
            EXPECT_EQ(pageSizeOf(dialog), std::make_pair(c.stored, 400));
            // The field shows the stored value, so "0300" reads back as "300".
            EXPECT_EQ(widgets.widthField->getText(), juce::String(c.stored));
        }
}

TEST(ZAsyncControlPageSizeDialog, EscapePutsTheStoredValueBack)
{
    ZAsyncControlPageSizeDialog dialog;
    const PageSizeWidgets widgets = widgetsOf(dialog);
    dialog.ZactivateDialog(640, 400, 0, nullptr, nullptr, nullptr, true);
    // Escape throws away the typed 1500 and restores the stored height.
    widgets.heightField->setText("1500");
    pressKey(*widgets.heightField, juce::KeyPress(juce::KeyPress::escapeKey));
    EXPECT_EQ(widgets.heightField->getText(), "400");
    EXPECT_EQ(pageSizeOf(dialog).second, 400);
}

// Runs Ok then Cancel on the shared instance: Ok keeps the chosen Medium preset with result 0, and
// Cancel reports 0 x 0 with result 1.
TEST(ZAsyncControlPageSizeDialog, OkKeepsTheSizeAndCancelClearsIt)
{
    auto* dialog = ZAsyncControlPageSizeDialog::ZgetInstance();
    const PageSizeWidgets widgets = widgetsOf(*dialog);
    for (const bool ok : {true, false})
    {
        dialog->ZactivateDialog(800, 480, 3, presetNames, presetWidths, presetHeights, true);
        DialogRun run(*dialog);
        widgets.sizes->setSelectedId(2, juce::sendNotificationSync);
        clickAndWait(ok ? *widgets.ok : *widgets.cancel);
        EXPECT_EQ(run.result(), ok ? 0 : 1);
        EXPECT_EQ(pageSizeOf(*dialog), ok ? std::make_pair(1024, 600) : std::make_pair(0, 0));
    }
}
