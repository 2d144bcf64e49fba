/*
 * Checks what a DSP module definition reads from its DEFINITION element. This covers the module
 * flags and lists, its DSP and control parameters keyed by a one-byte id, per-family MIPS and
 * memory figures, frequency and delay choices, and the rules deciding whether a sampling rate or
 * processor name is supported. Each test builds a module through the module helper, which wraps
 * the given attributes and children into an element with ID 6, and then queries it. Log lines from
 * refused parameters are captured and compared in order.
 */
#include "DefinitionTestSupport.h"
#include "support/ZLogCapture.h"

#include "definitions/dsp/ZCTLParameterDefinition.h"
#include "definitions/dsp/ZDSPModuleDefinition.h"
#include "definitions/dsp/ZDSPParameterDefinition.h"

#include <gtest/gtest.h>

namespace
{
// Loads a fresh module from an element with the fixed ID 6. The ZloadXML result is ignored, so a
// failed read still returns the module.
std::unique_ptr<ZDSPModuleDefinition> module(const juce::String& attributes, const juce::String& children = {})
{
    auto definition = std::make_unique<ZDSPModuleDefinition>();
    definition->ZloadXML(
        zparseElement("<DEFINITION ID=\"6\" NAME=\"PEQ____0\" " + attributes + ">" + children + "</DEFINITION>").get());
    return definition;
}
} // namespace

TEST(ZDSPModuleDefinition, ReadsTheModuleAttributes)
{
    // Both SUPPORTED_PROCESSOR and EXCLUDED_PROCESSOR are given, and only the allow list is read.
    // The IO child's IN_2 set to TRUE yields 2 as the only input choice.
    auto m = module("SUPPORTED_PROCESSOR=\"(A)(B)\" EXCLUDED_PROCESSOR=\"(C)\" EXCLUDED_SAMPLING_RATE=\"96000\" "
                    "EXCLUSIVE_MOD_ID=\"53 55\" OBSOLETE=\"TRUE\" IS_SIGNAL_SOURCE=\"TRUE\" IS_SIGNAL_OUTPUT=\"TRUE\" "
                    "IS_USE_AUX=\"TRUE\" IS_MULTI_FREQUENCY=\"TRUE\" DEFINED_PARAM=\"TRUE\" AUX_NAME=\"Band\" "
                    "IS_PHYSICAL_IO=\"TRUE\" IS_NETWORK_IO=\"TRUE\" IS_TAVEL_NETWORK_IO=\"TRUE\" NO_PRESET=\"TRUE\" "
                    "SUPPORT_EXPORT_CONFIG=\"TRUE\"",
                    "<IO G_1_T_0_IN=\"1\" IN_2=\"TRUE\"/>");
    EXPECT_EQ(m->ZgetID(), 6);
    EXPECT_EQ(m->ZgetSupportedProcessors(), "(A)(B)");
    EXPECT_EQ(m->ZgetExcludedProcessors(), ""); // not read beside an allow list
    EXPECT_EQ(m->ZgetExcludedSamplingRates(), "96000");
    EXPECT_EQ(m->ZgetExclusiveModuleIds(), juce::Array<int>({53, 55}));
    EXPECT_TRUE(m->ZisObsolete());
    EXPECT_TRUE(m->ZisSignalSource());
    EXPECT_TRUE(m->ZisSignalOutput());
    EXPECT_TRUE(m->ZisUseAux());
    EXPECT_TRUE(m->ZisMultiFrequency());
    EXPECT_TRUE(m->ZisDefinedParam());
    EXPECT_EQ(m->ZgetAuxName(), "Band");
    EXPECT_TRUE(m->ZisPhysicalIO());
    EXPECT_TRUE(m->ZisNetworkIO());
    EXPECT_TRUE(m->ZisTavelNetworkIO());
    EXPECT_TRUE(m->ZisNoPreset());
    EXPECT_TRUE(m->ZisSupportExportConfig());
    EXPECT_EQ(m->getDimensionCount(1, 0, 0), 1); // the connectivity layout is read too
    EXPECT_EQ(m->ZgetInputChoices(), juce::Array<int>({2}));

    // IS_SIGNAL_SOURCE in lowercase reads false, and EXCLUDED_PROCESSOR is read here because no
    // allow list is present.
    auto plain = module("IS_SIGNAL_SOURCE=\"true\" EXCLUDED_PROCESSOR=\"(C)\"");
    EXPECT_FALSE(plain->ZisSignalSource());
    EXPECT_EQ(plain->ZgetExcludedProcessors(), "(C)");
}

TEST(ZDSPModuleDefinition, ExclusiveModulesAreAtMost255)
{
    juce::StringArray ids;
    for (int i = 1; i <= 300; ++i)
        ids.add(juce::String(i));
    // Of 300 ids only the first 255 are kept, so the last one kept is 255.
    auto m = module("EXCLUSIVE_MOD_ID=\"" + ids.joinIntoString(" ") + "\"");
    EXPECT_EQ(m->ZgetExclusiveModuleIds().size(), 255);
    EXPECT_EQ(m->ZgetExclusiveModuleIds().getLast(), 255);
}

TEST(ZDSPModuleDefinition, Parameters)
{
    ZLogCapture log;
    // DSP_PARAMETER children are read first in document order, then CTL_PARAMETER children, as the
    // log order shows. The duplicate 3 is reported last because the control parameter Late meets
    // Mute, which already holds key 3. A parameter without ID takes 0, ids from 128 up or below 0
    // are refused with a line, and the OTHER child is ignored.
    auto m = module("", "<DSP_PARAMETER ID=\"5\" NAME=\"Gain\"/>"
                        "<DSP_PARAMETER ID=\"5\" NAME=\"Again\"/>"
                        "<CTL_PARAMETER ID=\"3\" NAME=\"Late\"/>"
                        "<DSP_PARAMETER ID=\"3\" NAME=\"Mute\"/>"
                        "<DSP_PARAMETER NAME=\"Bypass\"/>"
                        "<DSP_PARAMETER ID=\"127\" NAME=\"Last\"/>"
                        "<DSP_PARAMETER ID=\"128\" NAME=\"TooHigh\"/>"
                        "<DSP_PARAMETER ID=\"200\" NAME=\"Negative\"/>"
                        "<DSP_PARAMETER ID=\"300\" NAME=\"Folded\"/>"
                        "<DSP_PARAMETER ID=\"-1\" NAME=\"Below\"/>"
                        "<CTL_PARAMETER ID=\"9\" NAME=\"Control\"/>"
                        "<OTHER ID=\"11\"/>");
    // DSP parameters first in catalogue order, then the control-side ones.
    EXPECT_EQ(m->getParameterIds(), juce::Array<int>({5, 3, 0, 127, 9}));
    EXPECT_EQ(m->getParameter(5)->ZgetName(), "Gain");
    EXPECT_EQ(m->getParameter(3)->ZgetName(), "Mute");
    EXPECT_NE(dynamic_cast<ZDSPParameterDefinition*>(m->getParameter(0)), nullptr);
    EXPECT_NE(dynamic_cast<ZCTLParameterDefinition*>(m->getParameter(9)), nullptr);
    // An id the one-byte key cannot carry is refused, never folded onto another parameter.
    EXPECT_EQ(m->getParameter(44), nullptr);
    EXPECT_EQ(m->getParameter(-56), nullptr);
    EXPECT_EQ(m->getParameter(300), nullptr);
    // The OTHER child with ID 11 adds no parameter.
    EXPECT_EQ(m->getParameter(11), nullptr);
    EXPECT_EQ(log.zmessages(), juce::StringArray({
                                   "ZDSPModuleDefinition->ZloadXML: Duplicate parameter ID :5",
                                   "ZDSPModuleDefinition->ZloadXML: Parameter ID out of range :128 in module 6",
                                   "ZDSPModuleDefinition->ZloadXML: Parameter ID out of range :200 in module 6",
                                   "ZDSPModuleDefinition->ZloadXML: Parameter ID out of range :300 in module 6",
                                   "ZDSPModuleDefinition->ZloadXML: Parameter ID out of range :-1 in module 6",
                                   "ZDSPModuleDefinition->ZloadXML: Duplicate parameter ID :3",
                               }));
}

TEST(ZDSPModuleDefinition, FamilyFigures)
{
    // DSP_QUENTA_MIPS fills family 1 and DSP_OSTREL_MIPS family 0, as the getters below show.
    auto m = module("", "<DSP_QUENTA_MIPS CH_ONLY=\"TRUE\" MIPS_HARDCODE=\"TRUE\" DM_HARDCODE=\"TRUE\" "
                        "SINGLE_MIPS=\"TRUE\" MIPS_BASE=\"100\" MIPS_1_CH=\"250\" MIPS_ADD_CH=\"200\" "
                        "PER_CORE_LIMIT=\"4\" SINGLE_MIPS_GROUP=\"2\" SINGLE_DM_GROUP=\"3\" "
                        "MEM_BASE=\"1 2 3 4 5 6 7 8\" MEM_1_CH=\"6\" MEM_ADD_CH=\"6  8\" SINGLE_DM_BASE=\" 9\t10\"/>"
                        "<dsp_ostrel_mips MIPS_BASE=\"11\" MEM_BASE=\"5\"/>"
                        "<DSP_OSTREL_MIPS MIPS_1_CH=\"12\"/>");
    EXPECT_TRUE(m->ZisChannelOnly(1));
    EXPECT_TRUE(m->ZisMipsHardcode(1));
    EXPECT_TRUE(m->ZisDataMemoryHardcode(1));
    EXPECT_TRUE(m->ZisSingleMips(1));
    EXPECT_EQ(m->ZgetMipsBase(1), 100);
    EXPECT_EQ(m->ZgetMips1Ch(1), 250);
    EXPECT_EQ(m->ZgetMipsAddCh(1), 200);
    EXPECT_EQ(m->ZgetPerCoreLimit(1), 4);
    EXPECT_EQ(m->ZgetSingleMipsGroup(1), 2);
    EXPECT_EQ(m->ZgetSingleDataMemoryGroup(1), 3);
    for (int kind = 0; kind < 7; ++kind)
        EXPECT_EQ(m->ZgetMemoryBase(1, kind), kind + 1); // the eighth number is ignored
    // MEM_1_CH holds one number, so kind 1 reads 0.
    EXPECT_EQ(m->ZgetMemory1Ch(1, 0), 6);
    EXPECT_EQ(m->ZgetMemory1Ch(1, 1), 0);
    EXPECT_EQ(m->ZgetMemoryAddCh(1, 0), 6);
    EXPECT_EQ(m->ZgetMemoryAddCh(1, 1), 0); // two separators in a row: an empty item
    EXPECT_EQ(m->ZgetMemoryAddCh(1, 2), 8);
    // The leading space of SINGLE_DM_BASE adds no empty item, and the tab separates 9 from 10.
    EXPECT_EQ(m->ZgetSingleDataMemoryBase(1, 0), 9);
    EXPECT_EQ(m->ZgetSingleDataMemoryBase(1, 1), 10);

    // A later element of a family replaces the earlier one; the third family has all zeros.
    EXPECT_EQ(m->ZgetMipsBase(0), 0);
    // Family 0 ends with MIPS_1_CH 12 and neither value of the lowercase element, MIPS_BASE 11 and
    // MEM_BASE 5.
    EXPECT_EQ(m->ZgetMips1Ch(0), 12);
    EXPECT_EQ(m->ZgetMemoryBase(0, 0), 0);
    EXPECT_EQ(m->ZgetMipsBase(2), 0);
    EXPECT_FALSE(m->ZisChannelOnly(2));
    // Out of range reads nothing.
    EXPECT_EQ(m->ZgetMipsBase(3), 0);
    // Kind 7 and family -1 lie outside the stored ranges and give 0.
    EXPECT_EQ(m->ZgetMemoryBase(1, 7), 0);
    EXPECT_EQ(m->ZgetMemoryBase(-1, 0), 0);
}

TEST(ZDSPModuleDefinition, FrequencyAndDelayChoices)
{
    // FRQ_33 set to TRUE is still not offered, and FRQ_2 in lowercase reads false. DELAY_9 is
    // dropped in the same way, so each list stops short of those numbers. The texts are the
    // decimal choices in the same order.
    auto m =
        module("", "<DSP_FREQUENCY FRQ_10=\"TRUE\" FRQ_15=\"TRUE\" FRQ_31=\"TRUE\" FRQ_33=\"TRUE\" FRQ_2=\"true\"/>"
                   "<DSP_DELAY DELAY_1=\"TRUE\" DELAY_8=\"TRUE\" DELAY_9=\"TRUE\"/>");
    EXPECT_EQ(m->ZgetFrequencyChoices(), juce::Array<int>({10, 15, 31}));
    EXPECT_EQ(m->ZgetFrequencyChoiceTexts(), juce::StringArray({"10", "15", "31"}));
    EXPECT_EQ(m->ZgetDelayChoices(), juce::Array<int>({1, 8}));
    EXPECT_EQ(m->ZgetDelayChoiceTexts(), juce::StringArray({"1", "8"}));
}

TEST(ZDSPModuleDefinition, SamplingRateSupport)
{
    // Each case gives the excluded list, a rate and whether that rate should count as supported.
    const struct
    {
        const char* excluded;
        int rate;
        bool supported;
    } cases[] = {
        {"", 96000, true},
        {"96000", 96000, false},
        {"96000", 9600, true}, // whole values, never a part of one
        {"96000", 48000, true},
        {"96000", 960000, true},
        {"96000 192000", 192000, false},
        {"96000,192000", 192000, false},
        {"96000\t192000", 192000, false},
        {"96000 192000", 19200, true},
        {"abc96000", 96000, true},
    };
    // Rates are matched against whole items split on space, comma or tab, so 9600, 19200 and
    // 960000 do not match 96000 or 192000. abc96000 matches no rate, and an empty list excludes
    // none.
    for (const auto& c : cases)
        EXPECT_EQ(
            module(juce::String("EXCLUDED_SAMPLING_RATE=\"") + c.excluded + "\"")->ZisSamplingRateSupported(c.rate),
            c.supported)
            << c.excluded << " " << c.rate;
}

TEST(ZDSPModuleDefinition, ProcessorSupport)
{
    // Each case gives the module attributes, a processor name and the expected answer.
    const struct
    {
        const char* attributes;
        const char* processor;
        bool supported;
    } cases[] = {
        {"", "QUENTA_DSP", true},
        {"", "", false},
        {"SUPPORTED_PROCESSOR=\"(QUENTA_DSP)(VENDRAL_DSP)\"", "QUENTA_DSP", true},
        {"SUPPORTED_PROCESSOR=\"(QUENTA_DSP)(VENDRAL_DSP)\"", "VENDRAL_DSP", true},
        {"SUPPORTED_PROCESSOR=\"(QUENTA_DSP)(VENDRAL_DSP)\"", "QUENTA", false}, // part of a name
        {"SUPPORTED_PROCESSOR=\"(QUENTA_DSP)(VENDRAL_DSP)\"", "OSTREL_DSP", false},
        {"SUPPORTED_PROCESSOR=\"(QUENTA_DSP)(VENDRAL_DSP)\"", "", false},
        {"EXCLUDED_PROCESSOR=\"(OSTREL_DSP)\"", "OSTREL_DSP", false},
        {"EXCLUDED_PROCESSOR=\"(OSTREL_DSP)\"", "QUENTA_DSP", true},
        {"EXCLUDED_PROCESSOR=\"(OSTREL_DSP)\"", "OSTREL", true},
        {"SUPPORTED_PROCESSOR=\"(A)\" EXCLUDED_PROCESSOR=\"(A)\"", "A", true}, // the allow list decides
    };
    // With no lists, a non-empty name is supported and the empty name is not. A list entry must
    // equal the whole name inside its parentheses. When both lists are present, only the allow
    // list is consulted.
    for (const auto& c : cases)
        EXPECT_EQ(module(c.attributes)->ZisProcessorSupported(c.processor), c.supported)
            << c.attributes << " " << c.processor;
}

TEST(ZDSPModuleDefinition, AnUnreadableEntryReadsNothingElse)
{
    ZLogCapture log;
    ZDSPModuleDefinition m;
    // Without an ID, ZloadXML returns 0 and the module keeps its defaults: the TRUE flag and the
    // parameter child are not read.
    EXPECT_EQ(
        m.ZloadXML(zparseElement("<DEFINITION IS_SIGNAL_SOURCE=\"TRUE\"><DSP_PARAMETER ID=\"1\"/></DEFINITION>").get()),
        0);
    EXPECT_FALSE(m.ZisSignalSource());
    EXPECT_TRUE(m.getParameterIds().isEmpty());
}
