/*
 * Tests how a connectivity object definition indexes its IO dimensions and reads them from IO
 * child elements. A dimension is a group (0 to 3), a kind (0 to 20) and a direction (IN, OUT,
 * INOUT), flattened into one index that also selects its attribute name. Each dimension carries a
 * point count and per-point labels, while separate IN_n and OUT_n attributes list the channel
 * choices. The tests cover parsing edge cases, the used-group, used-kind and used-direction flags,
 * repeated IO elements, and refusal of an entry with no ID.
 */
#include "DefinitionTestSupport.h"
#include "support/ZLogCapture.h"

#include "definitions/core/ZConnectivityObjectDefinition.h"

#include <gtest/gtest.h>

using Definition = ZConnectivityObjectDefinition;

TEST(ZConnectivityObjectDefinition, DimensionNamesFollowTheIndex)
{
    const auto& names = Definition::zgetDimensionNames();
    // 4 groups × 21 kinds × 3 directions = 252 names, one per index.
    ASSERT_EQ(names.size(), 252);
    const struct
    {
        int group, kind, direction;
        const char* name;
    } cases[] = {
        {0, 0, 0, "G_0_T_0_IN"},   {0, 0, 1, "G_0_T_0_OUT"},     {0, 0, 2, "G_0_T_0_INOUT"},
        {1, 17, 0, "G_1_T_17_IN"}, {3, 20, 2, "G_3_T_20_INOUT"}, {2, 1, 1, "G_2_T_1_OUT"},
    };
    for (const auto& c : cases)
    {
        const int index = Definition::zgetDimensionIndex(c.group, c.kind, c.direction);
        // Index = group*63 + kind*3 + direction; for example, group 3, kind 20, direction 2 gives
        // 189 + 60 + 2 = 251, the last name.
        EXPECT_EQ(index, c.group * 63 + c.kind * 3 + c.direction);
        EXPECT_EQ(names[index], c.name);
    }
    // Any component one past its range (group 4, kind 21 or direction 3) gives -1 instead of an
    // index.
    EXPECT_EQ(Definition::zgetDimensionIndex(4, 0, 0), -1);
    EXPECT_EQ(Definition::zgetDimensionIndex(0, 21, 0), -1);
    EXPECT_EQ(Definition::zgetDimensionIndex(0, 0, 3), -1);
}

TEST(ZConnectivityObjectDefinition, AnEntryWithoutIOHasNothing)
{
    ZReadDefinition<Definition> read("<DEFINITION ID=\"12\"/>");
    const auto& d = read.definition;
    EXPECT_EQ(read.result, 12);
    EXPECT_EQ(d.getDimensionCount(0, 0, 0), 0);
    EXPECT_TRUE(d.ZgetInputChoices().isEmpty());
    EXPECT_TRUE(d.ZgetOutputChoices().isEmpty());
    EXPECT_EQ(d.ZgetInputOutputOffset(), 0);
    // Propagation is on when nothing turns it off, and with no IO no group is marked used.
    EXPECT_TRUE(d.ZisSupportPropagate());
    for (int g = 0; g < 4; ++g)
        EXPECT_FALSE(d.ZisGroupUsed(g));
}

TEST(ZConnectivityObjectDefinition, CountsAndLabels)
{
    // A count attribute is named after its dimension, and a label attribute adds _n for point n;
    // labels are kept only for points below the stored count.
    ZReadDefinition<Definition> read(
        "<DEFINITION ID=\"12\"><IO G_0_T_0_IN=\"2\" G_0_T_0_IN_0=\"Left\" G_2_T_1_OUT=\"0\" G_2_T_6_OUT=\"-4\" "
        "G_1_T_17_IN=\"3abc\" G_1_T_17_IN_5=\"beyond\" G_1_T_17_IN_2=\"Third\" G_3_T_4_INOUT=\"x\" "
        "INPUTOUTPUT_OFFSET=\"7\" SUPPORT_PROPAGATE=\"false\"/></DEFINITION>");
    const auto& d = read.definition;
    EXPECT_EQ(d.getDimensionCount(0, 0, 0), 2);
    EXPECT_EQ(d.getPointLabel(0, 0, 0, 0), "Left");
    EXPECT_EQ(d.getPointLabel(0, 0, 0, 1), "");
    EXPECT_EQ(d.getDimensionCount(2, 1, 1), 0);  // "0" stores nothing
    EXPECT_EQ(d.getDimensionCount(2, 6, 1), 0);  // nor a negative count
    EXPECT_EQ(d.getDimensionCount(1, 17, 0), 3); // "3abc" counts 3
    EXPECT_EQ(d.getPointLabel(1, 17, 0, 2), "Third");
    EXPECT_EQ(d.getPointLabel(1, 17, 0, 5), ""); // beyond the count
    EXPECT_EQ(d.getDimensionCount(3, 4, 2), 0);  // not a number
    // Point 256 is past any count here, so its label reads empty.
    EXPECT_EQ(d.getPointLabel(0, 0, 0, 256), "");
    EXPECT_EQ(d.getDimensionCount(0, 21, 0), 0); // out of range reads nothing
    EXPECT_EQ(d.ZgetInputOutputOffset(), 7);
    EXPECT_TRUE(d.ZisSupportPropagate()); // only "FALSE" turns it off

    // Groups 0 and 1 hold the positive counts 2 and 3; group 3 has only the unreadable "x", so it
    // stays unused like group 2.
    EXPECT_TRUE(d.ZisGroupUsed(0));
    EXPECT_TRUE(d.ZisGroupUsed(1));
    EXPECT_FALSE(d.ZisGroupUsed(2)); // zero and negative counts set no flag
    EXPECT_FALSE(d.ZisGroupUsed(3));
    // Kinds 0 and 17 and direction IN are marked. Every OUT and INOUT attribute here had a zero,
    // negative or unreadable count, so directions 1 and 2 stay unmarked.
    EXPECT_TRUE(d.ZisKindUsed(0));
    EXPECT_TRUE(d.ZisKindUsed(17));
    EXPECT_FALSE(d.ZisKindUsed(1));
    EXPECT_FALSE(d.ZisKindUsed(6));
    EXPECT_TRUE(d.ZisDirectionUsed(0));
    EXPECT_FALSE(d.ZisDirectionUsed(1));
    EXPECT_FALSE(d.ZisDirectionUsed(2));
    EXPECT_FALSE(d.ZisKindUsed(21));
}

TEST(ZConnectivityObjectDefinition, PropagationIsOffOnlyForFALSE)
{
    ZReadDefinition<Definition> read("<DEFINITION ID=\"1\"><IO SUPPORT_PROPAGATE=\"FALSE\"/></DEFINITION>");
    EXPECT_FALSE(read.definition.ZisSupportPropagate());
}

// Channel choices come from IN_n and OUT_n attributes equal to exactly "TRUE" and from the
// IN_1_TO_64, IN_2_TO_64 and OUT_1_TO_64 range switches. The lists come out ascending, with no
// repeats.
TEST(ZConnectivityObjectDefinition, ChannelChoices)
{
    struct Case
    {
        const char* io;
        juce::Array<int> inputs;
        juce::Array<int> outputs;
    };
    juce::Array<int> oneTo64, twoTo64;
    for (int n = 1; n <= 64; ++n)
    {
        oneTo64.add(n);
        if (n > 1)
            twoTo64.add(n);
    }
    // In case 2 the lowercase range switch is ignored, so only IN_3 and IN_128 count, and IN_129
    // falls outside the single-channel range. Case 4 likewise drops OUT_129 and lists IN_2 before
    // IN_8.
    const Case cases[] = {
        {"IN_1_TO_64=\"TRUE\" IN_3=\"TRUE\"", oneTo64, {}},
        {"IN_1_TO_64=\"true\" IN_3=\"TRUE\" IN_128=\"TRUE\" IN_129=\"TRUE\"", {3, 128}, {}},
        {"IN_2_TO_64=\"TRUE\" OUT_1_TO_64=\"TRUE\" OUT_2=\"TRUE\"", twoTo64, oneTo64},
        {"IN_8=\"TRUE\" IN_2=\"TRUE\" OUT_4=\"TRUE\" OUT_129=\"TRUE\"", {2, 8}, {4}},
    };
    for (const auto& c : cases)
    {
        ZReadDefinition<Definition> read(juce::String("<DEFINITION ID=\"1\"><IO ") + c.io + "/></DEFINITION>");
        EXPECT_EQ(read.definition.ZgetInputChoices(), c.inputs) << c.io;
        EXPECT_EQ(read.definition.ZgetOutputChoices(), c.outputs) << c.io;
        // Each choice text is the channel number in decimal, in the same order as the numbers.
        ASSERT_EQ(read.definition.ZgetInputChoiceTexts().size(), c.inputs.size());
        for (int i = 0; i < c.inputs.size(); ++i)
            EXPECT_EQ(read.definition.ZgetInputChoiceTexts()[i], juce::String(c.inputs[i]));
        EXPECT_EQ(read.definition.ZgetOutputChoiceTexts().size(), c.outputs.size());
    }
}

TEST(ZConnectivityObjectDefinition, ARepeatedDimensionKeepsTheFirstAndChoicesAreJoined)
{
    ZLogCapture log;
    // The second element is tagged "io" in lower case and is still read. Its G_1_T_0_IN repeats
    // the first, so that count and its labels "Second" and "Late" are skipped with one logged
    // line, while G_0_T_1_OUT and IN_4 are taken.
    ZReadDefinition<Definition> read("<DEFINITION ID=\"1\">"
                                     "<IO G_1_T_0_IN=\"2\" G_1_T_0_IN_0=\"First\" IN_2=\"TRUE\"/>"
                                     "<io G_1_T_0_IN=\"5\" G_1_T_0_IN_0=\"Second\" G_1_T_0_IN_1=\"Late\" "
                                     "G_0_T_1_OUT=\"1\" IN_4=\"TRUE\"/>"
                                     "</DEFINITION>");
    const auto& d = read.definition;
    EXPECT_EQ(d.getDimensionCount(1, 0, 0), 2);
    EXPECT_EQ(d.getPointLabel(1, 0, 0, 0), "First");
    EXPECT_EQ(d.getPointLabel(1, 0, 0, 1), ""); // the skipped dimension's labels are not read
    EXPECT_EQ(d.getDimensionCount(0, 1, 1), 1); // the second element's other dimensions are
    EXPECT_EQ(d.ZgetInputChoices(), juce::Array<int>({2, 4}));
    EXPECT_EQ(log.zmessages(),
              juce::StringArray(
                  "ZConnectivityObjectDefinition->ZloadXML: Duplicate IO dimension data for :G_1_T_0_IN. Skipping!"));
}

TEST(ZConnectivityObjectDefinition, AnUnreadableEntryReadsNoLayout)
{
    ZLogCapture log;
    // Without an ID the result is 0 and the IO child is never read, so neither the count nor IN_2
    // appears.
    ZReadDefinition<Definition> read("<DEFINITION><IO G_0_T_0_IN=\"2\" IN_2=\"TRUE\"/></DEFINITION>");
    EXPECT_EQ(read.result, 0);
    EXPECT_EQ(read.definition.getDimensionCount(0, 0, 0), 0);
    EXPECT_TRUE(read.definition.ZgetInputChoices().isEmpty());
}
