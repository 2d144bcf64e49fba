#pragma once

#include "project/ZDanteConnectionListener.h"
#include "project/ZNamedContainer.h"

class ZConnectivityComponent;
class ZDanteConnectionDeviceServices;

// The model behind the Dante routing drawing: its children are Dante connection-detail devices,
// each mapped to a found Dante device; the wires between their receive (input) and transmit
// (output) points are rebuilt from the devices' live subscriptions when a device is added and
// whenever a device reports a channel change. The wires are never stored. Message thread only.
class ZDanteConnectionDetailContainer : public ZNamedContainer, public ZDanteConnectionListener
{
public:
    ~ZDanteConnectionDetailContainer() override;

    void ZaddChild(ZBaseObject* child) override;
    void ZremoveChild(ZBaseObject* child) override;

    void ZdanteConnectionInputModifiedHandler(int event, ZComponent* device, int index) override;
    void ZdanteConnectionOutputModifiedHandler(int event, ZComponent* device, int index) override;

    void ZreConstructDanteIOConnection(ZComponent* device);
    void zreConstructDanteOutputConnection(ZComponent* device, int channel);
    void zreConstructDanteInputConnection(ZComponent* device, int channel);

private:
    struct Device
    {
        ZConnectivityComponent* component;
        ZDanteConnectionDeviceServices* dante;
    };
    static bool zasDevice(ZBaseObject* object, Device& device);
    juce::Array<Device> zgetOtherDevices(const ZComponent* except);
    // Whether the subscription names transmit channel of the device.
    static bool zmatches(const juce::String& channelPart, const juce::String& devicePart, const Device& transmitter,
                         int channel);
    static void zmakeWire(const Device& source, int output, const Device& destination, int input);
    static void zremoveWire(const Device& source, int output, ZLink* link);
};
