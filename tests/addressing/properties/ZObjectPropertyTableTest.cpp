/*
 * Tests a table of numbered property slots that merges values gathered from several objects. It
 * checks each slot's number and empty defaults, and how repeated sets record "more than once" and
 * sameness. It also covers the sticky flag, the reset by ZclearAll, the narrowing of choice lists,
 * and the handling of slot numbers outside the table.
 */
#include "addressing/properties/ZObjectPropertyTable.h"

#include <gtest/gtest.h>

// Each slot reports its own index and no value, and its limits start at the two extremes shown,
// the first above the second. No slot has a value, so the table reports no several objects.
TEST(ZObjectPropertyTable, SlotsAreNumberedAndEmpty)
{
    ZObjectPropertyTable table;
    for (int i = 0; i < ZObjectPropertyTable::numberOfSlots; ++i)
    {
        EXPECT_EQ(table.ZgetProperty(i).ZgetSlotNumber(), i);
        EXPECT_FALSE(table.ZhasValue(i));
        EXPECT_EQ(table.ZgetProperty(i).ZgetFirstLimit(), 2147483647);
        EXPECT_EQ(table.ZgetProperty(i).ZgetSecondLimit(), -2147483647);
    }
    EXPECT_FALSE(table.ZhasSeveralObjects());
}

// The stored value is always the first one set. Sameness compares only the latest value with the
// first, so 5, 6, 5 counts as the same. An int 5 and a string "5" differ because equality needs
// the same type. Setting any slot a second time marks the table as holding several objects.
TEST(ZObjectPropertyTable, ValuesFromSeveralObjects)
{
    struct Case
    {
        std::vector<juce::var> values;
        juce::var stored;
        bool moreThanOnce, same, several;
    };
    const Case cases[] = {
        {{5}, 5, false, true, false},
        {{5, 5}, 5, true, true, true},
        {{5, 6}, 5, true, false, true},
        // Only the last value is compared with the first.
        {{5, 6, 5}, 5, true, true, true},
        // Equal only with the same type.
        {{5, "5"}, 5, true, false, true},
    };
    for (const auto& c : cases)
    {
        ZObjectPropertyTable table;
        for (const auto& value : c.values)
            table.ZsetProperty(3, false, value);
        const auto& slot = table.ZgetProperty(3);
        EXPECT_TRUE(slot.ZhasValue());
        EXPECT_TRUE(slot.ZgetValue().equalsWithSameType(c.stored));
        EXPECT_EQ(slot.ZisSetMoreThanOnce(), c.moreThanOnce);
        EXPECT_EQ(slot.ZisSameValue(), c.same);
        EXPECT_EQ(table.ZhasSeveralObjects(), c.several);
    }
}

// The flag is ORed in: a later false set does not clear an earlier true, and another slot set only
// with false stays false.
TEST(ZObjectPropertyTable, FlagSticksOnceSet)
{
    ZObjectPropertyTable table;
    table.ZsetProperty(1, true, "a");
    table.ZsetProperty(1, false, "a");
    EXPECT_TRUE(table.ZgetProperty(1).ZgetFlag());
    table.ZsetProperty(2, false, "a");
    EXPECT_FALSE(table.ZgetProperty(2).ZgetFlag());
}

// After clearing, a string can become the stored first value where an int was held, rather than
// being compared with it, and the repeat count starts again.
TEST(ZObjectPropertyTable, ClearAllLetsAValueOfAnotherTypeReplaceTheOldOne)
{
    ZObjectPropertyTable table;
    table.ZsetProperty(7, true, 12);
    table.ZsetProperty(7, true, 13);
    table.ZclearAll();
    EXPECT_FALSE(table.ZhasSeveralObjects());
    EXPECT_FALSE(table.ZhasValue(7));
    EXPECT_FALSE(table.ZgetProperty(7).ZgetFlag());
    table.ZsetProperty(7, false, "black");
    EXPECT_TRUE(table.ZgetProperty(7).ZgetValue().isString());
    EXPECT_EQ(table.ZgetProperty(7).ZgetValue().toString(), "black");
    EXPECT_FALSE(table.ZgetProperty(7).ZisSetMoreThanOnce());
}

// The first call takes the whole list. Each later call keeps only the texts present in both lists,
// with the values from the first call, so B and C keep 2 and 3, not 7 and 8.
TEST(ZObjectPropertyTable, ChoicesCommonToEveryObjectKeepTheFirstValues)
{
    ZObjectPropertyTable table;
    auto& slot = table.ZgetProperty(162);
    slot.ZkeepCommonChoices({"A", "B", "C"}, {1, 2, 3});
    slot.ZkeepCommonChoices({"B", "C", "D"}, {7, 8, 9});
    EXPECT_TRUE(slot.ZhasChoices());
    EXPECT_EQ(slot.ZgetChoiceTexts(), juce::StringArray({"B", "C"}));
    EXPECT_EQ(slot.ZgetChoiceValues(), juce::Array<int>({2, 3}));
    // Compared case-sensitively.
    slot.ZkeepCommonChoices({"b", "C"}, {0, 0});
    EXPECT_EQ(slot.ZgetChoiceTexts(), juce::StringArray({"C"}));
    slot.ZreSet();
    EXPECT_FALSE(slot.ZhasChoices());
    EXPECT_TRUE(slot.ZgetChoiceTexts().isEmpty());
}

// Slot numbers 213 and -1 lie outside the table. Setting them changes nothing, and
// ZgetProperty(213) still returns a slot, one that reports no value.
TEST(ZObjectPropertyTable, NumbersOutsideTheTableAreIgnored)
{
    ZObjectPropertyTable table;
    table.ZsetProperty(213, true, 1);
    table.ZsetProperty(-1, true, 1);
    EXPECT_FALSE(table.ZhasValue(213));
    EXPECT_FALSE(table.ZhasValue(-1));
    EXPECT_FALSE(table.ZgetProperty(213).ZhasValue());
    EXPECT_FALSE(table.ZhasSeveralObjects());
}
