#pragma once

#include <juce_core/juce_core.h>

class ZDanteConnectionListener;

// What the Dante connection detail container asks of a Dante connection-detail device: the data
// of the found Dante device it is mapped to (none when unmapped: no name, no channels) and its
// list of connection listeners. The designed Dante connection-detail device implements it.
class ZDanteConnectionDeviceServices
{
public:
    virtual ~ZDanteConnectionDeviceServices() = default;

    virtual juce::String ZgetDanteName() const = 0;
    virtual int ZgetDanteRxChannelCount() const = 0;
    virtual int ZgetDanteTxChannelCount() const = 0;
    // Channel 0 to 127; empty out of range.
    virtual juce::String ZgetDanteTxChannelName(int channel) const = 0;
    virtual juce::String ZgetDanteTxChannelLabel(int channel) const = 0;
    // The transmit channel's name, "@" and the transmitting device's name; empty when unsubscribed.
    virtual juce::String ZgetDanteRxSubscription(int channel) const = 0;

    // Added once, removed by value.
    virtual void ZaddDanteConnectionListener(ZDanteConnectionListener* listener) = 0;
    virtual void ZremoveDanteConnectionListener(ZDanteConnectionListener* listener) = 0;
};
