#pragma once

#include "proxies/ostrel/ZOstrelDeviceProxy.h"

// The proxy of an earlier-family site manager. Its remote commands come with its family's services.
class ZOstrelSMDeviceProxy : public ZOstrelDeviceProxy
{
public:
    explicit ZOstrelSMDeviceProxy(const ZObjectSource& source) : ZOstrelDeviceProxy(source) {}
};
