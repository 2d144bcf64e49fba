#include "addressing/parameters/ParameterTextNumbers.h"

#include "addressing/XmlAttributes.h"

#include <cstdlib>

juce::int64 zreadDecimalBits64(const juce::String& text)
{
    const char* start = text.toRawUTF8();
    const char* p = start;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        ++p;
    if (*p == '-')
        return zparseDecimalInt64(text);
    // strtoull saturates at the 64-bit limit where atoi would wrap.
    return static_cast<juce::int64>(std::strtoull(start, nullptr, 10));
}

juce::int32 zreadHexOrDecimalInt32(const juce::String& text)
{
    const juce::String trimmed = text.trimStart();
    if (!trimmed.startsWithIgnoreCase("0x"))
        return zparseDecimalInt32(text);
    juce::uint64 value = 0;
    for (auto p = trimmed.getCharPointer() + 2; !p.isEmpty(); ++p)
    {
        const int digit = juce::CharacterFunctions::getHexDigitValue(*p);
        if (digit < 0)
            break;
        value = juce::jmin<juce::uint64>(value * 16 + static_cast<juce::uint64>(digit), 0xFFFFFFFFu);
    }
    return static_cast<juce::int32>(static_cast<juce::uint32>(value));
}
