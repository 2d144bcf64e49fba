/*
 * Unit tests for the small widgets. Each test builds a widget directly and drives it with
 * synthetic mouse events, focus changes or message-loop turns from the support header. It then
 * checks what the widget reports to its listeners or paints in an off-screen snapshot. Widgets
 * that need real keyboard focus or a peer sit in a ZTestWindow, and the rest are tested without
 * any desktop window. Together the tests pin down listener order, rotation mappings, row layout,
 * scroll clamping, delayed selection, font heights by size kind and the lifetime of drag data.
 */
#include "widgets/WidgetTestSupport.h"
#include "ui/lookandfeel/FontSize.h"
#include "ui/widgets/ZClickableLabel.h"
#include "ui/windows/ZDragAndDropData.h"
#include "ui/widgets/ZRotatableLabelList.h"
#include "ui/windows/ZScrollWindow.h"
#include "ui/widgets/ZTextEditor.h"
#include "ui/windows/ZWorkAreaWindow.h"

#include <gtest/gtest.h>

TEST(SmallWidget, ClickableLabelReportsPressThenReleaseAndNeverEditsOnOneClick)
{
    // Both recorders write into one shared log, each under its own name, so the order of entries
    // shows the order in which listeners are called.
    struct Recorder : ZClickableLabelListener
    {
        std::vector<juce::String>* log;
        juce::String name;
        void ZlabelPressedHandler(const juce::MouseEvent& e) override
        {
            log->push_back(name + " pressed " + e.eventComponent->getName());
        }
        void ZlabelClickedHandler(const juce::MouseEvent&) override { log->push_back(name + " clicked"); }
    };
    std::vector<juce::String> log;
    Recorder a, b;
    a.log = b.log = &log;
    a.name = "a";
    b.name = "b";

    ZClickableLabel label;
    label.setName("L");
    label.setEditable(false, true); // edits on a double click only
    label.ZaddListener(&a);
    label.ZaddListener(&b);
    // b is added twice, but the expected log holds b once per event, so a duplicate add must not
    // double the calls.
    label.ZaddListener(&b);
    label.mouseDown(zmouseEvent(label, {3, 3}, zleftButton));
    label.mouseUp(zmouseEvent(label, {3, 3}, zleftButton));
    // The expected order puts the later-added b before a, for both the press and the click, and
    // both presses come before any click.
    EXPECT_EQ(log, (std::vector<juce::String>{"b pressed L", "a pressed L", "b clicked", "a clicked"}));
    EXPECT_FALSE(label.isBeingEdited());

    ZClickableLabel silent;
    silent.setEditable(true); // even an editable label does not start on a single click
    silent.mouseDown(zmouseEvent(silent, {1, 1}, zleftButton));
    silent.mouseUp(zmouseEvent(silent, {1, 1}, zleftButton));
    EXPECT_FALSE(silent.isBeingEdited());
}

TEST(SmallWidget, MultiLineClickableLabelEditsOverSeveralLines)
{
    ZTestWindow window;
    ZClickableLabel label{ZClickableLabel::MultiLine{}};
    // The MultiLine tag is expected to set multiLineEditing, which the editor shown below must
    // carry over as a multi-line editor in which Return starts a new line.
    EXPECT_TRUE(label.multiLineEditing);
    label.setBounds(0, 0, 200, 60);
    label.setEditable(true);
    window.zget().addAndMakeVisible(label);
    label.showEditor();
    auto* editor = label.getCurrentTextEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isMultiLine());
    EXPECT_TRUE(editor->getReturnKeyStartsNewLine());
    // Closes the editor and discards its text before the label and window go out of scope.
    label.hideEditor(true);
}

TEST(SmallWidget, RotatableLabelTransforms)
{
    juce::Component parent;
    ZRotatableLabel label;
    parent.addAndMakeVisible(label);
    // Each case gives a rotation step, a point in label coordinates, and where that point must
    // land in the parent for a 100 by 20 label at the parent's origin.
    struct Case
    {
        int rotation;
        juce::Point<float> from, to;
    };
    // Rotation 1 sends the far corner (100, 20) to (20, 0), so the turned label fills a 20 by 100
    // strip. Rotation 2 sends the origin to the opposite corner (100, 20). Rotation 3 places the
    // label in the strip x 80..100, y 0..100.
    const Case cases[] = {
        {1, {0, 0}, {0, 100}}, {1, {100, 20}, {20, 0}},   {2, {0, 0}, {100, 20}},
        {3, {0, 0}, {100, 0}}, {3, {100, 20}, {80, 100}},
    };
    for (const auto& c : cases)
    {
        // The transform is cleared first so the bounds set next are not read through the previous
        // case's turn.
        label.setTransform({});
        label.ZsetRotation(c.rotation, 0);
        label.setBounds(0, 0, 100, 20);
        // resized is where the test expects the transform for the new rotation to be rebuilt, so
        // it is called directly.
        label.resized();
        EXPECT_EQ(parent.getLocalPoint(&label, c.from), c.to) << c.rotation;
    }
    label.setTransform({});
    label.ZsetRotation(7, 0); // no turn: the transform stays as it was
    label.resized();
    EXPECT_TRUE(label.getTransform().isIdentity());
}

TEST(SmallWidget, RotatableLabelPaintsItsColours)
{
    ZRotatableLabel label(juce::Colour(0xFF0000FF), juce::Colour(0xFFFFFF00));
    label.setSize(60, 30);
    // With no text set, the lower-left pixel is expected to be the first constructor colour, the
    // background.
    EXPECT_EQ(zpixelOf(label, 1, 28), juce::Colour(0xFF0000FF));
    label.ZsetText("Ch 1");
    label.ZsetFontHeight(24.0f);
    // Black background and white text make any pixel brighter than one half proof that the text
    // was drawn.
    label.ZsetColours(juce::Colour(0xFF000000), juce::Colour(0xFFFFFFFF));
    const juce::Image image = label.createComponentSnapshot(label.getLocalBounds(), true, 1.0f);
    bool textDrawn = false;
    for (int x = 0; x < 60 && !textDrawn; ++x)
        for (int y = 0; y < 30 && !textDrawn; ++y)
            textDrawn = image.getPixelAt(x, y).getBrightness() > 0.5f;
    EXPECT_TRUE(textDrawn);
}

TEST(SmallWidget, RotatableLabelListRows)
{
    const juce::String texts[] = {"In 1", "In 2", "In 3"};
    const juce::String display[] = {"", "Mic", "Line"};
    const juce::String shortDisplay[] = {"x", "y"};
    // Green fill and black text, so fill and text can be told apart by brightness alone.
    ZRotatableLabelList list(juce::Colour(0xFF00FF00), juce::Colour(0xFF000000));
    list.setSize(80, 60);

    // Nothing set: nothing painted.
    EXPECT_EQ(zpixelOf(list, 10, 10).getAlpha(), 0);

    list.ZsetTexts(texts, 3);
    // A count of 2 against 3 texts is expected to be ignored, so only the next call's display
    // texts count.
    list.ZsetDisplayTexts(shortDisplay, 2); // wrong count: ignored
    list.ZsetDisplayTexts(display, 3);
    const juce::Image image = list.createComponentSnapshot(list.getLocalBounds(), true, 1.0f);
    // Rows are expected 20 pixels apart, filled for 19 pixels with a one-pixel transparent gap
    // below, and inset one pixel from both sides of the 80-pixel width. For row 1, the fill covers
    // y 20..38 and y 39 is clear.
    for (int row = 0; row < 3; ++row)
    {
        EXPECT_EQ(image.getPixelAt(1, row * 20), juce::Colour(0xFF00FF00)) << row;
        EXPECT_EQ(image.getPixelAt(1, row * 20 + 18), juce::Colour(0xFF00FF00)) << row;
        EXPECT_EQ(image.getPixelAt(1, row * 20 + 19).getAlpha(), 0) << row; // the gap below each row
        EXPECT_EQ(image.getPixelAt(0, row * 20 + 5).getAlpha(), 0) << row;
        EXPECT_EQ(image.getPixelAt(79, row * 20 + 5).getAlpha(), 0) << row;
    }
    // Texts start 5 pixels in.
    bool darkBefore5 = false, darkAfter5 = false;
    // Transparent pixels also read as dark, so in columns 1..4 only fully opaque dark pixels count
    // as text. This keeps the gaps from being taken for text drawn too early.
    for (int y = 0; y < 60; ++y)
    {
        for (int x = 1; x < 5; ++x)
            darkBefore5 |= image.getPixelAt(x, y).getBrightness() < 0.5f && image.getPixelAt(x, y).getAlpha() == 255;
        for (int x = 5; x < 40; ++x)
            darkAfter5 |= image.getPixelAt(x, y).getBrightness() < 0.5f;
    }
    EXPECT_FALSE(darkBefore5);
    EXPECT_TRUE(darkAfter5);
}

TEST(SmallWidget, ScrollWindowReportsLayoutAndMoves)
{
    struct Recorder : ZScrollWindowListener
    {
        int resized = 0;
        std::vector<juce::Point<int>> moves;
        void ZscrollWindowResizedHandler(ZScrollWindow*) override { ++resized; }
        void ZscrollWindowMovedHandler(ZScrollWindow*, int x, int y) override { moves.push_back({x, y}); }
    };
    ZScrollWindow window;
    // The default thickness of 12 is what the clamped position further down depends on.
    EXPECT_EQ(window.getScrollBarThickness(), 12);
    Recorder recorder;
    window.ZaddListener(&recorder);
    juce::Component content;
    content.setSize(1000, 800);
    window.setViewedComponent(&content, false);
    window.setSize(200, 100);
    // Setting the size gives at least one resized report; the exact count is not fixed.
    EXPECT_GE(recorder.resized, 1);

    recorder.moves.clear();
    window.setViewPosition(300, 150);
    ASSERT_FALSE(recorder.moves.empty());
    // Each move report carries the new view position.
    EXPECT_EQ(recorder.moves.back(), juce::Point<int>(300, 150));

    const int before = recorder.resized;
    window.setViewPosition(800, 700); // the far corner
    window.setSize(400, 300);         // a bigger window moves the visible area back inside
    EXPECT_GT(recorder.resized, before);
    // With 12-pixel scroll bars, a 400 by 300 window shows 388 by 288. The furthest position
    // inside the 1000 by 800 content is therefore (612, 512), and the view at (800, 700) is
    // expected to be pulled back there.
    EXPECT_EQ(recorder.moves.back(), juce::Point<int>(1000 - 400 + 12, 800 - 300 + 12));
    // The window was told not to own the content, so it is detached before the local content goes
    // out of scope.
    window.setViewedComponent(nullptr, false);

    ZScrollWindow painted;
    painted.setSize(50, 50);
    // Without paintBackground nothing is painted; the flag and colour are plain fields that take
    // effect at the next paint.
    EXPECT_EQ(zpixelOf(painted, 10, 10).getAlpha(), 0);
    painted.backgroundColour = juce::Colour(0xFF112233);
    painted.paintBackground = true;
    EXPECT_EQ(zpixelOf(painted, 10, 10), juce::Colour(0xFF112233));
}

TEST(SmallWidget, WorkAreaWindowTakesOnlyLeftPresses)
{
    struct Recorder : ZWorkAreaWindowListener
    {
        int clicks = 0;
        void ZworkAreaWindowClickedHandler() override { ++clicks; }
    };
    ZWorkAreaWindow area;
    area.setSize(50, 50);
    Recorder recorder;
    area.ZaddListener(&recorder);
    // Only left presses reach the listener, one call per press; a right press is expected to count
    // for nothing.
    area.mouseDown(zmouseEvent(area, {5, 5}, zrightButton));
    EXPECT_EQ(recorder.clicks, 0);
    area.mouseDown(zmouseEvent(area, {5, 5}, zleftButton));
    EXPECT_EQ(recorder.clicks, 1);

    // Same background rule as the scroll window: transparent until paintBackground is set.
    EXPECT_EQ(zpixelOf(area, 10, 10).getAlpha(), 0);
    area.backgroundColour = juce::Colour(0xFF445566);
    area.paintBackground = true;
    EXPECT_EQ(zpixelOf(area, 10, 10), juce::Colour(0xFF445566));
}

TEST(SmallWidget, TextEditorSelectsAllShortlyAfterGainingTheFocus)
{
    ZTestWindow window;
    // empty has no text, to check that focusing it leaves no highlighted region.
    ZTextEditor editor, empty;
    juce::TextEditor other;
    editor.setBounds(0, 0, 100, 20);
    empty.setBounds(0, 30, 100, 20);
    other.setBounds(0, 60, 100, 20);
    // The casts give the initializer list one element type.
    for (juce::Component* c : {(juce::Component*)&editor, (juce::Component*)&empty, (juce::Component*)&other})
        window.zget().addAndMakeVisible(c);
    // Focus starts on the plain juce::TextEditor, so moving to editor below is a real gain of
    // focus.
    ASSERT_TRUE(window.zfocus(other));
    editor.setText("abc", false);
    editor.setSelectAllWhenFocused(false); // only the delayed selection of the program's editor
    // Caret at 1 with no selection, so a highlight of length 3 later can only come from the
    // delayed select-all.
    editor.setCaretPosition(1);

    // Not at once (the click that gave the focus would undo it), but on a later turn of the loop.
    ASSERT_TRUE(window.zfocus(editor));
    EXPECT_EQ(editor.getHighlightedRegion().getLength(), 0);
    ASSERT_TRUE(zrunMessageLoopUntil([&] { return editor.getHighlightedRegion().getLength() == 3; }, 1000));

    ASSERT_TRUE(window.zfocus(other));
    // Losing focus is expected to clear the selection and put the caret at the start.
    EXPECT_EQ(editor.getHighlightedRegion().getLength(), 0);
    EXPECT_EQ(editor.getCaretPosition(), 0);

    ASSERT_TRUE(window.zfocus(empty));
    // 100 ms gives any delayed selection time to run, so an empty region afterwards shows nothing
    // was selected.
    zrunMessageLoopFor(100);
    EXPECT_TRUE(empty.getHighlightedRegion().isEmpty());
}

TEST(SmallWidget, FontHeightsOfTheSizeKinds)
{
    // Kinds 0 to 6 each map to a height. -1, outside that range, is expected to give 13.5, the
    // same as kinds 2 and 6.
    const std::pair<int, float> cases[] = {{0, 19.5f}, {1, 15.0f}, {2, 13.5f}, {3, 12.0f},
                                           {4, 18.0f}, {5, 16.5f}, {6, 13.5f}, {-1, 13.5f}};
    for (const auto& [kind, height] : cases)
        EXPECT_FLOAT_EQ(zgetFontHeightForSize(kind), height) << kind;
}

TEST(SmallWidget, DragDataObjectsAreIndependentAndNeverOwnTheirPayload)
{
    // The payload is a local int, so if a data object deleted it or wrote through it, the final
    // checks would fail or crash.
    int payload = 5;
    juce::var first, second;
    {
        ZDragAndDropData::Ptr a = new ZDragAndDropData(7);
        a->ZsetPayload(&payload);
        first = juce::var(a.get());
        ZDragAndDropData::Ptr b = new ZDragAndDropData(9);
        // b is given no payload and must report null.
        second = juce::var(b.get());
    }
    auto* a = ZDragAndDropData::zfromDescription(first);
    auto* b = ZDragAndDropData::zfromDescription(second);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->kind, 7);
    EXPECT_EQ(a->payload, &payload);
    EXPECT_EQ(b->payload, nullptr);
    // Clearing the vars drops the last references and destroys both objects; the payload must come
    // through unchanged.
    first = juce::var();
    second = juce::var();
    EXPECT_EQ(payload, 5);
    // A var holding a string rather than a data object must give null.
    EXPECT_EQ(ZDragAndDropData::zfromDescription(juce::var("text")), nullptr);
}
