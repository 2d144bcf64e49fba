/*
 * Tests the base title bar and the tab selection bar: which buttons exist and their tooltips, the
 * right-to-left button row and the zoom slider beside it, zoom clamping and its asynchronous
 * report, left-button press, drag and release reports, active and inactive painting, and listener
 * removal in the middle of a report. The fixture puts a 300 x 20 bar on a 400 x 100 window with a
 * recording listener. The recorder can run a hook after noting each call, which is how a listener
 * removes itself while being notified.
 */
#include "widgets/WidgetTestSupport.h"
#include "ui/titlebars/ZTabSelectionTitleBar.h"
#include "ui/titlebars/ZTitleBar.h"

#include <gtest/gtest.h>

namespace
{
struct Recorder : ZTitleBarListener
{
    juce::StringArray calls;
    std::function<void()> during;
    // Records first and then runs the hook, so the hook always runs with the current call already
    // recorded.
    void note(const juce::String& s)
    {
        calls.add(s);
        if (during)
            during();
    }
    void ZtitleBarDragStartHandler() override { note("start"); }
    void ZtitleBarDragEndHandler() override { note("end"); }
    void ZtitleBarDragHandler(int dx, int dy) override { note("drag " + juce::String(dx) + "," + juce::String(dy)); }
    void ZtitleBarUnusedHandler() override { note("unused"); }
    void ZtitleBarActivateHandler() override { note("activate"); }
    void ZtitleButtonActionHandler(int id) override { note("button " + juce::String(id)); }
    void ZtitleComboBoxActionHandler(int id) override { note("preset " + juce::String(id)); }
    void ZtitleSliderActionHandler(double v) override { note("zoom " + juce::String(v, 2)); }
};

// A bar on a desktop window, 300 x 20, with a recording listener.
struct BarFixture : ::testing::Test
{
    ZTestWindow window{400, 100};
    ZTitleBar bar;
    Recorder recorder;
    BarFixture()
    {
        bar.setBounds(0, 0, 300, 20);
        bar.ZaddListener(&recorder);
        window.zget().addAndMakeVisible(bar);
    }
};
} // namespace

// Kinds 11 and 12 make no button and add no child. The pin has no tooltip, a second show reuses
// the same button, and every button is 13 pixels wide. Only the first line of the kind 4 tooltip
// is fixed.
TEST_F(BarFixture, ButtonsAreMadeOnceWithTheirTooltips)
{
    bar.ZshowTitleButton(11);
    bar.ZshowTitleButton(12);
    EXPECT_EQ(bar.zgetButton(11), nullptr);
    EXPECT_EQ(bar.zgetButton(12), nullptr);
    EXPECT_EQ(bar.getNumChildComponents(), 0);

    bar.ZshowTitleButton(ZTitleBar::kindPin);
    ASSERT_NE(bar.zgetButton(2), nullptr);
    EXPECT_EQ(bar.zgetButton(2)->getTooltip(), "");
    auto* pin = bar.zgetButton(2);
    bar.ZshowTitleButton(2);
    EXPECT_EQ(bar.zgetButton(2), pin);
    EXPECT_EQ(bar.getNumChildComponents(), 1);

    bar.ZhideTitleButton(9); // never shown: nothing happens
    EXPECT_EQ(bar.zgetButton(9), nullptr);

    const std::pair<int, const char*> tooltips[] = {{0, "Close Window"},
                                                    {1, "Save Project"},
                                                    {5, "Resume opened windows from Tile mode back to normal mode"},
                                                    {6, "Mute All Devices in project"},
                                                    {7, "Unmute All Devices in project"},
                                                    {8, "Maximize Window"},
                                                    {9, "Minimize Window"},
                                                    {10, "Resume Window"},
                                                    {13, "Device Resource Monitor"}};
    for (const auto& [kind, text] : tooltips)
    {
        bar.ZshowTitleButton(kind);
        ASSERT_NE(bar.zgetButton(kind), nullptr) << kind;
        EXPECT_EQ(bar.zgetButton(kind)->getTooltip(), text) << kind;
        EXPECT_EQ(bar.zgetButton(kind)->getBounds().getWidth(), 13);
    }
    bar.ZshowTitleButton(4);
    EXPECT_TRUE(bar.zgetButton(4)->getTooltip().startsWith("Arrange opened windows in Tile mode\n("));
}

// Shown as 13, 0, 8 but placed 0, 8, 13 from the right, so a button's place follows its kind, not
// the order of calls. Each step is 14 pixels (13 wide plus a 1 pixel gap): 286 = 300 - 14, then
// 272 and 258.
TEST_F(BarFixture, ButtonRowGrowsLeftwardsFromTheRightEdge)
{
    for (int kind : {13, 0, 8})
        bar.ZshowTitleButton(kind);
    bar.ZupdateLayout();
    EXPECT_EQ(bar.zgetButton(0)->getBounds(), juce::Rectangle<int>(286, 1, 13, 13));
    EXPECT_EQ(bar.zgetButton(8)->getBounds(), juce::Rectangle<int>(272, 1, 13, 13));
    EXPECT_EQ(bar.zgetButton(13)->getBounds(), juce::Rectangle<int>(258, 1, 13, 13));

    // A hidden button keeps existing but turns invisible, and kind 13 moves into the freed place
    // at 272.
    bar.ZhideTitleButton(8);
    bar.ZupdateLayout();
    EXPECT_FALSE(bar.zgetButton(8)->isVisible());
    EXPECT_EQ(bar.zgetButton(13)->getBounds().getX(), 272);

    bar.ZshowZoomSlider();
    bar.ZupdateLayout();
    // The slider is 70 wide and ends one pixel before the leftmost button: 272 - 71 = 201.
    EXPECT_EQ(bar.zgetZoomSlider()->getBounds(), juce::Rectangle<int>(272 - 71, 1, 70, 10));

    // Too narrow: the slider stays 40 pixels from the left, shortened by the shortfall.
    bar.setSize(100, 20);
    // At width 100 the buttons end at 100 - 28 = 72, so the slider would start at 1; it is held at
    // 40 and loses the 39-pixel shortfall: 70 - 39 = 31.
    EXPECT_EQ(bar.zgetZoomSlider()->getBounds(), juce::Rectangle<int>(40, 1, 100 - 28 - 71 + 30, 10));
    bar.setSize(60, 20);
    EXPECT_EQ(bar.zgetZoomSlider()->getX(), 40);
    EXPECT_EQ(bar.zgetZoomSlider()->getWidth(), 0); // 60 - 28 - 71 + 30 is below 0: nothing shows
}

// Values are clamped to 0.3..1.0 and only stored while there is no slider; the slider built later
// starts at the stored 1.0 with step 0.01.
TEST_F(BarFixture, ZoomValueIsClampedAndTheSliderFollowsLater)
{
    bar.ZsetZoomValue(0.1);
    EXPECT_DOUBLE_EQ(bar.ZgetZoomValue(), 0.3);
    bar.ZsetZoomValue(1.5);
    EXPECT_DOUBLE_EQ(bar.ZgetZoomValue(), 1.0);
    zsettle();
    EXPECT_TRUE(recorder.calls.isEmpty()); // no slider yet: only stored

    bar.ZshowZoomSlider();
    auto* slider = bar.zgetZoomSlider();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->getTextBoxPosition(), juce::Slider::NoTextBox);
    EXPECT_DOUBLE_EQ(slider->getMinimum(), 0.3);
    EXPECT_DOUBLE_EQ(slider->getMaximum(), 1.0);
    EXPECT_DOUBLE_EQ(slider->getInterval(), 0.01);
    EXPECT_DOUBLE_EQ(slider->getValue(), 1.0);
    zsettle();
    recorder.calls.clear();

    bar.ZsetZoomValue(0.55);
    EXPECT_TRUE(recorder.calls.isEmpty()); // the notification comes through the message loop
    ASSERT_TRUE(zrunMessageLoopUntil([&] { return !recorder.calls.isEmpty(); }, 1000));
    EXPECT_EQ(recorder.calls, juce::StringArray{"zoom 0.55"});
    EXPECT_DOUBLE_EQ(bar.ZgetZoomValue(), 0.55);

    bar.ZhideZoomSlider();
    EXPECT_FALSE(slider->isVisible());
}

// A left press reports activate and then start. A move of (12.6, -2.6) is reported as 13,-3, and
// the release reports end. A right button press, drag and release reports nothing and does not
// activate the bar.
TEST_F(BarFixture, PressDragAndReleaseWithTheLeftButton)
{
    ZMouseHand hand(window.zget());
    EXPECT_FALSE(bar.zisActive());
    hand.zpress({100, 10});
    EXPECT_EQ(recorder.calls, (juce::StringArray{"activate", "start"}));
    EXPECT_TRUE(bar.zisActive());
    hand.zmove({112.6f, 7.4f});
    hand.zrelease({112.6f, 7.4f});
    EXPECT_EQ(recorder.calls, (juce::StringArray{"activate", "start", "drag 13,-3", "end"}));

    recorder.calls.clear();
    bar.ZsetActive(false);
    hand.zpress({100, 10}, zrightButton);
    hand.zmove({120, 10});
    hand.zrelease({120, 10});
    EXPECT_TRUE(recorder.calls.isEmpty());
    EXPECT_FALSE(bar.zisActive());
}

// (292, 7) lies in the close button (286..298) and (278, 7) in kind 8 (272..284). A foreign button
// and a null pointer together leave a single logged error and add no report.
TEST_F(BarFixture, ClickedButtonsReportTheirKind)
{
    for (int kind : {0, 8})
        bar.ZshowTitleButton(kind);
    bar.ZupdateLayout();
    ZMouseHand hand(window.zget());
    hand.zclick({292, 7});
    hand.zclick({278, 7});
    EXPECT_EQ(recorder.calls, (juce::StringArray{"button 0", "button 8"})) << recorder.calls.joinIntoString(",").toStdString();

    ZLogCapture log;
    juce::TextButton stranger;
    bar.buttonClicked(&stranger);
    bar.buttonClicked(nullptr);
    EXPECT_EQ(log.ztexts("ERROR  "), juce::StringArray{"ZTitleBar::buttonClicked: Unknown Button clicked!"});
    EXPECT_EQ(recorder.calls.size(), 2);
}

// At rest the image is drawn at 70 % alpha (about 178 of 255, within 8); hovering raises it to
// full.
TEST_F(BarFixture, ButtonImagesAreDrawnAtSeventyPercentUntilTheMouseIsOver)
{
    bar.ZshowTitleButton(0);
    bar.ZupdateLayout();
    auto* close = bar.zgetButton(0);
    // The close picture is a cross: its middle is fully opaque white in the picture.
    auto alphaAtMiddle = [&] { return zpixelOf(*close, 6, 6).getAlpha(); };
    EXPECT_NEAR(alphaAtMiddle(), 0.7 * 255, 8);
    ZMouseHand hand(window.zget());
    hand.zmove({292, 7});
    EXPECT_TRUE(close->isOver());
    EXPECT_NEAR(alphaAtMiddle(), 255, 8);
}

// Active, the fill at x 290 is 0x555555; inactive, its red is near 0xAA. A custom background
// colour replaces the fill when active, the title is drawn light somewhere in x 10..99, and column
// 9 stays dark because the text starts at x 10.
TEST_F(BarFixture, InactiveBarIsPaler)
{
    bar.ZsetTitle("Schematic 1");
    bar.ZsetActive(true);
    EXPECT_EQ(zpixelOf(bar, 290, 10), juce::Colour(0xFF555555));
    bar.ZsetActive(false);
    const juce::Colour pale = zpixelOf(bar, 290, 10);
    EXPECT_NEAR(pale.getRed(), 0xAA, 2);
    bar.ZsetBackgroundColour(juce::Colour(0xFF0000FF));
    bar.ZsetActive(true);
    const juce::Image image = bar.createComponentSnapshot(bar.getLocalBounds(), true, 1.0f);
    EXPECT_EQ(image.getPixelAt(290, 10), juce::Colour(0xFF0000FF));
    bool whiteText = false;
    for (int x = 10; x < 100; ++x)
        for (int y = 0; y < 20; ++y)
            whiteText |= image.getPixelAt(x, y).getRed() > 200;
    EXPECT_TRUE(whiteText);
    for (int y = 0; y < 20; ++y)
        EXPECT_LT(image.getPixelAt(9, y).getRed(), 60); // the title starts at x 10
}

// The list holds first, leaving twice, and a null entry. Leaving removes itself during its first
// report, yet first must still get both reports, and leaving must get exactly one over the two
// clicks.
TEST_F(BarFixture, ListenerRemovingItselfNeitherSkipsNorRepeatsAnother)
{
    Recorder leaving, first;
    ZTitleBar plain;
    plain.ZaddListener(&first);
    plain.ZaddListener(&leaving);
    plain.ZaddListener(&leaving);
    plain.ZaddListener(nullptr);
    leaving.during = [&] { plain.ZremoveListener(&leaving); };
    plain.ZshowTitleButton(0);
    plain.buttonClicked(plain.zgetButton(0));
    plain.buttonClicked(plain.zgetButton(0));
    EXPECT_EQ(leaving.calls.size(), 1);
    EXPECT_EQ(first.calls, (juce::StringArray{"button 0", "button 0"}));
}

// The first tab is selected while the bar is built, before the listener is added, so only the
// click on the second tab is recorded, as "1 Scheduler". The outline is checked at the bottom-left
// corner and the right edge of the 360 x 60 bar.
TEST(TabSelectionTitleBar, TabsReportTheirIndexAndName)
{
    struct TabRecorder : ZTabSelectionTitleBarListener
    {
        juce::StringArray calls;
        void ZtabSelectedHandler(int index, const juce::String& name) override
        {
            calls.add(juce::String(index) + " " + name);
        }
    } recorder;
    ZTestWindow window;
    ZTabSelectionTitleBar bar({"Controls", "Scheduler", "Protocols"}, juce::Colour(0xFFDDDDDD));
    EXPECT_EQ(bar.zgetCurrentTab(), 0); // the first tab, reported while being built
    EXPECT_EQ(bar.getNumTabs(), 3);
    EXPECT_EQ(bar.getTabBarDepth(), 25);
    EXPECT_EQ(bar.getTabbedButtonBar().getTabNames(), (juce::StringArray{"Controls", "Scheduler", "Protocols"}));
    EXPECT_EQ(bar.getTabBackgroundColour(1), juce::Colour(0xFFDDDDDD));
    bar.ZaddListener(&recorder);
    bar.setBounds(0, 0, 360, 60);
    window.zget().addAndMakeVisible(bar);

    ZMouseHand hand(window.zget());
    const auto second = bar.getTabbedButtonBar().getTabButton(1)->getBounds().toFloat().getCentre();
    hand.zclick(second);
    EXPECT_EQ(recorder.calls, juce::StringArray{"1 Scheduler"});
    EXPECT_EQ(bar.zgetCurrentTab(), 1);

    EXPECT_EQ(zpixelOf(bar, 0, 59), juce::Colour(0xFF808080)); // the grey outline
    EXPECT_EQ(zpixelOf(bar, 359, 40), juce::Colour(0xFF808080));
}
