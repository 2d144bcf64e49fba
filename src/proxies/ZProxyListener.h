#pragma once

class ZDeviceProxy;

// Hears of device proxies that a proxy manager adds, updates or removes. A removed proxy is about
// to be let go: the listener drops every reference to it during the call.
class ZProxyListener
{
public:
    virtual ~ZProxyListener() = default;
    virtual void ZproxyAddedHandler(ZDeviceProxy* proxy) = 0;
    virtual void ZremoveDevice(ZDeviceProxy* proxy) = 0;
    virtual void ZproxyUpdatedHandler(ZDeviceProxy* proxy) = 0;
};
