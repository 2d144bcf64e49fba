#pragma once

#include "network_view/devices/ZOstrelPhysicalDevice.h"

// The found device of an earlier-family site manager. Its loads and family read-outs come with the
// operations that use them.
class ZOstrelSMPhysicalDevice : public ZOstrelPhysicalDevice
{
public:
    explicit ZOstrelSMPhysicalDevice(const ZObjectSource& source) : ZOstrelPhysicalDevice(source) {}

    int ZgetNetworkViewGUIObjectID() override { return 410006; }
};
