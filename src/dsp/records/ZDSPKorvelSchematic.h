#pragma once

#include "dsp/records/ZDSPDeviceRecord.h"

// A DSP device's schematic file as it is loaded into the device, with its hash and its cache file
// ("_Schematic.xml", the bytes exactly), by which a later push tells whether the device already
// holds the same schematic.
class ZDSPKorvelSchematic : public ZDSPDeviceRecord
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<ZDSPKorvelSchematic>;

    ZDSPKorvelSchematic() = default;

    // The key text and number are kept for the caller; nothing here reads them.
    void ZsetCacheKey(std::uint64_t deviceId, const juce::String& keyText, int keyNumber);
    // Replaces the data by a new block of that size (0xFF bytes) for the caller to fill.
    std::uint8_t* ZallocateData(int size);
    // The MD5 text of the data, stored and returned.
    juce::String ZgetHash();
    const juce::String& ZgetStoredHash() const { return hashText; }
    void ZsetItems(const juce::Array<juce::int64>& newItems) { items = newItems; }

    const juce::String& ZgetKeyText() const { return keyText; }
    juce::int16 ZgetKeyNumber() const { return static_cast<juce::int16>(keyNumber); }
    const juce::Array<juce::int64>& ZgetItems() const { return items; }
    const juce::String& ZgetSecondText() const { return secondText; }
    int ZgetDataSize() const { return static_cast<int>(data.getSize()); }
    const std::uint8_t* ZgetData() const { return static_cast<const std::uint8_t*>(data.getData()); }

    bool ZwriteToCacheFile() const;
    // Replaces the data by the whole cache file, of any length; false, with the data unchanged,
    // when there is no file or it cannot be read. The hash is not recomputed.
    bool ZloadFromCacheFile();

private:
    juce::String keyText;
    int keyNumber = 1000;
    juce::Array<juce::int64> items;
    juce::String hashText;
    juce::String secondText;
    juce::MemoryBlock data;
};
