#include "addressing/devices/ZVendralDeviceID.h"

#include "addressing/XmlAttributes.h"
#include "addressing/devices/ZDeviceXmlNames.h"

namespace names = zdevicexml;

ZVendralDeviceID::ZVendralDeviceID() = default;

ZVendralDeviceID::~ZVendralDeviceID() = default;

bool ZVendralDeviceID::ZloadXMLAttribute(const juce::XmlElement& e)
{
    if (!ZDeviceID::ZloadXMLAttribute(e))
        return false;
    netlistSize = zreadUInt32Attribute(e, names::netlistSize);
    netlistHash = e.getStringAttribute(names::netlistHash);
    schematicSize = zreadUInt32Attribute(e, names::schematicSize);
    schematicHash = e.getStringAttribute(names::schematicHash);
    presetsSize = zreadUInt32Attribute(e, names::presetsSize);
    presetsHash = e.getStringAttribute(names::presetsHash);
    for (int i = 0; i < danteInterfaceCount; ++i)
        danteInterfaces[i].zreadXML(e, i + 1);
    return true;
}

bool ZVendralDeviceID::ZwriteXML(juce::OutputStream& out)
{
    return zwriteElement(out, names::vendralDevice);
}

bool ZVendralDeviceID::ZwriteXMLAttribute(juce::OutputStream& out)
{
    if (!ZDeviceID::ZwriteXMLAttribute(out))
        return false;
    for (int i = 0; i < danteInterfaceCount; ++i)
        if (!danteInterfaces[i].zwriteXML(out, i + 1))
            return false;
    return zwriteXmlAttribute(out, names::netlistSize, juce::String(netlistSize)) &&
           zwriteXmlAttribute(out, names::netlistHash, netlistHash) &&
           zwriteXmlAttribute(out, names::schematicSize, juce::String(schematicSize)) &&
           zwriteXmlAttribute(out, names::schematicHash, schematicHash) &&
           zwriteXmlAttribute(out, names::presetsSize, juce::String(presetsSize)) &&
           zwriteXmlAttribute(out, names::presetsHash, presetsHash);
}

bool ZVendralDeviceID::ZisEqual(const ZDeviceID& other) const
{
    const auto* o = dynamic_cast<const ZVendralDeviceID*>(&other);
    if (o == nullptr || !ZDeviceID::ZisEqual(other))
        return false;
    for (int i = 0; i < danteInterfaceCount; ++i)
        if (danteInterfaces[i] != o->danteInterfaces[i])
            return false;
    return true;
}

void ZVendralDeviceID::ZcopyFrom(const ZDeviceID& other, bool skipPresetHashes)
{
    ZDeviceID::ZcopyFrom(other, skipPresetHashes);
    const auto* o = dynamic_cast<const ZVendralDeviceID*>(&other);
    if (o == nullptr || o == this)
        return;
    for (int i = 0; i < danteInterfaceCount; ++i)
        danteInterfaces[i] = o->danteInterfaces[i];
    if (skipPresetHashes)
        return;
    netlistSize = o->netlistSize;
    netlistHash = o->netlistHash;
    schematicSize = o->schematicSize;
    schematicHash = o->schematicHash;
    presetsSize = o->presetsSize;
    presetsHash = o->presetsHash;
}

void ZVendralDeviceID::ZsetDanteMac1(const juce::uint8* mac)
{
    if (mac != nullptr)
        std::copy(mac, mac + 6, danteInterfaces[0].mac);
}

void ZVendralDeviceID::ZsetDanteInterface(int interfaceIndex, const ZDanteInterfaceSettings& settings)
{
    if (interfaceIndex >= 0 && interfaceIndex < danteInterfaceCount)
        danteInterfaces[interfaceIndex] = settings;
}
