/*
 * Specialises the device proxy for the adapter family. It handles remote command 22 by sending the
 * given adapter identity through the IP232 service. On each online change, it joins or leaves the
 * network tick.
 */
#include "proxies/ip232/ZIP232DeviceProxy.h"

#include "addressing/devices/ZIP232DeviceID.h"
#include "services/ip232/ZIP232Service.h"

ZIP232DeviceProxy::ZIP232DeviceProxy(const ZObjectSource& source) : ZDeviceProxy(source)
{
    offlineCountdownBase = 10;
}

bool ZIP232DeviceProxy::ZperformRemoteCommand(int command, Var a1)
{
    // Any other command number goes to the base class unchanged.
    if (command != 22)
        return ZDeviceProxy::ZperformRemoteCommand(command, a1);
    auto* settings = dynamic_cast<ZIP232DeviceID*>(a1.getObject());
    if (settings == nullptr)
        return false;
    return ZIP232Service::ZgetInstance()->ZsendIP232Config(settings);
}

bool ZIP232DeviceProxy::ZsetOnlineState(bool newOnline)
{
    // Continues only when the base call returns true; otherwise no action code is sent and the
    // tick is not touched.
    if (!ZDeviceProxy::ZsetOnlineState(newOnline))
        return false;
    zsendActionCode(40); // "O"
    if (newOnline)
        zjoinNetworkTick();
    else
        zleaveNetworkTick();
    return true;
}
