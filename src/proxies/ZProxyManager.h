#pragma once

#include <juce_core/juce_core.h>

#include <map>

class ZDeviceProxy;
class ZProxyListener;

// What every family's proxy manager shares: the proxies by device id (owned), the two listener
// lists, the user's removal of an offline unit and the heartbeat monitor's list of online units.
// The lock guards only the map; listeners are told after it is left. A proxy the manager lets go
// is deleted once its last running command has ended.
class ZProxyManager
{
public:
    // `managerName` begins the manager's log lines ("ZIP232DeviceProxyManager"); `proxyKind` names
    // its proxies in them ("IP232 Device Proxy").
    ZProxyManager(const juce::String& managerName, const juce::String& proxyKind);
    // Lets every proxy go without telling any listener.
    virtual ~ZProxyManager();

    // Null and listeners already listed are ignored; removal takes out the first equal entry.
    void ZaddProxyListener(ZProxyListener* listener);
    void ZremoveProxyListener(ZProxyListener* listener);
    void ZaddRemovalListener(ZProxyListener* listener);
    void ZremoveRemovalListener(ZProxyListener* listener);

    // The user removes an offline unit: refused with a WARNING for an unknown or online unit.
    bool ZremoveOfflineProxy(juce::int64 deviceId);
    // An ONLINE heartbeat monitor line for every online unit.
    void ZlogOnlineDevices();

    ZDeviceProxy* ZgetProxy(juce::int64 deviceId) const;
    int zgetProxyCount() const;

    // Enters the proxy under its id; ids with the top bit set are ignored. A different proxy
    // under the same id is replaced with a WARNING: removal listeners hear of the old one, which is
    // let go. `added` is true only for a new entry.
    void zaddDeviceProxy(juce::int64 deviceId, ZDeviceProxy* proxy, bool& added);
    // Takes the proxy out, tells the removal listeners and lets it go.
    virtual void zremoveDeviceProxy(juce::int64 deviceId);

protected:
    // Tells the proxy listeners of a new or updated proxy under the message-manager lock, which is
    // given up when the calling thread is asked to stop. Never called with `lock` held.
    void znotifyAdded(ZDeviceProxy* proxy);
    void znotifyUpdated(ZDeviceProxy* proxy);
    void znotifyRemoved(ZDeviceProxy* proxy);

    const juce::String name;
    const juce::String kind;
    mutable juce::CriticalSection lock;
    std::map<juce::int64, ZDeviceProxy*> proxiesById;

private:
    void znotifyUnderMessageLock(ZDeviceProxy* proxy, void (ZProxyListener::*handler)(ZDeviceProxy*));
    juce::Array<ZProxyListener*> zcopyListeners(const juce::Array<ZProxyListener*>& list) const;

    juce::CriticalSection listenerLock;
    juce::Array<ZProxyListener*> proxyListeners;
    juce::Array<ZProxyListener*> removalListeners;
};
