#pragma once

#include "proxies/ostrel/ZOstrelDeviceProxy.h"

// The proxy of an earlier-family mini panel. Its remote commands come with its family's services.
class ZOstrelMiniDeviceProxy : public ZOstrelDeviceProxy
{
public:
    explicit ZOstrelMiniDeviceProxy(const ZObjectSource& source) : ZOstrelDeviceProxy(source) {}
};
