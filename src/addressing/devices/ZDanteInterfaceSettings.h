#pragma once

#include <juce_core/juce_core.h>

// The settings of one Dante network interface of a processor: MAC, address, gateway and mask in
// the order of their written forms, and DHCP (nonzero means on). Its attributes are the interface
// number after DANTE_MAC_, DANTE_IP_, DANTE_GATEWAY_, DANTE_SUBNET_ and DANTE_DHCP_.
struct ZDanteInterfaceSettings
{
    juce::uint8 mac[6] = {};
    juce::uint8 ip[4] = {};
    juce::uint8 gateway[4] = {};
    juce::uint8 subnetMask[4] = {};
    juce::uint8 dhcp = 1;

    bool operator==(const ZDanteInterfaceSettings& other) const;
    bool operator!=(const ZDanteInterfaceSettings& other) const { return !(*this == other); }

    // Missing or malformed addresses read as zero bytes, a missing DHCP attribute as off.
    void zreadXML(const juce::XmlElement& element, int number);
    // The five attributes in the order above; false at the first refused write.
    bool zwriteXML(juce::OutputStream& out, int number) const;
};
