/*
 * Stores and reads values most significant byte first, one byte at a time, so the layout does not
 * depend on the host: 0x1234 becomes 12 34.
 */
#include "dsp/records/RecordBytes.h"

#include <algorithm>
#include <cstring>

void zstoreBE16(std::uint8_t* bytes, std::uint16_t value)
{
    bytes[0] = std::uint8_t(value >> 8);
    bytes[1] = std::uint8_t(value);
}

std::uint16_t zreadBE16(const std::uint8_t* bytes)
{
    return std::uint16_t((bytes[0] << 8) | bytes[1]);
}

void zstoreBE64(std::uint8_t* bytes, std::uint64_t value)
{
    for (int i = 0; i < 8; ++i)
        bytes[i] = std::uint8_t(value >> (56 - 8 * i));
}
