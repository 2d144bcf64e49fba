/*
 * Tests the text-entry property boxes: 32-bit and 64-bit integer boxes, string, multiline, date
 * and time boxes, and the shared listener list. Each box sits in a Fixture with property id 42 and
 * a recorder. Its helpers press Return or Escape in the editor or retype its whole text. The
 * integer boxes filter every keystroke and undo a rejected one at once. A commit by Return or
 * focus loss reports only a value that differs from the last committed one, unless the selection
 * is mixed. Pushes made with ZsetValue update the editor without reporting.
 */
#include "widgets/WidgetTestSupport.h"
#include "ui/lookandfeel/FontSize.h"
#include "ui/widgets/ZDateSelectorBox.h"
#include "ui/widgets/ZInt32InputTextBox.h"
#include "ui/widgets/ZInt64InputTextBox.h"
#include "ui/widgets/ZMultilineInputTextBox.h"
#include "ui/widgets/ZStringInputTextBox.h"
#include "ui/widgets/ZTimeSelectorBox.h"

#include <gtest/gtest.h>

namespace
{
const juce::String mark = "<-->";

template <typename Box> struct Fixture
{
    Box box;
    ZPropertyRecorder recorder;
    Fixture()
    {
        box.ZsetPropertyId(42);
        box.ZaddListener(&recorder);
    }
    juce::TextEditor& editor() { return box.zgetEditor(); }
    void ret() { zpressKey(editor(), juce::KeyPress::returnKey); }
    void escape() { zpressKey(editor(), juce::KeyPress::escapeKey); }
    void retype(const juce::String& text)
    {
        // Clearing with a change notification and settling lets the box see the empty text first,
        // so each typed character is then filtered on its own.
        editor().setText({}, true);
        zsettle();
        ztype(editor(), text);
    }
};
} // namespace

TEST(PropertyTextBox, NewBoxIsEmptyHiddenWithTheEditorLook)
{
    ZInt32InputTextBox box;
    // A new box has property id -1, is not mixed and holds the unset value.
    EXPECT_EQ(box.ZgetPropertyId(), -1);
    EXPECT_FALSE(box.zisMixed());
    EXPECT_EQ(box.zgetValue(), ZPropertyInputBox::unsetValue);
    EXPECT_EQ(box.zgetEditor().getText(), "");
    EXPECT_EQ(box.zgetEditor().findColour(juce::TextEditor::backgroundColourId), juce::Colour(0xffededed));
    EXPECT_FLOAT_EQ(box.zgetEditor().getFont().getHeight(), gFontHeight12);

    // Each later call overrides part of the earlier bounds: size 120 x 22 from ZsetSize and
    // position 7, 8 from ZsetTopLeftPosition.
    box.ZsetBounds(5, 6, 100, 20);
    box.ZsetSize(120, 22);
    box.ZsetTopLeftPosition(7, 8);
    EXPECT_EQ(box.ZgetComponent()->getBounds(), juce::Rectangle<int>(7, 8, 120, 22));
    box.ZsetVisible(true);
    EXPECT_TRUE(box.ZgetComponent()->isVisible());
    box.ZsetEnabled(false);
    EXPECT_FALSE(box.zgetEditor().isEnabled());
    EXPECT_EQ(box.zgetEditor().findColour(juce::TextEditor::backgroundColourId), juce::Colour(0xff9a9a9a));
    box.ZsetEnabled(true);
    EXPECT_EQ(box.zgetEditor().findColour(juce::TextEditor::backgroundColourId), juce::Colour(0xffededed));
}

TEST(PropertyTextBox, NumberFilterVerdicts)
{
    struct Case
    {
        const char* text;
        bool valid;
    };
    // A lone sign and an empty text pass as partial input. A sign is only allowed first, and
    // spaces, points and letters are refused. The magnitude may not pass 1152921504606846975 for
    // either sign.
    const Case cases[] = {
        {"-12", true},
        {"+7", true},
        {"007", true},
        {"-", true},
        {"", true},
        {"1-2", false},
        {"--5", false},
        {"+-1", false},
        {"5+", false},
        {"1.5", false},
        {"12a", false},
        {" 1", false},
        {"1152921504606846975", true},
        {"1152921504606846976", false},
        {"-1152921504606846975", true},
        {"-1152921504606846976", false},
        {"99999999999999999999999", false}, // past 64 bits: saturated, so still out of range
    };
    ZInt64InputTextBox box;
    for (const auto& c : cases)
        EXPECT_EQ(box.ZisValidText(c.text), c.valid) << c.text;
}

TEST(PropertyTextBox, InvalidKeystrokesAreUndoneAtOnce)
{
    Fixture<ZInt32InputTextBox> f;
    f.box.ZsetValue(12);
    // Each keystroke is judged against the text it would produce. The '-' inside "1-2" is refused,
    // leaving "12". The second '-' of "--5" is refused, leaving "-5". The '.' of "1.5" is refused,
    // leaving "15".
    f.retype("1-2");
    EXPECT_EQ(f.editor().getText(), "12");
    f.retype("--5");
    EXPECT_EQ(f.editor().getText(), "-5");
    f.retype("1.5");
    EXPECT_EQ(f.editor().getText(), "15");
    // A multi-character insert holding an invalid character is refused whole, not filtered down to
    // "9".
    f.editor().insertTextAtCaret("x9"); // a paste that is invalid as a whole
    zsettle();
    EXPECT_EQ(f.editor().getText(), "15");
    EXPECT_TRUE(f.recorder.calls.empty());
}

TEST(PropertyTextBox, ReturnCommitsOnceAndOnlyChangedValues)
{
    Fixture<ZInt32InputTextBox> f;
    f.box.ZsetValue(5);
    EXPECT_EQ(f.editor().getText(), "5");
    // Return with the text still equal to the pushed value reports nothing.
    f.ret(); // unchanged
    EXPECT_TRUE(f.recorder.calls.empty());

    f.retype("-12");
    f.ret();
    ASSERT_EQ(f.recorder.calls.size(), 1u);
    EXPECT_EQ(f.recorder.calls[0].propertyId, 42);
    EXPECT_TRUE(f.recorder.calls[0].value.isInt());
    EXPECT_EQ((int)f.recorder.calls[0].value, -12);
    // After a commit the reported value is the box's last value, so a second Return with unchanged
    // text is not reported again.
    f.ret(); // the same value again
    EXPECT_EQ(f.recorder.calls.size(), 1u);
}

TEST(PropertyTextBox, Int32SaturatesWhatItCannotHold)
{
    Fixture<ZInt32InputTextBox> f;
    f.retype("3000000000");
    // The filter lets the text exceed the int range; the clamp happens only on commit, to the int
    // maximum and minimum.
    EXPECT_EQ(f.editor().getText(), "3000000000");
    f.ret();
    f.retype("-3000000000");
    f.ret();
    ASSERT_EQ(f.recorder.calls.size(), 2u);
    EXPECT_EQ((int)f.recorder.calls[0].value, 2147483647);
    EXPECT_EQ((int)f.recorder.calls[1].value, -2147483647 - 1);
}

TEST(PropertyTextBox, Int64ReportsAnInt64)
{
    Fixture<ZInt64InputTextBox> f;
    f.retype("1152921504606846975");
    f.ret();
    ASSERT_EQ(f.recorder.calls.size(), 1u);
    EXPECT_TRUE(f.recorder.calls[0].value.isInt64());
    EXPECT_EQ((juce::int64)f.recorder.calls[0].value, 1152921504606846975LL);
    // Typing the final digit would pass the 64-bit box's bound, so that keystroke is undone.
    f.retype("11529215046068469750"); // the last digit would leave the range
    EXPECT_EQ(f.editor().getText(), "1152921504606846975");
}

// A lone sign or an empty text is no number: committing it brings the last value back instead of
// reporting 0.
TEST(PropertyTextBox, TextWithoutDigitsRestoresTheLastValue)
{
    // The same check runs for each text without digits, on both integer box types.
    for (const char* text : {"-", "+", ""})
    {
        Fixture<ZInt32InputTextBox> f;
        f.box.ZsetValue(17);
        f.retype(text);
        f.ret();
        EXPECT_TRUE(f.recorder.calls.empty()) << text;
        EXPECT_EQ(f.editor().getText(), "17") << text;
        EXPECT_EQ(f.box.zgetValue(), 17);

        Fixture<ZInt64InputTextBox> g;
        g.box.ZsetValue(-9);
        g.retype(text);
        g.ret();
        EXPECT_TRUE(g.recorder.calls.empty()) << text;
        EXPECT_EQ(g.editor().getText(), "-9") << text;
    }
}

TEST(PropertyTextBox, CommittedValueIsRestoredAfterAnEmptyText)
{
    Fixture<ZInt32InputTextBox> f;
    f.box.ZsetValue(1);
    f.retype("8");
    // The box keeps the reported 8 as its value, so the later empty text is restored to 8, not to
    // the pushed 1.
    f.ret(); // reported; the owner has not pushed it back yet
    f.retype("");
    f.ret();
    ASSERT_EQ(f.recorder.calls.size(), 1u);
    EXPECT_EQ(f.editor().getText(), "8");
}

TEST(PropertyTextBox, UnsetValueIsNotReportedUnlessMixed)
{
    Fixture<ZInt32InputTextBox> f;
    // Outside the mixed state, committing -2147483647 on a fresh box reports nothing.
    f.retype("-2147483647");
    f.ret();
    EXPECT_TRUE(f.recorder.calls.empty());

    // In the mixed state the same unchanged text is reported when Return is pressed.
    f.box.ZsetSelectionState(true, false);
    f.ret();
    ASSERT_EQ(f.recorder.calls.size(), 1u);
    EXPECT_EQ((int)f.recorder.calls[0].value, -2147483647);
}

TEST(PropertyTextBox, TypingIntoTheMarkAndEscape)
{
    Fixture<ZInt32InputTextBox> f;
    f.box.ZsetSelectionState(true, false);
    // A push in the mixed state shows the mark and leaves the box's value unset.
    f.box.ZsetValue(3);
    zsettle();
    EXPECT_EQ(f.editor().getText(), mark);
    EXPECT_EQ(f.box.zgetValue(), ZPropertyInputBox::unsetValue);

    f.editor().moveCaretToEnd();
    // Typing at the end of the mark replaces the whole text with the keystroke.
    ztype(f.editor(), "5");
    EXPECT_EQ(f.editor().getText(), "5");
    // Escape brings back the mark, and Return on the mark reports nothing.
    f.escape();
    EXPECT_EQ(f.editor().getText(), mark);
    f.ret(); // the mark itself is never reported
    EXPECT_TRUE(f.recorder.calls.empty());
}

TEST(PropertyTextBox, CommitWhileMixedReportsEvenAnEqualValue)
{
    Fixture<ZInt32InputTextBox> f;
    f.box.ZsetValue(4);
    f.retype("4");
    f.box.ZsetSelectionState(true, false);
    // A commit in the mixed state reports 4 even though it equals the pushed value.
    f.ret();
    ASSERT_EQ(f.recorder.calls.size(), 1u);
    EXPECT_EQ((int)f.recorder.calls[0].value, 4);
}

TEST(PropertyTextBox, SameNumberAfterAMixedSelectionIsShown)
{
    Fixture<ZInt32InputTextBox> f;
    f.box.ZsetValue(9);
    f.box.ZsetSelectionState(true, false);
    f.box.ZsetValue(9);
    // The mark stays while mixed, and switching to a single selection lets the same 9 be shown
    // again.
    EXPECT_EQ(f.editor().getText(), mark);
    f.box.ZsetSelectionState(false, true);
    f.box.ZsetValue(9);
    EXPECT_EQ(f.editor().getText(), "9");
}

TEST(PropertyTextBox, StringBoxCommitsOnReturnAndFocusLoss)
{
    Fixture<ZStringInputTextBox> f;
    ZTestWindow window;
    juce::TextEditor other;
    other.setBounds(0, 40, 100, 20);
    window.zget().addAndMakeVisible(other);
    f.box.ZsetBounds(0, 0, 100, 20);
    f.box.ZsetVisible(true);
    window.zget().addAndMakeVisible(f.box.ZgetComponent());
    ASSERT_TRUE(window.zfocus(other)); // keep the focus away from the box while typing

    f.box.ZsetValue("Mixer 1");
    f.retype("Mixer 2");
    // Return commits the string box while the focus is elsewhere.
    f.ret();
    ASSERT_EQ(f.recorder.calls.size(), 1u);
    EXPECT_TRUE(f.recorder.calls[0].value.isString());
    EXPECT_EQ(f.recorder.calls[0].value.toString(), "Mixer 2");

    // Gaining the focus selects the whole text a moment later.
    ASSERT_TRUE(window.zfocus(f.editor()));
    // Focus gain selects the text only later, so the loop runs until all 7 characters of "Mixer 2"
    // are highlighted or the wait of 1000 runs out.
    EXPECT_TRUE(zrunMessageLoopUntil([&] { return f.editor().getHighlightedRegion().getLength() == 7; }, 1000));
    f.editor().moveCaretToEnd();
    ztype(f.editor(), "b");
    // Losing focus commits the edited text and clears the highlight.
    ASSERT_TRUE(window.zfocus(other)); // the focus leaves the box
    zsettle();
    EXPECT_EQ(f.editor().getHighlightedRegion().getLength(), 0);
    ASSERT_EQ(f.recorder.calls.size(), 2u);
    EXPECT_EQ(f.recorder.calls[1].value.toString(), "Mixer 2b");

    // A text differing only in case counts as changed and is reported.
    f.retype("mixer 2b"); // case matters
    f.ret();
    EXPECT_EQ(f.recorder.calls.size(), 3u);
}

TEST(PropertyTextBox, StringPushesOfTheSameValueAreSkipped)
{
    Fixture<ZStringInputTextBox> f;
    f.box.ZsetValue("A");
    f.editor().setText("typed", false);
    // A push equal to the last pushed value does not touch the editor, even though its text was
    // changed since.
    f.box.ZsetValue("A"); // unchanged: the display is left alone
    EXPECT_EQ(f.editor().getText(), "typed");
    f.box.ZsetValue("B");
    EXPECT_EQ(f.editor().getText(), "B");
}

TEST(PropertyTextBox, MultilineReturnBreaksTheLine)
{
    Fixture<ZMultilineInputTextBox> f;
    EXPECT_TRUE(f.editor().isMultiLine());
    f.box.ZsetValue("a");
    zsettle();
    f.editor().moveCaretToEnd();
    // In a multiline box Return inserts a line break instead of committing.
    f.ret();
    ztype(f.editor(), "b");
    EXPECT_EQ(f.editor().getText(), "a\nb");
    EXPECT_TRUE(f.recorder.calls.empty());
    // ZcommitText is called directly to commit the text without moving the focus.
    f.box.ZcommitText(f.editor()); // what focus loss does
    ASSERT_EQ(f.recorder.calls.size(), 1u);
    EXPECT_EQ(f.recorder.calls[0].value.toString(), "a\nb");
}

TEST(PropertyTextBox, DateAndTimeBoxesTakeAnyTextAndNeverReport)
{
    Fixture<ZDateSelectorBox> d;
    Fixture<ZTimeSelectorBox> t;
    // Date and time boxes accept text no real date or time could have, and Return reports nothing.
    d.retype("2024-13-45 x");
    t.retype("25:61");
    d.ret();
    t.ret();
    EXPECT_EQ(d.editor().getText(), "2024-13-45 x");
    EXPECT_EQ(t.editor().getText(), "25:61");
    EXPECT_TRUE(d.recorder.calls.empty());
    EXPECT_TRUE(t.recorder.calls.empty());
}

TEST(PropertyTextBox, ListenerRemovingItselfDoesNotStopTheWalk)
{
    struct SelfRemover : ZPropertyInputBoxListener
    {
        ZPropertyInputBox* box = nullptr;
        int calls = 0;
        // Removes itself from the box while the box is still notifying its listeners.
        void ZpropertyDataChangedHandler(int, const juce::var&) override
        {
            ++calls;
            box->ZremoveListener(this);
        }
    };
    ZStringInputTextBox box;
    ZPropertyRecorder first, second;
    SelfRemover last;
    last.box = &box;
    box.ZaddListener(&first);
    box.ZaddListener(&second);
    box.ZaddListener(&last);
    // Adding the same listener twice or adding null leaves the list unchanged, so last runs once
    // per notification.
    box.ZaddListener(&last);   // a duplicate is ignored
    box.ZaddListener(nullptr); // so is null
    box.ZnotifyListeners(juce::var("x"));
    // Removing itself during the walk does not stop first and second from being called.
    EXPECT_EQ(last.calls, 1);
    EXPECT_EQ(first.calls.size(), 1u);
    EXPECT_EQ(second.calls.size(), 1u);
    // After removing itself, last receives no further notifications, while the others still do.
    box.ZnotifyListeners(juce::var("y"));
    EXPECT_EQ(last.calls, 1);
    EXPECT_EQ(first.calls.size(), 2u);
}
