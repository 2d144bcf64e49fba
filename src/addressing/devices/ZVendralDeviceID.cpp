/*
 * Reads, writes, compares and copies the identity of a device that carries two Dante interfaces,
 * layering its own fields over the shared identity that ZDeviceID handles. The attribute reader
 * and writer and the comparison run the base version first and return false when it fails, so no
 * device-specific attribute is touched or written after a base failure. The interfaces sit at
 * indexes 0 and 1 here but are numbered 1 and 2 in the XML. The loaded-design record, the presets
 * size and the presets hash travel with XML and copies but not with comparisons.
 */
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
    // The design record and presets values are read after the base attributes succeed; the base
    // reader alone decides whether the element is rejected.
    loadedDesign.zreadXML(e);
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
    // Interfaces are written before the design and presets attributes; the first failed write
    // stops the whole element with false.
    for (int i = 0; i < danteInterfaceCount; ++i)
        if (!danteInterfaces[i].zwriteXML(out, i + 1))
            return false;
    // The && chain stops at the first failed write, so a failure on the design record leaves both
    // presets attributes unwritten.
    return loadedDesign.zwriteXML(out) && zwriteXmlAttribute(out, names::presetsSize, juce::String(presetsSize)) &&
           zwriteXmlAttribute(out, names::presetsHash, presetsHash);
}

bool ZVendralDeviceID::ZisEqual(const ZDeviceID& other) const
{
    // A device of another family fails the cast and compares unequal even when its shared identity
    // matches.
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
    // The base fields are copied even when the other device is of another family; only the fields
    // below depend on the cast.
    ZDeviceID::ZcopyFrom(other, skipPresetHashes);
    const auto* o = dynamic_cast<const ZVendralDeviceID*>(&other);
    // Copying from itself returns here, after the base copy has already run.
    if (o == nullptr || o == this)
        return;
    for (int i = 0; i < danteInterfaceCount; ++i)
        danteInterfaces[i] = o->danteInterfaces[i];
    // With skipPresetHashes the interfaces are still taken, but the design record and presets
    // values stay as they were.
    if (skipPresetHashes)
        return;
    loadedDesign = o->loadedDesign;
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
    // An index other than 0 or 1 is ignored without any report.
    if (interfaceIndex >= 0 && interfaceIndex < danteInterfaceCount)
        danteInterfaces[interfaceIndex] = settings;
}
