/*
 * Implements the shared device identity: loading it from an XML element's attributes, writing it
 * back as one element, comparing, copying, and keeping the derived address texts in step with the
 * address bytes. ZloadXML hands off to the virtual ZloadXMLAttribute. ZwriteXML goes through
 * zwriteElement to the virtual ZwriteXMLAttribute, so derived identities extend both by overriding
 * them and calling the base first. ipText and broadcastText are cached texts of ip and broadcast,
 * refreshed by loading and by the ip and mask setters. The status, proxy and progress fields stay
 * in memory only and are never written.
 */
#include "addressing/devices/ZDeviceID.h"

#include "addressing/XmlAttributes.h"
#include "addressing/devices/ZDeviceXmlNames.h"
#include "foundation/text/TextUtilities.h"

namespace names = zdevicexml;

// This text matches the header's all-255 broadcast bytes. It is also what ZcomputeBroadcastAddress
// gives for a zero address and a zero mask, since (0 & 0) | ~0 is 255 in each byte.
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
    // Each field is assigned from the element, so an absent attribute resets its field instead of
    // keeping the earlier value.
    id = zreadInt64Attribute(element, names::id);
    name = element.getStringAttribute(names::name);
    modelName = element.getStringAttribute(names::modelName);
    version = element.getStringAttribute(names::version);
    zreadMACAttribute(element, names::mac, mac);
    zreadIPAttribute(element, names::ip, ip);
    zreadIPAttribute(element, names::gateway, gateway);
    zreadIPAttribute(element, names::subnetMask, subnetMask);
    dhcp = zreadUInt8Attribute(element, names::dhcp);
    // zreadIPAttribute fills the bytes directly rather than through ZsetIPAddress, so the dotted
    // text must be rebuilt here.
    ipText = zformatDottedAddress(ip);
    // Each slot from 0 to 199 is checked. A non-empty PRESET_HASH_n replaces slot n, and an absent
    // or empty one removes it, so no hash from an earlier load survives.
    for (int n = 0; n < presetHashLimit; ++n)
    {
        const juce::String hash = element.getStringAttribute(znumberedKey(names::presetHashPrefix, n));
        if (hash.isNotEmpty())
            presetHashes.set(n, hash);
        else
            presetHashes.remove(n);
    }
    // The broadcast address depends on both ip and subnetMask, so it is computed only after both
    // have been read.
    ZcomputeBroadcastAddress();
    return true;
}

bool ZDeviceID::ZwriteXML(juce::OutputStream& out)
{
    return zwriteElement(out, names::device);
}

bool ZDeviceID::zwriteElement(juce::OutputStream& out, const char* elementName)
{
    // Writes an empty element: the opening tag, the attributes from the virtual
    // ZwriteXMLAttribute, then the closing tag. A refused write stops the chain and may leave a
    // partial element in out.
    return zwriteStringToStream(juce::String("\n<") + elementName, out) && ZwriteXMLAttribute(out) &&
           zwriteStringToStream(juce::String(">\n</") + elementName + ">", out);
}

bool ZDeviceID::ZwriteXMLAttribute(juce::OutputStream& out)
{
    // id is always written, but the three texts only when non-empty. A reader then finds no
    // attribute and reads back an empty text.
    if (!zwriteXmlAttribute(out, names::id, juce::String(id)))
        return false;
    if (name.isNotEmpty() && !zwriteXmlAttribute(out, names::name, name))
        return false;
    if (modelName.isNotEmpty() && !zwriteXmlAttribute(out, names::modelName, modelName))
        return false;
    if (version.isNotEmpty() && !zwriteXmlAttribute(out, names::version, version))
        return false;
    // dhcp is widened to int so it is written as its decimal number.
    if (!zwriteXmlAttribute(out, names::mac, zformatLowerCaseMAC(mac)) ||
        !zwriteXmlAttribute(out, names::ip, zformatDottedAddress(ip)) ||
        !zwriteXmlAttribute(out, names::gateway, zformatDottedAddress(gateway)) ||
        !zwriteXmlAttribute(out, names::subnetMask, zformatDottedAddress(subnetMask)) ||
        !zwriteXmlAttribute(out, names::dhcp, juce::String(static_cast<int>(dhcp))))
        return false;
    // Hashes are written in ascending slot order, and only for slots present in the map.
    for (int n = 0; n < presetHashLimit; ++n)
        if (presetHashes.contains(n) &&
            !zwriteXmlAttribute(out, znumberedKey(names::presetHashPrefix, n), presetHashes[n]))
            return false;
    return true;
}

bool ZDeviceID::ZisEqual(const ZDeviceID& other) const
{
    return id == other.id && name == other.name && modelName == other.modelName && version == other.version &&
           std::equal(mac, mac + 6, other.mac) && std::equal(ip, ip + 4, other.ip) &&
           std::equal(gateway, gateway + 4, other.gateway) &&
           std::equal(subnetMask, subnetMask + 4, other.subnetMask) && dhcp == other.dhcp;
}

void ZDeviceID::ZcopyFrom(const ZDeviceID& other, bool skipPresetHashes)
{
    // Copying onto itself must stop here, because the hash step below would clear the very map it
    // then iterates.
    if (&other == this)
        return;
    id = other.id;
    name = other.name;
    modelName = other.modelName;
    version = other.version;
    // The texts are copied as stored, not rebuilt from the copied bytes.
    ipText = other.ipText;
    broadcastText = other.broadcastText;
    std::copy(other.mac, other.mac + 6, mac);
    std::copy(other.ip, other.ip + 4, ip);
    std::copy(other.gateway, other.gateway + 4, gateway);
    std::copy(other.subnetMask, other.subnetMask + 4, subnetMask);
    std::copy(other.broadcast, other.broadcast + 4, broadcast);
    dhcp = other.dhcp;
    // With skipPresetHashes the target's own hashes stay exactly as they were, neither cleared nor
    // merged.
    if (skipPresetHashes)
        return;
    // Clearing first makes the map an exact copy, so slots that other lacks are dropped.
    presetHashes.clear();
    for (juce::HashMap<int, juce::String>::Iterator entry(other.presetHashes); entry.next();)
        presetHashes.set(entry.getKey(), entry.getValue());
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
    // A new mask changes the broadcast address but not ipText.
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
    // The uint16 cast turns a negative number into 32768 or more, so it fails the limit check like
    // 200 and up. For example, -1 becomes 65535.
    const int number = static_cast<juce::uint16>(presetNumber);
    if (number < presetHashLimit)
        presetHashes.set(number, hash);
}

juce::String ZDeviceID::ZgetPresetHash(juce::int16 presetNumber) const
{
    // The same cast applies here. An unknown or negative number returns the map's default value,
    // an empty text.
    return presetHashes[static_cast<juce::uint16>(presetNumber)];
}

bool ZDeviceID::ZsetStatusBit6(bool on)
{
    const juce::uint32 before = statusFlags;
    statusFlags = on ? (statusFlags | (1u << 6)) : (statusFlags & ~(1u << 6));
    return statusFlags != before;
}

bool ZDeviceID::ZsetProxyFlags(juce::uint32 mask, bool on)
{
    const juce::uint32 before = proxyFlags;
    // With proxyFlags 0b0011, mask 0b0110 and on false, the word becomes 0b0001 and the result is
    // true.
    proxyFlags = on ? (proxyFlags | mask) : (proxyFlags & ~mask);
    return proxyFlags != before;
}

bool ZDeviceID::ZgetClockState(bool& ahead) const
{
    ahead = (proxyFlags & (1u << 4)) != 0;
    return (proxyFlags & (1u << 1)) != 0;
}

void ZDeviceID::ZsetProgress(const juce::String& text, double fraction)
{
    // Sets bit 0, the bit ZisProgressActive tests. ZclearProgress clears it along with the text
    // and fraction. The fraction is stored without a range check.
    proxyFlags |= progressFlag;
    progressText = text;
    progressFraction = fraction;
}

void ZDeviceID::ZclearProgress()
{
    proxyFlags &= ~progressFlag;
    progressText.clear();
    progressFraction = 0.0;
}
