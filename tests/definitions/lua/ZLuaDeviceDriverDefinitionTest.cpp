/*
 * Tests the Lua device driver definition and its library. The checks cover reading and writing a
 * driver record, the defaults of a new user driver, device parameter lists, the signature and its
 * index, the cache-file state, default parameter values, and installing or reloading drivers from
 * files. Records are built from XML strings or a golden file and written back through
 * ZsaveXMLAttribute. Cache files go into the test's data folder at the path that
 * zgetLuaDriverCacheFilePath gives. The driver registries live outside any one object, so the
 * fixture clears them around each test and empties its library on tear-down.
 */
#include "DefinitionTestSupport.h"
#include "support/ZLogCapture.h"

#include "addressing/equipment/ZDeviceGenericParameterID.h"
#include "definitions/core/DefinitionIds.h"
#include "definitions/lua/LuaDriverFiles.h"
#include "definitions/lua/LuaDriverRegistries.h"
#include "definitions/lua/ZLuaDeviceDriverDefinition.h"
#include "definitions/lua/ZLuaDeviceDriverDefinitionLibrary.h"
#include "foundation/text/Hashes.h"

#include <gtest/gtest.h>

namespace
{
juce::String golden(const char* name)
{
    // ZDEFINITIONS_GOLDEN_DIR is set at build time; the file is read as text, trailing newline
    // included, so callers trim it before comparing.
    return juce::File(ZDEFINITIONS_GOLDEN_DIR).getChildFile(name).loadFileAsString();
}

juce::String record(ZLuaDeviceDriverDefinition& driver)
{
    juce::MemoryOutputStream out;
    // A failed write fails the calling test, but the text written so far is still returned for the
    // comparison.
    EXPECT_TRUE(driver.ZsaveXMLAttribute(out));
    return out.toString();
}

// A Lua driver file (type 15) holding the given driver records.
juce::String driverFile(const juce::String& records, const juce::String& luaVersion = {})
{
    // XML_LUA_VERSION is written only when a version is given, so callers can also produce headers
    // without it.
    return "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<KORVEL><KORVEL_HEADER XML_TYPE=\"15\"" +
           (luaVersion.isEmpty() ? juce::String() : " XML_LUA_VERSION=\"" + luaVersion + "\"") +
           "/><LIBRARY><DRIVER_DEF>" + records + "</DRIVER_DEF></LIBRARY></KORVEL>";
}

void writeCacheFile(int driverId, const juce::String& text)
{
    const juce::File file(zgetLuaDriverCacheFilePath(driverId));
    // The cache folder is created first, because writing a file does not create its parent folder.
    file.getParentDirectory().createDirectory();
    file.replaceWithText(text);
}

// Each test gets a data folder of its own (through the log capture) and empty registries.
class LuaDrivers : public ::testing::Test
{
protected:
    void SetUp() override { zluadrivers::zclearRegistries(); }
    void TearDown() override
    {
        // Both the library and the registries are emptied, so nothing from this test reaches the
        // next one.
        library.ZclearLibrary();
        zluadrivers::zclearRegistries();
    }

    ZLogCapture log;
    ZLuaDeviceDriverDefinitionLibrary library;
};
} // namespace

TEST_F(LuaDrivers, TheDriverRecordRoundTripsByteForByte)
{
    const auto text = golden("LuaDriverRecord.xml");
    ZLuaDeviceDriverDefinition driver;
    // ZloadXML returns the id it read. The written record begins with a newline and otherwise
    // matches the golden text without its trailing whitespace, and the script reads back with &
    // and < as plain characters.
    ASSERT_EQ(driver.ZloadXML(zparseElement(text).get()), 4500001);
    EXPECT_EQ(record(driver), "\n" + text.trimEnd());
    EXPECT_EQ(driver.ZgetNumDeviceParameters(), 2);
    EXPECT_EQ(driver.ZgetScript(), "-- line one\nZConsoleLog(\"a & b < c\")\n");
}

TEST_F(LuaDrivers, ANewDriverStartsAsAUserDriverWithUniqueTexts)
{
    ZLuaDeviceDriverDefinition first;
    // A driver made without XML gets the user-driver defaults, and its creation and modification
    // stamps are equal and 19 characters long.
    EXPECT_EQ(first.ZgetName(), "NewDriver");
    EXPECT_EQ(first.ZgetDescription(), "Custom Lua Driver");
    EXPECT_TRUE(first.ZisCustom());
    EXPECT_EQ(first.ZgetVersion(), "1.0.0");
    EXPECT_EQ(first.ZgetCategory1(), "Custom Defined");
    EXPECT_EQ(first.ZgetManufacturer(), "User Defined");
    EXPECT_EQ(first.ZgetCreationDate(), first.ZgetModificationDate());
    EXPECT_EQ(first.ZgetCreationDate().length(), 19);
    // The starter script contains each callback signature and global listed here.
    for (const char* callback :
         {"LuaDriverInitialization(id, ip, deviceParamTable)",
          "LuaTCPServerConnectionCreatedCallback(serverId, connectionId)",
          "LuaTCPServerConnectionClosedCallback(serverId, connectionId)",
          "LuaTCPServerMessageReceivedCallback(serverId, connectionId, receivedData)",
          "LuaTCPClientMessageReceivedCallback(clientId, receivedData)",
          "LuaUDPServerMessageReceivedCallback(serverId, receivedData)", "LuaUIUpdatedCallback(objectName, strData)",
          "LuaTimerCallback()", "G_driverID", "G_deviceIP", "G_connectionID", "ZConsoleLog("})
        EXPECT_TRUE(first.ZgetScript().contains(callback)) << callback;

    // Once NewDriver is taken, a further new driver gets a different name that starts with
    // NewDriver, and a different description.
    first.setId(4500001);
    library.zaddDefinition(new ZLuaDeviceDriverDefinition());
    ZLuaDeviceDriverDefinition second;
    EXPECT_NE(second.ZgetName(), "NewDriver");
    EXPECT_TRUE(second.ZgetName().startsWith("NewDriver"));
    EXPECT_NE(second.ZgetDescription(), "Custom Lua Driver");
    EXPECT_TRUE(ZisDriverNameUsed("NewDriver"));
}

TEST_F(LuaDrivers, DeviceParametersKeepTheirPositionsAsIds)
{
    ZLuaDeviceDriverDefinition driver;
    // Of ids 0, -1 and 2, the negative one is dropped and the others keep the ids they were read
    // with, so position 1 holds id 2. Positions past the end give an empty name and no parameter.
    driver.ZloadXML(zparseElement("<DEFINITION ID=\"4500002\"><DEVICE_PARAM_ID ID=\"0\" NAME=\"A\"/>"
                                  "<DEVICE_PARAM_ID ID=\"-1\" NAME=\"B\"/><DEVICE_PARAM_ID ID=\"2\" NAME=\"C\"/>"
                                  "</DEFINITION>")
                        .get());
    ASSERT_EQ(driver.ZgetNumDeviceParameters(), 2);
    EXPECT_EQ(driver.ZgetDeviceParameter(1)->id, 2);
    EXPECT_EQ(driver.ZgetDeviceParameterName(5), "");
    EXPECT_EQ(driver.ZgetDeviceParameter(5), nullptr);

    // Removal works by position: position 2 does not exist, and removing position 0 leaves C,
    // which takes id 0 at its new position.
    EXPECT_FALSE(driver.zremoveDeviceParameter(2));
    ASSERT_TRUE(driver.zremoveDeviceParameter(0));
    ASSERT_EQ(driver.ZgetNumDeviceParameters(), 1);
    EXPECT_EQ(driver.ZgetDeviceParameter(0)->id, 0);
    EXPECT_EQ(driver.ZgetDeviceParameterName(0), "C");

    // Each added parameter gets its position as its id, so the second one added after the removal
    // is id 2, with the default name, data type 12 and default text.
    driver.zaddDeviceParameter();
    auto* added = driver.zaddDeviceParameter();
    EXPECT_EQ(added->id, 2);
    EXPECT_EQ(added->name, "New Parameter");
    EXPECT_EQ(added->dataType, 12);
    EXPECT_EQ(added->defaultText, "Default");
}

TEST_F(LuaDrivers, WritesCountsOnlyWhenSetAndAnEmptyParameterListOnItsOwnLine)
{
    ZLuaDeviceDriverDefinition driver;
    // An empty script and no parameters leave only attributes. NUM_IN is written because it was
    // set, NUM_OUT is left out, and the element closes on its own line.
    driver.setScript({});
    driver.setNumIn(8);
    const auto text = record(driver);
    EXPECT_TRUE(text.contains(" NUM_IN=\"8\"")) << text;
    EXPECT_FALSE(text.contains("NUM_OUT")) << text;
    EXPECT_TRUE(text.endsWith("\n>\n</DEFINITION>")) << text;
}

TEST_F(LuaDrivers, NetworkChannelsDecideTheConfigurationMap)
{
    // ZisConfMap follows the network channel counts: either count above 0 turns it on, and both at
    // 0 turn it off.
    ZLuaDeviceDriverDefinition driver;
    driver.setNumNetIn(0);
    driver.setNumNetOut(0);
    EXPECT_FALSE(driver.ZisConfMap());
    driver.setNumNetOut(2);
    EXPECT_TRUE(driver.ZisConfMap());
    driver.setNumNetOut(0);
    EXPECT_FALSE(driver.ZisConfMap());
    driver.setNumNetIn(1);
    EXPECT_TRUE(driver.ZisConfMap());
}

TEST_F(LuaDrivers, TheSignatureIsTheDigestOfFourFields)
{
    ZLuaDeviceDriverDefinition driver;
    driver.ZloadXML(zparseElement("<DEFINITION ID=\"4500003\" DESC=\"d\" MANUFACTURER=\"m\" AUTHOR=\"a\" "
                                  "C_DATE=\"2020-01-02 03:04:05\"/>")
                        .get());
    // The digest covers DESC, MANUFACTURER, AUTHOR and C_DATE joined with no separator; an MD5
    // digest in hex is 32 characters long.
    EXPECT_EQ(driver.zcomputeSignature(), zgetTextMD5String("dma2020-01-02 03:04:05"));
    EXPECT_EQ(driver.ZgetSignature().length(), 32);
}

TEST_F(LuaDrivers, TheSignatureIndexFindsLiveUserDriversOnly)
{
    const auto add = [this](int id, const char* signature)
    {
        // Each call loads a driver with the given SIGN through the library, so the signature index
        // records it.
        library.zloadComponentDefinition(zparseElement("<DEFINITION ID=\"" + juce::String(id) + "\" NAME=\"D" +
                                                       juce::String(id) + "\" DESC=\"D" + juce::String(id) +
                                                       "\" SIGN=\"" + signature + "\"/>")
                                             .get());
    };
    add(4499999, "official");
    add(4500001, "user");
    // 4499999 is below the user range and is not found by signature, and zsetSignatureIndex
    // refuses it as well.
    EXPECT_EQ(library.zfindUserDriverBySignature("official"), 0);
    EXPECT_EQ(library.zfindUserDriverBySignature("user"), 4500001);
    EXPECT_FALSE(library.zsetSignatureIndex(4499999, "x"));
    EXPECT_TRUE(library.zsetSignatureIndex(4500001, "renewed"));
    // A new signature replaces the old key, and a driver flagged as removed is no longer found.
    EXPECT_EQ(library.zfindUserDriverBySignature("user"), 0);
    EXPECT_EQ(library.zfindUserDriverBySignature("renewed"), 4500001);
    library.zfindDriver(4500001)->ZsetRemoved(true);
    EXPECT_EQ(library.zfindUserDriverBySignature("renewed"), 0);
}

TEST_F(LuaDrivers, TheCacheStateFollowsTheCacheFile)
{
    const struct
    {
        const char* file;
        bool present;
        bool differs;
    } cases[] = {
        {nullptr, false, false},
        {"<KORVEL><KORVEL_HEADER XML_TYPE=\"4\"/></KORVEL>", false, false},
        {"<KORVEL><KORVEL_HEADER XML_TYPE=\"15\" XML_LUA_VERSION=\"2.0\"/></KORVEL>", true, false},
        {"<KORVEL><KORVEL_HEADER XML_TYPE=\"15\" XML_LUA_VERSION=\"1.9\"/></KORVEL>", true, true},
        {"<KORVEL><KORVEL_HEADER XML_TYPE=\"15\"/></KORVEL>", true, true},
    };
    for (const auto& c : cases)
    {
        // Each case starts with no cache file, so a file written by the previous case cannot
        // count.
        juce::File(zgetLuaDriverCacheFilePath(4000005)).deleteFile();
        if (c.file != nullptr)
            writeCacheFile(4000005, c.file);
        ZLuaDeviceDriverDefinition driver;
        // The flag is set before loading, and the last check shows that ZloadXML clears it.
        driver.ZsetDownloadPending(true);
        driver.ZloadXML(zparseElement("<DEFINITION ID=\"4000005\" VERSION=\"2.0\"/>").get());
        // The file counts as present only with header XML_TYPE 15. The version differs unless
        // XML_LUA_VERSION equals the driver's VERSION of 2.0, and a missing XML_LUA_VERSION counts
        // as different.
        EXPECT_EQ(driver.ZisCacheFilePresent(), c.present) << (c.file ? c.file : "none");
        EXPECT_EQ(driver.ZisCacheVersionDifferent(), c.differs) << (c.file ? c.file : "none");
        EXPECT_FALSE(driver.ZisDownloadPending());
    }
}

TEST_F(LuaDrivers, AnElementWithoutAddressKeepsTheAddress)
{
    ZLuaDeviceDriverDefinition driver;
    driver.ZloadXML(zparseElement("<DEFINITION ID=\"4000001\" DL_URL=\"https://example.invalid/d.xml\"/>").get());
    // Loading again without DL_URL leaves the earlier address in place.
    driver.ZloadXML(zparseElement("<DEFINITION ID=\"4000001\"/>").get());
    EXPECT_EQ(driver.ZgetDownloadUrl(), "https://example.invalid/d.xml");
}

TEST_F(LuaDrivers, DefaultParameterValuesFollowTheTypeCodes)
{
    ZLuaDeviceDriverDefinition driver;
    driver.ZloadXML(zparseElement("<DEFINITION ID=\"4500004\">"
                                  "<DEVICE_PARAM_ID ID=\"0\" PARAM_ID_D_TYPE=\"1\" DEFAULT=\"0A ff\t1\"/>"
                                  "<DEVICE_PARAM_ID ID=\"1\" PARAM_ID_D_TYPE=\"1\" DEFAULT=\"\"/>"
                                  "<DEVICE_PARAM_ID ID=\"2\" PARAM_ID_D_TYPE=\"1\" DEFAULT=\"  \"/>"
                                  "<DEVICE_PARAM_ID ID=\"3\" PARAM_ID_D_TYPE=\"4\" DEFAULT=\"42abc\"/>"
                                  "<DEVICE_PARAM_ID ID=\"4\" PARAM_ID_D_TYPE=\"11\" DEFAULT=\"1\"/>"
                                  "<DEVICE_PARAM_ID ID=\"5\" PARAM_ID_D_TYPE=\"12\" DEFAULT=\"admin\"/>"
                                  "<DEVICE_PARAM_ID ID=\"6\" PARAM_ID_D_TYPE=\"13\" DEFAULT=\"1.5\"/>"
                                  "<DEVICE_PARAM_ID ID=\"7\" PARAM_ID_D_TYPE=\"99\" DEFAULT=\"x\"/>"
                                  "</DEFINITION>")
                        .get());
    // The list holds a string beforehand; ZfillDefaultParameterValues empties it first, so only
    // the new entries are counted.
    ZDeviceGenericParameterID list;
    list.ZaddString("stale");
    driver.ZfillDefaultParameterValues(list);
    ASSERT_EQ(list.ZgetCount(), 6); // separators only and an unknown code append nothing
    // Type 1 reads hex byte pairs split by spaces or tabs, so "0A ff\t1" gives three bytes, the
    // lone 1 giving 0x01. The empty text at id 1 still gives one byte.
    const std::uint8_t* bytes = nullptr;
    int length = 0;
    ASSERT_TRUE(list.ZgetBytes(0, bytes, length));
    ASSERT_EQ(length, 3);
    EXPECT_EQ(bytes[0], 0x0A);
    EXPECT_EQ(bytes[1], 0xFF);
    EXPECT_EQ(bytes[2], 0x01);
    ASSERT_TRUE(list.ZgetBytes(1, bytes, length));
    EXPECT_EQ(length, 1);
    std::uint32_t number = 0;
    // Type 4 takes the leading digits of "42abc", and types 11, 12 and 13 give a boolean, a string
    // and a float.
    ASSERT_TRUE(list.ZgetUInt32(2, number));
    EXPECT_EQ(number, 42u);
    bool flag = false;
    ASSERT_TRUE(list.ZgetBoolean(3, flag));
    EXPECT_TRUE(flag);
    juce::String text;
    ASSERT_TRUE(list.ZgetString(4, text));
    EXPECT_EQ(text, "admin");
    float value = 0;
    ASSERT_TRUE(list.ZgetFloat(5, value));
    EXPECT_FLOAT_EQ(value, 1.5f);
}

TEST_F(LuaDrivers, InstallingAFileKeepsHeldDriversInPlaceAndTakesOnlyDrivers)
{
    const juce::File file(zgetLuaDriverCacheFilePath(4500010));
    // The file holds one valid user driver, one entry with no ID and one id outside the driver
    // range. The call returns false for the two refused entries but still installs 4500010 and
    // indexes its signature s1.
    writeCacheFile(4500010, driverFile("<DEFINITION ID=\"4500010\" NAME=\"Mine\" DESC=\"Mine\" SIGN=\"s1\"/>"
                                       "<DEFINITION NAME=\"NoId\"/>"
                                       "<DEFINITION ID=\"2000000\" NAME=\"NotADriver\"/>"));
    EXPECT_FALSE(library.ZinstallLuaDriverXML(file.getFullPathName())); // two entries refused
    auto* held = library.zfindDriver(4500010);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(library.ZfindDefinition(2000000), nullptr);
    EXPECT_EQ(library.zfindUserDriverBySignature("s1"), 4500010);

    writeCacheFile(4500010, driverFile("<DEFINITION ID=\"4500010\" NAME=\"Renamed\" DESC=\"Mine\" SIGN=\"s2\"/>"
                                       "<DEFINITION ID=\"4500011\" NAME=\"Other\"/>"));
    // Given the expected id 4500010, only that driver is taken from the file: the held object is
    // renamed in place, 4500011 is left out, and the signature index moves from s1 to s2.
    EXPECT_FALSE(library.ZinstallLuaDriverXML(file.getFullPathName(), 4500010)); // only its own driver
    EXPECT_EQ(library.zfindDriver(4500010), held);
    EXPECT_EQ(held->ZgetName(), "Renamed");
    EXPECT_EQ(library.zfindDriver(4500011), nullptr);
    EXPECT_EQ(library.zfindUserDriverBySignature("s2"), 4500010);

    // An empty path and a file whose header has XML_TYPE 4 are both refused, and the failures are
    // logged with the file name.
    EXPECT_FALSE(library.ZinstallLuaDriverXML({}));
    writeCacheFile(4500012, "<?xml version=\"1.0\"?><KORVEL><KORVEL_HEADER XML_TYPE=\"4\"/></KORVEL>");
    EXPECT_FALSE(library.ZinstallLuaDriverXML(zgetLuaDriverCacheFilePath(4500012)));
    const auto lines = log.zmessages();
    EXPECT_TRUE(lines.contains("ZLuaDeviceDriverDefinitionLibrary->ZinstallLuaDriverXML: Cannot obtain proper protocol "
                               "ID for file : Lua_4500010.xml"));
    EXPECT_TRUE(lines.contains(
        "ZLuaDeviceDriverDefinitionLibrary->ZinstallLuaDriverXML: invalid XML Type detected in file:Lua_4500012.xml"));
}

TEST_F(LuaDrivers, ReloadingAnElementKeepsTheHeldDriver)
{
    const auto first = zparseElement("<DEFINITION ID=\"4000002\" NAME=\"Listed\" VERSION=\"1\"/>");
    const auto second = zparseElement("<DEFINITION ID=\"4000002\" NAME=\"Listed\" VERSION=\"2\"/>");
    // Reloading the same id updates the held object in place and leaves one entry, while an
    // element with no ID is refused.
    ASSERT_TRUE(library.ZreloadComponentDefinition(first.get()));
    auto* held = library.zfindDriver(4000002);
    ASSERT_TRUE(library.ZreloadComponentDefinition(second.get()));
    EXPECT_EQ(library.zfindDriver(4000002), held);
    EXPECT_EQ(held->ZgetVersion(), "2");
    EXPECT_EQ(library.ZgetDefinitionIDList().size(), 1);
    EXPECT_FALSE(library.ZreloadComponentDefinition(zparseElement("<DEFINITION NAME=\"x\"/>").get()));
}

TEST(LuaDriverFiles, CacheFileNamesCarryTheDriverId)
{
    // Cache files are named Lua_<id>.xml. Reading an id back takes the file name from any path and
    // gives 0 when the digits are missing or mixed with letters, or when the prefix or the
    // extension differs.
    EXPECT_EQ(zgetLuaDriverCacheFileName(4500001), "Lua_4500001.xml");
    const struct
    {
        const char* name;
        int id;
    } cases[] = {{"Lua_4500001.xml", 4500001}, {"/a/b/Lua_42.xml", 42}, {"Lua_.xml", 0},
                 {"Lua_12x.xml", 0},           {"Other_1.xml", 0},      {"Lua_1.txt", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(zgetDriverIDFromCacheFileName(c.name), c.id) << c.name;
}
