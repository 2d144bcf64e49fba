/*
 * Tests the action-style property widgets: a button, a list of delete rows, a file selection box,
 * a percentage bar and the save/discard/cancel question. Each widget sits in a Fixture that gives
 * it property id 11 and the recorder as its listener. Each test drives the widget through its
 * Z-prefixed setters or by clicking its child buttons, then checks what the recorder captured
 * along with bounds, colours and painted pixels. File tests queue answers on a scripted prompt
 * service, and each chooser prompt consumes the next answer in order.
 */
#include "widgets/WidgetTestSupport.h"
#include "support/ZScriptedPromptService.h"
#include "ui/dialogs/SaveQuestion.h"
#include "ui/widgets/ZBaseActionButton.h"
#include "ui/widgets/ZBaseActionList.h"
#include "ui/widgets/ZBasePercentageBar.h"
#include "ui/widgets/ZFileSelectionBox.h"

#include <gtest/gtest.h>

namespace
{
// Reference colours for the checks: pink for enabled delete buttons, grey for anything disabled,
// light for the enabled background.
const juce::Colour pink(0xffffc0cb), grey(0xff9a9a9a), light(0xffededed);

// Every widget under test gets property id 11 and the recorder as listener, so each reported call
// can be checked against that id.
template <typename Box> struct Fixture
{
    Box box;
    ZPropertyRecorder recorder;
    Fixture()
    {
        box.ZsetPropertyId(11);
        box.ZaddListener(&recorder);
    }
};

void click(juce::Button& b)
{
    // triggerClick only posts the click to the message queue, so zsettle must run before the
    // recorder is checked.
    b.triggerClick();
    zsettle();
}

// Remembers where each file chooser starts.
struct RecordingPrompts : ZScriptedPromptService
{
    std::vector<juce::File> startFolders;
    // Keeps the requested start folder, then delegates so the next queued answer is still
    // returned.
    juce::File zchooseFile(const juce::String& title, const juce::File& initialLocation, const juce::String& patterns,
                           bool forSaving) override
    {
        startFolders.push_back(initialLocation);
        return ZScriptedPromptService::zchooseFile(title, initialLocation, patterns, forSaving);
    }
};
} // namespace

TEST(PropertyActionWidget, ActionButtonReportsItsTextOnEveryClick)
{
    Fixture<ZBaseActionButton> f;
    // The button's visible text mirrors the value pushed with ZsetValue.
    auto& button = *dynamic_cast<juce::TextButton*>(f.box.ZgetComponent());
    f.box.ZsetValue("Edit Curve...");
    EXPECT_EQ(button.getButtonText(), "Edit Curve...");
    click(button);
    click(button);
    // Each click reports, so two clicks on an unchanged text give two calls.
    ASSERT_EQ(f.recorder.calls.size(), 2u);
    EXPECT_EQ(f.recorder.calls[1].propertyId, 11);
    EXPECT_EQ(f.recorder.calls[1].value.toString(), "Edit Curve...");

    f.box.ZsetEnabled(false);
    EXPECT_EQ(button.findColour(juce::TextButton::buttonColourId), grey);
    f.box.ZsetEnabled(true);
    EXPECT_EQ(button.findColour(juce::TextButton::buttonColourId), light);
    // A mixed value disables the button, and ZsetEnabled(true) is the only shown way back.
    f.box.ZshowMixedValue();
    EXPECT_FALSE(button.isEnabled()); // until the owner enables it again
}

TEST(PropertyActionWidget, ActionListKeepsItsLastItem)
{
    Fixture<ZBaseActionList> f;
    // With keep-last-item set, a list holding a single item keeps that item's delete button
    // disabled and grey.
    f.box.ZsetKeepLastItem();
    juce::Array<juce::var> one{juce::var("Zone A")};
    f.box.ZsetItems(&one);
    auto& first = f.box.zgetDeleteButton(0);
    EXPECT_EQ(first.getButtonText(), "Delete");
    EXPECT_FALSE(first.isEnabled());
    EXPECT_EQ(first.findColour(juce::TextButton::buttonColourId), grey);
    f.box.ZsetEnabled(true); // still the last one
    EXPECT_FALSE(first.isEnabled());

    // Once there are two items, both delete buttons become enabled and pink.
    juce::Array<juce::var> two{juce::var("Zone A"), juce::var(2)};
    f.box.ZsetItems(&two);
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_TRUE(f.box.zgetDeleteButton(i).isEnabled());
        EXPECT_EQ(f.box.zgetDeleteButton(i).findColour(juce::TextButton::buttonColourId), pink);
    }
    f.box.ZsetEnabled(false);
    EXPECT_FALSE(f.box.zgetDeleteButton(1).isEnabled());
    EXPECT_EQ(f.box.zgetDeleteButton(1).findColour(juce::TextButton::buttonColourId), grey);
}

TEST(PropertyActionWidget, ActionListShowsAndReportsAtMost32Rows)
{
    Fixture<ZBaseActionList> f;
    juce::Array<juce::var> items;
    for (int i = 0; i < 40; ++i)
        items.add(juce::var("Item " + juce::String(i)));
    // The list has room for all 40 rows, so the cap at 32 comes from the list, not from its
    // height.
    f.box.ZsetBounds(0, 0, 300, 1200);
    f.box.ZsetItems(&items);
    EXPECT_EQ(f.box.getNumChildComponents(), 32);
    // Rows are 35 px apart from y 18, so row 3's button sits at 18 + 35 * 3 = 123. At x 268 and 30
    // wide it ends at 298, 2 px short of the 300 px width.
    EXPECT_EQ(f.box.zgetDeleteButton(31).getBounds(), juce::Rectangle<int>(268, 18 + 35 * 31, 30, 18));
    EXPECT_EQ(f.box.zgetDeleteButton(3).getBounds(), juce::Rectangle<int>(268, 123, 30, 18));

    // A delete click reports the row index as an int, not the item text: row 3 reports 3 and row
    // 31 reports 31.
    click(f.box.zgetDeleteButton(3));
    click(f.box.zgetDeleteButton(31));
    ASSERT_EQ(f.recorder.calls.size(), 2u);
    EXPECT_TRUE(f.recorder.calls[0].value.isInt());
    EXPECT_EQ((int)f.recorder.calls[0].value, 3);
    EXPECT_EQ((int)f.recorder.calls[1].value, 31);
    EXPECT_EQ(items.size(), 40); // the list changes nothing by itself
    EXPECT_EQ(f.box.getNumChildComponents(), 32);
}

TEST(PropertyActionWidget, ActionListPaintsItsRows)
{
    Fixture<ZBaseActionList> f;
    f.box.setSize(200, 120);
    // With no items the list paints nothing, so the pixel stays fully transparent.
    EXPECT_EQ(zpixelOf(f.box, 50, 30).getAlpha(), 0); // no items: nothing

    juce::Array<juce::var> items{juce::var("WWWWWWWWWWWWWWWWWW"), juce::var(7)};
    f.box.ZsetItems(&items);
    const juce::Image image = f.box.createComponentSnapshot(f.box.getLocalBounds(), true, 1.0f);
    // Row 0's background covers y 18 to 45 and row 1 starts at 53 = 18 + 35. The background runs
    // from x 2 to 165, which is 164 px, the 200 px width minus 36.
    EXPECT_EQ(image.getPixelAt(2, 18 + 27), grey);   // row 0 background, below its text
    EXPECT_EQ(image.getPixelAt(165, 18 + 27), grey); // W - 36 wide from x 2
    EXPECT_EQ(image.getPixelAt(166, 18 + 27).getAlpha(), 0);
    EXPECT_EQ(image.getPixelAt(2, 53 + 27), grey); // row 1
    EXPECT_EQ(image.getPixelAt(2, 17).getAlpha(), 0);
    EXPECT_EQ(image.getPixelAt(2, 46).getAlpha(), 0); // the gap between rows
    // Some dark text pixel must appear in row 0's upper area, showing the item text is drawn over
    // the grey.
    bool black = false;
    for (int x = 2; x < 60; ++x)
        for (int y = 18; y < 36; ++y)
            black |= image.getPixelAt(x, y).getBrightness() < 0.2f;
    EXPECT_TRUE(black);

    // Once ZshowMixedValue has dropped the items, the old row 0 button no longer reports a click.
    f.box.ZshowMixedValue(); // forgets the items: nothing painted, nothing reported
    EXPECT_EQ(zpixelOf(f.box, 2, 45).getAlpha(), 0);
    click(f.box.zgetDeleteButton(0));
    EXPECT_TRUE(f.recorder.calls.empty());
}

TEST(PropertyActionWidget, FileSelectionLayout)
{
    ZFileSelectionBox box;
    box.ZsetBounds(10, 20, 200, 51);
    // ZsetBounds places the outer component; the child bounds below are relative to it.
    EXPECT_EQ(box.ZgetComponent()->getBounds(), juce::Rectangle<int>(10, 20, 200, 51));
    // The path editor spans the full width and the top 25 px. The two 85 px buttons sit side by
    // side from x 30: 30 + 85 = 115 and 115 + 85 = 200.
    EXPECT_EQ(box.zgetPathEditor().getBounds(), juce::Rectangle<int>(0, 0, 200, 25));
    EXPECT_EQ(box.zgetSelectButton().getBounds(), juce::Rectangle<int>(30, 26, 85, 24));
    EXPECT_EQ(box.zgetClearButton().getBounds(), juce::Rectangle<int>(115, 26, 85, 24));
    EXPECT_EQ(box.zgetSelectButton().getButtonText(), "Select...");
    EXPECT_EQ(box.zgetClearButton().getButtonText(), "Clear");
    EXPECT_FALSE(box.zgetPathEditor().isEnabled());

    box.ZsetSize(101, 40);
    // At 101 x 40 each button is (101 - 30) / 2 = 35 wide. Both sizes fit a button top of height /
    // 2 + 1 and a button height of height / 2 - 1: 51 gives 26 and 24, 40 gives 21 and 19.
    EXPECT_EQ(box.zgetSelectButton().getBounds(), juce::Rectangle<int>(30, 21, 35, 19));
    box.ZsetEnabled(false);
    EXPECT_EQ(box.zgetPathEditor().findColour(juce::TextEditor::backgroundColourId), grey);
    EXPECT_FALSE(box.zgetSelectButton().isEnabled());
    EXPECT_FALSE(box.zgetClearButton().isEnabled());
    box.ZsetEnabled(true);
    EXPECT_EQ(box.zgetPathEditor().findColour(juce::TextEditor::backgroundColourId), light);
    // The path editor stays disabled even when the box is enabled, so its text changes only
    // through the chooser, Clear or ZsetValue.
    EXPECT_FALSE(box.zgetPathEditor().isEnabled()); // never typed into
}

TEST(PropertyActionWidget, FileSelectionAsksForAPictureAndReportsNewPaths)
{
    ZTempFolder temp;
    const juce::File logo = temp.zwriteFile("pictures/logo.png", "png");
    const juce::File sub = temp.zgetChild("pictures/sub");
    sub.createDirectory();
    auto& settings = zgetSystemSettings();
    const juce::File savedFolder = settings.lastFolder;
    // The chooser's first start folder is read from the global settings, so the test points them
    // at its temporary folder and puts the old value back at the end.
    settings.lastFolder = temp.zgetFolder();

    Fixture<ZFileSelectionBox> f;
    RecordingPrompts prompts;
    // Four queued answers for four clicks: a file, the same file, a cancel (an empty File) and a
    // folder.
    prompts.zanswerFile(logo);
    prompts.zanswerFile(logo);         // the same file again
    prompts.zanswerFile(juce::File()); // cancelled
    prompts.zanswerFile(sub);          // a folder
    for (int i = 0; i < 4; ++i)
        click(f.box.zgetSelectButton());

    ASSERT_EQ(prompts.zgetPrompts().size(), 4u);
    EXPECT_EQ(prompts.zgetPrompts()[0].title, "Please select the property file.");
    EXPECT_EQ(prompts.zgetPrompts()[0].patterns, "*.png");
    EXPECT_FALSE(prompts.zgetPrompts()[0].forSaving);
    // The first prompt starts at settings.lastFolder, and the next one starts at the folder of the
    // previous pick.
    EXPECT_EQ(prompts.startFolders[0], temp.zgetFolder());
    EXPECT_EQ(prompts.startFolders[1], logo.getParentDirectory()); // the folder of the last pick
    // Only the first pick is reported: repeating the same file, cancelling and choosing a folder
    // each leave the recorder unchanged.
    ASSERT_EQ(f.recorder.calls.size(), 1u);
    EXPECT_EQ(f.recorder.calls[0].value.toString(), logo.getFullPathName());
    EXPECT_EQ(f.box.zgetPathEditor().getText(), logo.getFullPathName());
    // lastFolder still moves to the parent of the chosen folder, even though that pick was not
    // reported.
    EXPECT_EQ(settings.lastFolder, sub.getParentDirectory()); // moved even for the folder
    settings.lastFolder = savedFolder;
}

TEST(PropertyActionWidget, FileSelectionClearAlwaysReportsAndMixedShowsTheMark)
{
    Fixture<ZFileSelectionBox> f;
    // Clear reports an empty string even when the path is already empty.
    click(f.box.zgetClearButton());
    f.box.ZsetValue("/a/b.png");
    EXPECT_EQ(f.box.zgetPathEditor().getText(), "/a/b.png");
    click(f.box.zgetClearButton());
    ASSERT_EQ(f.recorder.calls.size(), 2u);
    EXPECT_EQ(f.recorder.calls[0].value.toString(), "");
    // The cleared value is reported as a string, not as a void var.
    EXPECT_TRUE(f.recorder.calls[1].value.isString());
    EXPECT_EQ(f.box.zgetPathEditor().getText(), "");

    // While the selection is mixed, a pushed path shows the mark instead; a single selection shows
    // the path again.
    f.box.ZsetSelectionState(true, false);
    f.box.ZsetValue("/a/b.png");
    EXPECT_EQ(f.box.zgetPathEditor().getText(), "<-->");
    f.box.ZsetSelectionState(false, true);
    f.box.ZsetValue("/a/b.png");
    EXPECT_EQ(f.box.zgetPathEditor().getText(), "/a/b.png");
}

TEST(PropertyActionWidget, PercentageBarColoursByLimits)
{
    // Records what the bar is asked to show.
    struct ShownText : juce::LookAndFeel_V3
    {
        juce::String text;
        void drawProgressBar(juce::Graphics&, juce::ProgressBar&, int, int, double, const juce::String& t) override
        {
            text = t;
        }
    } lf;
    Fixture<ZBasePercentageBar> f;
    // The two limits set where the bar's colour changes, as the cases below show.
    f.box.ZsetLimits(0.9, 0.999);
    auto& bar = f.box.zgetBar();
    bar.setLookAndFeel(&lf);
    bar.setSize(100, 20);
    EXPECT_EQ(bar.findColour(juce::ProgressBar::foregroundColourId), juce::Colour(0xff808080));

    struct Case
    {
        double percent, progress;
        juce::uint32 colour;
        const char* text;
    };
    // The colour changes at progress 0.9 and again at 0.999. From 100 percent up, progress is
    // capped at 0.9999 while the text still shows the real percentage. The last case checks that
    // the colour returns to the default after a high value.
    const Case cases[] = {{42.5, 0.425, 0xff808080, "42.50%"},    {95.0, 0.95, 0xffffff00, "95.00%"},
                          {99.9, 0.999, 0xffff0000, "99.90%"},    {100.0, 0.9999, 0xffff0000, "100.00%"},
                          {250.0, 0.9999, 0xffff0000, "250.00%"}, {5.0, 0.05, 0xff808080, "5.00%"}};
    for (const auto& c : cases)
    {
        f.box.ZsetValue(c.percent);
        EXPECT_DOUBLE_EQ(f.box.zgetProgress(), c.progress) << c.percent;
        EXPECT_EQ(bar.findColour(juce::ProgressBar::foregroundColourId), juce::Colour(c.colour)) << c.percent;
        // Painting a snapshot makes the bar call drawProgressBar, which fills lf.text.
        bar.createComponentSnapshot(bar.getLocalBounds());
        EXPECT_EQ(lf.text, c.text);
    }
    f.box.ZshowMixedValue();
    // A mixed value empties the bar.
    EXPECT_DOUBLE_EQ(f.box.zgetProgress(), 0.0);
    f.box.ZsetEnabled(false);
    EXPECT_FALSE(bar.isEnabled());
    bar.setLookAndFeel(nullptr);
    // Setting values and limits on the bar never reports anything.
    EXPECT_TRUE(f.recorder.calls.empty());
}

TEST(PropertyActionWidget, SaveDiscardCancelQuestion)
{
    ZScriptedPromptService prompts;
    // The four answers are consumed in order: Save gives 1, Discard gives 2, and both Cancel and
    // dismissing the box give 0.
    prompts.zanswerButton("Save");
    prompts.zanswerButton("Discard");
    prompts.zanswerButton("Cancel");
    prompts.zdismissBox();
    EXPECT_EQ(zaskSaveDiscardCancel("Save changes?"), 1);
    EXPECT_EQ(zaskSaveDiscardCancel("Save changes?"), 2);
    EXPECT_EQ(zaskSaveDiscardCancel("Save changes?"), 0);
    EXPECT_EQ(zaskSaveDiscardCancel("Save changes?"), 0);
    // Only the first prompt is inspected; all four calls pass the same message.
    const auto& asked = prompts.zgetPrompts()[0];
    EXPECT_EQ(asked.icon, juce::MessageBoxIconType::NoIcon);
    EXPECT_EQ(asked.title, "Please Select");
    EXPECT_EQ(asked.message, "Save changes?");
    EXPECT_EQ(asked.buttons, (juce::StringArray{"Save", "Discard", "Cancel"}));
}
