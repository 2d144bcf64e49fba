/*
 * Tests the choice-style property widgets: string, number, boolean and colour combo boxes, the
 * colour swatch and a toggle check box. Each box sits in a Fixture with property id 7 and a
 * recorder listener. pick() stands in for a user's drop-down choice and shown() reads what the
 * combo displays. The tests establish three rules. The menu always opens with the disabled mixed
 * mark. Values pushed with ZsetValue change the display without reporting. User picks report the
 * value once per change, and a pick in the mixed state reports even a value equal to the last one.
 */
#include "widgets/WidgetTestSupport.h"
#include "ui/widgets/ZBooleanCheckBox.h"
#include "ui/widgets/ZBooleanComboBox.h"
#include "ui/widgets/ZColorComboBox.h"
#include "ui/widgets/ZColourThumb.h"
#include "ui/widgets/ZNumberComboBox.h"
#include "ui/widgets/ZStringComboBox.h"

#include <gtest/gtest.h>

namespace
{
// The text shown when the selection holds differing values; it is also the first menu item.
const juce::String mark = "<-->";

// What the user's pick in the drop-down does: select the item and tell the listeners later.
void pick(ZBaseComboBox& box, int itemId)
{
    // The async notification reaches the box only when the message loop runs, so zsettle must
    // follow.
    box.zgetComboBox().setSelectedId(itemId, juce::sendNotificationAsync);
    zsettle();
}

juce::String shown(ZBaseComboBox& box)
{
    return box.zgetComboBox().getText();
}

template <typename Box> struct Fixture
{
    Box box;
    ZPropertyRecorder recorder;
    Fixture()
    {
        box.ZsetPropertyId(7);
        box.ZaddListener(&recorder);
    }
};
} // namespace

TEST(PropertyChoiceBox, MenuStartsWithTheDisabledMixedItemAndLeavesOutEmptyChoices)
{
    ZStringComboBox box;
    // Neither the empty text nor the entry with id 0 appears, which leaves the mark plus "One" and
    // "Three".
    box.ZsetItems({"One", "", "Three", "Four"}, {1, 2, 3, 0});
    auto& combo = box.zgetComboBox();
    ASSERT_EQ(combo.getNumItems(), 3);
    EXPECT_EQ(combo.getItemText(0), mark);
    // The mark item has id -2147483647 and is disabled, so it cannot be chosen from the menu.
    EXPECT_EQ(combo.getItemId(0), -2147483647);
    EXPECT_FALSE(combo.isItemEnabled(-2147483647));
    EXPECT_EQ(combo.getItemText(1), "One");
    EXPECT_EQ(combo.getItemText(2), "Three");
    // A fresh box has no selection at all, not even the mark.
    EXPECT_EQ(combo.getSelectedId(), 0);

    box.ZsetEnabled(false);
    EXPECT_EQ(combo.findColour(juce::ComboBox::backgroundColourId), juce::Colour(0xff9a9a9a));
    EXPECT_FALSE(combo.isEnabled());
    box.ZsetEnabled(true);
    EXPECT_EQ(combo.findColour(juce::ComboBox::backgroundColourId), juce::Colour(0xffededed));
}

TEST(PropertyChoiceBox, EqualItemsKeepTheSelectionAndChangedItemsClearIt)
{
    Fixture<ZStringComboBox> f;
    f.box.ZsetItems({"A", "B"}, {1, 2});
    f.box.ZsetValue("B");
    zsettle();
    EXPECT_EQ(shown(f.box), "B");
    // Items identical to the current ones keep "B" selected.
    f.box.ZsetItems({"A", "B"}, {1, 2});
    zsettle();
    EXPECT_EQ(shown(f.box), "B");
    // A list that differs only by the case of one text counts as changed and clears the selection.
    f.box.ZsetItems({"A", "b"}, {1, 2});
    zsettle();
    EXPECT_EQ(shown(f.box), "");
    f.box.ZsetValue("A"); // right after a change of the lists a push is always carried out
    zsettle();
    EXPECT_EQ(shown(f.box), "A");
    // Neither ZsetItems nor ZsetValue ever reports to listeners.
    EXPECT_TRUE(f.recorder.calls.empty());
}

TEST(PropertyChoiceBox, BooleanBoxShowsFalseFirstAndReportsPicksOnce)
{
    Fixture<ZBooleanComboBox> f;
    zsettle();
    // The boolean box starts out showing False without any push.
    EXPECT_EQ(shown(f.box), "False");
    f.box.ZsetValue(true);
    zsettle();
    EXPECT_EQ(shown(f.box), "True");
    EXPECT_TRUE(f.recorder.calls.empty());

    // Item 2 reports false and item 1 reports true. JUCE's ComboBox sends no notification when the
    // id is already selected, so the third pick reports nothing.
    pick(f.box, 2);
    pick(f.box, 1);
    pick(f.box, 1); // the same pick again
    ASSERT_EQ(f.recorder.calls.size(), 2u);
    EXPECT_TRUE(f.recorder.calls[0].value.isBool());
    EXPECT_FALSE((bool)f.recorder.calls[0].value);
    EXPECT_TRUE((bool)f.recorder.calls[1].value);
    EXPECT_EQ(f.recorder.calls[1].propertyId, 7);
}

TEST(PropertyChoiceBox, KeyboardChoiceSkipsTheMixedItem)
{
    Fixture<ZStringComboBox> f;
    f.box.ZsetItems({"Low", "High"}, {1, 2});
    f.box.ZsetValue("High");
    zsettle();
    f.box.zgetComboBox().keyPressed(juce::KeyPress(juce::KeyPress::upKey));
    zsettle();
    // From "Low" the next item up is the disabled mark, so the selection stays at "Low" and only
    // one change is reported.
    f.box.zgetComboBox().keyPressed(juce::KeyPress(juce::KeyPress::upKey)); // the mark cannot be chosen
    zsettle();
    EXPECT_EQ(shown(f.box), "Low");
    ASSERT_EQ(f.recorder.calls.size(), 1u);
    EXPECT_EQ(f.recorder.calls[0].value.toString(), "Low");
}

TEST(PropertyChoiceBox, MixedBoxShowsTheMarkAndReportsAnEqualPick)
{
    Fixture<ZStringComboBox> f;
    f.box.ZsetItems({"A", "B"}, {1, 2});
    f.box.ZsetValue("A");
    zsettle();
    // In the mixed state, pushing "A" shows the mark; picking "A" then counts as a change and is
    // reported.
    f.box.ZsetSelectionState(true, false);
    f.box.ZsetValue("A");
    zsettle();
    EXPECT_EQ(shown(f.box), mark);
    pick(f.box, 1);
    ASSERT_EQ(f.recorder.calls.size(), 1u);
    EXPECT_EQ(f.recorder.calls[0].value.toString(), "A");
}

// Once the mixed mark has been shown, the same value pushed for a single selection shows the
// value again instead of leaving the mark up.
TEST(PropertyChoiceBox, SameValueAfterAMixedSelectionIsShown)
{
    Fixture<ZNumberComboBox> n;
    n.box.ZsetItems({"1", "2"}, {1, 2});
    Fixture<ZBooleanComboBox> b;
    Fixture<ZStringComboBox> s;
    s.box.ZsetItems({"x", "y"}, {1, 2});
    Fixture<ZColorComboBox> c;

    n.box.ZsetValue(2);
    b.box.ZsetValue(true);
    s.box.ZsetValue("y");
    c.box.ZsetValue("Red");
    zsettle();
    // Each kind of box is switched to the mixed state, and each must show the mark after settling.
    for (ZBaseComboBox* box : std::initializer_list<ZBaseComboBox*>{&n.box, &b.box, &s.box, &c.box})
    {
        box->ZsetSelectionState(true, false);
        box->ZshowMixedValue();
    }
    zsettle(); // the mark's change notification arrives
    for (ZBaseComboBox* box : std::initializer_list<ZBaseComboBox*>{&n.box, &b.box, &s.box, &c.box})
    {
        EXPECT_EQ(shown(*box), mark);
        box->ZsetSelectionState(false, true);
    }
    // These are the same values pushed before the mixed state, yet each is displayed again and
    // none is reported.
    n.box.ZsetValue(2);
    b.box.ZsetValue(true);
    s.box.ZsetValue("y");
    c.box.ZsetValue("Red");
    zsettle();
    EXPECT_EQ(shown(n.box), "2");
    EXPECT_EQ(shown(b.box), "True");
    EXPECT_EQ(shown(s.box), "y");
    EXPECT_EQ(shown(c.box), "Red");
    EXPECT_TRUE(n.recorder.calls.empty() && b.recorder.calls.empty() && s.recorder.calls.empty() &&
                c.recorder.calls.empty());
}

TEST(PropertyChoiceBox, NumberBoxMapsValuesByItemId)
{
    Fixture<ZNumberComboBox> f;
    // Item ids are the values themselves, so picking id 30 reports the int 30.
    f.box.ZsetItems({"Ten", "Twenty", "Thirty"}, {10, 20, 30});
    f.box.ZsetValue(20);
    zsettle();
    EXPECT_EQ(shown(f.box), "Twenty");
    pick(f.box, 30);
    ASSERT_EQ(f.recorder.calls.size(), 1u);
    EXPECT_TRUE(f.recorder.calls[0].value.isInt());
    EXPECT_EQ((int)f.recorder.calls[0].value, 30);
    f.box.ZsetValue(99); // not a choice: the display keeps its selection
    zsettle();
    EXPECT_EQ(shown(f.box), "Thirty");

    // A choice left out of the menu does not shift the others.
    Fixture<ZNumberComboBox> g;
    // The empty "" entry with id 2 is left out, but id 3 still maps to "Three" and reports 3.
    g.box.ZsetItems({"One", "", "Three"}, {1, 2, 3});
    g.box.ZsetValue(3);
    zsettle();
    EXPECT_EQ(shown(g.box), "Three");
    pick(g.box, 1);
    pick(g.box, 3);
    ASSERT_EQ(g.recorder.calls.size(), 2u);
    EXPECT_EQ((int)g.recorder.calls[0].value, 1);
    EXPECT_EQ((int)g.recorder.calls[1].value, 3);
}

TEST(PropertyChoiceBox, StringAndColourValuesNotListed)
{
    Fixture<ZStringComboBox> s;
    s.box.ZsetItems({"AliceBlue", "Red"}, {1, 2});
    s.box.ZsetValue("Red");
    zsettle();
    // A value with no exact match in the string box shows the mark.
    s.box.ZsetValue("aliceblue"); // the string box is case-sensitive
    zsettle();
    EXPECT_EQ(shown(s.box), mark);

    Fixture<ZColorComboBox> c;
    c.box.ZsetValue("Red");
    zsettle();
    // An unknown colour name leaves the colour box's previous selection in place.
    c.box.ZsetValue("NoSuchColour");
    zsettle();
    EXPECT_EQ(shown(c.box), "Red");
    // Colour names match without regard to case, and the box shows the table's spelling.
    c.box.ZsetValue("aliceblue");
    zsettle();
    EXPECT_EQ(shown(c.box), "AliceBlue");
    EXPECT_TRUE(s.recorder.calls.empty() && c.recorder.calls.empty());
}

TEST(PropertyChoiceBox, ColourBoxOffersTheNameTableWithSwatchesAndReportsNames)
{
    Fixture<ZColorComboBox> f;
    const auto& names = ZColorComboBox::zgetColourNames();
    // The table's spellings use "Grey", never "Gray", and leave out some names such as GhostWhite
    // and Moccasin.
    ASSERT_EQ(names.size(), 140);
    EXPECT_EQ(names[0], "DEFAULT");
    EXPECT_EQ(names[1], "TransparentBlack");
    EXPECT_EQ(names[26], "DarkGrey");
    EXPECT_EQ(names[139], "YellowGreen");
    EXPECT_FALSE(names.contains("GhostWhite") || names.contains("Moccasin"));
    for (const auto& name : names)
        EXPECT_FALSE(name.contains("Gray")) << name;

    auto& combo = f.box.zgetComboBox();
    // 141 items are the mark plus 140 names, so the id is the name index plus one: id 27 is
    // names[26], "DarkGrey".
    ASSERT_EQ(combo.getNumItems(), 141);
    EXPECT_EQ(combo.getItemId(27), 27);
    EXPECT_EQ(combo.getSelectedId(), 0);

    std::map<juce::String, juce::Colour> swatches;
    // Collects the swatch for each menu item that has a ZColourThumb image; there are 140, so the
    // mark item has none.
    for (juce::PopupMenu::MenuItemIterator it(*combo.getRootMenu()); it.next();)
        if (auto* thumb = dynamic_cast<ZColourThumb*>(it.getItem().image.get()))
            swatches[it.getItem().text] = thumb->getFill().colour;
    EXPECT_EQ(swatches.size(), 140u);
    EXPECT_EQ(swatches["DarkGrey"], juce::Colour(0xFF555555)); // the framework's dark grey
    EXPECT_EQ(swatches["Red"], juce::Colour(0xFFFF0000));
    // DEFAULT and TransparentBlack both show an opaque black swatch.
    EXPECT_EQ(swatches["DEFAULT"], juce::Colour(0xFF000000));
    EXPECT_EQ(swatches["TransparentBlack"], juce::Colour(0xFF000000));

    pick(f.box, 27);
    ASSERT_EQ(f.recorder.calls.size(), 1u);
    EXPECT_TRUE(f.recorder.calls[0].value.isString());
    EXPECT_EQ(f.recorder.calls[0].value.toString(), "DarkGrey");
}

TEST(PropertyChoiceBox, ColourThumbIsAPlainSwatch)
{
    ZColourThumb thumb(juce::Colour(0xFF123456));
    // The swatch is a 350 by 150 rectangle with no outline.
    EXPECT_EQ(thumb.getRectangle().getBoundingBox(), juce::Rectangle<float>(0.0f, 0.0f, 350.0f, 150.0f));
    EXPECT_EQ(thumb.getFill().colour, juce::Colour(0xFF123456));
    EXPECT_FLOAT_EQ(thumb.getStrokeType().getStrokeThickness(), 0.0f);
}

TEST(PropertyChoiceBox, CheckBoxShowsOnOffAndReportsClicks)
{
    Fixture<ZBooleanCheckBox> f;
    auto& button = *dynamic_cast<juce::ToggleButton*>(f.box.ZgetComponent());
    // The toggle has no text until a value is pushed, then shows ON or OFF.
    EXPECT_EQ(button.getButtonText(), "");
    f.box.ZsetValue(true);
    EXPECT_EQ(button.getButtonText(), "ON");
    EXPECT_TRUE(button.getToggleState());

    // A click flips the state, updates the text and reports the new state as a bool.
    button.triggerClick();
    zsettle();
    EXPECT_EQ(button.getButtonText(), "OFF");
    ASSERT_EQ(f.recorder.calls.size(), 1u);
    EXPECT_TRUE(f.recorder.calls[0].value.isBool());
    EXPECT_FALSE((bool)f.recorder.calls[0].value);

    f.box.ZsetSelectionState(true, false);
    f.box.ZshowMixedValue();
    // ZshowMixedValue puts the mark into the button text.
    EXPECT_EQ(button.getButtonText(), mark);
    f.box.ZsetValue(false); // still sets state and text while mixed
    EXPECT_EQ(button.getButtonText(), "OFF");
    f.box.ZsetEnabled(false);
    EXPECT_FALSE(button.isEnabled());
}
