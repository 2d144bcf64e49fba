#pragma once

#include "dsp/records/ZDSPKorvelPreset.h"

// The earlier family's presets: each slot 20,992 bytes (status, name, hash, no-mute flag, filler,
// one enable byte per value cell from 512, 4,096 big-endian 32-bit cells from 4,608), of which the
// compile step writes up to 4,094 cells in order. The cache file "_Preset.dat" holds every slot,
// 0xFF bytes for a slot without a block.
class ZDSPOstrelPreset : public ZDSPKorvelPreset
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<ZDSPOstrelPreset>;

    static constexpr int slotBytes = 20992;
    static constexpr int cellFlagsOffset = 512;
    static constexpr int cellValuesOffset = 4608;
    static constexpr int maxCells = 4094;

    ZDSPOstrelPreset();

    void ZinitializePreset(std::uint64_t deviceId) override;
    bool ZenablePreset(juce::uint16 index, const juce::String& name, bool noMute) override;
    bool ZhasPreset(juce::uint16 index) const override;
    juce::String ZgenerateHash(juce::uint16 index) override;
    juce::String ZgetPresetName(juce::uint16 index) const override;
    // Reads whole slot records only (a short tail is ignored with an ERROR line); the record then
    // holds exactly the file's slots. Hashes are emptied; callers call ZupdateAllHashes.
    bool ZloadFromCacheFile() override;
    bool ZwriteToCacheFile() const override;
    // Writes the next cell (enabled, value big-endian); false past 4,094 cells or without a block.
    bool ZwriteNextPresetValue(juce::uint16 index, juce::int32 value) override;
    using ZDSPKorvelPreset::ZwriteNextPresetValue;
    // Counts the next cell and leaves it disabled.
    bool ZwriteNextDisabledPresetValue(juce::uint16 index) override;
    int ZgetFilledPresetSize(juce::uint16 index) const override;

    // The value of the cell of a present slot; false for a disabled cell or a slot without a preset.
    bool ZgetPresetDataValue(juce::uint16 index, juce::uint32 cell, juce::int32& value) const;
};
