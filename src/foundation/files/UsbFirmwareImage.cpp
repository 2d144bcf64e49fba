/*
 * Reads the trailer of a hex text firmware image and rewrites its records with two texts stamped
 * into the decoded bytes. Records are taken back to back from the start of the image, each
 * recordLength characters long. They are decoded into one zero-filled work area, stamped and
 * encoded back in place, so a caller first reads the counts with zgetHexPairFields and then passes
 * them to zpatchFirmwareTextImage.
 */
#include "foundation/files/UsbFirmwareImage.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{
constexpr int trailerLength = 14;
constexpr char upperHexDigits[] = "0123456789ABCDEF";

int nibble(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    // A character that is no hex digit decodes as 0 rather than failing.
    return 0;
}

unsigned readHex(const char* text, int digits)
{
    unsigned value = 0;
    for (int i = 0; i < digits; ++i)
        value = value << 4 | unsigned(nibble(text[i]));
    return value;
}

// A record's data characters carry its bytes in order, each byte high nibble first.
void decodeRecord(const char* characters, int byteCount, std::uint8_t* bytes)
{
    for (int i = 0; i < byteCount; ++i)
        bytes[i] = std::uint8_t(nibble(characters[2 * i]) << 4 | nibble(characters[2 * i + 1]));
}

void encodeRecord(const std::uint8_t* bytes, int byteCount, char* characters)
{
    unsigned checksum = 0;
    for (int i = 0; i < byteCount; ++i)
    {
        const char high = upperHexDigits[bytes[i] >> 4];
        const char low = upperHexDigits[bytes[i] & 0x0F];
        characters[2 * i] = high;
        characters[2 * i + 1] = low;
        // The checksum sums the digit characters' codes, not the byte values: byte 0x3A gives '3'
        // (0x33) and 'A' (0x41), adding 0x74.
        checksum += unsigned(std::uint8_t(high)) + unsigned(std::uint8_t(low));
    }
    // Only the low 8 bits of the sum are written, as two upper-case digits right after the data
    // characters.
    characters[2 * byteCount] = upperHexDigits[(checksum >> 4) & 0x0F];
    characters[2 * byteCount + 1] = upperHexDigits[checksum & 0x0F];
}

void stamp(std::vector<std::uint8_t>& workArea, int offset, const juce::String& text)
{
    // The length is clipped to the work area's end, so a long text is cut short instead of being
    // written past it, and an offset at or beyond the end writes nothing.
    const int length = std::min(int(text.getNumBytesAsUTF8()), int(workArea.size()) - offset);
    if (length > 0)
        std::memcpy(workArea.data() + offset, text.toRawUTF8(), size_t(length));
}
} // namespace

bool zgetHexPairFields(const char* image, int imageSize, std::uint16_t& recordCount, std::uint16_t& recordLength,
                       std::uint8_t& firstValue, std::uint8_t& secondValue)
{
    if (image == nullptr || imageSize < trailerLength || imageSize > zfirmwareImageWorkAreaSize)
        return false;
    const char* trailer = image + imageSize - trailerLength;
    recordCount = std::uint16_t(readHex(trailer, 4));
    recordLength = std::uint16_t(readHex(trailer + 4, 4));
    firstValue = std::uint8_t(readHex(trailer + 8, 2));
    secondValue = std::uint8_t(readHex(trailer + 10, 2));
    return true;
}

bool zpatchFirmwareTextImage(char* image, int imageSize, int recordCount, int recordLength, const juce::String& first,
                             const juce::String& second)
{
    if (image == nullptr || imageSize < 0 || recordCount < 0 || recordLength < 2)
        return false;
    // Two characters hold the checksum and the rest two per byte: a record length of 34 gives 16
    // bytes.
    const int bytesPerRecord = (recordLength - 2) / 2;
    // The counts come from the image's own trailer: check them before touching anything.
    if (std::int64_t(recordCount) * recordLength > imageSize ||
        std::int64_t(recordCount) * bytesPerRecord > zfirmwareImageWorkAreaSize)
        return false;

    // A stamp that falls beyond the bytes the records cover is written into this area but never
    // encoded back into the image.
    std::vector<std::uint8_t> workArea(size_t(zfirmwareImageWorkAreaSize), 0);
    for (int r = 0; r < recordCount; ++r)
        decodeRecord(image + std::int64_t(r) * recordLength, bytesPerRecord, workArea.data() + r * bytesPerRecord);

    stamp(workArea, zfirmwareStampOffset1, first);
    stamp(workArea, zfirmwareStampOffset2, second);

    for (int r = 0; r < recordCount; ++r)
        encodeRecord(workArea.data() + r * bytesPerRecord, bytesPerRecord, image + std::int64_t(r) * recordLength);
    return true;
}
