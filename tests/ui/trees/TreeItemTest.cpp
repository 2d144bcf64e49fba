/*
 * Tests tree leaf and branch items inside a JUCE TreeView: row sizes, painting, per-level branch
 * text colours, double-click and selection reports, drag descriptions and drop acceptance. The
 * fixture builds an open root with leaves Mixer and Meter and a level-1 branch Favourites that
 * accepts drops; each leaf carries the address of an int field as user data, so reports can be
 * matched to their leaf by pointer. The tree owns the sub-items once added, and the fixture owns
 * the root. Its destructor detaches the root from the view and resets the static level colours the
 * tests change.
 */
#include "widgets/WidgetTestSupport.h"
#include "ui/lookandfeel/FontSize.h"
#include "ui/windows/ZDragAndDropData.h"
#include "ui/trees/ZTreeBranchItem.h"
#include "ui/trees/ZTreeLeafItem.h"

#include <gtest/gtest.h>

namespace
{
struct Recorder : ZTreeItemListener
{
    // One report: its kind, the row or insert index, the user data pointer, and the leaf for
    // double clicks only.
    struct Call
    {
        juce::String what;
        int number;
        void* data;
        ZTreeLeafItem* item;
    };
    std::vector<Call> calls;
    std::function<void()> during;
    void ZtreeItemDoubleClicked(ZTreeLeafItem* item, int row, void* userData) override
    {
        calls.push_back({"double", row, userData, item});
        if (during)
            during();
    }
    void ZtreeItemSelected(int row, void* userData) override
    {
        calls.push_back({"selected", row, userData, nullptr});
        if (during)
            during();
    }
    void ZtreeItemDropped(int insertIndex, void* userData) override
    {
        calls.push_back({"dropped", insertIndex, userData, nullptr});
        if (during)
            during();
    }
};

// A tree on a desktop window whose host can carry drags.
struct TreeHost : juce::Component, juce::DragAndDropContainer
{
    juce::TreeView tree;
    TreeHost()
    {
        addAndMakeVisible(tree);
        setSize(300, 200);
        tree.setBounds(getLocalBounds());
    }
};

struct TreeFixture : ::testing::Test
{
    ZTestWindow window{300, 200};
    TreeHost host;
    std::unique_ptr<ZTreeBranchItem> root = std::make_unique<ZTreeBranchItem>();
    // The second argument selects the tooltip: 37 gives a listed text, while 300 lies past the
    // table and gives the fallback message.
    ZTreeLeafItem* mixer = new ZTreeLeafItem(ZDragAndDropData::kindTreeDrop, 37);
    ZTreeLeafItem* meter = new ZTreeLeafItem(ZDragAndDropData::kindTreeDrop, 300);
    ZTreeBranchItem* favourites = new ZTreeBranchItem();
    // Only the addresses matter: each is a leaf's user data and is what the reports must carry.
    int mixerDefinition = 1, meterDefinition = 2;
    Recorder recorder;

    TreeFixture()
    {
        root->ZsetText("Library");
        mixer->ZsetItemText("Mixer");
        mixer->ZsetUserData(&mixerDefinition);
        meter->ZsetItemText("Meter");
        meter->ZsetUserData(&meterDefinition);
        favourites->ZsetText("Favourites");
        // Level 1 selects which static branch text colour is used when painting.
        favourites->ZsetLevel(1);
        favourites->ZsetAcceptsDrops();
        root->addSubItem(mixer);
        root->addSubItem(meter);
        root->addSubItem(favourites);
        for (auto* leaf : {mixer, meter})
            leaf->ZaddListener(&recorder);
        favourites->ZaddListener(&recorder);
        host.tree.setRootItem(root.get());
        // The root must be open for its children to have rows and positions for the mouse tests.
        root->setOpen(true);
        window.zget().addAndMakeVisible(host);
        zsettle();
    }
    ~TreeFixture() override
    {
        // Detaching comes first because the view must not keep the root after the members holding
        // it are destroyed.
        host.tree.setRootItem(nullptr);
        ZTreeBranchItem::ZsetTextColour(0, juce::Colours::black);
        ZTreeBranchItem::ZsetTextColour(1, juce::Colours::black);
    }
    // Positions are relative to the tree's top-left, and the tree fills the host at the window
    // origin, so the mouse helper can use them directly.
    juce::Point<float> centreOf(juce::TreeViewItem* item) { return item->getItemPosition(true).toFloat().getCentre(); }
};
} // namespace

// Leaves are 16 pixels high and branches 18; a width of -1 makes the item use the view's full
// width.
TEST_F(TreeFixture, ItemShapes)
{
    EXPECT_FALSE(mixer->mightContainSubItems());
    EXPECT_TRUE(favourites->mightContainSubItems());
    EXPECT_EQ(mixer->getItemHeight(), 16);
    EXPECT_EQ(favourites->getItemHeight(), 18);
    EXPECT_EQ(mixer->getItemWidth(), -1);
    EXPECT_EQ(favourites->getItemWidth(), -1);
    EXPECT_EQ(mixer->getItemPosition(true).getHeight(), 16);
    EXPECT_EQ(mixer->textColour, juce::Colour(0xFFFFFFFF));
    EXPECT_EQ(mixer->disabledTextColour, juce::Colour(0xFF808080));
    EXPECT_EQ(mixer->getTooltip(), "Close Window");
    EXPECT_EQ(meter->getTooltip(), "*** Unknown Message ***"); // past the tooltip table
}

// Each paint goes into a fresh transparent image. Unselected, the background stays clear and the
// text is green; selected, the fill is blue at alpha 0x4C; disabled, the text turns red.
TEST_F(TreeFixture, LeafPaintsSelectionAndItsColours)
{
    mixer->ZsetColours(juce::Colour(0xFF00FF00), juce::Colour(0xFFFF0000));
    auto paint = [&](ZTreeLeafItem* leaf)
    {
        juce::Image image(juce::Image::ARGB, 200, 16, true);
        juce::Graphics g(image);
        leaf->paintItem(g, 200, 16);
        return image;
    };
    auto hasColour = [](const juce::Image& image, auto test)
    {
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (test(image.getPixelAt(x, y)))
                    return true;
        return false;
    };
    juce::Image plain = paint(mixer);
    EXPECT_EQ(plain.getPixelAt(150, 2).getAlpha(), 0);
    EXPECT_TRUE(hasColour(plain, [](juce::Colour c) { return c.getGreen() > 200 && c.getRed() < 50; }));
    EXPECT_FALSE(hasColour(plain, [](juce::Colour c) { return c.getRed() > 200 && c.getGreen() < 50; }));

    mixer->setSelected(true, true);
    juce::Image selected = paint(mixer);
    const juce::Colour fill = selected.getPixelAt(150, 2);
    EXPECT_EQ(fill.getAlpha(), 0x4C);
    EXPECT_EQ(fill.getBlue(), 0xFF);
    EXPECT_EQ(fill.getRed(), 0);

    mixer->ZsetEnabled(false);
    juce::Image disabled = paint(mixer);
    EXPECT_TRUE(hasColour(disabled, [](juce::Colour c) { return c.getRed() > 200 && c.getGreen() < 50; }));
    // The text starts 4 pixels in.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_LE(disabled.getPixelAt(x, y).getRed(), 0x10) << x << "," << y;
}

// Counts strong blue pixels: none with the default black, some once level 1 is set to blue. Levels
// 4 and -1 are rejected with a logged error and change nothing.
TEST_F(TreeFixture, BranchColoursPerLevel)
{
    auto paintFavourites = [&]
    {
        juce::Image image(juce::Image::ARGB, 200, 18, true);
        juce::Graphics g(image);
        favourites->paintItem(g, 200, 18);
        int blueish = 0;
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 200; ++x)
                blueish += image.getPixelAt(x, y).getBlue() > 200 && image.getPixelAt(x, y).getAlpha() > 100;
        return blueish;
    };
    EXPECT_EQ(paintFavourites(), 0); // black at start
    ZTreeBranchItem::ZsetTextColour(1, juce::Colour(0xFF0000FF));
    EXPECT_GT(paintFavourites(), 0);
    EXPECT_EQ(ZTreeBranchItem::ZgetTextColour(0), juce::Colour(0xFF000000));

    ZLogCapture log;
    ZTreeBranchItem::ZsetTextColour(4, juce::Colours::red);
    ZTreeBranchItem::ZsetTextColour(-1, juce::Colours::red);
    EXPECT_EQ(log.ztexts("ERROR  "),
              (juce::StringArray{"ZTreeBranchItem::ZsetTextColour : invalid level to set color :4",
                                 "ZTreeBranchItem::ZsetTextColour : invalid level to set color :-1"}));
    EXPECT_EQ(ZTreeBranchItem::ZgetTextColour(1), juce::Colour(0xFF0000FF));
}

// Without opting in, a double click makes no double report, though a selection report may still
// arrive. After opting in there is exactly one, carrying the leaf, row 1 (the root is row 0) and
// its user data.
TEST_F(TreeFixture, DoubleClicksReachListenersOnlyWhenAsked)
{
    ZMouseHand hand(window.zget());
    hand.zdoubleClick(centreOf(mixer));
    EXPECT_TRUE(std::none_of(recorder.calls.begin(), recorder.calls.end(),
                             [](const Recorder::Call& c) { return c.what == "double"; }));

    mixer->ZsetNotifyDoubleClick(true);
    recorder.calls.clear();
    hand.zdoubleClick(centreOf(mixer));
    const auto doubles = std::count_if(recorder.calls.begin(), recorder.calls.end(),
                                       [](const Recorder::Call& c) { return c.what == "double"; });
    ASSERT_EQ(doubles, 1);
    const auto& call = *std::find_if(recorder.calls.begin(), recorder.calls.end(),
                                     [](const Recorder::Call& c) { return c.what == "double"; });
    EXPECT_EQ(call.item, mixer);
    EXPECT_EQ(call.number, 1);
    EXPECT_EQ(call.data, &mixerDefinition);

    // A branch opens and closes on a double click and tells nobody.
    recorder.calls.clear();
    const bool wasOpen = favourites->isOpen();
    hand.zdoubleClick(centreOf(favourites));
    EXPECT_NE(favourites->isOpen(), wasOpen);
    EXPECT_TRUE(recorder.calls.empty());
}

// Rows are counted at click time: the meter is row 2 until a new first child pushes it to row 3.
// Selecting the branch deselects the meter and reports nothing.
TEST_F(TreeFixture, SelectionIsToldOnlyWhenALeafBecomesSelected)
{
    ZMouseHand hand(window.zget());
    hand.zclick(centreOf(meter));
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(recorder.calls[0].what, "selected");
    EXPECT_EQ(recorder.calls[0].number, 2);
    EXPECT_EQ(recorder.calls[0].data, &meterDefinition);

    hand.zclick(centreOf(favourites)); // deselects the meter: nobody is told
    EXPECT_EQ(recorder.calls.size(), 1u);

    root->addSubItem(new ZTreeLeafItem(0, 0), 0); // the meter moves down a row
    zsettle();
    hand.zclick(centreOf(meter));
    ASSERT_EQ(recorder.calls.size(), 2u);
    EXPECT_EQ(recorder.calls[1].number, 3);
}

// Each call makes a new data object, so two descriptions never share one. An enabled leaf gives
// its kind and its user data as payload; a disabled leaf gives kind 0.
TEST_F(TreeFixture, DragDataCarriesKindAndPayload)
{
    const juce::var first = mixer->getDragSourceDescription();
    const juce::var second = mixer->getDragSourceDescription();
    auto* a = ZDragAndDropData::zfromDescription(first);
    auto* b = ZDragAndDropData::zfromDescription(second);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->kind, ZDragAndDropData::kindTreeDrop);
    EXPECT_EQ(a->payload, &mixerDefinition);

    mixer->ZsetEnabled(false);
    const juce::var disabled = mixer->getDragSourceDescription();
    EXPECT_EQ(ZDragAndDropData::zfromDescription(disabled)->kind, 0);
    juce::DragAndDropTarget::SourceDetails details(mixer->getDragSourceDescription(), &host.tree, {});
    EXPECT_FALSE(favourites->isInterestedInDragSource(details)); // kind 0 is taken by no branch
}

// The var keeps the reference-counted data alive after the Ptr goes out of scope. Favourites
// accepts kind 10 but refuses kind 7, plain text and anything at all on a root that does not
// accept drops.
TEST_F(TreeFixture, BranchInterestAndDrops)
{
    auto details = [&](int kind, void* payload)
    {
        ZDragAndDropData::Ptr data = new ZDragAndDropData(kind);
        data->ZsetPayload(payload);
        return juce::DragAndDropTarget::SourceDetails(juce::var(data.get()), &host.tree, {});
    };
    EXPECT_TRUE(favourites->isInterestedInDragSource(details(10, &meterDefinition)));
    EXPECT_FALSE(favourites->isInterestedInDragSource(details(7, &meterDefinition)));
    EXPECT_FALSE(favourites->isInterestedInDragSource({juce::var("text"), &host.tree, {}}));
    EXPECT_FALSE(root->isInterestedInDragSource(details(10, &meterDefinition))); // does not accept drops

    // A null payload passes the interest test but reaches nobody.
    EXPECT_TRUE(favourites->isInterestedInDragSource(details(10, nullptr)));
    favourites->itemDropped(details(10, nullptr), 0);
    root->itemDropped(details(10, &meterDefinition), 0);
    EXPECT_TRUE(recorder.calls.empty());

    // A drop reports the insert index it was given and the payload, not the dragged leaf.
    favourites->itemDropped(details(10, &meterDefinition), 2);
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(recorder.calls[0].what, "dropped");
    EXPECT_EQ(recorder.calls[0].number, 2);
    EXPECT_EQ(recorder.calls[0].data, &meterDefinition); // the payload, not the leaf
}

// A leaf dragged with the mouse onto a branch that accepts drops.
TEST_F(TreeFixture, DraggingALeafOntoABranch)
{
    ZMouseHand hand(window.zget());
    hand.zdrag(centreOf(meter), centreOf(favourites));
    zsettle();
    const auto dropped = std::find_if(recorder.calls.begin(), recorder.calls.end(),
                                      [](const Recorder::Call& c) { return c.what == "dropped"; });
    ASSERT_NE(dropped, recorder.calls.end());
    EXPECT_EQ(dropped->data, &meterDefinition);
    EXPECT_GE(dropped->number, 0);
    EXPECT_TRUE(zrunMessageLoopUntil([&] { return !host.isDragAndDropActive(); }, 2000));

    // A disabled leaf drags with kind 0, which the branch refuses.
    recorder.calls.clear();
    mixer->ZsetEnabled(false);
    hand.zdrag(centreOf(mixer), centreOf(favourites));
    zsettle();
    EXPECT_TRUE(std::none_of(recorder.calls.begin(), recorder.calls.end(),
                             [](const Recorder::Call& c) { return c.what == "dropped"; }));
}

// Checks leaves the same way the title bar test checks listeners, calling itemDoubleClicked
// directly with a synthetic left-button event: leaving gets one report, first gets both, and the
// null entry is skipped.
TEST_F(TreeFixture, ListenerRemovingItselfDoesNotSilenceTheOthers)
{
    Recorder first, leaving;
    ZTreeLeafItem leaf(3, 0);
    leaf.ZaddListener(&first);
    leaf.ZaddListener(&leaving);
    leaf.ZaddListener(&leaving);
    leaf.ZaddListener(nullptr);
    leaving.during = [&] { leaf.ZremoveListener(&leaving); };
    leaf.ZsetNotifyDoubleClick(true);
    leaf.itemDoubleClicked(zmouseEvent(host, {}, zleftButton));
    leaf.itemDoubleClicked(zmouseEvent(host, {}, zleftButton));
    EXPECT_EQ(leaving.calls.size(), 1u);
    EXPECT_EQ(first.calls.size(), 2u);
}
