#pragma once

#include "proxies/ostrel/ZOstrelDeviceProxy.h"

// The proxy of an earlier-family PC panel. Its remote commands come with its family's services.
class ZOstrelPCDeviceProxy : public ZOstrelDeviceProxy
{
public:
    explicit ZOstrelPCDeviceProxy(const ZObjectSource& source) : ZOstrelDeviceProxy(source) {}
};
