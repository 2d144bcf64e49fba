/*
 * Extends the shared identity for one processor family with passwords, board ids and versions, the
 * addresses of a fixed number of Dante interfaces, DNS, time settings, loaded-design data and
 * upgrade flags. Loading and writing call the ZDeviceID versions first and then handle the
 * family's attributes, with the Dante interfaces numbered from 1 in the keys. ZisEqual and
 * ZcopyFrom reach the family's fields only when the other identity is a ZOstrelDeviceID, as found
 * by dynamic_cast. Setters that take pointers or interface indices ignore null pointers and
 * indices out of range.
 */
#include "addressing/devices/ZOstrelDeviceID.h"

#include "addressing/XmlAttributes.h"
#include "addressing/devices/ZDeviceXmlNames.h"

namespace names = zdevicexml;

// Compares address, gateway, mask and DHCP byte by byte. Unlike ZDanteInterfaceSettings, this
// comparison includes no MAC.
bool ZDanteAddressSettings::operator==(const ZDanteAddressSettings& other) const
{
    return std::equal(ip, ip + 4, other.ip) && std::equal(gateway, gateway + 4, other.gateway) &&
           std::equal(subnetMask, subnetMask + 4, other.subnetMask) && dhcp == other.dhcp;
}

ZOstrelDeviceID::ZOstrelDeviceID() = default;

ZOstrelDeviceID::~ZOstrelDeviceID() = default;

bool ZOstrelDeviceID::ZloadXMLAttribute(const juce::XmlElement& e)
{
    if (!ZDeviceID::ZloadXMLAttribute(e))
        return false;
    localPass = e.getStringAttribute(names::localPass);
    password0 = e.getStringAttribute(names::password0);
    bootId = zreadUInt16Attribute(e, names::bootId);
    analogBoard.id = zreadUInt8Attribute(e, names::analogId);
    analogBoard.version = zreadUInt8Attribute(e, names::analogVersion);
    panelBoard.id = zreadUInt8Attribute(e, names::panelId);
    panelBoard.version = zreadUInt8Attribute(e, names::panelVersion);
    lastRecalledPreset = zreadUInt8Attribute(e, names::lastRecalledPreset);
    uninit = zreadUInt8Attribute(e, names::uninit);
    // Array index i maps to key number i + 1, so danteAddresses[0] reads the attributes from
    // DANTE_IP_1 to DANTE_DHCP_1.
    for (int i = 0; i < danteInterfaceCount; ++i)
    {
        ZDanteAddressSettings& dante = danteAddresses[i];
        zreadIPAttribute(e, znumberedKey(names::danteIpPrefix, i + 1), dante.ip);
        zreadIPAttribute(e, znumberedKey(names::danteGatewayPrefix, i + 1), dante.gateway);
        zreadIPAttribute(e, znumberedKey(names::danteSubnetPrefix, i + 1), dante.subnetMask);
        dante.dhcp = zreadUInt8Attribute(e, znumberedKey(names::danteDhcpPrefix, i + 1));
    }
    zreadIPAttribute(e, names::dnsIp, dnsIp);
    ntp = zreadFlagAttribute(e, names::ntp);
    timeZone = e.getStringAttribute(names::timeZone);
    consoleApp = zreadInt32Attribute(e, names::consoleApp);
    // The design sizes and hashes are read from this same element, not from a child element.
    loadedDesign.zreadXML(e);
    fwUpgrade = zreadFlagAttribute(e, names::fwUpgrade);
    upgrading = zreadFlagAttribute(e, names::upgrading);
    return true;
}

bool ZOstrelDeviceID::ZwriteXML(juce::OutputStream& out)
{
    return zwriteElement(out, names::ostrelDevice);
}

bool ZOstrelDeviceID::ZwriteXMLAttribute(juce::OutputStream& out)
{
    if (!ZDeviceID::ZwriteXMLAttribute(out))
        return false;
    // The passwords, like the time zone below, are written only when non-empty. A later load reads
    // an absent one back as an empty text.
    if (localPass.isNotEmpty() && !zwriteXmlAttribute(out, names::localPass, localPass))
        return false;
    if (password0.isNotEmpty() && !zwriteXmlAttribute(out, names::password0, password0))
        return false;
    if (!zwriteXmlAttribute(out, names::bootId, juce::String(bootId)) ||
        !zwriteXmlAttribute(out, names::analogId, juce::String(analogBoard.id)) ||
        !zwriteXmlAttribute(out, names::analogVersion, juce::String(analogBoard.version)) ||
        !zwriteXmlAttribute(out, names::panelId, juce::String(panelBoard.id)) ||
        !zwriteXmlAttribute(out, names::panelVersion, juce::String(panelBoard.version)) ||
        !zwriteXmlAttribute(out, names::lastRecalledPreset, juce::String(lastRecalledPreset)) ||
        !zwriteXmlAttribute(out, names::uninit, juce::String(uninit)))
        return false;
    // The same i + 1 numbering as the reader, so the keys written here are the ones loading reads
    // back.
    for (int i = 0; i < danteInterfaceCount; ++i)
    {
        const ZDanteAddressSettings& dante = danteAddresses[i];
        if (!zwriteXmlAttribute(out, znumberedKey(names::danteIpPrefix, i + 1), zformatDottedAddress(dante.ip)) ||
            !zwriteXmlAttribute(out, znumberedKey(names::danteGatewayPrefix, i + 1),
                                zformatDottedAddress(dante.gateway)) ||
            !zwriteXmlAttribute(out, znumberedKey(names::danteSubnetPrefix, i + 1),
                                zformatDottedAddress(dante.subnetMask)) ||
            !zwriteXmlAttribute(out, znumberedKey(names::danteDhcpPrefix, i + 1), juce::String(dante.dhcp)))
            return false;
    }
    if (!zwriteXmlAttribute(out, names::dnsIp, zformatDottedAddress(dnsIp)) ||
        !zwriteXmlFlagAttribute(out, names::ntp, ntp))
        return false;
    if (timeZone.isNotEmpty() && !zwriteXmlAttribute(out, names::timeZone, timeZone))
        return false;
    // loadedDesign writes its four attributes in place, between CONSOLE_APP and the upgrade flags.
    if (!zwriteXmlAttribute(out, names::consoleApp, juce::String(consoleApp)) || !loadedDesign.zwriteXML(out))
        return false;
    // A set flag is written as TRUE, and a clear flag is left out.
    if (fwUpgrade && !zwriteXmlAttribute(out, names::fwUpgrade, names::trueText))
        return false;
    if (upgrading && !zwriteXmlAttribute(out, names::upgrading, names::trueText))
        return false;
    return true;
}

bool ZOstrelDeviceID::ZisEqual(const ZDeviceID& other) const
{
    const auto* o = dynamic_cast<const ZOstrelDeviceID*>(&other);
    // Not compared: localPass, lastRecalledPreset, uninit, the loaded design and the two info
    // bytes. Two identities that differ only in these are equal.
    if (o == nullptr || !ZDeviceID::ZisEqual(other))
        return false;
    // The interfaces are compared one by one, and the first difference returns false.
    for (int i = 0; i < danteInterfaceCount; ++i)
        if (!(danteAddresses[i] == o->danteAddresses[i]))
            return false;
    return password0 == o->password0 && bootId == o->bootId && analogBoard == o->analogBoard &&
           panelBoard == o->panelBoard && std::equal(dnsIp, dnsIp + 4, o->dnsIp) && ntp == o->ntp &&
           timeZone == o->timeZone && consoleApp == o->consoleApp && fwUpgrade == o->fwUpgrade &&
           upgrading == o->upgrading;
}

void ZOstrelDeviceID::ZcopyFrom(const ZDeviceID& other, bool skipPresetHashes)
{
    ZDeviceID::ZcopyFrom(other, skipPresetHashes);
    const auto* o = dynamic_cast<const ZOstrelDeviceID*>(&other);
    if (o == nullptr || o == this)
        return;
    // localPass follows the same switch as the preset hashes: with skipPresetHashes the target
    // keeps its own.
    if (!skipPresetHashes)
        localPass = o->localPass;
    password0 = o->password0;
    bootId = o->bootId;
    analogBoard = o->analogBoard;
    panelBoard = o->panelBoard;
    // The two info bytes are copied, but this file neither reads nor writes them as XML.
    infoByte1 = o->infoByte1;
    infoByte2 = o->infoByte2;
    lastRecalledPreset = o->lastRecalledPreset;
    uninit = o->uninit;
    for (int i = 0; i < danteInterfaceCount; ++i)
        danteAddresses[i] = o->danteAddresses[i];
    std::copy(o->dnsIp, o->dnsIp + 4, dnsIp);
    ntp = o->ntp;
    timeZone = o->timeZone;
    consoleApp = o->consoleApp;
    loadedDesign = o->loadedDesign;
    fwUpgrade = o->fwUpgrade;
    upgrading = o->upgrading;
}

// A different identity family always gives false. Otherwise the result is true only when the
// upgrading flags match.
bool ZOstrelDeviceID::ZhasSameUpgrading(const ZDeviceID& other) const
{
    const auto* o = dynamic_cast<const ZOstrelDeviceID*>(&other);
    return o != nullptr && o->upgrading == upgrading;
}

void ZOstrelDeviceID::ZsetAnalogBoard(const juce::uint8* idAndVersion)
{
    // Byte 0 is taken as the board id and byte 1 as its version, so the pointer must reach two
    // bytes.
    if (idAndVersion != nullptr)
        analogBoard = {idAndVersion[0], idAndVersion[1]};
}

void ZOstrelDeviceID::ZsetPanelBoard(const juce::uint8* idAndVersion)
{
    if (idAndVersion != nullptr)
        panelBoard = {idAndVersion[0], idAndVersion[1]};
}

void ZOstrelDeviceID::ZsetDanteAddresses(int interfaceIndex, const ZDanteAddressSettings& settings)
{
    // The index is zero-based: index 0 is interface 1 in the XML keys.
    if (interfaceIndex >= 0 && interfaceIndex < danteInterfaceCount)
        danteAddresses[interfaceIndex] = settings;
}

void ZOstrelDeviceID::ZsetDanteDHCP(int interfaceIndex, bool on)
{
    if (interfaceIndex >= 0 && interfaceIndex < danteInterfaceCount)
        danteAddresses[interfaceIndex].dhcp = on ? 1 : 0;
}

void ZOstrelDeviceID::ZsetDNSIp(const juce::uint8* address)
{
    if (address != nullptr)
        std::copy(address, address + 4, dnsIp);
}
