/*
 * Answers the found Dante device's maker name and picture from its Dante device ID, and narrows
 * the generic proxy to the Dante proxy type.
 */
#include "network_view/devices/ZDantePhysicalDevice.h"

#include "addressing/devices/ZDanteDeviceID.h"
#include "dante/ZDanteDeviceProxy.h"
#include "proxies/DeviceConstants.h"

juce::String ZDantePhysicalDevice::ZgetManufacturerName()
{
    auto* id = zgetDanteIDAtHand();
    return id != nullptr ? id->ZgetDanteVendorName() : zunknownManufacturerName();
}

juce::String ZDantePhysicalDevice::ZgetDeviceImageName()
{
    // A maker id of 0, or a maker with no table image, both fall back to the base class's image.
    if (auto* id = zgetDanteIDAtHand(); id != nullptr && id->ZgetDanteManufacturerId() != 0)
    {
        auto image = zgetDanteMakerImageName(id->ZgetDanteManufacturerId());
        if (image.isNotEmpty())
            return image;
    }
    return ZPhysicalDevice::ZgetDeviceImageName();
}

ZDanteDeviceProxy* ZDantePhysicalDevice::zgetDanteProxyAtHand() const
{
    // Null when the proxy is not a Dante proxy.
    return dynamic_cast<ZDanteDeviceProxy*>(proxy);
}
