#include "foundation/text/ByteFields.h"

#include <algorithm>
#include <cstring>

void zcopyToEightByteField(std::uint8_t* field, const std::uint8_t* bytes, int count)
{
    if (field == nullptr || bytes == nullptr)
        return;
    const int copied = std::clamp(count, 0, 8);
    std::memcpy(field, bytes, size_t(copied));
    std::memset(field + copied, 0, size_t(8 - copied));
}

void zcopyStringToField(std::uint8_t* field, int width, const juce::String& text)
{
    if (field == nullptr || width <= 0)
        return;
    const int copied = std::min(width, int(text.getNumBytesAsUTF8()));
    std::memcpy(field, text.toRawUTF8(), size_t(copied));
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
