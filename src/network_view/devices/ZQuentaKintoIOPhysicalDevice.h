#pragma once

#include "network_view/devices/ZQuentaDSPPhysicalDevice.h"

// The found device of a main-family wall-plate I/O unit. Its loads and family read-outs come with the
// operations that use them.
class ZQuentaKintoIOPhysicalDevice : public ZQuentaDSPPhysicalDevice
{
public:
    explicit ZQuentaKintoIOPhysicalDevice(const ZObjectSource& source) : ZQuentaDSPPhysicalDevice(source) {}

    int ZgetNetworkViewGUIObjectID() override { return 410012; }
};
