#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

// The data-type codes of typed values (key attributes, device attributes and parameter
// definitions of outside equipment), their names for the editor screens and their text forms in XML.

enum ZTypedValueCode
{
    ztypeUnknown = 0,
    ztypeBytes = 1,
    ztypeUInt8 = 2,
    ztypeUInt16 = 3,
    ztypeUInt32 = 4,
    ztypeUInt64 = 5,
    ztypeInt8 = 6,
    ztypeInt16 = 7,
    ztypeInt32 = 8,
    ztypeInt64 = 9,
    ztypeDouble = 10,
    ztypeBoolean = 11,
    ztypeString = 12,
    ztypeFloat = 13
};

// Number of named codes (0 to 13).
inline constexpr int ztypedValueNameCount = 14;

// The name shown for a code; empty for a code without a name (below 0 or above 13).
juce::String zgetTypedValueName(int code);

// The stored length of a fixed-width code (1, 2, 4 or 8); 0 for bytes, texts and unknown codes.
int zgetTypedValueWidth(int code);

// A stored length rounded up to the next multiple of 4.
inline int zroundToSlot(int length)
{
    return (length + 3) & ~3;
}

// The text form of a stored value in the V attribute: hex pairs for bytes, decimal numbers, the
// framework's text of a double (a float converted to double first), "TRUE"/"FALSE", the text
// itself; empty for a code without a value. The bytes are the stored little-endian value.
juce::String zformatTypedValueText(int code, const std::uint8_t* bytes, int length);

// Little-endian stores and loads of up to 8 bytes.
void zstoreLittleEndian(std::uint8_t* bytes, std::uint64_t value, int width);
std::uint64_t zloadLittleEndian(const std::uint8_t* bytes, int width);
