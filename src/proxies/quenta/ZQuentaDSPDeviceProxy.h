#pragma once

#include "proxies/quenta/ZQuentaDeviceProxy.h"

// The proxy of a main-family DSP unit. Its remote commands come with its family's services.
class ZQuentaDSPDeviceProxy : public ZQuentaDeviceProxy
{
public:
    explicit ZQuentaDSPDeviceProxy(const ZObjectSource& source) : ZQuentaDeviceProxy(source) {}
};
