/*
 * Turns attribute text into numbers, addresses and flags, and writes attributes back. Every number
 * reader passes through the one 64-bit parser. The narrower signed reader clamps that result. The
 * unsigned readers cast a signed reading down to its low bits. The writers build each attribute as
 * one string before handing it to the stream.
 */
#include "addressing/XmlAttributes.h"

#include "foundation/files/XmlFileHeader.h"
#include "foundation/network/NetworkAddressUtilities.h"
#include "foundation/text/TextUtilities.h"

#include <limits>

namespace
{
// These are the six characters C's isspace accepts in the default locale.
bool isCSpace(juce::juce_wchar c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
} // namespace

std::int64_t zparseDecimalInt64(const juce::String& text)
{
    auto p = text.getCharPointer();
    while (isCSpace(*p))
        ++p;
    bool negative = false;
    // Only one sign is taken. "+-5" and "-" both read as 0, since no digit follows the sign.
    if (*p == '-' || *p == '+')
    {
        negative = *p == '-';
        ++p;
    }
    // Accumulate towards the sign's own limit so that the most negative value is reachable too.
    constexpr std::int64_t maximum = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t minimum = std::numeric_limits<std::int64_t>::min();
    std::int64_t value = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
    {
        const int digit = static_cast<int>(*p - '0');
        if (negative)
        {
            // Negative values build downwards, so the test compares against minimum. For
            // "-9223372036854775808" the last digit 8 meets (minimum + 8) / 10, which equals the
            // value so far, and the result lands exactly on minimum. Any further digit returns
            // minimum.
            if (value < (minimum + digit) / 10)
                return minimum;
            value = value * 10 - digit;
        }
        else
        {
            // For "9223372036854775808" the value 922337203685477580 exceeds (maximum - 8) / 10 =
            // 922337203685477579, so maximum is returned and the digits after it are ignored.
            if (value > (maximum - digit) / 10)
                return maximum;
            value = value * 10 + digit;
        }
    }
    return value;
}

std::int32_t zparseDecimalInt32(const juce::String& text)
{
    const std::int64_t value = zparseDecimalInt64(text);
    // Out-of-range readings saturate again: "3000000000" gives 2147483647 and "-3000000000" gives
    // -2147483648.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::int64_t zreadInt64Attribute(const juce::XmlElement& element, const juce::String& key)
{
    return zparseDecimalInt64(element.getStringAttribute(key));
}

std::int32_t zreadInt32Attribute(const juce::XmlElement& element, const juce::String& key)
{
    return zparseDecimalInt32(element.getStringAttribute(key));
}

std::uint32_t zreadUInt32Attribute(const juce::XmlElement& element, const juce::String& key)
{
    // The cast through uint64 keeps the low bits, so "-1" reads as 4294967295.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(zreadInt64Attribute(element, key)));
}

std::uint16_t zreadUInt16Attribute(const juce::XmlElement& element, const juce::String& key)
{
    // A reading of -1 gives 65535 here, and 255 in the 8-bit reader below.
    return static_cast<std::uint16_t>(static_cast<std::uint32_t>(zreadInt32Attribute(element, key)));
}

std::uint8_t zreadUInt8Attribute(const juce::XmlElement& element, const juce::String& key)
{
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(zreadInt32Attribute(element, key)));
}

bool zreadFlagAttribute(const juce::XmlElement& element, const juce::String& key)
{
    return element.getStringAttribute(key) == "TRUE";
}

void zreadIPAttribute(const juce::XmlElement& element, const juce::String& key, std::uint8_t* bytes)
{
    zparseIPAddress(element.getStringAttribute(key), bytes);
}

void zreadMACAttribute(const juce::XmlElement& element, const juce::String& key, std::uint8_t* bytes)
{
    zparseMACAddress(element.getStringAttribute(key), bytes);
}

juce::String znumberedKey(const char* prefix, int number)
{
    return juce::String(prefix) + juce::String(number);
}

bool zwriteXmlAttribute(juce::OutputStream& out, const juce::String& key, const juce::String& value)
{
    // The leading blank lets attributes follow one another straight after the element name. The
    // result is whatever zwriteStringToStream returns.
    return zwriteStringToStream(" " + key + "=\"" + zescapeXMLString(value) + "\"", out);
}

bool zwriteXmlFlagAttribute(juce::OutputStream& out, const juce::String& key, bool value)
{
    return zwriteXmlAttribute(out, key, value ? "TRUE" : "FALSE");
}

juce::String zformatDottedAddress(const std::uint8_t* bytes)
{
    return juce::String(bytes[0]) + "." + juce::String(bytes[1]) + "." + juce::String(bytes[2]) + "." +
           juce::String(bytes[3]);
}

juce::String zformatLowerCaseMAC(const std::uint8_t* bytes)
{
    char text[24];
    // Each byte gives exactly two hex digits, so the 17 characters plus the terminator fit the
    // 24-char buffer.
    std::snprintf(text, sizeof(text), "%02x-%02x-%02x-%02x-%02x-%02x", bytes[0], bytes[1], bytes[2], bytes[3],
                  bytes[4], bytes[5]);
    return text;
}
