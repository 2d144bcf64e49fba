#pragma once

#include "network_view/devices/ZPhysicalDevice.h"
#include "proxies/DeviceConstants.h"

// The found device of an IP-to-RS-232 adapter. Its loads and family read-outs come with the operations
// that use them.
class ZIP232PhysicalDevice : public ZPhysicalDevice
{
public:
    explicit ZIP232PhysicalDevice(const ZObjectSource& source) : ZPhysicalDevice(source) { zsetDeviceSize(250, 120); }

    int ZgetNetworkViewGUIObjectID() override { return 410010; }
    juce::String ZgetManufacturerName() override { return zmakerManufacturerName(); }
};
