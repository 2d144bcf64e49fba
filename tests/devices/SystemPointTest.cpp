/*
 * Checks the system view point kinds from ZSystemPointKinds. For each kind, the templates in
 * sourceElements are filled with that kind's tags and ids, then loaded, saved, reloaded and
 * compared, and the saved text of all kinds is matched against a golden file. Further tests cover
 * the network audio channel attribute, cable reads that fail, and the cable object each kind
 * creates. They also cover the Dante connection detail point's refusals and DXF markers for every
 * kind and direction. The allKinds table drives most loops, so an entry added there takes part in
 * each of them.
 */
#include "DevicesTestSupport.h"

#include "devices/system_view/SystemPointKinds.h"
#include "devices/system_view/ZSystemAudioIO.h"
#include "devices/system_view/ZSystemDanteConnectionDetailIO.h"
#include "devices/system_view/ZSystemLink.h"
#include "devices/system_view/ZSystemNetworkAudioIO.h"
#include "export/DXFImages.h"
#include "model/ZLink.h"
#include "support/ZLogCapture.h"

#include <gtest/gtest.h>

namespace
{
// Tests compare ZgetKind against these pointers, so what counts is the identity of each entry, not
// only its values.
const ZSystemPointKind* const allKinds[] = {&ZSystemPointKinds::audio,
                                            &ZSystemPointKinds::logic,
                                            &ZSystemPointKinds::control,
                                            &ZSystemPointKinds::networkAudio,
                                            &ZSystemPointKinds::networkLogic,
                                            &ZSystemPointKinds::networkControl,
                                            &ZSystemPointKinds::rs232,
                                            &ZSystemPointKinds::rs485,
                                            &ZSystemPointKinds::pot,
                                            &ZSystemPointKinds::ethernet,
                                            &ZSystemPointKinds::danteConnectionDetail,
                                            &ZSystemPointKinds::usb};

// Replaces each placeholder with the kind's value, writing numbers in decimal, so {id} becomes
// 280002 for the network audio kind.
juce::String fill(juce::String text, const ZSystemPointKind& kind)
{
    return text.replace("{in}", kind.inputTag)
        .replace("{out}", kind.outputTag)
        .replace("{inout}", kind.inOutTag)
        .replace("{lnk}", kind.linkTag)
        .replace("{id}", juce::String(kind.objectID))
        .replace("{lid}", juce::String(kind.linkObjectID))
        .replace("{pt}", juce::String(kind.pointType));
}

// An input with a cable child (ignored), an output with a cable, a placeholder, a cable without
// DEF_ID and an unrelated child, and an in-out point with one cable.
juce::StringArray sourceElements(const ZSystemPointKind& kind)
{
    // Only the kind with object id 280002 gets a Dante channel attribute, and only on the output
    // element, so every other element is saved without it.
    const juce::String dante = kind.objectID == 280002 ? " DANTE_IDX=\"5\"" : "";
    return {
        fill("<{in} DEF_ID=\"{id}\" LBL=\"In &amp; 1\" PT=\"{pt}\"><{lnk} DEF_ID=\"{lid}\" SRCID=\"9\"/></{in}>", kind),
        fill("<{out} DEF_ID=\"{id}\" PT=\"{pt}\" IO=\"1\" NU=\"1\"" + dante +
                 "><{lnk} DEF_ID=\"{lid}\" SRCID=\"1\" DSTID=\"2\" SRCIDX=\"1\" DSTIDX=\"3\" CABLE=\"C-1\" "
                 "CABLE_TYPE=\"CAT6\" CABLE_LENGTH=\"10 m\" CABLE_DESC=\"say &quot;hi&quot; &lt;now&gt;\" "
                 "CABLE_COLOR=\"red\"/><{lnk} DEF_ID=\"9999999\"/><{lnk} SRCID=\"5\"/><OTHER/></{out}>",
             kind),
        fill("<{inout} DEF_ID=\"{id}\" BLBL=\"Port\" PT=\"{pt}\" IO=\"2\" NU=\"2\"><{lnk} DEF_ID=\"{lid}\" B=\"1\" "
             "SRCID=\"1\" DSTID=\"3\" SRCIDX=\"2\" DSTIDX=\"2\" CABLE_LENGTH=\"3m\"/></{inout}>",
             kind)};
}

// Wraps a point class so that both ways of adding a cable during a read refuse, which drives
// ZloadXML into its error branch.
template <typename PointClass> class RefusingPoint : public PointClass
{
public:
    bool ZaddOutputLink(ZLink*) override { return false; }
    bool ZaddInOutSourceLink(ZLink*) override { return false; }
};

class SystemPointTest : public ::testing::Test
{
protected:
    void SetUp() override { zregisterDevicesTestRows(); }
};
} // namespace

TEST_F(SystemPointTest, EveryKindSavesLoadsAndSavesAgainByteForByte)
{
    juce::String all;
    for (const auto* kind : allKinds)
    {
        for (const auto& source : sourceElements(*kind))
        {
            // The loaded object must be a ZSystemIO whose kind pointer matches the table entry the
            // template was filled from.
            auto object = zloadOwnElement(source);
            auto* point = dynamic_cast<ZSystemIO*>(object.get());
            ASSERT_NE(point, nullptr) << source;
            EXPECT_EQ(point->ZgetKind(), kind);
            const auto saved = zsaveOwnElement(*point);
            // Reloading the saved text and saving again must give the same bytes, so one round
            // trip reaches a fixed point.
            auto again = zloadOwnElement(saved);
            ASSERT_NE(again, nullptr) << saved;
            EXPECT_EQ(zsaveOwnElement(*again), saved);
            all << saved;

            // Of the output's four children only one counts as an output link. The in-out point
            // keeps its single cable as an in-out source link, and the input holds none of either.
            const int expectedOutputs = point->ZgetDirection() == ZIO::outputDirection ? 1 : 0;
            const int expectedInOuts = point->ZgetDirection() == ZIO::inOutDirection ? 1 : 0;
            EXPECT_EQ(point->ZgetOutputLinks().size(), expectedOutputs) << source;
            EXPECT_EQ(point->ZgetInOutSourceLinks().size(), expectedInOuts) << source;
            // Cables held as in-out source links must report ZisInOut.
            for (auto* link : point->ZgetInOutSourceLinks())
                EXPECT_TRUE(link->ZisInOut());
        }
    }
    zexpectMatchesDevicesGolden("system_points.xml", all);
}

TEST_F(SystemPointTest, NetworkAudioPointWritesItsChannelOnlyWhenSet)
{
    ZSystemNetworkAudioIO point;
    point.ZobjectInitialize();
    point.ZsetObjectID(280002);
    // A fresh point has channel 0 and writes no DANTE_IDX; after setting 5 the attribute follows
    // PT directly.
    EXPECT_FALSE(zsaveOwnElement(point).contains("DANTE_IDX"));
    point.ZsetDanteChannelNumber(5);
    EXPECT_TRUE(zsaveOwnElement(point).contains(" PT=\"2\" DANTE_IDX=\"5\">"));

    // The channel is not copied with the point.
    ZSystemNetworkAudioIO copy;
    copy.ZobjectInitialize();
    point.ZobjectClone(&copy, 0);
    EXPECT_EQ(copy.ZgetDanteChannelNumber(), 0);
}

TEST_F(SystemPointTest, ARefusedCableFailsTheReadWithTheKindsLine)
{
    struct Case
    {
        ZSystemIO* point;
        juce::String element;
        juce::String line;
    };
    // Both points are stack objects that the cases only borrow through a plain ZSystemIO pointer.
    RefusingPoint<ZSystemAudioIO> audio;
    RefusingPoint<ZSystemDanteConnectionDetailIO> detail;
    // The log lines differ per class: the audio point reports an OLD link and the detail point a
    // plain link, so each case carries its own expected line.
    const Case cases[] = {
        {&audio, "<SA_OUT DEF_ID=\"280004\" IO=\"1\"><SA_LNK DEF_ID=\"290004\"/></SA_OUT>",
         "ZSystemAudioIO::ZloadXML: Error Adding OLD Link."},
        {&detail, "<DD_INOUT DEF_ID=\"280013\" IO=\"2\"><DD_LNK DEF_ID=\"290013\"/></DD_INOUT>",
         "ZSystemDanteConnectionDetailIO::ZloadXML: Error Adding Link."},
    };
    for (const auto& c : cases)
    {
        ZLogCapture log;
        // Each point is initialised right before its read, then given the parsed element, whose
        // one cable the overridden add method refuses.
        c.point->ZobjectInitialize();
        auto element = juce::parseXML(c.element);
        EXPECT_FALSE(c.point->ZloadXML(*element));
        EXPECT_TRUE(log.zmessages().contains(c.line)) << log.zmessages().joinIntoString("\n");
    }
}

TEST_F(SystemPointTest, ACableOfAnUnknownObjectFailsTheRead)
{
    // The capture collects the failed read's log output without checking it; only the null result
    // is asserted.
    ZLogCapture log;
    EXPECT_EQ(zloadOwnElement("<SA_OUT DEF_ID=\"280004\" IO=\"1\"><SA_LNK DEF_ID=\"7199999\"/></SA_OUT>"), nullptr);
}

TEST_F(SystemPointTest, EveryKindCreatesTheCableItNames)
{
    for (const auto* kind : allKinds)
    {
        auto point = zmakeTestObject<ZSystemIO>(kind->objectID);
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(point->ZgetPointKind(), kind->pointType);
        EXPECT_EQ(point->ZgetLinkObjectID(), kind->linkObjectID);
        // The cable is made through the object factory from the id the point names, with the point
        // as parent. It must be a ZSystemLink whose element tag is the kind's link tag.
        std::unique_ptr<ZBaseObject> cable(ZBaseObject::ZcreateObject(point->ZgetLinkObjectID(), point.get()));
        auto* systemCable = dynamic_cast<ZSystemLink*>(cable.get());
        ASSERT_NE(systemCable, nullptr) << kind->className;
        EXPECT_EQ(systemCable->ZgetElementName(), juce::String(kind->linkTag));
    }
    // Ids outside the table also name a cable: 80002 gives 90002 and 280020 gives 290017.
    auto plain = zmakeTestObject<ZSystemIO>(80002);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->ZgetLinkObjectID(), 90002);
    EXPECT_EQ(zmakeTestObject<ZSystemIO>(280020)->ZgetLinkObjectID(), 290017);
}

TEST_F(SystemPointTest, ConnectionDetailPointIsNotEditableAndRefusesCloning)
{
    ZSystemDanteConnectionDetailIO point;
    point.ZobjectInitialize();
    // A fresh detail point is not editable and reports -1 as its second detail value.
    EXPECT_FALSE(point.ZisEditable());
    EXPECT_EQ(point.ZgetSecondDetailValue(), -1);
    point.ZsetUserLabel("Ch 1");

    ZSystemDanteConnectionDetailIO copy;
    copy.ZobjectInitialize();
    ZLogCapture log;
    // Cloning logs the refusal and leaves the copy's label empty although the source has one.
    point.ZobjectClone(&copy, 1);
    EXPECT_TRUE(log.zmessages().contains("ZSystemDanteConnectionDetailIO::ZobjectClone: Does NOT support object clone "
                                         "for Dante Connection Detail IO!"));
    EXPECT_TRUE(copy.ZgetLabel().isEmpty());

    // The highlight state is held on the point only; nothing about it reaches the saved element.
    point.ZsetHighlighted(true);
    EXPECT_TRUE(point.ZisHighlighted());
    EXPECT_FALSE(zsaveOwnElement(point).containsIgnoreCase("highlight"));
}

TEST_F(SystemPointTest, OtherKindsCloneAsPoints)
{
    // Kind 280009 is not the detail kind, so its clone carries the user label across.
    auto point = zmakeTestObject<ZSystemIO>(280009);
    point->ZsetUserLabel("Uplink");
    auto copy = zmakeTestObject<ZSystemIO>(280009);
    point->ZobjectClone(copy.get(), 0);
    EXPECT_EQ(copy->ZgetLabel(), "Uplink");
}

TEST_F(SystemPointTest, DrawingMarkersMatchTheGoldenSnippets)
{
    // The image registry is cleared before and after, so the count of 15 checked below comes only
    // from this test's writes.
    zclearDXFImages();
    juce::String all;
    for (const auto* kind : allKinds)
    {
        // Each kind is drawn in each of the three direction values with the same label, origin,
        // size and starting handle, so the golden snippets differ only by kind and direction.
        for (int direction = 0; direction < 3; ++direction)
        {
            auto point = zmakeTestObject<ZSystemIO>(kind->objectID);
            point->ZsetDirection(direction);
            point->ZsetUserLabel("P");
            juce::MemoryOutputStream stream;
            juce::Point<int> origin(100, 200);
            int handles = 0x100;
            EXPECT_TRUE(point->ZwriteDXFEntity(stream, origin, {40, 6}, handles, 0xFF000000));
            all << "\n# " << kind->className << " " << direction << stream.toUTF8();
        }
    }
    // A connected point takes the darker colour.
    auto connected = zloadOwnElement("<SA_OUT DEF_ID=\"280004\" IO=\"1\"><SA_LNK DEF_ID=\"290004\"/></SA_OUT>");
    juce::MemoryOutputStream stream;
    juce::Point<int> origin(100, 200);
    int handles = 0x100;
    // The loaded object is drawn through ZIO, the same entry point as the unconnected points
    // above.
    EXPECT_TRUE(dynamic_cast<ZIO&>(*connected).ZwriteDXFEntity(stream, origin, {40, 6}, handles, 0xFF000000));
    all << "\n# connected" << stream.toUTF8();
    zexpectMatchesDevicesGolden("point_markers.dxf", all);
    // Each picture point registered its picture at each call: five kinds, three directions.
    EXPECT_EQ(zgetDXFImageCount(), 15);
    zclearDXFImages();
}

TEST_F(SystemPointTest, DrawingStopsAtTheFirstRefusedWrite)
{
    for (const auto* kind : allKinds)
    {
        // Each kind is set to output direction and checked twice with a stream that refuses
        // writes, once for DXF drawing and once for XML saving.
        auto point = zmakeTestObject<ZSystemIO>(kind->objectID);
        point->ZsetDirection(ZIO::outputDirection);
        zexpectStopsAtFirstRefusedWrite(
            [&](juce::OutputStream& stream)
            {
                juce::Point<int> origin(10, 20);
                int handles = 1;
                return point->ZwriteDXFEntity(stream, origin, {40, 6}, handles, 0xFF000000);
            });
        zexpectStopsAtFirstRefusedWrite([&](juce::OutputStream& stream)
                                        { return point->ZsaveXML(stream, false, nullptr, nullptr); });
    }
}
