/*
 * Checks ZLink: XML attributes and round trip, route types and their route point counts, position
 * copying, DXF polyline output, bill of materials numbering, connecting at the destination,
 * finding the source again, queries answered from both ends, and property edits that change the
 * labels of its end points. LinkFixture places system components 1 and 2 in one container, so its
 * tests create links whose ends resolve to real points. The plain tests use loose links with no
 * container. DrawingOrigin supplies a fixed document origin for the DXF test.
 */
#include "ConnectivityTestSupport.h"

#include "addressing/properties/ZObjectPropertyTable.h"
#include "export/DXFRecords.h"
#include "localisation/TextTables.h"
#include "model/ZDXFDrawingListener.h"
#include "support/ZLogCapture.h"
#include "support/ZScriptedPromptService.h"

namespace
{
// Two system components A (1) and B (2) in one container.
struct LinkFixture : ::testing::Test
{
    void SetUp() override
    {
        a = zaddTestComponent(container, 1);
        b = zaddTestComponent(container, 2);
    }

    // A fresh link made as its source point would make it, not yet connected.
    ZLink* newLink(ZIO* source)
    {
        // Made by the factory from the source's link object ID with the source as parent, but
        // joined to nothing yet. The caller deletes it or hands it over.
        return dynamic_cast<ZLink*>(ZBaseObject::ZcreateObject(source->ZgetLinkObjectID(), source));
    }

    TestContainer container;
    TestConnectivity* a = nullptr;
    TestConnectivity* b = nullptr;
};

struct DrawingOrigin : ZDXFDrawingListener
{
    void ZdocumentOriginChanged(int, int) override {}
    // The fixed origin (100, 500) that the expected DXF vertices are computed from.
    juce::Point<int> ZgetDocumentOrigin() const override { return {100, 500}; }
};
} // namespace

TEST(ZLink, NothingSetWritesOnlyTheComponentAttributes)
{
    zregisterConnectivityTestRows();
    auto link = zmakeTestObject<ZLink>(ZIO::plainLinkObjectID);
    juce::MemoryOutputStream stream;
    ASSERT_TRUE(link->ZsaveXML(stream, false, nullptr, nullptr));
    // A loose link with nothing set writes only its DEF_ID attribute and the closing bracket of
    // the opening tag, with no element name of its own.
    EXPECT_EQ(stream.toString(), " DEF_ID=\"90000\">");
}

TEST(ZLink, EveryAttributeSurvivesSaveLoadAndClone)
{
    // Route points appear only for some coordinates. T=3 selects the route type that uses four
    // route points, and B="1" reads back as an in-out link.
    const juce::String text =
        "\n<SA_LNK DEF_ID=\"290004\" B=\"1\" SRCID=\"3\" DSTID=\"65535\" SRCIDX=\"2\" DSTIDX=\"7\" SX=\"10\" "
        "SY=\"-20\" EX=\"30\" EY=\"40\" T=\"3\" TAG=\"TRUE\" TAG_N=\"Zone &quot;A&quot; &amp; B\" P0X=\"1\" "
        "P0Y=\"2\" P1Y=\"4\" P3X=\"7\">\n</SA_LNK>";
    zregisterConnectivityTestRows();
    auto loaded = zloadElement(text);
    auto* link = dynamic_cast<ZLink*>(loaded.get());
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->ZisInOut());
    // DSTID 65535 is read and kept as given, even though no such component exists.
    EXPECT_EQ(link->ZgetDestinationCompID(), 65535);
    EXPECT_EQ(link->ZgetTagName(), "Zone \"A\" & B");
    EXPECT_EQ(link->ZgetRoutePointCount(), 4);
    EXPECT_TRUE(link->ZhasRoutePoints());
    // The second argument names the element that zsaveElement wraps around the link's output.
    EXPECT_EQ(zsaveElement(*link, "X"), "\n<X" + text + "\n</X>");

    auto clone = zmakeTestObject<ZLink>(290004);
    link->ZobjectClone(clone.get(), 0);
    EXPECT_EQ(zsaveElement(*clone, "X"), "\n<X" + text + "\n</X>");
    // A clone copies the stored IDs but does not resolve the source component.
    EXPECT_EQ(clone->ZgetSourceComponent(), nullptr);

    zexpectStopsAtFirstRefusedWrite([&](juce::OutputStream& s)
                                    { return link->ZsaveXMLAttribute(s, nullptr, nullptr); });
}

TEST(ZLink, TagFlagIsReadOnlyForExactlyTRUE)
{
    zregisterConnectivityTestRows();
    // TAG must be exactly TRUE. Lowercase leaves the link untagged, and TAG without TAG_N gives an
    // empty tag name.
    auto lower = zloadElement("<SA_LNK DEF_ID=\"290004\" TAG=\"true\" TAG_N=\"x\"/>");
    EXPECT_FALSE(dynamic_cast<ZLink*>(lower.get())->ZisTagged());
    auto upper = zloadElement("<SA_LNK DEF_ID=\"290004\" TAG=\"TRUE\"/>");
    EXPECT_TRUE(dynamic_cast<ZLink*>(upper.get())->ZisTagged());
    EXPECT_EQ(dynamic_cast<ZLink*>(upper.get())->ZgetTagName(), "");
}

TEST(ZLink, RouteTypesCountTheirRoutePoints)
{
    zregisterConnectivityTestRows();
    auto link = zmakeTestObject<ZLink>(ZIO::plainLinkObjectID);
    // Route type to point count: 2 gives 2, 3 gives 4, 4 gives 6. Types 0, 1, 5 and -1 give none.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 2}, {3, 4}, {4, 6}, {5, 0}, {-1, 0}};
    for (auto [type, count] : cases)
    {
        link->ZsetRouteType(type);
        EXPECT_EQ(link->ZgetRoutePointCount(), count) << "route type " << type;
    }
}

TEST(ZLink, CopyingThePositionShiftsOnlyTheRoutePointsInUse)
{
    zregisterConnectivityTestRows();
    auto source = zmakeTestObject<ZLink>(ZIO::plainLinkObjectID);
    auto target = zmakeTestObject<ZLink>(ZIO::plainLinkObjectID);
    source->ZsetStartPoint(1, 2);
    source->ZsetEndPoint(3, 4);
    for (int i = 0; i < 6; ++i)
        source->ZsetRoutePoint(i, 10 * i, 100 * i);
    source->ZsetRoutePoint(6, 999, 999); // ignored
    source->ZsetRouteType(2);

    // Route type 2 uses two points, so only points 0 and 1 get the offset (5, -5). For example,
    // point 1 becomes (15, 95) while point 2 stays (20, 200). The start (1, 2) becomes (6, -3).
    source->ZcopyPositionWithOffset(target.get(), 5, -5);
    EXPECT_EQ(target->ZgetStartX(), 6);
    EXPECT_EQ(target->ZgetStartY(), -3);
    for (int i = 0; i < 6; ++i)
    {
        const int shift = i < 2 ? 5 : 0;
        EXPECT_EQ(target->ZgetRouteX()[i], 10 * i + shift) << i;
        EXPECT_EQ(target->ZgetRouteY()[i], 100 * i - shift) << i;
    }
    EXPECT_EQ(target->ZgetRouteType(), 2);
    EXPECT_EQ(target->ZgetRoutePointCount(), 2);
}

TEST(ZLink, TheWireIsDrawnThroughItsRoutePointsAtTheDocumentOrigin)
{
    zregisterConnectivityTestRows();
    auto link = zmakeTestObject<ZLink>(ZIO::plainLinkObjectID);
    link->ZsetStartPoint(10, 20);
    link->ZsetEndPoint(50, 60);
    link->ZsetRoutePoint(0, 30, 20);
    link->ZsetRoutePoint(1, 30, 60);
    link->ZsetRoutePoint(2, 70, 70);
    // Only the points the route type uses are drawn, also when the file held fewer.
    link->ZsetRouteType(3);

    // The origin is installed only for this write and cleared after it, so later tests draw
    // without it.
    DrawingOrigin origin;
    zsetDXFDrawingListener(&origin);
    juce::MemoryOutputStream stream;
    int handles = 1;
    juce::Point<int> position;
    EXPECT_TRUE(link->ZwriteDXF(stream, position, {}, handles));
    zsetDXFDrawingListener(nullptr);

    juce::MemoryOutputStream expected;
    int expectedHandles = 1;
    juce::Array<juce::Point<int>> vertices;
    // Each point (x, y) maps to (100 + x, 500 - y). The start (10, 20) gives (110, 480). Route
    // points 0 to 2 give (130, 480), (130, 440) and (170, 430). The unset fourth route point (0,
    // 0) lands on the origin (100, 500). The end (50, 60) gives (150, 440).
    for (auto [x, y] : {std::pair{110, 480}, {130, 480}, {130, 440}, {170, 430}, {100, 500}, {150, 440}})
        vertices.add({x, y});
    zwriteDXFPolyline(expected, expectedHandles, vertices, dxfNoColour);
    EXPECT_EQ(stream.toString(), expected.toString());
    // The polyline uses one handle, so the counter moves from 1 to 2.
    EXPECT_EQ(handles, 2);
}

TEST(ZLink, BillOfMaterialsNumbersTheLine)
{
    zregisterConnectivityTestRows();
    auto link = zmakeTestObject<ZLink>(ZIO::plainLinkObjectID);
    ZBOMItem item;
    juce::Array<ZBOMItem*> list;
    bool added = false;
    int first = 4, second = 9;
    // With an item passed in, the first counter goes from 4 to 5. Both counters are stored in the
    // item, and nothing is appended to the list.
    link->ZfillBOMList(&item, false, added, list, true, first, second);
    EXPECT_EQ(first, 5);
    EXPECT_EQ(item.firstLineNumber, 5);
    EXPECT_EQ(item.secondLineNumber, 9);
    EXPECT_TRUE(added);
    EXPECT_TRUE(list.isEmpty());

    added = false;
    ZLogCapture log;
    // With no item, the link only logs and leaves the added flag false.
    link->ZfillBOMList(nullptr, true, added, list, true, first, second);
    EXPECT_FALSE(added);
    EXPECT_EQ(log.zmessages(), juce::StringArray("ZLink::ZfillBOMList: null bomData"));
}

// Connecting a link at its destination: one row per situation, with what it answers and logs.
TEST_F(LinkFixture, ConnectingCoversEveryDestinationCase)
{
    struct Case
    {
        // Row label used in the trace.
        const char* name;
        juce::uint16 destinationID;
        int destinationIndex;
        // Whether another link from component 1 output 1 takes the destination first.
        bool occupied;
        bool expected;
        // Whether the link should end up attached to a destination point.
        bool attached;
        // The log lines expected from connecting, before any abort line.
        juce::StringArray log;
    };
    // Index 2 on component 2 is treated as the in-out point. An unknown component or ID 0 still
    // returns true but attaches nothing. Index 3 and an occupied input fail.
    const Case cases[] = {
        {"free input", 2, 0, false, true, true, {}},
        {"in-out point", 2, 2, false, true, true, {}},
        {"component not in the container", 9, 0, false, true, false, {}},
        {"destination id 0", 0, 0, false, true, false, {}},
        {"index outside the input set",
         2,
         3,
         false,
         false,
         false,
         {"ZLink::ZreConnectLinks: Cannot get point. Error connecting inputs for destination object :2"}},
        {"input already taken",
         2,
         1,
         true,
         false,
         false,
         {"ZIO::ZaddInputLink: Input alrady connected, cannot add link: 1",
          "ZLink::ZreConnectLinks: Error connecting inputs for destination object :2"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ZLink* blocker = nullptr;
        if (c.occupied)
            blocker = a->ZgetOutputPoint(1)->ZcreateNewOutputLink(1, 1, c.destinationID, c.destinationIndex);

        auto* source = a->ZgetOutputPoint(0);
        auto* link = newLink(source);
        ZLogCapture log;
        const bool inOut = c.destinationIndex == 2;
        // The in-out flag is derived from the row's index, and each failing row also logs the
        // abort line appended below.
        EXPECT_EQ(link->ZinitializeNewLink(inOut, 1, 0, c.destinationID, c.destinationIndex), c.expected);
        auto expectedLog = c.log;
        if (!c.expected)
            expectedLog.add("ZLink::ZinitializeNewLink: Error connecting link! Abourt link add");
        EXPECT_EQ(log.zmessages(), expectedLog);
        EXPECT_EQ(link->zgetAttachedDestination() != nullptr, c.attached);
        EXPECT_EQ(link->ZgetSourceComponent(), a);

        // Connecting again is harmless.
        if (c.attached)
        {
            ZLogCapture again;
            // Reconnecting an attached link returns true. It must also log nothing when the link
            // is in-out; for plain links the log is not checked.
            EXPECT_TRUE(link->ZreConnectLinks());
            EXPECT_TRUE(again.zmessages().isEmpty() || !inOut);
        }
        // The link is detached from its destination point before deletion so the point does not
        // keep a pointer to a deleted link.
        if (auto* end = link->zgetAttachedDestination())
            end->zforgetLink(link);
        delete link;
        // The blocker is removed so the next row starts with free inputs.
        if (blocker != nullptr)
            a->ZgetOutputPoint(1)->ZdeleteOutputLink(blocker);
    }
}

TEST_F(LinkFixture, WithoutAContainerConnectingChangesNothing)
{
    auto loose = zmakeTestObject<ZLink>(ZIO::plainLinkObjectID);
    // With no container, initializing still returns true, but no source component can be found.
    EXPECT_TRUE(loose->ZinitializeNewLink(false, 1, 0, 2, 0));
    EXPECT_EQ(loose->ZgetSourceComponent(), nullptr);
    EXPECT_EQ(loose->ZreObtainSourceDestintaionIOObject(), nullptr);
}

TEST_F(LinkFixture, ReObtainingTheSourceReparentsTheLink)
{
    auto* link = a->ZgetOutputPoint(1)->ZcreateNewOutputLink(1, 1, 2, 0);
    ASSERT_NE(link, nullptr);
    // With its parent cleared, the link finds its source output again from the stored IDs and
    // takes that output as its parent.
    link->ZsetParent(nullptr);
    EXPECT_EQ(link->ZreObtainSourceDestintaionIOObject(), a->ZgetOutputPoint(1));
    EXPECT_EQ(link->ZgetParent(), a->ZgetOutputPoint(1));

    auto orphan = zmakeTestObject<ZLink>(ZIO::plainLinkObjectID);
    orphan->ZsetDelegate(&container);
    // Source component 7 is not in the container, so the lookup fails and is logged.
    orphan->ZinitializeNewLink(false, 7, 0, 0, 0);
    ZLogCapture log;
    EXPECT_EQ(orphan->ZreObtainSourceDestintaionIOObject(), nullptr);
    EXPECT_EQ(log.zmessages(),
              juce::StringArray("ZLink::ZreObtainSourceDestintaionIOObject: Source Component Not found for ID :7"));
}

TEST_F(LinkFixture, QueriesAnswerFromBothEnds)
{
    auto* link = a->ZgetOutputPoint(0)->ZcreateNewOutputLink(1, 0, 2, 1);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->ZgetSourceIO(), a->ZgetOutputPoint(0));
    EXPECT_EQ(link->ZgetDestinationIO(), b->ZgetInputPoint(1));
    EXPECT_TRUE(link->ZisOutputToInput());
    EXPECT_TRUE(link->ZisSameConnection(1, 0, 2, 1));
    EXPECT_FALSE(link->ZisSameConnection(1, 0, 2, 0));
    EXPECT_FALSE(link->ZisSameLink(nullptr));
    EXPECT_EQ(a->ZgetOutputPoint(0)->ZgetOutputLinkToIO(b->ZgetInputPoint(1)), link);
    EXPECT_EQ(a->ZgetOutputPoint(0)->ZfindOutputLink(2, 1), link);
    EXPECT_EQ(a->ZfindOutputLink(1, 0, 2, 1), link);
    EXPECT_EQ(a->ZfindOutputLink(2, 0, 2, 1), nullptr);

    auto loose = zmakeTestObject<ZLink>(ZIO::plainLinkObjectID);
    // A loose link reports 99 for both directions, and the loop check passes.
    EXPECT_EQ(loose->ZgetSourceDirection(), 99);
    EXPECT_EQ(loose->ZgetDestinationDirection(), 99);
    EXPECT_TRUE(loose->ZisLoopFree(a, 0, 0));
}

TEST_F(LinkFixture, TheLinkPropertiesEditTheLabelsAtItsEnds)
{
    auto* link = a->ZgetOutputPoint(0)->ZcreateNewOutputLink(1, 0, 2, 1);
    a->ZgetOutputPoint(0)->ZsetBaseLabel("Out 1");
    ZObjectPropertyTable table;
    link->ZgetObjectProperties(table, true, true);
    // Property 35 shows the source point's base label. Properties 36 and 37 are listed, and 199 is
    // absent while the link is untagged.
    EXPECT_EQ(table.ZgetProperty(35).ZgetValue().toString(), "Out 1");
    EXPECT_TRUE(table.ZhasValue(36));
    EXPECT_TRUE(table.ZhasValue(37));
    EXPECT_FALSE(table.ZhasValue(199));

    ZObjectPropertyTable edit;
    edit.ZsetProperty(35, false, "Feed");
    edit.ZsetProperty(36, false, "Return");
    edit.ZsetProperty(37, false, "Both");
    // Property 35 edits the source label, 36 the destination label, and 37 sets both. Any accepted
    // edit marks the link changed.
    EXPECT_TRUE(link->ZsetObjectProperty(35, edit));
    EXPECT_EQ(a->ZgetOutputPoint(0)->ZgetLabel(), "Feed");
    EXPECT_TRUE(link->ZsetObjectProperty(36, edit));
    EXPECT_EQ(b->ZgetInputPoint(1)->ZgetLabel(), "Return");
    EXPECT_TRUE(link->ZsetObjectProperty(37, edit));
    EXPECT_EQ(a->ZgetOutputPoint(0)->ZgetLabel(), "Both");
    EXPECT_EQ(b->ZgetInputPoint(1)->ZgetLabel(), "Both");
    EXPECT_TRUE(link->ZisChanged());
    EXPECT_FALSE(link->ZsetObjectProperty(199, edit));

    // Once tagged, property 199 is listed and carries the tag name.
    link->ZsetLinkTag(true, "T1");
    ZObjectPropertyTable tagged;
    link->ZgetObjectProperties(tagged, true, true);
    EXPECT_EQ(tagged.ZgetProperty(199).ZgetValue().toString(), "T1");
}
