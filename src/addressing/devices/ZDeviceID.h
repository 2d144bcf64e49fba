#pragma once

#include "foundation/settings/ZSystemDeviceIdentity.h"

#include <juce_core/juce_core.h>

// The identity record of one device on the network: identity number, names, version, MAC and IPv4
// settings with the broadcast address derived from them, and the hash texts of its presets. Every
// device family's identity derives from it and adds its own attributes; it is read from and
// written to XML as one element with attributes. The record has no lock of its own.
class ZDeviceID : public ZSystemDeviceIdentity
{
public:
    static constexpr int presetHashLimit = 200;
    static constexpr juce::uint32 progressFlag = 1u << 0;

    ZDeviceID();
    ~ZDeviceID() override;

    // Reads the identity's attributes through ZloadXMLAttribute; the element's name is not looked at.
    bool ZloadXML(const juce::XmlElement& element) final;
    virtual bool ZloadXMLAttribute(const juce::XmlElement& element);
    // The whole element: "\n<DEVICE", the attributes, ">\n</DEVICE>".
    virtual bool ZwriteXML(juce::OutputStream& out);
    // The attributes, each " KEY=\"value\"", in the identity's order; false at the first refused write.
    virtual bool ZwriteXMLAttribute(juce::OutputStream& out);
    // Compares id, texts, MAC and IPv4 settings; preset hashes, status and progress take no part.
    virtual bool ZisEqual(const ZDeviceID& other) const;
    // Copies the base fields; the preset hashes too unless skipPresetHashes. Status and progress
    // stay the target's own.
    virtual void ZcopyFrom(const ZDeviceID& other, bool skipPresetHashes);
    virtual juce::String ZgetVersion() const;

    bool ZsaveXMLAttribute(juce::OutputStream& out) final { return ZwriteXMLAttribute(out); }

    juce::int64 ZgetID() const override { return id; }
    void ZsetID(juce::int64 newId) override { id = newId; }
    juce::String ZgetName() const override { return name; }
    void ZsetDeviceName(const juce::String& newName) override { name = newName; }
    juce::String ZgetModelName() const override { return modelName; }
    void ZsetModelName(const juce::String& newModelName) override { modelName = newModelName; }
    void ZsetVersion(const juce::String& newVersion) override { version = newVersion; }

    void ZsetMacAddress(const juce::uint8* newMac) override;
    const juce::uint8* ZgetMacAddress() const { return mac; }
    // Sets the address bytes and their dotted text, then recomputes the broadcast address.
    void ZsetIPAddress(const juce::uint8* address) override;
    const juce::uint8* ZgetIPAddress() const { return ip; }
    const juce::String& ZgetIPAddressText() const { return ipText; }
    void ZsetSubnetMask(const juce::uint8* mask);
    const juce::uint8* ZgetSubnetMask() const { return subnetMask; }
    void ZsetGateway(const juce::uint8* address);
    const juce::uint8* ZgetGateway() const { return gateway; }
    void ZsetDHCP(bool on) { dhcp = on ? 1 : 0; }
    bool ZisDHCP() const { return dhcp != 0; }
    void ZcomputeBroadcastAddress();
    const juce::String& ZgetBroadcastAddressText() const { return broadcastText; }

    // Numbers of 200 or more are ignored.
    void ZsetPresetHash(juce::int16 presetNumber, const juce::String& hash);
    juce::String ZgetPresetHash(juce::int16 presetNumber) const;
    void ZclearPresetHashes() { presetHashes.clear(); }

    // Status bits reported by the device, kept by its proxy.
    void ZsetStatusFlags(juce::uint32 flags) { statusFlags = flags; }
    juce::uint32 ZgetStatusFlags() const { return statusFlags; }
    // Sets or clears bit 6; true only when it changed.
    bool ZsetStatusBit6(bool on);
    bool ZisFlashing() const { return (statusFlags & (1u << 1)) != 0; }
    bool ZisMuted() const { return (statusFlags & (1u << 2)) != 0; }
    bool ZisInRecovery() const { return (statusFlags & (1u << 11)) != 0; }
    bool ZhasDanteError() const { return (statusFlags & (1u << 21)) != 0; }

    // State bits kept by the device's proxy; bit 0 is set while a progress report is active.
    // Sets or clears the bits of the mask; true only when the word changed.
    bool ZsetProxyFlags(juce::uint32 mask, bool on);
    juce::uint32 ZgetProxyFlags() const { return proxyFlags; }
    // Bit 1 (the device clock is off) as the result, bit 4 (it is ahead) through ahead.
    bool ZgetClockState(bool& ahead) const;

    void ZsetProgress(const juce::String& text, double fraction);
    void ZclearProgress();
    bool ZisProgressActive() const { return (proxyFlags & progressFlag) != 0; }
    const juce::String& ZgetProgressText() const { return progressText; }
    double ZgetProgressFraction() const { return progressFraction; }

protected:
    bool zwriteElement(juce::OutputStream& out, const char* elementName);

    juce::int64 id = 0;
    juce::String name;
    juce::String modelName;
    juce::String version;
    juce::String ipText;
    juce::String broadcastText;
    juce::uint8 mac[6] = {};
    juce::uint8 ip[4] = {};
    juce::uint8 gateway[4] = {};
    juce::uint8 subnetMask[4] = {};
    juce::uint8 broadcast[4] = {255, 255, 255, 255};
    juce::uint8 dhcp = 1;
    juce::HashMap<int, juce::String> presetHashes{101};
    juce::uint32 statusFlags = 0;
    juce::uint32 proxyFlags = 0;
    juce::String progressText;
    double progressFraction = 0.0;

private:
    JUCE_DECLARE_NON_COPYABLE(ZDeviceID)
};
