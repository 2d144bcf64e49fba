#pragma once

#include "network_view/devices/ZQuentaPhysicalDevice.h"

// The found device of a main-family wall controller. Its loads and family read-outs come with the
// operations that use them.
class ZMurelPhysicalDevice : public ZQuentaPhysicalDevice
{
public:
    explicit ZMurelPhysicalDevice(const ZObjectSource& source) : ZQuentaPhysicalDevice(source) {}

    int ZgetNetworkViewGUIObjectID() override { return 410011; }
};
