#pragma once

#include "devices/system_view/ZSystemIO.h"
#include "model/ZDanteChannelPoint.h"

// A system-view Dante channel. DANTE_IDX is the channel it stands for in the found Dante device's
// channel list; the device copies that channel's name into the point's label.
class ZSystemNetworkAudioIO : public ZSystemIO, public ZDanteChannelPoint
{
public:
    ZSystemNetworkAudioIO();

    void ZobjectInitialize() override;
    bool ZloadXMLAttribute(const juce::XmlElement& element) override;
    bool ZsaveXMLAttribute(juce::OutputStream& stream, void* context1, void* context2) override;

    void ZsetDanteChannelNumber(int channelNumber) override { danteIndex = channelNumber; }
    int ZgetDanteChannelNumber() const override { return danteIndex; }

private:
    juce::int32 danteIndex = 0;
};
