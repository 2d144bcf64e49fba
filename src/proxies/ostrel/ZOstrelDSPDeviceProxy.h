#pragma once

#include "proxies/ostrel/ZOstrelDeviceProxy.h"

// The proxy of an earlier-family DSP unit. Its remote commands come with its family's services.
class ZOstrelDSPDeviceProxy : public ZOstrelDeviceProxy
{
public:
    explicit ZOstrelDSPDeviceProxy(const ZObjectSource& source) : ZOstrelDeviceProxy(source) {}
};
