#pragma once

#include "network_view/devices/ZOstrelPhysicalDevice.h"

// The found device of an earlier-family PC panel. Its loads and family read-outs come with the
// operations that use them.
class ZOstrelPCPhysicalDevice : public ZOstrelPhysicalDevice
{
public:
    explicit ZOstrelPCPhysicalDevice(const ZObjectSource& source) : ZOstrelPhysicalDevice(source) {}

    int ZgetNetworkViewGUIObjectID() override { return 410005; }
};
