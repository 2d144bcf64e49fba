#pragma once

#include <juce_core/juce_core.h>

class ZDSPLiveParameter;
class ZDSPParameterID;

// How a module finds the live proxy of one of its parameters, in the shape of the DSP proxy
// manager's find: without creating one. The proxies install the real lookup at start-up; without
// one, modules keep their own values. Message thread.
class ZDSPProxyLookup
{
public:
    virtual ~ZDSPProxyLookup();

    // The proxy of that device pair whose key is the identity's 64-bit key, or null.
    virtual ZDSPLiveParameter* ZfindDSPProxy(juce::uint16 deviceID, juce::int64 physicalDeviceID,
                                             ZDSPParameterID& parameter) = 0;

    // The installed lookup (null for none); installing null removes it.
    static void ZinstallLookup(ZDSPProxyLookup* lookup);
    static ZDSPProxyLookup* ZgetInstalledLookup();
};
