#pragma once

#include <juce_core/juce_core.h>

// The four address bytes of a parameter inside its module (module type, channel, auxiliary,
// parameter) and their packed 32-bit form, cached (-1 while not computed).
class ZDSPModuleParamAddress
{
public:
    static constexpr juce::uint8 meterModuleType = 1;

    ZDSPModuleParamAddress() = default;

    // Always true; reads the long form when the element carries MOD_DEF_NAME.
    bool ZloadXMLAttribute(const juce::XmlElement& element);
    // MT, C, A and P, always.
    bool ZsaveXMLAttribute(juce::OutputStream& out) const;

    // Unpacks into the four bytes; the cache is not touched.
    void ZsetPackedAddress(juce::uint32 packed);
    juce::int32 ZcomputePackedAddress();
    juce::int32 ZgetPackedAddress();
    // The four bytes, not the cache.
    void ZcopyFrom(const ZDSPModuleParamAddress& other);

    void ZsetModuleType(juce::uint8 value) { moduleType = value; }
    void ZsetChannelID(juce::uint8 value) { channel = value; }
    void ZsetAuxID(juce::uint8 value) { aux = value; }
    void ZsetParamID(juce::uint8 value) { param = value; }

    // False for a null other.
    bool ZisSameParamID(const ZDSPModuleParamAddress* other) const;
    bool ZisSameAux(const ZDSPModuleParamAddress* other) const;
    bool ZisSameChannel(const ZDSPModuleParamAddress* other) const;
    bool ZisSameModuleParameter(const ZDSPModuleParamAddress* other) const;
    bool ZisEqual(const ZDSPModuleParamAddress* other) const;

    juce::uint8 moduleType = 0;
    juce::uint8 channel = 0;
    juce::uint8 aux = 0;
    juce::uint8 param = 0;
    juce::int32 packedAddress = -1;

private:
    JUCE_DECLARE_NON_COPYABLE(ZDSPModuleParamAddress)
};
