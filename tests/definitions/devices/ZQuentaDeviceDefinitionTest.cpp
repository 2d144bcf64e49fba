/*
 * Tests the device libraries held by the process-wide ZDefinitionLibraryManager. These are the
 * device model library indexed by boot ID, Quenta devices that resolve their model and processor
 * from other libraries when read, Ostrel devices that keep the processor name as text, and the
 * installation of Lua driver files into the Quenta device library. The fixture empties every
 * library and then loads two processors, two models and a container entry, so each lookup runs
 * against that known set. It clears the manager again afterwards because its contents outlive a
 * single test. Log lines are captured with ZLogCapture and compared word for word, so the message
 * texts are part of what is checked.
 */
#include "DefinitionTestSupport.h"
#include "support/ZLogCapture.h"
#include "support/ZTempFolder.h"

#include "definitions/ZDefinitionLibraryManager.h"
#include "definitions/devices/ZDeviceModelDefinition.h"
#include "definitions/devices/ZDeviceProcessorDefinition.h"
#include "definitions/devices/ZOstrelDeviceDefinition.h"
#include "definitions/devices/ZQuentaDeviceDefinition.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
using Manager = ZDefinitionLibraryManager;

// A manager holding two processors and two hardware families.
class DeviceFixture : public ::testing::Test
{
protected:
    // The manager is a single shared instance, so it is cleared first. Processors and models must
    // be in place before any device is read, because a Quenta device looks them up while loading.
    void SetUp() override
    {
        manager.zclearAllLibraries();
        load(Manager::deviceProcessorLibraryKind, R"(<DEFINITION ID="610000" NAME="NO_PROCESSOR"/>)");
        load(Manager::deviceProcessorLibraryKind, R"(<DEFINITION ID="610002" NAME="QUENTA_DSP" NUM_OF_DSP_CORE="2"/>)");
        // BOOT_ID is read as hex with or without the 0x prefix. The model given 4001 is later
        // found by 0x4001, and 0x5001 resolves the first device case to model 240000.
        load(Manager::deviceModelLibraryKind, R"(<DEFINITION ID="240000" NAME="DSP_MODEL" BOOT_ID="0x5001"/>)");
        load(Manager::deviceModelLibraryKind, R"(<DEFINITION ID="240007" NAME="DANTE_MODEL" BOOT_ID="4001"/>)");
        // A container entry of a name the devices might look up as a processor.
        load(Manager::containerLibraryKind, R"(<DEFINITION ID="130001" NAME="PROJECT"/>)");
    }
    void TearDown() override { manager.zclearAllLibraries(); }

    // Parses one element and offers it to the library of the given kind, returning what
    // zloadComponentDefinition returns. That is false for an element without ID, as the boot ID
    // test shows.
    bool load(int kind, const char* element)
    {
        return manager.zgetLibrary(kind)->zloadComponentDefinition(zparseElement(element).get());
    }
    // The cast result is dereferenced directly, so the library of this kind must be a
    // ZQuentaDeviceDefinitionLibrary.
    ZQuentaDeviceDefinitionLibrary& quenta()
    {
        return *dynamic_cast<ZQuentaDeviceDefinitionLibrary*>(manager.zgetLibrary(Manager::quentaDeviceLibraryKind));
    }
    // Gives null both when the id is absent and when the entry found is not a Quenta device.
    ZQuentaDeviceDefinition* device(int id)
    {
        return dynamic_cast<ZQuentaDeviceDefinition*>(quenta().ZfindDefinition(id));
    }

    // A reference to the one manager instance; every helper and test in the fixture acts on this
    // shared object.
    Manager& manager = Manager::zgetInstance();
};

// A Lua driver file (type 15) with the given DEFINITION elements.
juce::File writeDriverFile(const juce::File& folder, const juce::String& name, const juce::String& definitions,
                           int type = 15)
{
    auto file = folder.getChildFile(name);
    // The file has the KORVEL root, a KORVEL_HEADER carrying the XML type, and the definitions
    // inside LIBRARY and DRIVER_DEF. An existing file of the same name is replaced, so cases can
    // reuse names.
    file.replaceWithText("<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<KORVEL><KORVEL_HEADER XML_TYPE=\"" +
                         juce::String(type) +
                         "\" XML_CONSOLE_APP=\"QuentaConsole\" XML_APP_VERSION=\"4.11.1\"/><LIBRARY><DRIVER_DEF>" +
                         definitions + "</DRIVER_DEF></LIBRARY></KORVEL>");
    return file;
}
} // namespace

TEST_F(DeviceFixture, DeviceModelLibraryIndexesBootIds)
{
    ZLogCapture log;
    // 0x4001 is 16385, already taken by DANTE_MODEL, so the load still succeeds but logs the
    // duplicate. The boot-ID index keeps its first owner, while the ID index gains the new entry.
    EXPECT_TRUE(load(Manager::deviceModelLibraryKind, R"(<DEFINITION ID="240009" NAME="LATER" BOOT_ID="0x4001"/>)"));
    EXPECT_EQ(log.zmessages(),
              juce::StringArray(
                  "ZDeviceModelDefinitionLibrary::zloadComponentDefinition: try to add in duplicate boot ID=16385"));
    auto* first = manager.zgetDeviceModelDefinitionByBootID(0x4001);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ZgetID(), 240007);
    EXPECT_NE(manager.ZgetDefinition(240009), nullptr); // still found by id
    EXPECT_EQ(manager.zgetDeviceModelDefinitionByBootID(0x1234), nullptr);
    // Without an ID the element is refused.
    EXPECT_FALSE(load(Manager::deviceModelLibraryKind, R"(<DEFINITION NAME="NO_ID"/>)"));
}

TEST(ZDeviceModelDefinitionTest, ModelNamesAndCardTypes)
{
    // T_1 to T_3 fill the model names, skipping the empty T_2, while T_17 is not read. IO_BOARD_T_
    // attributes map card types to board ids and are read for 0 and 22 but not for 23.
    ZReadDefinition<ZDeviceModelDefinition> read(
        R"(<DEFINITION ID="240000" NAME="M" T_1="one" T_2="" T_3="three" T_17="no" CPU_FW="c" ANALOG_FW="a" PANEL_FW="p" PROXY_ID="300007" NV_GUI="410008" IO_BOARD_T_0="600001" IO_BOARD_T_22="600022" IO_BOARD_T_23="600023"/>)");
    const auto& model = read.definition;
    EXPECT_EQ(model.ZgetModelNames(), juce::StringArray({"one", "three"}));
    EXPECT_EQ(model.ZgetCPUFirmware(), "c");
    EXPECT_EQ(model.ZgetAnalogFirmware(), "a");
    EXPECT_EQ(model.ZgetPanelFirmware(), "p");
    EXPECT_EQ(model.ZgetProxyObjectID(), 300007);
    EXPECT_EQ(model.ZgetNetworkViewObjectID(), 410008);
    EXPECT_EQ(model.ZgetIOBoardIdForCardType(0), 600001);
    // A card type with no attribute, one past the read range, or a negative one gives 0.
    EXPECT_EQ(model.ZgetIOBoardIdForCardType(1), 0);
    EXPECT_EQ(model.ZgetIOBoardIdForCardType(22), 600022);
    EXPECT_EQ(model.ZgetIOBoardIdForCardType(23), 0);
    EXPECT_EQ(model.ZgetIOBoardIdForCardType(-1), 0);
}

TEST_F(DeviceFixture, QuentaDeviceResolvesModelAndProcessor)
{
    // Each case gives the device attributes, the processor name expected after loading, the model
    // id expected and the last log line expected.
    const struct
    {
        const char* attributes;
        const char* processor; // expected name, or null
        int modelId;           // 0: none
        const char* warning;   // the entry's own line, or empty
    } cases[] = {
        {R"(BOOT_ID="0x5001" PROCESSOR="QUENTA_DSP")", "QUENTA_DSP", 240000, ""},
        {R"(BOOT_ID="4001")", "NO_PROCESSOR", 240007, ""},
        {R"(PROCESSOR="")", nullptr, 0, ""},
        {R"(BOOT_ID="0x5021" PROCESSOR="")", nullptr, 0,
         "ZQuentaDeviceDefinition->ZloadXML: cannot locate BootID for device= 700800 ID=20513"},
        {R"(PROCESSOR="PROJECT")", nullptr, 0,
         "ZQuentaDeviceDefinition->ZloadXML: cannot locate Device Processor for device. Processor=PROJECT"},
    };
    // Without a PROCESSOR attribute the device falls back to NO_PROCESSOR, while an empty
    // PROCESSOR gives none and no warning. 0x5021 is 20513, which no fixture model carries.
    // PROJECT exists only as a container entry, so it is not taken as a processor. Each of these
    // last two logs its own line.
    for (const auto& testCase : cases)
    {
        ZLogCapture log(2);
        ZReadDefinition<ZQuentaDeviceDefinition> read(juce::String("<DEFINITION ID=\"700800\" NAME=\"d\" ") +
                                                      testCase.attributes + "/>");
        EXPECT_EQ(read.result, 700800);
        const auto& device = read.definition;
        // ASSERT_NE leaves the test on failure, so the name check below only dereferences a
        // processor that exists.
        if (testCase.processor == nullptr)
            EXPECT_EQ(device.ZgetProcessor(), nullptr) << testCase.attributes;
        else
            ASSERT_NE(device.ZgetProcessor(), nullptr) << testCase.attributes;
        if (testCase.processor != nullptr)
            EXPECT_EQ(device.ZgetProcessor()->ZgetName(), testCase.processor);
        EXPECT_EQ(device.ZgetDeviceModel() != nullptr ? device.ZgetDeviceModel()->ZgetID() : 0, testCase.modelId);
        const auto lines = log.zmessages();
        // A warning is expected exactly when the case names one, and then only the last captured
        // line is compared.
        EXPECT_EQ(lines.isEmpty(), juce::String(testCase.warning).isEmpty()) << lines.joinIntoString("|");
        if (!lines.isEmpty())
            EXPECT_EQ(lines[lines.size() - 1], testCase.warning);
    }
}

TEST_F(DeviceFixture, QuentaDeviceFields)
{
    // The x delimiter is needed because the attribute text contains a closing parenthesis followed
    // by a quote, which would end a plain raw string.
    ZReadDefinition<ZQuentaDeviceDefinition> read(
        R"x(<DEFINITION ID="1" NAME="d" SERIES_MODEL=" a &quot;b c&quot;  d" NUM_IN="8" NUM_OUT="70000" MAX_PHANTOM="4" FWTYPE="Quenta_zfw" CHECK_MINI="TRUE" TOLVANE_RECOVERY="TRUE" SET_PASS="true" CHILD="Seed" EXCLUDE_PROJECT_TYPE="(Ostrel)" DSP_D_TYPE="1"/>)x");
    const auto& device = read.definition;
    // The series models split on whitespace, with a quoted part kept whole; the leading and
    // doubled spaces produce no empty items.
    EXPECT_EQ(device.ZgetSeriesModels(), juce::StringArray({"a", "b c", "d"}));
    EXPECT_EQ(device.ZgetNumIn(), 8);
    // NUM_OUT keeps only its low 16 bits: 70000 - 65536 = 4464.
    EXPECT_EQ(device.ZgetNumOut(), 70000 & 0xFFFF);
    EXPECT_EQ(device.ZgetMaxPhantom(), 4);
    EXPECT_EQ(device.ZgetFirmwareType(), ZQuentaDeviceDefinition::quentaFirmware);
    EXPECT_TRUE(device.ZisCheckMini());
    EXPECT_TRUE(device.ZisTolvaneRecovery());
    // SET_PASS is written in lowercase and reads false, unlike the uppercase TRUE flags above.
    EXPECT_FALSE(device.ZisSetPassword());
    EXPECT_EQ(device.ZgetChild(), "Seed");
    EXPECT_EQ(device.ZgetExcludeProjectType(), "(Ostrel)");
    EXPECT_EQ(device.ZgetDspDType(), 1);

    // Firmware names map to 1 to 4 only on an exact, case-sensitive match; the other names here,
    // including the empty one, give 0.
    const std::pair<const char*, int> firmware[] = {{"Ostrel_img", 1}, {"Ostrel_zip", 2}, {"Android_zip", 3},
                                                    {"Quenta_zfw", 4}, {"quenta_zfw", 0}, {"", 0}};
    for (const auto& [text, type] : firmware)
        EXPECT_EQ(ZQuentaDeviceDefinition::zparseFirmwareType(text), type) << text;
}

TEST_F(DeviceFixture, OstrelDeviceFields)
{
    ZLogCapture log(2);
    // 0x3001 is 12289, and no fixture model has it, which produces the single warning checked
    // below. PROCESSOR names nothing in the fixture yet adds no line.
    ZReadDefinition<ZOstrelDeviceDefinition> read(
        R"(<DEFINITION ID="200000" NAME="o" BOOT_ID="0x3001" COMPILE_TYPE="OSTREL_MINI" PROCESSOR="NOWHERE" MAX_MIPS="150000" HW_MOD_ID="70000" CTL_PCOL="5" FWTYPE="Ostrel_img"><IO G_0_T_4_IN="2"/></DEFINITION>)");
    const auto& device = read.definition;
    EXPECT_EQ(read.result, 200000);
    EXPECT_EQ(device.ZgetCompileType(), ZOstrelDeviceDefinition::ostrelMiniCompile);
    EXPECT_EQ(device.ZgetProcessorName(), "NOWHERE"); // text only, never resolved
    EXPECT_EQ(device.ZgetMaxMips(), 150000);
    EXPECT_EQ(device.ZgetHwModuleID(), 4464);
    EXPECT_EQ(device.ZgetCtlProtocolID(), 5);
    EXPECT_EQ(device.ZgetFirmwareType(), 1);
    EXPECT_EQ(device.getDimensionCount(0, 4, 0), 2);
    EXPECT_EQ(device.ZgetDeviceModel(), nullptr);
    EXPECT_EQ(log.zmessages(),
              juce::StringArray("ZOstrelDeviceDefinition->ZloadXML: cannot locate BootID for device= 200000 ID=12289"));

    // The seven compile type names map to 1 to 7 in this order, and a lowercase name gives 0.
    const char* names[] = {"OSTREL_DSP",          "OSTREL_TOUCH",   "OSTREL_MINI", "OSTREL_PC",
                           "OSTREL_SITE_MANAGER", "QUENTA_CONTROL", "QUENTA_DSP"};
    for (int type = 0; type < 7; ++type)
        EXPECT_EQ(ZOstrelDeviceDefinition::zparseCompileType(names[type]), type + 1);
    EXPECT_EQ(ZOstrelDeviceDefinition::zparseCompileType("ostrel_dsp"), 0);
}

TEST_F(DeviceFixture, InstallReadsEntriesInPlace)
{
    // The entry is added first so the test can hold its pointer across the install.
    ZTempFolder folder;
    EXPECT_TRUE(quenta().ZreloadComponentDefinition(
        zparseElement(R"(<DEFINITION ID="4500001" NAME="drv" NUM_IN="2"/>)").get()));
    auto* held = device(4500001);
    ASSERT_NE(held, nullptr);

    const auto file = writeDriverFile(folder.zgetFolder(), "Lua_4500001.xml",
                                      R"(<DEFINITION ID="4500001" NAME="drv" NUM_IN="6"/>)"
                                      R"(<DEFINITION ID="4500002" NAME="drv2"/>)");
    ZLogCapture log;
    // The install must update the existing 4500001 object rather than replace it, so the pointer
    // taken before shows the new NUM_IN. The new 4500002 is added, and nothing is logged for
    // either.
    EXPECT_TRUE(quenta().ZinstallLuaDriverDeviceXML(file.getFullPathName()));
    EXPECT_EQ(device(4500001), held); // the same object, re-read
    EXPECT_EQ(held->ZgetNumIn(), 6);
    EXPECT_NE(device(4500002), nullptr);
    EXPECT_TRUE(log.zmessages().isEmpty()) << log.zmessages().joinIntoString("|");

    // A reload of a held entry offers it again: the duplicate line, and the entry stays alive.
    EXPECT_TRUE(quenta().ZreloadComponentDefinition(
        zparseElement(R"(<DEFINITION ID="4500001" NAME="drv" NUM_IN="3"/>)").get()));
    // The held pointer still matches and now shows NUM_IN 3, so a plain reload also re-reads the
    // entry in place.
    EXPECT_EQ(device(4500001), held);
    EXPECT_EQ(held->ZgetNumIn(), 3);
}

TEST_F(DeviceFixture, InstallStopsOrGoesOn)
{
    ZTempFolder folder;
    const auto folderFile = folder.zgetFolder();
    // Each case gives a file's name, definitions and XML type, the expected install result, the
    // ids that must be present afterwards and the first log line.
    const struct
    {
        const char* name;
        juce::String definitions;
        int type;
        bool expected;
        juce::Array<int> installed;
        const char* line; // the first log line, or empty
    } cases[] = {
        {"Lua_1.xml",
         R"(<DEFINITION ID="4500010" NAME="a"/><DEFINITION NAME="b"/><DEFINITION ID="4500011" NAME="c"/>)",
         15,
         false,
         {4500010},
         "ZQuentaDeviceDefinitionLibrary->ZreInstallLuaDriverDeviceXML: Cannot obtain proper protocol ID for file : "
         "Lua_1.xml"},
        {"Lua_2.xml",
         R"(<DEFINITION ID="700800" NAME="builtin"/><DEFINITION ID="4500012" NAME="d"/>)",
         15,
         true,
         {4500012},
         "ZQuentaDeviceDefinitionLibrary::ZinstallLuaDriverDeviceXML: definition ID outside the Lua driver range "
         "skipped. ID=700800"},
        {"Lua_3.xml",
         R"(<DEFINITION ID="4500013"/>)",
         4,
         false,
         {},
         "ZQuentaDeviceDefinitionLibrary->ZinstallLuaDriverDeviceXML: invalid XML Type detected in file:Lua_3.xml"},
    };
    // An entry without ID ends the install with false, keeping the entries read before it. An ID
    // outside the Lua driver range is skipped with a line while later entries still install and
    // the result is true. XML type 4 makes the install return false.
    for (const auto& testCase : cases)
    {
        const auto file = writeDriverFile(folderFile, testCase.name, testCase.definitions, testCase.type);
        ZLogCapture log;
        EXPECT_EQ(quenta().ZinstallLuaDriverDeviceXML(file.getFullPathName()), testCase.expected) << testCase.name;
        for (int id : testCase.installed)
            EXPECT_NE(device(id), nullptr) << id;
        EXPECT_EQ(log.zmessages()[0], testCase.line);
    }
    // The entry after the missing ID in Lua_1.xml was not installed, and the out-of-range 700800
    // was not added to this library.
    EXPECT_EQ(device(4500011), nullptr);
    EXPECT_EQ(device(700800), nullptr);

    // Only the driver the cache file names.
    const auto cache = writeDriverFile(folderFile, "Lua_4500020.xml",
                                       R"(<DEFINITION ID="4500020" NAME="e"/><DEFINITION ID="4500021" NAME="f"/>)");
    {
        ZLogCapture log;
        // With a second argument, only the entry of that id is installed from the file. Exactly
        // one log line is produced, and its text is not checked.
        EXPECT_TRUE(quenta().ZinstallLuaDriverDeviceXML(cache.getFullPathName(), 4500020));
        EXPECT_NE(device(4500020), nullptr);
        EXPECT_EQ(device(4500021), nullptr);
        EXPECT_EQ(log.zmessages().size(), 1);
    }

    ZLogCapture log(2);
    // An empty path and a folder path both fail; the second captured line is the not-found message
    // naming the folder.
    EXPECT_FALSE(quenta().ZinstallLuaDriverDeviceXML(""));
    EXPECT_FALSE(quenta().ZinstallLuaDriverDeviceXML(folderFile.getFullPathName()));
    EXPECT_EQ(log.zmessages()[1], "ZQuentaDeviceDefinitionLibrary->ZreInstallLuaDriverDeviceXML: Driver file not "
                                  "found. Skipping config file : " +
                                      folderFile.getFileName());

    // Another root has no common header: refused before anything is read.
    auto other = folderFile.getChildFile("other.xml");
    // A root other than KORVEL, with an otherwise well-formed header and entry, is refused, and
    // its entry 4500040 is not installed.
    other.replaceWithText("<OTHER><KORVEL_HEADER XML_TYPE=\"15\"/><LIBRARY><DRIVER_DEF><DEFINITION ID=\"4500040\"/>"
                          "</DRIVER_DEF></LIBRARY></OTHER>");
    EXPECT_FALSE(quenta().ZinstallLuaDriverDeviceXML(other.getFullPathName()));
    EXPECT_EQ(device(4500040), nullptr);
}

// Lookups from another thread while a driver list is read again in place see whole entries.
TEST_F(DeviceFixture, LookupsDuringInPlaceReloadsAreSafe)
{
    // The element is parsed once and offered again on each round, so each reload re-reads the same
    // entry in place.
    const auto element = zparseElement(R"(<DEFINITION ID="4500030" NAME="t" SERIES_MODEL="a b c" SLOT_TYPE="x"/>)");
    ASSERT_TRUE(quenta().ZreloadComponentDefinition(element.get()));
    std::atomic<bool> done{false};
    // The reader captures done and manager by reference, so it must be joined before the test
    // returns.
    std::thread reader(
        [&]
        {
            // Only the lookups: the entry's fields belong to the thread that re-reads them.
            while (!done)
                EXPECT_NE(manager.ZgetDefinition(4500030), nullptr);
        });
    // Collects the log lines produced by the 200 reloads.
    ZLogCapture quiet(0);
    for (int round = 0; round < 200; ++round)
        quenta().ZreloadComponentDefinition(element.get());
    // done is atomic, so the reader's loop sees the stop written here.
    done = true;
    reader.join();
}
