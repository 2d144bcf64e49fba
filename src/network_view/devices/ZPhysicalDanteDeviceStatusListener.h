#pragma once

#include <juce_core/juce_core.h>

class ZPhysicalDevice;

// Told of the Dante changes of a found device (its own Dante proxy or the Dante interface inside
// the unit): identity, interfaces, channel counts and every channel's name, label, mute, enable,
// subscription and rate. "confirmed" marks a report that confirms a change this program asked for.
// Called on the message thread; the last three come from the Dante layer, not from the device.
class ZPhysicalDanteDeviceStatusListener
{
public:
    virtual ~ZPhysicalDanteDeviceStatusListener() = default;

    virtual void ZdanteDeviceIdentityChanged(const juce::String& name, const juce::String& vendorName,
                                             const juce::String& modelName)
    {
    }
    virtual void ZdanteInterfaceAddressChanged(int interfaceCount, int interfaceNumber, const juce::String& mac,
                                               const juce::String& ip)
    {
    }
    virtual void ZdanteDeviceOnlineChanged(ZPhysicalDevice* device, bool online) {}
    virtual void ZdanteInterfaceLinkChanged(int interfaceNumber, bool flag, int linkSpeed) {}
    virtual void ZdanteConfigurationChanged() {}
    virtual void ZdanteChannelCountChanged(int receiveChannels, int transmitChannels) {}
    virtual void ZdanteTransmitNameChanged(bool confirmed, int channel, const juce::String& name) {}
    virtual void ZdanteTransmitLabelChanged(bool confirmed, int channel, const juce::String& label) {}
    virtual void ZdanteTransmitEnableChanged(bool confirmed, int channel, bool enabled) {}
    virtual void ZdanteTransmitMuteChanged(bool confirmed, int channel, bool muted) {}
    virtual void ZdanteTransmitRateChanged(int channel, int sampleRate) {}
    virtual void ZdanteReceiveNameChanged(bool confirmed, int channel, const juce::String& name) {}
    virtual void ZdanteReceiveMuteChanged(bool confirmed, int channel, bool muted) {}
    virtual void ZdanteReceiveConnectionChanged(bool confirmed, int channel, const juce::String& subscription) {}
    virtual void ZdanteReceiveRateChanged(int channel, int sampleRate) {}
    virtual void ZdanteDevicesChanged() {}
    virtual void ZdanteDevicesRefreshed() {}
    virtual void ZdanteInterfaceStatusChanged(int status) {}
};
