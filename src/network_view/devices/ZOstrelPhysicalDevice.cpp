#include "network_view/devices/ZOstrelPhysicalDevice.h"

#include "network_view/devices/ZPhysicalDeviceStatusListener.h"
#include "proxies/DeviceConstants.h"
#include "proxies/ostrel/ZOstrelDeviceProxy.h"

ZOstrelPhysicalDevice::ZOstrelPhysicalDevice(const ZObjectSource& source) : ZPhysicalDevice(source)
{
    zsetDeviceSize(250, 120);
}

void ZOstrelPhysicalDevice::actionListenerCallback(const juce::String& message)
{
    const bool progress = message == "l", completed = message == "m", failed = message == "n";
    if ((progress || completed || failed) && dynamic_cast<ZOstrelDeviceProxy*>(proxy) != nullptr)
    {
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
