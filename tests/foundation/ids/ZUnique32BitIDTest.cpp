#include "foundation/ids/ZUnique32BitID.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
int objectA = 0;
int objectB = 0;
} // namespace

TEST(ZUnique32BitID, ANewAllocatorCountsUpFromOne)
{
    ZUnique32BitID ids;
    EXPECT_EQ(ids.ZgetNextID(&objectA), 1u);
    EXPECT_EQ(ids.ZgetNextID(&objectB), 2u);
    EXPECT_EQ(ids.ZgetNextID(&objectA), 3u);
    EXPECT_EQ(ids.ZgetObject(2), &objectB);
    EXPECT_EQ(ids.ZgetObject(4), nullptr);
}

TEST(ZUnique32BitID, AReleasedIdIsHandedOutAgainBeforeANewOne)
{
    ZUnique32BitID ids;
    for (int i = 0; i < 4; ++i)
        ids.ZgetNextID(&objectA);
    ids.ZreleaseID(2);
    EXPECT_EQ(ids.ZgetObject(2), nullptr);
    EXPECT_EQ(ids.ZgetNextID(&objectB), 2u);
    EXPECT_EQ(ids.ZgetObject(2), &objectB);
    // The running value stays at the highest id, so the next new one continues from there.
    EXPECT_EQ(ids.ZgetNextID(&objectB), 5u);
}

TEST(ZUnique32BitID, ReleasedIdsComeBackInSlotOrderAndOnlyOnce)
{
    ZUnique32BitID ids;
    for (int i = 0; i < 200; ++i)
        ids.ZgetNextID(&objectA);
    // 150 lies in slot 49 of the 101 slots, 103 in slot 2 and 7 in slot 7.
    ids.ZreleaseID(150);
    ids.ZreleaseID(7);
    ids.ZreleaseID(103);
    ids.ZreleaseID(7); // kept once
    std::vector<juce::uint32> reused;
    for (int i = 0; i < 4; ++i)
        reused.push_back(ids.ZgetNextID(&objectB));
    EXPECT_EQ(reused, (std::vector<juce::uint32>{103, 7, 150, 201}));
}

TEST(ZUnique32BitID, AReleasedZeroIsNeverHandedOut)
{
    ZUnique32BitID ids;
    ids.ZreleaseID(0);
    EXPECT_EQ(ids.ZgetNextID(&objectA), 1u);
    EXPECT_EQ(ids.ZgetNextID(&objectA), 2u);
}

TEST(ZUnique32BitID, ReleasingAnUnusedIdRaisesTheRunningValueWhenReused)
{
    ZUnique32BitID ids;
    ids.ZreleaseID(1000);
    EXPECT_EQ(ids.ZgetNextID(&objectA), 1000u);
    EXPECT_EQ(ids.ZgetNextID(&objectA), 1001u);
}

TEST(ZUnique32BitID, TheLastIdBeforeAllOnesIsHandedOutThenExhaustionGivesZero)
{
    ZUnique32BitID ids;
    ids.ZreleaseID(0xFFFFFFFEu);
    EXPECT_EQ(ids.ZgetNextID(&objectA), 0xFFFFFFFEu);
    EXPECT_EQ(ids.ZgetNextID(&objectA), 0u);
    EXPECT_EQ(ids.ZgetNextID(&objectA), 0u);
    // A released id is still handed out when the upward range is used up.
    ids.ZreleaseID(0xFFFFFFFEu);
    EXPECT_EQ(ids.ZgetNextID(&objectB), 0xFFFFFFFEu);
}
