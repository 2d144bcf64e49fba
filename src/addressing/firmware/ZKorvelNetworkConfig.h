#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>
#include <cstdint>

// The network settings that a device setup screen hands to a device proxy to apply. The fields lie
// one directly after the other (all bytes, so nothing pads them); a new record is all zero bytes,
// the Dante fields of an interface a unit does not have included.
class ZKorvelNetworkConfig : public juce::ReferenceCountedObject
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<ZKorvelNetworkConfig>;

    ZKorvelNetworkConfig() = default;

    std::uint8_t ipAddress[4] = {}; // first octet first
    std::uint8_t subnetMask[4] = {};
    std::uint8_t gateway[4] = {};
    std::uint8_t dhcp = 0; // nonzero: the unit takes its address by DHCP
    std::uint8_t dnsServer[4] = {};
    std::uint8_t danteIpAddress[2][4] = {}; // Dante interfaces 0 and 1
    std::uint8_t danteSubnetMask[2][4] = {};
    std::uint8_t danteGateway[2][4] = {};
    std::uint8_t danteDhcp[2] = {};

    // The fields' bytes from ipAddress to the end of danteDhcp.
    static constexpr std::size_t fieldBytes = 43;
};
