/*
 * Checks the 16-bit and 64-bit ID registries and the name registry only through what their public
 * calls return and log. One templated helper runs the same sequence of allocations, releases,
 * explicit adds and a reset against both ID widths, so the two must agree step by step.
 * ZLogCapture gathers the log lines, which lets the duplicate tests compare the exact message
 * text. The name tests cover case-blind lookup and the numbered variants that ZgetUniqueName
 * builds from a taken name.
 */
#include "foundation/ids/ZUnique16BitID.h"
#include "foundation/ids/ZUnique64BitID.h"
#include "foundation/ids/ZUniqueName.h"
#include "support/ZLogCapture.h"

#include <gtest/gtest.h>

namespace
{
int objectA = 0, objectB = 0;

// The same observable order at every width: freed ids first, then upward from the running maximum.
template <typename Registry> void checkIdOrder()
{
    Registry ids;
    EXPECT_EQ(ids.ZgetNextID(&objectA), 1u);
    EXPECT_EQ(ids.ZgetNextID(&objectA), 2u);
    EXPECT_EQ(ids.ZgetNextID(&objectA), 3u);
    ids.ZreleaseID(2);
    EXPECT_EQ(ids.ZgetNextID(&objectB), 2u);
    EXPECT_EQ(ids.ZgetNextID(&objectB), 4u);

    // Adding 100 by hand raises the running maximum, so the next upward id is 101 and 5 to 99 are
    // skipped.
    ids.ZaddID(100, &objectA);
    EXPECT_EQ(ids.ZgetNextID(&objectA), 101u);

    // A freed id taken back by ZaddID is no longer handed out again.
    ids.ZreleaseID(3);
    // Releasing 3 and then adding it back removes it from the freed ids, so the next call goes
    // upward to 102 instead of returning 3.
    ids.ZaddID(3, &objectB);
    EXPECT_EQ(ids.ZgetNextID(&objectA), 102u);

    EXPECT_TRUE(ids.Zreset());
    EXPECT_EQ(ids.ZgetNextID(&objectA), 1u);
}
} // namespace

TEST(ZUniqueIDRegistryTest, FreedIdsFirstThenUpwardScanAtEveryWidth)
{
    checkIdOrder<ZUnique16BitID>();
    checkIdOrder<ZUnique64BitID>();
}

TEST(ZUniqueIDRegistryTest, DuplicateIdIsLoggedAndKeepsTheFirstObject)
{
    ZLogCapture log;
    ZUnique16BitID ids;
    ids.ZaddID(100, &objectA);
    // Adding an id again with the object that already owns it is accepted without a line. Only a
    // different object is logged, and the first owner stays.
    ids.ZaddID(100, &objectA); // its own id again: no line
    ids.ZaddID(100, &objectB);
    EXPECT_EQ(log.zmessages(), juce::StringArray("ZUnique16BitID::ZaddID: Duplicate ID already exists ID=\"100\""));
    EXPECT_EQ(ids.ZgetObject(100), &objectA);
}

TEST(ZUniqueIDRegistryTest, Availability)
{
    ZUnique16BitID ids;
    // Id 0 is unavailable to every object. A taken id is still available to its own object and
    // unavailable to any other.
    EXPECT_TRUE(ids.ZisIDUnavailable(0, &objectA));
    EXPECT_FALSE(ids.ZisIDUnavailable(5, &objectA));
    ids.ZaddID(5, &objectA);
    EXPECT_FALSE(ids.ZisIDUnavailable(5, &objectA));
    EXPECT_TRUE(ids.ZisIDUnavailable(5, &objectB));
}

TEST(ZUniqueIDRegistryTest, SixteenBitsRunOutWithoutHandingOutAllOnes)
{
    ZUnique16BitID ids;
    // Once 0xFFFE is taken, no upward id is left because all ones is never handed out, so 0
    // signals exhaustion. Releasing 0xFFFE makes it available again.
    ids.ZaddID(0xFFFE, &objectA);
    EXPECT_EQ(ids.ZgetNextID(&objectA), 0u);
    ids.ZreleaseID(0xFFFE);
    EXPECT_EQ(ids.ZgetNextID(&objectB), 0xFFFEu);
}

TEST(ZUniqueNameTest, NamesAreCaseBlindAndDuplicatesAreLogged)
{
    ZLogCapture log;
    ZUniqueName names;
    names.ZaddName("GAIN");
    EXPECT_TRUE(names.ZhasName("gain"));
    names.ZaddName("Gain");
    EXPECT_EQ(log.zmessages(), juce::StringArray("ZUniqueName::ZaddName: Duplicate name already exists Name=\"Gain\""));
    names.ZremoveName("gAiN");
    EXPECT_FALSE(names.ZhasName("GAIN"));
}

TEST(ZUniqueNameTest, NumberedVariants)
{
    const struct
    {
        const char* registered;
        const char* expected;
    } cases[] = {
        {"Gain", "Gain-1"},      {"Gain-1", "Gain-2"}, {"Gain_7", "Gain_8"},
        {"Mixer 9", "Mixer 10"}, {"Gain_0", "Gain_1"}, {"Delay2", "Delay2-1"},
        {"Out-0", "Out-1"},      {"Out-12", "Out-13"}, {"Out_99", "Out_100"},
    };
    // A number after "-", "_" or a space is raised by one (Gain_7 to Gain_8, Mixer 9 to Mixer 10,
    // Out_99 to Out_100). Any other name, even one ending in digits such as Delay2, gets "-1". A
    // name that is not registered comes back unchanged.
    for (const auto& testCase : cases)
    {
        ZUniqueName names;
        EXPECT_EQ(names.ZgetUniqueName(testCase.registered), testCase.registered) << "not registered";
        names.ZaddName(testCase.registered);
        EXPECT_EQ(names.ZgetUniqueName(testCase.registered), testCase.expected) << testCase.registered;
    }
}

TEST(ZUniqueNameTest, CallerLoopFindsAFreeName)
{
    ZUniqueName names;
    for (const char* taken : {"Gain", "Gain-1", "Gain-2"})
        names.ZaddName(taken);
    juce::String name = "Gain";
    // ZgetUniqueName takes only one step, so the caller repeats it while the name is taken: Gain,
    // Gain-1, Gain-2, then the free Gain-3.
    while (names.ZhasName(name))
        name = names.ZgetUniqueName(name);
    EXPECT_EQ(name, "Gain-3");
}
