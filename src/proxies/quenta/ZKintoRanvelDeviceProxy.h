#pragma once

#include "proxies/quenta/ZMurelDeviceProxy.h"

// The proxy of a main-family wall plate. Its remote commands come with its family's services.
class ZKintoRanvelDeviceProxy : public ZMurelDeviceProxy
{
public:
    explicit ZKintoRanvelDeviceProxy(const ZObjectSource& source) : ZMurelDeviceProxy(source) {}
};
