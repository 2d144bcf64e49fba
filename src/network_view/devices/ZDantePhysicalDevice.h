#pragma once

#include "network_view/devices/ZPhysicalDevice.h"

// The found device of a Dante device of any maker: its own proxy is the Dante proxy, so every Dante
// answer and command goes there. Its image is the maker's device picture when the maker is known.
class ZDantePhysicalDevice : public ZPhysicalDevice
{
public:
    explicit ZDantePhysicalDevice(const ZObjectSource& source) : ZPhysicalDevice(source) {}

    int ZgetNetworkViewGUIObjectID() override { return 410007; }
    // The vendor name; "Unknown" without a Dante proxy.
    juce::String ZgetManufacturerName() override;
    // The maker table's image for a known maker id, else the proxy's image.
    juce::String ZgetDeviceImageName() override;
    juce::String ZgetFirmwareVersion() override { return ZgetDanteProductVersion(); }
    juce::String ZgetFirmwareVersionDetail() override { return ZgetDanteProductVersion(); }

protected:
    ZDanteDeviceProxy* zgetDanteProxyAtHand() const override;
    const char* zgetInterfaceLogClass() const override { return "ZDanteDevice"; }
};
