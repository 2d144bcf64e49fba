#pragma once

#include "network_view/devices/ZOstrelPhysicalDevice.h"

// The found device of a main-family control unit. Its loads and family read-outs come with the
// operations that use them.
class ZQuentaControlPhysicalDevice : public ZOstrelPhysicalDevice
{
public:
    explicit ZQuentaControlPhysicalDevice(const ZObjectSource& source) : ZOstrelPhysicalDevice(source) {}

    int ZgetNetworkViewGUIObjectID() override { return 410009; }
};
