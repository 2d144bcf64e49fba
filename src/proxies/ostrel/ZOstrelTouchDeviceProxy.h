#pragma once

#include "proxies/ostrel/ZOstrelDeviceProxy.h"

// The proxy of an earlier-family touch panel. Its remote commands come with its family's services.
class ZOstrelTouchDeviceProxy : public ZOstrelDeviceProxy
{
public:
    explicit ZOstrelTouchDeviceProxy(const ZObjectSource& source) : ZOstrelDeviceProxy(source) {}
};
