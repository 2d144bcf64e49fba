#pragma once

#include "dsp/records/ZDSPDeviceRecord.h"

// A mini panel's configuration: a fixed data area that the mini panels fill, its size in use, and
// the hash and cache file ("_MiniPanel.dat") over the size in use padded to whole kilobytes.
class ZOstrelMiniPanelConfig : public ZDSPDeviceRecord
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<ZOstrelMiniPanelConfig>;

    static constexpr int dataAreaSize = 15360;
    static constexpr int paddingUnit = 1024;

    ZOstrelMiniPanelConfig();

    // Sets the size as last set and the size in use (a negative size counts as 0).
    void ZsetDataSize(int size);
    // Both sizes 0, the data area all 0xFF.
    void ZresetData();
    bool ZisDataFull() const { return dataSize >= dataAreaSize; }
    // The size in use rounded up to a multiple of 1,024, never past the data area.
    int ZgetPaddedSize() const;
    int ZgetDataSizeInUse() const { return dataSizeInUse; }
    // The data area, for the mini panels to fill; paddedSize = ZgetPaddedSize().
    std::uint8_t* ZgetData(int& paddedSize);
    // The MD5 text of the padded size's bytes of the data area, stored and returned.
    juce::String ZgetHash();
    const juce::String& ZgetStoredHash() const { return hashText; }

    bool ZwriteToCacheFile() const;
    // Reads the cache file into the data area and makes its length the size in use. A file larger
    // than the area is refused ("...: cache file size too large") and leaves the size in use 0.
    bool ZloadFromCacheFile();

private:
    juce::String hashText;
    juce::String secondText;
    std::uint8_t data[dataAreaSize];
    int dataSize = 0;
    int dataSizeInUse = 0;
};
