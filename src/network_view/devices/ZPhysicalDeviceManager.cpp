/*
 * Keeps the process-wide map of found devices, owning and deleting them, and tells listeners about
 * them. Adding queues a device in newDevices and posts the manager's own "P" action message. Its
 * delivery on the message thread announces the queued devices, so added-listeners always hear of a
 * device after ZaddDevice has returned. Removal tells the removed-listeners before the device is
 * deleted. Every map read or change holds devicesLock.
 */
#include "network_view/devices/ZPhysicalDeviceManager.h"

#include "addressing/devices/ZDanteDeviceID.h"
#include "foundation/logs/ZSystemLog.h"
#include "foundation/network/NetworkAddressUtilities.h"
#include "network_view/devices/ZDantePhysicalDevice.h"
#include "network_view/devices/ZPhysicalDeviceListener.h"
#include "proxies/ZDeviceProxy.h"

namespace
{
ZPhysicalDeviceManager* instance = nullptr;

// Walks backwards and clamps the index before each call, so a listener may remove itself or others
// during its callback. Example: with three listeners, if the call at 2 removes two of them, the
// next index 1 becomes 0.
template <typename Call> void callEach(juce::Array<ZPhysicalDeviceListener*>& list, Call call)
{
    for (int i = list.size() - 1; i >= 0; --i)
    {
        i = juce::jmin(i, list.size() - 1);
        if (i < 0)
            break;
        call(list.getUnchecked(i));
    }
}
} // namespace

// Made on the first call; after ZdeleteInstance the next call makes a fresh manager.
ZPhysicalDeviceManager* ZPhysicalDeviceManager::ZgetInstance()
{
    if (instance == nullptr)
        instance = new ZPhysicalDeviceManager();
    return instance;
}

void ZPhysicalDeviceManager::ZdeleteInstance()
{
    delete instance;
    instance = nullptr;
}

ZPhysicalDeviceManager::ZPhysicalDeviceManager()
{
    addActionListener(this);
}

// The destructor frees the devices directly and does not run the removed-listeners.
ZPhysicalDeviceManager::~ZPhysicalDeviceManager()
{
    {
        const juce::ScopedLock lock(devicesLock);
        for (juce::HashMap<juce::int64, ZPhysicalDevice*>::Iterator it(devices); it.next();)
            delete it.getValue();
        devices.clear();
        newDevices.clear();
        removeActionListener(this);
    }
    addedListeners.clear();
    removedListeners.clear();
}

bool ZPhysicalDeviceManager::ZaddDevice(juce::int64 id, ZPhysicalDevice* device)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (device == nullptr)
        return false;
    const juce::ScopedLock lock(devicesLock);
    // Adding the same pointer again under its id fails quietly; only a different object under a
    // taken id is logged.
    if (devices.contains(id))
    {
        if (devices[id] != device)
            zwriteSystemLog(ZLOG_ERROR, "ZPhysicalDeviceManager::ZaddDevice: try to add in duplicate device");
        return false;
    }
    devices.set(id, device);
    newDevices.add(device);
    // One message per add. The first delivery announces every device queued so far, and later
    // deliveries find the queue empty.
    sendActionMessage("P");
    return true;
}

bool ZPhysicalDeviceManager::ZremoveDeviceByID(juce::int64 id)
{
    JUCE_ASSERT_MESSAGE_THREAD
    const juce::ScopedLock lock(devicesLock);
    if (!devices.contains(id))
    {
        zwriteSystemLog(ZLOG_ERROR, "ZPhysicalDeviceManager::zremoveDevice: cannot find device to remove");
        return false;
    }
    auto* device = devices[id];
    devices.remove(id);
    // A device removed before its announcement is never announced.
    newDevices.removeAllInstancesOf(device);
    // Listeners run with devicesLock held and while the device is still alive.
    callEach(removedListeners, [device](ZPhysicalDeviceListener* l) { l->ZdeviceRemovedHandler(device); });
    delete device;
    return true;
}

ZPhysicalDevice* ZPhysicalDeviceManager::ZfindPhysicalDevice(juce::int64 id)
{
    const juce::ScopedLock lock(devicesLock);
    return devices.contains(id) ? devices[id] : nullptr;
}

ZPhysicalDevice* ZPhysicalDeviceManager::ZfindPhysicalDeviceByMac(const juce::String& macText)
{
    const juce::ScopedLock lock(devicesLock);
    for (juce::HashMap<juce::int64, ZPhysicalDevice*>::Iterator it(devices); it.next();)
    {
        auto* proxy = it.getValue()->ZgetProxy();
        // Devices without a proxy or a MAC address are skipped.
        if (proxy != nullptr && proxy->ZgetMACAddress() != nullptr &&
            zformatMACAddress(proxy->ZgetMACAddress()) == macText)
            return it.getValue();
    }
    return nullptr;
}

bool ZPhysicalDeviceManager::ZgetDevicesOfModel(const juce::String& modelName, juce::Array<juce::int64>& ids)
{
    bool found = false;
    const juce::ScopedLock lock(devicesLock);
    for (juce::HashMap<juce::int64, ZPhysicalDevice*>::Iterator it(devices); it.next();)
        if (it.getValue()->ZgetDeviceID() != nullptr && it.getValue()->ZgetModelName() == modelName)
        {
            ids.add(it.getKey());
            found = true;
        }
    return found;
}

bool ZPhysicalDeviceManager::ZgetDanteDeviceIDs(juce::Array<juce::int64>& ids)
{
    return ZgetDanteDevicesWithChannelCounts(-1, -1, ids);
}

bool ZPhysicalDeviceManager::ZgetDanteDevicesWithChannelCounts(int receiveCount, int transmitCount,
                                                               juce::Array<juce::int64>& ids)
{
    // Counts of -1 take every Dante device.
    bool found = false;
    const juce::ScopedLock lock(devicesLock);
    for (juce::HashMap<juce::int64, ZPhysicalDevice*>::Iterator it(devices); it.next();)
    {
        auto* dante = dynamic_cast<ZDantePhysicalDevice*>(it.getValue());
        if (dante == nullptr)
            continue;
        // The transmit count is checked only when the receive count is non-negative. A receive
        // count of -1 takes every Dante device whatever the transmit count.
        if (receiveCount >= 0 && (dante->ZgetDanteReceiveChannelCount() != receiveCount ||
                                  dante->ZgetDanteTransmitChannelCount() != transmitCount))
            continue;
        ids.add(it.getKey());
        found = true;
    }
    return found;
}

int ZPhysicalDeviceManager::ZgetDeviceCount()
{
    const juce::ScopedLock lock(devicesLock);
    return devices.size();
}

void ZPhysicalDeviceManager::ZaddPhysicalDeviceListener(ZPhysicalDeviceListener* listener)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (listener == nullptr)
        return;
    // Both lists take the listener, and neither takes it twice.
    addedListeners.addIfNotAlreadyThere(listener);
    removedListeners.addIfNotAlreadyThere(listener);
}

void ZPhysicalDeviceManager::ZremovePhysicalDeviceListener(ZPhysicalDeviceListener* listener)
{
    JUCE_ASSERT_MESSAGE_THREAD
    addedListeners.removeFirstMatchingValue(listener);
    removedListeners.removeFirstMatchingValue(listener);
}

void ZPhysicalDeviceManager::actionListenerCallback(const juce::String& message)
{
    // Any other message is ignored.
    if (message == "P")
        zannounceNewDevices();
}

void ZPhysicalDeviceManager::zannounceNewDevices()
{
    // juce::CriticalSection is re-entrant, so a listener on this thread may call ZaddDevice or
    // ZremoveDeviceByID while the lock is held.
    const juce::ScopedLock lock(devicesLock);
    // A listener may add a device while being told: that one waits for its own "P".
    const auto announced = newDevices;
    newDevices.clear();
    for (auto* device : announced)
        callEach(addedListeners, [device](ZPhysicalDeviceListener* l) { l->ZdeviceAddedHandler(device); });
}
