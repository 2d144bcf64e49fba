#include "addressing/devices/ZOstrelDeviceID.h"

#include "addressing/devices/ZDeviceXmlNames.h"
#include "foundation/network/NetworkAddressUtilities.h"

namespace names = zdevicexml;

namespace
{
juce::uint8 readByte(const juce::XmlElement& element, const char* key)
{
    return static_cast<juce::uint8>(element.getIntAttribute(key, 0) & 0xff);
}

juce::uint32 readUnsigned(const juce::XmlElement& element, const char* key)
{
    return static_cast<juce::uint32>(element.getStringAttribute(key).getLargeIntValue());
}

bool readFlag(const juce::XmlElement& element, const char* key)
{
    return element.getStringAttribute(key) == names::trueText;
}

juce::String numbered(const char* prefix, int n)
{
    return juce::String(prefix) + juce::String(n);
}
} // namespace

ZOstrelDeviceID::ZOstrelDeviceID() = default;

ZOstrelDeviceID::~ZOstrelDeviceID() = default;

bool ZOstrelDeviceID::ZloadXMLAttribute(const juce::XmlElement& e)
{
    if (!ZDeviceID::ZloadXMLAttribute(e))
        return false;
    localPass = e.getStringAttribute(names::localPass);
    password0 = e.getStringAttribute(names::password0);
    bootId = static_cast<juce::uint16>(e.getIntAttribute(names::bootId, 0) & 0xffff);
    analogBoard.id = readByte(e, names::analogId);
    analogBoard.version = readByte(e, names::analogVersion);
    panelBoard.id = readByte(e, names::panelId);
    panelBoard.version = readByte(e, names::panelVersion);
    lastRecalledPreset = readByte(e, names::lastRecalledPreset);
    uninit = readByte(e, names::uninit);
    for (int i = 0; i < 2; ++i)
    {
        ZDanteAddressSettings& dante = danteAddresses[i];
        zparseIPAddress(e.getStringAttribute(numbered(names::danteIpPrefix, i + 1)), dante.ip);
        zparseIPAddress(e.getStringAttribute(numbered(names::danteGatewayPrefix, i + 1)), dante.gateway);
        zparseIPAddress(e.getStringAttribute(numbered(names::danteSubnetPrefix, i + 1)), dante.subnetMask);
        dante.dhcp = static_cast<juce::uint8>(e.getIntAttribute(numbered(names::danteDhcpPrefix, i + 1), 0) & 0xff);
    }
    zparseIPAddress(e.getStringAttribute(names::dnsIp), dnsIp);
    ntp = readFlag(e, names::ntp);
    timeZone = e.getStringAttribute(names::timeZone);
    consoleApp = e.getIntAttribute(names::consoleApp, 0);
    netlistSize = readUnsigned(e, names::netlistSize);
    netlistHash = e.getStringAttribute(names::netlistHash);
    schematicSize = readUnsigned(e, names::schematicSize);
    schematicHash = e.getStringAttribute(names::schematicHash);
    fwUpgrade = readFlag(e, names::fwUpgrade);
    upgrading = readFlag(e, names::upgrading);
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
    if (localPass.isNotEmpty() && !zwriteAttribute(out, names::localPass, localPass))
        return false;
    if (password0.isNotEmpty() && !zwriteAttribute(out, names::password0, password0))
        return false;
    if (!zwriteAttribute(out, names::bootId, juce::String(bootId)) ||
        !zwriteAttribute(out, names::analogId, juce::String(analogBoard.id)) ||
        !zwriteAttribute(out, names::analogVersion, juce::String(analogBoard.version)) ||
        !zwriteAttribute(out, names::panelId, juce::String(panelBoard.id)) ||
        !zwriteAttribute(out, names::panelVersion, juce::String(panelBoard.version)) ||
        !zwriteAttribute(out, names::lastRecalledPreset, juce::String(lastRecalledPreset)) ||
        !zwriteAttribute(out, names::uninit, juce::String(uninit)))
        return false;
    for (int i = 0; i < 2; ++i)
    {
        const ZDanteAddressSettings& dante = danteAddresses[i];
        if (!zwriteAttribute(out, numbered(names::danteIpPrefix, i + 1), zformatDottedAddress(dante.ip)) ||
            !zwriteAttribute(out, numbered(names::danteGatewayPrefix, i + 1), zformatDottedAddress(dante.gateway)) ||
            !zwriteAttribute(out, numbered(names::danteSubnetPrefix, i + 1), zformatDottedAddress(dante.subnetMask)) ||
            !zwriteAttribute(out, numbered(names::danteDhcpPrefix, i + 1), juce::String(dante.dhcp)))
            return false;
    }
    if (!zwriteAttribute(out, names::dnsIp, zformatDottedAddress(dnsIp)) ||
        !zwriteAttribute(out, names::ntp, ntp ? names::trueText : names::falseText))
        return false;
    if (timeZone.isNotEmpty() && !zwriteAttribute(out, names::timeZone, timeZone))
        return false;
    if (!zwriteAttribute(out, names::consoleApp, juce::String(consoleApp)) ||
        !zwriteAttribute(out, names::netlistSize, juce::String(netlistSize)) ||
        !zwriteAttribute(out, names::netlistHash, netlistHash) ||
        !zwriteAttribute(out, names::schematicSize, juce::String(schematicSize)) ||
        !zwriteAttribute(out, names::schematicHash, schematicHash))
        return false;
    if (fwUpgrade && !zwriteAttribute(out, names::fwUpgrade, names::trueText))
        return false;
    if (upgrading && !zwriteAttribute(out, names::upgrading, names::trueText))
        return false;
    return true;
}
