#include "proxies/ip232/ZIP232DeviceProxyManager.h"

#include "addressing/devices/ZIP232DeviceID.h"
#include "foundation/settings/ZSystemSettings.h"
#include "model/ZBaseObject.h"
#include "proxies/ProxyObjectFactoryRows.h"
#include "proxies/ip232/ZIP232DeviceProxy.h"
#include "services/ip232/ZIP232Service.h"

#include <mutex>

namespace
{
std::mutex instanceMutex;
ZIP232DeviceProxyManager* instance = nullptr;
} // namespace

ZIP232DeviceProxyManager* ZIP232DeviceProxyManager::ZgetInstance()
{
    const std::lock_guard<std::mutex> guard(instanceMutex);
    if (instance == nullptr)
        instance = new ZIP232DeviceProxyManager();
    return instance;
}

void ZIP232DeviceProxyManager::ZdeleteInstance()
{
    ZIP232DeviceProxyManager* manager = nullptr;
    {
        const std::lock_guard<std::mutex> guard(instanceMutex);
        manager = instance;
        instance = nullptr;
    }
    delete manager;
}

ZIP232DeviceProxyManager::ZIP232DeviceProxyManager()
    : ZProxyManager("ZIP232DeviceProxyManager", "IP232 Device Proxy")
{
    // The settings apply their defaults on first read; done here, before any service thread reads them.
    juce::ignoreUnused(zgetSystemSettings());
}

ZIP232DeviceProxyManager::~ZIP232DeviceProxyManager()
{
    ZremoveFromService();
}

void ZIP232DeviceProxyManager::ZaddToService()
{
    ZIP232Service::ZgetInstance()->ZaddListener(this);
}

void ZIP232DeviceProxyManager::ZremoveFromService()
{
    ZIP232Service::ZgetInstance()->ZremoveListener(this);
}

void ZIP232DeviceProxyManager::ZDeviceInfoReceived(juce::uint64 deviceKey, ZIP232DeviceID* id, bool online)
{
    zreport(static_cast<juce::int64>(deviceKey), id, online);
}

void ZIP232DeviceProxyManager::zDeviceInfoReceivedOffline(juce::int64 deviceId, ZIP232DeviceID* id)
{
    zreport(deviceId, id, false);
}

ZIP232DeviceProxy* ZIP232DeviceProxyManager::ZgetDeviceProxy(juce::int64 deviceId) const
{
    return dynamic_cast<ZIP232DeviceProxy*>(ZgetProxy(deviceId));
}

void ZIP232DeviceProxyManager::zreport(juce::int64 deviceId, ZIP232DeviceID* reported, bool online)
{
    if (reported == nullptr)
        return;
    ZIP232DeviceProxy* proxy = nullptr;
    bool added = false;
    {
        const juce::ScopedLock scoped(lock);
        proxy = ZgetDeviceProxy(deviceId);
        if (proxy == nullptr)
        {
            zregisterProxyObjectFactoryRows();
            auto* identity = new ZIP232DeviceID();
            identity->ZcopyFrom(*reported, false);
            proxy = dynamic_cast<ZIP232DeviceProxy*>(ZBaseObject::ZcreateObject(300010, nullptr, identity));
            if (proxy == nullptr)
                return;
            zaddDeviceProxy(deviceId, proxy, added);
            if (!added)
            {
                // An id the map refuses: the new proxy is not kept.
                proxy->zrelease();
                return;
            }
        }
        // Held while it is used outside the lock, so a removal meanwhile cannot free it.
        proxy->zaddUser();
    }
    // Reports of one adapter can arrive on several receiving threads at once: they change the
    // proxy one at a time. No message-manager lock is taken while reportLock is held.
    if (!added)
    {
        const juce::ScopedLock serial(reportLock);
        proxy->ZupdateDeviceID(reported);
    }
    else
        znotifyAdded(proxy);
    {
        const juce::ScopedLock serial(reportLock);
        proxy->ZsetDeviceOnlineStatus(online);
        const int state = online ? 1 : 0;
        if (proxy->ZgetLinkState() != state)
        {
            proxy->ZsetLinkState(state);
            proxy->zsendActionCode(1);
        }
    }
    proxy->zremoveUser();
}
