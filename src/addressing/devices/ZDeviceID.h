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

    ZDeviceID();
    ~ZDeviceID() override;

    // Reads the identity's attributes through ZloadXMLAttribute; the element's name is not looked at.
    bool ZloadXML(const juce::XmlElement& element) final;
    virtual bool ZloadXMLAttribute(const juce::XmlElement& element);
    // The whole element: "\n<DEVICE", the attributes, ">\n</DEVICE>".
    virtual bool ZwriteXML(juce::OutputStream& out);
    // The attributes, each " KEY=\"value\"", in the identity's order; false at the first refused write.
    virtual bool ZwriteXMLAttribute(juce::OutputStream& out);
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

protected:
    // One " KEY=\"value\"" piece; the value is escaped.
    static bool zwriteAttribute(juce::OutputStream& out, const juce::String& key, const juce::String& value);
    static juce::String zformatDottedAddress(const juce::uint8* address);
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
