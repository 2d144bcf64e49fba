#pragma once

#include "network_view/devices/ZMurelPhysicalDevice.h"

// The found device of a main-family wall plate. Its loads and family read-outs come with the
// operations that use them.
class ZKintoRanvelPhysicalDevice : public ZMurelPhysicalDevice
{
public:
    explicit ZKintoRanvelPhysicalDevice(const ZObjectSource& source) : ZMurelPhysicalDevice(source) {}

    int ZgetNetworkViewGUIObjectID() override { return 410011; }
};
