/*
 * Gives the earlier-family found device its size, its USB upgrade reports and its Dante address
 * read-outs. Without a Dante proxy, the addresses come from the settings the device ID reported,
 * taken from either an earlier-family or a main-family ID record.
 */
#include "network_view/devices/ZOstrelPhysicalDevice.h"

#include "addressing/XmlAttributes.h"
#include "addressing/devices/ZOstrelDeviceID.h"
#include "addressing/devices/ZQuentaDeviceID.h"
#include "network_view/devices/ZPhysicalDeviceStatusListener.h"
#include "proxies/DeviceConstants.h"
#include "proxies/ostrel/ZOstrelDeviceProxy.h"

ZOstrelPhysicalDevice::ZOstrelPhysicalDevice(const ZObjectSource& source) : ZPhysicalDevice(source)
{
    zsetDeviceSize(250, 120);
}

void ZOstrelPhysicalDevice::actionListenerCallback(const juce::String& message)
{
    // Only "l", "m" and "n" are upgrade reports, and only with an Ostrel proxy. Every other
    // message, or these three with another proxy, goes to the base class.
    const bool progress = message == "l", completed = message == "m", failed = message == "n";
    if ((progress || completed || failed) && dynamic_cast<ZOstrelDeviceProxy*>(proxy) != nullptr)
    {
        // Each status listener gets one call: "m" passes completed true, "n" passes failed true,
        // and "l" passes both false.
        zcallEach(statusListeners, [&](ZPhysicalDeviceStatusListener* l)
                  { l->ZphysicalDeviceUSBUpgradeProgress(this, completed, failed); });
        ztriggerChangeUpdate();
        return;
    }
    ZPhysicalDevice::actionListenerCallback(message);
}

juce::String ZOstrelPhysicalDevice::ZgetManufacturerName()
{
    return zmakerManufacturerName();
}

bool ZOstrelPhysicalDevice::zgetReportedDanteAddresses(int interfaceNumber, const juce::uint8*& ip,
                                                       const juce::uint8*& mask, const juce::uint8*& gateway,
                                                       bool& dhcp) const
{
    // Both families keep the same four settings per interface, in records of their own.
    auto take = [&](const auto& settings)
    {
        ip = settings.ip;
        mask = settings.subnetMask;
        gateway = settings.gateway;
        dhcp = settings.dhcp != 0;
        return true;
    };
    // The earlier-family record is tried first. A device ID of neither type leaves the
    // out-parameters untouched and returns false.
    if (auto* ostrel = dynamic_cast<ZOstrelDeviceID*>(ZgetDeviceID()))
        return take(ostrel->ZgetDanteAddresses(interfaceNumber));
    if (auto* quenta = dynamic_cast<ZQuentaDeviceID*>(ZgetDeviceID()))
        return take(quenta->ZgetDanteInterface(interfaceNumber));
    return false;
}

// Expands to the three address getters. With a Dante proxy the base class answers. Otherwise an
// interface the check rejects, or no reported record, gives an empty string, and success gives the
// chosen field as dotted text.
#define ZREPORTED_DANTE_ADDRESS(operation, field)                                                                      \
    juce::String ZOstrelPhysicalDevice::operation(int interfaceNumber)                                                 \
    {                                                                                                                  \
        if (danteProxy != nullptr)                                                                                     \
            return ZPhysicalDevice::operation(interfaceNumber);                                                        \
        const juce::uint8 *ip = nullptr, *mask = nullptr, *gateway = nullptr;                                          \
        bool dhcp = false;                                                                                             \
        if (!zcheckInterface(zgetInterfaceLogClass(), #operation, interfaceNumber) ||                                  \
            !zgetReportedDanteAddresses(interfaceNumber, ip, mask, gateway, dhcp))                                     \
            return {};                                                                                                 \
        return zformatDottedAddress(field);                                                                            \
    }

ZREPORTED_DANTE_ADDRESS(ZgetDanteDeviceIp, ip)
ZREPORTED_DANTE_ADDRESS(ZgetDanteDeviceSubnetMask, mask)
ZREPORTED_DANTE_ADDRESS(ZgetDanteDeviceGateway, gateway)
#undef ZREPORTED_DANTE_ADDRESS

bool ZOstrelPhysicalDevice::ZgetDanteDeviceDHCP(int interfaceNumber)
{
    // Follows the same order as the address getters, but any failed step gives false instead of an
    // empty string.
    if (danteProxy != nullptr)
        return ZPhysicalDevice::ZgetDanteDeviceDHCP(interfaceNumber);
    const juce::uint8 *ip = nullptr, *mask = nullptr, *gateway = nullptr;
    bool dhcp = false;
    return zcheckInterface(zgetInterfaceLogClass(), "ZgetDanteDeviceDHCP", interfaceNumber) &&
           zgetReportedDanteAddresses(interfaceNumber, ip, mask, gateway, dhcp) && dhcp;
}
