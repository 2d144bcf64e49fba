#pragma once

#include "network_view/devices/ZOstrelPhysicalDevice.h"

// The found device of an earlier-family DSP unit. Its loads and family read-outs come with the
// operations that use them.
class ZOstrelDSPPhysicalDevice : public ZOstrelPhysicalDevice
{
public:
    explicit ZOstrelDSPPhysicalDevice(const ZObjectSource& source) : ZOstrelPhysicalDevice(source) {}

    int ZgetNetworkViewGUIObjectID() override { return 410002; }
};
