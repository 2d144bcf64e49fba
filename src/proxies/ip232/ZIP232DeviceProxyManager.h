#pragma once

#include "proxies/ZProxyManager.h"
#include "services/ip232/ZIP232DeviceServiceListener.h"

class ZDeviceID;
class ZIP232DeviceProxy;

// Keeps one proxy per adapter that answers the adapter service: the first answer makes it (and
// tells the proxy listeners), later ones update it in place, every one keeps it online.
class ZIP232DeviceProxyManager : public ZIP232DeviceServiceListener, public ZProxyManager
{
public:
    // Made on first use from any thread.
    static ZIP232DeviceProxyManager* ZgetInstance();
    static void ZdeleteInstance();

    void ZaddToService();
    void ZremoveFromService();

    void ZDeviceInfoReceived(juce::uint64 deviceKey, ZIP232DeviceID* id, bool online) override;
    void zDeviceInfoReceivedOffline(juce::int64 deviceId, ZIP232DeviceID* id);
    ZIP232DeviceProxy* ZgetDeviceProxy(juce::int64 deviceId) const;

    ZIP232DeviceProxyManager();
    ~ZIP232DeviceProxyManager() override;

private:
    void zreport(juce::int64 deviceId, ZIP232DeviceID* reported, bool online);

    juce::CriticalSection reportLock; // one report at a time changes a proxy
};
