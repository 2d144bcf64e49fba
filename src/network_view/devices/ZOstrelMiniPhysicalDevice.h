#pragma once

#include "network_view/devices/ZOstrelPhysicalDevice.h"

// The found device of an earlier-family mini panel. Its loads and family read-outs come with the
// operations that use them.
class ZOstrelMiniPhysicalDevice : public ZOstrelPhysicalDevice
{
public:
    explicit ZOstrelMiniPhysicalDevice(const ZObjectSource& source) : ZOstrelPhysicalDevice(source) {}

    int ZgetNetworkViewGUIObjectID() override { return 410003; }
};
