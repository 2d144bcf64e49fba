#pragma once

#include "addressing/devices/ZDeviceID.h"

// The identity of an IP-to-RS-232 adapter: the shared identity plus the adapter's protocol
// version, the peer it forwards serial data to, its own port, its mode and the serial line
// settings. Holders share it by counted references.
class ZIP232DeviceID : public ZDeviceID, public juce::ReferenceCountedObject
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<ZIP232DeviceID>;

    ZIP232DeviceID();
    ~ZIP232DeviceID() override;

    bool ZloadXMLAttribute(const juce::XmlElement& element) override;
    bool ZwriteXML(juce::OutputStream& out) override;
    bool ZwriteXMLAttribute(juce::OutputStream& out) override;
    // Every adapter field except the two texts.
    bool ZisEqual(const ZDeviceID& other) const override;
    // Every adapter field, both texts included.
    void ZcopyFrom(const ZDeviceID& other, bool skipPresetHashes) override;
    // The adapter's own version text ("2.3"), not the base version.
    juce::String ZgetVersion() const override { return versionText; }

    // Stores the reported version byte; the text is its high and low four bits ("2.3" for 0x23).
    void ZsetIP232Version(juce::uint8 value);
    juce::uint8 ZgetIP232Version() const { return ip232Version; }
    void ZsetVersionText(const juce::String& text) { versionText = text; }
    const juce::String& ZgetVersionText() const { return versionText; }
    void ZsetTargetIp(const juce::uint8* address);
    const juce::uint8* ZgetTargetIp() const { return targetIp; }
    const juce::String& ZgetTargetIpText() const { return targetIpText; }
    void ZsetTargetPort(juce::uint16 port) { targetPort = port; }
    juce::uint16 ZgetTargetPort() const { return targetPort; }
    void ZsetDevicePort(juce::uint16 port) { devicePort = port; }
    juce::uint16 ZgetDevicePort() const { return devicePort; }
    void ZsetIP232Mode(juce::uint8 mode) { ip232Mode = mode; }
    juce::uint8 ZgetIP232Mode() const { return ip232Mode; }
    void ZsetBaudRate(juce::uint32 rate) { baudRate = rate; }
    juce::uint32 ZgetBaudRate() const { return baudRate; }
    // Data bits in bits 0-1, stop bits in bit 2, parity in bits 3-5, as a UART line-control byte.
    void ZsetSerialParameters(juce::uint8 value) { serialParameters = value; }
    juce::uint8 ZgetSerialParameters() const { return serialParameters; }
    void ZsetAdapterId(juce::uint16 value) { adapterId = value; }
    juce::uint16 ZgetAdapterId() const { return adapterId; }
    void ZsetAdapterIdType(juce::uint8 value) { adapterIdType = value; }
    juce::uint8 ZgetAdapterIdType() const { return adapterIdType; }

private:
    juce::uint8 ip232Version = 0;
    juce::String versionText;
    juce::String targetIpText;
    juce::uint8 targetIp[4] = {};
    juce::uint16 targetPort = 0;
    juce::uint16 devicePort = 0;
    juce::uint8 ip232Mode = 2;
    juce::uint32 baudRate = 115200;
    juce::uint8 serialParameters = 3;
    juce::uint16 adapterId = 0;
    juce::uint8 adapterIdType = 0;

    JUCE_DECLARE_NON_COPYABLE(ZIP232DeviceID)
};
