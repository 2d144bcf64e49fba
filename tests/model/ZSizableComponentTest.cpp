/*
 * Tests the sizable component, which gives a component a position, a size, three colours and a
 * font size, together with a test container built on it. Values reach the component either by
 * loading XML or through property-table writes, whose geometry is checked against the delegate
 * container. Output goes to XML, to web-panel script lines and to DXF records, each compared with
 * text built by the same record writers. Container tests cover reading children with recording
 * suspended and then resumed, and drawing a page's children in display order while a listener is
 * told the origin.
 */
#include "ModelTestSupport.h"

#include "addressing/properties/ZObjectPropertyTable.h"
#include "export/DXFRecords.h"
#include "model/ZDXFDrawingListener.h"
#include "support/ZLogCapture.h"

namespace
{
bool setProperty(ZBaseObject& object, int number, const juce::var& value)
{
    ZObjectPropertyTable table;
    table.ZsetProperty(number, false, value);
    return object.ZsetObjectProperty(number, table);
}

// Records every origin the drawing code reports and hands back the last one, or (0, 0) before any.
struct OriginListener : ZDXFDrawingListener
{
    void ZdocumentOriginChanged(int x, int y) override { origins.add({x, y}); }
    juce::Point<int> ZgetDocumentOrigin() const override
    {
        return origins.isEmpty() ? juce::Point<int>() : origins.getLast();
    }
    juce::Array<juce::Point<int>> origins;
};

// Runs the web export on fresh streams and returns only the object lines; a sizable component must
// write nothing to the page stream.
juce::String webLines(ZSizableComponent& item, bool& result)
{
    juce::MemoryOutputStream page, objects;
    int pageNumber = 0, counter = 0;
    result = item.ZgenerateWebFiles(&page, &objects, nullptr, pageNumber, counter);
    EXPECT_EQ(page.getDataSize(), 0u);
    return objects.toString();
}
} // namespace

TEST(ZSizableComponent, FreshItemWritesItsSizeAndColours)
{
    auto item = zmakeTestObject<ZSizableComponent>(ModelTestIDs::sizable);
    EXPECT_EQ(zsaveElement(*item), "\n<COMPONENT DEF_ID=\"7100002\" WIDTH=\"10\" HEIGHT=\"10\" COMP_COLOR=\"black\" "
                                   "BORDER_COLOR=\"darkslategrey\" TEXT_COLOR=\"white\">\n</COMPONENT>");
}

TEST(ZSizableComponent, EveryAttributeSetSurvivesSaveAndLoad)
{
    TestContainer page;
    auto* item = zmakeTestObject<ZSizableComponent>(ModelTestIDs::sizable, &page).release();
    page.zadoptChild(item);
    item->ZsetCompID(2);
    item->ZsetDisplayOrder(0);
    item->ZsetBounds(40, -20, 100, 50);
    // Properties 7, 8 and 9 set the component, border and text colours, and 22 the font size; the
    // quote in the text colour tests escaping through the golden file.
    EXPECT_TRUE(setProperty(*item, 7, "LightGrey"));
    EXPECT_TRUE(setProperty(*item, 8, "Navy"));
    EXPECT_TRUE(setProperty(*item, 9, "Yel\"low"));
    EXPECT_TRUE(setProperty(*item, 22, 22));

    const auto golden = zreadGoldenFile("sizable_full.xml");
    EXPECT_EQ(zsaveElement(*item), golden);
    auto loaded = zloadElement(golden);
    auto* again = dynamic_cast<ZSizableComponent*>(loaded.get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->ZgetX(), 40);
    EXPECT_EQ(again->ZgetY(), -20);
    EXPECT_EQ(again->ZgetTextColour(), "Yel\"low");
    EXPECT_EQ(again->ZgetFontSize(), 22);
    EXPECT_EQ(zsaveElement(*again), golden);

    auto clone = zmakeTestObject<ZSizableComponent>(ModelTestIDs::sizable);
    item->ZobjectClone(clone.get(), 0);
    EXPECT_EQ(zsaveElement(*clone), golden);

    zexpectStopsAtFirstRefusedWrite([&](juce::OutputStream& s) { return again->ZsaveXML(s, false, nullptr, nullptr); });
}

TEST(ZSizableComponent, MissingAttributesReadAsTheirDefaults)
{
    auto item = zmakeTestObject<ZSizableComponent>(ModelTestIDs::sizable);
    // Each missing attribute takes its default: sizes 0, the three default colours and font size
    // 15.
    item->ZloadXML(*juce::parseXML("<COMPONENT DEF_ID=\"7100002\"/>"));
    EXPECT_EQ(item->ZgetWidth(), 0); // not the initial 10
    EXPECT_EQ(item->ZgetHeight(), 0);
    EXPECT_EQ(item->ZgetComponentColour(), "black");
    EXPECT_EQ(item->ZgetBorderColour(), "darkslategrey");
    EXPECT_EQ(item->ZgetTextColour(), "white");
    EXPECT_EQ(item->ZgetFontSize(), 15);
}

TEST(ZSizableComponent, CloneIntoAComponentOfAnotherClassIsRefused)
{
    auto item = zmakeTestObject<ZSizableComponent>(ModelTestIDs::sizable);
    auto plain = zmakeTestObject<ZComponent>(ModelTestIDs::component);
    item->ZsetCompID(6);
    ZLogCapture log;
    // The base part copies the comp id before the sizable part logs that the target is of the
    // wrong class.
    item->ZobjectClone(plain.get(), 0);
    EXPECT_EQ(plain->ZgetCompID(), 6);
    EXPECT_EQ(log.zmessages(), juce::StringArray("ZSizableComponent::ZobjectClone: Invalid object type!"));
}

// Positions and sizes typed in the property sheet snap to 10 and stay inside the container.
TEST(ZSizableComponent, GeometryPropertiesStayInsideTheContainer)
{
    // Each case writes one geometry property to an item at (500, 300), sized 100 by 50, in a fresh
    // container; expected is the value afterwards, which is the old one when the write is refused.
    struct Case
    {
        int property;
        juce::var typed;
        bool taken;
        int expected;
    };
    // Values snap down to a multiple of 10 (1234 to 1230, "123" to 120, 77.9 to 70) and must fit
    // 3000 by 2000: x 2900 plus width 100, y 1950 plus height 50, width 2500 from x 500, height
    // 1700 from y 300; width 7 rises to 10, -5 is taken as 0, while -15, 3015 and y 2010 are
    // refused.
    const Case cases[] = {
        {3, 1234, true, 1230}, {3, 2950, true, 2900}, {3, 3005, true, 2900}, {3, -5, true, 0},
        {3, -15, false, 500},  {3, 3015, false, 500}, {4, 1990, true, 1950}, {4, 2001, true, 1950},
        {4, 2010, false, 300}, {5, 7, true, 10},      {5, 2600, true, 2500}, {5, 1005, true, 1000},
        {6, 2000, true, 1700}, {3, "123", true, 120}, {3, 77.9, true, 70},
    };
    for (const auto& c : cases)
    {
        TestContainer container;
        auto* item = zmakeTestObject<ZSizableComponent>(ModelTestIDs::sizable, &container).release();
        container.zadoptChild(item);
        item->ZsetBounds(500, 300, 100, 50);
        EXPECT_EQ(setProperty(*item, c.property, c.typed), c.taken) << c.property << " " << c.typed.toString();
        // Indexed by property number minus 3, so properties 3 to 6 map to x, y, width and height.
        const int values[] = {item->ZgetX(), item->ZgetY(), item->ZgetWidth(), item->ZgetHeight()};
        EXPECT_EQ(values[c.property - 3], c.expected) << c.property << " " << c.typed.toString();
        // Only a taken value marks the item and its container changed.
        EXPECT_EQ(item->ZisChanged(), c.taken);
        EXPECT_EQ(container.ZisChanged(), c.taken);
    }

    // A 6000-wide container still limits the size to 3000.
    TestContainer wide;
    wide.containerWidth = 6000;
    auto* item = zmakeTestObject<ZSizableComponent>(ModelTestIDs::sizable, &wide).release();
    wide.zadoptChild(item);
    EXPECT_TRUE(setProperty(*item, 5, 5000));
    EXPECT_EQ(item->ZgetWidth(), 3000);

    // Without a container as delegate geometry cannot be changed.
    auto loose = zmakeTestObject<ZSizableComponent>(ModelTestIDs::sizable);
    // A loose item has no container as delegate, so the write is refused and x stays 0.
    EXPECT_FALSE(setProperty(*loose, 3, 100));
    EXPECT_EQ(loose->ZgetX(), 0);
}

TEST(ZSizableComponent, ColourAndFontProperties)
{
    auto item = zmakeTestObject<ZSizableComponent>(ModelTestIDs::sizable);
    // DEFAULT in capitals resets the colour to its default, while a lower-case default is stored
    // as typed.
    const std::tuple<int, const char*, const char*> cases[] = {
        {7, "Red", "Red"},       {7, "DEFAULT", "black"},   {8, "Blue", "Blue"}, {8, "DEFAULT", "darkslategrey"},
        {9, "DEFAULT", "white"}, {9, "default", "default"},
    };
    for (const auto& [property, typed, stored] : cases)
    {
        EXPECT_TRUE(setProperty(*item, property, typed));
        const juce::String colours[] = {item->ZgetComponentColour(), item->ZgetBorderColour(), item->ZgetTextColour()};
        EXPECT_EQ(colours[property - 7], stored);
    }
    EXPECT_TRUE(setProperty(*item, 22, -3)); // taken without a check
    EXPECT_EQ(item->ZgetFontSize(), -3);
    // Property 23 is not one this component takes.
    EXPECT_FALSE(setProperty(*item, 23, 1));
}

TEST(ZSizableComponent, PropertyRowsAreReadOnlyUnlessEditableWithBothPermissions)
{
    auto item = zmakeTestObject<ZSizableComponent>(ModelTestIDs::sizable);
    item->ZsetBounds(10, 20, 30, 40);
    // The columns are the two permission arguments, the editable flag and the read-only flag
    // expected on every row; rows are writable only when all three are true.
    const std::tuple<bool, bool, bool, bool> cases[] = {
        {true, true, true, false},
        {false, true, true, true},
        {true, false, true, true},
        {true, true, false, true},
    };
    for (const auto& [a, b, editable, readOnly] : cases)
    {
        item->ZsetEditable(editable);
        ZObjectPropertyTable table;
        EXPECT_TRUE(item->ZgetObjectProperties(table, a, b));
        for (int number : {3, 4, 5, 6, 7, 8, 9, 22})
        {
            EXPECT_TRUE(table.ZhasValue(number));
            EXPECT_EQ(table.ZgetProperty(number).ZgetFlag(), readOnly) << number;
        }
        // Row 0 is read-only in every case.
        EXPECT_TRUE(table.ZgetProperty(0).ZgetFlag());
        EXPECT_EQ(static_cast<int>(table.ZgetProperty(6).ZgetValue()), 40);
        EXPECT_EQ(table.ZgetProperty(8).ZgetValue().toString(), "darkslategrey");
    }
}

TEST(ZSizableComponent, WebPanelLines)
{
    auto item = zmakeTestObject<ZSizableComponent>(ModelTestIDs::sizable);
    item->ZsetBounds(40, 20, 100, 50);
    bool result = false;
    // The web y is 30 more than the component's: 20 gives y:50 here and 0 gives y:30 below.
    EXPECT_EQ(webLines(*item, result), "x:40, y:50, width:100, height:50,\nfontSize:15, objColor:\"black\", "
                                       "borderColor:\"darkslategrey\", textColor:\"white\",\n");
    EXPECT_TRUE(result);

    item->ZsetPosition(0, 0);
    EXPECT_TRUE(webLines(*item, result).startsWith("x:0, y:30, "));

    // A colour name cannot end the script's string early.
    setProperty(*item, 7, "red\", evil:\"1</script>");
    // The quotes get a backslash and < and > become \x3C and \x3E, so the colour stays inside its
    // script string.
    EXPECT_TRUE(webLines(*item, result).contains("objColor:\"red\\\", evil:\\\"1\\x3C/script\\x3E\""));
}

TEST(ZSizableComponent, WebPanelNeedsBothStreamsAndADefinition)
{
    auto item = zmakeTestObject<ZSizableComponent>(ModelTestIDs::sizable);
    juce::MemoryOutputStream stream;
    int page = 0, counter = 0;
    ZLogCapture log;
    // A null stream on either side, and then an object id with no catalogue entry, each log the
    // same line and write nothing.
    EXPECT_FALSE(item->ZgenerateWebFiles(nullptr, &stream, nullptr, page, counter));
    EXPECT_FALSE(item->ZgenerateWebFiles(&stream, nullptr, nullptr, page, counter));
    item->ZsetObjectID(ModelTestIDs::component); // no catalogue entry
    EXPECT_FALSE(item->ZgenerateWebFiles(&stream, &stream, nullptr, page, counter));
    EXPECT_EQ(stream.getDataSize(), 0u);
    const auto line = juce::String("ZSizableComponent::ZgenerateWebFiles: null file stream! Abort!");
    EXPECT_EQ(log.zmessages(), juce::StringArray(line, line, line));
}

TEST(ZSizableComponent, DrawsAFilledBoxWithItsBorder)
{
    auto item = zmakeTestObject<ZSizableComponent>(ModelTestIDs::sizable);
    item->ZsetBounds(10, 20, 100, 50);
    setProperty(*item, 8, "Navy");

    juce::MemoryOutputStream drawn;
    juce::Point<int> origin(50, 650);
    int handles = 1000;
    // Origin (50, 650) with position (10, 20) puts the box at (60, 630); the Navy border shows
    // only in the outline record's colour.
    EXPECT_TRUE(item->ZwriteDXF(drawn, origin, {400, 600}, handles));

    juce::MemoryOutputStream expected;
    int expectedHandles = 1000;
    zwriteDXFRoundedRectHatch(expected, expectedHandles, 60, 630, 100, 50, 5, 0x808080);
    zwriteDXFRoundedRectOutline(expected, expectedHandles, 60, 630, 100, 50, 5, 0x000080);
    EXPECT_EQ(drawn.toString(), expected.toString());
    // Two records at one handle each move the counter from 1000 to 1002; the origin is left as it
    // was.
    EXPECT_EQ(handles, 1002);
    EXPECT_EQ(origin, juce::Point<int>(50, 650));

    zexpectStopsAtFirstRefusedWrite(
        [&](juce::OutputStream& s)
        {
            juce::Point<int> o(0, 0);
            int h = 1;
            return item->ZwriteDXF(s, o, {1, 1}, h);
        });
}

TEST(ZSizableComponent, ContainerCarriesItsSizeAndChildrenThroughXML)
{
    auto container = zmakeTestObject<TestContainer>(ModelTestIDs::container);
    container->containerWidth = 1200;
    container->containerHeight = 900;
    for (int i = 0; i < 2; ++i)
    {
        auto* child = zmakeTestObject<ZSizableComponent>(ModelTestIDs::sizable, container.get()).release();
        child->ZsetCompID(static_cast<juce::uint16>(i + 1));
        container->zadoptChild(child);
    }
    const auto golden = zreadGoldenFile("container_children.xml");
    EXPECT_EQ(zsaveElement(*container), golden);

    auto loaded = zloadElement(golden);
    auto* again = dynamic_cast<TestContainer*>(loaded.get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->znumChildren(), 2);
    EXPECT_EQ(again->containerWidth, 1200);
    // After loading, the container reports that recording was suspended while its children were
    // read and is no longer suspended.
    EXPECT_TRUE(again->suspendedWhileChildrenRead);
    EXPECT_FALSE(again->recordingSuspended);
    EXPECT_EQ(zsaveElement(*again), golden);
    zexpectStopsAtFirstRefusedWrite([&](juce::OutputStream& s) { return again->ZsaveXML(s, false, nullptr, nullptr); });
}

TEST(ZSizableComponent, ContainerLoadResumesRecordingWhenItFails)
{
    auto container = zmakeTestObject<TestContainer>(ModelTestIDs::container);
    container->failChildrenLoad = true;
    // When reading the children fails the load returns false, and suspend and resume are each
    // called once, so recording is not left off.
    EXPECT_FALSE(container->ZloadXML(*juce::parseXML("<COMPONENT DEF_ID=\"7100006\"/>")));
    EXPECT_EQ(container->suspendCalls, 1);
    EXPECT_EQ(container->resumeCalls, 1);
    EXPECT_FALSE(container->recordingSuspended);
}

TEST(ZSizableComponent, DrawingPageDrawsItsChildrenInDisplayOrder)
{
    OriginListener listener;
    zsetDXFDrawingListener(&listener);

    auto sheet = zmakeTestObject<TestContainer>(ModelTestIDs::container);
    sheet->drawingPage = true;
    const std::pair<int, int> children[] = {{1, 100}, {0, 10}, {3, 200}, {5, 999}}; // 4 is free: 5 is never reached
    for (const auto& [order, x] : children)
    {
        auto* child = zmakeTestObject<ZSizableComponent>(ModelTestIDs::sizable, sheet.get()).release();
        child->ZsetDisplayOrder(order);
        child->ZsetBounds(x, 0, 20, 20);
        sheet->zadoptChild(child);
    }
    auto* innerSheet = zmakeTestObject<TestContainer>(ModelTestIDs::container, sheet.get()).release();
    innerSheet->drawingPage = true;
    innerSheet->ZsetDisplayOrder(2);
    sheet->zadoptChild(innerSheet);

    juce::MemoryOutputStream drawn;
    juce::Point<int> origin(50, 650);
    int handles = 1000;
    // With drawingPage set, the sheet writes none of its own records.
    EXPECT_TRUE(sheet->ZwriteDXF(drawn, origin, {400, 600}, handles));
    zsetDXFDrawingListener(nullptr);

    // The sheet draws nothing of itself; the children 0, 1 and 3 follow, the inner sheet (2) is
    // skipped and the walk ends at the first free number.
    juce::MemoryOutputStream expected;
    int expectedHandles = 1000;
    // Children with display order 0, 1 and 3 are drawn at x 10, 100 and 200, each shifted by the
    // origin's 50; the child at 999 never appears.
    for (int x : {10, 100, 200})
    {
        zwriteDXFRoundedRectHatch(expected, expectedHandles, 50 + x, 650, 20, 20, 5, 0x808080);
        zwriteDXFRoundedRectOutline(expected, expectedHandles, 50 + x, 650, 20, 20, 5, 0x2F4F4F);
    }
    EXPECT_EQ(drawn.toString(), expected.toString());
    // The listener is told the origin once, for the outer sheet only.
    ASSERT_EQ(listener.origins.size(), 1);
    EXPECT_EQ(listener.origins[0], juce::Point<int>(50, 650));
}

TEST(ZSizableComponent, ContainerThatIsNoPageDrawsOnlyItsGreyBox)
{
    auto box = zmakeTestObject<TestContainer>(ModelTestIDs::container);
    box->ZsetBounds(0, 0, 30, 30);
    auto* child = zmakeTestObject<ZSizableComponent>(ModelTestIDs::sizable, box.get()).release();
    child->ZsetDisplayOrder(0);
    box->zadoptChild(child);

    juce::MemoryOutputStream drawn;
    juce::Point<int> origin(0, 100);
    int handles = 1;
    // The entity alone starts with the container's grey box at the origin's corner.
    EXPECT_TRUE(box->ZwriteDXFEntity(drawn, origin, {1, 1}, handles, dxfNoColour));
    juce::MemoryOutputStream greyBox;
    int greyHandles = 1;
    zwriteDXFRoundedRectHatch(greyBox, greyHandles, 0, 100, 30, 30, 5, 0xC0C0C0);
    EXPECT_TRUE(drawn.toString().startsWith(greyBox.toString()));

    juce::MemoryOutputStream whole;
    handles = 1;
    EXPECT_TRUE(box->ZwriteDXF(whole, origin, {1, 1}, handles));
    EXPECT_EQ(handles, 5); // box, outline, name strip and name: no child
}

TEST(ZSizableComponent, OwnChangeMessageAndParentAsDelegate)
{
    TestContainer container;
    auto* item = zmakeTestObject<ZSizableComponent>(ModelTestIDs::sizable, &container).release();
    container.zadoptChild(item);
    // An item adopted by a container reports that container as its delegate.
    EXPECT_EQ(item->ZgetDelegate(), &container);

    struct Counting : juce::ChangeListener
    {
        void changeListenerCallback(juce::ChangeBroadcaster* source) override { sources.add(source); }
        juce::Array<juce::ChangeBroadcaster*> sources;
    } listener;
    item->addChangeListener(&listener);
    container.addChangeListener(&listener);
    // Only the item broadcasts; dispatching both broadcasters' pending messages at once shows that
    // the container sends nothing.
    item->ZbroadcastChange();
    item->dispatchPendingMessages();
    container.dispatchPendingMessages();
    EXPECT_EQ(listener.sources, juce::Array<juce::ChangeBroadcaster*>({item}));
    item->removeChangeListener(&listener);
    container.removeChangeListener(&listener);
}
