/*
 * Fills fixed-width fields of device records. It covers zero-padded copies, a UTF-8 cut that keeps
 * whole characters, and 32- and 48-bit integers written in either byte order or read big-endian.
 * Every function checks its pointers first and touches no byte when one is null.
 */
#include "foundation/text/ByteFields.h"

#include <algorithm>
#include <cstring>

void zcopyToEightByteField(std::uint8_t* field, const std::uint8_t* bytes, int count)
{
    if (field == nullptr || bytes == nullptr)
        return;
    // A negative count copies nothing and a count above 8 copies 8, so the memset length always
    // stays within 0..8.
    const int copied = std::clamp(count, 0, 8);
    std::memcpy(field, bytes, size_t(copied));
    std::memset(field + copied, 0, size_t(8 - copied));
}

int zfittingUTF8Length(const char* utf8, int length, int width)
{
    if (utf8 == nullptr || length <= 0 || width <= 0)
        return 0;
    if (length <= width)
        return length;
    // Step back over continuation bytes (10xxxxxx) to the start of the character that would be cut.
    int cut = width;
    // Example: bytes 61 C3 A9 with width 2. Byte 2 is A9, a continuation byte, so cut falls to 1,
    // where C3 starts the character, and only the 'a' is kept.
    while (cut > 0 && (std::uint8_t(utf8[cut]) & 0xC0) == 0x80)
        --cut;
    return cut;
}

void zcopyStringToField(std::uint8_t* field, int width, const juce::String& text)
{
    if (field == nullptr || width <= 0)
        return;
    const char* utf8 = text.toRawUTF8();
    const int copied = zfittingUTF8Length(utf8, int(text.getNumBytesAsUTF8()), width);
    std::memcpy(field, utf8, size_t(copied));
    std::memset(field + copied, 0, size_t(width - copied));
}

void zreverseBytes4(std::uint8_t* bytes)
{
    if (bytes == nullptr)
        return;
    std::swap(bytes[0], bytes[3]);
    std::swap(bytes[1], bytes[2]);
}

void zwriteUInt32LE(std::uint8_t* bytes, std::uint32_t value)
{
    if (bytes == nullptr)
        return;
    for (int i = 0; i < 4; ++i)
        bytes[i] = std::uint8_t(value >> (8 * i));
}

void zwriteUInt32BE(std::uint8_t* bytes, std::uint32_t value)
{
    if (bytes == nullptr)
        return;
    // The shift starts at 24, so 0x12345678 is written as 12 34 56 78.
    for (int i = 0; i < 4; ++i)
        bytes[i] = std::uint8_t(value >> (24 - 8 * i));
}

void zwriteUInt48BE(std::uint8_t* bytes, std::uint32_t low, std::uint16_t high)
{
    if (bytes == nullptr)
        return;
    bytes[0] = std::uint8_t(high >> 8);
    bytes[1] = std::uint8_t(high);
    zwriteUInt32BE(bytes + 2, low);
}

std::uint32_t zreadUInt32BE(const std::uint8_t* bytes)
{
    if (bytes == nullptr)
        return 0;
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 | bytes[3];
}

bool zequalBytes4(const std::uint8_t* a, const std::uint8_t* b)
{
    if (a == nullptr || b == nullptr)
        return false;
    return std::memcmp(a, b, 4) == 0;
}
