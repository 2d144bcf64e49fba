#include "addressing/devices/ZDeviceID.h"

#include "addressing/devices/ZDeviceXmlNames.h"
#include "foundation/files/XmlFileHeader.h"
#include "foundation/network/NetworkAddressUtilities.h"
#include "foundation/text/TextUtilities.h"

namespace names = zdevicexml;

namespace
{
juce::String macText(const juce::uint8* mac)
{
    char text[24];
    std::snprintf(text, sizeof(text), "%02x-%02x-%02x-%02x-%02x-%02x", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
    return text;
}

void readAddress(const juce::XmlElement& element, const char* key, juce::uint8* address)
{
    // A missing or malformed address leaves zero bytes.
    zparseIPAddress(element.getStringAttribute(key), address);
}
} // namespace

ZDeviceID::ZDeviceID() : broadcastText("255.255.255.255") {}

ZDeviceID::~ZDeviceID()
{
    presetHashes.clear();
}

bool ZDeviceID::ZloadXML(const juce::XmlElement& element)
{
    return ZloadXMLAttribute(element);
}

bool ZDeviceID::ZloadXMLAttribute(const juce::XmlElement& element)
{
    id = element.getStringAttribute(names::id).getLargeIntValue();
    name = element.getStringAttribute(names::name);
    modelName = element.getStringAttribute(names::modelName);
    version = element.getStringAttribute(names::version);
    zparseMACAddress(element.getStringAttribute(names::mac), mac);
    readAddress(element, names::ip, ip);
    readAddress(element, names::gateway, gateway);
    readAddress(element, names::subnetMask, subnetMask);
    dhcp = static_cast<juce::uint8>(element.getIntAttribute(names::dhcp, 0) & 0xff);
    ipText = zformatDottedAddress(ip);
    for (int n = 0; n < presetHashLimit; ++n)
    {
        const juce::String hash = element.getStringAttribute(names::presetHashPrefix + juce::String(n));
        if (hash.isNotEmpty())
            presetHashes.set(n, hash);
        else
            presetHashes.remove(n);
    }
    ZcomputeBroadcastAddress();
    return true;
}

bool ZDeviceID::ZwriteXML(juce::OutputStream& out)
{
    return zwriteElement(out, names::device);
}

bool ZDeviceID::zwriteElement(juce::OutputStream& out, const char* elementName)
{
    return zwriteStringToStream(juce::String("\n<") + elementName, out) && ZwriteXMLAttribute(out) &&
           zwriteStringToStream(juce::String(">\n</") + elementName + ">", out);
}

bool ZDeviceID::ZwriteXMLAttribute(juce::OutputStream& out)
{
    if (!zwriteAttribute(out, names::id, juce::String(id)))
        return false;
    if (name.isNotEmpty() && !zwriteAttribute(out, names::name, name))
        return false;
    if (modelName.isNotEmpty() && !zwriteAttribute(out, names::modelName, modelName))
        return false;
    if (version.isNotEmpty() && !zwriteAttribute(out, names::version, version))
        return false;
    if (!zwriteAttribute(out, names::mac, macText(mac)) || !zwriteAttribute(out, names::ip, zformatDottedAddress(ip)) ||
        !zwriteAttribute(out, names::gateway, zformatDottedAddress(gateway)) ||
        !zwriteAttribute(out, names::subnetMask, zformatDottedAddress(subnetMask)) ||
        !zwriteAttribute(out, names::dhcp, juce::String(static_cast<int>(dhcp))))
        return false;
    for (int n = 0; n < presetHashLimit; ++n)
        if (presetHashes.contains(n) &&
            !zwriteAttribute(out, names::presetHashPrefix + juce::String(n), presetHashes[n]))
            return false;
    return true;
}

juce::String ZDeviceID::ZgetVersion() const
{
    return version;
}

void ZDeviceID::ZsetMacAddress(const juce::uint8* newMac)
{
    if (newMac != nullptr)
        std::copy(newMac, newMac + 6, mac);
}

void ZDeviceID::ZsetIPAddress(const juce::uint8* address)
{
    if (address == nullptr)
        return;
    std::copy(address, address + 4, ip);
    ipText = zformatDottedAddress(ip);
    ZcomputeBroadcastAddress();
}

void ZDeviceID::ZsetSubnetMask(const juce::uint8* mask)
{
    if (mask == nullptr)
        return;
    std::copy(mask, mask + 4, subnetMask);
    ZcomputeBroadcastAddress();
}

void ZDeviceID::ZsetGateway(const juce::uint8* address)
{
    if (address != nullptr)
        std::copy(address, address + 4, gateway);
}

void ZDeviceID::ZcomputeBroadcastAddress()
{
    for (int i = 0; i < 4; ++i)
        broadcast[i] = static_cast<juce::uint8>((ip[i] & subnetMask[i]) | static_cast<juce::uint8>(~subnetMask[i]));
    broadcastText = zformatDottedAddress(broadcast);
}

void ZDeviceID::ZsetPresetHash(juce::int16 presetNumber, const juce::String& hash)
{
    const int number = static_cast<juce::uint16>(presetNumber);
    if (number < presetHashLimit)
        presetHashes.set(number, hash);
}

juce::String ZDeviceID::ZgetPresetHash(juce::int16 presetNumber) const
{
    return presetHashes[static_cast<juce::uint16>(presetNumber)];
}

bool ZDeviceID::zwriteAttribute(juce::OutputStream& out, const juce::String& key, const juce::String& value)
{
    // Every value is escaped, so no text from a device or a file can add an attribute.
    return zwriteStringToStream(" " + key + "=\"" + zescapeXMLString(value) + "\"", out);
}

juce::String ZDeviceID::zformatDottedAddress(const juce::uint8* address)
{
    return juce::String(address[0]) + "." + juce::String(address[1]) + "." + juce::String(address[2]) + "." +
           juce::String(address[3]);
}
