#pragma once

class ZPhysicalDevice;

// Told by the found-device manager of devices added (on the message thread, after the add), removed
// (just before the device is deleted) and updated (a proxy or Dante proxy attached).
class ZPhysicalDeviceListener
{
public:
    virtual ~ZPhysicalDeviceListener() = default;

    virtual void ZdeviceAddedHandler(ZPhysicalDevice* device) {}
    virtual void ZdeviceRemovedHandler(ZPhysicalDevice* device) {}
    virtual void ZdeviceUpdatedHandler(ZPhysicalDevice* device) {}
};
