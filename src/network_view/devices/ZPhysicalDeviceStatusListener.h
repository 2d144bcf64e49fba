#pragma once

class ZPhysicalDevice;

// Told of the changes of one found device: network-view tiles, designed devices mapped onto it and
// the screens that show it. Called on the message thread; a listener may remove itself (or a later
// one) from the device during its own callback.
class ZPhysicalDeviceStatusListener
{
public:
    virtual ~ZPhysicalDeviceStatusListener() = default;

    virtual void ZphysicalDeviceOnlineChanged(ZPhysicalDevice* device, bool online) {}
    virtual void ZphysicalDeviceStatusChanged(ZPhysicalDevice* device, int status) {}
    virtual void ZphysicalDeviceAuxiliaryUpdate(ZPhysicalDevice* device, int value) {}
    virtual void ZphysicalDeviceDanteProxyChanged(ZPhysicalDevice* device) {}
    virtual void ZphysicalDeviceStateUpdate(ZPhysicalDevice* device) {}
    virtual void ZphysicalDeviceFlagsUpdate(ZPhysicalDevice* device) {}
    virtual void ZphysicalDeviceLoadProgress(ZPhysicalDevice* device) {}
    virtual void ZphysicalDeviceUSBUpgradeProgress(ZPhysicalDevice* device, bool completed, bool failed) {}
    // The device is being destroyed: drop every pointer to it.
    virtual void ZphysicalDeviceDeleted(ZPhysicalDevice* device) {}
};
