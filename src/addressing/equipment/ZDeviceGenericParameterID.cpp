/*
 * Keeps a list of typed values in one growable byte buffer, with a parallel vector of entries that
 * each hold a code, the value's offset in the buffer, its stored length and its slot length. Every
 * add goes through zappend, which reserves room, copies the bytes and zero-fills the rest of the
 * slot. Fixed-width getters and setters share zgetFixed and zsetFixed. Byte and text setters go
 * through zsetVariable, which moves every later slot when a slot changes size. Entries keep
 * offsets rather than pointers, so growing the buffer leaves them valid, and ZloadXML and ZsaveXML
 * map each entry to one XML child element that ZaddFromText reads back.
 */
#include "addressing/equipment/ZDeviceGenericParameterID.h"

#include "addressing/equipment/EquipmentXmlNames.h"
#include "addressing/equipment/TypedValueCodes.h"
#include "addressing/parameters/ParameterTextNumbers.h"
#include "foundation/files/XmlFileHeader.h"
#include "foundation/text/TextUtilities.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace names = zequipmentxml;

namespace
{
// Copies the object representation into an integer of the same size; memcpy gives the raw bits
// without reading a double through an integer pointer.
std::uint64_t bitsOf(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

std::uint32_t bitsOf(float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

// A double beyond the float range becomes an infinity rather than an undefined narrowing.
float narrowToFloat(double value)
{
    // A NaN fails both comparisons and reaches the cast, staying a NaN; an in-range value may
    // round to the nearest float.
    constexpr double largest = std::numeric_limits<float>::max();
    if (value > largest)
        return std::numeric_limits<float>::infinity();
    if (value < -largest)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

// Only these four characters end a token; any other non-hex character is skipped inside the token
// rather than splitting it.
bool isTokenSeparator(juce::juce_wchar c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// One byte per token, an empty token included; a token's value is its hex digits (others skipped)
// kept to the low 8 bits. An empty text gives no bytes.
juce::MemoryBlock hexTokensToBytes(const juce::String& text)
{
    juce::MemoryBlock bytes;
    if (text.isEmpty())
        return bytes;
    // The value of the token being read. For example, "0A  ff" gives the bytes 0x0A, 0x00 and
    // 0xFF, because the two spaces enclose an empty token.
    int value = 0;
    for (auto p = text.getCharPointer();; ++p)
    {
        const auto c = *p;
        if (c == 0 || isTokenSeparator(c))
        {
            // The terminating zero closes the last token as well, so a trailing separator adds a
            // final zero byte: "ff " gives 0xFF, 0x00.
            bytes.append(&value, 1);
            value = 0;
            if (c == 0)
                break;
            continue;
        }
        const int digit = juce::CharacterFunctions::getHexDigitValue(c);
        if (digit >= 0)
            value = ((value << 4) | digit) & 0xff;
    }
    return bytes;
}
} // namespace

// Capacity starts at growthStep zero bytes with nothing used, so the first small adds need no
// growth.
ZDeviceGenericParameterID::ZDeviceGenericParameterID() : data(growthStep, 0) {}

ZDeviceGenericParameterID::ZDeviceGenericParameterID(const ZDeviceGenericParameterID& other) = default;

ZDeviceGenericParameterID& ZDeviceGenericParameterID::operator=(const ZDeviceGenericParameterID& other) = default;

ZDeviceGenericParameterID& ZDeviceGenericParameterID::operator=(const ZDeviceGenericParameterID* other)
{
    // A null pointer or this object itself is ignored, and the list stays as it is.
    if (other != nullptr && other != this)
        *this = *other;
    return *this;
}

ZDeviceGenericParameterID::~ZDeviceGenericParameterID() = default;

void ZDeviceGenericParameterID::zreserve(int count)
{
    const auto capacity = static_cast<std::int64_t>(data.size());
    const auto needed = static_cast<std::int64_t>(used) + count;
    if (capacity >= needed)
        return;
    // Growth rounds up to whole steps: with a capacity of 128, 120 bytes used and count 12, needed
    // is 132, steps is (4 + 127) / 128 = 1, and the buffer becomes 256 bytes.
    const auto steps = (needed - capacity + growthStep - 1) / growthStep;
    // Positions are offsets, so they stay right when the buffer moves.
    data.resize(static_cast<size_t>(capacity + steps * growthStep), 0);
}

std::int64_t ZDeviceGenericParameterID::zoffsetInside(const void* bytes) const
{
    const auto address = reinterpret_cast<std::uintptr_t>(bytes);
    const auto start = reinterpret_cast<std::uintptr_t>(data.data());
    // The test covers the whole capacity, not only the used bytes.
    return address >= start && address < start + data.size() ? static_cast<std::int64_t>(address - start) : -1;
}

int ZDeviceGenericParameterID::zappend(int code, const void* bytes, int length)
{
    // A null pointer or a negative length makes an entry that has no value bytes; its slot length
    // is whatever zroundToSlot gives for 0.
    if (bytes == nullptr || length < 0)
        length = 0;
    const int slotLength = zroundToSlot(length);
    // Bytes taken from this list's own buffer must be found again after the buffer grows.
    const auto inside = zoffsetInside(bytes);
    // The reserve may reallocate the buffer, so a source inside it is found again from its saved
    // offset before the copy.
    zreserve(slotLength);
    if (inside >= 0)
        bytes = data.data() + inside;
    Entry entry{code, used, length, slotLength};
    if (length > 0)
        std::memcpy(data.data() + used, bytes, static_cast<size_t>(length));
    // The rest of the slot is zeroed, so the padding is always zeros, even where the buffer
    // already held old bytes after a clear.
    std::memset(data.data() + used + length, 0, static_cast<size_t>(slotLength - length));
    used += slotLength;
    entries.push_back(entry);
    // The index is the entry's place in entries, which only grows until ZclearValues.
    return static_cast<int>(entries.size()) - 1;
}

int ZDeviceGenericParameterID::ZaddEntry(int code, const void* bytes, int length)
{
    return zappend(code, bytes, length);
}

int ZDeviceGenericParameterID::ZaddBytes(const void* bytes, int count)
{
    return zappend(ztypeBytes, bytes, count);
}

// The 8-byte array holds the widest value, and zstoreLittleEndian writes width bytes of the 64-bit
// number. A negative signed value is sign-extended when it is converted, so ZaddInt8(-1) passes
// all ones.
#define ZADD_FIXED(name, code, type, bits)                                                                             \
    int ZDeviceGenericParameterID::name(type value)                                                                    \
    {                                                                                                                  \
        std::uint8_t stored[8];                                                                                        \
        const int width = zgetTypedValueWidth(code);                                                                   \
        zstoreLittleEndian(stored, static_cast<std::uint64_t>(bits), width);                                           \
        return zappend(code, stored, width);                                                                           \
    }

ZADD_FIXED(ZaddUInt8, ztypeUInt8, std::uint8_t, value)
ZADD_FIXED(ZaddUInt16, ztypeUInt16, std::uint16_t, value)
ZADD_FIXED(ZaddUInt32, ztypeUInt32, std::uint32_t, value)
ZADD_FIXED(ZaddUInt64, ztypeUInt64, std::uint64_t, value)
ZADD_FIXED(ZaddInt8, ztypeInt8, std::int8_t, value)
ZADD_FIXED(ZaddInt16, ztypeInt16, std::int16_t, value)
ZADD_FIXED(ZaddInt32, ztypeInt32, std::int32_t, value)
ZADD_FIXED(ZaddInt64, ztypeInt64, std::int64_t, value)
ZADD_FIXED(ZaddDouble, ztypeDouble, double, bitsOf(value))
ZADD_FIXED(ZaddBoolean, ztypeBoolean, bool, value ? 1 : 0)
ZADD_FIXED(ZaddFloat, ztypeFloat, float, bitsOf(value))
#undef ZADD_FIXED

int ZDeviceGenericParameterID::ZaddString(const juce::String& value)
{
    // The text's UTF-8 bytes are stored without a terminator, with the length taken from
    // getNumBytesAsUTF8.
    return zappend(ztypeString, value.toRawUTF8(), static_cast<int>(value.getNumBytesAsUTF8()));
}

bool ZDeviceGenericParameterID::zgetFixed(int index, int code, std::uint64_t& value) const
{
    // The code must match exactly, so an Int16 entry cannot be read through the UInt16 getter.
    if (index < 0 || index >= ZgetCount() || entries[static_cast<size_t>(index)].code != code)
        return false;
    const auto& entry = entries[static_cast<size_t>(index)];
    // The width comes from the code, not from entry.length.
    value = zloadLittleEndian(data.data() + entry.position, zgetTypedValueWidth(code));
    return true;
}

bool ZDeviceGenericParameterID::zsetFixed(int index, int code, std::uint64_t value)
{
    if (index < 0 || index >= ZgetCount() || entries[static_cast<size_t>(index)].code != code)
        return false;
    // A fixed-width write stays inside the existing slot, so no other entry moves.
    zstoreLittleEndian(data.data() + entries[static_cast<size_t>(index)].position, value, zgetTypedValueWidth(code));
    return true;
}

// The cast to the narrower type keeps only its low bits, so a stored Int8 of -1 reads back as -1
// whatever the upper bits hold.
#define ZGET_SET_FIXED(getName, setName, code, type)                                                                   \
    bool ZDeviceGenericParameterID::getName(int index, type& value) const                                              \
    {                                                                                                                  \
        std::uint64_t stored = 0;                                                                                      \
        if (!zgetFixed(index, code, stored))                                                                           \
            return false;                                                                                              \
        value = static_cast<type>(stored);                                                                             \
        return true;                                                                                                   \
    }                                                                                                                  \
    bool ZDeviceGenericParameterID::setName(int index, type value)                                                     \
    {                                                                                                                  \
        return zsetFixed(index, code, static_cast<std::uint64_t>(value));                                              \
    }

ZGET_SET_FIXED(ZgetUInt8, ZsetUInt8, ztypeUInt8, std::uint8_t)
ZGET_SET_FIXED(ZgetUInt16, ZsetUInt16, ztypeUInt16, std::uint16_t)
ZGET_SET_FIXED(ZgetUInt32, ZsetUInt32, ztypeUInt32, std::uint32_t)
ZGET_SET_FIXED(ZgetUInt64, ZsetUInt64, ztypeUInt64, std::uint64_t)
ZGET_SET_FIXED(ZgetInt8, ZsetInt8, ztypeInt8, std::int8_t)
ZGET_SET_FIXED(ZgetInt16, ZsetInt16, ztypeInt16, std::int16_t)
ZGET_SET_FIXED(ZgetInt32, ZsetInt32, ztypeInt32, std::int32_t)
ZGET_SET_FIXED(ZgetInt64, ZsetInt64, ztypeInt64, std::int64_t)
#undef ZGET_SET_FIXED

bool ZDeviceGenericParameterID::ZgetDouble(int index, double& value) const
{
    std::uint64_t stored = 0;
    if (!zgetFixed(index, ztypeDouble, stored))
        return false;
    // The stored 64 bits are reinterpreted as a double, which is the reverse of bitsOf.
    std::memcpy(&value, &stored, sizeof(value));
    return true;
}

bool ZDeviceGenericParameterID::ZsetDouble(int index, double value)
{
    return zsetFixed(index, ztypeDouble, bitsOf(value));
}

bool ZDeviceGenericParameterID::ZgetFloat(int index, float& value) const
{
    std::uint64_t stored = 0;
    if (!zgetFixed(index, ztypeFloat, stored))
        return false;
    // A float uses only the low 32 bits of the value that was read.
    const auto bits = static_cast<std::uint32_t>(stored);
    std::memcpy(&value, &bits, sizeof(value));
    return true;
}

bool ZDeviceGenericParameterID::ZsetFloat(int index, float value)
{
    return zsetFixed(index, ztypeFloat, bitsOf(value));
}

bool ZDeviceGenericParameterID::ZgetBoolean(int index, bool& value) const
{
    std::uint64_t stored = 0;
    if (!zgetFixed(index, ztypeBoolean, stored))
        return false;
    // Any nonzero stored value reads as true.
    value = stored != 0;
    return true;
}

bool ZDeviceGenericParameterID::ZsetBoolean(int index, bool value)
{
    return zsetFixed(index, ztypeBoolean, value ? 1 : 0);
}

bool ZDeviceGenericParameterID::ZgetBytes(int index, const std::uint8_t*& bytes, int& length) const
{
    if (index < 0 || index >= ZgetCount() || entries[static_cast<size_t>(index)].code != ztypeBytes)
        return false;
    const auto& entry = entries[static_cast<size_t>(index)];
    // The pointer points into the buffer itself and goes stale once an add or a resizing set moves
    // or reallocates it.
    bytes = data.data() + entry.position;
    length = entry.length;
    return true;
}

bool ZDeviceGenericParameterID::ZgetString(int index, juce::String& value) const
{
    if (index < 0 || index >= ZgetCount() || entries[static_cast<size_t>(index)].code != ztypeString)
        return false;
    const auto& entry = entries[static_cast<size_t>(index)];
    // zformatTypedValueText builds the string from the stored bytes and the stored length.
    value = zformatTypedValueText(ztypeString, data.data() + entry.position, entry.length);
    return true;
}

bool ZDeviceGenericParameterID::zsetVariable(int index, int code, const void* bytes, int count)
{
    if (index < 0 || index >= ZgetCount() || entries[static_cast<size_t>(index)].code != code)
        return false;
    // A null pointer or a negative count empties the value but keeps the entry and its code.
    if (bytes == nullptr || count < 0)
        count = 0;
    const int newSlot = zroundToSlot(count);
    const int oldSlot = entries[static_cast<size_t>(index)].slotLength;
    const int difference = newSlot - oldSlot;
    // A source inside this buffer (a value copied from another entry) is kept aside, since the
    // resize may move or overwrite it.
    std::vector<std::uint8_t> ownCopy;
    // The source is copied aside only when it lies inside this buffer, because the memmove below
    // or a reallocation could overwrite or free it.
    if (count > 0 && zoffsetInside(bytes) >= 0)
    {
        const auto* first = static_cast<const std::uint8_t*>(bytes);
        ownCopy.assign(first, first + count);
        bytes = ownCopy.data();
    }
    if (difference != 0)
    {
        // Room is reserved only when the slot grows; a shrinking slot just moves the tail left.
        if (difference > 0)
            zreserve(difference);
        const auto& entry = entries[static_cast<size_t>(index)];
        const int oldEnd = entry.position + oldSlot;
        // The tail moves by the difference. For example, with slots at 0 (4 bytes), 4 (8 bytes)
        // and 12 (4 bytes) and 16 bytes used, growing the middle slot to 12 moves 4 bytes from 12
        // to 16, sets used to 20 and moves the last entry to 16.
        std::memmove(data.data() + oldEnd + difference, data.data() + oldEnd, static_cast<size_t>(used - oldEnd));
        used += difference;
        // Every entry after the changed one shifts by the same difference, so their offsets keep
        // pointing at their own slots.
        for (size_t later = static_cast<size_t>(index) + 1; later < entries.size(); ++later)
            entries[later].position += difference;
    }
    auto& entry = entries[static_cast<size_t>(index)];
    if (count > 0)
        std::memcpy(data.data() + entry.position, bytes, static_cast<size_t>(count));
    // The padding after the new value is zeroed, as zappend does.
    std::memset(data.data() + entry.position + count, 0, static_cast<size_t>(newSlot - count));
    entry.length = count;
    entry.slotLength = newSlot;
    return true;
}

bool ZDeviceGenericParameterID::ZsetBytes(int index, const void* bytes, int count)
{
    return zsetVariable(index, ztypeBytes, bytes, count);
}

bool ZDeviceGenericParameterID::ZsetString(int index, const juce::String& value)
{
    return zsetVariable(index, ztypeString, value.toRawUTF8(), static_cast<int>(value.getNumBytesAsUTF8()));
}

void ZDeviceGenericParameterID::ZclearValues()
{
    // The buffer's bytes and capacity stay, and the next add writes again from offset 0.
    entries.clear();
    used = 0;
}

int ZDeviceGenericParameterID::ZgetTypeCode(int index) const
{
    return index >= 0 && index < ZgetCount() ? entries[static_cast<size_t>(index)].code : -1;
}

int ZDeviceGenericParameterID::ZgetLength(int index) const
{
    return index >= 0 && index < ZgetCount() ? entries[static_cast<size_t>(index)].length : 0;
}

int ZDeviceGenericParameterID::ZgetSlotLength(int index) const
{
    return index >= 0 && index < ZgetCount() ? entries[static_cast<size_t>(index)].slotLength : 0;
}

int ZDeviceGenericParameterID::ZgetPosition(int index) const
{
    return index >= 0 && index < ZgetCount() ? entries[static_cast<size_t>(index)].position : -1;
}

const std::uint8_t* ZDeviceGenericParameterID::ZgetValueData(int index) const
{
    // ZgetLength gives 0 both out of range and for an empty value, so both cases return null
    // before entries is indexed.
    if (ZgetLength(index) <= 0)
        return nullptr;
    return data.data() + entries[static_cast<size_t>(index)].position;
}

int ZDeviceGenericParameterID::ZaddFromText(int code, const juce::String& text)
{
    switch (code)
    {
    case ztypeBytes:
    {
        const auto bytes = hexTokensToBytes(text);
        return ZaddBytes(bytes.getData(), static_cast<int>(bytes.getSize()));
    }
    // These integer codes read through zreadDecimalInt64, and the 64-bit result is stored at the
    // code's width.
    case ztypeUInt8:
    case ztypeUInt16:
    case ztypeUInt32:
    case ztypeInt8:
    case ztypeInt16:
    case ztypeInt32:
    case ztypeInt64:
    {
        std::uint8_t stored[8];
        const int width = zgetTypedValueWidth(code);
        zstoreLittleEndian(stored, static_cast<std::uint64_t>(zreadDecimalInt64(text)), width);
        return zappend(code, stored, width);
    }
    case ztypeUInt64:
        // UInt64 uses its own reader, zreadDecimalBits64, and stores its 64-bit result through
        // ZaddUInt64.
        return ZaddUInt64(static_cast<std::uint64_t>(zreadDecimalBits64(text)));
    case ztypeDouble:
        return ZaddDouble(text.getDoubleValue());
    case ztypeFloat:
        // The text is read as a double first, and an out-of-range value becomes an infinity in
        // narrowToFloat.
        return ZaddFloat(narrowToFloat(text.getDoubleValue()));
    case ztypeBoolean:
        // Only an exact, case-sensitive match with names::trueText gives true; any other text
        // gives false.
        return ZaddBoolean(text == names::trueText);
    case ztypeString:
        return ZaddString(text);
    default:
        // An unknown code still adds an entry, with its code kept and no value bytes.
        return zappend(code, nullptr, 0);
    }
}

bool ZDeviceGenericParameterID::ZloadXML(const juce::XmlElement& owner)
{
    // Each load replaces the whole list rather than adding to it.
    ZclearValues();
    for (const auto* child : owner.getChildIterator())
    {
        // Tag names match in any letter case, and every other child is skipped.
        if (!child->getTagName().equalsIgnoreCase(names::deviceAttribute))
            continue;
        // A missing value attribute reads as an empty string, which ZaddFromText then handles for
        // the code it was given.
        ZaddFromText(zreadAttributeInt32(*child, names::type), child->getStringAttribute(names::value));
    }
    // Every child is accepted, so the result is always true.
    return true;
}

bool ZDeviceGenericParameterID::ZsaveXML(juce::OutputStream& out) const
{
    for (const auto& entry : entries)
    {
        auto text = zformatTypedValueText(entry.code, data.data() + entry.position, entry.length);
        // A text value may hold the XML special characters; the reader gets the text back either way.
        if (entry.code == ztypeString)
            text = zescapeXMLString(text);
        // Each element has two spaces after its tag name and a single space as its content.
        const juce::String element = juce::String("\n<") + names::deviceAttribute + "  " + names::type + "=\"" +
                                     juce::String(entry.code) + "\" " + names::value + "=\"" + text + "\"> </" +
                                     names::deviceAttribute + ">";
        // Writing stops at the first refused write, and any elements written before it stay in the
        // stream.
        if (!zwriteStringToStream(element, out))
            return false;
    }
    return true;
}
