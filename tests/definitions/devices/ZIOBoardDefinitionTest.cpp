/*
 * Checks how card definitions and processor definitions read their attributes from a single
 * DEFINITION element through ZReadDefinition. The helper's result is compared with the element's
 * ID, and its definition member is then queried. Each test covers either the values left when an
 * attribute is absent or the values read when it is present. One test also covers how a minimum
 * point count becomes a list of selectable counts and their texts.
 */
#include "DefinitionTestSupport.h"

#include "definitions/devices/ZDeviceProcessorDefinition.h"
#include "definitions/devices/ZIOBoardDefinition.h"

#include <gtest/gtest.h>

TEST(ZIOBoardDefinition, Defaults)
{
    // Only ID and DESC are given, so each getter below shows the value the card keeps when its
    // attribute is absent.
    ZReadDefinition<ZIOBoardDefinition> read("<DEFINITION ID=\"600002\" DESC=\"Analog Input Card\"/>");
    const auto& card = read.definition;
    EXPECT_EQ(read.result, 600002);
    EXPECT_FALSE(card.ZisFixedArchitecture());
    EXPECT_FALSE(card.ZisMaster());
    EXPECT_EQ(card.ZgetCardModuleID(), 9999999);
    EXPECT_EQ(card.ZgetNumOfPoints(), 0);
    EXPECT_EQ(card.ZgetMinNumOfPoints(), 0);
    EXPECT_EQ(card.ZgetSupportRate(), 4);
    EXPECT_TRUE(card.ZgetAffiliates().isEmpty());
    EXPECT_EQ(card.ZgetDisplayText(), "Analog Input Card"); // no order code: the description
}

TEST(ZIOBoardDefinition, ReadsItsFields)
{
    // With SKU present, the display text follows the SKU instead of DESC. In the IO child,
    // G_3_T_2_IN gives the count read back by getDimensionCount(3, 2, 0), and G_3_T_2_IN_0 gives
    // the label read back for point 0.
    ZReadDefinition<ZIOBoardDefinition> read(
        "<DEFINITION ID=\"600004\" DESC=\"Dante\" IOFIX=\"TRUE\" MASTER=\"TRUE\" CARD_MODULE_ID=\"65525\" "
        "NUM_OF_POINTS=\"64\" MIN_NUM_OF_POINTS=\"2\" AFFELIATES=\"600005 600006\" SUPPORT_RATE=\"1\" SKU=\"DNT-64\">"
        "<IO G_3_T_2_IN=\"64\" G_3_T_2_IN_0=\"Dante In 1\"/></DEFINITION>");
    const auto& card = read.definition;
    EXPECT_TRUE(card.ZisFixedArchitecture());
    EXPECT_TRUE(card.ZisMaster());
    EXPECT_EQ(card.ZgetCardModuleID(), 65525);
    EXPECT_EQ(card.ZgetSupportRate(), 1);
    // AFFELIATES is split on spaces into ids kept in their order, and ZhasAffiliate tests
    // membership of that list. The card's own ID 600004 is therefore not an affiliate.
    EXPECT_EQ(card.ZgetAffiliates(), juce::Array<int>({600005, 600006}));
    EXPECT_TRUE(card.ZhasAffiliate(600006));
    EXPECT_FALSE(card.ZhasAffiliate(600004));
    EXPECT_EQ(card.ZgetDisplayText(), "DNT-64");
    EXPECT_EQ(card.ZgetSKU(), "DNT-64");
    EXPECT_EQ(card.getDimensionCount(3, 2, 0), 64);
    EXPECT_EQ(card.getPointLabel(3, 2, 0, 0), "Dante In 1");
}

TEST(ZIOBoardDefinition, PointChoices)
{
    // Each case pairs the extra attributes with the minimum the card should report and the point
    // counts it should offer.
    const struct
    {
        const char* attributes;
        int minimum;
        juce::Array<int> choices;
    } cases[] = {
        {"NUM_OF_POINTS=\"8\"", 8, {}},
        {"NUM_OF_POINTS=\"8\" MIN_NUM_OF_POINTS=\"2\"", 2, {2, 3, 4, 5, 6, 7, 8}},
        {"NUM_OF_POINTS=\"8\" MIN_NUM_OF_POINTS=\"8\"", 8, {}},
        {"NUM_OF_POINTS=\"8\" MIN_NUM_OF_POINTS=\"0\"", 0, {}},
        {"NUM_OF_POINTS=\"4\" MIN_NUM_OF_POINTS=\"6\"", 6, {}},
    };
    // Choices appear only when the minimum is above zero and below the point count, and then run
    // from the minimum up to the count inclusive: 2 with 8 gives seven entries. A missing minimum
    // takes the point count. A minimum above the count, 6 over 4, is kept as read but offers
    // nothing.
    for (const auto& c : cases)
    {
        ZReadDefinition<ZIOBoardDefinition> read(juce::String("<DEFINITION ID=\"600001\" ") + c.attributes + "/>");
        EXPECT_EQ(read.definition.ZgetMinNumOfPoints(), c.minimum) << c.attributes;
        EXPECT_EQ(read.definition.ZgetPointChoices(), c.choices) << c.attributes;
        // The expected texts are the decimal form of each choice in the same order, and empty when
        // there are no choices.
        juce::StringArray texts;
        for (int count : c.choices)
            texts.add(juce::String(count));
        EXPECT_EQ(read.definition.ZgetPointChoiceTexts(), texts) << c.attributes;
    }
}

TEST(ZDeviceProcessorDefinition, Defaults)
{
    // A NAME alone leaves the defaults: one DSP core and zero for each figure, with memory checked
    // for kinds 0 to 6.
    ZReadDefinition<ZDeviceProcessorDefinition> read("<DEFINITION ID=\"610000\" NAME=\"NO_PROCESSOR\"/>");
    const auto& p = read.definition;
    EXPECT_EQ(read.result, 610000);
    EXPECT_EQ(p.ZgetNumDspCores(), 1);
    EXPECT_EQ(p.ZgetMaxMips(), 0);
    for (int kind = 0; kind < 7; ++kind)
        EXPECT_EQ(p.ZgetMaxMemory(kind), 0);
    EXPECT_EQ(p.ZgetMaxAudioIO(), 0);
    EXPECT_TRUE(p.ZgetSampleRates().isEmpty());
    EXPECT_FALSE(p.ZisVendralDspc());
}

TEST(ZDeviceProcessorDefinition, ReadsItsFigures)
{
    // An explicit NUM_OF_DSP_CORE of 0 replaces the default of one. MAX_MEM is split on spaces
    // into memory kinds by position, so 43520 0 28000 fills kinds 0 to 2 and leaves the rest at
    // zero.
    ZReadDefinition<ZDeviceProcessorDefinition> read(
        "<DEFINITION ID=\"610002\" NAME=\"QUENTA_DSP\" NUM_OF_DSP_CORE=\"0\" MAX_MIPS=\"400000\" "
        "MAX_MEM=\"43520 0 28000\" MAX_AUDIO_IO=\"256\" MAX_NETWORK_IO=\"128\" MAX_RESERVED_IO=\"16\" "
        "MAX_LOGIC_IO=\"128\" MAX_CONTROL_IO=\"64\" MAX_TRIGGER_IO=\"32\" HW_MOD_ID=\"70000\" HW_MOD_DEF=\"65519\" "
        "SYS_MOD_ID=\"1023\" SYS_MOD_DEF=\"65518\" CPU_MOD_ID=\"1026\" CPU_MOD_DEF=\"65531\" "
        "SAMPLE_RATES=\"0 1 2\" VENDRAL_DSPC=\"TRUE\" VENDRAL_KORVEL=\"true\"/>");
    const auto& p = read.definition;
    EXPECT_EQ(p.ZgetNumDspCores(), 0);
    EXPECT_EQ(p.ZgetMaxMips(), 400000);
    EXPECT_EQ(p.ZgetMaxMemory(0), 43520);
    EXPECT_EQ(p.ZgetMaxMemory(1), 0);
    EXPECT_EQ(p.ZgetMaxMemory(2), 28000);
    EXPECT_EQ(p.ZgetMaxMemory(3), 0);
    // Index 7 lies beyond the memory kinds checked in the defaults test and reads as zero.
    EXPECT_EQ(p.ZgetMaxMemory(7), 0);
    EXPECT_EQ(p.ZgetMaxAudioIO(), 256);
    EXPECT_EQ(p.ZgetMaxNetworkIO(), 128);
    EXPECT_EQ(p.ZgetMaxReservedIO(), 16);
    EXPECT_EQ(p.ZgetMaxLogicIO(), 128);
    EXPECT_EQ(p.ZgetMaxControlIO(), 64);
    EXPECT_EQ(p.ZgetMaxTriggerIO(), 32);
    EXPECT_EQ(p.ZgetHWModuleID(), 4464); // the low 16 bits of 70000
    EXPECT_EQ(p.ZgetHWModuleDefinition(), 65519);
    EXPECT_EQ(p.ZgetSysModuleID(), 1023);
    EXPECT_EQ(p.ZgetSysModuleDefinition(), 65518);
    EXPECT_EQ(p.ZgetCPUModuleID(), 1026);
    EXPECT_EQ(p.ZgetCPUModuleDefinition(), 65531);
    EXPECT_EQ(p.ZgetSampleRates(), juce::Array<int>({0, 1, 2}));
    // VENDRAL_KORVEL is written as lowercase true and reads false, while the uppercase TRUE above
    // sets its flag.
    EXPECT_TRUE(p.ZisVendralDspc());
    EXPECT_FALSE(p.ZisVendralKorvel());
}
