#pragma once

#include "proxies/quenta/ZQuentaDSPDeviceProxy.h"

// The proxy of a main-family wall-plate I/O unit. Its remote commands come with its family's services.
class ZQuentaKintoIODeviceProxy : public ZQuentaDSPDeviceProxy
{
public:
    explicit ZQuentaKintoIODeviceProxy(const ZObjectSource& source) : ZQuentaDSPDeviceProxy(source) {}
};
