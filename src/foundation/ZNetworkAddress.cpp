/*
 * Converts the written forms of IPv4 and MAC addresses into raw bytes, and packs MAC bytes into
 * one integer. The IPv4 parser cuts the text at its first three dots and hands each part to
 * parseAddressPart. The MAC parser walks fixed three-character groups and reads their digits with
 * hexDigitValue. Both collect into a local array and copy to the caller only once every part has
 * passed, so a failure leaves the zeros written at the start.
 */
#include "foundation/ZNetworkAddress.h"

namespace
{
// A dotted part: digits with at most a leading minus, whose value lies within 0 to 255. Digits are
// accumulated with an early stop, so a long run of digits cannot wrap round into range.
bool parseAddressPart(const juce::String& part, juce::uint8& value)
{
    if (part.isEmpty())
        return false;
    bool negative = false;
    int number = 0;
    for (int i = 0; i < part.length(); ++i)
    {
        const juce::juce_wchar c = part[i];
        if (c == '-')
        {
            if (i != 0)
                return false;
            negative = true;
            continue;
        }
        if (c < '0' || c > '9')
            return false;
        number = number * 10 + static_cast<int>(c - '0');
        // The check runs after each digit, so number never grows past 2559 and cannot overflow;
        // "256" fails at its third digit.
        if (number > 255 && !negative)
            return false;
        // With a minus, only zeros may follow: "-0" reads 0 and "-1" fails.
        if (number > 0 && negative)
            return false;
    }
    value = static_cast<juce::uint8>(number);
    return true;
}

int hexDigitValue(juce::juce_wchar c)
{
    if (c >= '0' && c <= '9')
        return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<int>(c - 'a') + 10;
    if (c >= 'A' && c <= 'F')
        return static_cast<int>(c - 'A') + 10;
    return -1;
}
} // namespace

bool zparseIPAddress(const juce::String& text, juce::uint8* out)
{
    if (out == nullptr)
        return false;
    std::fill(out, out + 4, juce::uint8(0));

    juce::uint8 bytes[4] = {};
    int start = 0;
    for (int i = 0; i < 3; ++i)
    {
        const int dot = text.indexOfChar(start, '.');
        // The dot == start test refuses an empty part, as in "1..2.3".
        if (dot < 0 || dot == start)
            return false;
        if (!parseAddressPart(text.substring(start, dot), bytes[i]))
            return false;
        start = dot + 1;
    }
    const juce::String last = text.substring(start);
    // A fourth dot would mean five parts, so "1.2.3.4.5" is refused.
    if (last.containsChar('.') || !parseAddressPart(last, bytes[3]))
        return false;

    std::copy(bytes, bytes + 4, out);
    return true;
}

bool zparseMACAddress(const juce::String& text, juce::uint8* out)
{
    if (out == nullptr)
        return false;
    std::fill(out, out + 6, juce::uint8(0));

    juce::uint8 bytes[6] = {};
    const int length = text.length();
    for (int group = 0; group < 6; ++group)
    {
        // Groups start at 0, 3, 6, 9, 12 and 15, with one separator between each pair.
        const int first = 3 * group;
        if (first >= length)
            return false;
        int value = 0;
        for (int i = first; i < std::min(first + 2, length); ++i)
        {
            const int digit = hexDigitValue(text[i]);
            if (digit < 0)
                return false;
            value = value * 16 + digit;
        }
        bytes[group] = static_cast<juce::uint8>(value);
        if (group < 5)
        {
            if (first + 2 >= length)
                return false;
            const juce::juce_wchar separator = text[first + 2];
            if (separator != ':' && separator != '-')
                return false;
        }
    }

    std::copy(bytes, bytes + 6, out);
    return true;
}

juce::int64 zmacAddressToInt64(const juce::uint8* mac)
{
    if (mac == nullptr)
        return 0;
    juce::int64 value = 0;
    for (int i = 0; i < 6; ++i)
        value = (value << 8) | mac[i];
    return value;
}
