/*
 * Extends the shared identity with the fields of an IP-to-serial adapter. Each override calls the
 * ZDeviceID version first and then handles the adapter's own fields, so the base attributes come
 * before the adapter's in the written element. ZisEqual and ZcopyFrom reach the adapter fields
 * only when the other identity is a ZIP232DeviceID, as found by dynamic_cast. The setters derive
 * the version and target address texts from their bytes.
 */
#include "addressing/devices/ZIP232DeviceID.h"

#include "addressing/XmlAttributes.h"
#include "addressing/devices/ZDeviceXmlNames.h"

namespace names = zdevicexml;

// The adapter's defaults: both names are fixed and DHCP is off, replacing the base default of on.
ZIP232DeviceID::ZIP232DeviceID()
{
    name = "LAN-232";
    modelName = "LAN-232";
    dhcp = 0;
}

ZIP232DeviceID::~ZIP232DeviceID() = default;

bool ZIP232DeviceID::ZloadXMLAttribute(const juce::XmlElement& e)
{
    if (!ZDeviceID::ZloadXMLAttribute(e))
        return false;
    // A missing attribute reads as 0, not as the constructor's default.
    ip232Version = zreadUInt8Attribute(e, names::ip232Version);
    targetPort = zreadUInt16Attribute(e, names::targetPort);
    devicePort = zreadUInt16Attribute(e, names::devicePort);
    ip232Mode = zreadUInt8Attribute(e, names::ip232Mode);
    baudRate = zreadUInt32Attribute(e, names::baudRate);
    serialParameters = zreadUInt8Attribute(e, names::ip232Parameters);
    adapterId = zreadUInt16Attribute(e, names::ip232Id);
    adapterIdType = zreadUInt8Attribute(e, names::ip232IdType);
    zreadIPAttribute(e, names::targetIp, targetIp);
    // zreadIPAttribute fills the target bytes directly, so their dotted text is rebuilt here.
    targetIpText = zformatDottedAddress(targetIp);
    return true;
}

bool ZIP232DeviceID::ZwriteXML(juce::OutputStream& out)
{
    return zwriteElement(out, names::ip232Device);
}

bool ZIP232DeviceID::ZwriteXMLAttribute(juce::OutputStream& out)
{
    // The adapter's attributes follow the base ones, each as a decimal number except the dotted
    // target address. The default serial byte is written as 3.
    return ZDeviceID::ZwriteXMLAttribute(out) &&
           zwriteXmlAttribute(out, names::ip232Version, juce::String(ip232Version)) &&
           zwriteXmlAttribute(out, names::targetIp, zformatDottedAddress(targetIp)) &&
           zwriteXmlAttribute(out, names::targetPort, juce::String(targetPort)) &&
           zwriteXmlAttribute(out, names::devicePort, juce::String(devicePort)) &&
           zwriteXmlAttribute(out, names::ip232Mode, juce::String(ip232Mode)) &&
           zwriteXmlAttribute(out, names::baudRate, juce::String(baudRate)) &&
           zwriteXmlAttribute(out, names::ip232Parameters, juce::String(serialParameters)) &&
           zwriteXmlAttribute(out, names::ip232Id, juce::String(adapterId)) &&
           zwriteXmlAttribute(out, names::ip232IdType, juce::String(adapterIdType));
}

bool ZIP232DeviceID::ZisEqual(const ZDeviceID& other) const
{
    // A non-adapter identity never equals an adapter, and the base comparison runs only after the
    // type check passes.
    const auto* o = dynamic_cast<const ZIP232DeviceID*>(&other);
    return o != nullptr && ZDeviceID::ZisEqual(other) && ip232Version == o->ip232Version &&
           std::equal(targetIp, targetIp + 4, o->targetIp) && targetPort == o->targetPort &&
           devicePort == o->devicePort && ip232Mode == o->ip232Mode && baudRate == o->baudRate &&
           serialParameters == o->serialParameters && adapterId == o->adapterId && adapterIdType == o->adapterIdType;
}

void ZIP232DeviceID::ZcopyFrom(const ZDeviceID& other, bool skipPresetHashes)
{
    // The base fields are copied from any identity, but a non-adapter source leaves the adapter
    // fields as they were.
    ZDeviceID::ZcopyFrom(other, skipPresetHashes);
    const auto* o = dynamic_cast<const ZIP232DeviceID*>(&other);
    if (o == nullptr || o == this)
        return;
    ip232Version = o->ip232Version;
    versionText = o->versionText;
    targetIpText = o->targetIpText;
    std::copy(o->targetIp, o->targetIp + 4, targetIp);
    targetPort = o->targetPort;
    devicePort = o->devicePort;
    ip232Mode = o->ip232Mode;
    baudRate = o->baudRate;
    serialParameters = o->serialParameters;
    adapterId = o->adapterId;
    adapterIdType = o->adapterIdType;
}

void ZIP232DeviceID::ZsetIP232Version(juce::uint8 value)
{
    ip232Version = value;
    // Each half is printed in decimal, so 0x1A gives "1.10".
    versionText = juce::String(value >> 4) + "." + juce::String(value & 0x0f);
}

void ZIP232DeviceID::ZsetTargetIp(const juce::uint8* address)
{
    if (address == nullptr)
        return;
    std::copy(address, address + 4, targetIp);
    targetIpText = zformatDottedAddress(targetIp);
}
