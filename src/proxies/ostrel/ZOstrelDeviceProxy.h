#pragma once

#include "proxies/ZDeviceProxy.h"

// The proxy of a unit of the maker's earlier processor family, and the base of the main family's
// proxies and of the earlier family's panel proxies. Its remote commands come with its family's
// services.
class ZOstrelDeviceProxy : public ZDeviceProxy
{
public:
    explicit ZOstrelDeviceProxy(const ZObjectSource& source) : ZDeviceProxy(source) {}
};
