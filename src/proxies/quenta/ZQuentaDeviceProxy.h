#pragma once

#include "proxies/ostrel/ZOstrelDeviceProxy.h"

// The proxy of a unit of the maker's main processor family. Its remote commands come with its family's
// services.
class ZQuentaDeviceProxy : public ZOstrelDeviceProxy
{
public:
    explicit ZQuentaDeviceProxy(const ZObjectSource& source) : ZOstrelDeviceProxy(source) {}
};
