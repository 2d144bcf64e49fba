/*
 * Turns attribute and path texts into integers the way atoi does, but saturating. The 64-bit
 * reader relies on strtoll, the 32-bit reader clamps that result, and the bits reader maps
 * unsigned 64-bit ids onto int64. The hex reader accepts a 0x prefix and otherwise falls back to
 * the 32-bit decimal reader.
 */
#include "addressing/parameters/ParameterTextNumbers.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

juce::int64 zreadDecimalInt64(const juce::String& text)
{
    // strtoll saturates at the 64-bit limits where atoi would wrap.
    return std::strtoll(text.toRawUTF8(), nullptr, 10);
}

juce::int32 zreadDecimalInt32(const juce::String& text)
{
    // Example: "3000000000" clamps to 2147483647 and "-3000000000" to -2147483648.
    return static_cast<juce::int32>(juce::jlimit<juce::int64>(
        std::numeric_limits<juce::int32>::min(), std::numeric_limits<juce::int32>::max(), zreadDecimalInt64(text)));
}

juce::int64 zreadDecimalBits64(const juce::String& text)
{
    const char* start = text.toRawUTF8();
    const char* p = start;
    // Skips the C-locale white space that strtoull also skips, so the minus test sees the first
    // significant character.
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        ++p;
    if (*p == '-')
        return zreadDecimalInt64(text);
    // Example: "18446744073709551615" sets every bit and so returns -1.
    return static_cast<juce::int64>(std::strtoull(start, nullptr, 10));
}

juce::int32 zreadHexOrDecimalInt32(const juce::String& text)
{
    const juce::String trimmed = text.trimStart();
    if (!trimmed.startsWithIgnoreCase("0x"))
        return zreadDecimalInt32(text);
    juce::uint64 value = 0;
    for (auto p = trimmed.getCharPointer() + 2; !p.isEmpty(); ++p)
    {
        const int digit = juce::CharacterFunctions::getHexDigitValue(*p);
        if (digit < 0)
            break;
        // Example: "0x123456789" stops growing at 0xFFFFFFFF and returns -1; "0x1G" stops at G and
        // returns 1.
        value = juce::jmin<juce::uint64>(value * 16 + static_cast<juce::uint64>(digit), 0xFFFFFFFFu);
    }
    return static_cast<juce::int32>(static_cast<juce::uint32>(value));
}

juce::int32 zreadAttributeInt32(const juce::XmlElement& element, const char* name)
{
    return zreadDecimalInt32(element.getStringAttribute(name));
}
