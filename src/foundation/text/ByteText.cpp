/*
 * Turns raw bytes into framework text without trusting them. Both functions stop at the first zero
 * byte, and bytes that are not valid UTF-8 are widened one by one instead of being handed to the
 * UTF-8 reader. zbytesToText tries UTF-8 first and falls back to zbytesToByteText on the length it
 * has already cut.
 */
#include "foundation/text/ByteText.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace
{
size_t lengthBeforeZero(const void* data, size_t size)
{
    if (data == nullptr)
        return 0;
    const void* zero = std::memchr(data, 0, size);
    return zero != nullptr ? static_cast<size_t>(static_cast<const char*>(zero) - static_cast<const char*>(data))
                           : size;
}

constexpr size_t largestText = 0x7fffffff; // the framework's texts count bytes in an int
} // namespace

juce::String zbytesToByteText(const void* data, size_t size)
{
    // Halving the cap keeps length plus one extra byte per high byte within an int.
    const size_t length = juce::jmin(lengthBeforeZero(data, size), largestText / 2);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    size_t high = 0;
    for (size_t i = 0; i < length; ++i)
        high += bytes[i] >> 7;
    if (high == 0) // plain ASCII is its own UTF-8
        return juce::String::fromUTF8(static_cast<const char*>(data), static_cast<int>(length));
    // Each byte is the character of that code (Latin-1), written as UTF-8 in one pass.
    std::string utf8(length + high, '\0');
    char* out = utf8.data();
    for (size_t i = 0; i < length; ++i)
    {
        const std::uint8_t byte = bytes[i];
        if (byte < 0x80)
            *out++ = static_cast<char>(byte);
        else
        {
            *out++ = static_cast<char>(0xc0 | (byte >> 6));
            *out++ = static_cast<char>(0x80 | (byte & 0x3f));
        }
    }
    return juce::String::fromUTF8(utf8.data(), static_cast<int>(utf8.size()));
}

juce::String zbytesToText(const void* data, size_t size)
{
    const size_t length = juce::jmin(lengthBeforeZero(data, size), largestText / 2);
    const auto* text = static_cast<const char*>(data);
    // An empty text skips the validity check and goes the byte-text way, which yields empty text.
    if (length > 0 && juce::CharPointer_UTF8::isValidString(text, static_cast<int>(length)))
        return juce::String::fromUTF8(text, static_cast<int>(length));
    return zbytesToByteText(data, length);
}
