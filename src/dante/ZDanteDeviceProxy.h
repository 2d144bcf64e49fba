#pragma once

#include "proxies/ZDeviceProxy.h"

class ZDanteDeviceID;

// The live counterpart of one Dante device: the state getters through which found devices and the
// Dante screens read its channels, interfaces and clocking, and the configuration commands they
// send. Until the Dante layer feeds it, every getter gives its default (no channel, no interface,
// muted channels, servo state 6) and every command is dropped. Message thread.
class ZDanteDeviceProxy : public ZDeviceProxy
{
public:
    // Takes ownership of the source's identity, a Dante device id (another kind counts as none).
    explicit ZDanteDeviceProxy(const ZObjectSource& source);

    int ZgetNetworkViewGUIObjectID() override { return 410007; }
    juce::String ZgetDeviceImageName() override;
    // Kind 2 (network audio): receive channels in column 0, transmit channels in column 1.
    int ZgetIOCount(int kind, int column) override;

    // The identity as a Dante device id; null without one.
    ZDanteDeviceID* ZgetDanteDeviceID() const;

    // Clocking.
    virtual int ZgetDanteDeviceClockState(int interfaceNumber) { return 0; }
    virtual juce::String ZgetDanteDeviceClockStateName(int interfaceNumber) { return {}; }
    virtual int ZgetDanteClockServoState() { return 6; }
    virtual juce::String ZgetDanteClockServoStateName() { return {}; }
    virtual int ZgetDanteClockValueA() { return 0; }
    virtual int ZgetDanteClockValueB() { return 0; }
    virtual juce::int16 ZgetDanteClockValueC() { return 0; }
    // The three values reported together.
    virtual juce::int64 ZgetDanteDeviceValueA() { return 0; }
    virtual juce::int64 ZgetDanteDeviceValueB() { return 0; }
    virtual juce::int64 ZgetDanteDeviceValueC() { return 0; }

    // Interfaces 0 and 1: link, addresses (dotted text, MAC text), speed and statistics.
    virtual bool ZgetDanteInterfaceOnline(int interfaceNumber) { return false; }
    virtual juce::String ZgetDanteDeviceIp(int interfaceNumber) { return {}; }
    virtual juce::String ZgetDanteDeviceSubnetMask(int interfaceNumber) { return {}; }
    virtual juce::String ZgetDanteDeviceGateway(int interfaceNumber) { return {}; }
    virtual juce::String ZgetDanteDeviceDNS(int interfaceNumber) { return {}; }
    virtual bool ZgetDanteDeviceDHCP(int interfaceNumber) { return false; }
    virtual juce::String ZgetDanteDeviceMac(int interfaceNumber) { return {}; }
    virtual int ZgetDanteInterfaceSpeed(int interfaceNumber) { return 0; }
    virtual int ZgetDanteIfstatTxUtilitization(int interfaceNumber) { return 0; }
    virtual int ZgetDanteIfstatTxErrorCount(int interfaceNumber) { return 0; }
    virtual int ZgetDanteIfstatRxUtilitization(int interfaceNumber) { return 0; }
    virtual int ZgetDanteIfstatRxErrorCount(int interfaceNumber) { return 0; }
    virtual int ZgetDanteIfstatFlags(int interfaceNumber) { return 0; }

    // Channels by index.
    virtual juce::String ZgetDanteTransmitChannelName(int channel) { return {}; }
    virtual juce::String ZgetDanteTransmitChannelLabel(int channel) { return {}; }
    virtual bool ZgetDanteTransmitChannelMuteState(int channel) { return true; }
    virtual bool ZgetDanteTransmitChannelEnableState(int channel) { return false; }
    virtual int ZgetDanteTransmitChannelSamplingRate(int channel) { return 0; }
    virtual juce::String ZgetDanteReceiveChannelName(int channel) { return {}; }
    virtual juce::String ZgetDanteReceiveConnectionName(int channel) { return {}; }
    virtual bool ZgetDanteReceiveChannelMuteState(int channel) { return true; }
    virtual int ZgetDanteReceiveChannelSamplingRate(int channel) { return 0; }

    // Configuration commands.
    virtual void ZsetDanteNetworkEditFlag(bool editing) {}
    virtual void ZcleanupAndDisconnectDevice() {}
    virtual void ZsendDeviceSoftReset() {}
    virtual void ZsendDeviceIdentify() {}
    virtual void ZsendDeviceIfstatQuery() {}
    virtual void ZsendDeviceIfstatClearError() {}
    virtual void ZconfigDeviceClockingPerferredMaster(bool preferred) {}
    virtual void ZconfigDeviceClockingSlaveOnly(bool slaveOnly) {}
    virtual void ZconfigDeviceSamplingRate(juce::int64 rate) {}
    virtual void ZconfigDeviceEncodingFormat(juce::int64 encoding) {}
    virtual void ZconfigDeviceInterfaceDynamic(int interfaceNumber) {}
    virtual void ZconfigDeviceInterfaceStatic(int interfaceNumber, juce::uint32 address, juce::uint32 mask,
                                              juce::uint32 gateway, juce::uint32 dns)
    {
    }
    virtual void ZconfigDeviceUnicastPerformance(juce::int64 latency, juce::int64 framesPerPacket) {}
    virtual void ZconfigConnectDeviceReceiveChannel(int channel, const juce::String& transmittingDevice,
                                                    const juce::String& transmitChannel)
    {
    }
    virtual void ZconfigClearDeviceReceiveChannel(int channel) {}
    virtual void ZconfigSetDeviceReceiveChannelName(int channel, const juce::String& name) {}
    virtual void ZconfigSetDeviceTransmitChannelLabel(int channel, const juce::String& label) {}
    virtual void ZconfigSetDeviceReceiveChannelMute(int channel, bool muted) {}
    virtual void ZconfigSetDeviceTransmitChannelMute(int channel, bool muted) {}
    virtual void ZconfigSetDeviceTransmitChannelEnable(int channel, bool enabled) {}
    virtual void ZconfigSetDeviceName(const juce::String& newName) {}
};
