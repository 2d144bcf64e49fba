#pragma once

#include <juce_core/juce_core.h>

class ZIP232DeviceID;

// Hears every adapter answer the adapter service receives, on the service's receiving thread.
// The identity lives only for the call: listeners copy what they keep.
class ZIP232DeviceServiceListener
{
public:
    virtual ~ZIP232DeviceServiceListener() = default;
    virtual void ZDeviceInfoReceived(juce::uint64 deviceKey, ZIP232DeviceID* id, bool online) = 0;
};
