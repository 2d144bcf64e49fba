/*
 * Saves and reloads the address of one parameter on outside equipment as XML, compares it with
 * other parameter addresses, builds its keys, and converts values between raw, shown and range
 * forms. The key attributes live in the keyAttributes member, and the second base class loads and
 * saves its own part of the same element. XML output is written in a fixed order: the element
 * opening, the first base's part, one line per key attribute, the second base's part, then the
 * closing tag. Keys come from hashing the key attribute bytes: ZcomputeParameterKey stores the
 * 64-bit key, and an unset key is hashed on demand when comparing. Conversions check the value
 * table first when one is set, and otherwise fall back to decimal scaling or a linear map between
 * minimum..maximum and the caller's range.
 */
#include "addressing/equipment/ZDSPGenericParameterID.h"

#include "addressing/XmlAttributes.h"
#include "addressing/equipment/EquipmentXml.h"
#include "addressing/equipment/EquipmentXmlNames.h"
#include "addressing/equipment/ParameterValueConversions.h"
#include "addressing/equipment/TypedValueCodes.h"
#include "addressing/equipment/ZGenericValueLookup.h"
#include "addressing/parameters/ParameterTextNumbers.h"
#include "foundation/files/XmlFileHeader.h"
#include "foundation/network/NetworkAddressUtilities.h"
#include "foundation/text/Hashes.h"
#include "foundation/text/TextUtilities.h"

namespace names = zequipmentxml;

namespace
{
// One KEY_ATTR line: both attributes are followed by a blank, the content is one blank.
juce::String keyAttributeLine(const ZDeviceGenericParameterID& list, int index)
{
    // String entries are XML-escaped so their text cannot break the value attribute; entries of
    // other types are formatted but not escaped.
    const int code = list.ZgetTypeCode(index);
    auto text = zformatTypedValueText(code, list.ZgetValueData(index), list.ZgetLength(index));
    if (code == ztypeString)
        text = zescapeXMLString(text);
    return juce::String("\n<") + names::keyAttribute + " " + names::type + "=\"" + juce::String(code) + "\" " +
           names::value + "=\"" + text + "\" > </" + names::keyAttribute + ">";
}
} // namespace

ZDSPGenericParameterID::ZDSPGenericParameterID() = default;

ZDSPGenericParameterID::~ZDSPGenericParameterID() = default;

bool ZDSPGenericParameterID::ZloadDSPParamXMLAttribute(const juce::XmlElement& element)
{
    // The first base reads the common attributes first; its result is ignored, and this load
    // always answers true.
    ZDSPParameterID::ZloadDSPParamXMLAttribute(element);
    ipAddress = element.getStringAttribute(names::ip);
    // A missing attribute leaves periodic reading on, so only an exact false text turns it off;
    // saving writes the attribute only when it is off.
    periodicRead = element.getStringAttribute(names::periodicRead) != names::falseText;
    // The id is read as an int and truncated to 16 bits.
    devicePermanentId = static_cast<juce::uint16>(zreadIdAttribute(element, names::devicePermanentId, 0));
    protocolId = zreadIdAttribute(element, names::protocol, 0);
    writeMessageId = zreadIdAttribute(element, names::writeMessageId, 0);
    writeReplyId = zreadIdAttribute(element, names::writeReplyId, 0);
    readMessageId = zreadIdAttribute(element, names::readMessageId, 0);
    readReplyId = zreadIdAttribute(element, names::readReplyId, 0);
    // These defaults (maximum 1, the rest 0) match the values that saving leaves out, so omitted
    // attributes round-trip.
    maximum = zreadIdAttribute(element, names::maximum, 1);
    minimum = zreadIdAttribute(element, names::minimum, 0);
    decimals = zreadIdAttribute(element, names::decimals, 0);
    unit = element.getStringAttribute(names::unit);

    // Cleared first so loading into an existing object replaces its key attributes instead of
    // appending to them.
    keyAttributes.ZclearValues();
    // Tags are matched case-insensitively, and children with other tags are skipped here. The
    // whole element then goes to the second base, which reads its own children.
    for (const auto* child : element.getChildIterator())
        if (child->getTagName().equalsIgnoreCase(names::keyAttribute))
            keyAttributes.ZaddFromText(zreadInt32Attribute(*child, names::type),
                                       child->getStringAttribute(names::value));
    ZDeviceGenericParameterID::ZloadXML(element);
    return true;
}

bool ZDSPGenericParameterID::ZsaveDSPParamXMLAttribute(juce::OutputStream& out)
{
    // Ids are written as unsigned, so a negative id such as -1 is written as 4294967295.
    const auto unsignedText = [](int value) { return juce::String(static_cast<juce::uint32>(value)); };
    if (!zwriteAttribute(out, names::ip, ipAddress))
        return false;
    // Writing stops at the first failed attribute and answers false, with the earlier attributes
    // already in the stream.
    if (!periodicRead && !zwriteAttribute(out, names::periodicRead, names::falseText))
        return false;
    if (devicePermanentId != 0 && !zwriteAttribute(out, names::devicePermanentId, juce::String(devicePermanentId)))
        return false;
    // Each id is left out when it is zero, matching the load default of 0.
    const std::pair<const char*, int> ids[] = {{names::protocol, protocolId},
                                               {names::writeMessageId, writeMessageId},
                                               {names::writeReplyId, writeReplyId},
                                               {names::readMessageId, readMessageId},
                                               {names::readReplyId, readReplyId}};
    for (const auto& [name, value] : ids)
        if (value != 0 && !zwriteAttribute(out, name, unsignedText(value)))
            return false;
    if (maximum != 1 && !zwriteAttribute(out, names::maximum, juce::String(maximum)))
        return false;
    if (minimum != 0 && !zwriteAttribute(out, names::minimum, juce::String(minimum)))
        return false;
    if (decimals != 0 && !zwriteAttribute(out, names::decimals, juce::String(decimals)))
        return false;
    if (unit.isNotEmpty() && !zwriteAttribute(out, names::unit, unit))
        return false;
    return true;
}

bool ZDSPGenericParameterID::ZsaveDSPParamXML(juce::OutputStream& out)
{
    // The parts are written in a fixed order, and any failed write returns false, leaving the
    // element unclosed in the stream.
    if (!zwriteStringToStream(juce::String("\n<") + names::genericControl, out))
        return false;
    if (!ZDSPParameterID::ZsaveDSPParamXML(out))
        return false;
    for (int i = 0; i < keyAttributes.ZgetCount(); ++i)
        if (!zwriteStringToStream(keyAttributeLine(keyAttributes, i), out))
            return false;
    if (!ZDeviceGenericParameterID::ZsaveXML(out))
        return false;
    return zwriteStringToStream(juce::String("\n</") + names::genericControl + ">", out);
}

juce::int64 ZDSPGenericParameterID::zhashKeyAttributes() const
{
    // The hash depends only on the used bytes of the key attribute buffer, so equal buffers give
    // equal keys.
    return zhashBytes64(keyAttributes.ZgetData(), static_cast<std::size_t>(keyAttributes.ZgetUsedBytes()));
}

juce::int64 ZDSPGenericParameterID::zcurrentKey() const
{
    // Before ZcomputeParameterKey runs, the key is hashed from the current attributes, so
    // comparisons work on freshly loaded objects. Afterwards the stored key is used even if the
    // attributes have changed since.
    return zisKeyUnset(parameterKey) ? zhashKeyAttributes() : parameterKey;
}

bool ZDSPGenericParameterID::ZisSameParameter(const ZDSPParameterID* other) const
{
    const auto* generic = dynamic_cast<const ZDSPGenericParameterID*>(other);
    // A null pointer, or one to another parameter class, gives null from the cast and so false.
    return generic != nullptr && zcurrentKey() == generic->zcurrentKey();
}

bool ZDSPGenericParameterID::ZisSameDevice(const ZDSPParameterID* other) const
{
    const auto* generic = dynamic_cast<const ZDSPGenericParameterID*>(other);
    // The address texts are compared exactly, so two spellings of the same address count as
    // different devices.
    return generic != nullptr && ipAddress == generic->ipAddress;
}

bool ZDSPGenericParameterID::ZisSameModuleParameter(const ZDSPParameterID* other) const
{
    const auto* generic = dynamic_cast<const ZDSPGenericParameterID*>(other);
    // The address, unit, periodic flag and key attributes are not part of this comparison.
    return generic != nullptr && protocolId == generic->protocolId && writeMessageId == generic->writeMessageId &&
           writeReplyId == generic->writeReplyId && readMessageId == generic->readMessageId &&
           readReplyId == generic->readReplyId && maximum == generic->maximum && minimum == generic->minimum &&
           decimals == generic->decimals;
}

void ZDSPGenericParameterID::ZcopyFrom(const ZDSPParameterID* other)
{
    // The base part is copied even when the other object is not generic.
    ZDSPParameterID::ZcopyFrom(other);
    const auto* generic = dynamic_cast<const ZDSPGenericParameterID*>(other);
    // A self-copy returns here, after the base copy.
    if (generic == nullptr || generic == this)
        return;
    ipAddress = generic->ipAddress;
    periodicRead = generic->periodicRead;
    devicePermanentId = generic->devicePermanentId;
    shortKey = generic->shortKey;
    deviceValue = generic->deviceValue;
    // Only the table pointer is copied, so both objects share the same table.
    valueTable = generic->valueTable;
    protocolId = generic->protocolId;
    writeMessageId = generic->writeMessageId;
    writeReplyId = generic->writeReplyId;
    readMessageId = generic->readMessageId;
    readReplyId = generic->readReplyId;
    maximum = generic->maximum;
    minimum = generic->minimum;
    decimals = generic->decimals;
    unit = generic->unit;
    keyAttributes = generic->keyAttributes;
    // Copies the device attributes held by the second base.
    ZDeviceGenericParameterID::operator=(static_cast<const ZDeviceGenericParameterID&>(*generic));
}

juce::int64 ZDSPGenericParameterID::ZgetPhysicalDeviceID() const
{
    // Once the device value has been set, its high word carries the mark, so the result is not the
    // bare address.
    return static_cast<juce::int64>(deviceValue);
}

void ZDSPGenericParameterID::ZsetPhysicalDeviceID(juce::int64 value)
{
    // Only the low 32 bits of the value are used for the address text.
    ipAddress = zformatIPAddressValue(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
    // Only the mark is added here; the low word keeps its old address until ZcomputeParameterKey
    // rebuilds the device value from the address text.
    deviceValue |= deviceValueMark;
}

juce::int64 ZDSPGenericParameterID::ZcomputeParameterKey()
{
    // The device value is rebuilt from the current address text, so it follows changes made
    // through ZsetIPAddress.
    deviceValue = deviceValueMark | zgetIPAddressValue(ipAddress);
    // The stored key is what zcurrentKey returns from now on.
    parameterKey = zhashKeyAttributes();
    return parameterKey;
}

juce::int32 ZDSPGenericParameterID::ZcomputeParameterKey32()
{
    // This is a separate 32-bit hash over the same bytes, cached in shortKey.
    shortKey = zhashBytes32(keyAttributes.ZgetData(), static_cast<std::size_t>(keyAttributes.ZgetUsedBytes()));
    return shortKey;
}

juce::int32 ZDSPGenericParameterID::ZgetParameterKey32()
{
    // -1 marks the 32-bit key as not yet computed.
    return shortKey != -1 ? shortKey : ZcomputeParameterKey32();
}

bool ZDSPGenericParameterID::ZacceptsValue(const juce::var&) const
{
    return true;
}

void ZDSPGenericParameterID::ZclearValues()
{
    // The key attributes are cleared first, then the device attributes held by the second base.
    keyAttributes.ZclearValues();
    ZDeviceGenericParameterID::ZclearValues();
}

int ZDSPGenericParameterID::ZaddStringValue(const juce::String& value)
{
    return keyAttributes.ZaddString(value);
}

int ZDSPGenericParameterID::ZaddBytesValue(const void* bytes, int length)
{
    return keyAttributes.ZaddBytes(bytes, length);
}

bool ZDSPGenericParameterID::ZgetBytesValue(int index, const std::uint8_t*& bytes, int& length) const
{
    return keyAttributes.ZgetBytes(index, bytes, length);
}

bool ZDSPGenericParameterID::ZsetBytesValue(int index, const void* bytes, int length)
{
    return keyAttributes.ZsetBytes(index, bytes, length);
}

// Generates the add, get and set forwarders to keyAttributes for each listed value type.
#define ZKEY_VALUE(suffix, type)                                                                                       \
    int ZDSPGenericParameterID::Zadd##suffix##Value(type value)                                                        \
    {                                                                                                                  \
        return keyAttributes.Zadd##suffix(value);                                                                      \
    }                                                                                                                  \
    bool ZDSPGenericParameterID::Zget##suffix##Value(int index, type& value) const                                     \
    {                                                                                                                  \
        return keyAttributes.Zget##suffix(index, value);                                                               \
    }                                                                                                                  \
    bool ZDSPGenericParameterID::Zset##suffix##Value(int index, type value)                                            \
    {                                                                                                                  \
        return keyAttributes.Zset##suffix(index, value);                                                               \
    }

ZKEY_VALUE(UInt8, std::uint8_t)
ZKEY_VALUE(UInt16, std::uint16_t)
ZKEY_VALUE(UInt32, std::uint32_t)
ZKEY_VALUE(UInt64, std::uint64_t)
ZKEY_VALUE(Int8, std::int8_t)
ZKEY_VALUE(Int16, std::int16_t)
ZKEY_VALUE(Int32, std::int32_t)
ZKEY_VALUE(Int64, std::int64_t)
ZKEY_VALUE(Double, double)
ZKEY_VALUE(Boolean, bool)
ZKEY_VALUE(Float, float)
#undef ZKEY_VALUE

bool ZDSPGenericParameterID::ZgetStringValue(int index, juce::String& value) const
{
    return keyAttributes.ZgetString(index, value);
}

bool ZDSPGenericParameterID::ZsetStringValue(int index, const juce::String& value)
{
    return keyAttributes.ZsetString(index, value);
}

bool ZDSPGenericParameterID::ZsetProtocol(int value, bool& changed)
{
    return zsetIfDifferent(protocolId, value, changed);
}

bool ZDSPGenericParameterID::ZsetWriteMessageID(int value, bool& changed)
{
    return zsetIfDifferent(writeMessageId, value, changed);
}

bool ZDSPGenericParameterID::ZsetWriteReplyID(int value, bool& changed)
{
    return zsetIfDifferent(writeReplyId, value, changed);
}

bool ZDSPGenericParameterID::ZsetReadMessageID(int value, bool& changed)
{
    return zsetIfDifferent(readMessageId, value, changed);
}

bool ZDSPGenericParameterID::ZsetReadReplyID(int value, bool& changed)
{
    return zsetIfDifferent(readReplyId, value, changed);
}

bool ZDSPGenericParameterID::ZsetUnit(const juce::String& value, bool& changed)
{
    return zsetIfDifferent(unit, value, changed);
}

bool ZDSPGenericParameterID::ZsetMinValue(int value, bool& changed)
{
    // Setting the current value succeeds without touching changed.
    if (value == minimum)
        return true;
    // A minimum equal to the maximum is accepted, so both can hold the same value.
    if (value > maximum)
        return false;
    return zsetIfDifferent(minimum, value, changed);
}

bool ZDSPGenericParameterID::ZsetMaxValue(int value, bool& changed)
{
    if (value == maximum)
        return true;
    if (value < minimum)
        return false;
    return zsetIfDifferent(maximum, value, changed);
}

bool ZDSPGenericParameterID::ZsetDecimals(int value, bool& changed)
{
    if (value == decimals)
        return true;
    // Only the upper limit of 4 is checked here.
    if (value > 4)
        return false;
    return zsetIfDifferent(decimals, value, changed);
}

double ZDSPGenericParameterID::ZconvertRawToValue(std::int32_t raw) const
{
    // The raw value is divided by the scale for the decimal count.
    return static_cast<double>(raw) / zgetDecimalScale(decimals);
}

std::int32_t ZDSPGenericParameterID::ZconvertValueToRaw(double value) const
{
    int raw = 0;
    // A value found in the table gives its table raw value; otherwise the value is scaled by the
    // decimals and rounded.
    if (valueTable != nullptr && valueTable->ZfindDSPValueForDisplayValue(value, raw))
        return raw;
    return zroundScaledValue(value, zgetDecimalScale(decimals));
}

juce::String ZDSPGenericParameterID::ZgetValueText(std::int32_t controlValue) const
{
    // Without a table, the raw value is formatted with the decimal count.
    if (valueTable == nullptr)
        return zformatRawValueText(controlValue, decimals);
    int raw = 0;
    juce::String text;
    // Two lookups are made: the control value to a raw value, then the raw value to its text. A
    // miss in either gives an empty string.
    if (!valueTable->ZfindDSPValueForUIValue(controlValue, raw) || !valueTable->ZfindDisplayTextForDSPValue(raw, text))
        return {};
    return text;
}

std::int64_t ZDSPGenericParameterID::zmapToRange64(std::int32_t top, std::int32_t bottom, std::int32_t raw) const
{
    int position = 0;
    // A table position wins. Otherwise the raw value is mapped linearly from minimum..maximum onto
    // bottom..top.
    if (valueTable != nullptr && valueTable->ZfindUIValueForDSPValue(raw, position))
        return position;
    return zmapLinear(raw, minimum, maximum, bottom, top);
}

std::int32_t ZDSPGenericParameterID::ZmapToRange(std::int32_t top, std::int32_t bottom, std::int32_t raw) const
{
    // The 64-bit position is cut to 32 bits.
    return zcutTo32(zmapToRange64(top, bottom, raw));
}

std::int32_t ZDSPGenericParameterID::ZmapFromRange(std::int32_t top, std::int32_t bottom, std::int32_t position) const
{
    int raw = 0;
    if (valueTable != nullptr && valueTable->ZfindDSPValueForUIValue(position, raw))
        return raw;
    // This is the reverse of the forward map: a position in bottom..top maps back onto
    // minimum..maximum.
    return zcutTo32(zmapLinear(position, bottom, top, minimum, maximum));
}

double ZDSPGenericParameterID::ZmapToRangeValue(std::int32_t top, std::int32_t bottom, std::int32_t raw) const
{
    // Unlike ZmapToRange, the position is divided by the decimal scale.
    return static_cast<double>(zmapToRange64(top, bottom, raw)) / zgetDecimalScale(decimals);
}

juce::String ZDSPGenericParameterID::ZgetRangeValueText(std::int32_t top, std::int32_t bottom, std::int32_t raw) const
{
    // Without a table, the linear position is returned as integer text, with no decimals applied.
    if (valueTable == nullptr)
        return juce::String(static_cast<juce::int64>(zmapLinear(raw, minimum, maximum, bottom, top)));
    juce::String text;
    // The raw value is looked up directly as a table value, and a miss leaves the text empty.
    valueTable->ZfindDisplayTextForDSPValue(raw, text);
    return text;
}

std::int32_t ZDSPGenericParameterID::ZmapValueFromRange(double value, std::int32_t top, std::int32_t bottom) const
{
    // The value is first scaled by the decimals and rounded to an integer position, then mapped
    // like ZmapFromRange.
    const auto position = zroundScaledValue(value, zgetDecimalScale(decimals));
    int raw = 0;
    if (valueTable != nullptr && valueTable->ZfindDSPValueForUIValue(position, raw))
        return raw;
    return zcutTo32(zmapLinear(position, bottom, top, minimum, maximum));
}
