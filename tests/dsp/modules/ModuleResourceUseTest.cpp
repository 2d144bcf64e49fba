/*
 * Checks how DSP modules work out their MIPS and memory needs from their definitions, the built-in
 * FIR and room-combiner tables, the channel count and a rate factor. makeModule installs three
 * test definitions into the DSP library once, then builds a configured module from a COMPONENT
 * element. Each test has the module run ZcalculateModuleResource and reads back its needs and
 * percentages. The figures are checked per family, at counts outside the tables, and against the
 * definitions in the catalogue resource.
 */
#include "compile/CompilableTestSupport.h"

#include "definitions/ZDefinitionLibraryManager.h"
#include "definitions/dsp/ZDSPModuleDefinition.h"
#include "dsp/modules/ModuleResourceTables.h"
#include "dsp/modules/ZDSPCompilableComponent.h"
#include "foundation/resources/ZNamedResource.h"
#include "support/ZLogCapture.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
// Figures for every family; 65 a FIR module and 125 the room combiner with hard-coded figures in
// the main family (1) and the earlier family (0), 150 a formula module whose figure for the third
// family (2) counts input channels only.
const char* const definitions[] = {
    "<DEFINITION ID=\"150\" NAME=\"TestMixer\" IS_MULTI_FREQUENCY=\"TRUE\">"
    "<IO G_1_T_0_IN=\"1\" G_2_T_0_OUT=\"1\"/><DSP_FREQUENCY FRQ_1=\"TRUE\" FRQ_4=\"TRUE\"/>"
    "<DSP_OSTREL_MIPS MIPS_BASE=\"10\" MIPS_1_CH=\"100\" MIPS_ADD_CH=\"50\" MEM_BASE=\"1 2 3 4 5 6 7\" "
    "MEM_1_CH=\"10 10 10 10 10 10 10\" MEM_ADD_CH=\"3 0 0 0 0 0 2\"/>"
    "<DSP_QUENTA_MIPS MIPS_BASE=\"10\" MIPS_1_CH=\"100\" MIPS_ADD_CH=\"50\" MEM_BASE=\"1 2 3 4 5 6 7\" "
    "MEM_1_CH=\"10 10 10 10 10 10 10\" MEM_ADD_CH=\"3 0 0 0 0 0 2\"/>"
    "<DSP_VENDRAL_MIPS CH_ONLY=\"TRUE\" MIPS_BASE=\"10\" MIPS_1_CH=\"100\" MIPS_ADD_CH=\"50\" "
    "MEM_BASE=\"0 0 0 0 0 0 0\" MEM_1_CH=\"0 0 0 0 0 0 0\" MEM_ADD_CH=\"0 0 0 0 0 0 0\"/>"
    "</DEFINITION>",
    "<DEFINITION ID=\"65\" NAME=\"TestFIR\" IS_MULTI_FREQUENCY=\"TRUE\">"
    "<IO G_1_T_0_IN=\"1\" G_2_T_0_OUT=\"1\"/><DSP_FREQUENCY FRQ_1=\"TRUE\" FRQ_12=\"TRUE\"/>"
    "<DSP_OSTREL_MIPS MIPS_HARDCODE=\"TRUE\" DM_HARDCODE=\"TRUE\" MIPS_BASE=\"5\" MIPS_1_CH=\"7\" "
    "MEM_BASE=\"1 1 1 1 1 1 1\" MEM_1_CH=\"2 2 2 2 2 2 2\"/>"
    "<DSP_QUENTA_MIPS CH_ONLY=\"TRUE\" MIPS_HARDCODE=\"TRUE\" DM_HARDCODE=\"TRUE\" MIPS_BASE=\"5\" "
    "MIPS_1_CH=\"7\" MEM_BASE=\"1 1 1 1 1 1 1\" MEM_1_CH=\"2 2 2 2 2 2 2\" MEM_ADD_CH=\"4 4 4 4 4 4 4\"/>"
    "</DEFINITION>",
    "<DEFINITION ID=\"125\" NAME=\"TestRoomCombiner\" IS_MULTI_FREQUENCY=\"TRUE\">"
    "<IO G_1_T_0_IN=\"1\" G_2_T_0_OUT=\"1\"/><DSP_FREQUENCY FRQ_1=\"TRUE\"/>"
    "<DSP_OSTREL_MIPS CH_ONLY=\"TRUE\" MIPS_HARDCODE=\"TRUE\" DM_HARDCODE=\"TRUE\" MIPS_1_CH=\"9\" "
    "MEM_1_CH=\"2 2 2 2 2 2 2\" MEM_ADD_CH=\"6 6 6 6 6 6 6\"/>"
    "<DSP_QUENTA_MIPS CH_ONLY=\"TRUE\" MIPS_HARDCODE=\"TRUE\" DM_HARDCODE=\"TRUE\" MIPS_1_CH=\"9\" "
    "MEM_1_CH=\"2 2 2 2 2 2 2\" MEM_ADD_CH=\"6 6 6 6 6 6 6\"/>"
    "</DEFINITION>",
};

// Returns null when the created object is not a compilable component or its attributes fail to
// load; otherwise the caller owns the module. Family becomes DSP_TYPE, and inputs, outputs and
// bands become NUM_IN, NUM_OUT and NUM_FRQ.
std::unique_ptr<ZDSPCompilableComponent> makeModule(int id, int family, int inputs, int outputs, int bands)
{
    zregisterCompilableTestRows();
    // The function-local static runs the definition load once per test process, so later calls
    // reuse the same library entries.
    static const bool defined = []
    {
        auto* library =
            ZDefinitionLibraryManager::zgetInstance().zgetLibrary(ZDefinitionLibraryManager::dspLibraryKind);
        for (const char* text : definitions)
        {
            auto element = juce::parseXML(juce::String(text));
            auto* definition = new ZDSPModuleDefinition();
            const int definitionID = definition->ZloadXML(element.get());
            // Removing by ID before adding makes the test figures replace any definition already
            // held under that ID.
            library->ZremoveDefinitionByID(definitionID);
            library->zaddDefinition(definition);
        }
        return true;
    }();
    juce::ignoreUnused(defined);
    const auto text = "<COMPONENT DEF_ID=\"" + juce::String(id) + "\" DSP_TYPE=\"" + juce::String(family) +
                      "\" NUM_IN=\"" + juce::String(inputs) + "\" NUM_OUT=\"" + juce::String(outputs) +
                      "\" NUM_FRQ=\"" + juce::String(bands) + "\"></COMPONENT>";
    auto element = juce::parseXML(text);
    // The object is created for the given ID and held by a unique_ptr, so it is deleted if the
    // cast or the attribute load fails.
    std::unique_ptr<ZBaseObject> object(ZBaseObject::ZcreateObject(id, nullptr));
    auto* module = dynamic_cast<ZDSPCompilableComponent*>(object.get());
    if (module == nullptr || !module->ZloadXMLAttribute(*element))
        return nullptr;
    // Ownership passes from the base-class pointer to the returned typed pointer; the release
    // comes after the checks, so a failed module is still freed.
    object.release();
    return std::unique_ptr<ZDSPCompilableComponent>(module);
}
} // namespace

// Lookups take positions 1 through the table length, which is 12 for the FIR tables and 32 for the
// room tables; 0 and length + 1 fail.
TEST(ModuleResourceUse, TablesAreReadWhole)
{
    using namespace ZModuleResourceTables;
    EXPECT_EQ(zgetLength(Table::firMIPS), 12);
    EXPECT_EQ(zgetLength(Table::firMemory0), 12);
    EXPECT_EQ(zgetLength(Table::firMemory2), 12);
    EXPECT_EQ(zgetLength(Table::roomMIPS), 32);
    EXPECT_EQ(zgetLength(Table::roomMIPSEarlier), 32);
    EXPECT_EQ(zgetLength(Table::roomMemory0), 32);
    juce::uint32 value = 7;
    EXPECT_TRUE(zlookUp(Table::firMIPS, 12, value));
    EXPECT_EQ(value, 131554u);
    EXPECT_TRUE(zlookUp(Table::roomMIPSEarlier, 32, value));
    EXPECT_EQ(value, 172200u);
    value = 7;
    // A failed lookup must leave the output untouched, so the value is reset to 7 first and
    // checked after both misses.
    EXPECT_FALSE(zlookUp(Table::firMIPS, 0, value));
    EXPECT_FALSE(zlookUp(Table::roomMemory0, 33, value));
    EXPECT_EQ(value, 7u);
}

TEST(ModuleResourceUse, FiguresPerFamilyAndRateFactor)
{
    struct Case
    {
        const char* name;
        int id, family, inputs, outputs, bands, rate;
        juce::uint32 mips, memory0, memory2, memory6;
    };
    // Memory figures that come out odd are raised to the next even number, e.g. the one-channel
    // mixer's memory 2 is MEM_BASE 3 + MEM_1_CH 10 = 13 -> 14. Each rate-factor step doubles MIPS
    // and memory 6 (1260, 2520, 5040; 63 -> 126 -> 252, where 63 alone becomes 64), while memory 0
    // and 2 stay put. The room combiner's memory 2 and 6 follow the channel formula, and for 32
    // channels that gives 2 + 31 x 6 = 188.
    const std::vector<Case> cases = {
        // One channel: the one-channel figures whatever the flags; 1+10 = 11 is odd and becomes 12.
        {"one channel", 150, 1, 1, 1, 1, 0, 110, 12, 14, 18},
        {"one-channel FIR ignores its tables", 65, 1, 1, 1, 1, 0, 12, 4, 4, 4},
        // c = 2 x 3 x 4 = 24: 23 x 50 + 110; memory 0: 23 x 3 + 11 = 80; memory 6: 23 x 2 + 17 = 63 -> 64.
        {"formula", 150, 1, 2, 3, 4, 0, 1260, 80, 14, 64},
        {"formula at rate factor 1", 150, 1, 2, 3, 4, 1, 2520, 80, 14, 126},
        {"formula at rate factor 2", 150, 1, 2, 3, 4, 2, 5040, 80, 14, 252},
        {"earlier family formula", 150, 0, 2, 3, 4, 0, 1260, 80, 14, 64},
        // CH_ONLY in the third family: c = 2.
        {"channels only", 150, 2, 2, 3, 4, 0, 160, 0, 0, 0},
        // FIR in the main family counts input channels (CH_ONLY): c = 3, 4 bands; 3 x 531 is odd;
        // memory 6 by the formula: 2 x 4 + 2 + 1 = 11 -> 12.
        {"FIR", 65, 1, 3, 2, 4, 0, 3 * 16866, 3 * 531 + 1, 3 * 518, 12},
        {"FIR at rate factor 2", 65, 1, 3, 2, 4, 2, 4 * 3 * 16866, 3 * 531 + 1, 3 * 518, 44},
        // The earlier family's FIR tables are zeros; c = 3 x 2 x 12 = 72 channels.
        {"earlier family FIR", 65, 0, 3, 2, 12, 0, 0, 0, 0, 72 * 0 + 4},
        {"room combiner", 125, 1, 5, 1, 1, 0, 16256, 764, 2 + 4 * 6 + 0, 26},
        {"earlier room combiner", 125, 0, 5, 1, 1, 0, 9401, 764, 26, 26},
        {"room combiner of 32", 125, 1, 32, 1, 1, 0, 170400, 8378, 188, 188},
    };
    const juce::uint32 capacities[7] = {1000, 0, 1000, 1000, 1000, 1000, 1000};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto module = makeModule(c.id, c.family, c.inputs, c.outputs, c.bands);
        // ASSERT ends the whole test at the first case whose module can't be built.
        ASSERT_NE(module, nullptr);
        module->ZcalculateModuleResource(100000, capacities, c.rate);
        EXPECT_EQ(module->ZgetMIPSNeed(), c.mips);
        EXPECT_EQ(module->ZgetMemoryNeed(0), c.memory0);
        EXPECT_EQ(module->ZgetMemoryNeed(2), c.memory2);
        EXPECT_EQ(module->ZgetMemoryNeed(6), c.memory6);
        // A percentage is need over capacity times 100: MIPS 1260 over 100000 gives 1.26, and
        // memory 0 of 80 over 1000 gives 8.
        EXPECT_DOUBLE_EQ(module->ZgetMIPSPercentage(), c.mips / 1000.0);
        EXPECT_DOUBLE_EQ(module->ZgetMemoryPercentage(0), c.memory0 / 10.0);
        EXPECT_DOUBLE_EQ(module->ZgetMemoryPercentage(1), 0.0); // capacity 0: unchanged
    }
}

TEST(ModuleResourceUse, CountsOutsideTheTables)
{
    // Every capacity is 0 here, so only the needs are checked, not the percentages.
    const juce::uint32 capacities[7] = {};
    // Above the tables: the log line and the old figure.
    auto fir = makeModule(65, 1, 2, 1, 13);
    ASSERT_NE(fir, nullptr);
    // The figures set first are what an out-of-range count must leave in place.
    fir->ZsetResourceFigures(77, {5, 0, 6, 0, 0, 0, 0}, 0, {});
    {
        ZLogCapture log;
        fir->ZcalculateModuleResource(0, capacities, 0);
        EXPECT_TRUE(log.zmessages().joinIntoString("\n").contains(
            "ZDSPCompilableComponent::ZcalculateModuleResource: FIR exceed number of Frequency Band :!13"));
    }
    EXPECT_EQ(fir->ZgetMIPSNeed(), 77u);
    EXPECT_EQ(fir->ZgetMemoryNeed(0), 6u); // 5, kept, then raised to even
    EXPECT_EQ(fir->ZgetMemoryNeed(2), 6u);

    // 33 channels is one past the 32-entry room tables.
    auto room = makeModule(125, 1, 33, 1, 1);
    room->ZsetResourceFigures(55, {}, 0, {});
    {
        ZLogCapture log;
        room->ZcalculateModuleResource(0, capacities, 0);
        EXPECT_TRUE(log.zmessages().joinIntoString("\n").contains(
            "ZDSPCompilableComponent::ZcalculateModuleResource: Room combiner exceed number of channels :!33"));
    }
    EXPECT_EQ(room->ZgetMIPSNeed(), 55u);

    // Below the tables: 0 (a FIR without bands, a room combiner without channels).
    auto noBands = makeModule(65, 1, 2, 1, 0);
    // Below the tables the preset 99 does not survive: a count of 0 clears the MIPS need.
    noBands->ZsetResourceFigures(99, {}, 0, {});
    noBands->ZcalculateModuleResource(0, capacities, 0);
    EXPECT_EQ(noBands->ZgetMIPSNeed(), 0u);
    auto noChannels = makeModule(125, 1, 0, 1, 4);
    noChannels->ZsetResourceFigures(99, {}, 0, {});
    noChannels->ZcalculateModuleResource(0, capacities, 0);
    EXPECT_EQ(noChannels->ZgetMIPSNeed(), 0u);
    EXPECT_EQ(noChannels->ZgetMemoryNeed(0), 0u);
}

// The catalogue comes from the named resource, and only definitions 65, 66, 125 and 151 are
// loaded; ZloadXML must return each element's own ID.
TEST(ModuleResourceUse, CatalogueModulesWithBuiltInFigures)
{
    int size = 0;
    const char* data = zgetNamedResource("KorvelDSPComponentConf_xml", size);
    ASSERT_NE(data, nullptr);
    auto root = juce::parseXML(juce::String::fromUTF8(data, size));
    ASSERT_NE(root, nullptr);
    std::map<int, std::unique_ptr<ZDSPModuleDefinition>> found;
    for (auto* library : root->getChildWithTagNameIterator("LIBRARY"))
        for (auto* element : library->getChildWithTagNameIterator("DEFINITION"))
        {
            const int id = element->getIntAttribute("ID");
            if (id == 65 || id == 66 || id == 125 || id == 151)
            {
                auto definition = std::make_unique<ZDSPModuleDefinition>();
                ASSERT_EQ(definition->ZloadXML(element), id);
                found[id] = std::move(definition);
            }
        }
    // The size check guards found[id] below, which would otherwise insert an empty pointer for a
    // missing ID.
    ASSERT_EQ(found.size(), 4u);
    for (int id : {65, 66})
    {
        SCOPED_TRACE(id);
        const auto& fir = *found[id];
        EXPECT_TRUE(fir.ZisMultiFrequency());
        // Both FIR definitions offer frequency choices 1 to 12, matching the 12-entry FIR tables.
        EXPECT_EQ(fir.ZgetFrequencyChoices().size(), 12);
        EXPECT_EQ(fir.ZgetFrequencyChoices().getFirst(), 1);
        EXPECT_EQ(fir.ZgetFrequencyChoices().getLast(), 12);
        for (int family : {0, 1, 2})
        {
            EXPECT_TRUE(fir.ZisMipsHardcode(family));
            EXPECT_TRUE(fir.ZisDataMemoryHardcode(family));
        }
    }
    auto* coefficients = found[66]->getParameter(6);
    ASSERT_NE(coefficients, nullptr);
    EXPECT_EQ(coefficients->ZgetValueType(), 4);
    EXPECT_EQ(found[65]->getParameter(6), nullptr);
    EXPECT_TRUE(found[125]->ZisMultiFrequency());
    // 125 is hardcoded and channel-only in family 1, as the test definition for 125 above also is.
    EXPECT_TRUE(found[125]->ZisMipsHardcode(1));
    EXPECT_TRUE(found[125]->ZisChannelOnly(1));
    EXPECT_FALSE(found[151]->ZisMultiFrequency());
    EXPECT_FALSE(found[151]->ZisMipsHardcode(1));
}
