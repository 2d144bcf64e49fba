#pragma once

#include <juce_core/juce_core.h>

// Process-wide texts of the datagram transport: the discovery broadcast destination, "no
// particular address", and the names written in place of an address in trace lines of what each
// family's server receives.
namespace ZUDPConstants
{
inline const juce::String broadcastAddress{"255.255.255.255"};
inline const juce::String emptyAddress{""};
inline const juce::String quentaServerName{"Quenta_UDP"};
inline const juce::String ostrelServerName{"Ostrel_UDP"};
inline const juce::String ip232ServerName{"IP232_UDP"};
inline const juce::String controllerServerName{"Controller_UDP"};
inline const juce::String luaServerName{"Lua_UDP"};
} // namespace ZUDPConstants
