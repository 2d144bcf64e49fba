/*
 * Exercises how the definition library manager loads Lua device drivers from the official driver
 * list, from per-driver cache files and from the installed-driver settings. Helpers write the list
 * and the cache files as XML into the test's data folder, and the manager then reads them. A
 * driver loaded this way ends up as a Lua driver definition in the Lua driver library and as a
 * device definition with the same id in the Quenta device library. In these tests ids from 4500000
 * up are recorded as user drivers, while lower ids are official ones.
 */
#include "DefinitionTestSupport.h"
#include "support/ZLogCapture.h"

#include "definitions/ZDefinitionLibraryManager.h"
#include "definitions/core/DefinitionIds.h"
#include "definitions/devices/ZQuentaDeviceDefinition.h"
#include "definitions/lua/LuaDriverFiles.h"
#include "definitions/lua/LuaDriverRegistries.h"
#include "definitions/lua/ZLuaDeviceDriverDefinition.h"
#include "foundation/settings/ZSystemSettings.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
using Manager = ZDefinitionLibraryManager;

juce::String driverElement(int id, const juce::String& extra = {})
{
    // CTL_PCOL repeats the id. The extra text goes last inside the element, so callers can add
    // attributes such as VERSION.
    return "<DEFINITION ID=\"" + juce::String(id) + "\" NAME=\"Driver" + juce::String(id) + "\" DESC=\"Driver " +
           juce::String(id) + "\" BOOT_ID=\"0x4001\" CTL_DRIVER_TYPE=\"1\" CTL_PCOL=\"" + juce::String(id) + "\" " +
           extra + "/>";
}

void writeDriverList(const juce::String& definitions, const juce::String& version = "7")
{
    // The version given becomes DRIVER_FILE_VERSION, which the manager copies into the system
    // settings' luaDriverListVersion.
    juce::File(zgetLuaOfficialDriverListPath())
        .replaceWithText("<?xml version=\"1.0\"?><LIST><LUA_DRIVER_LIST DRIVER_FILE_VERSION=\"" + version + "\">" +
                         definitions + "</LUA_DRIVER_LIST></LIST>");
}

void writeCacheFile(int driverId, const juce::String& definitions)
{
    const juce::File file(zgetLuaDriverCacheFilePath(driverId));
    // The cache folder may not exist yet in a fresh data folder, so it is created before the file
    // is written.
    file.getParentDirectory().createDirectory();
    // A header with XML_TYPE 15 marks a Lua driver file, and the definitions go inside DRIVER_DEF.
    file.replaceWithText("<?xml version=\"1.0\"?><KORVEL><KORVEL_HEADER XML_TYPE=\"15\"/><LIBRARY><DRIVER_DEF>" +
                         definitions + "</DRIVER_DEF></LIBRARY></KORVEL>");
}

// The manager emptied before and after, in a data folder of the test's own (the log capture's),
// with fresh id marks and no installed drivers.
class LuaDriverLoading : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // zgetInstance returns one manager for the whole process, and the settings are shared as
        // well, so anything left by one test would carry into the next.
        manager.zclearAllLibraries();
        zresetDefinitionIDMarks();
        zgetSystemSettings().installedDrivers.clear();
    }
    void TearDown() override
    {
        manager.zclearAllLibraries();
        zresetDefinitionIDMarks();
        zgetSystemSettings().installedDrivers.clear();
    }

    ZLogCapture log;
    // A reference to the shared instance, so every test works on the same manager.
    Manager& manager = Manager::zgetInstance();
};
} // namespace

TEST_F(LuaDriverLoading, TheListFillsBothLibrariesAndASecondReadingKeepsTheSameObjects)
{
    // Two drivers in the driver range, one id outside it and one entry with no ID; the read still
    // succeeds, and only the two drivers are taken.
    writeDriverList(driverElement(4000001) + driverElement(4000002) + driverElement(2000000) +
                    "<DEFINITION NAME=\"NoId\"/>");
    ASSERT_TRUE(manager.ZloadLuaOfficalDriverListFromFile());
    EXPECT_EQ(zgetSystemSettings().luaDriverListVersion, "7");
    auto* driver = manager.ZgetLuaDeviceDriverDefinition(4000001);
    auto* device = dynamic_cast<ZQuentaDeviceDefinition*>(manager.ZgetDefinition(4000001));
    ASSERT_NE(driver, nullptr);
    ASSERT_NE(device, nullptr);
    // An entry outside the driver range is never taken from the list.
    EXPECT_EQ(manager.zgetLuaDriverLibrary().ZfindDefinition(2000000), nullptr);

    // Reading the same ids a second time updates the held objects in place: the pointers from the
    // first reading stay valid and now show VERSION 2, and neither library gains entries.
    writeDriverList(driverElement(4000001, "VERSION=\"2\"") + driverElement(4000002), "8");
    ASSERT_TRUE(manager.ZloadLuaOfficalDriverListFromFile());
    EXPECT_EQ(manager.ZgetLuaDeviceDriverDefinition(4000001), driver);
    EXPECT_EQ(manager.ZgetDefinition(4000001), device);
    EXPECT_EQ(driver->ZgetVersion(), "2");
    EXPECT_EQ(manager.zgetLuaDriverLibrary().ZgetDefinitionIDList().size(), 2);
    EXPECT_EQ(manager.zgetDefinitionIDList(Manager::quentaDeviceLibraryKind).size(), 2);
    EXPECT_EQ(zgetSystemSettings().luaDriverListVersion, "8");
}

TEST_F(LuaDriverLoading, AMissingListIsNoFailure)
{
    // With no list file the load counts as done and only logs the fact; a file that is not XML
    // fails.
    EXPECT_TRUE(manager.ZloadLuaOfficalDriverListFromFile());
    EXPECT_TRUE(
        log.zmessages().contains("ZDefinitionLibraryManager::ZloadLuaOfficalDriverListFromFile: File not found"));
    juce::File(zgetLuaOfficialDriverListPath()).replaceWithText("no XML here");
    EXPECT_FALSE(manager.ZloadLuaOfficalDriverListFromFile());
}

TEST_F(LuaDriverLoading, LookupsFindTheDeviceEntryOfADriverId)
{
    writeDriverList(driverElement(4000003));
    ASSERT_TRUE(manager.ZloadLuaOfficalDriverListFromFile());
    // ZgetDefinition answers with the device entry, not with the Lua driver definition of the same
    // id.
    auto* found = manager.ZgetDefinition(4000003);
    EXPECT_NE(dynamic_cast<ZQuentaDeviceDefinition*>(found), nullptr);
    EXPECT_EQ(dynamic_cast<ZLuaDeviceDriverDefinition*>(found), nullptr);
    EXPECT_EQ(manager.ZgetLuaDeviceDriverDefinition(4000099), nullptr);
    EXPECT_TRUE(manager.zgetDefinitionIDList(19).isEmpty());
}

TEST_F(LuaDriverLoading, CachesLoadInOrderAndReportEachFailureOnALine)
{
    // Four listed drivers, each with a cache file: 4000010 is valid, 4000011 has no ID, 4000012
    // holds a different id than its file name, and 4000013 has an empty name followed by an
    // element with no attributes.
    writeDriverList(driverElement(4000010) + driverElement(4000011) + driverElement(4000012) + driverElement(4000013));
    writeCacheFile(4000010, driverElement(4000010, "VERSION=\"3\""));
    writeCacheFile(4000011, "<DEFINITION NAME=\"NoId\"/>");
    writeCacheFile(4000012, driverElement(4000099));
    writeCacheFile(4000013, "<DEFINITION ID=\"4000013\" NAME=\"\"/><DEFINITION/>");
    ASSERT_TRUE(manager.ZloadLuaOfficalDriverListFromFile());

    juce::Array<int> cached, missing;
    // Every listed driver has a cache file on disk, so all four count as cached and none as
    // missing.
    manager.zgetCachedLuaDriverIDList(cached);
    EXPECT_EQ(cached.size(), 4);
    manager.zgetMissingLuaDriverIDList(missing);
    EXPECT_TRUE(missing.isEmpty());

    juce::String errors;
    // Each of the three bad files adds one line to errors and makes the call return false. The
    // valid file is still applied, raising 4000010 to VERSION 3, and the mismatched id 4000099 is
    // not added.
    EXPECT_FALSE(manager.zloadOfficialLuaDriverCache(errors));
    juce::StringArray lines;
    lines.addLines(errors.trimEnd());
    EXPECT_EQ(lines.size(), 3) << errors;
    EXPECT_TRUE(errors.contains("Lua Driver ID : 4000011 Error loading in driver definition cache file : "));
    EXPECT_EQ(manager.ZgetLuaDeviceDriverDefinition(4000010)->ZgetVersion(), "3");
    EXPECT_EQ(manager.zgetLuaDriverLibrary().ZfindDefinition(4000099), nullptr);
}

TEST_F(LuaDriverLoading, SingleDriverLoadsRecordUserDriversOnly)
{
    const struct
    {
        int id;
        bool recorded;
    } cases[] = {{4499999, false}, {4500000, true}};
    // 4499999 loads but is not recorded in installedDrivers; 4500000 is recorded. Both give a
    // driver entry and a device entry.
    for (const auto& c : cases)
    {
        writeCacheFile(c.id, driverElement(c.id));
        juce::String errors;
        EXPECT_TRUE(manager.zloadLuaDriverDefinitionCache(c.id, errors)) << errors;
        EXPECT_EQ(zgetSystemSettings().installedDrivers.contains(c.id), c.recorded) << c.id;
        EXPECT_NE(manager.ZgetLuaDeviceDriverDefinition(c.id), nullptr);
        EXPECT_NE(dynamic_cast<ZQuentaDeviceDefinition*>(manager.ZgetDefinition(c.id)), nullptr);
    }
    juce::String errors;
    // With no cache file the call fails, and the error line starts with the driver id.
    EXPECT_FALSE(manager.zloadLuaDriverDefinitionCache(4500005, errors)); // no cache file
    EXPECT_TRUE(errors.startsWith("Lua Driver ID : 4500005 "));
}

TEST_F(LuaDriverLoading, InstalledDriversRaiseTheNextUserDriverId)
{
    // With nothing installed the next user id is 4500001. After 4500007 and 4500003 load it is one
    // above the highest, 4500008, whatever the load order.
    EXPECT_EQ(zgetNextUserLuaDriverID(), 4500001);
    writeCacheFile(4500007, driverElement(4500007));
    writeCacheFile(4500003, driverElement(4500003));
    juce::String errors;
    EXPECT_TRUE(manager.zloadInstalledLuaDriverCache({4500007, 4500003}, errors)) << errors;
    EXPECT_EQ(zgetNextUserLuaDriverID(), 4500008);

    juce::Array<int> installed;
    // The installed list comes back in ascending order, not in load order.
    manager.zgetInstalledLuaDriverIDList(installed);
    EXPECT_EQ(installed, juce::Array<int>({4500003, 4500007}));
    // Removal flags both entries as removed, and lookups still return the objects. The removed id
    // leaves the installed list, and an unknown id is refused.
    EXPECT_TRUE(manager.zremoveLuaDriver(4500003));
    EXPECT_TRUE(manager.ZgetLuaDeviceDriverDefinition(4500003)->ZisRemoved());
    EXPECT_TRUE(manager.ZgetDefinition(4500003)->ZisRemoved());
    manager.zgetInstalledLuaDriverIDList(installed);
    EXPECT_EQ(installed, juce::Array<int>({4500007}));
    EXPECT_FALSE(manager.zremoveLuaDriver(4500999));
}

TEST_F(LuaDriverLoading, TheStartUpLoadsListOfficialCacheAndInstalledDrivers)
{
    writeDriverList(driverElement(4000020));
    writeCacheFile(4000020, driverElement(4000020, "VERSION=\"5\""));
    writeCacheFile(4500020, driverElement(4500020));
    // 4500020 is listed twice and 4500021 has no cache file. The failures hold exactly one line,
    // for 4500021, so the duplicate adds no error.
    zgetSystemSettings().installedDrivers = {4500020, 4500020, 4500021};
    juce::String failures;
    EXPECT_FALSE(manager.zloadLuaDriversAtStartup(failures)); // 4500021 has no cache file
    EXPECT_EQ(failures, "Lua Driver ID : 4500021 Error loading in driver definition cache file : " +
                            zgetLuaDriverCacheFilePath(4500021) + "\n");
    // The official cache file's VERSION 5 is what remains after start-up, over the list entry
    // without a version.
    EXPECT_EQ(manager.ZgetLuaDeviceDriverDefinition(4000020)->ZgetVersion(), "5");
    EXPECT_NE(manager.ZgetLuaDeviceDriverDefinition(4500020), nullptr);
}

// Lookups from another thread while the list is read again in place: the libraries' locks keep
// both sides apart (run under ThreadSanitizer by scripts/check.sh --thread).
TEST_F(LuaDriverLoading, LookupsDuringAListReloadAreSafe)
{
    juce::String definitions;
    for (int id = 4000100; id < 4000140; ++id)
        definitions << driverElement(id, "VERSION=\"1\" AUTHOR=\"someone\"");
    writeDriverList(definitions);
    ASSERT_TRUE(manager.ZloadLuaOfficalDriverListFromFile());

    // Both are atomic because the reader thread and the main thread touch them without a lock.
    std::atomic<bool> stop{false};
    std::atomic<int> lookups{0};
    std::thread reader(
        [&]
        {
            while (!stop.load())
            {
                for (int id = 4000100; id < 4000140; ++id)
                {
                    // The reader looks up every id in both libraries, by id in one and by name in
                    // the other, while the main thread reloads the list.
                    if (auto* driver = manager.zgetLuaDriverLibrary().zfindDriver(id))
                        lookups += driver->ZgetName().isNotEmpty() ? 1 : 0;
                    manager.zgetQuentaDeviceLibrary().ZfindDefinitionByName("Driver" + juce::String(id));
                }
            }
        });
    // Five reloads of the same list while the reader runs, each of which must succeed.
    for (int round = 0; round < 5; ++round)
        ASSERT_TRUE(manager.ZloadLuaOfficalDriverListFromFile());
    // The reader is stopped and joined before the final check, so the count is read with no lookup
    // in progress.
    stop = true;
    reader.join();
    // Reloading in place keeps exactly the 40 listed drivers.
    EXPECT_EQ(manager.zgetLuaDriverLibrary().ZgetDefinitionIDList().size(), 40);
}

TEST_F(LuaDriverLoading, AListThatIsNotUTF8IsRefusedBeforeParsing)
{
    // The closing byte does not form valid UTF-8, so the file is refused before any XML parsing
    // and the reason is logged.
    const char bytes[] = {'<', 'L', 'I', 'S', 'T', '>', '<', '/', 'L', 'I', 'S', 'T', '>', char(0xF1)};
    juce::File(zgetLuaOfficialDriverListPath()).replaceWithData(bytes, sizeof(bytes));
    EXPECT_FALSE(manager.ZloadLuaOfficalDriverListFromFile());
    EXPECT_TRUE(log.zmessages().contains(
        "ZDefinitionLibraryManager::ZloadLuaOfficalDriverListFromFile: XML text is not UTF-8, not read"));
}

TEST_F(LuaDriverLoading, TheDSPModuleLibraryIsAskedFirst)
{
    writeDriverList(driverElement(4000050));
    ASSERT_TRUE(manager.ZloadLuaOfficalDriverListFromFile());
    // A DSP module with the same id as a listed driver is loaded into the DSP library after the
    // list.
    const auto module = zparseElement("<DEFINITION ID=\"4000050\" NAME=\"SameIdModule\"/>");
    ASSERT_TRUE(manager.zgetLibrary(Manager::dspLibraryKind)->zloadComponentDefinition(module.get()));
    // Lookups by id and by name both return the DSP module rather than the device entry, so the
    // DSP library is asked first.
    auto* found = manager.ZgetDefinition(4000050);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, manager.zgetLibrary(Manager::dspLibraryKind)->ZfindDefinition(4000050));
    EXPECT_EQ(manager.ZgetDefinitionByName("SameIdModule"), found);
}
