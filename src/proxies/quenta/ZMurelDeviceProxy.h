#pragma once

#include "proxies/quenta/ZQuentaDeviceProxy.h"

// The proxy of a main-family wall controller. Its remote commands come with its family's services.
class ZMurelDeviceProxy : public ZQuentaDeviceProxy
{
public:
    explicit ZMurelDeviceProxy(const ZObjectSource& source) : ZQuentaDeviceProxy(source) {}
};
