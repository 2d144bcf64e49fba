#pragma once

#include "network_view/devices/ZOstrelPhysicalDevice.h"

// The found device of an earlier-family touch panel. Its loads and family read-outs come with the
// operations that use them.
class ZOstrelTouchPhysicalDevice : public ZOstrelPhysicalDevice
{
public:
    explicit ZOstrelTouchPhysicalDevice(const ZObjectSource& source) : ZOstrelPhysicalDevice(source) {}

    int ZgetNetworkViewGUIObjectID() override { return 410004; }
};
