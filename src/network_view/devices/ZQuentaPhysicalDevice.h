#pragma once

#include "network_view/devices/ZOstrelPhysicalDevice.h"

// The found device of a main-family unit. Its loads and family read-outs come with the operations that
// use them.
class ZQuentaPhysicalDevice : public ZOstrelPhysicalDevice
{
public:
    explicit ZQuentaPhysicalDevice(const ZObjectSource& source) : ZOstrelPhysicalDevice(source) {}

    int ZgetNetworkViewGUIObjectID() override { return 410001; }
};
