#pragma once

#include <juce_events/juce_events.h>

class ZPhysicalDevice;
class ZPhysicalDeviceListener;

// The process-wide owner of the found devices, kept by the unit's 64-bit id. Its map is read and
// changed only under the device lock, also by lookups from other threads; adding and removing
// devices run on the message thread. Lock order: the device lock before a proxy's broadcaster lock
// (taken when a device is deleted) or a panel's lock, never the reverse. New devices are announced
// to the listeners later on the message thread, through the manager's own action message "P".
class ZPhysicalDeviceManager : public juce::ActionBroadcaster, public juce::ActionListener
{
public:
    static ZPhysicalDeviceManager* ZgetInstance();
    static void ZdeleteInstance();

    ZPhysicalDeviceManager();
    // Deletes every device (each tells its status listeners) without telling the manager's
    // listeners, then frees the lists.
    ~ZPhysicalDeviceManager() override;

    // Stores the device under the id and schedules its announcement; false when the id is taken
    // (logged when by another object), and the caller keeps the device.
    bool ZaddDevice(juce::int64 id, ZPhysicalDevice* device);
    // Tells the removed-listeners, then deletes the device; false (logged) when the id is unknown.
    bool ZremoveDeviceByID(juce::int64 id);
    // The device of that id, or null.
    ZPhysicalDevice* ZfindPhysicalDevice(juce::int64 id);
    // The first device whose proxy's MAC text (upper-case pairs joined by "-") equals the text.
    ZPhysicalDevice* ZfindPhysicalDeviceByMac(const juce::String& macText);
    // Append the ids of the matching devices in map order; true when any matched.
    bool ZgetDevicesOfModel(const juce::String& modelName, juce::Array<juce::int64>& ids);
    bool ZgetDanteDeviceIDs(juce::Array<juce::int64>& ids);
    bool ZgetDanteDevicesWithChannelCounts(int receiveCount, int transmitCount, juce::Array<juce::int64>& ids);
    int ZgetDeviceCount();

    // A listener hears added, updated and removed devices; added once.
    void ZaddPhysicalDeviceListener(ZPhysicalDeviceListener* listener);
    void ZremovePhysicalDeviceListener(ZPhysicalDeviceListener* listener);

    void actionListenerCallback(const juce::String& message) override;

private:
    void zannounceNewDevices();

    juce::CriticalSection devicesLock;
    juce::CriticalSection pendingLock;
    juce::HashMap<juce::int64, ZPhysicalDevice*> devices{101};
    juce::Array<ZPhysicalDeviceListener*> addedListeners;
    juce::Array<ZPhysicalDeviceListener*> removedListeners;
    juce::Array<ZPhysicalDevice*> newDevices;

    JUCE_DECLARE_NON_COPYABLE(ZPhysicalDeviceManager)
};
