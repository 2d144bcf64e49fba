/*
 * Tests what ZDSPParameterID provides for every kind, through a minimal subclass that counts key
 * computations. It covers the base defaults, the element frame with the description written last
 * and escaped, the early stop on a refused write, key caching with the all-ones key treated as
 * unset, and what ZcopyFrom carries.
 */
#include "addressing/parameters/ZDSPParameterID.h"
#include "support/ZFailingOutputStream.h"

#include <gtest/gtest.h>

namespace
{
// The smallest concrete kind: one attribute and a key from a counter, to watch the cache rules.
class CountingParameterID : public ZDSPParameterID
{
public:
    bool ZsaveDSPParamXML(juce::OutputStream& out) override { return zwriteElement(out, "TEST_CONTROL"); }
    bool ZsaveDSPParamXMLAttribute(juce::OutputStream& out) override { return zwriteAttribute(out, "V", "1"); }
    // Uses the cached key unless zisKeyUnset reports it unset, so with nextKey at -1 every call
    // computes again.
    juce::int64 ZgetParameterKey() override
    {
        if (zisKeyUnset(parameterKey))
            return ZcomputeParameterKey();
        return parameterKey;
    }
    juce::int64 ZcomputeParameterKey() override
    {
        // Counting each computation shows how often the cache was bypassed.
        ++computations;
        parameterKey = nextKey;
        return parameterKey;
    }
    bool ZacceptsValue(const juce::var&) const override { return true; }

    juce::int64 nextKey = 42;
    int computations = 0;
};

juce::String written(ZDSPParameterID& id)
{
    juce::MemoryOutputStream out;
    EXPECT_TRUE(id.ZsaveDSPParamXML(out));
    return out.toString();
}
} // namespace

TEST(ZDSPParameterID, TheBaseAnswersItsDefaults)
{
    CountingParameterID id;
    const CountingParameterID other;
    EXPECT_TRUE(id.ZgetDescriptionName().isEmpty());
    EXPECT_FALSE(id.ZisMeterParameter());
    EXPECT_TRUE(id.ZisControlParameter());
    EXPECT_FALSE(id.ZisSameParameter(&other));
    EXPECT_FALSE(id.ZisSameDevice(&other));
    EXPECT_FALSE(id.ZisSameModuleName(nullptr));
    id.ZsetModuleType(3);
    id.ZsetModuleName("Gain1");
    // The base ignores module setters, so the module type and name stay at their defaults.
    EXPECT_EQ(id.ZgetModuleType(), 0);
    EXPECT_TRUE(id.ZgetModuleName().isEmpty());
    EXPECT_EQ(id.ZgetPhysicalDeviceID(), 0);
    EXPECT_EQ(id.ZgetParameterKey32(), 0);
}

TEST(ZDSPParameterID, WritesTheFrameWithTheDescriptionLastAndEscaped)
{
    CountingParameterID id;
    // An empty description writes no DESC_NAME attribute.
    EXPECT_EQ(written(id), "\n<TEST_CONTROL V=\"1\">\n</TEST_CONTROL>");
    id.ZsetDescriptionName("a&b<c>\"d'");
    const juce::String xml = written(id);
    EXPECT_EQ(xml, "\n<TEST_CONTROL V=\"1\" DESC_NAME=\"a&amp;b&lt;c&gt;&quot;d&apos;\">\n</TEST_CONTROL>");

    CountingParameterID back;
    const auto element = juce::parseXML(xml);
    ASSERT_NE(element, nullptr);
    EXPECT_TRUE(back.ZloadDSPParamXML(*element));
    EXPECT_EQ(back.ZgetDescriptionName(), "a&b<c>\"d'");
}

TEST(ZDSPParameterID, AFailedWriteEndsTheFrameWithFalse)
{
    CountingParameterID id;
    id.ZsetDescriptionName("d");
    for (int accepted = 0; accepted < 4; ++accepted)
    {
        ZFailingOutputStream out(accepted);
        EXPECT_FALSE(id.ZsaveDSPParamXML(out)) << accepted;
        EXPECT_EQ(out.attempts, accepted + 1) << "nothing is written after a refused piece";
    }
}

TEST(ZDSPParameterID, TheKeyIsComputedOnceAndAnAllOnesKeyCountsAsUnset)
{
    CountingParameterID id;
    EXPECT_EQ(id.ZgetParameterKey(), 42);
    EXPECT_EQ(id.ZgetParameterKey(), 42);
    EXPECT_EQ(id.computations, 1);

    CountingParameterID allOnes;
    allOnes.nextKey = -1;
    allOnes.ZgetParameterKey();
    allOnes.ZgetParameterKey();
    // The stored -1 counts as unset, so the second call computed again.
    EXPECT_EQ(allOnes.computations, 2);
}

TEST(ZDSPParameterID, CopyTakesTheDescriptionButNotTheKey)
{
    CountingParameterID source;
    source.ZsetDescriptionName("Level");
    source.nextKey = 7;
    source.ZcomputeParameterKey();
    CountingParameterID copy;
    copy.ZcopyFrom(&source);
    // A null source is ignored and leaves the description already copied.
    copy.ZcopyFrom(nullptr);
    EXPECT_EQ(copy.ZgetDescriptionName(), "Level");
    // The source's cached key 7 is not carried over. The copy computes its own key on first use
    // and gets its own nextKey, 42.
    EXPECT_EQ(copy.computations, 0);
    EXPECT_EQ(copy.ZgetParameterKey(), 42);
}
