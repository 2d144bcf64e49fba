/*
 * Reads, writes and compares the settings of one numbered Dante interface. Each attribute key is a
 * prefix from the XML names with the interface number appended, so interface 1's address is
 * DANTE_IP_1. Equality compares all five fields byte by byte.
 */
#include "addressing/devices/ZDanteInterfaceSettings.h"

#include "addressing/XmlAttributes.h"
#include "addressing/devices/ZDeviceXmlNames.h"

namespace names = zdevicexml;

bool ZDanteInterfaceSettings::operator==(const ZDanteInterfaceSettings& other) const
{
    return std::equal(mac, mac + 6, other.mac) && std::equal(ip, ip + 4, other.ip) &&
           std::equal(gateway, gateway + 4, other.gateway) &&
           std::equal(subnetMask, subnetMask + 4, other.subnetMask) && dhcp == other.dhcp;
}

void ZDanteInterfaceSettings::zreadXML(const juce::XmlElement& element, int number)
{
    zreadMACAttribute(element, znumberedKey(names::danteMacPrefix, number), mac);
    zreadIPAttribute(element, znumberedKey(names::danteIpPrefix, number), ip);
    zreadIPAttribute(element, znumberedKey(names::danteGatewayPrefix, number), gateway);
    zreadIPAttribute(element, znumberedKey(names::danteSubnetPrefix, number), subnetMask);
    // The header's default of 1 is overwritten here, so the value after a read depends only on the
    // element.
    dhcp = zreadUInt8Attribute(element, znumberedKey(names::danteDhcpPrefix, number));
}

bool ZDanteInterfaceSettings::zwriteXML(juce::OutputStream& out, int number) const
{
    // The writes are chained with &&, so the first refused write stops the rest. The MAC is
    // written as lower-case text and the three addresses as dotted text.
    return zwriteXmlAttribute(out, znumberedKey(names::danteMacPrefix, number), zformatLowerCaseMAC(mac)) &&
           zwriteXmlAttribute(out, znumberedKey(names::danteIpPrefix, number), zformatDottedAddress(ip)) &&
           zwriteXmlAttribute(out, znumberedKey(names::danteGatewayPrefix, number), zformatDottedAddress(gateway)) &&
           zwriteXmlAttribute(out, znumberedKey(names::danteSubnetPrefix, number),
                              zformatDottedAddress(subnetMask)) &&
           zwriteXmlAttribute(out, znumberedKey(names::danteDhcpPrefix, number), juce::String(dhcp));
}
