#pragma once

#include "dsp/records/ZDSPKorvel3rdPartyControlConfig.h"

// The third-party control configuration of the earlier family: 100 entries of 64 bytes after an
// 8-bit count, in a buffer of 8192 bytes; each entry ends with the parameter's module id, channel,
// aux and parameter number as 32-bit values.
class ZDSPOstrel3rdPartyControlConfig : public ZDSPKorvel3rdPartyControlConfig
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<ZDSPOstrel3rdPartyControlConfig>;

    static constexpr int maxEntries = 100;
    static constexpr std::size_t bufferSize = 8192;
    static constexpr std::size_t entrySize = 64;

    ZDSPOstrel3rdPartyControlConfig();
    ~ZDSPOstrel3rdPartyControlConfig() override;

    bool ZwriteOstrelNextConfigValue(const juce::String& name, juce::uint8 flags, int stringType, int displayDigits,
                                     juce::int32 scale, juce::int32 minimum, juce::int32 maximum, juce::uint32 moduleId,
                                     juce::uint32 channel, juce::uint32 aux, juce::uint32 parameter);
};
