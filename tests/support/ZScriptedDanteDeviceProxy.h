/*
 * Records, for a test, what a Dante device proxy is told, and answers its queries from public
 * tables that the test fills. The constructor gives the base class a fresh Dante device id, names
 * it and sets its channel counts. The getters read the tables by index. Each configuration
 * override turns its call into one text line appended to commands, so a test can compare the exact
 * sequence of commands that its driven code produced.
 */
#pragma once

#include "addressing/devices/ZDanteDeviceID.h"
#include "dante/ZDanteDeviceProxy.h"

// A Dante device proxy whose answers a test scripts: channel counts (in its Dante device id),
// channel names and labels, interface answers, and which records every configuration command as
// one text line ("name arg1 arg2 ..."). Header-only so that only tests linking the Dante library
// pull it in.
class ZScriptedDanteDeviceProxy : public ZDanteDeviceProxy
{
public:
    // Channel counts default to zero, so a proxy built from a name alone reports no receive or
    // transmit channels until zsetChannelCounts is called.
    explicit ZScriptedDanteDeviceProxy(const juce::String& name, int receiveCount = 0, int transmitCount = 0)
        : ZDanteDeviceProxy(ZObjectSource(static_cast<ZDeviceID*>(new ZDanteDeviceID())))
    {
        auto* id = ZgetDanteDeviceID();
        id->ZsetDeviceName(name);
        zsetChannelCounts(receiveCount, transmitCount);
    }

    // Receive channels are stored as the id's inputs and transmit channels as its outputs; e.g.
    // (8, 2) gives eight inputs and two outputs.
    void zsetChannelCounts(int receiveCount, int transmitCount)
    {
        ZgetDanteDeviceID()->ZsetNumInputs(receiveCount);
        ZgetDanteDeviceID()->ZsetNumOutputs(transmitCount);
    }

    // Scripted tables, by channel or interface index; an index outside gives the default.
    juce::StringArray transmitNames, transmitLabels, receiveNames, receiveConnections;
    juce::StringArray interfaceIPs, interfaceMasks, interfaceGateways, interfaceMacs;
    juce::Array<int> interfaceSpeeds;
    juce::Array<bool> interfaceOnline, transmitMutes;
    // Every configuration command, in order.
    juce::StringArray commands;

    juce::String ZgetDanteTransmitChannelName(int channel) override { return at(transmitNames, channel); }
    juce::String ZgetDanteTransmitChannelLabel(int channel) override { return at(transmitLabels, channel); }
    juce::String ZgetDanteReceiveChannelName(int channel) override { return at(receiveNames, channel); }
    juce::String ZgetDanteReceiveConnectionName(int channel) override { return at(receiveConnections, channel); }
    bool ZgetDanteTransmitChannelMuteState(int channel) override
    {
        // Unlike the text tables, an unscripted transmit channel reads as muted, so code that
        // unmutes channels sees them muted until a test scripts otherwise.
        return juce::isPositiveAndBelow(channel, transmitMutes.size()) ? transmitMutes[channel] : true;
    }
    juce::String ZgetDanteDeviceIp(int i) override { return at(interfaceIPs, i); }
    juce::String ZgetDanteDeviceSubnetMask(int i) override { return at(interfaceMasks, i); }
    juce::String ZgetDanteDeviceGateway(int i) override { return at(interfaceGateways, i); }
    juce::String ZgetDanteDeviceMac(int i) override { return at(interfaceMacs, i); }
    // juce::Array's index operator returns a default value for an index outside the array, so an
    // unscripted interface reads as speed 0 here and as offline on the next line.
    int ZgetDanteInterfaceSpeed(int i) override { return interfaceSpeeds[i]; }
    bool ZgetDanteInterfaceOnline(int i) override { return interfaceOnline[i]; }

    void ZsetDanteNetworkEditFlag(bool editing) override { record("ZsetDanteNetworkEditFlag", {editing}); }
    void ZcleanupAndDisconnectDevice() override { record("ZcleanupAndDisconnectDevice", {}); }
    void ZsendDeviceSoftReset() override { record("ZsendDeviceSoftReset", {}); }
    void ZsendDeviceIdentify() override { record("ZsendDeviceIdentify", {}); }
    void ZsendDeviceIfstatQuery() override { record("ZsendDeviceIfstatQuery", {}); }
    void ZsendDeviceIfstatClearError() override { record("ZsendDeviceIfstatClearError", {}); }
    void ZconfigDeviceClockingPerferredMaster(bool on) override
    {
        record("ZconfigDeviceClockingPerferredMaster", {on});
    }
    void ZconfigDeviceClockingSlaveOnly(bool on) override { record("ZconfigDeviceClockingSlaveOnly", {on}); }
    void ZconfigDeviceSamplingRate(juce::int64 rate) override { record("ZconfigDeviceSamplingRate", {rate}); }
    void ZconfigDeviceEncodingFormat(juce::int64 encoding) override
    {
        record("ZconfigDeviceEncodingFormat", {encoding});
    }
    void ZconfigDeviceInterfaceDynamic(int i) override { record("ZconfigDeviceInterfaceDynamic", {i}); }
    void ZconfigDeviceInterfaceStatic(int i, juce::uint32 address, juce::uint32 mask, juce::uint32 gateway,
                                      juce::uint32 dns) override
    {
        // The 32-bit values are widened to 64 bits before they become juce::var arguments, so a
        // mask such as 0xFFFFFF00 is recorded as 4294967040 rather than as a negative int.
        record("ZconfigDeviceInterfaceStatic", {i, static_cast<juce::int64>(address), static_cast<juce::int64>(mask),
                                                static_cast<juce::int64>(gateway), static_cast<juce::int64>(dns)});
    }
    void ZconfigDeviceUnicastPerformance(juce::int64 latency, juce::int64 frames) override
    {
        record("ZconfigDeviceUnicastPerformance", {latency, frames});
    }
    void ZconfigConnectDeviceReceiveChannel(int channel, const juce::String& device,
                                            const juce::String& transmitChannel) override
    {
        record("ZconfigConnectDeviceReceiveChannel", {channel, device, transmitChannel});
    }
    void ZconfigClearDeviceReceiveChannel(int channel) override
    {
        record("ZconfigClearDeviceReceiveChannel", {channel});
    }
    void ZconfigSetDeviceReceiveChannelName(int channel, const juce::String& name) override
    {
        record("ZconfigSetDeviceReceiveChannelName", {channel, name});
    }
    void ZconfigSetDeviceTransmitChannelLabel(int channel, const juce::String& label) override
    {
        record("ZconfigSetDeviceTransmitChannelLabel", {channel, label});
    }
    void ZconfigSetDeviceReceiveChannelMute(int channel, bool muted) override
    {
        record("ZconfigSetDeviceReceiveChannelMute", {channel, muted});
    }
    void ZconfigSetDeviceTransmitChannelMute(int channel, bool muted) override
    {
        record("ZconfigSetDeviceTransmitChannelMute", {channel, muted});
    }
    void ZconfigSetDeviceTransmitChannelEnable(int channel, bool enabled) override
    {
        record("ZconfigSetDeviceTransmitChannelEnable", {channel, enabled});
    }
    void ZconfigSetDeviceName(const juce::String& newName) override { record("ZconfigSetDeviceName", {newName}); }

private:
    // Returns the empty string for any index outside the table, negative ones included.
    static juce::String at(const juce::StringArray& texts, int index)
    {
        return juce::isPositiveAndBelow(index, texts.size()) ? texts[index] : juce::String();
    }

    // Joins the command name and each argument's text with single spaces; e.g.
    // ZconfigDeviceSamplingRate(48000) records "ZconfigDeviceSamplingRate 48000", and a call with
    // no arguments records its name alone.
    void record(const char* name, std::initializer_list<juce::var> arguments)
    {
        juce::String line(name);
        for (const auto& argument : arguments)
            line << " " << argument.toString();
        commands.add(line);
    }
};
