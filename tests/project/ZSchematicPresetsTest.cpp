/*
 * Tests how ZSchematicContainer handles presets, third-party control entries and module support
 * checks on a schematic loaded from XML. Its modules are test doubles that record what they are
 * asked to do. The fixture loads the hardware, system and CPU modules and two DSP children. Each
 * test calls the container and then reads back the doubles' recorded calls, presets and flags. The
 * last test checks that the project gains presets for device presets it lacks.
 */
#include "SchematicTestDoubles.h"

#include "ProjectTestSupport.h"
#include "definitions/dsp/ZDSPModuleDefinition.h"
#include "foundation/ids/ZUniqueName.h"
#include "project/ProjectPresetCompletion.h"
#include "project/ZDevicePresetServices.h"
#include "project/ZProjectPresetContainer.h"
#include "project/ZSchematicContainer.h"

#include <gtest/gtest.h>

namespace
{
using namespace SchematicTestIDs;

// A schematic with the hardware, system and CPU modules and two DSP module children, each
// module named after its place so the visiting order can be read back.
class PresetsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The rows are registered before ZloadXML reads the DEF_ID values in the text below.
        zregisterSchematicTestRows();
        // Of the three top-level components, only A and B turn out to be TestDSPModule children,
        // as the count check at the end of SetUp requires; the component between them is skipped
        // by the cast.
        const juce::String text =
            "<SCHEMATIC DSP_TYPE=\"1\">"
            "<COMPONENT DEF_ID=\"7300001\" NAME=\"A\"/><COMPONENT DEF_ID=\"7300003\" NAME=\"other\"/>"
            "<COMPONENT DEF_ID=\"7300001\" NAME=\"B\"/>"
            "<CPU_COMP><COMPONENT DEF_ID=\"65517\" NAME=\"CPU\"/></CPU_COMP>"
            "<HW_COMP><COMPONENT DEF_ID=\"65519\" NAME=\"HW\"/></HW_COMP>"
            "<SYS_COMP><COMPONENT DEF_ID=\"65518\" NAME=\"SYS\"/></SYS_COMP></SCHEMATIC>";
        auto element = juce::parseXML(text);
        // A fatal failure in SetUp skips the test body, so no test runs against a half-loaded
        // schematic.
        ASSERT_TRUE(schematic.ZloadXML(*element));
        int index = 0;
        // The loop passes index by reference and stops at the first null child.
        while (auto* child = schematic.ZgetNextChild(index))
            if (auto* module = dynamic_cast<TestDSPModule*>(child))
                children.add(module);
        ASSERT_EQ(children.size(), 2);
    }

    // Returns null if the module in that role is not a TestDSPModule; callers dereference the
    // result unchecked, so each role used in these tests must hold a double.
    TestDSPModule* system(ZSchematicContainer::SystemRole role)
    {
        return dynamic_cast<TestDSPModule*>(schematic.ZgetSystemModule(role));
    }

    ZSchematicContainer schematic;
    juce::Array<TestDSPModule*> children;
};
} // namespace

TEST_F(PresetsFixture, PresetOperationsVisitEveryModule)
{
    // A schematic has a preset as soon as any one module holds it; here the CPU module holds 5 and
    // nothing holds 205.
    EXPECT_FALSE(schematic.ZhasSchematicPreset(5));
    system(ZSchematicContainer::cpuRole)->presets.insert(5);
    EXPECT_TRUE(schematic.ZhasSchematicPreset(5));
    EXPECT_FALSE(schematic.ZhasSchematicPreset(205));

    // Applying a preset no module holds changes nothing.
    EXPECT_TRUE(schematic.ZapplySchematicPreset(7));
    children[1]->presets.insert(7);
    // Clearing the flag first lets the check below prove that the apply itself marked the module
    // changed.
    children[1]->ZmarkChanged(false);
    EXPECT_TRUE(schematic.ZapplySchematicPreset(7));
    // Only the module that holds preset 7 recalls it; children[0] holds nothing and is not asked
    // to recall.
    EXPECT_EQ(children[1]->recalled, juce::Array<int>{7});
    EXPECT_TRUE(children[0]->recalled.isEmpty());
    EXPECT_TRUE(children[1]->ZisChanged());

    // Deleting removes preset 5 from the CPU module, which held it since the start of this test.
    EXPECT_TRUE(schematic.ZdeleteSchematicPreset(5));
    EXPECT_FALSE(schematic.ZhasSchematicPreset(5));

    // A failing copy stops at that module: the modules after it are not asked.
    system(ZSchematicContainer::systemRole)->failCopy = true;
    EXPECT_FALSE(schematic.ZcopySchematicPreset(7, 8));
    // The hardware module was asked to copy before the failing system module, and the CPU module
    // comes after it, so it saw no call.
    EXPECT_EQ(system(ZSchematicContainer::hardwareRole)->calls, juce::StringArray{"copy"});
    EXPECT_TRUE(system(ZSchematicContainer::cpuRole)->calls.isEmpty());

    EXPECT_TRUE(schematic.ZsetCurrentValueToPreset(9));
    for (auto* module : children)
        EXPECT_TRUE(module->ZhasPreset(9));

    // The value reaches each child as the third element of its recorded tuple.
    EXPECT_TRUE(schematic.ZregenerateCurrentValues(0x1234));
    EXPECT_EQ(children[0]->regenerated, std::make_tuple(false, true, juce::int64(0x1234)));

    // With preset 9 erased from the CPU module, collecting preset 9 reaches a child that still
    // holds it and skips the CPU module.
    system(ZSchematicContainer::cpuRole)->presets.erase(9);
    juce::Array<ZKorvelModuleValue*> list;
    schematic.ZcollectPresetValues(list, 9, "Device");
    EXPECT_EQ(children[1]->collected, juce::Array<int>{9});
    EXPECT_TRUE(system(ZSchematicContainer::cpuRole)->collected.isEmpty());
}

TEST_F(PresetsFixture, ModulePresetValuesFindTheModuleById)
{
    // The hardware module is looked up by its component id, so the id search covers system modules
    // as well as DSP children.
    const auto hardwareID = schematic.ZgetSystemModule(ZSchematicContainer::hardwareRole)->ZgetCompID();
    EXPECT_TRUE(schematic.ZsetModulePresetValue(3, hardwareID, 0, 1, 0, 4, 12));
    EXPECT_TRUE(system(ZSchematicContainer::hardwareRole)->ZhasPreset(3));
    EXPECT_TRUE(schematic.ZsetModulePresetValue(3, children[0]->ZgetCompID(), 0, 1, 0, 4, 12));
    // An id that no module carries makes the call fail.
    EXPECT_FALSE(schematic.ZsetModulePresetValue(3, 999, 0, 1, 0, 4, 12));
    // A number past the table touches nothing.
    EXPECT_FALSE(schematic.ZsetModulePresetValue(200, children[0]->ZgetCompID(), 0, 1, 0, 4, 12));
    // The failed call leaves no partial preset behind in the module.
    EXPECT_FALSE(children[0]->ZhasPreset(200));
}

TEST_F(PresetsFixture, ThirdPartyEntries)
{
    ZUniqueName names;
    int count = 0;
    // The doubles never look at the entry or the table: any storage stands for them.
    alignas(16) char storage[64] = {};
    auto& entry = *reinterpret_cast<ZDSP3rdPartyControlEntry*>(storage);
    auto& table = *reinterpret_cast<ZThirdPartyControlTable*>(storage);
    // count is passed by reference and may be changed by each call; it is reset to 2 before the
    // removals below.
    ASSERT_TRUE(schematic.ZsetThirdPartyControlConfig(11, children[0]->ZgetCompID(), entry, names, count));
    ASSERT_TRUE(schematic.ZsetThirdPartyControlConfig(12, children[1]->ZgetCompID(), entry, names, count));
    // Id 999 matches no module, so nothing is stored and the call returns false.
    EXPECT_FALSE(schematic.ZsetThirdPartyControlConfig(12, 999, entry, names, count));
    EXPECT_TRUE(schematic.ZhasThirdPartyControlEntries());
    int total = 0;
    // The total sums the entries across all modules: one for each of the two children.
    schematic.ZcountThirdPartyControlEntries(total);
    EXPECT_EQ(total, 2);

    int counter = 0;
    // counter is shared across modules: the first child starts numbering at 0, its one entry moves
    // the counter to 1, and the second child starts there.
    schematic.ZnumberThirdPartyControlEntries(table, counter, "tag");
    EXPECT_EQ(children[0]->numberedFrom, juce::Array<int>{0});
    EXPECT_EQ(children[1]->numberedFrom, juce::Array<int>{1});

    // Module id 0: every module removes the key, true even when none held it.
    count = 2;
    EXPECT_TRUE(schematic.ZremoveThirdPartyControlConfig(99, 0, names, count));
    // Even the hardware system module is asked to remove the key, which shows that module id 0
    // reaches system modules too.
    EXPECT_EQ(system(ZSchematicContainer::hardwareRole)->calls, juce::StringArray{"remove3rd"});
    EXPECT_TRUE(schematic.ZremoveThirdPartyControlConfig(11, 0, names, count));
    // Removing key 11, held by one child, takes count from 2 to 1.
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(schematic.ZremoveThirdPartyControlConfig(12, 999, names, count));
    // Once its own module drops key 12, no module holds an entry any more.
    EXPECT_TRUE(schematic.ZremoveThirdPartyControlConfig(12, children[1]->ZgetCompID(), names, count));
    EXPECT_FALSE(schematic.ZhasThirdPartyControlEntries());
}

TEST_F(PresetsFixture, ChecksAndQueries)
{
    // Only the two DSP children count; the hardware, system and CPU modules and the third
    // component do not.
    EXPECT_TRUE(schematic.ZhasModuleCount(dspModule, 2));
    EXPECT_FALSE(schematic.ZhasModuleCount(dspModule, 3));
    ZSchematicContainer empty;
    EXPECT_TRUE(empty.ZhasModuleCount(dspModule, 0));
    EXPECT_FALSE(empty.ZhasModuleCount(dspModule, 1));
    juce::String message;
    EXPECT_TRUE(empty.ZcheckCardsForSamplingRate(2, message)); // no card-based device above it

    // The definitions stay owned by these unique_ptrs while the children point at them, so they
    // must outlive every support check below.
    auto parse = [](const char* text)
    {
        auto definition = std::make_unique<ZDSPModuleDefinition>();
        definition->ZloadXML(juce::parseXML(text).get());
        return definition;
    };
    auto supported = parse("<DEFINITION ID=\"7300001\" NAME=\"Gain\" DESC=\"Gain\" "
                           "SUPPORTED_PROCESSOR=\"(QUENTA_DSP)\"/>");
    auto slowOnly = parse("<DEFINITION ID=\"7300001\" NAME=\"EQ\" DESC=\"Dynamic EQ\" "
                          "SUPPORTED_PROCESSOR=\"(QUENTA_DSP)\" EXCLUDED_SAMPLING_RATE=\"96000 192000\"/>");
    children[0]->moduleDefinition = slowOnly.get();
    children[1]->moduleDefinition = supported.get();
    // At the schematic's rate before SAMPLING_RATE is loaded, both definitions pass and the
    // message stays empty.
    EXPECT_TRUE(schematic.ZcheckModuleSupport("QUENTA_DSP", message));
    EXPECT_EQ(message, "");
    EXPECT_TRUE(children[0]->supported);

    auto rated = juce::parseXML("<SCHEMATIC DSP_TYPE=\"1\" SAMPLING_RATE=\"2\"/>");
    // Only the attributes are reloaded; the modules and their definition pointers stay as they
    // were.
    ASSERT_TRUE(schematic.ZloadXMLAttribute(*rated));
    EXPECT_FALSE(schematic.ZcheckModuleSupport("QUENTA_DSP", message));
    // Module A fails on rate alone, because its definition excludes 192KHz; Gain names no excluded
    // rate and stays supported.
    EXPECT_EQ(message, "\"A\" -- DSP module type \"Dynamic EQ\" is not supported for device sampling rate : 192KHz\n");
    EXPECT_FALSE(children[0]->supported);
    EXPECT_TRUE(children[1]->supported);

    // The check appends to message, so it is cleared before the next run.
    message.clear();
    EXPECT_FALSE(schematic.ZcheckModuleSupport("OSTREL_DSP", message));
    // With a processor that neither definition lists, each module adds its own line, in child
    // order A then B.
    EXPECT_EQ(message, "\"A\" -- DSP module type \"Dynamic EQ\" is not supported by device model \n"
                       "\"B\" -- DSP module type \"Gain\" is not supported by device model \n");

    juce::String name;
    EXPECT_TRUE(schematic.ZfindModuleOfDefinitions({4}, name));
    EXPECT_EQ(name, "");
}

namespace
{
// A child that also offers device preset services, answering ZhasSchematicPreset from its own
// list.
class TestPresetDevice : public TestChild, public ZDevicePresetServices
{
public:
    bool ZhasSchematicPreset(int n) override { return presets.contains(n); }
    juce::Array<int> presets;
};
} // namespace

TEST(ProjectPresets, TheProjectGainsAPresetForEachDevicePresetItLacks)
{
    zregisterProjectTestRows();
    TestBaseContainer project;
    auto* device = new TestPresetDevice();
    device->presets = {0, 3};
    // This plain child offers no preset services and sits before the device.
    project.ZaddChild(new TestChild());
    project.ZaddChild(device);
    ZProjectPresetContainer presets;
    // The project already holds preset 3 under its own name.
    ASSERT_TRUE(presets.ZaddProjectPresetData(3, "Evening", false));
    zaddProjectPresetsForDevicePresets(project, &presets);
    // Only device preset 0 was missing, so one preset is added: 1 + 1 = 2 children.
    EXPECT_EQ(presets.ZgetNumChildren(), 2);
    // The added preset is named from its number plus one, and preset 3 keeps "Evening".
    EXPECT_EQ(presets.ZgetPresetName(0), "Preset 1");
    EXPECT_EQ(presets.ZgetPresetName(3), "Evening");
    zaddProjectPresetsForDevicePresets(project, nullptr); // no preset container: nothing to do
}
