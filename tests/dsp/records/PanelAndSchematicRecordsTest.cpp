/*
 * Checks the smaller cache records (the schematic and the panel and mini panel configs) for round
 * trips through their per-device cache files. It also covers device-id-0 and missing-file
 * refusals, failed opens and writes that leave record and file unchanged, and the mini panel's
 * padding to whole kilobytes. Cache file names are the decimal device id plus a suffix, in
 * whatever data folder is current; a ZLogCapture replaces that folder with its own. Two plain
 * tests at the end cover the web file list's paired texts and the panel image list's numbering and
 * shared ownership of image bytes.
 */
#include "dsp/records/ZDSPKorvelSchematic.h"
#include "dsp/records/ZOstrelMiniPanelConfig.h"
#include "dsp/records/ZOstrelPanelConfig.h"
#include "dsp/records/ZOstrelPanelImageConfig.h"
#include "dsp/records/ZOstrelWebFileListConfig.h"

#include "support/ZFreshSettings.h"
#include "support/ZLogCapture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

// Hash texts here were computed outside the program (Python's hashlib).
namespace
{
// Larger than 32 bits, so the file name must carry the full 64-bit id.
constexpr std::uint64_t deviceId = 0x1122334455667788ull;

class PanelAndSchematicRecordsTest : public ZFreshSettingsTest
{
protected:
    // In the data folder of the moment (a log capture brings its own).
    juce::File cacheFile(const char* suffix) const
    {
        // Built anew on every call, so a capture created later moves the file along with the
        // folder.
        return juce::File(zgetSystemSettings().dataFolder).getChildFile(juce::String(juce::uint64(deviceId)) + suffix);
    }
};

void fillPattern(std::uint8_t* bytes, int count)
{
    // Byte i becomes (i*31 + 7) mod 256, for example 7, 38, 69 for i = 0, 1, 2, so neighbouring
    // bytes differ.
    for (int i = 0; i < count; ++i)
        bytes[i] = std::uint8_t(i * 31 + 7);
}
} // namespace

TEST_F(PanelAndSchematicRecordsTest, SchematicRoundTripsAnyLengthIncludingEmpty)
{
    ZDSPKorvelSchematic::Ptr schematic = new ZDSPKorvelSchematic();
    // A new schematic has key number 1000 and no stored hash until one is computed.
    EXPECT_EQ(schematic->ZgetKeyNumber(), 1000);
    EXPECT_TRUE(schematic->ZgetStoredHash().isEmpty());
    // Sets the device id that names the cache file, with an empty key text and key number 1000.
    schematic->ZsetCacheKey(deviceId, "", 1000);
    // ZallocateData returns a buffer of the requested size for the caller to fill; the 12 bytes
    // are the text without a terminator.
    std::memcpy(schematic->ZallocateData(12), "<schematic/>", 12);
    EXPECT_EQ(schematic->ZgetHash(), "a700e5b94fa2cd7c2747f47fe38f2991");
    ASSERT_TRUE(schematic->ZwriteToCacheFile());
    EXPECT_EQ(cacheFile("_Schematic.xml").loadFileAsString(), "<schematic/>");

    ZDSPKorvelSchematic::Ptr loaded = new ZDSPKorvelSchematic();
    loaded->ZsetCacheKey(deviceId, "", 1000);
    ASSERT_TRUE(loaded->ZloadFromCacheFile());
    EXPECT_TRUE(loaded->ZgetStoredHash().isEmpty()); // the load does not hash
    // The original's stored hash was set by its own ZgetHash call above, so a fresh hash of the
    // loaded bytes must equal it.
    EXPECT_EQ(loaded->ZgetHash(), schematic->ZgetStoredHash());

    cacheFile("_Schematic.xml").deleteFile();
    // An empty file still loads, giving data size 0.
    ASSERT_TRUE(cacheFile("_Schematic.xml").create());
    ASSERT_TRUE(loaded->ZloadFromCacheFile());
    EXPECT_EQ(loaded->ZgetDataSize(), 0);
    EXPECT_EQ(loaded->ZgetHash(), "d41d8cd98f00b204e9800998ecf8427e");

    loaded->ZallocateData(0); // an empty schematic is no error
    EXPECT_EQ(loaded->ZgetDataSize(), 0);
    // Items accept 64-bit values beyond the 32-bit range.
    loaded->ZsetItems({1, 2, 0x7FFFFFFFFFFFll});
    EXPECT_EQ(loaded->ZgetItems().size(), 3);
    loaded->ZsetCacheKey(deviceId, "key", 70000);
    // The key number is kept in 16 bits: 70000 - 65536 = 4464.
    EXPECT_EQ(loaded->ZgetKeyNumber(), juce::int16(70000 & 0xFFFF));
}

TEST_F(PanelAndSchematicRecordsTest, CacheFilesRefuseDeviceZeroAndMissingFiles)
{
    ZDSPKorvelSchematic::Ptr schematic = new ZDSPKorvelSchematic();
    ZOstrelMiniPanelConfig::Ptr mini = new ZOstrelMiniPanelConfig();
    ZOstrelPanelConfig::Ptr panel = new ZOstrelPanelConfig();
    {
        ZLogCapture log;
        // New records have device id 0, so every cache call is refused, each with its own line.
        EXPECT_FALSE(schematic->ZwriteToCacheFile());
        EXPECT_FALSE(schematic->ZloadFromCacheFile());
        EXPECT_FALSE(mini->ZwriteToCacheFile());
        EXPECT_FALSE(mini->ZloadFromCacheFile());
        EXPECT_FALSE(panel->ZwriteToCacheFile());
        EXPECT_EQ(log.zmessages(),
                  juce::StringArray({"ZDSPKorvelSchematic->ZwriteToCacheFile: Cannot read, device ID 0",
                                     "ZDSPKorvelSchematic->ZloadFromCacheFile: Cannot load, device ID 0",
                                     "ZOstrelMiniPanelConfig->ZwriteToCacheFile: Cannot read, device ID 0",
                                     "ZOstrelMiniPanelConfig->ZloadFromCacheFile: Cannot load, device ID 0",
                                     "ZOstrelPanelConfig->ZwriteToCacheFile: Cannot read, device ID 0"}));
    }
    // The panel stays at device 0; the other two get id 5, so their refusal is now the missing
    // file, named 5 plus the suffix.
    schematic->ZsetDeviceID(5);
    mini->ZsetDeviceID(5);
    ZLogCapture log;
    EXPECT_FALSE(schematic->ZloadFromCacheFile());
    EXPECT_FALSE(mini->ZloadFromCacheFile());
    EXPECT_EQ(log.zmessages(),
              juce::StringArray({"ZDSPKorvelSchematic->ZloadFromCacheFile: File Not Found5_Schematic.xml",
                                 "ZOstrelMiniPanelConfig->ZloadFromCacheFile: File Not Found5_MiniPanel.dat"}));
}

TEST_F(PanelAndSchematicRecordsTest, UnopenableCacheFileLeavesTheRecordUnchanged)
{
    ZDSPKorvelSchematic::Ptr schematic = new ZDSPKorvelSchematic();
    schematic->ZsetDeviceID(deviceId);
    std::memcpy(schematic->ZallocateData(3), "old", 3);
    ASSERT_TRUE(cacheFile("_Schematic.xml").create());
    // Permission bits 0 make the file unopenable for an ordinary user.
    ASSERT_EQ(::chmod(cacheFile("_Schematic.xml").getFullPathName().toRawUTF8(), 0), 0);
    if (::geteuid() != 0) // the super-user opens any file
    {
        ZLogCapture log;
        EXPECT_FALSE(schematic->ZloadFromCacheFile());
        EXPECT_EQ(log.zmessages().size(), 1);
        EXPECT_EQ(schematic->ZgetDataSize(), 3);
    }
    // A folder in the cache file's place is no file.
    cacheFile("_Schematic.xml").deleteFile();
    ASSERT_TRUE(cacheFile("_Schematic.xml").createDirectory());
    // A folder fails whatever the permissions, so this part runs for root too, and the three old
    // bytes survive.
    EXPECT_FALSE(schematic->ZloadFromCacheFile());
    EXPECT_EQ(schematic->ZgetDataSize(), 3);
}

TEST_F(PanelAndSchematicRecordsTest, FailedCacheWriteKeepsTheOldFile)
{
    // Made first, so the panel's file and its temp_ sibling both lie in the capture's folder.
    ZLogCapture log;
    ZOstrelPanelConfig::Ptr panel = new ZOstrelPanelConfig();
    panel->ZsetDeviceID(deviceId);
    panel->ZsetData(juce::MemoryBlock("<panel/>", 8));
    ASSERT_TRUE(panel->ZwriteToCacheFile());
    EXPECT_EQ(cacheFile("_Panel.xml").loadFileAsString(), "<panel/>");

    // A folder in the temporary sibling's place makes the write fail.
    ASSERT_TRUE(cacheFile("_Panel.xml")
                    .getSiblingFile("temp_" + cacheFile("_Panel.xml").getFileName())
                    .getChildFile("x")
                    .create());
    panel->ZsetData(juce::MemoryBlock("<new/>", 6));
    // The write fails with one log line, and the file keeps its first contents.
    EXPECT_FALSE(panel->ZwriteToCacheFile());
    EXPECT_EQ(log.zmessages().size(), 1);
    EXPECT_EQ(cacheFile("_Panel.xml").loadFileAsString(), "<panel/>");
}

TEST_F(PanelAndSchematicRecordsTest, MiniPanelIsPaddedToWholeKilobytes)
{
    struct Case
    {
        int size, padded;
    };
    ZOstrelMiniPanelConfig::Ptr mini = new ZOstrelMiniPanelConfig();
    // Sizes round up to the next multiple of 1024, are capped at 15360 (15 x 1024), and negative
    // sizes give 0: 1025 becomes 2048 and 20000 becomes 15360.
    for (const auto& c : {Case{0, 0}, Case{1, 1024}, Case{1024, 1024}, Case{1025, 2048}, Case{15360, 15360},
                          Case{20000, 15360}, Case{-5, 0}})
    {
        mini->ZsetDataSize(c.size);
        int padded = -1;
        mini->ZgetData(padded);
        EXPECT_EQ(padded, c.padded) << c.size;
        // Full means the set size has reached the 15360 cap.
        EXPECT_EQ(mini->ZisDataFull(), c.size >= 15360) << c.size;
    }

    mini->ZresetData();
    mini->ZsetDeviceID(deviceId);
    int padded = 0;
    // ZgetData hands out the buffer to fill; the size set afterwards is 1025, which the file
    // stores padded to 2048 bytes.
    fillPattern(mini->ZgetData(padded), 1025);
    mini->ZsetDataSize(1025);
    EXPECT_EQ(mini->ZgetHash(), "67c00e142143892326a7c66b0fe50d85");
    ASSERT_TRUE(mini->ZwriteToCacheFile());
    EXPECT_EQ(cacheFile("_MiniPanel.dat").getSize(), 2048);

    ZOstrelMiniPanelConfig::Ptr loaded = new ZOstrelMiniPanelConfig();
    loaded->ZsetDeviceID(deviceId);
    ASSERT_TRUE(loaded->ZloadFromCacheFile());
    EXPECT_EQ(loaded->ZgetDataSizeInUse(), 2048);
    // The reload has 2048 bytes in use yet must give the same hash as the 1025-byte original.
    EXPECT_EQ(loaded->ZgetHash(), "67c00e142143892326a7c66b0fe50d85");

    mini->ZresetData();
    // After a reset, the full 15360-byte area has its own fixed hash.
    mini->ZsetDataSize(15360);
    EXPECT_EQ(mini->ZgetHash(), "df30fe9056420d53253ca8b498779892");
}

TEST_F(PanelAndSchematicRecordsTest, MiniPanelCacheLargerThanTheAreaIsRefused)
{
    ZLogCapture log;
    ZOstrelMiniPanelConfig::Ptr mini = new ZOstrelMiniPanelConfig();
    mini->ZsetDeviceID(deviceId);
    // One byte over the 15360-byte area.
    std::vector<std::uint8_t> bytes(15361, 0x00);
    cacheFile("_MiniPanel.dat").replaceWithData(bytes.data(), bytes.size());
    mini->ZsetDataSize(100);
    {
        EXPECT_FALSE(mini->ZloadFromCacheFile());
        EXPECT_EQ(log.zmessages(),
                  juce::StringArray("ZOstrelMiniPanelConfig->ZloadFromCacheFile: cache file size too large"));
    }
    // The refused load also drops the size in use from 100 to 0, while the buffer still starts
    // with 0xFF.
    EXPECT_EQ(mini->ZgetDataSizeInUse(), 0);
    int padded = 0;
    EXPECT_EQ(mini->ZgetData(padded)[0], 0xFF); // nothing of the file was read

    // Exactly the limit loads, and the file's zeros replace the buffer's bytes.
    cacheFile("_MiniPanel.dat").replaceWithData(bytes.data(), 15360);
    ASSERT_TRUE(mini->ZloadFromCacheFile());
    EXPECT_EQ(mini->ZgetDataSizeInUse(), 15360);
    EXPECT_EQ(mini->ZgetData(padded)[0], 0x00);
}

// Page and resource entries are each a pair of texts. The getters return the first or second texts
// in insertion order, and clearing empties both lists.
TEST(ZOstrelWebFileListConfig, PairsStayTogetherAndClear)
{
    ZOstrelWebFileListConfig::Ptr list = new ZOstrelWebFileListConfig();
    list->ZaddPageFile("/data/web/page1.html", "index.html");
    list->ZaddResourceFile("panel_css", "styles/panel.css");
    list->ZaddResourceFile("panel_js", "javascript/panel.js");
    EXPECT_EQ(list->ZgetPageFileCount(), 1);
    EXPECT_EQ(list->ZgetResourceFileCount(), 2);
    EXPECT_EQ(list->ZgetPageSecondTexts(), juce::StringArray("index.html"));
    EXPECT_EQ(list->ZgetResourceFirstTexts(), juce::StringArray({"panel_css", "panel_js"}));
    EXPECT_EQ(list->ZgetResourceSecondTexts(), juce::StringArray({"styles/panel.css", "javascript/panel.js"}));
    list->ZclearFileList();
    EXPECT_EQ(list->ZgetPageFileCount() + list->ZgetResourceFileCount(), 0);
    EXPECT_TRUE(list->ZgetPageSecondTexts().isEmpty());
}

TEST(ZOstrelPanelImageConfig, NamesCountFromOneAndTheListSharesTheBytes)
{
    ZOstrelPanelImageConfig::Ptr images = new ZOstrelPanelImageConfig();
    auto first = std::make_shared<const juce::MemoryBlock>("abc", 3);
    // Names count from 1 in the order the images are added.
    EXPECT_EQ(images->zaddPanelImage(first), "PanelImage_1.img");
    for (int i = 2; i <= 20; ++i)
        EXPECT_EQ(images->zaddPanelImage(std::make_shared<const juce::MemoryBlock>("x", 1)),
                  "PanelImage_" + juce::String(i) + ".img");
    // The list holds shared ownership, so the bytes outlive the caller's pointer.
    auto held = images->ZgetPanelImage(0);
    first.reset(); // the item that added it lets go
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(*held, juce::MemoryBlock("abc", 3));
    // Twenty images occupy indexes 0 to 19, so index 20 gives null.
    EXPECT_EQ(images->ZgetPanelImage(20), nullptr);
    images->ZclearPanelImages();
    EXPECT_EQ(images->ZgetPanelImageCount(), 0);
    // Clearing the list drops its references but not the bytes still held here.
    EXPECT_EQ(*held, juce::MemoryBlock("abc", 3));
    // Numbering restarts at 1 after a clear.
    EXPECT_EQ(images->zaddPanelImage(held), "PanelImage_1.img");
}
