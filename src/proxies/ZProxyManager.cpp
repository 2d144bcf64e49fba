/*
 * Keeps the proxies of one device family in a map by device id, guarded by `lock`, and tells two
 * separate listener lists about them. Proxy listeners hear of additions and updates under the
 * message-manager lock. Removal listeners hear of removals on the calling thread. Every change to
 * the map is made under `lock`, and listeners are called and proxies released only after it is
 * left. Each notification iterates over a copy of its list taken under `listenerLock`, so the list
 * can change during a call without affecting that round.
 */
#include "proxies/ZProxyManager.h"

#include "addressing/devices/ZDeviceID.h"
#include "foundation/logs/ZSystemLog.h"
#include "foundation/network/NetworkAddressUtilities.h"
#include "proxies/ZDeviceProxy.h"
#include "proxies/ZProxyListener.h"

#include <juce_events/juce_events.h>

#include <vector>

ZProxyManager::ZProxyManager(const juce::String& managerName, const juce::String& proxyKind)
    : name(managerName), kind(proxyKind)
{
}

ZProxyManager::~ZProxyManager()
{
    // The map is swapped out under the lock, so each zrelease runs with `lock` free; no removal
    // listener hears of these proxies.
    std::map<juce::int64, ZDeviceProxy*> held;
    {
        const juce::ScopedLock scoped(lock);
        held.swap(proxiesById);
    }
    for (auto& entry : held)
        entry.second->zrelease();
}

namespace
{
// A null listener is dropped here, and a listener already in the list is not added a second time.
void addTo(juce::CriticalSection& guard, juce::Array<ZProxyListener*>& list, ZProxyListener* listener)
{
    const juce::ScopedLock scoped(guard);
    if (listener != nullptr)
        list.addIfNotAlreadyThere(listener);
}

void removeFrom(juce::CriticalSection& guard, juce::Array<ZProxyListener*>& list, ZProxyListener* listener)
{
    const juce::ScopedLock scoped(guard);
    list.removeFirstMatchingValue(listener);
}
} // namespace

void ZProxyManager::ZaddProxyListener(ZProxyListener* listener)
{
    addTo(listenerLock, proxyListeners, listener);
}

void ZProxyManager::ZremoveProxyListener(ZProxyListener* listener)
{
    removeFrom(listenerLock, proxyListeners, listener);
}

void ZProxyManager::ZaddRemovalListener(ZProxyListener* listener)
{
    addTo(listenerLock, removalListeners, listener);
}

void ZProxyManager::ZremoveRemovalListener(ZProxyListener* listener)
{
    removeFrom(listenerLock, removalListeners, listener);
}

// Returns a copy made under listenerLock, so a listener may add or remove listeners while it is
// being called without changing the loop in progress.
juce::Array<ZProxyListener*> ZProxyManager::zcopyListeners(const juce::Array<ZProxyListener*>& list) const
{
    const juce::ScopedLock scoped(listenerLock);
    return list;
}

bool ZProxyManager::ZremoveOfflineProxy(juce::int64 deviceId)
{
    // The lookup and the online check are separate steps; each refusal is logged as a WARNING and
    // returns false without changing the map.
    ZDeviceProxy* proxy = ZgetProxy(deviceId);
    if (proxy == nullptr)
    {
        zwriteSystemLog(ZLOG_WARNING,
                        name + "::ZremoveOfflineProxy: Device Not found! Device ID:" + juce::String(deviceId));
        return false;
    }
    if (proxy->ZisOnline())
    {
        zwriteSystemLog(ZLOG_WARNING,
                        name + "::ZremoveOfflineProxy: Device is ONLINE! Device ID:" + juce::String(deviceId));
        return false;
    }
    // Reached only for a known, offline unit; the shared removal path tells the removal listeners
    // and lets the proxy go.
    zremoveDeviceProxy(deviceId);
    return true;
}

void ZProxyManager::ZlogOnlineDevices()
{
    const juce::ScopedLock scoped(lock);
    // `lock` is held for the whole walk, so proxies cannot be removed from the map while their
    // names and addresses are read.
    for (auto& entry : proxiesById)
    {
        auto* proxy = entry.second;
        if (!proxy->ZisOnline())
            continue;
        const auto* mac = proxy->ZgetMACAddress();
        // The identity's own dotted text: the address bytes are kept in text order.
        zwriteDeviceStatusLog(0, proxy->ZgetDeviceName(), mac != nullptr ? zformatMACAddress(mac) : juce::String(),
                              proxy->ZgetIPAddressText());
    }
}

ZDeviceProxy* ZProxyManager::ZgetProxy(juce::int64 deviceId) const
{
    const juce::ScopedLock scoped(lock);
    const auto found = proxiesById.find(deviceId);
    return found != proxiesById.end() ? found->second : nullptr;
}

int ZProxyManager::zgetProxyCount() const
{
    const juce::ScopedLock scoped(lock);
    return static_cast<int>(proxiesById.size());
}

// Three cases for a valid id. With an empty slot, the proxy is stored and `added` becomes true.
// With the same proxy already there, nothing happens. With a different proxy there, the new one
// takes the slot with a WARNING and the old one is handed on for removal.
void ZProxyManager::zaddDeviceProxy(juce::int64 deviceId, ZDeviceProxy* proxy, bool& added)
{
    added = false;
    ZDeviceProxy* replaced = nullptr;
    {
        const juce::ScopedLock scoped(lock);
        // Rejected before the map is touched, so a bad call never leaves an empty slot behind.
        if (deviceId < 0 || proxy == nullptr)
            return;
        // operator[] inserts a null slot for a new id; the branch below fills it at once.
        auto& slot = proxiesById[deviceId];
        if (slot == nullptr)
        {
            slot = proxy;
            added = true;
            return;
        }
        if (slot == proxy)
            return;
        zwriteSystemLog(ZLOG_WARNING,
                        name + "::zaddDeviceProxy: try to add in duplicate device ID \"" + juce::String(deviceId));
        // Only this path reaches the code after the lock, so `replaced` is never null there.
        replaced = slot;
        slot = proxy;
    }
    // The replaced proxy is neither leaked nor left with a listener.
    znotifyRemoved(replaced);
    replaced->zrelease();
}

// The entry is erased under the lock. The listeners are told and the proxy released after the lock
// is left, so a listener can call back into the manager.
void ZProxyManager::zremoveDeviceProxy(juce::int64 deviceId)
{
    ZDeviceProxy* proxy = nullptr;
    {
        const juce::ScopedLock scoped(lock);
        const auto found = proxiesById.find(deviceId);
        if (found == proxiesById.end())
        {
            zwriteSystemLog(ZLOG_ERROR, name + "::zremoveDeviceProxy: Cannot find " + kind + " to delete");
            return;
        }
        proxy = found->second;
        proxiesById.erase(found);
    }
    znotifyRemoved(proxy);
    proxy->zrelease();
}

// Runs on the caller's thread without the message-manager lock. The newest listener is called
// first: with A then B registered, B hears first.
void ZProxyManager::znotifyRemoved(ZDeviceProxy* proxy)
{
    const auto called = zcopyListeners(removalListeners);
    for (int i = called.size(); --i >= 0;) // the last registered first
        called.getUnchecked(i)->ZremoveDevice(proxy);
}

void ZProxyManager::znotifyAdded(ZDeviceProxy* proxy)
{
    znotifyUnderMessageLock(proxy, &ZProxyListener::ZproxyAddedHandler);
}

void ZProxyManager::znotifyUpdated(ZDeviceProxy* proxy)
{
    znotifyUnderMessageLock(proxy, &ZProxyListener::ZproxyUpdatedHandler);
}

// On a thread that is not a juce::Thread, getCurrentThread returns null, and the lock then waits
// with no stop check. On the message thread itself, the lock is gained at once.
void ZProxyManager::znotifyUnderMessageLock(ZDeviceProxy* proxy, void (ZProxyListener::*handler)(ZDeviceProxy*))
{
    const juce::MessageManagerLock messageLock(juce::Thread::getCurrentThread());
    // When the lock is given up because the thread was asked to stop, no proxy listener is told of
    // this change.
    if (!messageLock.lockWasGained())
        return;
    const auto called = zcopyListeners(proxyListeners);
    for (int i = called.size(); --i >= 0;) // the last registered first
        (called.getUnchecked(i)->*handler)(proxy);
}
