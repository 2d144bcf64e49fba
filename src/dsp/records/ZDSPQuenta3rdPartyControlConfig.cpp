/*
 * Keeps the third-party control entries in the base buffer behind a 16-bit big-endian count at
 * offset 0, which is the value ZgetConfigCount reads. Each write reserves an entry through the
 * base, fills the shared fields, adds the path text at entry offset 48 and only then raises the
 * count.
 */
#include "dsp/records/ZDSPQuenta3rdPartyControlConfig.h"

#include "dsp/records/RecordBytes.h"
#include "foundation/text/ByteFields.h"

namespace
{
constexpr int countFieldSize = 2;
}

ZDSPQuenta3rdPartyControlConfig::ZDSPQuenta3rdPartyControlConfig()
    : ZDSPKorvel3rdPartyControlConfig(maxEntries, bufferSize)
{
    // Zeroing the count field makes a new configuration read as 0 entries.
    zsetConfigCount(0);
}

ZDSPQuenta3rdPartyControlConfig::~ZDSPQuenta3rdPartyControlConfig() = default;

int ZDSPQuenta3rdPartyControlConfig::ZgetConfigCount() const
{
    return zreadBE16(zbuffer());
}

void ZDSPQuenta3rdPartyControlConfig::zsetConfigCount(int count)
{
    zstoreBE16(zbuffer(), juce::uint16(count));
}

bool ZDSPQuenta3rdPartyControlConfig::ZwriteQuentaNextConfigValue(const juce::String& name, juce::uint8 flags,
                                                                  int stringType, int displayDigits, juce::int32 scale,
                                                                  juce::int32 minimum, juce::int32 maximum,
                                                                  const juce::String& path)
{
    std::uint8_t* entry = zbeginEntry("ZDSPQuenta3rdPartyControlConfig->ZwriteQuentaNextConfigValue", countFieldSize,
                                      entrySize, stringType, displayDigits);
    if (entry == nullptr)
        return false;
    zwriteCommonFields(entry, name, flags, stringType, displayDigits, scale, minimum, maximum);
    zcopyStringToField(entry + 48, pathSize, path);
    // Raised only after the entry is complete; a refused entry leaves the count unchanged.
    zsetConfigCount(ZgetConfigCount() + 1);
    return true;
}
