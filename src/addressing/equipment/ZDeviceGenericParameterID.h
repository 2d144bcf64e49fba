#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <vector>

// A compact list of typed values (the codes of TypedValueCodes.h) kept back to back in one byte
// buffer: the device attributes of outside equipment and the parameter values of its protocol or
// Lua driver. Entries are addressed by index in the order they were added; an entry's code is
// fixed when it is added. Values are stored little-endian at the start of a slot whose length is
// the stored length rounded up to a multiple of 4; the rest of a slot is zero. The buffer starts
// at 128 bytes and grows in steps of 128. The list has no lock; its owner guards it.
class ZDeviceGenericParameterID
{
public:
    static constexpr int growthStep = 128;

    ZDeviceGenericParameterID();
    ZDeviceGenericParameterID(const ZDeviceGenericParameterID& other);
    ZDeviceGenericParameterID& operator=(const ZDeviceGenericParameterID& other);
    // A copy of the other list; a null pointer changes nothing.
    ZDeviceGenericParameterID& operator=(const ZDeviceGenericParameterID* other);
    ~ZDeviceGenericParameterID();

    // Each appends one entry and returns its index. Bytes and texts of length 0 take no room.
    int ZaddBytes(const void* bytes, int count);
    int ZaddUInt8(std::uint8_t value);
    int ZaddUInt16(std::uint16_t value);
    int ZaddUInt32(std::uint32_t value);
    int ZaddUInt64(std::uint64_t value);
    int ZaddInt8(std::int8_t value);
    int ZaddInt16(std::int16_t value);
    int ZaddInt32(std::int32_t value);
    int ZaddInt64(std::int64_t value);
    int ZaddDouble(double value);
    int ZaddBoolean(bool value);
    int ZaddString(const juce::String& value); // its UTF-8 bytes, no terminator
    int ZaddFloat(float value);
    // Appends an entry of any code with the given stored bytes (a reader's entry of a code without
    // a value passes no bytes); returns its index.
    int ZaddEntry(int code, const void* bytes, int length);

    // False, with the out value untouched, unless the entry exists and has exactly the getter's code.
    // The bytes point into the buffer and stay valid until the list next changes.
    bool ZgetBytes(int index, const std::uint8_t*& bytes, int& length) const;
    bool ZgetUInt8(int index, std::uint8_t& value) const;
    bool ZgetUInt16(int index, std::uint16_t& value) const;
    bool ZgetUInt32(int index, std::uint32_t& value) const;
    bool ZgetUInt64(int index, std::uint64_t& value) const;
    bool ZgetInt8(int index, std::int8_t& value) const;
    bool ZgetInt16(int index, std::int16_t& value) const;
    bool ZgetInt32(int index, std::int32_t& value) const;
    bool ZgetInt64(int index, std::int64_t& value) const;
    bool ZgetDouble(int index, double& value) const;
    bool ZgetBoolean(int index, bool& value) const;
    // The stored bytes as UTF-8, up to the stored length or the first zero byte.
    bool ZgetString(int index, juce::String& value) const;
    bool ZgetFloat(int index, float& value) const;

    // Overwrite in place; false, with nothing changed, unless the entry exists and has the setter's
    // code. Bytes and texts resize their slot and move the later entries by the difference.
    bool ZsetBytes(int index, const void* bytes, int count);
    bool ZsetUInt8(int index, std::uint8_t value);
    bool ZsetUInt16(int index, std::uint16_t value);
    bool ZsetUInt32(int index, std::uint32_t value);
    bool ZsetUInt64(int index, std::uint64_t value);
    bool ZsetInt8(int index, std::int8_t value);
    bool ZsetInt16(int index, std::int16_t value);
    bool ZsetInt32(int index, std::int32_t value);
    bool ZsetInt64(int index, std::int64_t value);
    bool ZsetDouble(int index, double value);
    bool ZsetBoolean(int index, bool value);
    bool ZsetString(int index, const juce::String& value);
    bool ZsetFloat(int index, float value);

    // Count 0, used 0; the buffer and its capacity stay.
    void ZclearValues();

    int ZgetCount() const { return static_cast<int>(entries.size()); }
    // -1 for an index out of range.
    int ZgetTypeCode(int index) const;
    int ZgetLength(int index) const;     // stored length; 0 out of range
    int ZgetSlotLength(int index) const; // 0 out of range
    int ZgetPosition(int index) const;   // offset in the buffer; -1 out of range
    // The stored bytes of any entry (null for an entry without a value or out of range).
    const std::uint8_t* ZgetValueData(int index) const;
    int ZgetCapacity() const { return static_cast<int>(data.size()); }
    int ZgetUsedBytes() const { return used; }
    // All used bytes, the zeros that fill the slots included.
    const std::uint8_t* ZgetData() const { return data.data(); }

    // Empties the list, then appends one entry per child of the owner element named `DEV_ATTR`
    // (any letter case), in document order. Reading never fails.
    bool ZloadXML(const juce::XmlElement& owner);
    // One `DEV_ATTR` element per entry; false at the first refused write (true for an empty list).
    bool ZsaveXML(juce::OutputStream& out) const;

    // Appends an entry read from a `T` code and a `V` text, by the rules of both XML readers: bytes
    // from hex tokens split at blanks, tabs and line ends (each token, an empty one too, gives its
    // low 8 bits); integers by a saturated decimal reading cut to their width; doubles and floats
    // by the framework's locale-free reading; a boolean true only for "TRUE"; a text as it is; no
    // value for other codes.
    int ZaddFromText(int code, const juce::String& text);

private:
    struct Entry
    {
        int code = 0;
        int position = 0;
        int length = 0;
        int slotLength = 0;
    };

    // The offset of a pointer into the buffer; -1 for one outside it.
    std::int64_t zoffsetInside(const void* bytes) const;
    // Makes room for count more bytes after the used ones.
    void zreserve(int count);
    int zappend(int code, const void* bytes, int length);
    bool zsetFixed(int index, int code, std::uint64_t value);
    bool zgetFixed(int index, int code, std::uint64_t& value) const;
    bool zsetVariable(int index, int code, const void* bytes, int count);

    std::vector<std::uint8_t> data;
    int used = 0;
    std::vector<Entry> entries;
};
