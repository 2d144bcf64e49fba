#pragma once

#include "proxies/ZDeviceProxy.h"

// The proxy of an IP-to-RS-232 adapter. Its remote commands come with its family's services.
class ZIP232DeviceProxy : public ZDeviceProxy
{
public:
    explicit ZIP232DeviceProxy(const ZObjectSource& source) : ZDeviceProxy(source) {}
};
