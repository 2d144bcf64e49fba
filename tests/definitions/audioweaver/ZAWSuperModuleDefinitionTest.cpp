/*
 * Tests how a super module definition reads its JSON control list, found by module name under the
 * data folder. It covers sub modules, their controls, and duplicate or incomplete entries. A list
 * that is missing or malformed, or a module name that is not a plain file name, leaves the module
 * without sub modules. In every case the entry id is still returned. A final test shows that the
 * library treats a missing config file as loading nothing rather than as an error.
 */
#include "DefinitionTestSupport.h"
#include "support/ZLogCapture.h"

#include "definitions/audioweaver/ZAWSuperModuleDefinition.h"
#include "definitions/audioweaver/ZAWSuperModuleDefinitionLibrary.h"
#include "foundation/settings/ZSystemSettings.h"

#include <gtest/gtest.h>

namespace
{
// The log capture gives the test a data folder of its own; control lists go there.
void writeControlList(const juce::String& moduleName, const juce::String& text)
{
    // The list sits in a fixed subfolder of the data folder, named after the module with a
    // .controlList suffix. The folder is created so the first write succeeds.
    const juce::File file(zgetSystemSettings().dataFolder + "/DARadiravovAdevo/" + moduleName + ".controlList");
    file.getParentDirectory().createDirectory();
    file.replaceWithText(text);
}

// Reads a bare super module entry with id 4100. The load result is passed back through result, and
// the module is returned for inspection.
std::unique_ptr<ZAWSuperModuleDefinition> readSuperModule(const juce::String& name, int& result)
{
    auto module = std::make_unique<ZAWSuperModuleDefinition>();
    result = module->ZloadXML(zparseElement("<DEFINITION ID=\"4100\" NAME=\"" + name + "\"/>").get());
    return module;
}

// The first Gain keeps only its first "gain" control: the second repeats the name and "nosize" has
// no size. Handle and mask are hex texts, and Mute's ID is a decimal text. The second Gain repeats
// a name, and NoClass has no class id, so two sub modules remain.
const char* plainList = R"([
  {"mod_name": "Gain", "classID": "0xBEEF0809", "ID": 7,
   "ctrlList": [{"ctrl_name": "gain", "handle": "0x100", "mask": "ff", "size": "4"},
                {"ctrl_name": "gain", "handle": "0x200", "mask": "1", "size": "1"},
                {"ctrl_name": "nosize", "handle": "1", "mask": "1"}]},
  {"mod_name": "Mute", "classID": "BEEF0813", "ID": "9"},
  {"mod_name": "Gain", "classID": "1"},
  {"mod_name": "NoClass", "ID": 3}
])";
} // namespace

TEST(ZAWSuperModuleDefinition, LoadsPlainAndQuotedControlListsAlike)
{
    ZLogCapture log;
    // The same list escaped and wrapped as one JSON string; both forms must yield identical sub
    // modules. Each pass rewrites the file before reading.
    const juce::String quoted = "\"" + juce::String(plainList).replace("\"", "\\\"") + "\"";
    for (const auto& text : {juce::String(plainList), quoted})
    {
        writeControlList("Super", text);
        int result = 0;
        auto module = readSuperModule("Super", result);
        ASSERT_EQ(result, 4100);
        ASSERT_EQ(module->ZgetNumSubModules(), 2);

        auto* gain = module->ZgetSubModuleByName("Gain");
        ASSERT_NE(gain, nullptr);
        EXPECT_EQ(gain, module->ZgetSubModule(0));
        EXPECT_EQ(gain->ZgetClassId(), 0xBEEF0809u);
        EXPECT_EQ(gain->ZgetID(), 7);
        ASSERT_EQ(gain->ZgetNumControls(), 1); // a duplicate name and a control without size skipped
        auto* control = gain->ZgetControlByName("gain");
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->handle, 0x100u);
        EXPECT_EQ(control->mask, 0xFFu);
        EXPECT_EQ(control->size, 4u);

        auto* mute = module->ZgetSubModuleByName("Mute");
        ASSERT_NE(mute, nullptr);
        EXPECT_EQ(mute->ZgetID(), 9); // a decimal text
        EXPECT_EQ(mute->ZgetNumControls(), 0);
        EXPECT_EQ(module->ZgetSubModuleByName("NoClass"), nullptr);
    }
    const auto lines = log.zmessages();
    EXPECT_TRUE(lines.contains("ZAWSuperModuleDefinition::ZaddSubModule: Duplicate sub module name : Gain"));
    EXPECT_TRUE(lines.contains("ZAWSubModuleDefinition::ZaddControl: Duplicate control name : gain"));
}

// No list is written for "Missing", and "Broken" holds truncated JSON. The two path-like names are
// refused as module names. The capture accumulates, so each case searches every line logged so far
// for its prefix.
TEST(ZAWSuperModuleDefinition, AMissingBrokenOrUnsafeListLeavesTheModuleWithoutSubModules)
{
    ZLogCapture log;
    writeControlList("Broken", "[{\"mod_name\": ");
    const struct
    {
        const char* name;
        const char* line;
    } cases[] = {
        {"Missing", "ZAWSuperModuleDefinition::ZloadSuperModuleControlList: File Not Found : "},
        {"Broken", "ZAWSuperModuleDefinition::ZloadSuperModuleControlList: Error loading in control list : "},
        {"../Escape", "ZAWSuperModuleDefinition::ZloadSuperModuleControlList: Module name is not a file name : "},
        {"..", "ZAWSuperModuleDefinition::ZloadSuperModuleControlList: Module name is not a file name : "},
    };
    for (const auto& c : cases)
    {
        int result = 0;
        auto module = readSuperModule(c.name, result);
        // A failed control list does not change the load result, which is still the entry id 4100.
        EXPECT_EQ(result, 4100) << c.name; // the entry stays all the same
        EXPECT_EQ(module->ZgetNumSubModules(), 0) << c.name;
        bool found = false;
        for (const auto& line : log.zmessages())
            found = found || line.startsWith(c.line);
        EXPECT_TRUE(found) << c.name;
    }
    EXPECT_TRUE(
        log.zmessages().contains("ZAWSuperModuleDefinition->ZloadXML: Error loading super module control list."));
}

// Loading the library's own config file succeeds with no ids when the test's fresh data folder
// lacks the file.
TEST(ZAWSuperModuleDefinitionLibrary, AMissingConfigFileLoadsNothingAndIsNoError)
{
    ZLogCapture log;
    ZAWSuperModuleDefinitionLibrary library;
    EXPECT_TRUE(library.ZloadLibraryConfigFile(ZAWSuperModuleDefinitionLibrary::configFileName));
    EXPECT_TRUE(library.ZgetDefinitionIDList().isEmpty());
}
