#pragma once

#include "dsp/records/ZDSPDeviceRecord.h"

// A control or touch device's panel configuration: the configuration file loaded into the device
// (first block, kept in the cache file "_Panel.xml" exactly) and a second block of protocol data.
class ZOstrelPanelConfig : public ZDSPDeviceRecord
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<ZOstrelPanelConfig>;

    ZOstrelPanelConfig() = default;

    // Takes the block as the first data block.
    void ZsetData(juce::MemoryBlock block) { firstData = std::move(block); }
    // Replaces the first block by a new one of that size (0xFF bytes) for the caller to fill.
    std::uint8_t* ZallocateData(int size);
    void ZsetSecondData(juce::MemoryBlock block) { secondData = std::move(block); }

    const std::uint8_t* ZgetData(int& size) const;
    const std::uint8_t* ZgetSecondData(int& size) const;
    // The MD5 text of the first block, stored and returned.
    juce::String ZgetHash();
    const juce::String& ZgetStoredHash() const { return hashText; }

    bool ZwriteToCacheFile() const;

private:
    juce::String firstText, secondText;
    juce::String hashText;
    juce::MemoryBlock firstData;
    juce::MemoryBlock secondData;
};
