#pragma once

#include "proxies/quenta/ZQuentaDeviceProxy.h"

// The proxy of a main-family touch panel. Its remote commands come with its family's services.
class ZFacetaDeviceProxy : public ZQuentaDeviceProxy
{
public:
    explicit ZFacetaDeviceProxy(const ZObjectSource& source) : ZQuentaDeviceProxy(source) {}
};
