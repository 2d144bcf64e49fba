/*
 * Checks the readers of preset slots: the main family's text decoder and the earlier family's cell
 * reader. The text decoder takes "path:value" entries one call at a time, from a position the
 * caller keeps and passes back. The text tests build a slot either through the writers or by
 * placing raw text after the 80-byte slot header. They then call ZobtainParamIDAndDateFromBuffer
 * in a loop with one identity object, which each call overwrites, until it returns false. Refusals
 * are checked by return value and by the exact lines ZLogCapture collects, and some of them log
 * nothing.
 */
#include "addressing/parameters/ZDSPKorvelParameterID.h"
#include "dsp/records/ZDSPOstrelPreset.h"
#include "dsp/records/ZDSPQuentaPreset.h"
#include "foundation/text/ByteFields.h"

#include "records/PresetTestSupport.h"
#include "support/ZLogCapture.h"

#include <gtest/gtest.h>

using namespace preset_test;

namespace
{
// A main-family record whose slot 0 holds the text as a device would send it.
ZDSPQuentaPreset::Ptr withText(const std::string& text)
{
    ZDSPQuentaPreset::Ptr preset = new ZDSPQuentaPreset();
    preset->ZinitializePreset(0x0102030405ull);
    int size = 0;
    // ZenablePreset is never called here; the slot's whole buffer is asked for directly and
    // written as raw bytes.
    auto* block = preset->ZgetEntirePresetBuffer(0, size);
    // The text starts after the 80-byte header; an empty string copies nothing and leaves a length
    // of 0.
    std::memcpy(block + 80, text.data(), text.size());
    // The length goes into the header at byte 2 in big-endian order, and is also set as the slot's
    // data size on the next line.
    zwriteUInt32BE(block + 2, std::uint32_t(text.size()));
    preset->ZupdatePresetDataSize(0, int(text.size()));
    return preset;
}

// The decoder fills this object in place, so a caller holding one reference sees the fields of the
// latest entry.
std::unique_ptr<ZDSPKorvelParameterID> mainFamilyID()
{
    auto id = std::make_unique<ZDSPKorvelParameterID>();
    id->ZsetDSPType(1);
    return id;
}
} // namespace

TEST(PresetDecoders, MainFamilyReadsBackWhatTheWriterWrote)
{
    ZDSPQuentaPreset::Ptr preset = new ZDSPQuentaPreset();
    preset->ZinitializePreset(0x0102030405ull);
    preset->ZenablePreset(5, "Stage Left", true);
    preset->ZwriteNextPresetValue(5, gainPath, -12);
    preset->ZwriteNextPresetValue(5, mutePath, 1);
    auto idHolder = mainFamilyID();
    auto& id = *idHolder;
    int position = 0;
    juce::int32 value = 0;
    // The first call takes the gain entry and moves the position past it.
    ASSERT_TRUE(preset->ZobtainParamIDAndDateFromBuffer(5, position, id, value));
    EXPECT_EQ(value, -12);
    // The gain path has 21 bytes, and ":-12;" adds 5, so the position lands on byte 26, where the
    // mute entry starts.
    EXPECT_EQ(position, int(std::strlen(gainPath)) + 5);
    EXPECT_EQ(id.ZgetParameterPath(), gainPath);
    EXPECT_EQ(id.ZgetModuleName(), "Gain1");
    // For these paths the first number after the module name is the module id, the third is the
    // channel and the last is the parameter id.
    EXPECT_EQ(id.ZgetModuleID(), 12);
    EXPECT_EQ(id.ZgetParamID(), 5);
    // The physical device id is the one given to ZinitializePreset, not anything in the path.
    EXPECT_EQ(id.ZgetPhysicalDeviceID(), 0x0102030405ll);
    ASSERT_TRUE(preset->ZobtainParamIDAndDateFromBuffer(5, position, id, value));
    EXPECT_EQ(value, 1);
    EXPECT_EQ(id.ZgetParameterPath(), mutePath);
    EXPECT_EQ(id.ZgetChannelID(), 1);
    // The carriage return after the mute entry ends the text, so a third call finds nothing.
    EXPECT_FALSE(preset->ZobtainParamIDAndDateFromBuffer(5, position, id, value));
}

TEST(PresetDecoders, MainFamilyEdgeCases)
{
    struct Case
    {
        const char* what;
        std::string text;
        std::vector<juce::int32> values; // one per entry read
        std::vector<juce::String> moduleNames;
        int logLines;
    };
    // Values that are missing read as 0, digits stop at the first other character, and
    // -99999999999 reads as the lowest 32-bit value. A path that cannot be decoded still gives its
    // value, with an empty module name and one log line.
    const Case cases[] = {
        {"an entry without a value", "/DSP/A/1/2/3/4/5:;/DSP/B/1/2/3/4/6:9\r", {0, 9}, {"A", "B"}, 0},
        {"values read like atoi",
         "/DSP/A/1/2/3/4/5: 42x;/DSP/B/1/2/3/4/6:-99999999999\r",
         {42, -2147483647 - 1},
         {"A", "B"},
         0},
        // A path that fails before its module name keeps nothing of the entry before it.
        {"a path that cannot be decoded",
         "/DSP/Gain1/12/3/0/0/5:7;/XYZ/abc:5;/DSP/C/1/2/3/4/7:1\r",
         {7, 5, 1},
         {"Gain1", "", "C"},
         1},
        {"an empty text", "", {}, {}, 0},
        {"no path at the position", "junk\r", {}, {}, 0},
    };
    for (const auto& c : cases)
    {
        auto preset = withText(c.text);
        auto idHolder = mainFamilyID();
        auto& id = *idHolder;
        ZLogCapture log;
        int position = 0;
        std::vector<juce::int32> values;
        std::vector<juce::String> names;
        juce::int32 value = 0;
        while (preset->ZobtainParamIDAndDateFromBuffer(0, position, id, value))
        {
            values.push_back(value);
            names.push_back(id.ZgetModuleName());
            // Stops a decoder that never moves the position from looping for ever.
            ASSERT_LT(values.size(), 10u);
        }
        EXPECT_EQ(values, c.values) << c.what;
        EXPECT_EQ(names, c.moduleNames) << c.what;
        EXPECT_EQ(log.zmessages().size(), c.logLines) << c.what;
        if (c.logLines == 1)
        {
            EXPECT_EQ(log.zmessages()[0],
                      "ZDSPQuentaPreset->ZobtainParamIDAndDateFromBuffer: Cannot decode target : /XYZ/abc");
        }
    }
}

TEST(PresetDecoders, MainFamilyRefusals)
{
    auto preset = withText("/DSP/A/1/2/3/4/5:1\r");
    auto idHolder = mainFamilyID();
    auto& id = *idHolder;
    juce::int32 value = 55;
    ZLogCapture log;
    // 1048576 is the main family's text size, so this position is already past the end and is
    // refused with a line naming both numbers.
    int position = 1048576;
    EXPECT_FALSE(preset->ZobtainParamIDAndDateFromBuffer(0, position, id, value));
    position = 0;
    // 200 equals the slot count, so the highest valid slot is 199.
    EXPECT_FALSE(preset->ZobtainParamIDAndDateFromBuffer(200, position, id, value));
    EXPECT_FALSE(preset->ZobtainParamIDAndDateFromBuffer(1, position, id, value)); // no block: no line
    // None of the three refusals writes to value.
    EXPECT_EQ(value, 55);
    EXPECT_EQ(
        log.zmessages(),
        juce::StringArray({"ZDSPQuentaPreset->ZobtainParamIDAndDateFromBuffer: BufferIndex out of range. Max size "
                           "of buffer:1048576 pointer:1048576",
                           "ZDSPQuentaPreset->ZobtainParamIDAndDateFromBuffer: Invalid preset ID:200"}));
}

TEST(PresetDecoders, EarlierFamilyValues)
{
    ZDSPOstrelPreset::Ptr preset = new ZDSPOstrelPreset();
    preset->ZinitializePreset(1);
    preset->ZenablePreset(3, "Night", false);
    preset->ZwriteNextPresetValue(3, 100);
    preset->ZwriteNextDisabledPresetValue(3);
    preset->ZwriteNextPresetValue(3, -1);
    struct Case
    {
        juce::uint16 slot;
        juce::uint32 cell;
        bool found;
        juce::int32 value;
    };
    // Cell 1 is the disabled one, and cell 3 was never written. Both give false and leave value at
    // 7, as does slot 4, which was never enabled. Cell 4093 is the last in range, so it is refused
    // without a line.
    const Case cases[] = {{3, 0, true, 100}, {3, 1, false, 7},    {3, 2, true, -1},
                          {3, 3, false, 7},  {3, 4093, false, 7}, {4, 0, false, 7}};
    ZLogCapture log;
    for (const auto& c : cases)
    {
        juce::int32 value = 7;
        EXPECT_EQ(preset->ZgetPresetDataValue(c.slot, c.cell, value), c.found) << c.cell;
        EXPECT_EQ(value, c.value) << c.cell;
    }
    EXPECT_TRUE(log.zmessages().isEmpty());
    juce::int32 value = 7;
    // 4094 is the first cell out of range and is logged.
    EXPECT_FALSE(preset->ZgetPresetDataValue(3, 4094, value));
    // After ZinitializePreset the earlier family has 70 slots, so 70 is the first invalid slot.
    EXPECT_FALSE(preset->ZgetPresetDataValue(70, 0, value));
    EXPECT_EQ(log.zmessages(), juce::StringArray({"ZDSPOstrelPreset->ZgetPresetDataValue: Invalid data index:4094",
                                                  "ZDSPOstrelPreset->ZgetPresetDataValue: Invalid preset ID:70"}));
    // A slot whose status says empty yields nothing.
    int size = 0;
    preset->ZgetEntirePresetBuffer(3, size)[0] = 0xFF;
    EXPECT_FALSE(preset->ZgetPresetDataValue(3, 0, value));
}
