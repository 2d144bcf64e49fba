#pragma once

#include "network_view/devices/ZQuentaPhysicalDevice.h"

// The found device of a main-family DSP unit. Its loads and family read-outs come with the operations
// that use them.
class ZQuentaDSPPhysicalDevice : public ZQuentaPhysicalDevice
{
public:
    explicit ZQuentaDSPPhysicalDevice(const ZObjectSource& source) : ZQuentaPhysicalDevice(source) {}

    int ZgetNetworkViewGUIObjectID() override { return 410008; }
};
