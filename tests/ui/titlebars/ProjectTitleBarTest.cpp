/*
 * Tests the project title bar and the Lua editor title bar through their public calls, their
 * rendered pixels and simulated mouse input on a desktop window. The fixture builds a 1000 x 30
 * project bar with a recording listener, switches it offline and clears what was recorded, so each
 * test sees only the reports its own steps cause. A guard saves the two system settings the bars
 * read and restores them after each test. Preset tests fill a 200-slot name table and read back
 * the combo box, whose item ids are slot plus one, with the header at 201.
 */
#include "widgets/WidgetTestSupport.h"
#include "ui/lookandfeel/FontSize.h"
#include "ui/titlebars/ZLuaEditorTitleBar.h"
#include "ui/titlebars/ZProjectTitleBar.h"

#include <gtest/gtest.h>

namespace
{
// Turns each listener callback into a short string, so a test can compare the whole sequence of
// reports with one StringArray; the unused handler records nothing.
struct Recorder : ZTitleBarListener
{
    juce::StringArray calls;
    void ZtitleBarDragStartHandler() override { calls.add("start"); }
    void ZtitleBarDragEndHandler() override { calls.add("end"); }
    void ZtitleBarDragHandler(int, int) override { calls.add("drag"); }
    void ZtitleBarUnusedHandler() override {}
    void ZtitleBarActivateHandler() override { calls.add("activate"); }
    void ZtitleButtonActionHandler(int id) override { calls.add("button " + juce::String(id)); }
    void ZtitleComboBoxActionHandler(int id) override { calls.add("preset " + juce::String(id)); }
    // The value is formatted with two decimals, so 0.55 is recorded as "zoom 0.55".
    void ZtitleSliderActionHandler(double v) override { calls.add("zoom " + juce::String(v, 2)); }
};

// Settings the bars read, restored after each test.
struct SettingsGuard
{
    // Both fields copy the settings when the guard is built; the destructor writes them back, so a
    // test may change either setting freely.
    bool noNetwork = zgetSystemSettings().noNetwork;
    bool superUser = zgetSystemSettings().superUser;
    ~SettingsGuard()
    {
        zgetSystemSettings().noNetwork = noNetwork;
        zgetSystemSettings().superUser = superUser;
    }
};

struct ProjectBarFixture : ::testing::Test
{
    // Declared first, so it is built before the bar reads the settings and destroyed after the bar
    // and window are gone.
    SettingsGuard guard;
    ZTestWindow window{1100, 100};
    // Held by pointer so make() can set noNetwork before the bar is built; the bar built with
    // noNetwork set has no mode button.
    std::unique_ptr<ZProjectTitleBar> bar;
    Recorder recorder;

    // Order matters: the setting comes before construction, the listener before the offline switch
    // and layout, and zsettle flushes queued messages so that clearing the calls afterwards drops
    // every report caused by setup.
    void make(bool noNetwork = false)
    {
        zgetSystemSettings().noNetwork = noNetwork;
        bar = std::make_unique<ZProjectTitleBar>();
        bar->ZaddListener(&recorder);
        bar->ZsetOnlineMode(false);
        bar->setBounds(0, 0, 1000, 30);
        window.zget().addAndMakeVisible(*bar);
        zsettle();
        recorder.calls.clear();
    }
    // Builds a 200-entry pointer table in which unlisted slots stay null, with names kept alive
    // until ZupdatePresetList returns; slots must be below 200. Example: {{2, "Day"}, {5,
    // "Night"}} sets only table[2] and table[5].
    void refill(std::initializer_list<std::pair<int, const char*>> slots, unsigned short current)
    {
        std::vector<juce::String> names(200);
        const juce::String* table[200] = {};
        for (const auto& [slot, name] : slots)
        {
            names[(size_t)slot] = name;
            table[slot] = &names[(size_t)slot];
        }
        bar->ZupdatePresetList(table, current);
    }
    // Lists each combo item as "id text", e.g. "3 (3) - Day", so the whole list can be compared at
    // once.
    juce::StringArray items()
    {
        juce::StringArray result;
        auto& box = bar->zgetPresetBox();
        for (int i = 0; i < box.getNumItems(); ++i)
            result.add(juce::String(box.getItemId(i)) + " " + box.getItemText(i));
        return result;
    }
};
} // namespace

TEST_F(ProjectBarFixture, OfflineAndOnlineLooks)
{
    make();
    auto& mode = bar->zgetModeButton();
    auto& label = bar->zgetModeLabel();
    EXPECT_EQ(mode.getParentComponent(), bar.get());
    EXPECT_EQ(mode.getButtonText(), "Load Design to Device(s)");
    EXPECT_EQ(mode.findColour(juce::TextButton::buttonColourId), juce::Colour(0xFFFF0000));
    EXPECT_EQ(mode.getTooltip(),
              "Load the project design to all physical devices and switch to online device control mode.");
    EXPECT_EQ(label.getText(), "Design Mode");
    EXPECT_EQ(label.findColour(juce::Label::backgroundColourId), juce::Colour(0xFF555555));
    EXPECT_EQ(label.findColour(juce::Label::textColourId), juce::Colour(0xFFFFFFFF));
    EXPECT_FLOAT_EQ(label.getFont().getHeight(), gFontHeight18);
    EXPECT_EQ(bar->zgetImageButton(0).getTooltip(), "Close Project");
    EXPECT_EQ(bar->zgetPresetBox().getText(), "No Preset Defined");
    // Before any preset list is given the index reads 1000; an empty list gives the same value
    // until the header report arrives.
    EXPECT_EQ(bar->zgetPresetIndex(), 1000);
    // (400, 24) lies inside the rounded field: white offline, pink once online, while (100, 1)
    // outside it keeps the bar's grey.
    EXPECT_EQ(zpixelOf(*bar, 400, 24), juce::Colour(0xFFFFFFFF));

    // The one call switches button text, button colour, tooltip, label text, label colour and
    // field colour together.
    bar->ZsetOnlineMode(true);
    EXPECT_TRUE(bar->zisOnlineMode());
    EXPECT_EQ(mode.getButtonText(), "Go Back to Design Mode");
    EXPECT_EQ(mode.findColour(juce::TextButton::buttonColourId), juce::Colour(0xFFADD8E6));
    EXPECT_EQ(mode.getTooltip(), "Finished online control mode and switch back to offline design mode.");
    EXPECT_EQ(label.getText(), "Online Control");
    EXPECT_EQ(label.findColour(juce::Label::backgroundColourId), juce::Colour(0xFFFF0000));
    EXPECT_EQ(zpixelOf(*bar, 400, 24), juce::Colour(0xFFFFC0CB));
    EXPECT_EQ(zpixelOf(*bar, 100, 1), juce::Colour(0xFF555555)); // outside the rounded field
}

TEST_F(ProjectBarFixture, WithoutNetworkThereIsNoModeButton)
{
    make(true);
    EXPECT_EQ(bar->zgetModeButton().getParentComponent(), nullptr);
    // With no mode button the label keeps its usual place, x 10 and width 160.
    EXPECT_EQ(bar->zgetModeLabel().getBounds(), juce::Rectangle<int>(10, 5, 160, 20));
}

// Expected bounds: the close button is 15 wide at 1000 - 17 = 983; kinds 1 and 4 follow leftwards,
// each 25 wide (956, 931). The mode button sits at 440..560 with kind 6 five pixels after it. The
// preset box starts at 1000 - f - 160 = 660, the label is f - 20 = 160 wide, and the slider ends
// at 925, six pixels left of the leftmost button.
TEST_F(ProjectBarFixture, Layout)
{
    make();
    for (int kind : {1, 4, 6})
        bar->ZshowTitleButton(kind);
    bar->ZshowZoomSlider();
    bar->ZupdateLayout();
    const int f = 180;
    EXPECT_EQ(bar->zgetImageButton(0).getBounds(), juce::Rectangle<int>(983, 2, 15, 15));
    EXPECT_EQ(bar->zgetImageButton(1).getBounds(), juce::Rectangle<int>(956, 2, 25, 25));
    EXPECT_EQ(bar->zgetImageButton(4).getBounds(), juce::Rectangle<int>(931, 2, 25, 25));
    EXPECT_EQ(bar->zgetImageButton(6).getBounds(), juce::Rectangle<int>(565, 5, 20, 20));
    EXPECT_EQ(bar->zgetModeButton().getBounds(), juce::Rectangle<int>(440, 5, 120, 20));
    EXPECT_EQ(bar->zgetPresetBox().getBounds(), juce::Rectangle<int>(1000 - f - 160, 5, 150, 20));
    EXPECT_EQ(bar->zgetModeLabel().getBounds(), juce::Rectangle<int>(10, 5, f - 20, 20));
    EXPECT_EQ(bar->zgetZoomSlider()->getBounds(), juce::Rectangle<int>(825, 5, 100, 10));

    bar->ZshowTitleButton(5); // resume-from-tile replaces tile, one step further left
    EXPECT_EQ(bar->zgetImageButton(4).getParentComponent(), nullptr);
    EXPECT_EQ(bar->zgetImageButton(5).getBounds(), juce::Rectangle<int>(931, 2, 25, 25));

    // At width 500 the buttons end at 431, so the slider must end at 425; it starts at 500 - f =
    // 410 and is left only 15 pixels.
    bar->setSize(500, 30); // f = 90: the slider shortens
    EXPECT_EQ(bar->zgetZoomSlider()->getBounds(), juce::Rectangle<int>(410, 5, 15, 10));
}

// Kinds 6/7 and 4/5 each form a pair in which showing one removes the other; the close button and
// unknown kinds are left untouched.
TEST_F(ProjectBarFixture, ButtonPairsExcludeEachOther)
{
    make();
    bar->ZshowTitleButton(7);
    EXPECT_EQ(bar->zgetImageButton(7).getParentComponent(), bar.get());
    bar->ZshowTitleButton(6);
    EXPECT_EQ(bar->zgetImageButton(7).getParentComponent(), nullptr);
    EXPECT_EQ(bar->zgetImageButton(6).getParentComponent(), bar.get());
    bar->ZshowTitleButton(5);
    bar->ZshowTitleButton(4);
    EXPECT_EQ(bar->zgetImageButton(5).getParentComponent(), nullptr);
    EXPECT_EQ(bar->zgetImageButton(4).getParentComponent(), bar.get());
    bar->ZhideTitleButton(0); // the close button always stays
    EXPECT_EQ(bar->zgetImageButton(0).getParentComponent(), bar.get());
    bar->ZhideTitleButton(1);  // never shown: nothing to remove
    bar->ZshowTitleButton(13); // not a button of this bar
    EXPECT_EQ(bar->zgetImageButton(1).getParentComponent(), nullptr);
}

// Each button reports its own kind, and the mode button reports as 12; the expected list keeps the
// order of the clicks.
TEST_F(ProjectBarFixture, ClicksReportTheBarsOwnIds)
{
    make();
    for (int kind : {1, 4, 6})
        bar->ZshowTitleButton(kind);
    ZMouseHand hand(window.zget());
    for (int kind : {0, 1, 4, 6})
        hand.zclick(bar->zgetImageButton(kind).getBounds().toFloat().getCentre());
    hand.zclick(bar->zgetModeButton().getBounds().toFloat().getCentre());
    bar->ZshowTitleButton(5);
    bar->ZshowTitleButton(7);
    for (int kind : {5, 7})
        hand.zclick(bar->zgetImageButton(kind).getBounds().toFloat().getCentre());
    // A slow run may still have a click's report waiting in the message queue.
    zrunMessageLoopUntil([&] { return recorder.calls.size() >= 7; }, 2000);
    EXPECT_EQ(recorder.calls,
              (juce::StringArray{"button 0", "button 1", "button 4", "button 6", "button 12", "button 5", "button 7"}));
}

// On this bar a press and drag reports nothing and leaves the bar inactive, unlike the plain title
// bar.
TEST_F(ProjectBarFixture, PressingAndDraggingTheBarDoesNothing)
{
    make();
    ZMouseHand hand(window.zget());
    hand.zdrag({300, 28}, {340, 40});
    EXPECT_TRUE(recorder.calls.isEmpty());
    EXPECT_FALSE(bar->zisActive());
}

// Item ids and numbers are slot + 1 and the header takes id 201, so current slot 2 selects id 3
// and the index reads 2. Picking id 6 reports "preset 6"; selecting the header reports 201, sets
// the index to 200 and changes the caption.
TEST_F(ProjectBarFixture, PresetListNumbersTheSlots)
{
    make();
    refill({{2, "Day"}, {5, "Night"}}, 2);
    EXPECT_EQ(items(), (juce::StringArray{"201 Select Preset", "3 (3) - Day", "6 (6) - Night"}));
    EXPECT_EQ(bar->zgetPresetIndex(), 2);
    zsettle(); // the selection of the current preset reports nothing
    EXPECT_TRUE(recorder.calls.isEmpty());
    EXPECT_EQ(bar->zgetPresetBox().getText(), "(3) - Day");
    EXPECT_EQ(bar->zgetPresetCaption(), "Active Preset :");

    // An asynchronous notification, like a user's pick, reaches the listener only through the
    // message loop, hence the zsettle after it.
    bar->zgetPresetBox().setSelectedId(6, juce::sendNotificationAsync); // the user's pick
    zsettle();
    bar->ZselectPresetHeader();
    zsettle();
    EXPECT_EQ(recorder.calls, (juce::StringArray{"preset 6", "preset 201"}));
    EXPECT_EQ(bar->zgetPresetIndex(), 200);
    EXPECT_EQ(bar->zgetPresetCaption(), "No Active Preset :");
}

// With no slots only the header is listed, titled "No Preset Defined". Its report comes through
// the message loop, and only then does the index change from 1000 to 200.
TEST_F(ProjectBarFixture, EmptyPresetListReportsTheHeaderOnce)
{
    make();
    refill({}, 0);
    EXPECT_EQ(items(), juce::StringArray{"201 No Preset Defined"});
    EXPECT_EQ(bar->zgetPresetIndex(), 1000);
    // Wait up to 1000 ms for the first report, then settle again so that a second, unexpected
    // report would also be caught.
    ASSERT_TRUE(zrunMessageLoopUntil([&] { return !recorder.calls.isEmpty(); }, 1000));
    zsettle();
    EXPECT_EQ(recorder.calls, juce::StringArray{"preset 201"});
    EXPECT_EQ(bar->zgetPresetIndex(), 200);
    EXPECT_EQ(bar->zgetPresetCaption(), "No Active Preset :");

    recorder.calls.clear();
    bar->ZupdatePresetList(nullptr, 3); // no table at all: the same
    EXPECT_EQ(bar->zgetPresetIndex(), 1000);
    zsettle();
    EXPECT_EQ(recorder.calls, juce::StringArray{"preset 201"});
}

// A current preset that is not listed changes nothing: no report, the active preset stays.
TEST_F(ProjectBarFixture, UnlistedPresetIndexChangesNothing)
{
    make();
    refill({{0, "A"}, {4, "E"}}, 4);
    zsettle();
    ASSERT_EQ(bar->zgetPresetIndex(), 4);
    // Slot 9 has no item, so the selection stays on id 5 and the index on 4.
    refill({{0, "A"}, {4, "E"}, {7, "H"}}, 9);
    zsettle();
    EXPECT_TRUE(recorder.calls.isEmpty());
    EXPECT_EQ(bar->zgetPresetIndex(), 4);
    EXPECT_EQ(bar->zgetPresetBox().getSelectedId(), 5);

    refill({{0, "A"}}, 300); // the active one is gone too: the header shows, nothing is reported
    zsettle();
    EXPECT_TRUE(recorder.calls.isEmpty());
    EXPECT_EQ(bar->zgetPresetIndex(), 4);
    EXPECT_EQ(bar->zgetPresetBox().getSelectedId(), 201);
}

// The super-user suffix is applied when the title is painted, so changing the setting after
// ZsetTitle still shows it.
TEST_F(ProjectBarFixture, SuperUserTitleAndCaptions)
{
    make();
    bar->ZsetTitle("Conference Centre");
    EXPECT_EQ(bar->zgetPaintedTitle(), "Conference Centre");
    zgetSystemSettings().superUser = true;
    EXPECT_EQ(bar->zgetPaintedTitle(), "Conference Centre (Super User Mode)");
    // The "Project: " caption in grey, right-justified in f + 10 .. f + 60.
    const juce::Image image = bar->createComponentSnapshot(bar->getLocalBounds(), true, 1.0f);
    // Search x 190..239 (f + 10 .. f + 60 with f = 180) for a grey pixel: equal channels with red
    // below 200.
    bool grey = false;
    for (int x = 190; x < 240; ++x)
        for (int y = 2; y < 27; ++y)
        {
            const auto c = image.getPixelAt(x, y);
            grey |= c.getRed() < 200 && c.getRed() == c.getGreen() && c.getGreen() == c.getBlue();
        }
    EXPECT_TRUE(grey);
}

// Built without a window or listener: only texts, colours and pixels of the two testing modes are
// checked, in the same colour scheme as the project bar.
TEST(LuaEditorTitleBar, DesignAndTestingLooks)
{
    SettingsGuard guard;
    zgetSystemSettings().noNetwork = false;
    ZLuaEditorTitleBar bar;
    bar.setBounds(0, 0, 1000, 30);
    auto& mode = bar.zgetModeButton();
    EXPECT_FALSE(bar.zisTestingMode());
    EXPECT_EQ(mode.getButtonText(), "Start Testing Mode");
    EXPECT_EQ(mode.findColour(juce::TextButton::buttonColourId), juce::Colour(0xFFFF0000));
    EXPECT_EQ(mode.getTooltip(), "Start the driver testing mode to verify and debug the Lua Device Driver.");
    EXPECT_EQ(bar.zgetModeLabel().getText(), "Driver Design Mode");
    EXPECT_EQ(bar.zgetModeLabel().findColour(juce::Label::backgroundColourId), juce::Colour(0xFF555555));
    EXPECT_EQ(bar.zgetCloseButton().getTooltip(), "Close Project");
    EXPECT_EQ(zpixelOf(bar, 300, 24), juce::Colour(0xFFFFFFFF));

    bar.ZsetTestingMode(true);
    EXPECT_EQ(mode.getButtonText(), "Stop Testing Mode");
    EXPECT_EQ(mode.findColour(juce::TextButton::buttonColourId), juce::Colour(0xFFADD8E6));
    EXPECT_EQ(mode.getTooltip(), "Finished driver testing mode and switch back to offline design mode.");
    EXPECT_EQ(bar.zgetModeLabel().getText(), "Driver Testing Mode");
    EXPECT_EQ(bar.zgetModeLabel().findColour(juce::Label::backgroundColourId), juce::Colour(0xFFFF0000));
    EXPECT_EQ(bar.zgetModeLabel().findColour(juce::Label::textColourId), juce::Colour(0xFFFFFFFF));
    EXPECT_EQ(zpixelOf(bar, 300, 24), juce::Colour(0xFFFFC0CB));
}

// The save button (kind 1) is absent until shown; kind 6 is ignored. Clicks on close, save and
// mode report 0, 1 and 12, and the drag reports nothing. A second bar built after noNetwork is set
// has no mode button; the guard restores the setting.
TEST(LuaEditorTitleBar, LayoutButtonsAndMouse)
{
    SettingsGuard guard;
    zgetSystemSettings().noNetwork = false;
    ZTestWindow window{1100, 100};
    ZLuaEditorTitleBar bar;
    Recorder recorder;
    bar.ZaddListener(&recorder);
    bar.setBounds(0, 0, 1000, 30);
    window.zget().addAndMakeVisible(bar);
    EXPECT_EQ(bar.zgetSaveButton().getParentComponent(), nullptr);
    bar.ZshowTitleButton(1);
    bar.ZshowTitleButton(6); // not a button of this bar
    bar.ZshowZoomSlider();
    bar.ZhideZoomSlider(); // laid out whenever it exists
    bar.ZupdateLayout();
    EXPECT_EQ(bar.zgetCloseButton().getBounds(), juce::Rectangle<int>(983, 2, 15, 15));
    EXPECT_EQ(bar.zgetSaveButton().getBounds(), juce::Rectangle<int>(956, 2, 25, 25));
    EXPECT_EQ(bar.zgetModeButton().getBounds(), juce::Rectangle<int>(440, 5, 120, 20));
    EXPECT_EQ(bar.zgetModeLabel().getBounds(), juce::Rectangle<int>(10, 5, 160, 20));
    EXPECT_EQ(bar.zgetZoomSlider()->getBounds(), juce::Rectangle<int>(825, 5, 100, 10));
    zsettle();
    recorder.calls.clear();

    ZMouseHand hand(window.zget());
    hand.zclick(bar.zgetCloseButton().getBounds().toFloat().getCentre());
    hand.zclick(bar.zgetSaveButton().getBounds().toFloat().getCentre());
    hand.zclick(bar.zgetModeButton().getBounds().toFloat().getCentre());
    hand.zdrag({300, 28}, {340, 40});
    EXPECT_EQ(recorder.calls, (juce::StringArray{"button 0", "button 1", "button 12"}));

    bar.ZhideTitleButton(1);
    EXPECT_EQ(bar.zgetSaveButton().getParentComponent(), nullptr);

    zgetSystemSettings().noNetwork = true;
    ZLuaEditorTitleBar offline;
    EXPECT_EQ(offline.zgetModeButton().getParentComponent(), nullptr);
}
