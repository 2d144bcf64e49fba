#pragma once

#include "dsp/records/ZDSPKorvelPreset.h"

class ZDSPKorvelParameterID;

// The main family's presets: each slot an 80-byte header (index, data length, no-mute flag, name,
// hash, filler) and a text of path ":" value entries joined by ";" and ended by a carriage return.
// The cache file "_Preset.dat" holds each filled slot's header and text, in slot order.
class ZDSPQuentaPreset : public ZDSPKorvelPreset
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<ZDSPQuentaPreset>;

    static constexpr int headerSize = 80;
    static constexpr int textCapacity = 0x100000;

    ZDSPQuentaPreset();

    void ZinitializePreset(std::uint64_t deviceId) override;
    bool ZenablePreset(juce::uint16 index, const juce::String& name, bool noMute) override;
    bool ZhasPreset(juce::uint16 index) const override;
    juce::String ZgenerateHash(juce::uint16 index) override;
    juce::String ZgetPresetName(juce::uint16 index) const override;
    bool ZloadFromCacheFile() override;
    bool ZwriteToCacheFile() const override;
    // Appends path ":" value (the previous entry's carriage return becoming ";") and stores the new
    // data length in the record and the header; false when it does not fit, the slot has no block
    // or the path holds a separator.
    bool ZwriteNextPresetValue(juce::uint16 index, const juce::String& path, juce::int32 value) override;
    using ZDSPKorvelPreset::ZwriteNextPresetValue;
    int ZgetFilledPresetSize(juce::uint16 index) const override;

    // Reads the entry at position of the slot's text into the ID (module name cleared first, then
    // parsed from the path) and its value; advances position. True when an entry was read, even when
    // its path could not be decoded (logged).
    bool ZobtainParamIDAndDateFromBuffer(juce::uint16 index, int& position, ZDSPKorvelParameterID& id,
                                         juce::int32& value);

protected:
    // "ZDSPQuentaPreset" or the third family's word, opening every log line.
    virtual const char* zclassWord() const { return "ZDSPQuentaPreset"; }
    // The bytes of text that fit after the header of the slot's block.
    int ztextCapacity(juce::uint16 index) const;
};
