/*
 * Checks how the three preset families lay out, fill and refuse slots. Records built with
 * ZenablePreset and the ZwriteNext writers are compared byte for byte with golden files and MD5
 * texts from PresetTestSupport.h. They are read back through ZgetFilledPresetBuffer, which returns
 * only the used part of a main-family slot. Other tests fill a slot to its limit, cut names to 32
 * bytes, enable slots again or clear them, and place device bytes with ZgetEntirePresetBuffer and
 * ZupdatePresetDataSize. Refusals are checked to return false or empty, to log their exact line or
 * none, and to leave the bytes as they were.
 */
#include "dsp/records/ZDSPOstrelPreset.h"
#include "dsp/records/ZDSPQuentaPreset.h"
#include "dsp/records/ZDSPVendralPreset.h"

#include "records/PresetTestSupport.h"
#include "support/ZLogCapture.h"

#include <gtest/gtest.h>

using namespace preset_test;

namespace
{
// The main-family record behind the golden file: device 77, slot 5, a gain entry of -12 and a mute
// entry of 1. The EXPECTs inside mark a failed writer in whichever test calls this.
ZDSPQuentaPreset::Ptr goldenQuentaRecord()
{
    ZDSPQuentaPreset::Ptr preset = new ZDSPQuentaPreset();
    preset->ZinitializePreset(77);
    EXPECT_TRUE(preset->ZenablePreset(5, "Stage Left", true));
    EXPECT_TRUE(preset->ZwriteNextPresetValue(5, gainPath, -12));
    EXPECT_TRUE(preset->ZwriteNextPresetValue(5, mutePath, 1));
    return preset;
}

// The earlier-family record behind its golden file: slot 3 holds 100, a disabled cell, then -1.
ZDSPOstrelPreset::Ptr goldenOstrelRecord()
{
    ZDSPOstrelPreset::Ptr preset = new ZDSPOstrelPreset();
    preset->ZinitializePreset(78);
    EXPECT_TRUE(preset->ZenablePreset(3, "Night", false));
    EXPECT_TRUE(preset->ZwriteNextPresetValue(3, 100));
    EXPECT_TRUE(preset->ZwriteNextDisabledPresetValue(3));
    EXPECT_TRUE(preset->ZwriteNextPresetValue(3, -1));
    return preset;
}

// Copies the filled part of a slot; when the buffer is null, bytes() turns it into an empty block.
juce::MemoryBlock filled(ZDSPKorvelPreset& preset, juce::uint16 index)
{
    int size = 0;
    const auto* data = preset.ZgetFilledPresetBuffer(index, size);
    return bytes(data, size);
}
} // namespace

TEST(PresetRecords, FamilyParameters)
{
    ZDSPQuentaPreset::Ptr quenta = new ZDSPQuentaPreset();
    ZDSPVendralPreset::Ptr vendral = new ZDSPVendralPreset();
    ZDSPOstrelPreset::Ptr ostrel = new ZDSPOstrelPreset();
    // Before ZinitializePreset both families report 200 slots. The main slot size is just its text
    // area, and the earlier one is 20992 bytes.
    EXPECT_EQ(quenta->ZgetSlotCount(), 200u);
    EXPECT_EQ(quenta->ZgetSlotSize(), 1048576u);
    EXPECT_EQ(ostrel->ZgetSlotCount(), 200u);
    EXPECT_EQ(ostrel->ZgetSlotSize(), 20992u);
    quenta->ZinitializePreset(1);
    vendral->ZinitializePreset(1);
    ostrel->ZinitializePreset(1);
    // Initialising adds the 80-byte header: 1048576 + 80 = 1048656.
    EXPECT_EQ(quenta->ZgetSlotSize(), 1048656u);
    EXPECT_EQ(vendral->ZgetSlotSize(), 1048656u);
    // Initialising cuts the earlier family's slot count from 200 to 70 and records the device id.
    EXPECT_EQ(ostrel->ZgetSlotCount(), 70u);
    EXPECT_EQ(ostrel->ZgetDeviceID(), 1u);
}

TEST(PresetRecords, MainFamilySlotMatchesItsGoldenBytes)
{
    auto preset = goldenQuentaRecord();
    const auto expected = golden("quenta_preset_slot.bin");
    // Two entries joined by ";" and ended by a carriage return: the length in record and header.
    const int textLength = int(expected.getSize()) - 80;
    // Both paths have 21 bytes, so 21 + 4 + 1 + 21 + 2 + 1 = 50 bytes of text and a 130-byte
    // golden file.
    EXPECT_EQ(textLength, int(std::strlen(gainPath)) + 4 + 1 + int(std::strlen(mutePath)) + 2 + 1);
    EXPECT_EQ(preset->ZgetDataLength(5), textLength);
    // The hash stays empty until ZgenerateHash computes it and stores it for ZgetHash.
    EXPECT_TRUE(preset->ZgetHash(5).isEmpty());
    EXPECT_EQ(preset->ZgenerateHash(5), quentaSlotMD5);
    EXPECT_EQ(preset->ZgetHash(5), quentaSlotMD5);
    EXPECT_EQ(filled(*preset, 5), expected);
    EXPECT_EQ(preset->ZgetPresetName(5), "Stage Left");
    EXPECT_TRUE(preset->ZhasPreset(5));
    // The rest of the block stays 0xFF.
    int size = 0;
    const auto* all = preset->ZgetEntirePresetBuffer(5, size);
    ASSERT_EQ(size, 1048656);
    // The first byte after the filled part and the last byte of the block both keep the 0xFF fill.
    EXPECT_EQ(all[expected.getSize()], 0xFF);
    EXPECT_EQ(all[size - 1], 0xFF);
}

TEST(PresetRecords, ThirdFamilyEnabledSlotAndItsJSON)
{
    ZDSPVendralPreset::Ptr preset = new ZDSPVendralPreset();
    preset->ZinitializePreset(9);
    // The 35-byte name is cut to 32 bytes, which ends after "by".
    ASSERT_TRUE(preset->ZenablePreset(0, "A name longer than thirty-two bytes", false));
    EXPECT_EQ(filled(*preset, 0), golden("vendral_preset_enabled.bin"));
    EXPECT_EQ(preset->ZgetPresetName(0), "A name longer than thirty-two by");
    EXPECT_TRUE(preset->ZgenerateHash(0).isEmpty()); // no values: no hash
    EXPECT_FALSE(preset->ZhasPreset(0));
    // A plain value write does not make ZhasPreset true for this family.
    ASSERT_TRUE(preset->ZwriteNextPresetValue(0, "/rurov/Scaler/gain/0", 5));
    EXPECT_FALSE(preset->ZhasPreset(0)); // only the JSON text says so
    ASSERT_TRUE(preset->ZwriteNextPresetJSONValue(0, "/rurov/Scaler/gain/0", "5"));
    // Quote, backslash and newline are escaped when the JSON text is built, in the path as well as
    // in the value.
    ASSERT_TRUE(preset->ZaddPresetValue(0, "/rurov/a\"b\\c/x/0", "line\nend"));
    EXPECT_TRUE(preset->ZhasPreset(0));
    // Each entry is one object on its own line, indented six spaces; the entries are joined by
    // ",\n" with no trailing comma.
    EXPECT_EQ(preset->ZgetPresetJSON(0), "      {\"/rurov/Scaler/gain/0\":\"5\"},\n"
                                         "      {\"/rurov/a\\\"b\\\\c/x/0\":\"line\\nend\"}");
    // Initialising again drops the JSON entries.
    preset->ZinitializePreset(9);
    EXPECT_FALSE(preset->ZhasPreset(0));
}

TEST(PresetRecords, EarlierFamilySlotMatchesItsGoldenBytes)
{
    auto preset = goldenOstrelRecord();
    // The data length counts cells, and the disabled cell counts too.
    EXPECT_EQ(preset->ZgetDataLength(3), 3);
    EXPECT_EQ(preset->ZgenerateHash(3), ostrelSlotMD5);
    EXPECT_EQ(filled(*preset, 3), golden("ostrel_preset_slot.bin"));
    EXPECT_EQ(preset->ZgetPresetName(3), "Night");
    EXPECT_TRUE(preset->ZhasPreset(3));
}

TEST(PresetRecords, RefusalsLogTheirLinesAndChangeNothing)
{
    auto quenta = goldenQuentaRecord();
    auto ostrel = goldenOstrelRecord();
    // Hashes are made first, so these slots are in the same state as the records compared with the
    // goldens.
    quenta->ZgenerateHash(5);
    ostrel->ZgenerateHash(3);
    ZLogCapture log;
    // The class name in each expected line shows which class handles the refusal, the base or the
    // family.
    EXPECT_FALSE(quenta->ZwriteNextPresetValue(200, gainPath, 1));
    EXPECT_FALSE(quenta->ZenablePreset(200, "x", false));
    EXPECT_FALSE(quenta->ZhasPreset(200));
    EXPECT_TRUE(quenta->ZgenerateHash(200).isEmpty());
    EXPECT_TRUE(quenta->ZgetPresetName(200).isEmpty());
    EXPECT_TRUE(quenta->ZgetHash(200).isEmpty());
    int size = -1;
    EXPECT_EQ(quenta->ZgetFilledPresetBuffer(200, size), nullptr);
    EXPECT_EQ(quenta->ZgetEntirePresetBuffer(200, size), nullptr);
    EXPECT_FALSE(ostrel->ZenablePreset(70, "x", false));
    EXPECT_FALSE(ostrel->ZwriteNextPresetValue(70, 1)); // no line for the earlier family's writers
    EXPECT_TRUE(ostrel->ZgenerateHash(70).isEmpty());
    // Each family refuses the other family's writer overload with a program-error line.
    EXPECT_FALSE(quenta->ZwriteNextPresetValue(5, 1));
    EXPECT_FALSE(ostrel->ZwriteNextPresetValue(3, gainPath, 1));
    // A colon inside the path would split the "path:value" entry, so the path is refused.
    EXPECT_FALSE(quenta->ZwriteNextPresetValue(5, "/DSP/a:b/1/2/3/4/5", 1));
    EXPECT_EQ(
        log.zmessages(),
        juce::StringArray({"ZDSPQuentaPreset->ZwriteNextPresetValue: Invalid preset ID:200",
                           "ZDSPKorvelPreset->ZenablePreset: Invalid preset ID:200",
                           "ZDSPKorvelPreset->ZhasPreset: Invalid preset ID:200",
                           "ZDSPQuentaPreset->ZgenerateHash: Invalid preset ID:200",
                           "ZDSPQuentaPreset->ZgetPresetName: Invalid preset ID:200",
                           "ZDSPKorvelPreset->ZgetHash: Invalid preset ID:200",
                           "ZDSPKorvelPreset->ZgetFilledPresetBuffer: Invalid preset ID:200",
                           "ZDSPKorvelPreset->ZgetEntirePresetBuffer: Invalid preset ID:200",
                           "ZDSPKorvelPreset->ZenablePreset: Invalid preset ID:70",
                           "ZDSPOstrelPreset->ZgenerateHash: Invalid preset ID:70",
                           "ZDSPKorvelPreset::ZwriteNextPresetValue: Program error, should not be called",
                           "ZDSPKorvelPreset::ZwriteNextPresetValue: Program error, should not be called",
                           "ZDSPQuentaPreset->ZwriteNextPresetValue: Invalid parameter path:/DSP/a:b/1/2/3/4/5"}));
    // None of the refusals above changed either slot.
    EXPECT_EQ(filled(*quenta, 5), golden("quenta_preset_slot.bin"));
    EXPECT_EQ(filled(*ostrel, 3), golden("ostrel_preset_slot.bin"));
}

TEST(PresetRecords, EarlierFamilyTakes4094Cells)
{
    ZDSPOstrelPreset::Ptr preset = new ZDSPOstrelPreset();
    preset->ZinitializePreset(1);
    EXPECT_FALSE(preset->ZwriteNextPresetValue(0, 1)); // no block yet
    ASSERT_TRUE(preset->ZenablePreset(0, "full", false));
    // Even steps write their index and odd steps write a disabled cell, 4094 cells in all.
    for (int i = 0; i < 4094; ++i)
        ASSERT_TRUE(i % 2 == 0 ? preset->ZwriteNextPresetValue(0, i) : preset->ZwriteNextDisabledPresetValue(0)) << i;
    const auto before = filled(*preset, 0);
    // The 4095th cell is refused whether it is a value or disabled, and the bytes stay the same.
    EXPECT_FALSE(preset->ZwriteNextPresetValue(0, 7));
    EXPECT_FALSE(preset->ZwriteNextDisabledPresetValue(0));
    EXPECT_EQ(filled(*preset, 0), before);
    EXPECT_EQ(preset->ZgetDataLength(0), 4094);
}

TEST(PresetRecords, FullTextIsRefusedAndChangesNothing)
{
    ZDSPQuentaPreset::Ptr preset = new ZDSPQuentaPreset();
    preset->ZinitializePreset(1);
    ASSERT_TRUE(preset->ZenablePreset(0, "full", false));
    // One entry that leaves 10 bytes of the 1,048,576-byte text area.
    const juce::String longPath = "/DSP/" + juce::String::repeatedString("x", 1048576 - 5 - 2 - 1 - 10);
    // "/DSP/" plus 1048558 x's is a 1048563-byte path; ":7" and one end byte make 1048566 bytes,
    // leaving 10.
    ASSERT_TRUE(preset->ZwriteNextPresetValue(0, longPath, 7));
    EXPECT_EQ(preset->ZgetDataLength(0), 1048566);
    const auto before = filled(*preset, 0);
    // This entry needs 14 + 6 + 1 = 21 bytes, more than the 10 left, so it is refused with both
    // length and bytes unchanged.
    EXPECT_FALSE(preset->ZwriteNextPresetValue(0, "/DSP/a/1/2/3/4", 12345));
    EXPECT_EQ(preset->ZgetDataLength(0), 1048566);
    EXPECT_EQ(filled(*preset, 0), before);
    EXPECT_TRUE(preset->ZwriteNextPresetValue(0, "/DSP/ab", 1)); // 7 + 1 + 1 + 1 = 10 bytes still fit
    EXPECT_EQ(preset->ZgetDataLength(0), 1048576);
}

TEST(PresetRecords, NamesAreCutAtCharacterBoundaries)
{
    struct Case
    {
        juce::String name, readBack;
    };
    const juce::String euro = juce::String::charToString(0x20AC);
    const juce::String aUmlaut = juce::String::charToString(0xC4);
    // A euro sign takes 3 bytes and Ä takes 2. "a" plus 11 euros is 34 bytes, so the last whole
    // character that fits leaves 31 bytes. Seventeen Ä take 34 bytes and are cut to 16 (32 bytes).
    // Thirty-two single bytes fit exactly.
    const Case cases[] = {
        {"a" + juce::String::repeatedString(euro, 11), "a" + juce::String::repeatedString(euro, 10)},
        {juce::String::repeatedString(aUmlaut, 17), juce::String::repeatedString(aUmlaut, 16)},
        {juce::String::repeatedString("n", 32), juce::String::repeatedString("n", 32)},
        {"", ""},
    };
    for (const auto& c : cases)
    {
        // These are not initialised; slot 1 is inside the default 200 slots of both families.
        ZDSPQuentaPreset::Ptr quenta = new ZDSPQuentaPreset();
        ZDSPOstrelPreset::Ptr ostrel = new ZDSPOstrelPreset();
        ASSERT_TRUE(quenta->ZenablePreset(1, c.name, false));
        ASSERT_TRUE(ostrel->ZenablePreset(1, c.name, false));
        EXPECT_EQ(quenta->ZgetPresetName(1), c.readBack);
        EXPECT_EQ(ostrel->ZgetPresetName(1), c.readBack);
    }
}

TEST(PresetRecords, EnableKeepsOldBytesAndFilledSizes)
{
    auto preset = goldenQuentaRecord();
    // Enabling an enabled slot again resets its data length to 0, so ZhasPreset turns false.
    ASSERT_TRUE(preset->ZenablePreset(5, "Again", false));
    EXPECT_EQ(preset->ZgetDataLength(5), 0);
    EXPECT_FALSE(preset->ZhasPreset(5));
    int size = 0;
    const auto* all = preset->ZgetEntirePresetBuffer(5, size);
    EXPECT_EQ(all[80], '/'); // the old text stays beyond the new header
    // Only the 80-byte header counts as filled now.
    EXPECT_EQ(filled(*preset, 5).getSize(), 80u);

    auto ostrel = goldenOstrelRecord();
    // An earlier-family slot is filled at its full 20992 bytes, whatever the cells hold.
    EXPECT_EQ(filled(*ostrel, 3).getSize(), 20992u);
    // After clearing, the slot has no buffer, so asking for the filled part gives null and one
    // line.
    ostrel->ZclearPreset(3);
    EXPECT_FALSE(ostrel->ZhasPreset(3));
    ZLogCapture log;
    EXPECT_EQ(ostrel->ZgetFilledPresetBuffer(3, size), nullptr);
    EXPECT_EQ(log.zmessages(), juce::StringArray("ZDSPKorvelPreset->ZgetFilledPresetBuffer: Null buffer detected"));
}

TEST(PresetRecords, BlocksReceivedFromADevice)
{
    ZDSPQuentaPreset::Ptr preset = new ZDSPQuentaPreset();
    preset->ZinitializePreset(1);
    int size = 0;
    // Slot 9 was never enabled, yet its whole buffer is handed out at full size for the device
    // bytes.
    auto* block = preset->ZgetEntirePresetBuffer(9, size);
    ASSERT_EQ(size, 1048656);
    const auto expected = golden("quenta_preset_slot.bin");
    std::memcpy(block, expected.getData(), expected.getSize());
    // The golden file is 130 bytes, so the data size is 130 - 80 = 50.
    preset->ZupdatePresetDataSize(9, int(expected.getSize()) - 80);
    EXPECT_EQ(preset->ZgenerateHash(9), quentaSlotMD5);
    // A data size beyond the block is never reported beyond it.
    preset->ZupdatePresetDataSize(9, 0x7FFFFFFF);
    // The filled size is held to the 1048656-byte block.
    EXPECT_EQ(preset->ZgetFilledPresetSize(9), 1048656);
    // Clearing all slots drops their buffers and their stored hashes.
    preset->ZclearAllPresets();
    EXPECT_EQ(preset->ZgetFilledPresetBuffer(9, size), nullptr);
    EXPECT_TRUE(preset->ZgetHash(9).isEmpty());
}
