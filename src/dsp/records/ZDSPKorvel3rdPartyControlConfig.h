#pragma once

#include "dsp/records/ZDSPDeviceRecord.h"

// The third-party control configuration of one compilation: a fixed-size buffer (0xFF when made)
// with an entry count at its start and the entries back to back after it. The whole buffer, free
// space included, is what the unit receives, what the cache file holds and what the hash covers.
class ZDSPKorvel3rdPartyControlConfig : public ZDSPDeviceRecord
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<ZDSPKorvel3rdPartyControlConfig>;

    static constexpr int nameSize = 33;
    static constexpr const char* cacheSuffix = "_3rdParty.dat";

    ~ZDSPKorvel3rdPartyControlConfig() override;

    // A fresh buffer of the record's size, 0xFF, with a zero count; the device id is cleared.
    virtual void ZinitializeConfig();
    // The number of entries (the first byte here).
    virtual int ZgetConfigCount() const;

    const std::uint8_t* ZgetConfigData(std::size_t& size) const;
    // The MD5 text of the whole buffer (returned, not stored).
    juce::String ZgetHash() const;
    // Saves the whole buffer as "<device id>_3rdParty.dat" in the data folder.
    bool ZwriteToCacheFile() const;

    int zgetMaxEntries() const { return maxEntries; }

protected:
    ZDSPKorvel3rdPartyControlConfig(int maxEntries, std::size_t bufferSize);

    // The next entry's start, or null with "<method>: reached max number of 3rd Party control
    // config :" + the maximum when the record is full. Refuses a string type or display digits
    // outside 0 to 255 with an ERROR line.
    std::uint8_t* zbeginEntry(const char* method, int countFieldSize, std::size_t entrySize, int stringType,
                              int displayDigits);
    // The fields every entry starts with: name (33 bytes), flags, string type, display digits,
    // scale, minimum and maximum (big-endian).
    static void zwriteCommonFields(std::uint8_t* entry, const juce::String& name, juce::uint8 flags, int stringType,
                                   int displayDigits, juce::int32 scale, juce::int32 minimum, juce::int32 maximum);
    virtual void zsetConfigCount(int count);
    std::uint8_t* zbuffer() { return buffer.get(); }
    const std::uint8_t* zbuffer() const { return buffer.get(); }

private:
    int maxEntries;
    std::unique_ptr<std::uint8_t[]> buffer;
    std::size_t bufferSize;
};
