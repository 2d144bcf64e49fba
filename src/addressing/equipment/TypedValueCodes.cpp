/*
 * Gives each data-type code its editor name and stored width, moves fixed-width values to and from
 * little-endian bytes, and turns a stored value into its XML text. The text conversion checks that
 * the buffer holds the code's width, loads those bytes once as a 64-bit pattern, and then
 * reinterprets it per code: narrowing casts for signed widths, bit copies for the floating types,
 * and the raw bytes for binary data and text. Unknown codes and short or null buffers give an
 * empty text.
 */
#include "addressing/equipment/TypedValueCodes.h"

#include "foundation/text/TextUtilities.h"

#include <cstring>

namespace
{
// As the editor screens have always shown them, spelling included.
const char* const typeNames[ztypedValueNameCount] = {"Unknown",
                                                     "Binary Data (Hex)",
                                                     "Unsigned 8 bit Integer",
                                                     "Unsigend 16 bit Integer",
                                                     "Unsigned 32 bit Integer",
                                                     "Unsigned 64 bit Integer",
                                                     "Signed 8 bit Integer",
                                                     "Signed 16 bit Integer",
                                                     "Signed 32 bit Integer",
                                                     "Signed 64 bit Integer",
                                                     "Double",
                                                     "Boolean (0/1)",
                                                     "String",
                                                     "Float 32 bit"};

} // namespace

juce::String zgetTypedValueName(int code)
{
    // The table is indexed by the code, so its order must follow ZTypedValueCode; out-of-range
    // codes are rejected before indexing.
    if (code < 0 || code >= ztypedValueNameCount)
        return {};
    return typeNames[code];
}

int zgetTypedValueWidth(int code)
{
    // Binary data, text and unknown codes have no fixed width and get 0.
    switch (code)
    {
    case ztypeUInt8:
    case ztypeInt8:
    case ztypeBoolean:
        return 1;
    case ztypeUInt16:
    case ztypeInt16:
        return 2;
    case ztypeUInt32:
    case ztypeInt32:
    case ztypeFloat:
        return 4;
    case ztypeUInt64:
    case ztypeInt64:
    case ztypeDouble:
        return 8;
    default:
        return 0;
    }
}

juce::String zformatTypedValueText(int code, const std::uint8_t* bytes, int length)
{
    // A null buffer or a length of 0 or less yields an empty text.
    if (bytes == nullptr || length <= 0)
        return {};
    const int width = zgetTypedValueWidth(code);
    // A buffer shorter than the code's width is refused, e.g. a 32-bit code with 3 bytes gives an
    // empty text rather than a partial read.
    if (width > length)
        return {};
    // Codes without a fixed width skip the load; binary data and text work on the bytes directly.
    const auto value = width > 0 ? zloadLittleEndian(bytes, width) : 0;
    switch (code)
    {
    case ztypeBytes:
        // Binary data shows every byte of the given length, not a fixed width.
        return zformatHexBytes(length, bytes);
    case ztypeUInt8:
    case ztypeUInt16:
    case ztypeUInt32:
    case ztypeUInt64:
        // The load fills only the code's width, so the upper bytes are zero and one unsigned
        // conversion serves every unsigned width.
        return juce::String(static_cast<juce::uint64>(value));
    case ztypeInt8:
        // The narrowing casts sign-extend the loaded width: a single byte 0xFF shows as -1 while
        // the unsigned 8-bit code shows 255.
        return juce::String(static_cast<int>(static_cast<std::int8_t>(value)));
    case ztypeInt16:
        return juce::String(static_cast<int>(static_cast<std::int16_t>(value)));
    case ztypeInt32:
        return juce::String(static_cast<int>(static_cast<std::int32_t>(value)));
    case ztypeInt64:
        return juce::String(static_cast<juce::int64>(value));
    case ztypeDouble:
    {
        double number = 0;
        // memcpy reinterprets the loaded bits as a double without breaking aliasing rules.
        std::memcpy(&number, &value, sizeof(number));
        return juce::String(number);
    }
    case ztypeFloat:
    {
        // The float's bits are the low 32 bits of the loaded pattern; the float is widened to a
        // double only for the text.
        const auto bits = static_cast<std::uint32_t>(value);
        float number = 0;
        std::memcpy(&number, &bits, sizeof(number));
        return juce::String(static_cast<double>(number));
    }
    case ztypeBoolean:
        // Any non-zero byte counts as TRUE, not only 1.
        return value != 0 ? "TRUE" : "FALSE";
    case ztypeString:
    {
        // A zero byte ends the text early, as the list's own text reader does.
        const auto* end = static_cast<const std::uint8_t*>(std::memchr(bytes, 0, static_cast<size_t>(length)));
        // Without a zero byte the whole length is taken as UTF-8 text.
        const auto size = end != nullptr ? static_cast<size_t>(end - bytes) : static_cast<size_t>(length);
        return juce::String::fromUTF8(reinterpret_cast<const char*>(bytes), static_cast<int>(size));
    }
    default:
        return {};
    }
}

void zstoreLittleEndian(std::uint8_t* bytes, std::uint64_t value, int width)
{
    // The least significant byte goes first: 0x1234 at width 2 stores 34 then 12; only width bytes
    // are written.
    for (int n = 0; n < width; ++n)
        bytes[n] = static_cast<std::uint8_t>(value >> (8 * n));
}

std::uint64_t zloadLittleEndian(const std::uint8_t* bytes, int width)
{
    std::uint64_t value = 0;
    // Walking from the highest index down leaves the first byte least significant: bytes 34 12 at
    // width 2 load as 0x1234; beyond 8 bytes the upper ones shift out.
    for (int n = width - 1; n >= 0; --n)
        value = (value << 8) | bytes[n];
    return value;
}
