#pragma once

#include "proxies/vendral/ZVendralDeviceProxy.h"

// The proxy of a third-family DSP unit. Its remote commands come with its family's services.
class ZVendralDSPDeviceProxy : public ZVendralDeviceProxy
{
public:
    explicit ZVendralDSPDeviceProxy(const ZObjectSource& source) : ZVendralDeviceProxy(source) {}
};
