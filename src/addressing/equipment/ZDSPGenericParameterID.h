#pragma once

#include "addressing/equipment/ZDeviceGenericParameterID.h"
#include "addressing/parameters/ZDSPParameterID.h"

#include <cstdint>

class ZGenericValueLookup;

// The address of one parameter of outside equipment reached through a user-defined byte protocol:
// the device by its IPv4 address, the protocol and its messages by id, the parameter by a list of
// typed key attributes whose bytes are hashed into its key. It also converts between raw values,
// shown values and a caller's range, through the parameter's value table when it has one. Its
// typed value base holds the device attributes. Saved as GENERIC_CONTROL with KEY_ATTR and
// DEV_ATTR children. No lock: its owner uses it from one thread at a time.
class ZDSPGenericParameterID : public ZDSPParameterID, public ZDeviceGenericParameterID
{
public:
    // The mark in the high word of the device value.
    static constexpr std::uint64_t deviceValueMark = 0x0F000000ull << 32;

    ZDSPGenericParameterID();
    ~ZDSPGenericParameterID() override;

    bool ZloadDSPParamXMLAttribute(const juce::XmlElement& element) override;
    bool ZsaveDSPParamXML(juce::OutputStream& out) override;
    bool ZsaveDSPParamXMLAttribute(juce::OutputStream& out) override;
    // Same 64-bit key; an unset key counts as the key its fields give.
    bool ZisSameParameter(const ZDSPParameterID* other) const override;
    bool ZisSameDevice(const ZDSPParameterID* other) const override;
    // Same protocol, message ids, range and decimals.
    bool ZisSameModuleParameter(const ZDSPParameterID* other) const override;
    void ZcopyFrom(const ZDSPParameterID* other) override;
    juce::int64 ZgetPhysicalDeviceID() const override;
    juce::uint16 ZgetDeviceID() const override { return devicePermanentId; }
    // The address text becomes the dotted low 32 bits; the high word gets the mark. The low word of
    // the device value follows at the next key computation.
    void ZsetPhysicalDeviceID(juce::int64 value) override;
    void ZsetDeviceID(juce::uint16 value) override { devicePermanentId = value; }
    // Refreshes the device value from the address, then hashes the key attribute bytes.
    juce::int64 ZcomputeParameterKey() override;
    juce::int32 ZgetParameterKey32() override;
    juce::int32 ZcomputeParameterKey32() override;
    bool ZacceptsValue(const juce::var& value) const override;

    // Key attributes; the getters and setters answer false on an index or code mismatch.
    // Empties the key attributes, then the device attributes.
    void ZclearValues();
    int ZaddStringValue(const juce::String& value);
    int ZaddBytesValue(const void* bytes, int length);
    int ZaddUInt8Value(std::uint8_t value);
    int ZaddUInt16Value(std::uint16_t value);
    int ZaddUInt32Value(std::uint32_t value);
    int ZaddUInt64Value(std::uint64_t value);
    int ZaddInt8Value(std::int8_t value);
    int ZaddInt16Value(std::int16_t value);
    int ZaddInt32Value(std::int32_t value);
    int ZaddInt64Value(std::int64_t value);
    int ZaddDoubleValue(double value);
    int ZaddBooleanValue(bool value);
    int ZaddFloatValue(float value);
    bool ZgetBytesValue(int index, const std::uint8_t*& bytes, int& length) const;
    bool ZgetUInt8Value(int index, std::uint8_t& value) const;
    bool ZgetUInt16Value(int index, std::uint16_t& value) const;
    bool ZgetUInt32Value(int index, std::uint32_t& value) const;
    bool ZgetUInt64Value(int index, std::uint64_t& value) const;
    bool ZgetInt8Value(int index, std::int8_t& value) const;
    bool ZgetInt16Value(int index, std::int16_t& value) const;
    bool ZgetInt32Value(int index, std::int32_t& value) const;
    bool ZgetInt64Value(int index, std::int64_t& value) const;
    bool ZgetDoubleValue(int index, double& value) const;
    bool ZgetBooleanValue(int index, bool& value) const;
    bool ZgetStringValue(int index, juce::String& value) const;
    bool ZgetFloatValue(int index, float& value) const;
    bool ZsetBytesValue(int index, const void* bytes, int length);
    bool ZsetUInt8Value(int index, std::uint8_t value);
    bool ZsetUInt16Value(int index, std::uint16_t value);
    bool ZsetUInt32Value(int index, std::uint32_t value);
    bool ZsetUInt64Value(int index, std::uint64_t value);
    bool ZsetInt8Value(int index, std::int8_t value);
    bool ZsetInt16Value(int index, std::int16_t value);
    bool ZsetInt32Value(int index, std::int32_t value);
    bool ZsetInt64Value(int index, std::int64_t value);
    bool ZsetDoubleValue(int index, double value);
    bool ZsetBooleanValue(int index, bool value);
    bool ZsetStringValue(int index, const juce::String& value);
    bool ZsetFloatValue(int index, float value);
    const ZDeviceGenericParameterID& ZgetKeyAttributes() const { return keyAttributes; }
    const ZDeviceGenericParameterID& ZgetDeviceAttributes() const { return *this; }

    // Fields
    const juce::String& ZgetIPAddress() const { return ipAddress; }
    void ZsetIPAddress(const juce::String& address) { ipAddress = address; }
    bool ZisPeriodicRead() const { return periodicRead; }
    void ZsetPeriodicRead(bool on) { periodicRead = on; }
    int ZgetProtocol() const { return protocolId; }
    int ZgetWriteMessageID() const { return writeMessageId; }
    int ZgetWriteReplyID() const { return writeReplyId; }
    int ZgetReadMessageID() const { return readMessageId; }
    int ZgetReadReplyID() const { return readReplyId; }
    int ZgetMaxValue() const { return maximum; }
    int ZgetMinValue() const { return minimum; }
    int ZgetDecimals() const { return decimals; }
    const juce::String& ZgetUnit() const { return unit; }
    // These always answer true; changed is set only when the value differs.
    bool ZsetProtocol(int value, bool& changed);
    bool ZsetWriteMessageID(int value, bool& changed);
    bool ZsetWriteReplyID(int value, bool& changed);
    bool ZsetReadMessageID(int value, bool& changed);
    bool ZsetReadReplyID(int value, bool& changed);
    bool ZsetUnit(const juce::String& value, bool& changed);
    // Refused (false) above the maximum, below the minimum, and above 4 decimals.
    bool ZsetMinValue(int value, bool& changed);
    bool ZsetMaxValue(int value, bool& changed);
    bool ZsetDecimals(int value, bool& changed);
    // The parameter's enumerated values, owned by its protocol definition; null for none.
    const ZGenericValueLookup* ZgetValueTable() const { return valueTable; }
    void ZsetValueTable(const ZGenericValueLookup* table) { valueTable = table; }

    // Conversions between raw values, shown values and a caller's range (top, bottom). A range
    // whose ends are equal answers its start instead of dividing by zero.
    double ZconvertRawToValue(std::int32_t raw) const;
    std::int32_t ZconvertValueToRaw(double value) const;
    juce::String ZgetValueText(std::int32_t controlValue) const;
    std::int32_t ZmapToRange(std::int32_t top, std::int32_t bottom, std::int32_t raw) const;
    std::int32_t ZmapFromRange(std::int32_t top, std::int32_t bottom, std::int32_t position) const;
    double ZmapToRangeValue(std::int32_t top, std::int32_t bottom, std::int32_t raw) const;
    juce::String ZgetRangeValueText(std::int32_t top, std::int32_t bottom, std::int32_t raw) const;
    std::int32_t ZmapValueFromRange(double value, std::int32_t top, std::int32_t bottom) const;

private:
    // The key attribute hash as the fields give it now.
    juce::int64 zhashKeyAttributes() const;
    juce::int64 zcurrentKey() const;
    std::int64_t zmapToRange64(std::int32_t top, std::int32_t bottom, std::int32_t raw) const;

    juce::String ipAddress;
    bool periodicRead = true;
    juce::uint16 devicePermanentId = 0;
    ZDeviceGenericParameterID keyAttributes;
    int protocolId = 0;
    int writeMessageId = 0;
    int writeReplyId = 0;
    int readMessageId = 0;
    int readReplyId = 0;
    juce::int32 shortKey = -1;
    std::uint64_t deviceValue = 0;
    const ZGenericValueLookup* valueTable = nullptr;
    int maximum = 1;
    int minimum = 0;
    int decimals = 0;
    juce::String unit;
};
