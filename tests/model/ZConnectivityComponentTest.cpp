/*
 * Tests how a connectivity component reads and writes its input, output and in-out points and
 * their wires as XML, both from single component elements and as part of a three-component wired
 * document that is saved, compared with a golden file, loaded, reconnected and saved again. The
 * helpers build component elements from point child text, and most tests register the connectivity
 * test rows before any object is made. Further tests cover the point-code tables, the 256-point
 * limit, older and early element formats, cloning, connect and disconnect failures, bill of
 * materials lines, DXF output, and changes and delegates passed down to points and links. Log
 * output is caught with ZLogCapture and compared message for message.
 */
#include "ConnectivityTestSupport.h"

#include "export/DXFRecords.h"
#include "model/ModelNameConstants.h"
#include "model/ModelXmlWriting.h"
#include "model/ZObjectFactory.h"
#include "support/ZLogCapture.h"

namespace
{
// Used both as the factory row id and as the definition id of FailingPoint, and written as
// DEF_ID="7100030" in the save test's component element.
constexpr int failingPointID = 7100030;

// A point that cannot write itself.
class FailingPoint : public TestPoint
{
public:
    FailingPoint() : TestPoint(4) {}
    // Returns false without writing anything, so a component save meets a point whose write is
    // refused.
    bool ZsaveXML(juce::OutputStream&, bool, void*, void*) override { return false; }
};

void registerFailingPoint()
{
    // The static local runs the lambda once per process, so later calls neither add the factory
    // row nor add the definition a second time; the connectivity rows are registered inside it
    // first.
    static const bool registered = []
    {
        zregisterConnectivityTestRows();
        zaddObjectFactoryRow({{failingPointID, failingPointID}},
                             {"FailingPoint", zcreateObjectWithoutSource<FailingPoint>});
        zaddTestDefinition(failingPointID, "TEST_FAILING_POINT", "Failing point");
        return true;
    }();
    juce::ignoreUnused(registered);
}

// Reads a component element of that object id holding the given children.
std::unique_ptr<TestConnectivity> loadComponent(const juce::String& children, bool expectLoaded = true,
                                                int objectID = ConnectivityTestIDs::systemComponent,
                                                const juce::String& attributes = " CH_OFFSET_DONE=\"TRUE\"")
{
    // The rows must be registered before the component is made from objectID.
    zregisterConnectivityTestRows();
    // With the defaults this builds <COMPONENT DEF_ID="..."
    // CH_OFFSET_DONE="TRUE">children</COMPONENT>; the rebuild test shows that leaving
    // CH_OFFSET_DONE out makes the load rebuild the points from the definition.
    auto element = juce::parseXML("<COMPONENT DEF_ID=\"" + juce::String(objectID) + "\"" + attributes + ">" + children +
                                  "</COMPONENT>");
    auto component = zmakeTestObject<TestConnectivity>(objectID);
    // The load result is checked here, so tests that expect a failure pass false and ignore the
    // returned component.
    EXPECT_EQ(component->ZloadXML(*element), expectLoaded);
    return component;
}

juce::String pointElement(const juce::String& tag, int kind, int direction = -1, const juce::String& extra = {})
{
    // Point definition ids are 280000 plus the kind, so kind 4 gives DEF_ID="280004";
    // pointElement("SA_OUT", 4, 1) gives <SA_OUT DEF_ID="280004" IO="1"/>.
    juce::String text = "<" + tag + " DEF_ID=\"" + juce::String(280000 + kind) + "\"";
    // A negative direction leaves the IO attribute out; extra is appended as it stands, so it
    // needs its own leading space.
    if (direction >= 0)
        text << " IO=\"" << direction << "\"";
    return text + extra + "/>";
}

// A wired document: A feeds B's inputs from two outputs, A's in-out point feeds C's, B's output
// feeds C's in-out point, and one wire is tagged and routed.
std::unique_ptr<TestContainer> makeWiredDocument()
{
    zregisterConnectivityTestRows();
    auto document = zmakeTestObject<TestContainer>(ModelTestIDs::container);
    // The second argument is the component id that the link calls below use as source and
    // destination, so A, B and C are 1, 2 and 3.
    auto* a = zaddTestComponent(*document, 1);
    auto* b = zaddTestComponent(*document, 2);
    zaddTestComponent(*document, 3);
    // The quote, ampersand and angle brackets in names, labels and the tag make the golden file
    // hold escaped text, and the tag is checked again after reloading.
    a->ZsetName("Stage box");
    b->ZsetName("Amp \"B\"");
    a->ZgetOutputPoint(0)->ZsetUserLabel("Left");
    a->ZgetInputPoint(0)->ZsetBaseLabel("Mic & line");

    // Component 1 point 0 to component 2 point 0; after reloading, B's input 0 is compared with
    // A's output 0 link.
    auto* routed = a->ZgetOutputPoint(0)->ZcreateNewOutputLink(1, 0, 2, 0);
    routed->ZsetStartPoint(100, 40);
    routed->ZsetEndPoint(300, 60);
    routed->ZsetRoutePoint(0, 200, 40);
    routed->ZsetRoutePoint(1, 200, 60);
    routed->ZsetRouteType(2);
    routed->ZsetLinkTag(true, "Main <L>");
    a->ZgetOutputPoint(1)->ZcreateNewOutputLink(1, 1, 2, 1);
    // A's point 2 feeds C's point 2 as an in-out link, and the B link below ends there as well, so
    // C's in-out point gets the two destination links checked after reloading.
    a->ZgetInputPoint(2)->ZcreateNewInputAndOutputSourceLink(1, 2, 3, 2);
    b->ZgetOutputPoint(0)->ZcreateNewOutputLink(2, 0, 3, 2);
    return document;
}
} // namespace

TEST(ZConnectivityComponent, AWiredDocumentSavesLoadsAndSavesTheSame)
{
    auto document = makeWiredDocument();
    // The first save must match the golden file exactly.
    const auto first = zsaveElement(*document, "DOCUMENT");
    EXPECT_EQ(first, zreadGoldenFile("wired_document.xml"));

    auto loaded = zloadElement(first);
    auto* copy = dynamic_cast<TestContainer*>(loaded.get());
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->znumChildren(), 3);
    ZLogCapture log;
    // Reconnecting the loaded copy must succeed without logging a single message.
    EXPECT_TRUE(zreconnectAll(*copy));
    EXPECT_TRUE(log.zmessages().isEmpty());
    // Saving after load and reconnect gives the first text again, so nothing is added, dropped or
    // reordered.
    EXPECT_EQ(zsaveElement(*copy, "DOCUMENT"), first);

    // Every wire is attached at both ends again.
    auto* a = dynamic_cast<ZConnectivityComponent*>(copy->zchild(0));
    auto* b = dynamic_cast<ZConnectivityComponent*>(copy->zchild(1));
    auto* c = dynamic_cast<ZConnectivityComponent*>(copy->zchild(2));
    // Pointer equality: the link stored at the destination point is the same object as the one in
    // the source's output list, not a second copy.
    EXPECT_EQ(b->ZgetInputPoint(0)->ZgetInputLink(), a->ZgetOutputPoint(0)->ZgetOutputLinks()[0]);
    EXPECT_EQ(b->ZgetInputPoint(1)->ZgetInputLink(), a->ZgetOutputPoint(1)->ZgetOutputLinks()[0]);
    EXPECT_EQ(c->ZgetInputPoint(2)->ZgetInOutDestLinks().size(), 2);
    EXPECT_TRUE(a->ZgetInputPoint(2)->ZgetInOutSourceLinks()[0]->ZisInOut());
    EXPECT_EQ(a->ZgetOutputPoint(0)->ZgetOutputLinks()[0]->ZgetTagName(), "Main <L>");

    // Reconnecting twice changes nothing.
    EXPECT_TRUE(zreconnectAll(*copy));
    // A second reconnect leaves the saved text unchanged.
    EXPECT_EQ(zsaveElement(*copy, "DOCUMENT"), first);
}

TEST(ZConnectivityComponent, PointsOutsideTheTablesOrWithoutAnIdAreSkipped)
{
    // Of these five children only the first SA_IN and the SA_OUT with IO="1" are points: one SA_IN
    // has no DEF_ID, XX_IN and NAME_TAG are tags outside the tables, and all three are skipped
    // without failing the load.
    auto component = loadComponent(pointElement("SA_IN", 4) + "<SA_IN/>" + pointElement("XX_IN", 4) +
                                   "<NAME_TAG DEF_ID=\"280004\"/>" + pointElement("SA_OUT", 4, 1));
    EXPECT_EQ(component->ZgetNumInputPoints(), 1);
    EXPECT_EQ(component->ZgetNumOutputPoints(), 1);
}

TEST(ZConnectivityComponent, APointTheFactoryCannotMakeOrReadFailsTheLoad)
{
    ZLogCapture log;
    // No factory row is registered in these tests for 7199999, so making the point fails and the
    // whole load returns false.
    loadComponent("<SA_IN DEF_ID=\"7199999\"/>", false);
    // A link child that the point cannot read.
    loadComponent("<SA_OUT DEF_ID=\"280004\" IO=\"1\"><SA_LNK DEF_ID=\"7199999\"/></SA_OUT>", false);
}

// Every point the program writes reads back into the same set at the same index, whatever table
// the component reads with; the spellings that older tables held read as well.
TEST(ZConnectivityComponent, EveryWrittenPointCodeReadsBackIntoItsSet)
{
    struct TableCase
    {
        int objectID;
        std::vector<int> kinds; // the point kinds of the component's points
    };
    // Each entry pairs a component id with the point kinds it reads; the system component and
    // designed device share the same eleven kinds.
    const TableCase tables[] = {
        {ConnectivityTestIDs::systemComponent, {4, 5, 8, 2, 3, 7, 9, 10, 11, 12, 20}},
        {ConnectivityTestIDs::designedDevice, {4, 5, 8, 2, 3, 7, 9, 10, 11, 12, 20}},
        {ConnectivityTestIDs::dspModule, {0, 1, 6, 14, 15, 16, 4, 5, 8}},
        {ConnectivityTestIDs::logicBlock, {17, 18, 19}},
    };
    for (const auto& table : tables)
    {
        for (int kind : table.kinds)
        {
            SCOPED_TRACE("table " + juce::String(table.objectID) + " kind " + juce::String(kind));
            // Inputs, in-outs and outputs as their point class writes them.
            juce::String children;
            // Inputs and in-outs share the first counter and outputs use the second, so directions
            // 0, 2, 1, 0, 1 give input 0, in-out 1, output 0, input 2 and output 1, which are
            // three points in the input set and two outputs.
            int nextIndex[2] = {0, 0};
            for (int direction : {0, 2, 1, 0, 1})
            {
                zregisterConnectivityTestRows();
                auto point = zmakeTestObject<ZIO>(280000 + kind);
                point->ZsetDirection(direction);
                point->ZsetIndex(nextIndex[direction == ZIO::outputDirection ? 1 : 0]++);
                juce::MemoryOutputStream stream;
                // Each point writes its own element with its point class's code, and the texts are
                // joined as the component's children.
                point->ZsaveXML(stream, false, nullptr, nullptr);
                children << stream.toString();
            }
            auto component = loadComponent(children, true, table.objectID);
            ASSERT_EQ(component->ZgetNumInputPoints(), 3);
            ASSERT_EQ(component->ZgetNumOutputPoints(), 2);
            for (int i = 0; i < 3; ++i)
            {
                EXPECT_EQ(component->ZgetInputPoint(i)->ZgetIndex(), i);
                EXPECT_EQ(component->ZgetInputPoint(i)->ZgetPointKind(), kind);
                // In-outs land in the input set, so a point there must have a direction other than
                // output.
                EXPECT_NE(component->ZgetInputPoint(i)->ZgetDirection(), ZIO::outputDirection);
            }
            for (int i = 0; i < 2; ++i)
            {
                EXPECT_EQ(component->ZgetOutputPoint(i)->ZgetIndex(), i);
                EXPECT_EQ(component->ZgetOutputPoint(i)->ZgetDirection(), ZIO::outputDirection);
            }
        }
    }

    // Spellings of older tables: a network control input written as "NL_IN", a USB input as
    // "SUSB_OUT".
    auto older = loadComponent(pointElement("NL_IN", 7) + pointElement("SUSB_OUT", 20) +
                               pointElement("SUSB_OUT", 20, 1, " NU=\"0\""));
    // NL_IN and the SUSB_OUT without IO both read as inputs, of kinds 7 and 20; only the SUSB_OUT
    // with IO="1" reads as an output.
    ASSERT_EQ(older->ZgetNumInputPoints(), 2);
    EXPECT_EQ(older->ZgetInputPoint(0)->ZgetPointKind(), 7);
    EXPECT_EQ(older->ZgetInputPoint(1)->ZgetPointKind(), 20);
    ASSERT_EQ(older->ZgetNumOutputPoints(), 1);
    EXPECT_EQ(older->ZgetOutputPoint(0)->ZgetPointKind(), 20);
}

TEST(ZConnectivityComponent, PointCodeTablesNameOneKindPerEntry)
{
    struct Tables
    {
        const juce::String* in;
        const juce::String* out;
        const juce::String* inOut;
    };
    // The three arrays are parallel to the kinds list, so entry n must be the code of kinds[n]
    // with its suffix; for example, entry 0 holds the codes for kind 4.
    for (const auto& t :
         {Tables{zSystemComponentPointCodesIn, zSystemComponentPointCodesOut, zSystemComponentPointCodesInOut},
          Tables{zDesignedDevicePointCodesIn, zDesignedDevicePointCodesOut, zDesignedDevicePointCodesInOut}})
    {
        const int kinds[11] = {4, 5, 8, 2, 3, 7, 9, 10, 11, 12, 20};
        for (int n = 0; n < 11; ++n)
        {
            const auto code = ztestPointCode(kinds[n]);
            EXPECT_EQ(t.in[n], code + "_IN");
            EXPECT_EQ(t.out[n], code + "_OUT");
            EXPECT_EQ(t.inOut[n], code + "_INOUT");
        }
    }
    // The logic block tables hold kinds 17, 18 and 19 in that order.
    for (int n = 0; n < 3; ++n)
    {
        const auto code = ztestPointCode(17 + n);
        EXPECT_EQ(zLogicBlockPointCodesIn[n], code + "_IN");
        EXPECT_EQ(zLogicBlockPointCodesOut[n], code + "_OUT");
        EXPECT_EQ(zLogicBlockPointCodesInOut[n], code + "_INOUT");
    }
}

TEST(ZConnectivityComponent, AFileWithMoreThan256PointsIsReadUpToTheLimit)
{
    juce::String children;
    // 300 inputs with NU 0 to 299, followed by one output.
    for (int i = 0; i < 300; ++i)
        children << pointElement("SA_IN", 4, -1, " NU=\"" + juce::String(i) + "\"");
    children << pointElement("SA_OUT", 4, 1);
    ZLogCapture log(2);
    auto component = loadComponent(children);
    // The limit cuts only the input set: the first 256 inputs are kept, the rest are skipped with
    // a single warning, and the output after them is still read.
    EXPECT_EQ(component->ZgetNumInputPoints(), 256);
    EXPECT_EQ(component->ZgetNumOutputPoints(), 1);
    EXPECT_EQ(log.zmessages(),
              juce::StringArray("ZConnectivityComponent::ZloadXML: More than 256 input points. Skipping the rest!"));
    EXPECT_EQ(log.zlevels(), juce::StringArray("WARNING"));

    // Saved again, it holds the 256 it kept.
    const auto saved = zsaveElement(*component);
    // NU 255 is present and NU 256 is absent, so the points kept are the first 256 in file order.
    EXPECT_EQ(saved.indexOf("NU=\"255\"") > 0, true);
    EXPECT_EQ(saved.indexOf("NU=\"256\""), -1);
}

TEST(ZConnectivityComponent, OlderLinkElementsOfOutputAndInOutPointsLoad)
{
    // Only the first LNK carries a DEF_ID; the SE_INOUT is kind 9 with IO="2", and the SA_IN holds
    // a LNK too.
    const juce::String children = "<SA_OUT DEF_ID=\"280004\" IO=\"1\"><LNK DEF_ID=\"290004\" SRCID=\"1\" "
                                  "DSTID=\"2\"/><LNK SRCID=\"1\" DSTID=\"2\" DSTIDX=\"1\"/></SA_OUT>"
                                  "<SE_INOUT DEF_ID=\"280009\" IO=\"2\"><LNK SRCID=\"1\" DSTID=\"2\" DSTIDX=\"2\"/>"
                                  "</SE_INOUT>"
                                  "<SA_IN DEF_ID=\"280004\"><LNK SRCID=\"1\"/></SA_IN>";
    auto component = loadComponent(children);
    ASSERT_EQ(component->ZgetNumOutputPoints(), 1);
    EXPECT_EQ(component->ZgetOutputPoint(0)->ZgetOutputLinks().size(), 2);
    ASSERT_EQ(component->ZgetNumInputPoints(), 2);
    // The in-out point comes before the SA_IN in the children, so it is input 0.
    auto* inOut = component->ZgetInputPoint(0);
    ASSERT_EQ(inOut->ZgetInOutSourceLinks().size(), 1);
    EXPECT_TRUE(inOut->ZgetInOutSourceLinks()[0]->ZisInOut());
    // The link inside the input point does not count as a connection.
    EXPECT_FALSE(component->ZgetInputPoint(1)->ZisConnected());

    // In a document they connect like any other.
    auto document = zmakeTestObject<TestContainer>(ModelTestIDs::container);
    // Id 1 matches the links' SRCID, so on reconnecting they attach to B (id 2): no DSTIDX reaches
    // input 0, DSTIDX 1 reaches input 1 and the in-out's DSTIDX 2 reaches B's point 2.
    component->ZsetCompID(1);
    // The document takes ownership of the released component.
    auto* mine = component.release();
    document->zadoptChild(mine);
    auto* b = zaddTestComponent(*document, 2);
    EXPECT_TRUE(zreconnectAll(*document));
    EXPECT_NE(b->ZgetInputPoint(0)->ZgetInputLink(), nullptr);
    EXPECT_NE(b->ZgetInputPoint(1)->ZgetInputLink(), nullptr);
    EXPECT_EQ(b->ZgetInputPoint(2)->ZgetInOutDestLinks().size(), 1);
}

TEST(ZConnectivityComponent, TheEarlyFormatFillsTheDefinitionPoints)
{
    // The DSP module layout has two inputs and two outputs; other point children are ignored.
    auto component =
        loadComponent("<IN LBL=\"One\"/><IN LBL=\"Two\"/><OUT/><OUT LBL=\"Out\"/>" + pointElement("LA_IN", 0), true,
                      ConnectivityTestIDs::dspModule, "");
    // With no CH_OFFSET_DONE the bare IN and OUT children fill the definition's two inputs and two
    // outputs in order, and the LA_IN point child is ignored.
    EXPECT_EQ(component->ZgetNumInputPoints(), 2);
    EXPECT_EQ(component->ZgetInputPoint(1)->ZgetLabel(), "Two");
    EXPECT_EQ(component->ZgetInputPoint(1)->ZgetIndex(), 1);
    EXPECT_EQ(component->ZgetOutputPoint(1)->ZgetLabel(), "Out");

    struct Case
    {
        juce::String children;
        const char* message;
    };
    // Three INs fail on the third, which is #2 counted from zero; one IN or no OUT fails on the
    // count check against the definition's 2; a third OUT fails like the third IN.
    const Case failures[] = {
        {"<IN/><IN/><IN/><OUT/><OUT/>", "ZConnectivityComponent::ZloadXML: Error loading OLD Input point #2"},
        {"<IN/><OUT/><OUT/>",
         "ZConnectivityComponent::ZloadXML: Number of IO IN points not match with definition 2 vs 1"},
        {"<IN/><IN/><OUT/><OUT/><OUT/>", "ZConnectivityComponent::ZloadXML: Error loading OLD Output point #2"},
        {"<IN/><IN/>", "ZConnectivityComponent::ZloadXML: Number of IO OUT points not match with definition 2 vs 0"},
    };
    for (const auto& f : failures)
    {
        ZLogCapture log;
        loadComponent(f.children, false, ConnectivityTestIDs::dspModule, "");
        EXPECT_EQ(log.zmessages(), juce::StringArray(f.message));
    }
}

TEST(ZConnectivityComponent, WithoutOffsetsAppliedTheLoadRebuildsThePoints)
{
    auto component = loadComponent(pointElement("LA_IN", 0), true, ConnectivityTestIDs::dspModule, "");
    // rebuildCalls counts rebuilds: without CH_OFFSET_DONE the load rebuilds once, and the
    // definition's two inputs replace the single LA_IN.
    EXPECT_EQ(component->rebuildCalls, 1);
    EXPECT_EQ(component->ZgetNumInputPoints(), 2);
    auto kept = loadComponent(pointElement("LA_IN", 0), true, ConnectivityTestIDs::dspModule);
    // With CH_OFFSET_DONE set there is no rebuild, and the one loaded point stays.
    EXPECT_EQ(kept->rebuildCalls, 0);
    EXPECT_EQ(kept->ZgetNumInputPoints(), 1);
}

TEST(ZConnectivityComponent, SavingGoesOnWhenAPointCannotWriteItself)
{
    registerFailingPoint();
    auto component = loadComponent("<SA_IN DEF_ID=\"7100030\"/>" + pointElement("SA_OUT", 4, 1));
    juce::MemoryOutputStream stream;
    // The save still returns true, and the SA_OUT after the failing point is still written.
    EXPECT_TRUE(component->ZsaveXML(stream, false, nullptr, nullptr));
    EXPECT_TRUE(stream.toString().contains("<SA_OUT"));

    zexpectStopsAtFirstRefusedWrite([&](juce::OutputStream& s)
                                    { return component->ZsaveXMLAttribute(s, nullptr, nullptr); });
}

TEST(ZConnectivityComponent, DantePointsAreNumberedPerSet)
{
    // Inputs are NA_IN, SA_IN and NA_IN at indexes 0, 1 and 2, followed by one NA_OUT output.
    auto component = loadComponent(pointElement("NA_IN", 2) + pointElement("SA_IN", 4) + pointElement("NA_IN", 2) +
                                   pointElement("NA_OUT", 2, 1));
    auto channel = [](ZIO* point) { return dynamic_cast<TestDantePoint*>(point)->danteChannel; };
    // Dante channels count only the kind-2 points within each set, so input 2 gets channel 1 and
    // the output starts again at 0.
    EXPECT_EQ(channel(component->ZgetInputPoint(0)), 0);
    EXPECT_EQ(channel(component->ZgetInputPoint(2)), 1);
    EXPECT_EQ(channel(component->ZgetOutputPoint(0)), 0);
}

TEST(ZConnectivityComponent, ACloneHasTheDefinitionPointsWithTheSourceContents)
{
    auto source = loadComponent(pointElement("LA_IN", 0, -1, " LBL=\"Kick\"") + pointElement("LA_IN", 0) +
                                    pointElement("LA_OUT", 0, 1) + pointElement("LA_OUT", 0, 1, " NU=\"1\""),
                                true, ConnectivityTestIDs::dspModule,
                                " CH_OFFSET_DONE=\"TRUE\" IN_OFFSET=\"3\" OUT_OFFSET=\"4\"");
    EXPECT_EQ(source->ZgetInputOffset(), 3);
    auto target = zmakeTestObject<TestConnectivity>(ConnectivityTestIDs::dspModule);
    source->ZobjectClone(target.get(), 0);
    // The target gets its own definition points, new objects that carry the source's labels.
    EXPECT_EQ(target->ZgetNumInputPoints(), 2);
    EXPECT_EQ(target->ZgetInputPoint(0)->ZgetLabel(), "Kick");
    EXPECT_NE(target->ZgetInputPoint(0), source->ZgetInputPoint(0));
    // The source's offsets of 3 and 4 are not copied, and the target stays at 0.
    EXPECT_EQ(target->ZgetInputOffset(), 0);
    EXPECT_EQ(target->ZgetOutputOffset(), 0);

    auto notConnectivity = zmakeTestObject<ZNamedComponent>(ModelTestIDs::named);
    ZLogCapture log;
    // A target that is not a connectivity component is refused with a logged message.
    source->ZobjectClone(notConnectivity.get(), 0);
    EXPECT_EQ(log.zmessages(), juce::StringArray("ZConnectivityComponent::ZobjectClone: Invalid object type!"));
}

TEST(ZConnectivityComponent, ConnectingAndDisconnectingNameThePointOnFailure)
{
    TestContainer container;
    auto* a = zaddTestComponent(container, 1);
    auto link = zmakeTestObject<ZLink>(ZIO::plainLinkObjectID);
    struct Case
    {
        std::function<bool()> call;
        const char* message;
    };
    // The link is attached to nothing, so each call returns false and logs exactly one message
    // naming the method and the index, spelling included; the first message shows that A has three
    // input points.
    const Case cases[] = {
        {[&] { return a->ZconnectInputPoint(5, link.get()); },
         "ZConnectivityComponent::ZconnectInputPoint: Error conencting Input Point index:5 Available Points:3"},
        {[&] { return a->ZconnectInOutDestPoint(0, link.get()); },
         "ZConnectivityComponent::ZconnectInOutDestPoint: Error conencting Output Point index:0"},
        {[&] { return a->ZdisconnectInOutDestPoint(1, link.get()); },
         "ZConnectivityComponent::ZdisconnectInOutDestPoint: Error disconnecting InOut Source Point index:1"},
        {[&] { return a->ZdisconnectInOutSourcePoint(0, link.get()); },
         "ZConnectivityComponent::ZdisconnectInOutSourcePoint: Error disconnecting InOut Source Point index:0"},
        {[&] { return a->ZdisconnectOutputPoint(4, link.get()); },
         "ZConnectivityComponent::ZdisconnectOutputPoint: Error disconnecting Output Point index:4"},
    };
    for (const auto& c : cases)
    {
        ZLogCapture log;
        EXPECT_FALSE(c.call());
        EXPECT_EQ(log.zmessages(), juce::StringArray(c.message));
    }
    ZLogCapture log;
    EXPECT_FALSE(a->ZdisconnectInputPoint(0, link.get()));
    EXPECT_EQ(
        log.zmessages(),
        juce::StringArray("ZConnectivityComponent::ZdisconnectInputPoint: Error disconnecting Input Point index:0"));
}

TEST(ZConnectivityComponent, TheBaseClassHasNoPointLayout)
{
    zregisterConnectivityTestRows();
    ZConnectivityComponent plain;
    ZLogCapture log;
    // The base class has no definition layout, so rebuilding logs that it is not implemented and
    // returns false.
    EXPECT_FALSE(plain.ZreConstructIOPointsFromDefinition());
    EXPECT_EQ(log.zmessages(), juce::StringArray("ZConnectivityComponent::ZreConstructIOPointsFromDefinition: "
                                                 "Function NOT IMPLEMENTED"));
    // Asked about itself with points 0 and 0, the base class reports no loop.
    EXPECT_TRUE(plain.ZisLoopFree(&plain, 0, 0));
}

TEST(ZConnectivityComponent, BillOfMaterialsSharesTheFirstWireAndListsTheOthers)
{
    TestContainer container;
    auto* a = zaddTestComponent(container, 1);
    auto* b = zaddTestComponent(container, 2);
    b->ZsetName("Amp");

    ZBOMItem item;
    juce::Array<ZBOMItem*> list;
    bool added = false;
    int first = 0, second = 0;
    // With no wires, the item gets the text "None" and points at B's name string, and the list
    // holds one entry.
    b->ZfillBOMList(&item, true, added, list, true, first, second);
    EXPECT_EQ(item.ioText, "None");
    EXPECT_EQ(item.name, &b->ZgetName());
    EXPECT_EQ(list.size(), 1);

    a->ZgetOutputPoint(0)->ZcreateNewOutputLink(1, 0, 2, 0);
    a->ZgetOutputPoint(1)->ZcreateNewOutputLink(1, 1, 2, 1);
    a->ZgetInputPoint(2)->ZcreateNewInputAndOutputSourceLink(1, 2, 2, 2);
    ZBOMItem wired;
    juce::Array<ZBOMItem*> lines;
    first = second = 0;
    // Three wires into B give three lines: the first is the item passed in, and the other two are
    // new items that the caller must delete.
    b->ZfillBOMList(&wired, true, added, lines, true, first, second);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], &wired);
    // Texts name the input numbered from 1 and the kind of its point.
    EXPECT_EQ(wired.ioText, "Input 1(Audio)");
    EXPECT_EQ(wired.firstLineNumber, 1);
    EXPECT_EQ(lines[1]->ioText, "Input 2(Audio)");
    EXPECT_EQ(lines[2]->ioText, "Input 3(Network)");
    EXPECT_EQ(lines[2]->secondLineNumber, 3);
    delete lines[1];
    delete lines[2];

    ZLogCapture log;
    // A null item is refused with a logged message.
    b->ZfillBOMList(nullptr, true, added, lines, true, first, second);
    EXPECT_EQ(log.zmessages(), juce::StringArray("ZConnectivityComponent::ZfillBOMList: null bomData"));
}

TEST(ZConnectivityComponent, PointsAreDrawnBelowTheBoxOnBothSides)
{
    TestContainer container;
    auto* a = zaddTestComponent(container, 1);
    // Box at 100,50; the expected output below places every label from these numbers and the
    // origin.
    a->ZsetBounds(100, 50, 120, 90);
    a->ZgetInputPoint(1)->ZsetBaseLabel("In 2");
    a->ZgetOutputPoint(0)->ZsetBaseLabel("Out 1");

    juce::MemoryOutputStream stream;
    int handles = 1;
    juce::Point<int> origin(1000, 2000);
    ASSERT_TRUE(a->ZwriteDXF(stream, origin, {}, handles));

    // The box and name first, then the labels at their places.
    juce::MemoryOutputStream expected;
    int expectedHandles = 1;
    juce::Point<int> boxOrigin(1000, 2000);
    // The box and name come first, written by the ZNamedComponent entity writer with colour
    // 0xFF000000, and the same handle counter carries on into the label texts.
    a->ZNamedComponent::ZwriteDXFEntity(expected, boxOrigin, {}, expectedHandles, 0xFF000000);
    const juce::String labels[] = {"", "In 2", ""};
    // Every input point writes a text, even an empty one, at x 1000+100+2+15 = 1117, and at y
    // 2000-50-37-1 = 1912 for input 0 moving down 10 per point, so input 2 is at 1892.
    for (int i = 0; i < 3; ++i)
        zwriteDXFMText(expected, expectedHandles, labels[i], 120, 6, 5.0f, 4, 0x00FFFFFF, 1000 + 100 + 2 + 15,
                       2000 - 50 - 37 - 10 * i - 1);
    const juce::String outLabels[] = {"Out 1", ""};
    // Outputs use alignment 6 instead of 4 and x 1000+100+120-15-120-2 = 1083, at the same heights
    // as the inputs.
    for (int j = 0; j < 2; ++j)
        zwriteDXFMText(expected, expectedHandles, outLabels[j], 120, 6, 5.0f, 6, 0x00FFFFFF,
                       1000 + 100 + 120 - 15 - 120 - 2, 2000 - 50 - 37 - 10 * j - 1);
    EXPECT_EQ(stream.toString(), expected.toString());
}

TEST(ZConnectivityComponent, RequestsArePassedDownToEveryPointAndLink)
{
    TestContainer container;
    auto* a = zaddTestComponent(container, 1);
    zaddTestComponent(container, 2);
    auto* link = a->ZgetOutputPoint(0)->ZcreateNewOutputLink(1, 0, 2, 0);
    // Marking with false leaves the link unchanged; marking with true returns true and marks both
    // the link and the points.
    a->ZmarkChangedDown(false);
    EXPECT_FALSE(link->ZisChanged());
    EXPECT_TRUE(a->ZmarkChangedDown(true));
    EXPECT_TRUE(link->ZisChanged());
    EXPECT_TRUE(a->ZgetInputPoint(2)->ZisChanged());

    TestContainer other;
    // The delegate reaches every link and point, and it is set back so the later calls see the
    // container again.
    a->ZsetDelegate(&other);
    EXPECT_EQ(link->ZgetDelegate(), &other);
    EXPECT_EQ(a->ZgetInputPoint(0)->ZgetDelegate(), &other);
    a->ZsetDelegate(&container);

    juce::Array<const juce::String*> labels;
    a->ZgetOutputPoint(1)->ZsetBaseLabel("B");
    // Asked with 1, the outputs give a single label, the "B" just set on point 1; asked with 0,
    // the inputs give one entry per input point.
    a->ZgetOutputLabels(1, labels);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(*labels[0], "B");
    labels.clear();
    a->ZgetInputLabels(0, labels);
    EXPECT_EQ(labels.size(), 3);
}
