/*
 * Tests how the schematic container places, pairs, clears, renumbers, labels and buffers I/O card
 * modules, then how it turns module needs into per-core resource percentages. CardsFixture gives a
 * 1000 by 800 schematic of DSP type 1 with one core, and finds cards by walking ZgetNextChild and
 * keeping TestCardModule children, matched by definition id and slot. A container left at its
 * defaults refuses the card calls and logs why. The resource tests add TestDSPModule children with
 * set needs, run zcalculateResourceUsage and compare each core's percentages with hand-computed
 * figures.
 */
#include "SchematicTestDoubles.h"

#include "definitions/dsp/ZDSPModuleDefinition.h"
#include "project/ZSchematicContainer.h"
#include "project/ZVendralSchematicContainer.h"
#include "support/ZLogCapture.h"

#include <gtest/gtest.h>

namespace
{
class CardsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zregisterSchematicTestRows();
        schematic.ZsetDSPTypeAndCoreCount(1, 1);
        schematic.ZsetContainerSize(1000, 800);
    }

    // ZgetNextChild moves index on and returns null after the last child, which ends the loop;
    // children that are not cards are skipped.
    juce::Array<TestCardModule*> cards()
    {
        juce::Array<TestCardModule*> found;
        int index = 0;
        while (auto* child = schematic.ZgetNextChild(index))
            if (auto* card = dynamic_cast<TestCardModule*>(child))
                found.add(card);
        return found;
    }

    // A fresh walk on every call, so after a replacement the old card is no longer found; null
    // when no card has that id in that slot.
    TestCardModule* card(int definitionID, int slot)
    {
        for (auto* c : cards())
            if (c->ZgetObjectID() == definitionID && c->slot == slot)
                return c;
        return nullptr;
    }

    ZSchematicContainer schematic;
};
} // namespace

// The first input card starts at (10, 40) and the output card on the same Y at width - 150, so
// input cards sit at the left edge and output cards at the right.
TEST_F(CardsFixture, PlacesNewCardsAtTheEdgesAndUnderEachOther)
{
    ASSERT_TRUE(schematic.ZreplaceCardModuleToSchematic(65527, 1, 8));
    auto* first = card(65527, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ZgetX(), 10);
    EXPECT_EQ(first->ZgetY(), 40);
    // Read now because the output card's X is measured from the right edge.
    const int width = schematic.ZgetContainerWidth();
    // A replacement clears its whole slot, so the output card goes into a slot of its own.
    ASSERT_TRUE(schematic.ZreplaceCardModuleToSchematic(65526, 9, 8));
    EXPECT_EQ(card(65526, 9)->ZgetX(), width - 150);
    EXPECT_EQ(card(65526, 9)->ZgetY(), 40);
    // 8 points and a height below 130: the next input card lands at the first one's Y + 140.
    ASSERT_TRUE(schematic.ZreplaceCardModuleToSchematic(65527, 2, 8));
    EXPECT_EQ(card(65527, 2)->ZgetY(), 40 + 140);
    EXPECT_EQ(card(65527, 2)->hardware, nullptr); // no system modules in this schematic

    // Replacing an input card takes the old module's place.
    first->ZsetPosition(333, 444);
    ASSERT_TRUE(schematic.ZreplaceCardModuleToSchematic(65515, 1, 8));
    EXPECT_EQ(card(65527, 1), nullptr);
    EXPECT_EQ(card(65515, 1)->ZgetX(), 333);
    EXPECT_EQ(card(65515, 1)->ZgetY(), 444);
}

TEST_F(CardsFixture, ClearingAndPairs)
{
    EXPECT_FALSE(schematic.ZreplaceCardModuleToSchematic(ZSchematicContainer::noCardDefinitionID, 3, 8));
    // 65507 brings a second card, 65506, into the same slot, and the 2 points given here reach
    // 65507.
    ASSERT_TRUE(schematic.ZreplaceCardModuleToSchematic(65507, 4, 2));
    ASSERT_NE(card(65507, 4), nullptr);
    ASSERT_NE(card(65506, 4), nullptr);
    EXPECT_EQ(card(65507, 4)->pointsPerCard, 2);
    auto* serialIn = card(65507, 4);
    EXPECT_TRUE(schematic.zclearCardModuleFromSchematic(4));
    EXPECT_TRUE(cards().isEmpty());
    juce::ignoreUnused(serialIn);

    ASSERT_TRUE(schematic.ZreplaceNetworkCardModuleToSchematic(65525, 31, 16));
    ASSERT_NE(card(65525, 31), nullptr);
    ASSERT_NE(card(65524, 31), nullptr);
    // Another network card into the occupied slot only changes the point count.
    ASSERT_TRUE(schematic.ZreplaceNetworkCardModuleToSchematic(65511, 31, 32));
    EXPECT_EQ(cards().size(), 2);
    EXPECT_EQ(card(65525, 31)->channels, 32);
    EXPECT_EQ(card(65524, 31)->channels, 32);
}

// typeOrder numbers cards of one kind by slot: 65527 in slots 2 and 5 get 0 and 1. 65522 and 65505
// share one numbering, so slots 1, 3 and 4 get 0, 1 and 2 whichever of the two sits there, and
// 65525 alone in slot 6 gets 0. The cards are added out of slot order.
TEST_F(CardsFixture, RenumbersByKindAndSlot)
{
    struct Step
    {
        int definitionID;
        int slot;
    };
    for (const Step& step :
         {Step{65527, 5}, Step{65527, 2}, Step{65522, 1}, Step{65505, 3}, Step{65522, 4}, Step{65525, 6}})
        ASSERT_TRUE(schematic.ZreplaceCardModuleToSchematic(step.definitionID, step.slot, 8));
    struct Expected
    {
        int definitionID;
        int slot;
        int order;
    };
    for (const Expected& expected : {Expected{65527, 5, 1}, Expected{65527, 2, 0}, Expected{65522, 1, 0},
                                     Expected{65505, 3, 1}, Expected{65522, 4, 2}, Expected{65525, 6, 0}})
    {
        auto* c = card(expected.definitionID, expected.slot);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->typeOrder, expected.order) << expected.definitionID << " slot " << expected.slot;
    }
}

// Point 20 with 8 points per card is 2 × 8 + 4: the third card, in slot 3, at point 4, so the
// label lands in its outputLabels[4] and the first card gets none.
TEST_F(CardsFixture, LabelsReachThePointOfTheRightCard)
{
    for (int slot : {1, 2, 3})
        ASSERT_TRUE(schematic.ZreplaceCardModuleToSchematic(65527, slot, 8));
    schematic.ZsetPhysicalIOCardModulePointLabel(4, 0, 20, "Mic 21");
    EXPECT_EQ(card(65527, 3)->outputLabels[4], "Mic 21");
    EXPECT_TRUE(card(65527, 1)->outputLabels.empty());
}

// After ZassignCardIOBufferBase: 0, 128 and 256 for the first three ids, 0 again for 65505 and
// 65507, 64 for the network card in slot 31, and 320 for the 65508 partner that 65509 brings into
// slot 34, which is the card checked there.
TEST_F(CardsFixture, BufferBasesByCardClass)
{
    struct Case
    {
        int definitionID;
        int slot;
        int base;
    };
    const Case cases[] = {{65527, 1, 0}, {65520, 2, 128}, {65521, 3, 256}, {65505, 4, 0}, {65507, 5, 0}};
    for (const Case& c : cases)
        ASSERT_TRUE(schematic.ZreplaceCardModuleToSchematic(c.definitionID, c.slot, 8));
    ASSERT_TRUE(schematic.ZreplaceNetworkCardModuleToSchematic(65525, 31, 8));
    ASSERT_TRUE(schematic.ZreplaceNetworkCardModuleToSchematic(65509, 34, 8));
    schematic.ZassignCardIOBufferBase();
    for (const Case& c : cases)
        EXPECT_EQ(card(c.definitionID, c.slot)->bufferBase, c.base) << c.definitionID;
    EXPECT_EQ(card(65525, 31)->bufferBase, 64);
    EXPECT_EQ(card(65508, 34)->bufferBase, 320);
}

// Seven refusals, each logging one line in call order: three calls on a default container, slot 25
// for a card, slot 32 for a network card, slot 30 for clearing, and reordering on the default
// container; nothing reaches the fixture's schematic.
TEST_F(CardsFixture, WrongTypesAndSlotsAreRefusedWithTheirLines)
{
    ZSchematicContainer earlier;
    ZLogCapture log;
    EXPECT_FALSE(earlier.ZreplaceCardModuleToSchematic(65527, 1, 8));
    EXPECT_FALSE(earlier.ZreplaceNetworkCardModuleToSchematic(65525, 31, 8));
    EXPECT_FALSE(earlier.zclearCardModuleFromSchematic(1));
    EXPECT_FALSE(schematic.ZreplaceCardModuleToSchematic(65527, 25, 8));
    EXPECT_FALSE(schematic.ZreplaceNetworkCardModuleToSchematic(65525, 32, 8));
    EXPECT_FALSE(schematic.zclearCardModuleFromSchematic(30));
    earlier.zreOrderCardModulesInSchematic();
    const auto lines = log.zmessages();
    const juce::StringArray expected{
        "ZSchematicContainer::ZreplaceCardModuleToSchematic: Not supported for NON Quenta system. Abort!",
        "ZSchematicContainer::ZreplaceNetworkCardModuleToSchematic: Not supported for NON Quenta system. Abort!",
        "ZSchematicContainer::zclearCardModuleFromSchematic: Not supported for NON Quenta system. Abort!",
        "ZSchematicContainer::ZreplaceCardModuleToSchematic: Slot number larger than system max slot 25",
        "ZSchematicContainer::ZreplaceNetworkCardModuleToSchematic: Invalid slot number for network IO slots32",
        "ZSchematicContainer::zclearCardModuleFromSchematic: Slot number larger than system max slot 30",
        "ZSchematicContainer::zreOrderCardModulesInSchematic: Invalid Schematic type"};
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(cards().isEmpty());
}

// ---- resource figures ----

namespace
{
// Expected percentages for each core: mips of the MIPS capacity, memory1 and memory2 of the first
// two memory capacities.
struct ResourceCase
{
    const char* name;
    int dspType;
    int cores;
    juce::uint32 mipsCapacity;
    int audioBuffers;
    double mips;    // every core
    double memory1; // every core
    double memory2;
};
} // namespace

TEST(SchematicResources, FiguresMatchHandComputedTables)
{
    zregisterSchematicTestRows();
    // Capacities 10000 and 5000 words; I/O reserve (32 + 32) x 64 = 4096 unless buffers are given.
    // Two modules: 20000 + 5000 MIPS, memory 1000 + 200 and 500 + 0 words.
    const ResourceCase cases[] = {
        {"one core", 1, 1, 100000, 0, 40.0, 1200.0 * 100 / 5904, 10.0},
        {"two cores", 1, 2, 100000, 0, 27.5, 1200.0 * 100 / 2 / 5904, 5.0},
        {"three cores", 2, 3, 100000, 0, 70000.0 * 100 / 3 / 100000, 1200.0 * 100 / 3 / 5904, 500.0 * 100 / 3 / 5000},
        // 0.13 as a single-precision factor: 100000 x 0.13f = 12999.9995, truncated to 12999.
        {"earlier family", 0, 1, 100000, 0, 37.999, 1200.0 * 100 / 5904, 10.0},
        // Reserve 200 x 64 = 12800 at or above the 10000 words: full, one word past the capacity.
        {"reserve fills memory", 1, 1, 100000, 200, 40.0, (12800.0 + 1200.0 + 1.0) * 100 / 10000, 10.0},
        {"no MIPS capacity", 1, 1, 0, 0, 0.0, 1200.0 * 100 / 5904, 10.0},
    };
    // Worked rows: one core gives (20000 + 5000 + 15000) / 100000 = 40% MIPS, with the 15000
    // overhead the next test states; two cores split the modules, (12500 + 15000) / 100000 =
    // 27.5%; the earlier family's 12999 in place of 15000 gives 37.999%. Memory 1 is 1200 of 10000
    // - 4096 = 5904 words, and memory 2 is 500 of 5000 = 10% on one core.
    for (const auto& c : cases)
    {
        ZSchematicContainer schematic;
        schematic.ZsetDSPTypeAndCoreCount(c.dspType, c.cores);
        const juce::uint32 capacities[7] = {10000, 5000, 0, 0, 0, 0, 0};
        // The two 32s are the I/O counts behind the default reserve (32 + 32) × 64 = 4096 words.
        schematic.ZsetDSPResourceCapacity(c.mipsCapacity, capacities, 32, 32, {});
        for (auto [mips, m1, m2] : {std::tuple{20000u, 1000u, 500u}, std::tuple{5000u, 200u, 0u}})
        {
            auto* module =
                dynamic_cast<TestDSPModule*>(ZBaseObject::ZcreateObject(SchematicTestIDs::dspModule, &schematic));
            module->mipsNeed = mips;
            module->memoryNeed[0] = m1;
            module->memoryNeed[1] = m2;
            schematic.ZaddChild(module);
        }
        // A nonzero first count replaces that reserve: 200 × 64 = 12800 words for the "reserve
        // fills memory" row.
        schematic.ZsetIOBufferCounts(c.audioBuffers, 0);
        schematic.zcalculateResourceUsage();
        EXPECT_FALSE(schematic.ZareResourcesChanged());
        for (int core = 0; core < c.cores; ++core)
        {
            EXPECT_NEAR(schematic.ZgetMIPSUse(core), c.mips, 1e-9) << c.name << " core " << core;
            EXPECT_NEAR(schematic.ZgetMemoryUse(core, 0), c.memory1, 1e-9) << c.name;
            EXPECT_NEAR(schematic.ZgetMemoryUse(core, 1), c.memory2, 1e-9) << c.name;
            EXPECT_EQ(schematic.ZgetMemoryUse(core, 2), 0.0) << c.name; // zero capacity
        }
    }
}

// Overhead 15000 plus both modules gives 35%; in one SINGLE_MIPS group the 10000 counts once,
// giving 25%; adding PER_CORE_LIMIT="1" brings back 35%.
TEST(SchematicResources, GroupsCountOncePerCoreAndLimitsStartNewCores)
{
    zregisterSchematicTestRows();
    struct Case
    {
        const char* attributes;
        double mips;
    };
    // Overhead 15000 of 100000; two modules of 10000 MIPS each.
    for (const Case& c : {Case{"", 35.0}, Case{"SINGLE_MIPS=\"TRUE\" SINGLE_MIPS_GROUP=\"5\"", 25.0},
                          Case{"SINGLE_MIPS=\"TRUE\" SINGLE_MIPS_GROUP=\"5\" PER_CORE_LIMIT=\"1\"", 35.0}})
    {
        auto xml = juce::parseXML(juce::String("<DEFINITION ID=\"7300001\" NAME=\"T\" LIMITED_OBJ=\"TRUE\">"
                                               "<DSP_QUENTA_MIPS ") +
                                  c.attributes + "/></DEFINITION>");
        // Declared before the schematic, so it is destroyed after it and the modules' pointer to
        // it stays valid while the schematic lives.
        ZDSPModuleDefinition definition;
        definition.ZloadXML(xml.get());
        ZSchematicContainer schematic;
        schematic.ZsetDSPTypeAndCoreCount(1, 1);
        schematic.ZsetDSPResourceCapacity(100000, {}, 0, 0, {});
        for (int i = 0; i < 2; ++i)
        {
            auto* module =
                dynamic_cast<TestDSPModule*>(ZBaseObject::ZcreateObject(SchematicTestIDs::dspModule, &schematic));
            module->mipsNeed = 10000;
            module->moduleDefinition = &definition;
            schematic.ZaddChild(module);
        }
        schematic.zcalculateResourceUsage();
        EXPECT_NEAR(schematic.ZgetMIPSUse(0), c.mips, 1e-9) << c.attributes;
    }
}

// zmustStartNewCore keeps state between calls, so order matters after the reset: a first DSP
// module needs no new core, an AW module after it does, the DSP module after that does too, and a
// DSP module after a DSP module does not. With ZsetPureAW(true) an AW module no longer forces one.
TEST(SchematicResources, ThirdFamilyStartsCoresAroundAudioWeaverModules)
{
    zregisterSchematicTestRows();
    ZVendralSchematicContainer schematic;
    TestDSPModule a, c, d;
    TestAWModule b;
    const std::map<int, int> none;
    schematic.zresetCoreAssignment();
    EXPECT_FALSE(schematic.zmustStartNewCore(a, none));
    EXPECT_TRUE(schematic.zmustStartNewCore(b, none));
    EXPECT_TRUE(schematic.zmustStartNewCore(c, none));
    EXPECT_FALSE(schematic.zmustStartNewCore(d, none));
    schematic.ZsetPureAW(true);
    EXPECT_FALSE(schematic.zmustStartNewCore(b, none));
}
