#pragma once

class ZComponent;

// What the project asks of a main-family DSP device: its scheduler and controller roles, whether
// it was made new (not read from a file), its links to other devices and to control devices.
class ZQuentaDSPDeviceServices
{
public:
    virtual ~ZQuentaDSPDeviceServices() = default;

    virtual bool ZgetSchedulerRole() const = 0;
    virtual bool ZgetControllerRole() const = 0;
    // Both set the role and mark the device changed.
    virtual void ZsetSchedulerRole(bool role) = 0;
    virtual void ZsetControllerRole(bool role) = 0;
    virtual bool ZisNewDevice() const = 0;
    // Rebuilds the referenced devices from their stored component ids through the project.
    virtual void ZresolveLinkedDevices() = 0;
    // False when the control device was not linked.
    virtual bool ZunlinkControlDevice(ZComponent* controlDevice) = 0;
};
