/*
 * Tests the schematic container as a whole: system-module lookup by role and id, add and remove
 * notifications, load failures and their log lines, golden-file saves with byte-exact round-trips,
 * property rows, copying, header setters and point labels. Most schematics are loaded from text
 * built by schematicText, which wraps the given attributes and children in a KORVEL/SCHEMATIC
 * element followed by the hardware, system and CPU components in their own groups.
 * SchematicFixture starts each test on fresh settings and registers the schematic test rows before
 * any factory call.
 */
#include "SchematicTestDoubles.h"

#include "ConnectivityTestSupport.h"

#include "addressing/properties/ZObjectPropertyTable.h"
#include "definitions/dsp/ZDSPModuleDefinition.h"
#include "foundation/files/XmlParsing.h"
#include "model/ZIO.h"
#include "model/ZObjectFactory.h"
#include "project/ZSchematicContainer.h"
#include "support/ZFreshSettings.h"
#include "support/ZLogCapture.h"

#include <gtest/gtest.h>

namespace
{
using namespace SchematicTestIDs;

template <typename T> T* makeModule(int id, ZBaseObject* parent = nullptr)
{
    return dynamic_cast<T*>(ZBaseObject::ZcreateObject(id, parent));
}

juce::String writeElement(ZSchematicContainer& schematic)
{
    juce::MemoryOutputStream stream;
    EXPECT_TRUE(schematic.ZsaveXML(stream, true, nullptr, nullptr));
    return stream.toString();
}

// A schematic element with the three main-family system modules and one DSP module child.
juce::String schematicText(const juce::String& attributes, const juce::String& children = {})
{
    // Extra children come before the three system groups, whose components are named HW, SYS and
    // CPU for the checks below.
    return "<KORVEL><SCHEMATIC DSP_TYPE=\"1\" " + attributes + ">" + children +
           "<HW_COMP><COMPONENT DEF_ID=\"65519\" NAME=\"HW\"></COMPONENT></HW_COMP>"
           "<SYS_COMP><COMPONENT DEF_ID=\"65518\" NAME=\"SYS\"></COMPONENT></SYS_COMP>"
           "<CPU_COMP><COMPONENT DEF_ID=\"65517\" NAME=\"CPU\"></COMPONENT></CPU_COMP>"
           "</SCHEMATIC></KORVEL>";
}

bool loadText(ZSchematicContainer& schematic, const juce::String& text)
{
    // The byte count excludes any terminating zero, so "<KORVEL><SCHEMATIC>" gives the buffer size
    // 19 seen in the parse-failure log line.
    juce::MemoryBlock block(text.toRawUTF8(), text.getNumBytesAsUTF8());
    return schematic.ZloadContainerXMLFromDataBuffer(block);
}

class SchematicFixture : public ZFreshSettingsTest
{
protected:
    void SetUp() override
    {
        ZFreshSettingsTest::SetUp();
        zregisterSchematicTestRows();
    }

    // A golden file that does not exist yet is written from this run's output, so a first run
    // always matches and later runs compare against it.
    static juce::String golden(const juce::String& name, const juce::String& actual)
    {
        const auto file = juce::File(ZPROJECT_GOLDEN_DIR).getChildFile(name);
        if (!file.existsAsFile())
            file.replaceWithText(actual, false, false, nullptr);
        return file.loadFileAsString();
    }
};
} // namespace

TEST_F(SchematicFixture, SystemModulesAreFoundByIdUnlessAChildHoldsTheId)
{
    ZSchematicContainer schematic;
    ASSERT_TRUE(loadText(schematic, schematicText("")));
    auto* hardware = schematic.ZgetSystemModule(ZSchematicContainer::hardwareRole);
    ASSERT_NE(hardware, nullptr);
    // Ids 1 to 3 reach the CPU, hardware and SYS modules; 4 and 9 reach nothing, and a missing
    // child's name is empty.
    EXPECT_EQ(schematic.ZgetChild(2), hardware);
    EXPECT_EQ(schematic.ZgetChild(1), schematic.ZgetSystemModule(ZSchematicContainer::cpuRole));
    EXPECT_EQ(schematic.ZgetChild(4), nullptr);
    EXPECT_EQ(schematic.ZgetChildName(3), "SYS");
    EXPECT_EQ(schematic.ZgetChildName(9), "");

    // New children never take the system modules' ids.
    auto* module = makeModule<TestDSPModule>(dspModule, &schematic);
    schematic.ZaddChild(module);
    EXPECT_GT(module->ZgetCompID(), 4);

    // An older file's child with id 2 keeps it and shadows the hardware module.
    ZSchematicContainer older;
    // ZgetSystemModule still finds the hardware module by role even though ZgetChild(2) no longer
    // does.
    ASSERT_TRUE(loadText(older, schematicText("", "<COMPONENT DEF_ID=\"7300001\" COMP_ID=\"2\" NAME=\"Old\"/>")));
    ASSERT_NE(older.ZgetChild(2), nullptr);
    EXPECT_NE(older.ZgetChild(2), older.ZgetSystemModule(ZSchematicContainer::hardwareRole));
    EXPECT_EQ(older.ZgetChildName(2), "Old");
}

// A DSP module added to a type 1 schematic takes the DSP type, registers the schematic as its
// listener only once, runs one resource calculation and marks resources changed. A plain module is
// registered but not calculated, and removal clears the listeners and records -1.
TEST_F(SchematicFixture, AdditionsAndRemovalsTellTheModule)
{
    ZSchematicContainer schematic;
    schematic.ZsetDSPTypeAndCoreCount(1, 1);
    juce::uint32 memory[7] = {};
    // The last argument is the rate list; with only 2 in it, the module's rate code is 2.
    schematic.ZsetDSPResourceCapacity(1000, memory, 0, 0, {2});
    auto* module = makeModule<TestDSPModule>(dspModule, &schematic);
    module->ZaddModuleListener(&schematic); // already registered: no second registration
    schematic.ZaddChild(module);
    EXPECT_EQ(module->dspType, 1);
    EXPECT_EQ(module->moduleListeners.size(), 1);
    EXPECT_EQ(module->resourceCalculations, 1);
    EXPECT_EQ(module->lastRateCode, 2);
    EXPECT_TRUE(schematic.ZareResourcesChanged());

    auto* plain = makeModule<TestPlainModule>(plainModule, &schematic);
    schematic.ZaddChild(plain);
    EXPECT_EQ(plain->resourceCalculations, 0);
    EXPECT_EQ(plain->moduleListeners.size(), 1);

    schematic.ZremoveChild(module);
    EXPECT_TRUE(module->moduleListeners.isEmpty());
    EXPECT_EQ(module->removedFromList, juce::Array<juce::int64>{-1});
}

TEST_F(SchematicFixture, LoadFailuresLogTheirReasons)
{
    ZSchematicContainer schematic;
    ZLogCapture log;
    // Each failing call leaves a line checked below with contains, so extra lines do not fail the
    // test: no data, no SCHEMATIC node, unterminated XML, a system group whose component is
    // 7300003, a missing resource, an empty file path, a folder, and a file whose root holds
    // VENDRAL_SCHEMATIC only.
    EXPECT_FALSE(schematic.ZloadContainerXMLFromDataBuffer({}));
    EXPECT_FALSE(loadText(schematic, "<KORVEL><OTHER/></KORVEL>"));
    EXPECT_FALSE(loadText(schematic, "<KORVEL><SCHEMATIC>"));
    EXPECT_FALSE(loadText(schematic, "<KORVEL><SCHEMATIC><SYS_COMP><COMPONENT DEF_ID=\"7300003\"/></SYS_COMP>"
                                     "</SCHEMATIC></KORVEL>"));
    EXPECT_FALSE(schematic.ZloadContainerXMLFromResource("NoSuchSchematic"));
    EXPECT_FALSE(schematic.ZloadSchematicXML(juce::File()));
    EXPECT_FALSE(schematic.ZloadSchematicXML(temp.zgetFolder()));
    EXPECT_FALSE(schematic.ZloadSchematicXML(temp.zwriteFile("third.xml", "<KORVEL><VENDRAL_SCHEMATIC/></KORVEL>")));
    const auto lines = log.zmessages().joinIntoString("\n");
    for (const char* expected :
         {"ZSchematicContainer->ZloadContainerXMLFromDataBuffer: No data.",
          "ZSchematicContainer->ZloadContainerXMLFromDataBuffer: Node NOT found:",
          "ZSchematicContainer->ZloadContainerXMLFromDataBuffer: Cannot Parse XML from buffer. Buffer size:19",
          "ZSchematicContainer::ZloadXML: Error loading in system module.",
          "ZSchematicContainer->ZloadContainerXMLFromResource: Cannot Parse XML from resource:NoSuchSchematic",
          "ZSchematicContainer::ZloadSchematicXML: Schematic file does not exists!",
          "ZSchematicContainer::ZloadSchematicXML: Schematic Node not found, Invalid XML file!"})
        EXPECT_TRUE(lines.contains(expected)) << expected << "\n" << lines;
    // A file's system group takes only compilable DSP modules.
    EXPECT_EQ(schematic.ZgetSystemModule(ZSchematicContainer::systemRole), nullptr);
}

// Each core count saves, compares with its golden file, reloads into a fresh container and saves
// again, which must give the same bytes. Capacities and phantom use are set again after the load,
// as before the first save, so both saves start from equal settings.
TEST_F(SchematicFixture, FilesAreGoldenAndRoundTrip)
{
    struct Case
    {
        int cores;
        double phantom;
        const char* golden;
    };
    const juce::uint32 capacities[7] = {10000, 5000, 0, 0, 0, 0, 0};
    for (const Case& testCase : {Case{1, -1.0, "schematic-1-core.xml"}, Case{2, 0.0, "schematic-2-core.xml"},
                                 Case{3, 12.5, "schematic-3-core.xml"}, Case{5, -1.0, "schematic-5-core.xml"}})
    {
        std::unique_ptr<ZSchematicContainer> made(makeModule<ZSchematicContainer>(130005));
        ASSERT_NE(made, nullptr);
        auto& schematic = *made;
        ASSERT_TRUE(loadText(schematic, schematicText("NUM_DSP_CORE=\"" + juce::String(testCase.cores) +
                                                          "\" MIPS=\"16.3535 2.66462 0.411084\" Memory1=\"1 2 3\" "
                                                          "Memory7=\"0.5\" AUDIO_IO_BUFFER=\"12\"",
                                                      "<COMPONENT DEF_ID=\"7300001\" NAME=\"Gain\" X=\"100\"/>")));
        schematic.ZsetDSPResourceCapacity(100000, capacities, 32, 32, {0, 1, 2});
        schematic.ZsetPhantomUse(testCase.phantom);
        const auto file = temp.zgetChild(testCase.golden);
        ASSERT_TRUE(schematic.ZsaveSchematicXML(file));
        const auto written = file.loadFileAsString();
        EXPECT_EQ(written, golden(testCase.golden, written)) << testCase.golden;
        // The file hash is written as 32 spaces, and a phantom use below zero leaves out the
        // Phatom attribute while 0.0 and 12.5 write it.
        EXPECT_TRUE(written.contains("FILE_HASH=\"" + juce::String::repeatedString(" ", 32) + "\""));
        EXPECT_EQ(written.contains("Phatom="), testCase.phantom >= 0.0);
        EXPECT_FALSE(schematic.ZisChanged());

        std::unique_ptr<ZSchematicContainer> madeAgain(makeModule<ZSchematicContainer>(130005));
        auto& again = *madeAgain;
        ASSERT_TRUE(again.ZloadSchematicXML(file));
        again.ZsetDSPResourceCapacity(100000, capacities, 32, 32, {0, 1, 2});
        again.ZsetPhantomUse(testCase.phantom);
        const auto second = temp.zgetChild("second.xml");
        ASSERT_TRUE(again.ZsaveSchematicXML(second));
        EXPECT_EQ(second.loadFileAsString(), written) << testCase.golden;
    }
}

// Both loads go into the same container: the one-figure list sets core 0 to 7, and core 1 keeps
// the 5 from the first load.
TEST_F(SchematicFixture, MIPSListWithOneFigureSetsTheFirstCoreOnly)
{
    ZSchematicContainer schematic;
    ASSERT_TRUE(loadText(schematic, schematicText("NUM_DSP_CORE=\"2\" MIPS=\"4 5\"")));
    ASSERT_TRUE(loadText(schematic, schematicText("NUM_DSP_CORE=\"2\" MIPS=\"7\"")));
    EXPECT_EQ(schematic.ZgetMIPSUse(0), 7.0);
    EXPECT_EQ(schematic.ZgetMIPSUse(1), 5.0);
}

// Row 44 is always present, row 45 only with two or more cores, reading 2.0 with two and 3.0 with
// three from MIPS "1 2 3"; row 210 is absent, and row 43 offers 48KHz and 96KHz with value 1.
TEST_F(SchematicFixture, PropertyRowsFollowTheCoreCount)
{
    struct Case
    {
        int cores;
        bool oddRows;
        double secondFigure;
    };
    for (const Case& testCase : {Case{1, false, 0.0}, Case{2, true, 2.0}, Case{3, true, 3.0}})
    {
        ZSchematicContainer schematic;
        // The rate list {0, 1} is set before the load and survives it; row 43's value 1 then
        // stands for rate 0.
        schematic.ZsetDSPResourceCapacity(0, {}, 0, 0, {0, 1});
        // Figures read after a calculation stand until something changes the resources.
        ASSERT_TRUE(
            loadText(schematic, schematicText("NUM_DSP_CORE=\"" + juce::String(testCase.cores) + "\" MIPS=\"1 2 3\"")));
        ZObjectPropertyTable table;
        ASSERT_TRUE(schematic.ZgetObjectProperties(table, true, true));
        EXPECT_TRUE(table.ZhasValue(44));
        EXPECT_EQ(table.ZhasValue(45), testCase.oddRows);
        if (testCase.oddRows)
            EXPECT_EQ(static_cast<double>(table.ZgetProperty(45).ZgetValue()), testCase.secondFigure);
        EXPECT_FALSE(table.ZhasValue(210));
        EXPECT_EQ(table.ZgetProperty(43).ZgetChoiceTexts(), juce::StringArray({"48KHz", "96KHz"}));
        EXPECT_EQ(static_cast<int>(table.ZgetProperty(43).ZgetValue()), 1);
    }
}

// Row 43 holds the sampling rate plus one. With rates {1, 2} the rate starts at 1, so value 2 is
// no change: it returns false and does not mark the schematic changed, while 3 sets rate 2. A rate
// loaded from SAMPLING_RATE stays when an empty rate list is set afterwards.
TEST_F(SchematicFixture, SamplingRateRowChangesOnlyForANewValue)
{
    ZSchematicContainer schematic;
    schematic.ZsetDSPResourceCapacity(0, {}, 0, 0, {1, 2});
    EXPECT_EQ(schematic.ZgetSamplingRate(), 1);
    // Clears the changed flag so the next check shows that the no-op set leaves it clear.
    schematic.ZmarkChangedDown(false);
    ZObjectPropertyTable table;
    table.ZsetProperty(43, false, 2);
    EXPECT_FALSE(schematic.ZsetObjectProperty(43, table));
    EXPECT_FALSE(schematic.ZisChanged());
    ZObjectPropertyTable other;
    other.ZsetProperty(43, false, 3);
    EXPECT_TRUE(schematic.ZsetObjectProperty(43, other));
    EXPECT_EQ(schematic.ZgetSamplingRate(), 2);
    EXPECT_TRUE(schematic.ZisChanged());

    ZSchematicContainer keeps;
    ASSERT_TRUE(loadText(keeps, schematicText("SAMPLING_RATE=\"2\"")));
    keeps.ZsetDSPResourceCapacity(0, {}, 0, 0, {});
    EXPECT_EQ(keeps.ZgetSamplingRate(), 2);
}

// The copy gets the DSP type and its own hardware module rather than the source's, and the copied
// card's hardware and CPU references point at the target's system modules.
TEST_F(SchematicFixture, CopyBringsSystemModulesAndCardReferences)
{
    ZSchematicContainer source;
    ASSERT_TRUE(loadText(source, schematicText("")));
    source.ZsetDSPTypeAndCoreCount(1, 2);
    // Placing a card needs DSP type 1, which the loaded text and the setter both give.
    ASSERT_TRUE(source.ZreplaceCardModuleToSchematic(65527, 1, 8));
    ZSchematicContainer target;
    source.ZcopyChildrenToContainer(&target);
    EXPECT_EQ(target.ZgetDSPType(), 1);
    auto* hardware = target.ZgetSystemModule(ZSchematicContainer::hardwareRole);
    ASSERT_NE(hardware, nullptr);
    EXPECT_NE(hardware, source.ZgetSystemModule(ZSchematicContainer::hardwareRole));
    int index = 0;
    auto* card = dynamic_cast<TestCardModule*>(target.ZgetNextChild(index));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->hardware, dynamic_cast<ZDSPModuleServices*>(hardware));
    EXPECT_EQ(card->cpuModule,
              dynamic_cast<ZDSPModuleServices*>(target.ZgetSystemModule(ZSchematicContainer::cpuRole)));
}

// Header setters push values down. The DSP type reaches the I/O and CPU modules. System channels
// 8, 16 and 4 go to hardware, system and CPU, with 2 and 6 as the hardware's mic-pre and logic-out
// limits and one rebuild. Per-kind counts (4, 8, 12) give kind 4 eight inputs and the io module
// twelve outputs, while the kind 2 module keeps none.
TEST_F(SchematicFixture, HeaderSettersReachTheModules)
{
    ZSchematicContainer schematic;
    ASSERT_TRUE(loadText(schematic, schematicText("")));
    auto* io = makeModule<TestOstrelIOModule>(3, &schematic);
    auto* other = makeModule<TestOstrelIOModule>(ostrelIOModule, &schematic);
    other->ioKind = 2;
    schematic.ZaddChild(io);
    schematic.ZaddChild(other);

    schematic.ZsetDSPTypeAndCoreCount(2, 3);
    EXPECT_EQ(io->dspType, 2);
    EXPECT_EQ(dynamic_cast<TestDSPModule*>(schematic.ZgetSystemModule(ZSchematicContainer::cpuRole))->dspType, 2);

    schematic.ZsetSystemComponentChannels(8, 16, 4, 2, 6);
    auto* hardware = dynamic_cast<TestDSPModule*>(schematic.ZgetSystemModule(ZSchematicContainer::hardwareRole));
    EXPECT_EQ(hardware->channels, 8);
    EXPECT_EQ(hardware->rebuilds, 1);
    EXPECT_EQ(hardware->micPreLimit, 2);
    EXPECT_EQ(hardware->logicOutLimit, 6);
    EXPECT_EQ(dynamic_cast<TestDSPModule*>(schematic.ZgetSystemModule(ZSchematicContainer::systemRole))->channels, 16);
    EXPECT_EQ(dynamic_cast<TestDSPModule*>(schematic.ZgetSystemModule(ZSchematicContainer::cpuRole))->channels, 4);

    // Without a definition the module counts as no signal source: its outputs follow the kind.
    schematic.ZsetIOKindChannelCounts(4, 8, 12);
    EXPECT_EQ(io->outputs, 12);
    EXPECT_EQ(other->outputs, 0);
    EXPECT_EQ(schematic.ZgetIOKindInputs(4), 8);
    schematic.ZsetIOKindChannelCounts(25, 1, 1); // outside the kinds: ignored
    EXPECT_EQ(schematic.ZgetIOKindInputs(25), 0);

    ZBaseObject *ioModule = nullptr, *hw = nullptr, *sys = nullptr, *cpu = nullptr;
    juce::String panel;
    schematic.ZsetHardwarePanelName("QuentaHardwarePanel");
    schematic.ZgetLayoutComponents(ioModule, hw, sys, cpu, panel);
    EXPECT_EQ(ioModule, io);
    EXPECT_EQ(hw, hardware);
    EXPECT_EQ(panel, "QuentaHardwarePanel");

    ZLogCapture log;
    // The DSP type is 2 since the setter above, so the label call is refused with one log line.
    schematic.ZsetIOModulePointLabel(4, 0, 0, "In 1");
    EXPECT_EQ(log.zmessages(),
              juce::StringArray{"ZSchematicContainer::ZsetIOModulePointLabel: Invalid Schematic type"});
}

// Calling the listener's dimension handler recalculates that module a second time and marks
// resources changed again after the calculation cleared them.
TEST_F(SchematicFixture, ADimensionChangeRecalculatesTheModule)
{
    ZSchematicContainer schematic;
    auto* module = makeModule<TestDSPModule>(dspModule, &schematic);
    schematic.ZaddChild(module);
    schematic.zcalculateResourceUsage();
    ASSERT_FALSE(schematic.ZareResourcesChanged());
    for (auto* listener : module->moduleListeners)
        listener->ZmoduleDimensionChangedHandler(*module);
    EXPECT_EQ(module->resourceCalculations, 2);
    EXPECT_TRUE(schematic.ZareResourcesChanged());
}

// Setting capacities recalculates every module, and so does a rate change: value 2 in row 43 with
// rates {0, 1} selects rate 1, the code the module last received.
TEST_F(SchematicFixture, NewCapacitiesAndRatesRecalculateEveryModule)
{
    ZSchematicContainer schematic;
    auto* module = makeModule<TestDSPModule>(dspModule, &schematic);
    schematic.ZaddChild(module);
    ASSERT_EQ(module->resourceCalculations, 1);
    schematic.ZsetDSPResourceCapacity(1000, {}, 0, 0, {0, 1});
    EXPECT_EQ(module->resourceCalculations, 2);
    ZObjectPropertyTable table;
    table.ZsetProperty(43, false, 2);
    ASSERT_TRUE(schematic.ZsetObjectProperty(43, table));
    EXPECT_EQ(module->resourceCalculations, 3);
    EXPECT_EQ(module->lastRateCode, 1);
}

namespace
{
// An earlier-family output module with two real input points.
class TestOstrelPointModule : public TestDSPModuleOn<TestConnectivity>, public ZOstrelIOModuleServices
{
public:
    // I/O kind 4 with two inputs and no outputs; the count setters do nothing, so set counts never
    // change these figures.
    int ZgetIOKind() const override { return 4; }
    int ZgetInputCount() const override { return 2; }
    int ZgetOutputCount() const override { return 0; }
    void ZsetInputCount(int) override {}
    void ZsetOutputCount(int) override {}
};
constexpr int ostrelPointModule = 7300006;
} // namespace

TEST_F(SchematicFixture, EarlierFamilyPointLabels)
{
    // A function-local static runs the registration once per process, so repeating the test does
    // not add the factory row or layout twice. The layout gives the module two input points of
    // kind 4.
    static const bool registered = []
    {
        zregisterConnectivityTestRows();
        zaddObjectFactoryRow({{ostrelPointModule, ostrelPointModule}},
                             {"TestOstrelPointModule", zcreateObjectWithoutSource<TestOstrelPointModule>, zNoObjectID});
        TestConnectivity::zlayouts()[ostrelPointModule] = {{4, ZIO::inputDirection}, {4, ZIO::inputDirection}};
        return true;
    }();
    juce::ignoreUnused(registered);
    ZSchematicContainer schematic;
    auto* module = makeModule<TestOstrelPointModule>(ostrelPointModule, &schematic);
    ASSERT_NE(module, nullptr);
    // Points are built from that layout through the TestConnectivity base before the module joins
    // the schematic.
    module->TestConnectivity::ZreConstructIOPointsFromDefinition();
    schematic.ZaddChild(module);
    ASSERT_EQ(module->ZgetNumInputPoints(), 2);

    schematic.ZsetIOModulePointLabel(4, 0, 1, "Mic"); // direction 0 wants a signal source: none here
    EXPECT_EQ(module->ZgetInputPoint(1)->ZgetLabel(), "");
    schematic.ZsetIOModulePointLabel(4, 1, 1, "Zone 2");
    EXPECT_EQ(module->ZgetInputPoint(1)->ZgetLabel(), "Zone 2");
    schematic.ZsetIOModulePointLabel(4, 1, 5, "Past the end"); // no such point: nothing
    schematic.ZsetIOModulePointLabel(4, 1, 1, "   ");          // blanks clear the label
    EXPECT_EQ(module->ZgetInputPoint(1)->ZgetLabel(), "");
}
