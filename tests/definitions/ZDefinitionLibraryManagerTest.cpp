/*
 * Checks the definition library manager against the built-in catalogues that the shared fixture
 * loads in SetUp and clears in TearDown. It covers per-kind entry counts and a golden table of
 * fixed entries resolved by id and by name. It also checks the cross-references between device
 * processors, DSP modules and I/O boards, and reads a few starter entries through to their
 * figures. Two tests change the loaded state themselves: one clears the manager and loads its own
 * catalogue list, and one adds a clashing entry to the container library. The golden files are
 * read from the folder named by the ZDEFINITIONS_GOLDEN_DIR macro.
 */
#include "DefinitionTestSupport.h"
#include "LoadedCataloguesFixture.h"
#include "support/ZLogCapture.h"

#include "definitions/ZDefinitionLibraryManager.h"
#include "definitions/catalogues/ZContainerDefinition.h"
#include "definitions/catalogues/ZControlDefinition.h"
#include "definitions/catalogues/ZEditorDefinition.h"
#include "definitions/catalogues/ZIODefinition.h"
#include "definitions/catalogues/ZLinkDefinition.h"
#include "definitions/catalogues/ZMiniPanelDefinition.h"
#include "definitions/catalogues/ZSystemComponentDefinition.h"
#include "definitions/devices/ZDeviceProcessorDefinition.h"
#include "definitions/devices/ZIOBoardDefinition.h"
#include "definitions/dsp/ZDSPModuleDefinition.h"
#include "definitions/dsp/ZDSPParameterDefinition.h"

#include <gtest/gtest.h>

namespace
{
using Manager = ZDefinitionLibraryManager;

// Only renames the shared fixture, so these tests run under their own suite name with the built-in
// catalogues already loaded.
class LoadedManager : public ZLoadedCataloguesFixture
{
};

// Reads a golden file whole. A missing file gives an empty string, so the table walk below finds
// no lines and fails on the final count (0 instead of 255), not on a parse.
juce::String goldenFile(const juce::String& name)
{
    return juce::File(ZDEFINITIONS_GOLDEN_DIR).getChildFile(name).loadFileAsString();
}

// Maps a library kind number to the class its entries must have. The three control kinds share
// ZControlDefinition, and the ctl kind holds DSP module definitions. Device processor, I/O board
// and DSP kinds are not listed, so a golden row of one of those kinds would fall to default and
// fail.
bool isOfKind(const ZObjectDefinition* definition, int kindNumber)
{
    switch (kindNumber)
    {
    case Manager::ioLibraryKind:
        return dynamic_cast<const ZIODefinition*>(definition) != nullptr;
    case Manager::linkLibraryKind:
        return dynamic_cast<const ZLinkDefinition*>(definition) != nullptr;
    case Manager::containerLibraryKind:
        return dynamic_cast<const ZContainerDefinition*>(definition) != nullptr;
    case Manager::editorLibraryKind:
        return dynamic_cast<const ZEditorDefinition*>(definition) != nullptr;
    case Manager::controlLibraryKind:
    case Manager::thirdPartyControlLibraryKind:
    case Manager::genericControlLibraryKind:
        return dynamic_cast<const ZControlDefinition*>(definition) != nullptr;
    case Manager::ctlLibraryKind:
        return dynamic_cast<const ZDSPModuleDefinition*>(definition) != nullptr;
    case Manager::miniPanelLibraryKind:
        return dynamic_cast<const ZMiniPanelDefinition*>(definition) != nullptr;
    case Manager::systemComponentLibraryKind:
        return dynamic_cast<const ZSystemComponentDefinition*>(definition) != nullptr;
    default:
        return false;
    }
}
} // namespace

// The loader must report success and log nothing beyond the two missing-user-catalogue warnings
// the fixture already removed. Any other line is joined into the failure message so it can be read
// directly.
TEST_F(LoadedManager, EveryBuiltInCatalogueLoadsCleanly)
{
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(loadLines.isEmpty()) << loadLines.joinIntoString("\n");
    // Expected number of ids per library kind after the built-in load; adding or removing a
    // catalogue entry must change the matching figure here.
    const std::pair<int, int> counts[] = {
        {Manager::ioLibraryKind, 26},
        {Manager::linkLibraryKind, 22},
        {Manager::containerLibraryKind, 45},
        {Manager::editorLibraryKind, 23},
        {Manager::deviceProcessorLibraryKind, 6},
        {Manager::ioBoardLibraryKind, 8},
        {Manager::dspLibraryKind, 39},
        {Manager::controlLibraryKind, 40},
        {Manager::thirdPartyControlLibraryKind, 4},
        {Manager::genericControlLibraryKind, 7},
        {Manager::ctlLibraryKind, 60},
        {Manager::systemComponentLibraryKind, 22},
        {Manager::miniPanelLibraryKind, 6},
    };
    // The kind number is streamed with each failure, so a mismatch names the library whose count
    // drifted.
    for (const auto& [kind, count] : counts)
        EXPECT_EQ(manager.zgetDefinitionIDList(kind).size(), count) << kind;
}

// Every entry the fixed catalogues give resolves by id and by name to one definition of its kind.
TEST_F(LoadedManager, EveryFixedEntryResolvesByIdAndByName)
{
    juce::StringArray lines;
    // The golden table holds one fixed entry per line; addLines splits on line breaks.
    lines.addLines(goldenFile("catalogue_entries.tsv"));
    int walked = 0;
    for (const auto& line : lines)
    {
        // Blank lines and lines starting with '#' are skipped and not counted toward the 255
        // below.
        if (line.isEmpty() || line.startsWithChar('#'))
            continue;
        // Cells are split on tabs only, with no quote characters, so a description may contain
        // spaces. The six columns are kind, id, name, description, first category and drag type.
        const auto cells = juce::StringArray::fromTokens(line, "\t", "");
        ASSERT_EQ(cells.size(), 6) << line;
        const int kind = cells[0].getIntValue();
        const int id = cells[1].getIntValue();

        // The manager's global lookup must return the same object as the entry's own library. If
        // another library also held this id and won the global lookup, the kind and library checks
        // below would fail.
        auto* byId = manager.ZgetDefinition(id);
        ASSERT_NE(byId, nullptr) << id;
        EXPECT_TRUE(isOfKind(byId, kind)) << id;
        EXPECT_EQ(manager.zgetLibrary(kind)->ZfindDefinition(id), byId) << id;
        EXPECT_EQ(manager.ZgetDefinitionByName(cells[2]), byId) << cells[2];
        EXPECT_EQ(byId->ZgetID(), id);
        EXPECT_EQ(byId->ZgetName(), cells[2]);
        EXPECT_EQ(byId->ZgetDescription(), cells[3]) << id;
        EXPECT_EQ(byId->ZgetCategory1(), cells[4]) << id;
        // Only dragable definitions carry a drag type; for other entries the sixth cell is
        // required to exist but is not compared.
        if (auto* dragable = dynamic_cast<ZDragableDefinition*>(byId))
        {
            EXPECT_EQ(dragable->ZgetDragType(), cells[5]) << id;
        }
        ++walked;
    }
    // Must equal the number of data lines in the golden file, so a truncated or padded table fails
    // here even when every row it has passes.
    EXPECT_EQ(walked, 255);
}

// The authored catalogues hold together: every id they name resolves to the right kind, and every
// parameter is usable.
TEST_F(LoadedManager, AuthoredCataloguesAreConsistent)
{
    // all<> records a failure for any id whose entry is not the requested class, so these three
    // calls also check the classes of the device processor, DSP and I/O board libraries.
    const auto processors = all<ZDeviceProcessorDefinition>(Manager::deviceProcessorLibraryKind);
    const auto modules = all<ZDSPModuleDefinition>(Manager::dspLibraryKind);
    const auto boards = all<ZIOBoardDefinition>(Manager::ioBoardLibraryKind);

    for (auto* processor : processors)
    {
        // Processor 610000 skips both its module references and the memory check below.
        if (processor->ZgetID() == 610000)
            continue;
        // Each of the processor's hardware, system and CPU module ids must resolve to a DSP module
        // that lists this processor, by name, as supported.
        for (int moduleId : {processor->ZgetHWModuleDefinition(), processor->ZgetSysModuleDefinition(),
                             processor->ZgetCPUModuleDefinition()})
        {
            auto* module = dynamic_cast<ZDSPModuleDefinition*>(manager.ZgetDefinition(moduleId));
            ASSERT_NE(module, nullptr) << processor->ZgetName() << " " << moduleId;
            EXPECT_TRUE(module->ZisProcessorSupported(processor->ZgetName())) << module->ZgetName();
        }
        // The I/O buffers reserved in data memory A must leave room for the modules.
        EXPECT_LT((processor->ZgetMaxAudioIO() + processor->ZgetMaxNetworkIO()) * 64, processor->ZgetMaxMemory(0));
    }

    // Counts modules neither flagged hidden nor filed under category "HIDDEN"; at least 20 such
    // modules must remain.
    int listed = 0;
    for (auto* module : modules)
    {
        const auto name = module->ZgetName();
        // Fails if another entry found earlier by the manager's name lookup shares this module's
        // name, so module names must be unique across libraries.
        EXPECT_EQ(manager.ZgetDefinitionByName(name), module) << name;
        if (!module->ZisHidden() && module->ZgetCategory1() != "HIDDEN")
            ++listed;
        // Runs somewhere, and has figures for every family it may run on.
        int families = 0;
        // A family counts when its base plus per-channel figures exceed zero, or when its figures
        // are hard-coded. For example, base 0 and per-channel 0 without hard-coding leaves that
        // family out.
        for (int family = 0; family < ZDSPModuleDefinition::familyCount; ++family)
            if (module->ZgetMipsBase(family) + module->ZgetMips1Ch(family) > 0 || module->ZisMipsHardcode(family))
                ++families;
        EXPECT_GT(families, 0) << name;

        // Every parameter id must resolve to a named DSP parameter with an ordered raw range and a
        // positive step.
        for (int parameterId : module->getParameterIds())
        {
            auto* parameter = module->getParameter(parameterId);
            ASSERT_NE(parameter, nullptr);
            const auto where = name + " parameter " + juce::String(parameterId);
            EXPECT_LE(parameter->ZgetMinRawValue(), parameter->ZgetMaxRawValue()) << where;
            EXPECT_GT(parameter->ZgetStep(), 0) << where;
            EXPECT_NE(parameter->ZgetName(), "") << where;
            EXPECT_NE(dynamic_cast<ZDSPParameterDefinition*>(parameter), nullptr) << where;
            if (parameter->ZgetValueType() == ZParameterDefinition::valueInteger ||
                parameter->ZgetValueType() == ZParameterDefinition::valueBoolean)
            {
                // The default is truncated to int before the range check, and only integer and
                // boolean parameters have their defaults range-checked.
                const int value = static_cast<int>(parameter->ZgetDefaultValue());
                EXPECT_GE(value, parameter->ZgetMinRawValue()) << where;
                EXPECT_LE(value, parameter->ZgetMaxRawValue()) << where;
                // A parameter mapped to strings needs one text per raw value. For example, a range
                // of 0 to 3 needs 4 choice texts.
                if (parameter->ZisMapToString())
                {
                    EXPECT_EQ(parameter->ZgetChoiceTexts().size(),
                              parameter->ZgetMaxRawValue() - parameter->ZgetMinRawValue() + 1)
                        << where;
                }
            }
        }
        // Modules using aux must name it, and multi-frequency modules must offer at least one
        // frequency choice.
        if (module->ZisUseAux())
        {
            EXPECT_NE(module->ZgetAuxName(), "") << name;
        }
        if (module->ZisMultiFrequency())
        {
            EXPECT_FALSE(module->ZgetFrequencyChoices().isEmpty()) << name;
        }
    }
    EXPECT_GE(listed, 20);

    // Board names must also be unique through the manager's name lookup.
    for (auto* board : boards)
    {
        EXPECT_EQ(manager.ZgetDefinitionByName(board->ZgetName()), board);
        // A card's points are all in group 3.
        for (int group = 0; group < 3; ++group)
            EXPECT_FALSE(board->ZisGroupUsed(group)) << board->ZgetName();
        // noCardModule marks a board without a card module. Any other id must resolve to a DSP
        // module flagged as physical I/O, and ASSERT stops the test before a null dereference.
        if (board->ZgetCardModuleID() != ZIOBoardDefinition::noCardModule)
        {
            auto* cardModule = dynamic_cast<ZDSPModuleDefinition*>(manager.ZgetDefinition(board->ZgetCardModuleID()));
            ASSERT_NE(cardModule, nullptr) << board->ZgetName();
            EXPECT_TRUE(cardModule->ZisPhysicalIO()) << board->ZgetName();
        }
        // Every affiliate id must name another I/O board, not just any definition.
        for (int affiliate : board->ZgetAffiliates())
            EXPECT_NE(dynamic_cast<ZIOBoardDefinition*>(manager.ZgetDefinition(affiliate)), nullptr);
        // Master boards are exempt from having points; every other board needs at least one.
        if (!board->ZisMaster())
        {
            EXPECT_GT(board->ZgetNumOfPoints(), 0) << board->ZgetName();
        }
    }
    // The custom master card is configurable.
    auto* custom = dynamic_cast<ZIOBoardDefinition*>(manager.ZgetDefinition(600000));
    // ASSERT stops here so the two flag reads below never dereference a missing board.
    ASSERT_NE(custom, nullptr);
    EXPECT_TRUE(custom->ZisMaster());
    EXPECT_FALSE(custom->ZisFixedArchitecture());
}

// A few starter entries read through to the figures their users rely on.
TEST_F(LoadedManager, StarterEntries)
{
    // Starter modules are found through the manager by name. Each ASSERT guards the reads that
    // follow.
    auto* peq = dynamic_cast<ZDSPModuleDefinition*>(manager.ZgetDefinitionByName("PEQ____0"));
    ASSERT_NE(peq, nullptr);
    EXPECT_EQ(peq->getDimensionCount(1, 0, 0), 1);
    EXPECT_EQ(peq->getDimensionCount(1, 0, 1), 1);
    EXPECT_EQ(peq->getPointLabel(1, 0, 0, 0), "In");
    EXPECT_EQ(peq->ZgetInputChoices().getFirst(), 1);
    EXPECT_TRUE(peq->ZisMultiFrequency());
    auto* q = peq->getParameter(3);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->ZgetName(), "Q");
    // A raw Q value of 100 is shown as "1.00".
    EXPECT_EQ(q->getValueText(100), "1.00");
    EXPECT_EQ(q->ZgetDuplicatePolicy(), ZParameterDefinition::duplicateChannelAux);

    auto* geq = dynamic_cast<ZDSPModuleDefinition*>(manager.ZgetDefinitionByName("GEQ____0"));
    ASSERT_NE(geq, nullptr);
    // Sampling rates are matched as whole numbers: 19200 is accepted while 192000, ten times
    // larger, is refused.
    EXPECT_FALSE(geq->ZisSamplingRateSupported(192000));
    EXPECT_TRUE(geq->ZisSamplingRateSupported(19200));
    EXPECT_TRUE(geq->ZisSamplingRateSupported(48000));

    auto* deq = dynamic_cast<ZDSPModuleDefinition*>(manager.ZgetDefinitionByName("DEQ____0"));
    ASSERT_NE(deq, nullptr);
    // Processor support is decided by processor name: DEQ____0 runs on QUENTA_DSP but not on
    // OSTREL_DSP.
    EXPECT_FALSE(deq->ZisProcessorSupported("OSTREL_DSP"));
    EXPECT_TRUE(deq->ZisProcessorSupported("QUENTA_DSP"));

    // Id 3 resolves through the global lookup to the analogue input module, which is a signal
    // source.
    auto* input = dynamic_cast<ZDSPModuleDefinition*>(manager.ZgetDefinition(3));
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->ZgetName(), "InAnlg_0");
    EXPECT_TRUE(input->ZisSignalSource());
    auto* preamp = input->getParameter(0);
    EXPECT_EQ(preamp->getValueText(300), "30"); // 3 dB steps shown without decimals
    EXPECT_EQ(preamp->ZsnapToStep(320, 600, 0, std::numeric_limits<int>::max()), 300);

    // The board's point choices run from 2 to 32, and 600004 is one of its affiliates.
    auto* dante = dynamic_cast<ZIOBoardDefinition*>(manager.ZgetDefinitionByName("DANTE_32_96K"));
    ASSERT_NE(dante, nullptr);
    EXPECT_TRUE(dante->ZhasAffiliate(600004));
    EXPECT_EQ(dante->ZgetSupportRate(), 1);
    EXPECT_EQ(dante->ZgetPointChoices().getFirst(), 2);
    EXPECT_EQ(dante->ZgetPointChoices().getLast(), 32);
    EXPECT_EQ(dante->ZgetDisplayText(), "DNT-64");

    // The processor's hardware module id and its sample-rate indexes are compared as read from the
    // catalogue.
    auto* quenta = dynamic_cast<ZDeviceProcessorDefinition*>(manager.ZgetDefinitionByName("QUENTA_DSP"));
    ASSERT_NE(quenta, nullptr);
    EXPECT_EQ(quenta->ZgetHWModuleID(), 1025);
    EXPECT_EQ(quenta->ZgetSampleRates(), juce::Array<int>({0, 1, 2}));
}

// Clears the manager first, so the counts below come only from this custom list. The unknown
// resource and the editor catalogue filed under kind 19 both fail. The loader reports false but
// carries on, so the I/O and the properly filed editor catalogue still load in full.
TEST_F(LoadedManager, AFailingCatalogueIsLoggedAndTheOthersStillLoad)
{
    manager.zclearAllLibraries();
    ZLogCapture log;
    juce::Array<Manager::BuiltInCatalogue> catalogues;
    for (const auto& catalogue :
         std::initializer_list<Manager::BuiltInCatalogue>{{"KorvelIOConf_xml", Manager::ioLibraryKind},
                                                          {"NoSuchCatalogue_xml", Manager::linkLibraryKind},
                                                          {"KorvelEditorConf_xml", 19},
                                                          {"KorvelEditorConf_xml", Manager::editorLibraryKind}})
        catalogues.add(catalogue);
    // False because at least one of the four catalogues failed, even though two succeeded.
    EXPECT_FALSE(manager.zloadBuiltInCatalogues(catalogues));
    EXPECT_EQ(manager.zgetDefinitionIDList(Manager::ioLibraryKind).size(), 26);
    EXPECT_EQ(manager.zgetDefinitionIDList(Manager::editorLibraryKind).size(), 23);
    const auto lines = log.zmessages();
    EXPECT_TRUE(lines.contains("ZDefinitionLibraryManager::zloadBuiltInCatalogues: Cannot load built-in catalogue "
                               "NoSuchCatalogue_xml"));
    // This error comes from the kind-19 entry, since the same resource loads under the editor
    // kind.
    EXPECT_TRUE(lines.contains("ZDefinitionLibraryManager::zloadBuiltInCatalogues: Cannot load built-in catalogue "
                               "KorvelEditorConf_xml"));
    // Every captured line must be at error level; the level text is padded to seven characters.
    for (const auto& level : log.zlevels())
        EXPECT_EQ(level, "ERROR  ");
}

// A container entry reuses id 6 and the name PEQ____0. Both the id lookup and the name lookup
// still return the DSP module, so the DSP library is searched first.
TEST_F(LoadedManager, LookupOrderAndKinds)
{
    // An id held by the DSP modules and by another library is found among the DSP modules first.
    auto* clash = new ZContainerDefinition();
    clash->ZloadXML(zparseElement("<DEFINITION ID=\"6\" NAME=\"PEQ____0\"/>").get());
    manager.zgetLibrary(Manager::containerLibraryKind)->zaddDefinition(clash);
    EXPECT_NE(dynamic_cast<ZDSPModuleDefinition*>(manager.ZgetDefinition(6)), nullptr);
    EXPECT_NE(dynamic_cast<ZDSPModuleDefinition*>(manager.ZgetDefinitionByName("PEQ____0")), nullptr);

    // Kind 19 and a negative kind name no library and give empty lists rather than failing.
    EXPECT_TRUE(manager.zgetDefinitionIDList(19).isEmpty());
    EXPECT_TRUE(manager.zgetDefinitionIDList(-1).isEmpty());
    EXPECT_TRUE(manager.zgetDefinitionIDList(Manager::dspLibraryKind).contains(6));
}
