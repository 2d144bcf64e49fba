/*
 * Loads and writes a Dante device identity as attributes of one element, compares and copies it,
 * and guards the per-interface arrays by number. Loading, writing, comparing and copying each
 * handle the ZDeviceID part first; loading, writing and comparing stop when that part fails.
 * Interface attributes are keyed by a prefix plus the interface number, and the interface count
 * decides how many rows are loaded, written, compared and copied. The available sample rates and
 * encodings travel as blank-separated decimal lists.
 */
#include "addressing/devices/ZDanteDeviceID.h"

#include "addressing/XmlAttributes.h"
#include "addressing/devices/ZDeviceXmlNames.h"
#include "foundation/logs/ZSystemLog.h"

namespace names = zdevicexml;

namespace
{
// Vertical tab and form feed do not split items. "4\f8" is one item and reads as 4, because the
// digits stop at the form feed.
bool isListSeparator(juce::juce_wchar c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// Every separator ends an item, so separators in a row give empty items, which read as 0.
juce::Array<juce::int64> readList(const juce::XmlElement& element, const char* key)
{
    juce::Array<juce::int64> list;
    const juce::String text = element.getStringAttribute(key);
    // Without this check, an empty attribute would give a list with one 0 item instead of an empty
    // list.
    if (text.isEmpty())
        return list;
    auto start = text.getCharPointer();
    // Example: "48000  96000" gives 48000, 0, 96000, and a trailing blank would add a final 0.
    for (auto p = start;; ++p)
    {
        if (*p == 0 || isListSeparator(*p))
        {
            // The item is the text from start up to, but not including, p.
            list.add(zparseDecimalInt64(juce::String(start, p)));
            if (*p == 0)
                break;
            start = p + 1;
        }
    }
    return list;
}

// An empty list writes an empty value, which readList turns back into an empty list.
juce::String listText(const juce::Array<juce::int64>& list)
{
    juce::StringArray items;
    for (auto value : list)
        items.add(juce::String(value));
    return items.joinIntoString(" ");
}

// A null source leaves the target's bytes as they were. The count is 6 for a MAC and 4 for an IPv4
// address.
void copyBytes(const juce::uint8* from, juce::uint8* to, int count)
{
    if (from != nullptr)
        std::copy(from, from + count, to);
}
} // namespace

ZDanteDeviceID::ZDanteDeviceID() = default;

ZDanteDeviceID::~ZDanteDeviceID() = default;

// Returns false with every Dante field untouched when the shared part fails. Otherwise each field
// read here is overwritten even if its attribute is absent: numbers become 0, texts empty and
// flags false.
bool ZDanteDeviceID::ZloadXMLAttribute(const juce::XmlElement& e)
{
    if (!ZDeviceID::ZloadXMLAttribute(e))
        return false;
    danteManufacturerId = zreadInt64Attribute(e, names::danteManufacturerId);
    danteModelId = zreadInt64Attribute(e, names::danteModelId);
    danteVendorName = e.getStringAttribute(names::danteVendorName);
    danteProductType = e.getStringAttribute(names::danteProductType);
    danteProductVersion = e.getStringAttribute(names::danteProductVersion);
    danteModelName = e.getStringAttribute(names::danteModelName);
    danteSoftwareVersion = e.getStringAttribute(names::danteSoftwareVersion);
    danteFirmwareVersion = e.getStringAttribute(names::danteFirmwareVersion);
    sampleRate = zreadInt64Attribute(e, names::danteSampleRate);
    availableSampleRates = readList(e, names::danteAvailableSampleRates);
    encoding = zreadInt64Attribute(e, names::danteEncoding);
    availableEncodings = readList(e, names::danteAvailableEncodings);
    // Written unsigned: the low 32 bits keep a mask with its top bit set.
    capabilityMask = zreadUInt32Attribute(e, names::danteCapabilityMask);
    numInputs = zreadInt32Attribute(e, names::danteNumInputs);
    numOutputs = zreadInt32Attribute(e, names::danteNumOutputs);
    clockPreferredMaster = zreadFlagAttribute(e, names::danteClockPreferredMaster);
    clockSlaveOnly = zreadFlagAttribute(e, names::danteClockSlaveOnly);
    // Going through the setter holds the count to 0 to 2 before it bounds the loop over the
    // interface arrays, so "5" loads two interfaces and "-1" loads none.
    ZsetNumInterfaces(zreadInt32Attribute(e, names::danteNumInterfaces));
    // Rows at or past the count are not read and keep whatever bytes they held before.
    for (int i = 0; i < numInterfaces; ++i)
    {
        zreadMACAttribute(e, znumberedKey(names::danteMacAddressPrefix, i), interfaceMac[i]);
        zreadIPAttribute(e, znumberedKey(names::danteIpAddressPrefix, i), interfaceIp[i]);
        zreadIPAttribute(e, znumberedKey(names::danteSubnetPrefix, i), interfaceSubnetMask[i]);
        zreadIPAttribute(e, znumberedKey(names::danteGatewayPrefix, i), interfaceGateway[i]);
        zreadIPAttribute(e, znumberedKey(names::danteDnsPrefix, i), interfaceDns[i]);
        interfaceDhcp[i] = zreadFlagAttribute(e, znumberedKey(names::danteDhcpPrefix, i));
    }
    return true;
}

bool ZDanteDeviceID::ZwriteXML(juce::OutputStream& out)
{
    return zwriteElement(out, names::danteDevice);
}

bool ZDanteDeviceID::ZwriteXMLAttribute(juce::OutputStream& out)
{
    if (!ZDeviceID::ZwriteXMLAttribute(out))
        return false;
    // The maker and model numbers are left out when 0, and an absent attribute reads back as 0, so
    // the round trip keeps them.
    if (danteManufacturerId != 0 &&
        !zwriteXmlAttribute(out, names::danteManufacturerId, juce::String(danteManufacturerId)))
        return false;
    if (danteModelId != 0 && !zwriteXmlAttribute(out, names::danteModelId, juce::String(danteModelId)))
        return false;
    const std::pair<const char*, const juce::String*> texts[] = {
        {names::danteVendorName, &danteVendorName},         {names::danteProductType, &danteProductType},
        {names::danteProductVersion, &danteProductVersion}, {names::danteModelName, &danteModelName},
        {names::danteSoftwareVersion, &danteSoftwareVersion}, {names::danteFirmwareVersion, &danteFirmwareVersion},
    };
    // Empty texts are left out for the same reason: an absent attribute reads back as empty.
    for (const auto& [key, text] : texts)
        if (text->isNotEmpty() && !zwriteXmlAttribute(out, key, *text))
            return false;
    // Sample rate, encoding and capability mask are always written, even when 0. The mask is
    // written as unsigned decimal, matching the unsigned reader.
    if (!zwriteXmlAttribute(out, names::danteSampleRate, juce::String(sampleRate)) ||
        !zwriteXmlAttribute(out, names::danteEncoding, juce::String(encoding)) ||
        !zwriteXmlAttribute(out, names::danteCapabilityMask, juce::String(capabilityMask)))
        return false;
    // The clock flags appear only when set, and their absence reads back as false.
    if (clockPreferredMaster && !zwriteXmlAttribute(out, names::danteClockPreferredMaster, names::trueText))
        return false;
    if (clockSlaveOnly && !zwriteXmlAttribute(out, names::danteClockSlaveOnly, names::trueText))
        return false;
    // The interface count written here is the one already held within 0 to 2, so the reader sees
    // the same number of rows this loop writes.
    if (!zwriteXmlAttribute(out, names::danteNumInputs, juce::String(numInputs)) ||
        !zwriteXmlAttribute(out, names::danteNumOutputs, juce::String(numOutputs)) ||
        !zwriteXmlAttribute(out, names::danteNumInterfaces, juce::String(numInterfaces)))
        return false;
    // Each interface writes its six attributes in a fixed order, and the first failing write ends
    // the whole element with false.
    for (int i = 0; i < numInterfaces; ++i)
        if (!zwriteXmlAttribute(out, znumberedKey(names::danteMacAddressPrefix, i),
                                zformatLowerCaseMAC(interfaceMac[i])) ||
            !zwriteXmlAttribute(out, znumberedKey(names::danteIpAddressPrefix, i),
                                zformatDottedAddress(interfaceIp[i])) ||
            !zwriteXmlAttribute(out, znumberedKey(names::danteSubnetPrefix, i),
                                zformatDottedAddress(interfaceSubnetMask[i])) ||
            !zwriteXmlAttribute(out, znumberedKey(names::danteGatewayPrefix, i),
                                zformatDottedAddress(interfaceGateway[i])) ||
            !zwriteXmlAttribute(out, znumberedKey(names::danteDnsPrefix, i), zformatDottedAddress(interfaceDns[i])) ||
            !zwriteXmlFlagAttribute(out, znumberedKey(names::danteDhcpPrefix, i), interfaceDhcp[i]))
            return false;
    // The lists come last and are always present, even when empty.
    return zwriteXmlAttribute(out, names::danteAvailableSampleRates, listText(availableSampleRates)) &&
           zwriteXmlAttribute(out, names::danteAvailableEncodings, listText(availableEncodings));
}

bool ZDanteDeviceID::ZisEqual(const ZDeviceID& other) const
{
    // An identity of any other kind is never equal, and the shared part must match as well.
    const auto* o = dynamic_cast<const ZDanteDeviceID*>(&other);
    if (o == nullptr || !ZDeviceID::ZisEqual(other))
        return false;
    if (numInputs != o->numInputs || numOutputs != o->numOutputs || numInterfaces != o->numInterfaces ||
        danteVendorName != o->danteVendorName || danteProductType != o->danteProductType ||
        danteProductVersion != o->danteProductVersion || danteModelName != o->danteModelName ||
        danteSoftwareVersion != o->danteSoftwareVersion || danteFirmwareVersion != o->danteFirmwareVersion ||
        sampleRate != o->sampleRate || encoding != o->encoding || capabilityMask != o->capabilityMask ||
        clockPreferredMaster != o->clockPreferredMaster || clockSlaveOnly != o->clockSlaveOnly)
        return false;
    // The counts were compared above, so both sides walk the same rows, and rows past the count
    // are ignored.
    for (int i = 0; i < numInterfaces; ++i)
        if (!std::equal(interfaceMac[i], interfaceMac[i] + 6, o->interfaceMac[i]) ||
            !std::equal(interfaceIp[i], interfaceIp[i] + 4, o->interfaceIp[i]) ||
            !std::equal(interfaceSubnetMask[i], interfaceSubnetMask[i] + 4, o->interfaceSubnetMask[i]) ||
            !std::equal(interfaceGateway[i], interfaceGateway[i] + 4, o->interfaceGateway[i]) ||
            !std::equal(interfaceDns[i], interfaceDns[i] + 4, o->interfaceDns[i]) ||
            interfaceDhcp[i] != o->interfaceDhcp[i])
            return false;
    return true;
}

void ZDanteDeviceID::ZcopyFrom(const ZDeviceID& other, bool skipPresetHashes)
{
    // The shared part is copied before the type check, so a source of another kind still hands
    // over its shared fields.
    ZDeviceID::ZcopyFrom(other, skipPresetHashes);
    const auto* o = dynamic_cast<const ZDanteDeviceID*>(&other);
    // Copying from itself stops here, after the shared copy.
    if (o == nullptr || o == this)
        return;
    danteVendorName = o->danteVendorName;
    danteProductType = o->danteProductType;
    danteProductVersion = o->danteProductVersion;
    danteModelName = o->danteModelName;
    danteSoftwareVersion = o->danteSoftwareVersion;
    danteFirmwareVersion = o->danteFirmwareVersion;
    numInputs = o->numInputs;
    numOutputs = o->numOutputs;
    // The count is copied before the loop because it bounds the row copy. Rows at or past it keep
    // the target's own bytes.
    numInterfaces = o->numInterfaces;
    sampleRate = o->sampleRate;
    availableSampleRates = o->availableSampleRates;
    encoding = o->encoding;
    availableEncodings = o->availableEncodings;
    capabilityMask = o->capabilityMask;
    clockPreferredMaster = o->clockPreferredMaster;
    clockSlaveOnly = o->clockSlaveOnly;
    for (int i = 0; i < numInterfaces; ++i)
    {
        copyBytes(o->interfaceMac[i], interfaceMac[i], 6);
        copyBytes(o->interfaceIp[i], interfaceIp[i], 4);
        copyBytes(o->interfaceSubnetMask[i], interfaceSubnetMask[i], 4);
        copyBytes(o->interfaceGateway[i], interfaceGateway[i], 4);
        copyBytes(o->interfaceDns[i], interfaceDns[i], 4);
        interfaceDhcp[i] = o->interfaceDhcp[i];
    }
}

// For example, -3 gives 0 and 7 gives 2.
void ZDanteDeviceID::ZsetNumInterfaces(juce::int32 count)
{
    numInterfaces = juce::jlimit(0, interfaceLimit, count);
}

// Checks against the array size, not numInterfaces, so interface 1 can be set or read while the
// count is 0 or 1.
bool ZDanteDeviceID::isValidInterface(int interfaceNumber, const char* operation) const
{
    if (interfaceNumber >= 0 && interfaceNumber < interfaceLimit)
        return true;
    // The line reads like "ZDanteDeviceID->ZgetDanteDeviceIP: Invalid interface Number 5".
    zwriteSystemLog(ZLOG_ERROR, juce::String("ZDanteDeviceID->") + operation + ": Invalid interface Number " +
                                    juce::String(interfaceNumber));
    return false;
}

// A null mac leaves the stored bytes unchanged, and the same holds for the address setters below.
void ZDanteDeviceID::ZsetDanteDeviceMac(int n, const juce::uint8* mac)
{
    if (isValidInterface(n, "ZsetDanteDeviceMac"))
        copyBytes(mac, interfaceMac[n], 6);
}

const juce::uint8* ZDanteDeviceID::ZgetDanteDeviceMac(int n) const
{
    // The pointer addresses this object's own 6 bytes, so later setters or loads change what it
    // shows.
    return isValidInterface(n, "ZgetDanteDeviceMac") ? interfaceMac[n] : nullptr;
}

void ZDanteDeviceID::ZsetDanteDeviceIP(int n, const juce::uint8* address)
{
    if (isValidInterface(n, "ZsetDanteDeviceIP"))
        copyBytes(address, interfaceIp[n], 4);
}

const juce::uint8* ZDanteDeviceID::ZgetDanteDeviceIP(int n) const
{
    return isValidInterface(n, "ZgetDanteDeviceIP") ? interfaceIp[n] : nullptr;
}

void ZDanteDeviceID::ZsetDanteDeviceSubnetMask(int n, const juce::uint8* mask)
{
    if (isValidInterface(n, "ZsetDanteDeviceSubnetMask"))
        copyBytes(mask, interfaceSubnetMask[n], 4);
}

const juce::uint8* ZDanteDeviceID::ZgetDanteDeviceSubnetMask(int n) const
{
    return isValidInterface(n, "ZgetDanteDeviceSubnetMask") ? interfaceSubnetMask[n] : nullptr;
}

void ZDanteDeviceID::ZsetDanteDeviceGateway(int n, const juce::uint8* address)
{
    if (isValidInterface(n, "ZsetDanteDeviceGateway"))
        copyBytes(address, interfaceGateway[n], 4);
}

const juce::uint8* ZDanteDeviceID::ZgetDanteDeviceGateway(int n) const
{
    return isValidInterface(n, "ZgetDanteDeviceGateway") ? interfaceGateway[n] : nullptr;
}

void ZDanteDeviceID::ZsetDanteDeviceDNS(int n, const juce::uint8* address)
{
    if (isValidInterface(n, "ZsetDanteDeviceDNS"))
        copyBytes(address, interfaceDns[n], 4);
}

const juce::uint8* ZDanteDeviceID::ZgetDanteDeviceDNS(int n) const
{
    return isValidInterface(n, "ZgetDanteDeviceDNS") ? interfaceDns[n] : nullptr;
}

void ZDanteDeviceID::ZsetDanteDeviceDHCP(int n, bool on)
{
    if (isValidInterface(n, "ZsetDanteDeviceDHCP"))
        interfaceDhcp[n] = on;
}

bool ZDanteDeviceID::ZgetDanteDeviceDHCP(int n) const
{
    // An invalid number gives false, the same answer as a cleared flag.
    return isValidInterface(n, "ZgetDanteDeviceDHCP") && interfaceDhcp[n];
}
