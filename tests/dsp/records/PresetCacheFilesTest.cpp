/*
 * Checks the preset records of the three families against their cache files: round trips, which
 * slots come back present, and how crafted or truncated main-family files are read. A main-family
 * file is a run of records, each an 80-byte header with a big-endian slot index and data length,
 * followed by that many text bytes. Earlier-family records are 20992 bytes each and placed by
 * position, so the k-th record fills slot k. Tests write through the preset API, then load into a
 * fresh record for the same device and compare hashes, filled buffers and presence.
 */
#include "dsp/records/ZDSPOstrelPreset.h"
#include "dsp/records/ZDSPQuentaPreset.h"
#include "dsp/records/ZDSPVendralPreset.h"
#include "foundation/text/ByteFields.h"

#include "records/PresetTestSupport.h"
#include "support/ZFreshSettings.h"
#include "support/ZLogCapture.h"

#include <gtest/gtest.h>

using namespace preset_test;

namespace
{
// 12000000000, above 2^32 (4294967296), so the file name needs the full 64-bit id.
constexpr std::uint64_t deviceId = 4000000000ull * 3;

class PresetCacheFilesTest : public ZFreshSettingsTest
{
protected:
    // In the data folder of the moment (a log capture brings its own).
    juce::File cacheFile() const
    {
        return juce::File(zgetSystemSettings().dataFolder)
            .getChildFile(juce::String(juce::uint64(deviceId)) + "_Preset.dat");
    }
    void writeCache(const juce::MemoryBlock& bytes) const
    {
        // Overwrites the cache file with crafted bytes for the next load to read.
        cacheFile().replaceWithData(bytes.getData(), bytes.getSize());
    }
};

// Copies the value-holding part of a slot's buffer for byte comparison.
juce::MemoryBlock filled(ZDSPKorvelPreset& preset, juce::uint16 index)
{
    int size = 0;
    const auto* data = preset.ZgetFilledPresetBuffer(index, size);
    return bytes(data, size);
}

// Two slots hold values (0 and 5) and slot 7 is enabled without values; the hashes are updated so
// they can be compared.
template <typename Preset> juce::ReferenceCountedObjectPtr<Preset> mainFamilyRecord()
{
    juce::ReferenceCountedObjectPtr<Preset> preset = new Preset();
    preset->ZinitializePreset(deviceId);
    preset->ZenablePreset(0, "Zero", false);
    preset->ZwriteNextPresetValue(0, gainPath, 3);
    preset->ZenablePreset(5, "Stage Left", true);
    preset->ZwriteNextPresetValue(5, gainPath, -12);
    preset->ZwriteNextPresetValue(5, mutePath, 1);
    preset->ZenablePreset(7, "Enabled only", false);
    preset->ZupdateAllHashes();
    return preset;
}

// A main-family file record: header with index and length, then that many text bytes.
juce::MemoryBlock record(juce::uint16 index, std::uint32_t length, int textBytes = -1)
{
    // The 80-byte header starts as all 0xFF; the index goes into bytes 0-1 and the length into
    // bytes 2-5, both big-endian.
    juce::MemoryBlock block(size_t(80), false);
    block.fillWith(0xFF);
    auto* b = static_cast<std::uint8_t*>(block.getData());
    b[0] = std::uint8_t(index >> 8);
    b[1] = std::uint8_t(index);
    zwriteUInt32BE(b + 2, length);
    // textBytes lets the text run shorter than the declared length, to make files that end inside
    // a record; -1 means exactly length bytes.
    juce::MemoryBlock text(size_t(textBytes < 0 ? length : std::uint32_t(textBytes)), false);
    if (!text.isEmpty())
        text.fillWith('/');
    block.append(text.getData(), text.getSize());
    return block;
}
} // namespace

TEST_F(PresetCacheFilesTest, MainFamilyRoundTrip)
{
    auto preset = mainFamilyRecord<ZDSPQuentaPreset>();
    EXPECT_TRUE(preset->ZgetHash(7).isEmpty()); // enabled without values: no hash, not written
    ASSERT_TRUE(preset->ZwriteToCacheFile());
    const int length0 = preset->ZgetDataLength(0), length5 = preset->ZgetDataLength(5);
    // Only slots 0 and 5 are written, each as its 80-byte header plus its data length; slot 7 adds
    // nothing.
    EXPECT_EQ(cacheFile().getSize(), (80 + length0) + (80 + length5));

    ZDSPQuentaPreset::Ptr loaded = new ZDSPQuentaPreset();
    loaded->ZinitializePreset(deviceId);
    ASSERT_TRUE(loaded->ZloadFromCacheFile());
    for (juce::uint16 index : {0, 5})
    {
        EXPECT_EQ(loaded->ZgetHash(index), preset->ZgetHash(index)) << index;
        EXPECT_EQ(filled(*loaded, index), filled(*preset, index)) << index;
        EXPECT_EQ(loaded->ZgetPresetName(index), preset->ZgetPresetName(index));
        int size = 0;
        loaded->ZgetEntirePresetBuffer(index, size);
        EXPECT_EQ(size, 80 + loaded->ZgetDataLength(index) - 80 + 1048576) << "a loaded block's own length";
    }
    EXPECT_EQ(loaded->ZgetHash(5), quentaSlotMD5);
    // Enabled without values, slot 7 was not written, so it is absent after the load.
    EXPECT_FALSE(loaded->ZhasPreset(7));
}

TEST_F(PresetCacheFilesTest, ThirdFamilyReloadReportsNoPresets)
{
    auto preset = mainFamilyRecord<ZDSPVendralPreset>();
    // Adds a JSON value to slot 5 on top of the numeric ones.
    preset->ZwriteNextPresetJSONValue(5, gainPath, "-12");
    ASSERT_TRUE(preset->ZwriteToCacheFile());
    ZDSPVendralPreset::Ptr loaded = new ZDSPVendralPreset();
    loaded->ZinitializePreset(deviceId);
    ASSERT_TRUE(loaded->ZloadFromCacheFile());
    EXPECT_EQ(loaded->ZgetHash(5), preset->ZgetHash(5));
    // The third family's load restores hashes and data yet reports no slot present, across all 200
    // indexes.
    for (juce::uint16 index = 0; index < 200; ++index)
        EXPECT_FALSE(loaded->ZhasPreset(index)) << index;
    EXPECT_EQ(filled(*loaded, 0), filled(*preset, 0));
}

TEST_F(PresetCacheFilesTest, EarlierFamilyRoundTripAndPresentSlots)
{
    ZDSPOstrelPreset::Ptr preset = new ZDSPOstrelPreset();
    preset->ZinitializePreset(deviceId);
    preset->ZenablePreset(3, "Night", false);
    preset->ZwriteNextPresetValue(3, 100);
    preset->ZwriteNextDisabledPresetValue(3);
    preset->ZwriteNextPresetValue(3, -1);
    preset->ZenablePreset(69, "Last", true);
    preset->ZupdateAllHashes();
    ASSERT_TRUE(preset->ZwriteToCacheFile());
    // 70 x 20992 = 1469440: one fixed-size record for each slot from 0 to 69.
    EXPECT_EQ(cacheFile().getSize(), 1469440);

    // The record holds exactly the file's slots: a block held before in a slot the file leaves empty goes.
    ZDSPOstrelPreset::Ptr loaded = new ZDSPOstrelPreset();
    loaded->ZinitializePreset(deviceId);
    loaded->ZenablePreset(10, "Old", false);
    ASSERT_TRUE(loaded->ZloadFromCacheFile());
    loaded->ZupdateAllHashes();
    // Slot 3 holds 100, a disabled value and -1; its hash and its filled bytes must both match the
    // golden slot.
    EXPECT_EQ(loaded->ZgetHash(3), ostrelSlotMD5);
    EXPECT_EQ(loaded->ZgetHash(69), preset->ZgetHash(69));
    EXPECT_FALSE(loaded->ZhasPreset(10));
    int size = 0;
    // The vacated slot's buffer is back to 0xFF.
    EXPECT_EQ(loaded->ZgetEntirePresetBuffer(10, size)[0], 0xFF);
    EXPECT_EQ(filled(*loaded, 3), golden("ostrel_preset_slot.bin"));
}

TEST_F(PresetCacheFilesTest, EarlierFamilyShortTailIsIgnored)
{
    ZLogCapture log;
    juce::MemoryBlock file = golden("ostrel_preset_slot.bin");
    // Two whole 20992-byte records fill slots 0 and 1; the 1000-byte tail would be slot 2 and is
    // skipped with one log line.
    file.append(golden("ostrel_preset_slot.bin").getData(), 20992);
    file.append(golden("ostrel_preset_slot.bin").getData(), 1000); // a short third record
    writeCache(file);
    ZDSPOstrelPreset::Ptr loaded = new ZDSPOstrelPreset();
    loaded->ZinitializePreset(deviceId);
    // Slots 2 and 5 held blocks before the load; neither is in the file, so both are removed.
    loaded->ZenablePreset(2, "Old", false);
    loaded->ZenablePreset(5, "Old", false);
    ASSERT_TRUE(loaded->ZloadFromCacheFile());
    EXPECT_TRUE(loaded->ZhasPreset(0));
    EXPECT_TRUE(loaded->ZhasPreset(1));
    EXPECT_FALSE(loaded->ZhasPreset(2));
    EXPECT_FALSE(loaded->ZhasPreset(5));
    EXPECT_EQ(log.zmessages(),
              juce::StringArray("ZDSPOstrelPreset->ZloadFromCacheFile: ignoring a short preset record at preset 2"));
}

TEST_F(PresetCacheFilesTest, CraftedMainFamilyFiles)
{
    struct Case
    {
        const char* what;
        std::vector<juce::MemoryBlock> records;
        std::vector<int> loadedSlots;
        const char* logLine;
    };
    // Slots run from 0 to 199, so indexes 200 and 250 lie past them. 1048577 is one above 1048576
    // (2^20), and record(2, 40, 39) declares 40 text bytes while the file ends after 39.
    const Case cases[] = {
        {"an index past the slot count is skipped with its text",
         {record(1, 20), record(200, 30), record(2, 40)},
         {1, 2},
         nullptr},
        {"a length past the limit ends the reading",
         {record(1, 20), record(3, 1048577, 0), record(2, 40)},
         {1},
         "ZDSPQuentaPreset->ZloadFromCacheFile: data segment size too large :1048577"},
        {"a file ending inside a text keeps what came before",
         {record(1, 20), record(2, 40, 39)},
         {1},
         "Cannot read in full data segment of size :40"},
        {"a skipped record cut short ends the reading",
         {record(1, 20), record(250, 40, 10)},
         {1},
         "Cannot read in full data segment of size :40"},
    };
    // Each case gets its own capture and a fresh record, and all 200 slots are checked against
    // loadedSlots; a null logLine means the log must stay empty.
    for (const auto& c : cases)
    {
        ZLogCapture log;
        juce::MemoryBlock file;
        for (const auto& r : c.records)
            file.append(r.getData(), r.getSize());
        writeCache(file);
        ZDSPQuentaPreset::Ptr loaded = new ZDSPQuentaPreset();
        loaded->ZinitializePreset(deviceId);
        ASSERT_TRUE(loaded->ZloadFromCacheFile()) << c.what;
        for (juce::uint16 index = 0; index < 200; ++index)
        {
            const bool expected = std::find(c.loadedSlots.begin(), c.loadedSlots.end(), index) != c.loadedSlots.end();
            EXPECT_EQ(loaded->ZhasPreset(index), expected) << c.what << " " << index;
        }
        if (c.logLine != nullptr)
        {
            EXPECT_EQ(log.zmessages(), juce::StringArray(c.logLine)) << c.what;
        }
        else
        {
            EXPECT_TRUE(log.zmessages().isEmpty()) << c.what;
        }
    }
}

// New records have device id 0, so each family refuses with one line.
TEST_F(PresetCacheFilesTest, DeviceZeroAndMissingFiles)
{
    ZDSPQuentaPreset::Ptr quenta = new ZDSPQuentaPreset();
    ZDSPVendralPreset::Ptr vendral = new ZDSPVendralPreset();
    ZDSPOstrelPreset::Ptr ostrel = new ZDSPOstrelPreset();
    {
        ZLogCapture log;
        EXPECT_FALSE(quenta->ZwriteToCacheFile());
        EXPECT_FALSE(vendral->ZloadFromCacheFile());
        EXPECT_FALSE(ostrel->ZwriteToCacheFile());
        EXPECT_EQ(log.zmessages(),
                  juce::StringArray({"ZDSPQuentaPreset->ZwriteToCacheFile: Cannot read, device ID 0",
                                     "ZDSPVendralPreset->ZloadFromCacheFile: Cannot load, device ID 0",
                                     "ZDSPOstrelPreset->ZwriteToCacheFile: Cannot read, device ID 0"}));
    }
    // Sets device id 12, so the missing file is 12_Preset.dat in the capture's folder.
    ostrel->ZinitializePreset(12);
    ZLogCapture log;
    EXPECT_FALSE(ostrel->ZloadFromCacheFile());
    EXPECT_EQ(log.zmessages(), juce::StringArray("ZDSPOstrelPreset->ZloadFromCacheFile: File Not Found12_Preset.dat"));
}

TEST_F(PresetCacheFilesTest, FailedWriteKeepsTheOldFile)
{
    ZLogCapture log;
    auto preset = mainFamilyRecord<ZDSPQuentaPreset>();
    ASSERT_TRUE(preset->ZwriteToCacheFile());
    const auto before = cacheFile().getSize();
    ASSERT_TRUE(cacheFile().getSiblingFile("temp_" + cacheFile().getFileName()).getChildFile("x").create());
    // Clearing slot 0 changes the content, so a write that went through would change the file
    // size.
    preset->ZclearPreset(0);
    EXPECT_FALSE(preset->ZwriteToCacheFile());
    EXPECT_EQ(cacheFile().getSize(), before);
    EXPECT_EQ(log.zmessages().size(), 1);
}
