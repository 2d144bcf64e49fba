#pragma once

#include "addressing/devices/ZDeviceID.h"

// Identifier and version of one board of an earlier-family device.
struct ZBoardIdVersion
{
    juce::uint8 id = 0;
    juce::uint8 version = 0;
};

// The address settings of one Dante interface, without its MAC.
struct ZDanteAddressSettings
{
    juce::uint8 ip[4] = {};
    juce::uint8 gateway[4] = {};
    juce::uint8 subnetMask[4] = {};
    juce::uint8 dhcp = 1;
};

// The identity of one device of the earlier processor family: the shared identity plus the
// family's passwords, boards, Dante interfaces, network time settings and what was loaded into it.
// The PC itself is announced to the devices with an identity of this kind.
class ZOstrelDeviceID : public ZDeviceID
{
public:
    ZOstrelDeviceID();
    ~ZOstrelDeviceID() override;

    bool ZloadXMLAttribute(const juce::XmlElement& element) override;
    bool ZwriteXML(juce::OutputStream& out) override;
    bool ZwriteXMLAttribute(juce::OutputStream& out) override;

    juce::uint16 ZgetBootId() const { return bootId; }
    const ZBoardIdVersion& ZgetPanelBoard() const { return panelBoard; }
    const ZDanteAddressSettings& ZgetDanteAddresses(int interfaceIndex) const
    {
        return danteAddresses[interfaceIndex & 1];
    }
    juce::uint32 ZgetNetlistSize() const { return netlistSize; }
    bool ZisNTP() const { return ntp; }
    void ZsetNetlistHash(const juce::String& hash) { netlistHash = hash; }
    void ZsetSchematicHash(const juce::String& hash) { schematicHash = hash; }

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
    ZDanteAddressSettings danteAddresses[2];
    juce::uint8 dnsIp[4] = {};
    bool ntp = false;
    juce::String timeZone;
    juce::int32 consoleApp = 0;
    juce::uint32 netlistSize = 0;
    juce::String netlistHash;
    juce::uint32 schematicSize = 0;
    juce::String schematicHash;
    bool fwUpgrade = false;
    bool upgrading = false;

    JUCE_DECLARE_NON_COPYABLE(ZOstrelDeviceID)
};
