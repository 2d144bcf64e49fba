#pragma once

#include "network_view/devices/ZPhysicalDevice.h"

// The found device of a unit of the maker's earlier family, and the base of every found device of
// the maker's own units. It shows the unit's USB upgrade progress; the firmware and design loads
// come with the operations that push to the unit.
class ZOstrelPhysicalDevice : public ZPhysicalDevice
{
public:
    explicit ZOstrelPhysicalDevice(const ZObjectSource& source);

    void actionListenerCallback(const juce::String& message) override;
    int ZgetNetworkViewGUIObjectID() override { return 410001; }
    // The maker's name until device definitions reach found devices.
    juce::String ZgetManufacturerName() override;
    // Without an attached Dante interface these answer the Dante addresses the unit reports itself.
    juce::String ZgetDanteDeviceIp(int interfaceNumber) override;
    juce::String ZgetDanteDeviceSubnetMask(int interfaceNumber) override;
    juce::String ZgetDanteDeviceGateway(int interfaceNumber) override;
    bool ZgetDanteDeviceDHCP(int interfaceNumber) override;
    // Units reached over a wide-area link are the main family's; none here.
    virtual bool ZrequestWanDeviceInfo() { return false; }

private:
    // The unit's own report of a Dante interface's addresses and DHCP flag; false without one.
    bool zgetReportedDanteAddresses(int interfaceNumber, const juce::uint8*& ip, const juce::uint8*& mask,
                                    const juce::uint8*& gateway, bool& dhcp) const;
};
