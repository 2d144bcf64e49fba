/*
 * Tests that ZComponentEditingAttributes writes position, size and scale as XML attributes only
 * when they differ from the defaults, reads them back unchanged, and reports from its setters
 * whether a value was taken. Every test builds a fresh object with the same object id through
 * makeAttributes. Each test compares the text from saved with a literal string or a golden file,
 * so any change to attribute order or number formatting shows up as a failure.
 */
#include "ModelTestSupport.h"

#include "model/ZComponentEditingAttributes.h"

namespace
{
std::unique_ptr<ZComponentEditingAttributes> makeAttributes()
{
    // Every object gets id 231000, so each expected text begins with DEF_ID="231000".
    return zmakeTestObject<ZComponentEditingAttributes>(231000);
}

// Fails the calling test if ZsaveXML reports failure, and returns whatever was written either way.
juce::String saved(ZComponentEditingAttributes& attributes)
{
    juce::MemoryOutputStream out;
    EXPECT_TRUE(attributes.ZsaveXML(out, false, nullptr, nullptr));
    return out.toString();
}
} // namespace

TEST(ZComponentEditingAttributes, DefaultsWriteOnlyTheObjectId)
{
    auto attributes = makeAttributes();
    // Zero position and size with scale 1.0 count as defaults and produce no attributes.
    EXPECT_EQ(saved(*attributes), "\n<EDIT_ATTR DEF_ID=\"231000\">\n</EDIT_ATTR>");
}

TEST(ZComponentEditingAttributes, EveryValueSurvivesSaveAndLoad)
{
    auto attributes = makeAttributes();
    attributes->ZsetPosition(-40, 25);
    attributes->ZsetSize(800, 600);
    attributes->ZsetScale(0.5);
    const auto golden = zreadGoldenFile("editing_attributes_full.xml");
    EXPECT_EQ(saved(*attributes), golden);

    auto again = makeAttributes();
    // Loading the golden text and saving again must give identical text, so nothing is lost or
    // reformatted on the way through.
    EXPECT_TRUE(again->ZloadXML(*juce::parseXML(golden)));
    EXPECT_EQ(saved(*again), golden);
    // Runs the shared stream check on this object's save, using the same arguments the saved
    // helper passes.
    zexpectStopsAtFirstRefusedWrite([&](juce::OutputStream& s)
                                    { return attributes->ZsaveXML(s, false, nullptr, nullptr); });
}

// What the editor held is what it gets back: scales of 1.0 or more and negative values included.
TEST(ZComponentEditingAttributes, ValuesKeepWhatTheyHoldThroughAReload)
{
    struct Case
    {
        int x, y, width, height;
        double scale;
        const char* attributes;
    };
    // Each row's expected text lists only the attributes that differ from the default, in X, Y,
    // WIDTH, HEIGHT, SCALE order; 2/3 is written as 0.666667, which is why the reload is compared
    // with a 0.000001 tolerance.
    const Case cases[] = {
        {0, 0, 0, 0, 1.5, " SCALE=\"1.5\""},
        {0, 0, 0, 0, 0.5, " SCALE=\"0.5\""},
        {0, 0, 0, 0, 2.0 / 3.0, " SCALE=\"0.666667\""},
        {0, 0, 0, 0, 4.0, " SCALE=\"4\""},
        {-15, -1, 0, 0, 1.0, " X=\"-15\" Y=\"-1\""},
        {0, 7, -3, 9, 1.0, " Y=\"7\" WIDTH=\"-3\" HEIGHT=\"9\""},
    };
    for (const auto& c : cases)
    {
        auto attributes = makeAttributes();
        attributes->ZsetPosition(c.x, c.y);
        attributes->ZsetSize(c.width, c.height);
        attributes->ZsetScale(c.scale);
        const auto text = saved(*attributes);
        EXPECT_EQ(text, juce::String("\n<EDIT_ATTR DEF_ID=\"231000\"") + c.attributes + ">\n</EDIT_ATTR>");

        auto again = makeAttributes();
        again->ZloadXML(*juce::parseXML(text));
        EXPECT_EQ(again->ZgetX(), c.x);
        EXPECT_EQ(again->ZgetY(), c.y);
        EXPECT_EQ(again->ZgetWidth(), c.width);
        EXPECT_EQ(again->ZgetHeight(), c.height);
        EXPECT_NEAR(again->ZgetScale(), c.scale, 0.000001);
        EXPECT_EQ(saved(*again), text);
    }
}

TEST(ZComponentEditingAttributes, SettersReportWhetherTheyStored)
{
    auto attributes = makeAttributes();
    // Setting the values already held returns false, while any differing coordinate returns true.
    EXPECT_FALSE(attributes->ZsetPosition(0, 0));
    EXPECT_TRUE(attributes->ZsetPosition(0, 5));
    EXPECT_FALSE(attributes->ZsetSize(0, 0));
    EXPECT_TRUE(attributes->ZsetSize(3, 0));

    // Each scale is compared with the value before it: 1.005 and 0.995 differ from 1.0 by 0.005
    // and are refused, 1.01 is taken, 1.015 is again only 0.005 away and refused, and 0.99 is 0.02
    // below 1.01 and taken.
    const std::pair<double, bool> scales[] = {
        {1.005, false}, {0.995, false}, {1.01, true}, {1.015, false}, {0.99, true}};
    for (const auto& [scale, stored] : scales)
    {
        const double before = attributes->ZgetScale();
        EXPECT_EQ(attributes->ZsetScale(scale), stored) << scale;
        EXPECT_EQ(attributes->ZgetScale(), stored ? scale : before);
    }
}

TEST(ZComponentEditingAttributes, BaseAttributesAreNotReadAndCloneCopiesNoGeometry)
{
    auto attributes = makeAttributes();
    // DEF_ID and COMP_ID in the element are ignored, so the object keeps its own id and a comp id
    // of 0, while X is read.
    EXPECT_TRUE(attributes->ZloadXML(*juce::parseXML("<EDIT_ATTR DEF_ID=\"5\" COMP_ID=\"3\" X=\"2\"/>")));
    EXPECT_EQ(attributes->ZgetObjectID(), 231000);
    EXPECT_EQ(attributes->ZgetCompID(), 0);
    EXPECT_EQ(attributes->ZgetX(), 2);

    auto copy = makeAttributes();
    // After cloning, the copy still has X at 0, so the position is not copied.
    attributes->ZobjectClone(copy.get(), 0);
    EXPECT_EQ(copy->ZgetX(), 0);
}
