/*
 * Checks that each netlist family writes its bytes to a per-device cache file and reads them back,
 * either from that file or from a unit's byte buffer. It also checks that every refused load or
 * write logs one line and leaves the record as it was. Each test builds a golden netlist and
 * compares it with a reloaded copy through the helpers below, inside the temporary data folder of
 * the ZFreshSettingsTest fixture. A ZLogCapture in scope moves the data folder to its own, so
 * tests that need the fixture's folder point the settings back after creating the capture.
 */
#include "RecordTestSupport.h"

#include "dsp/records/ZDSPQuentaNetlist.h"
#include "support/ZFreshSettings.h"
#include "support/ZLogCapture.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <functional>
#include <memory>

namespace
{
// One netlist family under test. make returns an empty record of the concrete type behind the
// common base, and build fills it with that family's golden content. build goes through a
// reference dynamic_cast, which throws std::bad_cast if make and build belong to different
// families. cores is the core count given to the header before a load.
struct Family
{
    const char* name;
    std::function<std::unique_ptr<ZDSPKorvelNetlist>()> make;
    std::function<void(ZDSPKorvelNetlist&)> build;
    int cores;
};

// The three families, each with its own concrete netlist type, golden builder and core count; the
// loops below run every test body once per entry.
const Family families[] = {
    {"main", [] { return std::make_unique<ZDSPQuentaNetlist>(); },
     [](ZDSPKorvelNetlist& n) { zbuildQuentaGolden(dynamic_cast<ZDSPQuentaNetlist&>(n)); }, 2},
    {"third", [] { return std::make_unique<ZDSPVendralNetlist>(); },
     [](ZDSPKorvelNetlist& n) { zbuildVendralGolden(dynamic_cast<ZDSPVendralNetlist&>(n)); }, 1},
    {"earlier", [] { return std::make_unique<ZDSPOstrelNetlist>(); },
     [](ZDSPKorvelNetlist& n) { zbuildOstrelGolden(dynamic_cast<ZDSPOstrelNetlist&>(n)); }, 1},
};

// A fresh netlist of the family, initialised for the golden device, ready to load.
std::unique_ptr<ZDSPKorvelNetlist> emptyNetlist(const Family& family)
{
    auto netlist = family.make();
    // The header must be set before a load: a netlist without it has a zero-size buffer and
    // refuses the bytes, as ALoadNeedsTheCoreCountSetFirst shows.
    netlist->ZinitializeNetlistHeader(goldenDeviceLow, goldenDeviceHigh, family.cores);
    return netlist;
}

// Everything a refused load or write must leave untouched: the netlist bytes, the reported data
// size and the hash, all three compared by operator==.
struct Snapshot
{
    juce::MemoryBlock data;
    std::size_t dataSize;
    juce::String hash;
    bool operator==(const Snapshot& other) const
    {
        return data == other.data && dataSize == other.dataSize && hash == other.hash;
    }
};

Snapshot snapshot(ZDSPKorvelNetlist& netlist)
{
    return {znetlistData(netlist), netlist.zgetDataSize(), netlist.ZgetHash()};
}
} // namespace

using NetlistCacheFile = ZFreshSettingsTest;

// Writes each family's golden netlist and checks that the file holds exactly its data bytes. It
// then loads the file into a fresh record and compares size, data, hash and module-position count.
TEST_F(NetlistCacheFile, WrittenAndLoadedBackForEachFamily)
{
    for (const auto& family : families)
    {
        SCOPED_TRACE(family.name);
        auto netlist = family.make();
        family.build(*netlist);
        ASSERT_TRUE(netlist->ZwriteToCacheFile());
        // The file name is the device id in decimal plus the suffix: 4294967298 is
        // 0x0000000100000002, the physical device id OstrelNetlistTest reads back from the golden
        // netlist.
        const auto file = temp.zgetChild("4294967298_Netlist.dat");
        ASSERT_TRUE(file.existsAsFile());
        EXPECT_EQ(zfileBytes(file), znetlistData(*netlist)); // the data-size bytes, nothing else

        auto loaded = emptyNetlist(family);
        ASSERT_TRUE(loaded->ZloadFromCacheFile());
        EXPECT_EQ(loaded->zgetDataSize(), netlist->zgetDataSize());
        EXPECT_EQ(znetlistData(*loaded), znetlistData(*netlist));
        if (std::string(family.name) != "third") // the third family hashes its parameter text
        {
            EXPECT_EQ(loaded->ZgetHash(), netlist->ZgetHash());
        }
        EXPECT_EQ(loaded->zgetModulePositionCount(), netlist->zgetModulePositionCount());
        // Deleted so that the next family's write and load cannot pass on the previous family's
        // file.
        file.deleteFile();
    }
}

// Loads straight from the bytes as a unit would send them, without any file, and checks the copy
// is byte-identical.
TEST_F(NetlistCacheFile, LoadingFromAUnitsBytes)
{
    for (const auto& family : families)
    {
        SCOPED_TRACE(family.name);
        auto netlist = family.make();
        family.build(*netlist);
        const auto data = znetlistData(*netlist);
        auto loaded = emptyNetlist(family);
        ASSERT_TRUE(loaded->ZloadFromMemoryBuffer(data.getData(), data.getSize()));
        EXPECT_EQ(znetlistData(*loaded), data);
        EXPECT_EQ(loaded->zgetModulePositionCount(), netlist->zgetModulePositionCount());
    }
}

// Every refusal path must fail, log exactly one line and leave the snapshot unchanged. The log is
// compared as a whole at the end, so both the order and the count of lines matter.
TEST_F(NetlistCacheFile, RefusalsLogTheirLinesAndChangeNothing)
{
    ZDSPQuentaNetlist netlist;
    zbuildQuentaGolden(netlist);
    const auto before = snapshot(netlist);
    const auto data = znetlistData(netlist);
    // Taken before the capture exists, so it names the fixture's folder; the file-name comparison
    // at the end shows the name alone does not depend on the folder.
    const juce::File cache = netlist.zgetCacheFile("_Netlist.dat");
    ZLogCapture log; // from here on the data folder is the capture's

    // Missing file
    EXPECT_FALSE(netlist.ZloadFromCacheFile());
    // Wrong sizes from a unit: below the core area, above the buffer
    EXPECT_FALSE(netlist.ZloadFromMemoryBuffer(data.getData(), 16383));
    // One byte more than the allocated buffer; only its size is tested, as the matching log line
    // shows.
    juce::MemoryBlock tooLong(netlist.zgetBufferSize() + 1, true);
    EXPECT_FALSE(netlist.ZloadFromMemoryBuffer(tooLong.getData(), tooLong.getSize()));
    // Wrong sizes from the cache file
    const juce::File file = netlist.zgetCacheFile("_Netlist.dat");
    // First 100 bytes, below the core area, then the oversized block: both file sizes get the same
    // log line and both leave the record unchanged.
    ASSERT_TRUE(file.replaceWithData(data.getData(), 100));
    EXPECT_FALSE(netlist.ZloadFromCacheFile());
    ASSERT_TRUE(file.replaceWithData(tooLong.getData(), tooLong.getSize()));
    EXPECT_FALSE(netlist.ZloadFromCacheFile());
    EXPECT_EQ(snapshot(netlist), before);

    // Device id 0
    ZDSPQuentaNetlist noDevice;
    zbuildQuentaGolden(noDevice);
    // With device id 0 the netlist refuses writes and both kinds of load, even when given valid
    // data of the right size.
    noDevice.ZsetDeviceID(0);
    const auto noDeviceBefore = snapshot(noDevice);
    EXPECT_FALSE(noDevice.ZwriteToCacheFile());
    EXPECT_FALSE(noDevice.ZloadFromCacheFile());
    EXPECT_FALSE(noDevice.ZloadFromMemoryBuffer(data.getData(), data.getSize()));
    EXPECT_EQ(snapshot(noDevice), noDeviceBefore);

    EXPECT_EQ(log.zmessages(),
              juce::StringArray({
                  "ZDSPKorvelNetlist->ZloadFromCacheFile: File Not Found4294967298_Netlist.dat",
                  "ZDSPKorvelNetlist->ZloadFromMemoryBuffer: data less than netlist size or larger than buffer.",
                  "ZDSPKorvelNetlist->ZloadFromMemoryBuffer: data less than netlist size or larger than buffer.",
                  "ZDSPKorvelNetlist->ZloadFromCacheFile: File data less than netlist size or larger than buffer. "
                  "Invalid netlist file4294967298_Netlist.dat",
                  "ZDSPKorvelNetlist->ZloadFromCacheFile: File data less than netlist size or larger than buffer. "
                  "Invalid netlist file4294967298_Netlist.dat",
                  "ZDSPKorvelNetlist->ZwriteToCacheFile: Cannot read, device ID 0",
                  "ZDSPKorvelNetlist->ZloadFromCacheFile: Cannot load, device ID 0",
                  "ZDSPKorvelNetlist->ZloadFromMemoryBuffer: Cannot load, device ID 0",
              }));
    EXPECT_EQ(cache.getFileName(), file.getFileName());
}

// A netlist with a device id but no header has a zero-size buffer, so even well-formed golden
// bytes are refused.
TEST_F(NetlistCacheFile, ALoadNeedsTheCoreCountSetFirst)
{
    ZDSPQuentaNetlist source;
    zbuildQuentaGolden(source);
    const auto data = znetlistData(source);
    ZDSPQuentaNetlist netlist;
    netlist.ZsetDeviceID(5);
    ZLogCapture log;
    EXPECT_FALSE(netlist.ZloadFromMemoryBuffer(data.getData(), data.getSize()));
    EXPECT_EQ(netlist.zgetBufferSize(), 0u);
}

TEST_F(NetlistCacheFile, ACacheFileThatCannotBeOpenedIsNotLoaded)
{
    ZDSPOstrelNetlist netlist;
    zbuildOstrelGolden(netlist);
    const auto before = snapshot(netlist);
    // A file that exists but cannot be opened: without read permission, or for root (whom
    // permissions do not stop) a character device without a driver.
    const auto file = netlist.zgetCacheFile("_Netlist.dat");
    if (::geteuid() == 0)
    {
        if (::mknod(file.getFullPathName().toRawUTF8(), S_IFCHR | 0600, makedev(241, 99)) != 0)
            GTEST_SKIP() << "no device node can be made here";
    }
    else
    {
        ASSERT_TRUE(file.replaceWithData("x", 1));
        ASSERT_EQ(::chmod(file.getFullPathName().toRawUTF8(), 0), 0);
    }
    ASSERT_TRUE(file.existsAsFile());
    {
        ZLogCapture log; // it keeps logging to its own file when the data folder is pointed back
        // The file was made in the fixture's folder before the capture; pointing the settings back
        // makes the load find it while the log still goes to the capture.
        zgetSystemSettings().dataFolder = temp.zgetFolder().getFullPathName();
        EXPECT_FALSE(netlist.ZloadFromCacheFile());
        EXPECT_EQ(log.zmessages(), juce::StringArray({"ZDSPKorvelNetlist->ZloadFromCacheFile: Cannot open file "
                                                      "4294967298_Netlist.dat"}));
    }
    // The failed open must not have cleared or altered any part of the record.
    EXPECT_EQ(snapshot(netlist), before);
}

TEST_F(NetlistCacheFile, AFailedWriteKeepsThePreviousFile)
{
    ZDSPQuentaNetlist netlist;
    zbuildQuentaGolden(netlist);
    ASSERT_TRUE(netlist.ZwriteToCacheFile());
    const auto file = temp.zgetChild("4294967298_Netlist.dat");
    const auto previous = zfileBytes(file);

    // The replacement goes through a sibling "<name>.new": a folder there makes the replace fail.
    ASSERT_TRUE(temp.zgetChild("4294967298_Netlist.dat.new/blocker").create().wasOk());
    // Changes the netlist so that a write that went through would differ from the previous file.
    EXPECT_TRUE(netlist.zaddNumericParamSegment("/DSP/NEW/1/1/0/0/0", 1));
    {
        ZLogCapture log;
        zgetSystemSettings().dataFolder = temp.zgetFolder().getFullPathName();
        EXPECT_FALSE(netlist.ZwriteToCacheFile());
        EXPECT_EQ(log.zmessages(), juce::StringArray({"ZDSPKorvelNetlist->ZwriteToCacheFile: error removing old "
                                                      "netlist File:4294967298_Netlist.dat"}));
    }
    EXPECT_EQ(zfileBytes(file), previous);
    // The failed write must also leave no temporary file behind in the folder.
    EXPECT_FALSE(temp.zgetChild("temp_4294967298_Netlist.dat").exists());

    // A read-only folder (not for root, whom permissions do not stop)
    temp.zgetChild("4294967298_Netlist.dat.new").deleteRecursively();
    if (::geteuid() != 0)
    {
        ASSERT_TRUE(temp.zgetFolder().setReadOnly(true));
        EXPECT_FALSE(netlist.ZwriteToCacheFile());
        temp.zgetFolder().setReadOnly(false);
        EXPECT_EQ(zfileBytes(file), previous);
    }
    // With the folder writable again, the write succeeds and the file now holds the changed data,
    // added segment included.
    EXPECT_TRUE(netlist.ZwriteToCacheFile());
    EXPECT_EQ(zfileBytes(file), znetlistData(netlist));
}
