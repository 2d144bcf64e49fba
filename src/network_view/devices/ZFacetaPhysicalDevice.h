#pragma once

#include "network_view/devices/ZQuentaPhysicalDevice.h"

// The found device of a main-family touch panel. Its loads and family read-outs come with the
// operations that use them.
class ZFacetaPhysicalDevice : public ZQuentaPhysicalDevice
{
public:
    explicit ZFacetaPhysicalDevice(const ZObjectSource& source) : ZQuentaPhysicalDevice(source) {}

    int ZgetNetworkViewGUIObjectID() override { return 410009; }
};
