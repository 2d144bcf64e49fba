#pragma once

#include "proxies/quenta/ZQuentaDeviceProxy.h"

// The proxy of a main-family unit reached over a wide-area link. Its remote commands come with its
// family's services.
class ZQuentaWanDeviceProxy : public ZQuentaDeviceProxy
{
public:
    explicit ZQuentaWanDeviceProxy(const ZObjectSource& source) : ZQuentaDeviceProxy(source) {}
};
