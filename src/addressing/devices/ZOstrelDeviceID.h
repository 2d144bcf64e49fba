#pragma once

#include "addressing/devices/ZDeviceID.h"
#include "addressing/devices/ZLoadedDesignHashes.h"

// Identifier and version of one board of an earlier-family device.
struct ZBoardIdVersion
{
    juce::uint8 id = 0;
    juce::uint8 version = 0;

    bool operator==(const ZBoardIdVersion& other) const { return id == other.id && version == other.version; }
};

// The address settings of one Dante interface, without its MAC.
struct ZDanteAddressSettings
{
    juce::uint8 ip[4] = {};
    juce::uint8 gateway[4] = {};
    juce::uint8 subnetMask[4] = {};
    juce::uint8 dhcp = 1;

    bool operator==(const ZDanteAddressSettings& other) const;
};

// The identity of one device of the earlier processor family: the shared identity plus the
// family's passwords, boards, Dante interfaces, network time settings and what was loaded into it.
// The PC itself is announced to the devices with an identity of this kind.
class ZOstrelDeviceID : public ZDeviceID
{
public:
    static constexpr int danteInterfaceCount = 2;

    ZOstrelDeviceID();
    ~ZOstrelDeviceID() override;

    bool ZloadXMLAttribute(const juce::XmlElement& element) override;
    bool ZwriteXML(juce::OutputStream& out) override;
    bool ZwriteXMLAttribute(juce::OutputStream& out) override;
    // The local password, the info bytes and what was loaded into the device take no part.
    bool ZisEqual(const ZDeviceID& other) const override;
    // The local password only without skipPresetHashes; everything else of the family always.
    void ZcopyFrom(const ZDeviceID& other, bool skipPresetHashes) override;
    // Whether the other is of this family and has the same upgrading flag.
    bool ZhasSameUpgrading(const ZDeviceID& other) const;

    void ZsetLocalPass(const juce::String& text) { localPass = text; }
    const juce::String& ZgetLocalPass() const { return localPass; }
    void ZsetPassword0(const juce::String& text) { password0 = text; }
    const juce::String& ZgetPassword0() const { return password0; }
    void ZsetBootId(juce::uint16 value) { bootId = value; }
    juce::uint16 ZgetBootId() const { return bootId; }
    // Two bytes each, identifier first.
    void ZsetAnalogBoard(const juce::uint8* idAndVersion);
    const ZBoardIdVersion& ZgetAnalogBoard() const { return analogBoard; }
    void ZsetPanelBoard(const juce::uint8* idAndVersion);
    const ZBoardIdVersion& ZgetPanelBoard() const { return panelBoard; }
    void ZsetInfoByte1(juce::uint8 value) { infoByte1 = value; }
    juce::uint8 ZgetInfoByte1() const { return infoByte1; }
    void ZsetInfoByte2(juce::uint8 value) { infoByte2 = value; }
    juce::uint8 ZgetInfoByte2() const { return infoByte2; }
    void ZsetLastRecalledPreset(juce::uint8 value) { lastRecalledPreset = value; }
    juce::uint8 ZgetLastRecalledPreset() const { return lastRecalledPreset; }
    void ZsetUninit(juce::uint8 value) { uninit = value; }
    juce::uint8 ZgetUninit() const { return uninit; }

    // Interfaces 0 and 1; other numbers are ignored by the setters and read as interface 0 or 1 by
    // the getter's low bit, so no caller reaches past the two the device has.
    void ZsetDanteAddresses(int interfaceIndex, const ZDanteAddressSettings& settings);
    const ZDanteAddressSettings& ZgetDanteAddresses(int interfaceIndex) const
    {
        return danteAddresses[interfaceIndex & 1];
    }
    void ZsetDanteDHCP(int interfaceIndex, bool on);
    bool ZisDanteDHCP(int interfaceIndex) const { return ZgetDanteAddresses(interfaceIndex).dhcp != 0; }

    void ZsetDNSIp(const juce::uint8* address);
    const juce::uint8* ZgetDNSIp() const { return dnsIp; }
    void ZsetNTP(bool on) { ntp = on; }
    bool ZisNTP() const { return ntp; }
    void ZsetTimeZone(const juce::String& text) { timeZone = text; }
    const juce::String& ZgetTimeZone() const { return timeZone; }
    void ZsetConsoleApp(juce::int32 value) { consoleApp = value; }
    juce::int32 ZgetConsoleApp() const { return consoleApp; }
    void ZsetNetlistSize(juce::uint32 size) { loadedDesign.netlistSize = size; }
    juce::uint32 ZgetNetlistSize() const { return loadedDesign.netlistSize; }
    void ZsetNetlistHash(const juce::String& hash) { loadedDesign.netlistHash = hash; }
    const juce::String& ZgetNetlistHash() const { return loadedDesign.netlistHash; }
    void ZsetSchematicSize(juce::uint32 size) { loadedDesign.schematicSize = size; }
    juce::uint32 ZgetSchematicSize() const { return loadedDesign.schematicSize; }
    void ZsetSchematicHash(const juce::String& hash) { loadedDesign.schematicHash = hash; }
    const juce::String& ZgetSchematicHash() const { return loadedDesign.schematicHash; }
    void ZsetFwUpgrade(bool on) { fwUpgrade = on; }
    bool ZisFwUpgrade() const { return fwUpgrade; }
    void ZsetUpgrading(bool on) { upgrading = on; }
    bool ZisUpgrading() const { return upgrading; }

private:
    juce::String localPass;
    juce::String password0;
    juce::uint16 bootId = 0;
    ZBoardIdVersion analogBoard;
    ZBoardIdVersion panelBoard;
    juce::uint8 infoByte1 = 255;
    juce::uint8 infoByte2 = 1;
    juce::uint8 lastRecalledPreset = 0;
    juce::uint8 uninit = 0;
    ZDanteAddressSettings danteAddresses[danteInterfaceCount];
    juce::uint8 dnsIp[4] = {};
    bool ntp = false;
    juce::String timeZone;
    juce::int32 consoleApp = 0;
    ZLoadedDesignHashes loadedDesign;
    bool fwUpgrade = false;
    bool upgrading = false;

    JUCE_DECLARE_NON_COPYABLE(ZOstrelDeviceID)
};
