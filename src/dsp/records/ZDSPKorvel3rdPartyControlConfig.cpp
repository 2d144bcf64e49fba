/*
 * Holds the third-party configuration in one owned byte buffer, whose size and entry limit the
 * subclass fixes through the constructor. A subclass gets an entry's start from zbeginEntry,
 * writes the shared fields with zwriteCommonFields and then its own fields. zbeginEntry places
 * each entry by the count stored in the buffer and does not advance it, so the count must be
 * raised with zsetConfigCount after each entry. Otherwise the next entry lands in the same place.
 */
#include "dsp/records/ZDSPKorvel3rdPartyControlConfig.h"

#include "dsp/records/RecordBytes.h"
#include "foundation/logs/ZSystemLog.h"
#include "foundation/text/ByteFields.h"
#include "foundation/text/Hashes.h"

#include <cstring>

ZDSPKorvel3rdPartyControlConfig::ZDSPKorvel3rdPartyControlConfig(int maximum, std::size_t size)
    : maxEntries(maximum), buffer(new std::uint8_t[size]), bufferSize(size)
{
    std::memset(buffer.get(), 0xFF, bufferSize);
}

ZDSPKorvel3rdPartyControlConfig::~ZDSPKorvel3rdPartyControlConfig() = default;

void ZDSPKorvel3rdPartyControlConfig::ZinitializeConfig()
{
    // A new buffer replaces the old one, so any pointer into the old buffer stops being valid.
    buffer.reset(new std::uint8_t[bufferSize]);
    std::memset(buffer.get(), 0xFF, bufferSize);
    zsetConfigCount(0);
    ZsetDeviceID(0, 0);
}

int ZDSPKorvel3rdPartyControlConfig::ZgetConfigCount() const
{
    // The count is read as one byte, so it ranges from 0 to 255.
    return buffer[0];
}

void ZDSPKorvel3rdPartyControlConfig::zsetConfigCount(int count)
{
    buffer[0] = std::uint8_t(count);
}

const std::uint8_t* ZDSPKorvel3rdPartyControlConfig::ZgetConfigData(std::size_t& size) const
{
    size = bufferSize;
    return buffer.get();
}

juce::String ZDSPKorvel3rdPartyControlConfig::ZgetHash() const
{
    return zgetMD5HexString(buffer.get(), bufferSize);
}

bool ZDSPKorvel3rdPartyControlConfig::ZwriteToCacheFile() const
{
    return zwriteCacheFile("ZDSPKorvel3rdPartyControlConfig", cacheSuffix, "3rd Party Config", buffer.get(),
                           bufferSize);
}

std::uint8_t* ZDSPKorvel3rdPartyControlConfig::zbeginEntry(const char* method, int countFieldSize,
                                                           std::size_t entrySize, int stringType, int displayDigits)
{
    const int count = ZgetConfigCount();
    // The limit is checked against the stored count, so a record holds at most maxEntries entries.
    if (count >= maxEntries)
    {
        zwriteSystemLog(ZLOG_ERROR, juce::String(method) + ": reached max number of 3rd Party control config :" +
                                        juce::String(maxEntries));
        return nullptr;
    }
    // One-byte fields: a wider number would wrap into another value.
    if (stringType < 0 || stringType > 255 || displayDigits < 0 || displayDigits > 255)
    {
        zwriteSystemLog(ZLOG_ERROR, juce::String(method) + ": Invalid string type or display digits :" +
                                        juce::String(stringType) + ", " + juce::String(displayDigits));
        return nullptr;
    }
    // With a one-byte count field, 48-byte entries and two entries already written, the third
    // entry starts at 1 + 2 * 48 = 97.
    return buffer.get() + countFieldSize + std::size_t(count) * entrySize;
}

void ZDSPKorvel3rdPartyControlConfig::zwriteCommonFields(std::uint8_t* entry, const juce::String& name,
                                                         juce::uint8 flags, int stringType, int displayDigits,
                                                         juce::int32 scale, juce::int32 minimum, juce::int32 maximum)
{
    // The name fills bytes 0 to 32, the three one-byte fields bytes 33 to 35, and the three 32-bit
    // values bytes 36 to 47. Negative values are stored as their two's-complement bits.
    zcopyStringToField(entry, nameSize, name);
    entry[33] = flags;
    entry[34] = std::uint8_t(stringType);
    entry[35] = std::uint8_t(displayDigits);
    zwriteUInt32BE(entry + 36, juce::uint32(scale));
    zwriteUInt32BE(entry + 40, juce::uint32(minimum));
    zwriteUInt32BE(entry + 44, juce::uint32(maximum));
}
