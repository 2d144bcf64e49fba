#pragma once

#include "dsp/records/ZDSPDeviceRecord.h"

#include <array>
#include <memory>

// The compiled presets of one DSP device: a fixed table of slots, each a block of bytes in the
// family's own layout with its hash text and filled length. The compile step writes every module's
// values into it; the device proxy compares slot hashes with the device's, reads changed presets
// back into it, sends filled slots and keeps the record in a per-device cache file. Slot indexes
// at or above the slot count are refused and change nothing. No operation reads, fills or reports
// beyond a block's own length.
class ZDSPKorvelPreset : public ZDSPDeviceRecord
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<ZDSPKorvelPreset>;

    static constexpr int maxSlots = 200;

    ~ZDSPKorvelPreset() override;

    // Sets the family's slot count and size and the device id; empties every slot's hash, fills its
    // block (if any) with 0xFF and sets its data length to 0. No block is freed.
    virtual void ZinitializePreset(std::uint64_t deviceId);
    // Gives the slot a 0xFF block of the slot size when it has none, empties its hash, restarts its
    // data length and writes the header with the name (cut to 32 bytes at a character boundary).
    virtual bool ZenablePreset(juce::uint16 index, const juce::String& name, bool noMute);
    virtual bool ZhasPreset(juce::uint16 index) const;
    // The MD5 text of the slot's bytes with the hash field filled with 0xFF, stored in the record
    // and in the header; empty for a slot without data.
    virtual juce::String ZgenerateHash(juce::uint16 index) = 0;
    virtual juce::String ZgetPresetName(juce::uint16 index) const = 0;
    virtual bool ZloadFromCacheFile() = 0;
    virtual bool ZwriteToCacheFile() const = 0;
    virtual bool ZwriteNextPresetValue(juce::uint16 index, const juce::String& path, juce::int32 value);
    virtual bool ZwriteNextPresetValue(juce::uint16 index, juce::int32 value);
    virtual bool ZwriteNextDisabledPresetValue(juce::uint16 index);
    virtual int ZgetFilledPresetSize(juce::uint16 index) const = 0;

    // The slot's block for a preset read from a device, made (0xFF, data length 0) when missing;
    // size is the block's own length.
    std::uint8_t* ZgetEntirePresetBuffer(juce::uint16 index, int& size);
    // Stores the data length (the header is not touched); the filled size never passes the block.
    void ZupdatePresetDataSize(juce::uint16 index, int size);
    // The slot's block with its filled size, for a send; null for a slot without a block.
    const std::uint8_t* ZgetFilledPresetBuffer(juce::uint16 index, int& size);
    // Frees the block, empties the hash, sets the data length to 0.
    void ZclearPreset(juce::uint16 index);
    void ZclearAllPresets();
    juce::String ZgetHash(juce::uint16 index) const;
    void ZupdateAllHashes();

    juce::uint32 ZgetSlotCount() const { return slotCount; }
    juce::uint32 ZgetSlotSize() const { return slotSize; }
    int ZgetDataLength(juce::uint16 index) const;

protected:
    ZDSPKorvelPreset(juce::uint32 initialSlotSize);

    // Whether the index is below the slot count; otherwise logs "<classWord>-><method>: Invalid
    // preset ID:" + index when classWord is given.
    bool zisValidSlot(juce::uint16 index, const char* classWord, const char* method) const;
    // The slot's block, or null.
    juce::MemoryBlock* zblock(juce::uint16 index) const { return blocks[index].get(); }
    // The slot's block, made (0xFF, slot size) when missing.
    juce::MemoryBlock& zensureBlock(juce::uint16 index);
    void zinstallBlock(juce::uint16 index, std::unique_ptr<juce::MemoryBlock> block);

    juce::uint32 slotCount = maxSlots;
    juce::uint32 slotSize;
    std::array<juce::String, maxSlots> hashes;
    std::array<int, maxSlots> dataLengths{};

private:
    std::array<std::unique_ptr<juce::MemoryBlock>, maxSlots> blocks;
};
