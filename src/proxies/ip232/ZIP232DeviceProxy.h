#pragma once

#include "proxies/ZDeviceProxy.h"

// The proxy of an IP-to-RS-232 adapter: kept online by the adapter's answers for ten more ticks
// than other units (the adapters answer every probe period), and remote command 22 sends the
// adapter a new configuration.
class ZIP232DeviceProxy : public ZDeviceProxy
{
public:
    explicit ZIP232DeviceProxy(const ZObjectSource& source);

    using ZDeviceProxy::ZperformRemoteCommand;
    // 22: the argument is the adapter identity with the settings to send.
    bool ZperformRemoteCommand(int command, Var a1) override;
    // Sends "O" on a change, and joins or leaves the network tick.
    bool ZsetOnlineState(bool newOnline) override;
    juce::String ZgetDeviceImageName() override { return "device_ip232_png"; }
};
