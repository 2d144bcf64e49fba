/*
 * Checks how ZGraphControlReference reads and writes its GRAPH_CONTROL element. It covers which
 * parameter-role attributes each graph type takes, and how the legacy type 100 lets the type
 * already set pick an attribute set. It also checks the exact text written and its round trip, the
 * escaping of a quoted name, copying, and failure reporting. The helpers wrap ZsaveXML and
 * ZloadXML, and flatten the role and fixed fields into vectors, so each case compares a whole set
 * in one expectation.
 */
#include "addressing/parameters/ZGraphControlReference.h"
#include "support/ZFailingOutputStream.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Saves into memory and fails the running test if ZsaveXML returns false; the text is returned so
// tests can compare whole strings, including the leading newline the writer emits.
juce::String written(const ZGraphControlReference& graph)
{
    juce::MemoryOutputStream out;
    EXPECT_TRUE(graph.ZsaveXML(out));
    return out.toString();
}

// ASSERT_NE in a void helper only returns from the helper, so a parse failure skips the load while
// the calling test goes on; the XML is printed to show which case failed.
void loadFrom(ZGraphControlReference& graph, const juce::String& xml)
{
    const auto element = juce::parseXML(xml);
    ASSERT_NE(element, nullptr) << xml;
    EXPECT_TRUE(graph.ZloadXML(*element));
}

// The order is gain, frequency, band, slope, angle, bypass, type, which is the column order of
// every roles vector in the case tables; -1 there means the role was not read.
std::vector<int> rolesOf(const ZGraphControlReference& g)
{
    return {g.gainParam, g.freqParam, g.bandParam, g.slopeParam, g.angleParam, g.bypassParam, g.typeParam};
}

std::vector<int> fixedOf(const ZGraphControlReference& g)
{
    return {g.fixedParams[0], g.fixedParams[1], g.fixedParams[2], g.fixedParams[3], g.fixedParams[4]};
}

// Gives every role an id from 10 to 16 and a band count of 4. It starts with a space so it can
// follow other attributes. Any role a type does not read therefore shows as -1 rather than its id.
const char* const everyRole = " GRAPH_GAIN_PARAM_ID=\"10\" GRAPH_FREQ_PARAM_ID=\"11\" GRAPH_BAND_PARAM_ID=\"12\" "
                              "GRAPH_SLOPE_PARAM_ID=\"13\" GRAPH_ANGLE_PARAM_ID=\"14\" GRAPH_BYPASS_PARAM_ID=\"15\" "
                              "GRAPH_TYPE_PARAM_ID=\"16\" GRAPH_NUM_BAND=\"4\"";
} // namespace

// Every type gets the same attributes, so the expected vectors show what each type picks. Type 3
// keeps only frequency 11, angle 14 and bypass 15. Types 5 and 6 read slope and type and report 1
// band, though the element says 4. Types 8 and 9 read no role and instead fill fixed ids.
TEST(ZGraphControlReference, EachTypeReadsOnlyItsRoles)
{
    struct Case
    {
        int type;
        std::vector<int> roles;
        std::vector<int> fixed;
        int bands;
    } cases[] = {
        {0, {10, 11, 12, -1, -1, 15, -1}, {-1, -1, -1, -1, -1}, 4},
        {1, {10, 11, 12, -1, -1, 15, -1}, {-1, -1, -1, -1, -1}, 4},
        {2, {10, 11, 12, -1, -1, 15, -1}, {-1, -1, -1, -1, -1}, 4},
        {3, {-1, 11, -1, -1, 14, 15, -1}, {-1, -1, -1, -1, -1}, 4},
        {4, {-1, 11, 12, -1, -1, 15, -1}, {-1, -1, -1, -1, -1}, 4},
        {5, {-1, 11, -1, 13, -1, 15, 16}, {-1, -1, -1, -1, -1}, 1},
        {6, {-1, 11, -1, 13, -1, 15, 16}, {-1, -1, -1, -1, -1}, 1},
        {7, {10, -1, -1, -1, -1, 15, -1}, {-1, -1, -1, -1, -1}, 4},
        {8, {-1, -1, -1, -1, -1, -1, -1}, {0, 1, 3, 4, -1}, 4},
        {9, {-1, -1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, 6}, 4},
    };
    for (const auto& c : cases)
    {
        // A fresh object per case, so no field read for one type can leak into the next.
        ZGraphControlReference graph;
        loadFrom(graph, "<GRAPH_CONTROL GRAPH_TYPE=\"" + juce::String(c.type) +
                            "\" GRAPH_MODULE_ID=\"7\" GRAPH_MODULE_DEF_NAME=\"Peq\"" + everyRole + "/>");
        EXPECT_EQ(graph.graphType, c.type);
        EXPECT_EQ(graph.moduleID, 7);
        EXPECT_EQ(graph.moduleDefName, "Peq");
        EXPECT_EQ(rolesOf(graph), c.roles) << c.type;
        EXPECT_EQ(fixedOf(graph), c.fixed) << c.type;
        EXPECT_EQ(graph.numBands, c.bands) << c.type;
    }
}

// The element says GRAPH_TYPE 100, yet graphType keeps the value set before loading, and that
// preset picks the attributes. With 0, the plain gain, frequency, band and bypass are read and
// bands become 8, not the element's 3. With 5, the HP set is read; with 6, the LP set; with 3,
// nothing is read and bands become 0.
TEST(ZGraphControlReference, TheLegacyLoudspeakerGraphReadsThePresetTypesAttributes)
{
    const juce::String element =
        "<GRAPH_CONTROL GRAPH_TYPE=\"100\" GRAPH_MODULE_ID=\"9\" GRAPH_GAIN_PARAM_ID=\"1\" GRAPH_FREQ_PARAM_ID=\"2\" "
        "GRAPH_BAND_PARAM_ID=\"3\" GRAPH_BYPASS_PARAM_ID=\"4\" GRAPH_HP_FREQ_PARAM_ID=\"5\" "
        "GRAPH_HP_SLOPE_PARAM_ID=\"6\" GRAPH_HP_BYPASS_PARAM_ID=\"7\" GRAPH_HP_TYPE_PARAM_ID=\"8\" "
        "GRAPH_LP_FREQ_PARAM_ID=\"9\" GRAPH_LP_SLOPE_PARAM_ID=\"10\" GRAPH_LP_BYPASS_PARAM_ID=\"11\" "
        "GRAPH_LP_TYPE_PARAM_ID=\"12\" GRAPH_NUM_BAND=\"3\"/>";
    struct Case
    {
        int presetType;
        std::vector<int> roles;
        int bands;
    } cases[] = {{0, {1, 2, 3, -1, -1, 4, -1}, 8},
                 {5, {-1, 5, -1, 6, -1, 7, 8}, 1},
                 {6, {-1, 9, -1, 10, -1, 11, 12}, 1},
                 {3, {-1, -1, -1, -1, -1, -1, -1}, 0}};
    for (const auto& c : cases)
    {
        ZGraphControlReference graph;
        // Must be set before loading, because the load reads it to choose the attribute set.
        graph.graphType = c.presetType;
        loadFrom(graph, element);
        EXPECT_EQ(graph.graphType, c.presetType);
        EXPECT_EQ(graph.moduleID, 9);
        EXPECT_EQ(rolesOf(graph), c.roles) << c.presetType;
        EXPECT_EQ(graph.numBands, c.bands) << c.presetType;
    }
}

// Attributes come out as type, module id, definition name, then only the roles that are set, in
// role order; slope, angle and type stay at -1 and are left out. The band count comes last.
// Reading that text back and writing again must give identical text.
TEST(ZGraphControlReference, WritesTheRolesInOrderAndReadsBackEqual)
{
    ZGraphControlReference graph;
    graph.moduleID = 12;
    graph.moduleDefName = "Peq";
    graph.gainParam = 3;
    graph.freqParam = 1;
    graph.bandParam = 2;
    graph.bypassParam = 0;
    graph.numBands = 5;
    const juce::String xml = written(graph);
    EXPECT_EQ(xml, "\n<GRAPH_CONTROL GRAPH_TYPE=\"0\" GRAPH_MODULE_ID=\"12\" GRAPH_MODULE_DEF_NAME=\"Peq\" "
                   "GRAPH_GAIN_PARAM_ID=\"3\" GRAPH_FREQ_PARAM_ID=\"1\" GRAPH_BAND_PARAM_ID=\"2\" "
                   "GRAPH_BYPASS_PARAM_ID=\"0\" GRAPH_NUM_BAND=\"5\">\n</GRAPH_CONTROL>");
    ZGraphControlReference back;
    loadFrom(back, xml);
    EXPECT_EQ(written(back), xml);
    EXPECT_EQ(rolesOf(back), rolesOf(graph));

    // A default object writes only the type, the module id and an empty name, with no role or band
    // attribute.
    EXPECT_EQ(written(ZGraphControlReference()),
              "\n<GRAPH_CONTROL GRAPH_TYPE=\"0\" GRAPH_MODULE_ID=\"0\" GRAPH_MODULE_DEF_NAME=\"\">\n</GRAPH_CONTROL>");
}

// Type 8 fills fixed parameters when loaded, but none of them appear in the written text. An
// element without GRAPH_TYPE reads as type 0 and still yields its gain role.
TEST(ZGraphControlReference, FixedParametersAreNeverWritten)
{
    ZGraphControlReference graph;
    loadFrom(graph, "<GRAPH_CONTROL GRAPH_TYPE=\"8\"/>");
    EXPECT_EQ(written(graph),
              "\n<GRAPH_CONTROL GRAPH_TYPE=\"8\" GRAPH_MODULE_ID=\"0\" GRAPH_MODULE_DEF_NAME=\"\">\n</GRAPH_CONTROL>");
    ZGraphControlReference missingType;
    loadFrom(missingType, "<GRAPH_CONTROL GRAPH_GAIN_PARAM_ID=\"2\"/>");
    EXPECT_EQ(missingType.graphType, 0);
    EXPECT_EQ(missingType.gainParam, 2);
}

// The name holds an escaped quote and text shaped like an attribute. Writing must escape it again,
// so the reparsed element has exactly three attributes. The name comes back verbatim and graphType
// stays 0.
TEST(ZGraphControlReference, ADefinitionNameWithAQuoteCannotAddAnAttribute)
{
    ZGraphControlReference graph;
    loadFrom(graph, "<GRAPH_CONTROL GRAPH_MODULE_DEF_NAME=\"a&quot; GRAPH_TYPE=&quot;3&lt;&amp;\"/>");
    const juce::String xml = written(graph);
    const auto element = juce::parseXML(xml);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->getNumAttributes(), 3);
    ZGraphControlReference back;
    loadFrom(back, xml);
    EXPECT_EQ(back.moduleDefName, "a\" GRAPH_TYPE=\"3<&");
    EXPECT_EQ(back.graphType, 0);
}

// Fields changed after loading, slope 9 and 2 bands, must travel with the copy. The later copy
// from null must leave it as it was, so both texts still match.
TEST(ZGraphControlReference, CopyTakesEveryFieldAndIgnoresNull)
{
    ZGraphControlReference source;
    loadFrom(source, "<GRAPH_CONTROL GRAPH_TYPE=\"8\" GRAPH_MODULE_ID=\"4\" GRAPH_MODULE_DEF_NAME=\"X\"/>");
    source.slopeParam = 9;
    source.numBands = 2;
    ZGraphControlReference copy;
    copy.ZcopyFrom(&source);
    copy.ZcopyFrom(nullptr);
    EXPECT_EQ(written(copy), written(source));
    EXPECT_EQ(fixedOf(copy), fixedOf(source));
}

TEST(ZGraphControlReference, AFailedWriteReportsFalse)
{
    ZGraphControlReference graph;
    graph.gainParam = 1;
    graph.numBands = 1;
    // The stream takes the given number of writes and refuses the next. An attempt count of
    // accepted + 1 shows that ZsaveXML stops at the first refused write, for each of the first
    // five writes.
    for (int accepted = 0; accepted < 5; ++accepted)
    {
        ZFailingOutputStream out(accepted);
        EXPECT_FALSE(graph.ZsaveXML(out)) << accepted;
        EXPECT_EQ(out.attempts, accepted + 1) << accepted;
    }
}
