#pragma once

#include <juce_core/juce_core.h>

#include <functional>

// Where the PC's IPv4 addresses come from: by default the framework's list of the addresses of the
// PC's interfaces, in the order it reports them. Tests put a list of their own in its place.
using ZIPv4AddressSource = std::function<juce::Array<juce::IPAddress>()>;

// Replaces the source; an empty function restores the framework's.
void zsetIPv4AddressSource(ZIPv4AddressSource source);

// Empties addresses and fills it with the dotted texts of the PC's usable IPv4 addresses: neither
// the loopback nor the unspecified address, nor a multicast address.
void zgetLocalIPv4Addresses(juce::StringArray& addresses);
