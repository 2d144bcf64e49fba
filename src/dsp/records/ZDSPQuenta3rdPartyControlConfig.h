#pragma once

#include "dsp/records/ZDSPKorvel3rdPartyControlConfig.h"

// The third-party control configuration of the main and the third family: 1000 entries of 128
// bytes after a 16-bit count, in a buffer of 131072 bytes; each entry ends with the parameter's
// path text (64 bytes) and 16 bytes left 0xFF.
class ZDSPQuenta3rdPartyControlConfig : public ZDSPKorvel3rdPartyControlConfig
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<ZDSPQuenta3rdPartyControlConfig>;

    static constexpr int maxEntries = 1000;
    static constexpr std::size_t bufferSize = 131072;
    static constexpr std::size_t entrySize = 128;
    static constexpr int pathSize = 64;

    ZDSPQuenta3rdPartyControlConfig();
    ~ZDSPQuenta3rdPartyControlConfig() override;

    int ZgetConfigCount() const override;

    bool ZwriteQuentaNextConfigValue(const juce::String& name, juce::uint8 flags, int stringType, int displayDigits,
                                     juce::int32 scale, juce::int32 minimum, juce::int32 maximum,
                                     const juce::String& path);

protected:
    void zsetConfigCount(int count) override;
};
