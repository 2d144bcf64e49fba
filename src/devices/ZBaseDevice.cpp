/*
 * Implements the part every designed device shares. A device is linked to at most one found
 * physical device, held both as a pointer and as a recorded physical id; mapping registers this
 * object in the found device's status list, plus its two Dante lists when the device is
 * Dante-capable, and unmapping, destruction or the found device's deletion callback take it out
 * again. A control IP is held separately as text and as a tagged 64-bit id. Dante queries pass
 * straight to the mapped device with neutral defaults, while Dante commands go through only when
 * the mapped device is Dante-capable. Mapping and unmapping assert the message thread.
 */
#include "devices/ZBaseDevice.h"

#include "foundation/logs/ZSystemLog.h"
#include "foundation/network/NetworkAddressUtilities.h"
#include "network_view/devices/ZDantePhysicalDevice.h"
#include "network_view/devices/ZPhysicalDevice.h"
#include "network_view/devices/ZPhysicalDeviceManager.h"
#include "project/ZProjectScheduleContainer.h"
#include "project/ZProjectThirdPartyControlContainer.h"
#include "project/ZProjectWebServerContainer.h"
#include "project/ZVendralWebServerContainer.h"
#include "proxies/DeviceConstants.h"
#include "proxies/ZDeviceProxy.h"

#include <juce_events/juce_events.h>

namespace
{
// Mapping changes the found devices' listener lists, which carry no lock.
void assertMessageThread()
{
    // The check passes when no message manager exists yet, so code that runs before one is created
    // does not trip it.
    jassert(juce::MessageManager::getInstanceWithoutCreating() == nullptr ||
            juce::MessageManager::getInstanceWithoutCreating()->isThisTheMessageThread());
}

bool isDanteCapable(ZPhysicalDevice* device)
{
    // A device counts as Dante-capable either by being a ZDantePhysicalDevice or by holding a
    // Dante proxy; null never does.
    return device != nullptr && (dynamic_cast<ZDantePhysicalDevice*>(device) != nullptr || device->ZhasDanteProxy());
}
} // namespace

ZBaseDevice::ZBaseDevice(ZPhysicalDevice* foundDevice)
{
    acceptedChildTags = zbaseDeviceChildTags.ztoStringArray();
    if (foundDevice != nullptr)
    {
        zattachTo(foundDevice);
        mappedDevice = foundDevice;
        // With no proxy the id stays 0, so ZisMapped is false even though the pointer is set and
        // the listeners are registered. ZunmapPhysicalDevice tests only the pointer, so it still
        // removes them.
        mappedDeviceID =
            foundDevice->ZgetProxy() != nullptr ? static_cast<juce::uint64>(foundDevice->ZgetPhysicalID()) : 0;
    }
}

ZBaseDevice::~ZBaseDevice()
{
    // Unmapping first takes this object out of the found device's listener lists, so that device
    // holds no pointer to a destroyed listener.
    ZunmapPhysicalDevice();
    deviceControlList.reset();
}

void ZBaseDevice::zattachTo(ZPhysicalDevice* device)
{
    device->ZaddPhysicalDeviceStatusListener(this);
    if (isDanteCapable(device))
    {
        device->ZaddPhysicalDanteDeviceStatusListener(this);
        device->ZaddDanteConfigListener(this);
    }
}

juce::String ZBaseDevice::ZgetModelName()
{
    return mappedDevice != nullptr ? mappedDevice->ZgetModelName() : juce::String();
}

bool ZBaseDevice::ZisMappedDeviceOnline()
{
    // All three must be present. A recorded id without a found device, or a found device without a
    // proxy, answers offline.
    if (mappedDeviceID == 0 || mappedDevice == nullptr || mappedDevice->ZgetProxy() == nullptr)
        return false;
    return mappedDevice->ZgetProxy()->ZisOnline();
}

bool ZBaseDevice::ZmapToPhysicalDevice(juce::uint64 physicalID)
{
    assertMessageThread();
    // Unmapping before the lookup keeps the old device's lists free of this object even when the
    // new lookup fails; after a failure the device is left unmapped with id 0.
    if (mappedDevice != nullptr)
        ZunmapPhysicalDevice();
    mappedDeviceID = 0; // an id recorded from a file without its found device goes as well
    auto* device = ZPhysicalDeviceManager::ZgetInstance()->ZfindPhysicalDevice(static_cast<juce::int64>(physicalID));
    if (device == nullptr)
        return false;
    zattachTo(device);
    mappedDeviceID = physicalID;
    mappedDevice = device;
    return true;
}

bool ZBaseDevice::ZunmapPhysicalDevice()
{
    assertMessageThread();
    if (mappedDevice != nullptr)
    {
        // The Dante lists are left whatever the device is now: it may have lost its Dante proxy
        // since the mapping, and no entry may outlive this device.
        mappedDevice->ZremovePhysicalDeviceStatusListener(this);
        mappedDevice->ZremovePhysicalDanteDeviceStatusListener(this);
        mappedDevice->ZremoveDanteConfigListener(this);
    }
    mappedDevice = nullptr;
    // The id is cleared alongside the pointer so that ZisMapped becomes false; the call always
    // reports success.
    mappedDeviceID = 0;
    return true;
}

bool ZBaseDevice::ZsetMappedControlIP(const juce::String& ipText)
{
    mappedControlIP = ipText;
    // Empty text clears the id, and the empty text stays stored, so ZhasMappedControlIP reports
    // false.
    if (ipText.isEmpty())
    {
        controlIPID = 0;
        return true;
    }
    std::uint8_t bytes[4] = {};
    juce::uint64 address = 0;
    if (zparseIPAddress(ipText, bytes))
        address = (juce::uint64(bytes[0]) << 24) | (juce::uint64(bytes[1]) << 16) | (juce::uint64(bytes[2]) << 8) |
                  juce::uint64(bytes[3]);
    controlIPID = controlIPIDMark | address;
    return true;
}

bool ZBaseDevice::ZclearMappedControlIP()
{
    mappedControlIP.clear();
    controlIPID = 0;
    return true;
}

juce::String ZBaseDevice::ZgetManufacturerName()
{
    return zunknownManufacturerName();
}

juce::String ZBaseDevice::ZgetDeviceImageName()
{
    return mappedDevice != nullptr ? mappedDevice->ZgetDeviceImageName() : zdefaultDeviceImageName();
}

int ZBaseDevice::ZgetIOPointCount(int signalKind, int column)
{
    return mappedDevice != nullptr ? mappedDevice->ZgetIOCount(signalKind, column) : 0;
}

bool ZBaseDevice::ZhasDSP() const
{
    // ZisDSPDevice is a non-const virtual, so the const project query casts away const to let the
    // device families' overrides answer it; ZgetDSPType below does the same.
    return const_cast<ZBaseDevice*>(this)->ZisDSPDevice();
}

int ZBaseDevice::ZgetDSPType() const
{
    return const_cast<ZBaseDevice*>(this)->ZgetDSPDeviceType();
}

bool ZBaseDevice::ZisConfigIPAddressUsed(const juce::String& ipAddress, juce::String& message)
{
    return ZcheckControlIPInUse(ipAddress, message);
}

bool ZBaseDevice::ZvalidateForSave(int& severity, juce::String& message)
{
    return ZvalidateBeforeSave(severity, message);
}

bool ZBaseDevice::ZcompileForLoad(const ZDesignedDeviceMaps& /*maps*/, ZDeviceLoadResult& result,
                                  juce::String& /*message*/, int& severity)
{
    // The generic compile's outputs are copied field by field into the load result: mapped goes to
    // firstFlag, the device name to text, online to secondFlag and the load status to loadKind,
    // while the error becomes the severity. The maps and message go unused.
    ZGenericCompileOutputs outputs;
    const bool compiled = ZgenericCompileDevice(outputs);
    result.firstFlag = outputs.mapped;
    result.text = outputs.deviceName;
    result.secondFlag = outputs.online;
    result.loadKind = outputs.loadStatus;
    severity = outputs.error;
    return compiled;
}

bool ZBaseDevice::ZexportGenericProtocolXML(void* /*context*/, bool /*fullLoad*/, juce::uint8 /*option*/,
                                            juce::String& /*message*/)
{
    // All the export parameters go unused; the call only pushes the project through the
    // overridable generic step.
    return ZgenericPushProjectToPhysicalDevice();
}

bool ZBaseDevice::ZunmuteDanteTransmitChannels(int a, int /*b*/)
{
    // Passes a as the in-out status to the reference overload and drops both the updated status
    // and the message; b is unused.
    int status = a;
    juce::String message;
    return ZunmuteDanteTransmitChannels(status, message);
}

void ZBaseDevice::ZphysicalDeviceDeleted(ZPhysicalDevice* device)
{
    // Deletion notices for any other found device are ignored, so only the mapped one ends the
    // mapping.
    if (device != nullptr && device == mappedDevice)
        ZunmapPhysicalDevice();
}

bool ZBaseDevice::ZisMappedDeviceDanteCapable() const
{
    return isDanteCapable(mappedDevice);
}

juce::String ZBaseDevice::ZgetMappedDeviceName() const
{
    return mappedDevice != nullptr ? mappedDevice->ZgetDeviceName() : juce::String();
}

juce::uint64 ZBaseDevice::ZgetMappedProxyPhysicalID() const
{
    // The id is reported only when a proxy exists, matching the rule the constructor uses for
    // mappedDeviceID.
    if (mappedDevice == nullptr || mappedDevice->ZgetProxy() == nullptr)
        return 0;
    return static_cast<juce::uint64>(mappedDevice->ZgetPhysicalID());
}

bool ZBaseDevice::ZgetCachedOnlineState()
{
    // With no found device the last computed state is returned rather than false. The recorded id
    // is not checked, only the pointer.
    if (mappedDevice == nullptr)
        return lastOnlineState;
    lastOnlineState = mappedDevice->ZgetProxy() != nullptr && mappedDevice->ZgetProxy()->ZisOnline();
    return lastOnlineState;
}

template <typename T> T* ZBaseDevice::zfindChildOfKind() const
{
    int index = 0;
    // Returns the first child, in ZgetNextChild order, that is of type T or derived from it; null
    // when none is.
    while (auto* child = ZgetNextChild(index))
        if (auto* typed = dynamic_cast<T*>(child))
            return typed;
    return nullptr;
}

ZProjectThirdPartyControlContainer* ZBaseDevice::ZfindThirdPartyControlContainer() const
{
    return zfindChildOfKind<ZProjectThirdPartyControlContainer>();
}

ZProjectScheduleContainer* ZBaseDevice::ZfindScheduleContainer() const
{
    return zfindChildOfKind<ZProjectScheduleContainer>();
}

ZProjectWebServerContainer* ZBaseDevice::ZfindWebServerContainer() const
{
    return zfindChildOfKind<ZProjectWebServerContainer>();
}

ZVendralWebServerContainer* ZBaseDevice::ZfindVendralWebServerContainer() const
{
    return zfindChildOfKind<ZVendralWebServerContainer>();
}

ZPhysicalDevice* ZBaseDevice::zinterfaceDevice(const char* operation, int interfaceNumber) const
{
    // Only 0 and 1 are accepted. Any other value writes a line such as
    // "ZBaseDevice->ZgetDanteDeviceIp: Invalid interface Number 2" and yields null, so the caller
    // returns its default. Dante capability is not checked here.
    if (interfaceNumber != 0 && interfaceNumber != 1)
    {
        zwriteSystemLog(ZLOG_ERROR, juce::String("ZBaseDevice->") + operation + ": Invalid interface Number " +
                                        juce::String(interfaceNumber));
        return nullptr;
    }
    return mappedDevice;
}

ZPhysicalDevice* ZBaseDevice::zdanteDevice() const
{
    // Used by every command below, so a mapped device that is not Dante-capable ignores the
    // commands silently, as an unmapped one does.
    return isDanteCapable(mappedDevice) ? mappedDevice : nullptr;
}

bool ZBaseDevice::ZgetDanteInterfaceOnline(int interfaceNumber)
{
    auto* device = zinterfaceDevice("ZgetDanteInterfaceOnline", interfaceNumber);
    return device != nullptr && device->ZgetDanteInterfaceOnline(interfaceNumber);
}

int ZBaseDevice::ZgetDanteInterfaceSpeed(int interfaceNumber)
{
    auto* device = zinterfaceDevice("ZgetDanteInterfaceSpeed", interfaceNumber);
    return device != nullptr ? device->ZgetDanteInterfaceSpeed(interfaceNumber) : 0;
}

juce::String ZBaseDevice::ZgetDanteDeviceIp(int interfaceNumber)
{
    auto* device = zinterfaceDevice("ZgetDanteDeviceIp", interfaceNumber);
    return device != nullptr ? device->ZgetDanteDeviceIp(interfaceNumber) : juce::String();
}

juce::String ZBaseDevice::ZgetDanteDeviceSubnetMask(int interfaceNumber)
{
    auto* device = zinterfaceDevice("ZgetDanteDeviceSubnetMask", interfaceNumber);
    return device != nullptr ? device->ZgetDanteDeviceSubnetMask(interfaceNumber) : juce::String();
}

juce::String ZBaseDevice::ZgetDanteDeviceGateway(int interfaceNumber)
{
    auto* device = zinterfaceDevice("ZgetDanteDeviceGateway", interfaceNumber);
    return device != nullptr ? device->ZgetDanteDeviceGateway(interfaceNumber) : juce::String();
}

bool ZBaseDevice::ZgetDanteDeviceDHCP(int interfaceNumber)
{
    auto* device = zinterfaceDevice("ZgetDanteDeviceDHCP", interfaceNumber);
    return device != nullptr && device->ZgetDanteDeviceDHCP(interfaceNumber);
}

juce::String ZBaseDevice::ZgetDanteDeviceMac(int interfaceNumber)
{
    auto* device = zinterfaceDevice("ZgetDanteDeviceMac", interfaceNumber);
    return device != nullptr ? device->ZgetDanteDeviceMac(interfaceNumber) : juce::String();
}

juce::String ZBaseDevice::ZgetDanteDeviceName()
{
    // The getters without an interface number forward to any mapped device, without checking that
    // it is Dante-capable.
    return mappedDevice != nullptr ? mappedDevice->ZgetDanteDeviceName() : juce::String();
}

int ZBaseDevice::ZgetDanteReceiveChannelCount()
{
    return mappedDevice != nullptr ? mappedDevice->ZgetDanteReceiveChannelCount() : 0;
}

int ZBaseDevice::ZgetDanteTransmitChannelCount()
{
    return mappedDevice != nullptr ? mappedDevice->ZgetDanteTransmitChannelCount() : 0;
}

juce::String ZBaseDevice::ZgetDanteTransmitChannelName(int channel)
{
    return mappedDevice != nullptr ? mappedDevice->ZgetDanteTransmitChannelName(channel) : juce::String();
}

juce::String ZBaseDevice::ZgetDanteTransmitChannelLabel(int channel)
{
    return mappedDevice != nullptr ? mappedDevice->ZgetDanteTransmitChannelLabel(channel) : juce::String();
}

juce::String ZBaseDevice::ZgetDanteReceiveChannelName(int channel)
{
    return mappedDevice != nullptr ? mappedDevice->ZgetDanteReceiveChannelName(channel) : juce::String();
}

juce::String ZBaseDevice::ZgetDanteReceiveConnectionName(int channel)
{
    return mappedDevice != nullptr ? mappedDevice->ZgetDanteReceiveConnectionName(channel) : juce::String();
}

bool ZBaseDevice::ZgetDanteTransmitChannelMuteState(int channel)
{
    // Unmapped, a transmit channel reads as muted rather than live.
    return mappedDevice != nullptr ? mappedDevice->ZgetDanteTransmitChannelMuteState(channel) : true;
}

juce::int64 ZBaseDevice::ZgetDanteSampleRate()
{
    return mappedDevice != nullptr ? mappedDevice->ZgetDanteSampleRate() : 0;
}

void ZBaseDevice::ZconfigConnectDanteReceiveChannel(int channel, const juce::String& transmittingDevice,
                                                    const juce::String& transmitChannel)
{
    if (auto* device = zdanteDevice())
        device->ZconfigConnectDeviceReceiveChannel(channel, transmittingDevice, transmitChannel);
}

void ZBaseDevice::ZconfigClearDanteReceiveChannel(int channel)
{
    if (auto* device = zdanteDevice())
        device->ZconfigClearDeviceReceiveChannel(channel);
}

void ZBaseDevice::ZconfigSetDanteReceiveChannelName(int channel, const juce::String& name)
{
    if (auto* device = zdanteDevice())
        device->ZconfigSetDeviceReceiveChannelName(channel, name);
}

void ZBaseDevice::ZconfigSetDanteTransmitChannelLabel(int channel, const juce::String& label)
{
    if (auto* device = zdanteDevice())
        device->ZconfigSetDeviceTransmitChannelLabel(channel, label);
}

void ZBaseDevice::ZconfigSetDanteReceiveChannelMute(int channel, bool muted)
{
    if (auto* device = zdanteDevice())
        device->ZconfigSetDeviceReceiveChannelMute(channel, muted);
}

void ZBaseDevice::ZconfigSetDanteTransmitChannelMute(int channel, bool muted)
{
    if (auto* device = zdanteDevice())
        device->ZconfigSetDeviceTransmitChannelMute(channel, muted);
}

void ZBaseDevice::ZconfigDanteUnicastPerformance(juce::int64 latency, juce::int64 framesPerPacket)
{
    if (auto* device = zdanteDevice())
        device->ZconfigDeviceUnicastPerformance(latency, framesPerPacket);
}

void ZBaseDevice::ZconfigDanteSamplingRate(juce::int64 rate)
{
    if (auto* device = zdanteDevice())
        device->ZconfigDeviceSamplingRate(rate);
}

void ZBaseDevice::ZconfigDanteEncodingFormat(juce::int64 encoding)
{
    if (auto* device = zdanteDevice())
        device->ZconfigDeviceEncodingFormat(encoding);
}

void ZBaseDevice::ZconfigDanteDeviceName(const juce::String& newName)
{
    if (auto* device = zdanteDevice())
        device->ZconfigSetDeviceName(newName);
}
