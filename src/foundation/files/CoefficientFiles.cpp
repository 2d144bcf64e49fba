/*
 * Turns a text file of FIR coefficients into big-endian 32-bit floats, and converts a small
 * picture into a one-bit icon bitmap. The coefficient reader scans raw bytes for numbers with
 * startsNumber and isSeparator, counts every number and stores at most maxTaps. It writes the
 * output block only after the count has passed. The icon maker centres the picture in a square of
 * zlogoSide pixels and sets one bit per dark pixel.
 */
#include "foundation/files/CoefficientFiles.h"

#include "foundation/text/MessageTextLookup.h"
#include "foundation/files/PathFile.h"

#include <juce_graphics/juce_graphics.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
bool startsNumber(std::uint8_t c)
{
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

bool isSeparator(std::uint8_t c)
{
    return c == '\n' || c == '\r' || c == ' ' || c == ',';
}

void appendBigEndianFloat(juce::MemoryBlock& block, float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const std::uint8_t bytes[4] = {std::uint8_t(bits >> 24), std::uint8_t(bits >> 16), std::uint8_t(bits >> 8),
                                   std::uint8_t(bits)};
    block.append(bytes, 4);
}
} // namespace

bool zloadFIRCoefficientFile(const juce::String& path, juce::MemoryBlock& coefficients, int maxTaps,
                             juce::String& errorText)
{
    // The empty path is tested before zpathToFile, which would otherwise name the working folder
    // itself.
    const juce::File file = path.isEmpty() ? juce::File() : zpathToFile(path);
    if (path.isEmpty() || !file.existsAsFile())
    {
        errorText = zlookupMessageText(ZUtilityMessage::cannotOpenFile) + file.getFullPathName();
        return false;
    }

    juce::MemoryBlock content;
    if (!file.loadFileAsData(content) || content.getSize() == 0)
    {
        errorText = zlookupMessageText(ZUtilityMessage::noCoefficientData);
        return false;
    }

    const auto* text = static_cast<const std::uint8_t*>(content.getData());
    const size_t size = content.getSize();
    std::vector<float> values;
    size_t count = 0;
    for (size_t i = 0; i < size;)
    {
        // Bytes that cannot start a number are skipped one at a time, so in "a=1.5" the "a" and
        // "=" are passed over.
        if (!startsNumber(text[i]))
        {
            ++i;
            continue;
        }
        const size_t start = i;
        bool discarded = false;
        // A token runs to the next separator, so "1.5e-3" stays one token.
        while (i < size && !isSeparator(text[i]))
        {
            if (text[i] >= 0x80)
            {
                discarded = true; // scanning goes on after this byte
                ++i;
                break;
            }
            ++i;
        }
        if (discarded)
            continue;
        ++count;
        // Only the values that may be kept are stored; beyond the limit they are only counted.
        if (count <= size_t(std::max(maxTaps, 0)))
        {
            const juce::String number(reinterpret_cast<const char*>(text + start), i - start);
            values.push_back(float(number.getDoubleValue()));
        }
    }

    if (count == 0)
    {
        errorText = zlookupMessageText(ZUtilityMessage::noCoefficientData);
        return false;
    }
    // With maxTaps 2 and the text "1,2,3", count is 3 and the error reports 3; coefficients is
    // left unchanged.
    if (count > size_t(std::max(maxTaps, 0)))
    {
        errorText = zlookupMessageText(ZUtilityMessage::coefficientCountIs) + juce::String(juce::int64(count)) +
                    zlookupMessageText(ZUtilityMessage::coefficientCountTooLarge);
        return false;
    }

    // The block is cleared only on success; a value of 1.0f appends the bytes 3F 80 00 00.
    coefficients.reset();
    for (float value : values)
        appendBigEndianFloat(coefficients, value);
    return true;
}

void zcreateIconImageFromData(const void* pictureBytes, std::size_t pictureSize, juce::MemoryBlock& block)
{
    juce::Image picture;
    if (pictureBytes != nullptr && pictureSize > 0)
        picture = juce::ImageFileFormat::loadFrom(pictureBytes, pictureSize);

    const int width = picture.isValid() ? picture.getWidth() : 0;
    const int height = picture.isValid() ? picture.getHeight() : 0;
    // A picture larger than the square on either side leaves block untouched. A missing or
    // unreadable picture gives width and height 0, so an empty bitmap is appended.
    if (width > zlogoSide || height > zlogoSide)
        return;

    const int left = (zlogoSide - width) / 2;
    const int top = (zlogoSide - height) / 2;
    std::array<std::uint8_t, zlogoBitmapSize> bitmap{};
    for (int y = 0; y < zlogoSide; ++y)
    {
        for (int x = 0; x < zlogoSide; ++x)
        {
            const int px = x - left;
            const int py = y - top;
            if (px < 0 || py < 0 || px >= width || py >= height)
                continue;
            const juce::Colour pixel = picture.getPixelAt(px, py); // alpha plays no part
            const int brightest = std::max({pixel.getRed(), pixel.getGreen(), pixel.getBlue()});
            if (float(brightest) / 255.0f < 0.5f)
                bitmap[size_t(y * (zlogoSide / 8) + x / 8)] |= std::uint8_t(0x80 >> (x % 8));
        }
    }
    // The bitmap is appended rather than replacing block, so whatever block held stays in front.
    block.append(bitmap.data(), bitmap.size());
}
