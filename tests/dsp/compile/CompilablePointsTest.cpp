/*
 * Tests the compilable point and wire kinds made through the object factory. It checks their
 * factory rows and the element tags each direction gives, and that points read and write their
 * wires as XML. It also covers the failure paths and the DXF markers drawn for each kind,
 * direction and connection state. The make and save helpers create objects from the registered
 * rows and write them to a string. Two small doubles override attaching and writing to reach the
 * failure branches.
 */
#include "CompilableTestSupport.h"
#include "ModelTestSupport.h"

#include "dsp/compile/ZCompilableIO.h"
#include "dsp/compile/ZCompilableLink.h"
#include "dsp/compile/ZLocalAudioIO.h"
#include "dsp/compile/ZLocalAudioLink.h"
#include "export/DXFRecords.h"
#include "model/ZObjectFactory.h"
#include "support/ZLogCapture.h"

#include <gtest/gtest.h>

namespace
{
// One point kind: its factory id, view id, class name, point type code and tag prefix, then the
// same ids and class name for the wire kind it pairs with.
struct PointRow
{
    int objectID, viewID;
    const char* className;
    int pointType;
    const char* prefix;
    int linkObjectID, linkViewID;
    const char* linkClass;
};

// Expected values, checked against both the factory rows and the objects they create; prefix "LA"
// expects the tags LA_IN, LA_OUT, LA_INOUT and LA_LNK.
const std::vector<PointRow> pointRows = {
    {280000, 500102, "ZLocalAudioIO", 0, "LA", 290000, 500202, "ZLocalAudioLink"},
    {280001, 500103, "ZLocalLogicIO", 1, "LL", 290001, 500203, "ZLocalLogicLink"},
    {280006, 500104, "ZLocalControlIO", 6, "LC", 290006, 500204, "ZLocalControlLink"},
    {280017, 500151, "ZCtlLogicIO", 17, "CL", 290014, 500251, "ZCtlLogicLink"},
    {280018, 500152, "ZCtlNumericIO", 18, "CN", 290015, 500252, "ZCtlNumericLink"},
    {280019, 500153, "ZCtlByteStreamIO", 19, "CB", 290016, 500253, "ZCtlByteStreamLink"},
};

// Registers the test rows first, then creates the object through the factory; when the result is
// not a T it is deleted here, so the caller gets null rather than a leaked object of the wrong
// kind.
template <typename T> std::unique_ptr<T> make(int objectID, ZBaseObject* parent = nullptr)
{
    zregisterCompilableTestRows();
    auto* object = ZBaseObject::ZcreateObject(objectID, parent);
    auto* typed = dynamic_cast<T*>(object);
    if (typed == nullptr)
        delete object;
    return std::unique_ptr<T>(typed);
}

// A false return from ZsaveXML records a non-fatal failure, but whatever text was written is still
// returned, so the caller's string checks still run.
juce::String save(ZBaseObject& object)
{
    juce::MemoryOutputStream stream;
    EXPECT_TRUE(object.ZsaveXML(stream, true, nullptr, nullptr));
    return stream.toString();
}

// An output point that refuses to attach wires, and a wire that cannot be written.
class RefusingAudioIO : public ZLocalAudioIO
{
public:
    // Makes every attach fail, so that loading a wire goes down the error branch that logs and
    // fails the point.
    bool ZaddOutputLink(ZLink*) override { return false; }
};

class UnwritableAudioLink : public ZLocalAudioLink
{
public:
    // Reports failure for every write, to show that a wire which cannot be saved leaves the
    // point's own output intact.
    bool ZsaveXML(juce::OutputStream&, bool, void*, void*) override { return false; }
};
} // namespace

TEST(CompilablePoints, FactoryRowsBuildEveryKind)
{
    zregisterCompilableTestRows();
    for (const auto& row : pointRows)
    {
        SCOPED_TRACE(row.className);
        ZObjectFactoryRow factoryRow;
        ASSERT_TRUE(zfindObjectFactoryRow(row.objectID, factoryRow));
        EXPECT_EQ(factoryRow.className, row.className);
        EXPECT_EQ(factoryRow.viewObjectID, row.viewID);
        ASSERT_TRUE(zfindObjectFactoryRow(row.linkObjectID, factoryRow));
        EXPECT_EQ(factoryRow.className, row.linkClass);
        EXPECT_EQ(factoryRow.viewObjectID, row.linkViewID);

        // Each point is checked with no direction set first, which must give the _IN tag.
        auto point = make<ZCompilableIO>(row.objectID);
        ASSERT_NE(point, nullptr);
        EXPECT_STREQ(point->ZgetKind().className, row.className);
        EXPECT_EQ(point->ZgetPointKind(), row.pointType);
        EXPECT_EQ(point->ZgetLinkObjectID(), row.linkObjectID);
        const juce::String prefix(row.prefix);
        EXPECT_EQ(point->ZgetElementTag(), prefix + "_IN");
        point->ZsetDirection(ZIO::outputDirection);
        EXPECT_EQ(point->ZgetElementTag(), prefix + "_OUT");
        point->ZsetDirection(ZIO::inOutDirection);
        EXPECT_EQ(point->ZgetElementTag(), prefix + "_INOUT");
        EXPECT_EQ(point->ZgetLinkTag(), prefix + "_LNK");
        // A freshly made point reports buffer 0xFFFF and counts as released before anything
        // assigns it a buffer.
        EXPECT_EQ(point->ZgetIOBuffer(), 0xFFFF);
        EXPECT_TRUE(point->ZisReleased());

        auto link = make<ZCompilableLink>(row.linkObjectID);
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(juce::String(link->ZgetTag()), prefix + "_LNK");
        EXPECT_TRUE(link->ZisReleased());
    }
    // The plain kinds under both of their ids.
    for (const auto& [id, view] : std::vector<std::pair<int, int>>{{80001, 500101}, {80003, 500150}})
    {
        // The plain point kinds are registered under two ids, each with its own view id, and both
        // report plainLinkObjectID as their wire kind.
        ZObjectFactoryRow factoryRow;
        ASSERT_TRUE(zfindObjectFactoryRow(id, factoryRow));
        EXPECT_EQ(factoryRow.viewObjectID, view);
        auto point = make<ZCompilableIO>(id);
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(point->ZgetLinkObjectID(), ZIO::plainLinkObjectID);
    }
    for (const auto& [id, view] : std::vector<std::pair<int, int>>{{90001, 500201}, {90003, 500250}})
    {
        // The same holds for the plain wire kinds under their two ids.
        ZObjectFactoryRow factoryRow;
        ASSERT_TRUE(zfindObjectFactoryRow(id, factoryRow));
        EXPECT_EQ(factoryRow.viewObjectID, view);
        EXPECT_NE(make<ZCompilableLink>(id), nullptr);
    }
}

TEST(CompilablePoints, OutputPointReadsItsWiresAndWritesThemAgain)
{
    // Of the four children, only the first becomes a wire: the one without DEF_ID, the one with an
    // unknown id and the LL_LNK child are passed over, and the load still succeeds.
    const juce::String text = "<LA_OUT DEF_ID=\"280000\" IO=\"1\">"
                              "<LA_LNK DEF_ID=\"290000\" SRCID=\"1\" DSTID=\"2\" DSTIDX=\"1\"></LA_LNK>"
                              "<LA_LNK SRCID=\"1\" DSTID=\"3\"></LA_LNK>"
                              "<LA_LNK DEF_ID=\"9999999\" SRCID=\"1\" DSTID=\"4\"></LA_LNK>"
                              "<LL_LNK DEF_ID=\"290001\" SRCID=\"1\" DSTID=\"5\"></LL_LNK>"
                              "</LA_OUT>";
    auto element = juce::parseXML(text);
    auto point = make<ZCompilableIO>(280000);
    ASSERT_TRUE(point->ZloadXML(*element));
    ASSERT_EQ(point->ZgetOutputLinks().size(), 1);
    auto* wire = point->ZgetCompilableOutputLink(0);
    ASSERT_NE(wire, nullptr);
    EXPECT_EQ(wire->ZgetDestinationCompID(), 2);
    // DSTIDX="1" becomes destination index 1 on the attached wire.
    EXPECT_EQ(wire->ZgetDestinationIndex(), 1);

    const auto written = save(*point);
    // Every element the writer emits begins on a new line, so the expected text starts with "\n".
    EXPECT_TRUE(written.startsWith("\n<LA_OUT DEF_ID=\"280000\""));
    EXPECT_TRUE(written.contains("\n<LA_LNK DEF_ID=\"290000\""));
    EXPECT_TRUE(written.endsWith("\n</LA_LNK></LA_OUT>"));

    // An input point reads no wires.
    auto input = make<ZCompilableIO>(280000);
    // The same wire child under an input point is not read, and saving writes no IO attribute.
    auto inputElement = juce::parseXML("<LA_IN DEF_ID=\"280000\">"
                                       "<LA_LNK DEF_ID=\"290000\" SRCID=\"1\" DSTID=\"2\"></LA_LNK></LA_IN>");
    ASSERT_TRUE(input->ZloadXML(*inputElement));
    EXPECT_TRUE(input->ZgetOutputLinks().isEmpty());
    EXPECT_EQ(save(*input), "\n<LA_IN DEF_ID=\"280000\"></LA_IN>");
}

TEST(CompilablePoints, ReadingFailures)
{
    // A child whose object is no wire fails the point.
    auto point = make<ZCompilableIO>(280001);
    // DEF_ID 230000 names an object that is not a wire, so the load fails and the point is left
    // with no output wires.
    auto notAWire = juce::parseXML("<LL_OUT DEF_ID=\"280001\" IO=\"1\"><LL_LNK DEF_ID=\"230000\"></LL_LNK></LL_OUT>");
    EXPECT_FALSE(point->ZloadXML(*notAWire));
    EXPECT_TRUE(point->ZgetOutputLinks().isEmpty());

    // An attach failure is logged under the kind's own class name.
    RefusingAudioIO refusing;
    // Built directly rather than through the factory, so it must be initialized by hand before
    // loading.
    refusing.ZobjectInitialize();
    auto element = juce::parseXML("<LA_OUT DEF_ID=\"280000\" IO=\"1\"><LA_LNK DEF_ID=\"290000\" SRCID=\"1\" "
                                  "DSTID=\"2\"></LA_LNK></LA_OUT>");
    // The capture must exist before the load so that it sees the message.
    ZLogCapture log;
    EXPECT_FALSE(refusing.ZloadXML(*element));
    // The message carries ZLocalAudioIO, the kind's class name, not the subclass's.
    EXPECT_TRUE(log.zmessages().contains("ZLocalAudioIO::ZloadXML: Error Adding OLD Link."));
}

TEST(CompilablePoints, AWireThatCannotBeWrittenDoesNotFailThePoint)
{
    auto point = make<ZCompilableIO>(280000);
    point->ZsetDirection(ZIO::outputDirection);
    // Not deleted here: once attached, the point holds it.
    auto* wire = new UnwritableAudioLink();
    wire->ZobjectInitialize();
    ASSERT_TRUE(point->ZaddOutputLink(wire));
    // The save still succeeds; the point's element is written with no wire child.
    EXPECT_EQ(save(*point), "\n<LA_OUT DEF_ID=\"280000\" IO=\"1\"></LA_OUT>");
}

// Builds the expected DXF by calling the base ZIO writer and then the kind's marker, and compares
// the two byte for byte.
TEST(CompilablePoints, DrawingMarkers)
{
    using Marker = std::function<void(juce::OutputStream&, int&, juce::uint32, int, int)>;
    const Marker triangleIn = [](auto& s, int& h, juce::uint32 c, int x, int y)
    { zwriteDXFTriangleHatch(s, h, 13, 6, false, c, x, y); };
    const Marker triangleOut = [](auto& s, int& h, juce::uint32 c, int x, int y)
    { zwriteDXFTriangleHatch(s, h, 13, 6, true, c, x, y); };
    // For the control kinds, the second shape is shifted along x by the first argument given to
    // the first shape: 9 after the rectangle, 4 after the triangle.
    const Marker controlIn = [](auto& s, int& h, juce::uint32 c, int x, int y)
    {
        zwriteDXFRoundedRectHatchAt(s, h, 9, 6, c, x, y);
        zwriteDXFTriangleHatch(s, h, 4, 6, false, c, x + 9, y);
    };
    const Marker controlOut = [](auto& s, int& h, juce::uint32 c, int x, int y)
    {
        zwriteDXFTriangleHatch(s, h, 4, 6, true, c, x, y);
        zwriteDXFRoundedRectHatchAt(s, h, 9, 6, c, x + 4, y);
    };
    const Marker audio = [](auto& s, int& h, juce::uint32 c, int x, int y)
    { zwriteDXFRoundedRectHatchAt(s, h, 13, 6, c, x, y); };
    // An empty function, for kinds that draw no marker as an in-out point; the if (marker) check
    // then adds nothing to the expected text.
    const Marker nothing;
    struct Case
    {
        int objectID;
        Marker input, output, inOut;
    };
    // Only the audio kind draws a marker in all three directions.
    const std::vector<Case> cases = {
        {280000, audio, audio, audio},           {280001, triangleIn, triangleOut, nothing},
        {280006, controlIn, controlOut, nothing}, {280017, triangleIn, triangleOut, nothing},
        {280018, triangleIn, triangleOut, nothing}, {280019, triangleIn, triangleOut, nothing},
    };
    // Six kinds times three directions times two states gives 36 traced cases.
    for (const auto& c : cases)
        for (int direction = 0; direction < 3; ++direction)
            for (const bool connected : {false, true})
            {
                SCOPED_TRACE(juce::String(c.objectID) + " direction " + juce::String(direction) +
                             (connected ? " connected" : ""));
                auto point = make<ZCompilableIO>(c.objectID);
                point->ZsetDirection(direction);
                point->ZsetBaseLabel("P");
                // An input wire stays owned by this pointer, while output and in-out wires are
                // released to the point.
                std::unique_ptr<ZLocalAudioLink> wire;
                if (connected)
                {
                    // A wire attached at the destination marks the point connected.
                    wire = std::make_unique<ZLocalAudioLink>();
                    if (direction == ZIO::inputDirection)
                        point->ZaddInputLink(wire.get());
                    else if (direction == ZIO::outputDirection)
                        point->ZaddOutputLink(wire.release());
                    else
                        point->ZaddInOutSourceLink(wire.release());
                }
                ASSERT_EQ(point->ZisConnected(), connected);

                // Each run gets its own origin and handle counter with the same starting values,
                // so the expected run is not affected by changes the first call makes.
                juce::Point<int> origin(40, 70);
                juce::MemoryOutputStream stream;
                int handles = 100;
                ASSERT_TRUE(point->ZwriteDXFEntity(stream, origin, {30, 10}, handles, 0));

                juce::MemoryOutputStream expected;
                juce::Point<int> again(40, 70);
                int expectedHandles = 100;
                // The qualified call skips the override and gives only the base drawing.
                point->ZIO::ZwriteDXFEntity(expected, again, {30, 10}, expectedHandles, 0);
                const auto& marker = direction == 0 ? c.input : direction == 1 ? c.output : c.inOut;
                if (marker)
                    marker(expected, expectedHandles, connected ? 0xFFB8C4 : 0x93777B, 40, 70);
                EXPECT_EQ(stream.toString(), expected.toString());
                // Both runs must advance the handle counter by the same amount.
                EXPECT_EQ(handles, expectedHandles);
                // The input wire is detached before its owner frees it, so the point is not left
                // holding it.
                if (connected && direction == ZIO::inputDirection)
                    point->ZremoveInputLink(wire.get());
            }
}
