#pragma once

#include "proxies/ZDeviceProxy.h"

// The proxy of a unit of the maker's third family, reached over HTTP. Its remote commands come with
// its family's services.
class ZVendralDeviceProxy : public ZDeviceProxy
{
public:
    explicit ZVendralDeviceProxy(const ZObjectSource& source) : ZDeviceProxy(source) {}
};
