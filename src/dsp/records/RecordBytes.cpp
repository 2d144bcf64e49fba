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

int zfittingUTF8Length(const char* utf8, int length, int width)
{
    if (utf8 == nullptr || length <= 0 || width <= 0)
        return 0;
    if (length <= width)
        return length;
    // Step back over continuation bytes (10xxxxxx) to the start of the character that would be cut.
    int cut = width;
    while (cut > 0 && (std::uint8_t(utf8[cut]) & 0xC0) == 0x80)
        --cut;
    return cut;
}

void zcopyTextToField(std::uint8_t* field, int width, const juce::String& text)
{
    if (field == nullptr || width <= 0)
        return;
    const char* utf8 = text.toRawUTF8();
    const int copied = zfittingUTF8Length(utf8, int(text.getNumBytesAsUTF8()), width);
    std::memcpy(field, utf8, size_t(copied));
    std::memset(field + copied, 0, size_t(width - copied));
}
