#pragma once

#include "network_view/devices/ZPhysicalDevice.h"

// The found device of a third-family DSP unit. Its loads and family read-outs come with the operations
// that use them.
class ZVendralDSPPhysicalDevice : public ZPhysicalDevice
{
public:
    explicit ZVendralDSPPhysicalDevice(const ZObjectSource& source) : ZPhysicalDevice(source) {}

    int ZgetNetworkViewGUIObjectID() override { return 410013; }
};
