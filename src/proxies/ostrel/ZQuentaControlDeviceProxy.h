#pragma once

#include "proxies/ostrel/ZOstrelDeviceProxy.h"

// The proxy of a main-family control unit, built on the earlier family's proxy. Its remote commands
// come with its family's services.
class ZQuentaControlDeviceProxy : public ZOstrelDeviceProxy
{
public:
    explicit ZQuentaControlDeviceProxy(const ZObjectSource& source) : ZOstrelDeviceProxy(source) {}
};
