/*
 * Writes entries of the earlier family's third-party control configuration into the buffer owned
 * by the base class, one 64-byte entry per call, and counts the entries in the base record.
 */
#include "dsp/records/ZDSPOstrel3rdPartyControlConfig.h"

#include "foundation/text/ByteFields.h"

namespace
{
constexpr int countFieldSize = 1;
}

ZDSPOstrel3rdPartyControlConfig::ZDSPOstrel3rdPartyControlConfig()
    : ZDSPKorvel3rdPartyControlConfig(maxEntries, bufferSize)
{
    // A fresh configuration reports no entries, so the first write takes entry 0.
    zsetConfigCount(0);
}

ZDSPOstrel3rdPartyControlConfig::~ZDSPOstrel3rdPartyControlConfig() = default;

bool ZDSPOstrel3rdPartyControlConfig::ZwriteOstrelNextConfigValue(const juce::String& name, juce::uint8 flags,
                                                                  int stringType, int displayDigits, juce::int32 scale,
                                                                  juce::int32 minimum, juce::int32 maximum,
                                                                  juce::uint32 moduleId, juce::uint32 channel,
                                                                  juce::uint32 aux, juce::uint32 parameter)
{
    // A null entry means the base refused the entry; nothing is written and the count stays.
    std::uint8_t* entry = zbeginEntry("ZDSPOstrel3rdPartyControlConfig->ZwriteOstrelNextConfigValue", countFieldSize,
                                      entrySize, stringType, displayDigits);
    if (entry == nullptr)
        return false;
    zwriteCommonFields(entry, name, flags, stringType, displayDigits, scale, minimum, maximum);
    // The last 16 bytes of the 64-byte entry hold the target as four big-endian 32-bit words at
    // offsets 48, 52, 56 and 60.
    zwriteUInt32BE(entry + 48, moduleId);
    zwriteUInt32BE(entry + 52, channel);
    zwriteUInt32BE(entry + 56, aux);
    zwriteUInt32BE(entry + 60, parameter);
    // The count rises only after every field of the entry is written.
    zsetConfigCount(ZgetConfigCount() + 1);
    return true;
}
