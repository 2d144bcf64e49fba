#include "foundation/network/NetworkAddressUtilities.h"

#include "foundation/text/MessageTextLookup.h"
#include "foundation/text/ZUtilityConstants.h"

#include <cstring>

namespace
{
// A dotted part: digits with at most a leading "-", value 0 to 255. A part without any digit
// ("-") is no number and is refused.
bool parseAddressPart(const juce::String& part, std::uint8_t& byte)
{
    // A "-" anywhere but first is refused.
    if (part.isEmpty() || !part.containsOnly(ZUtility::integerCharacters) || part.lastIndexOfChar('-') > 0)
        return false;
    const bool negative = part[0] == '-';
    const int firstDigit = negative ? 1 : 0;
    if (part.length() == firstDigit)
        return false;
    int value = 0;
    for (int i = firstDigit; i < part.length(); ++i)
    {
        value = value * 10 + int(part[i] - '0');
        // Stops as soon as the value passes 255, so long runs of digits cannot overflow.
        if (value > 255)
            return false;
    }
    // "-0" is accepted as 0; "-5" is refused.
    if (negative && value != 0)
        return false;
    byte = std::uint8_t(value);
    return true;
}

bool isZeroAddress(const std::uint8_t* bytes)
{
    return bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 0 && bytes[3] == 0;
}

bool sameNetwork(const std::uint8_t* a, const std::uint8_t* b, const std::uint8_t* mask)
{
    for (int i = 0; i < 4; ++i)
        if ((a[i] & mask[i]) != (b[i] & mask[i]))
            return false;
    return true;
}

// A mask is contiguous when its set bits all come before its clear bits.
bool isContiguousMask(const std::uint8_t* mask)
{
    const std::uint32_t value =
        std::uint32_t(mask[0]) << 24 | std::uint32_t(mask[1]) << 16 | std::uint32_t(mask[2]) << 8 | mask[3];
    const std::uint32_t hostBits = ~value;
    return (hostBits & (hostBits + 1)) == 0;
}

juce::String twoUpperHexDigits(std::uint8_t byte)
{
    return juce::String::toHexString(int(byte)).paddedLeft('0', 2).toUpperCase();
}
} // namespace

bool zparseIPAddress(const juce::String& text, std::uint8_t* bytes)
{
    if (bytes == nullptr)
        return false;
    std::memset(bytes, 0, 4);

    std::uint8_t parsed[4] = {};
    int start = 0;
    for (int part = 0; part < 3; ++part)
    {
        const int dot = text.indexOfChar(start, '.');
        // A missing dot (-1) or an empty part makes dot <= start; the fourth part takes all of the
        // rest.
        if (dot <= start || !parseAddressPart(text.substring(start, dot), parsed[part]))
            return false;
        start = dot + 1;
    }
    if (!parseAddressPart(text.substring(start), parsed[3]))
        return false;

    std::memcpy(bytes, parsed, 4);
    return true;
}

std::uint32_t zgetIPAddressValue(const juce::String& text)
{
    std::uint8_t b[4];
    if (!zparseIPAddress(text, b))
        return 0;
    return std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 | std::uint32_t(b[2]) << 8 | b[3];
}

juce::String zformatIPAddress(const std::uint8_t* bytes)
{
    if (bytes == nullptr)
        return {};
    return juce::String(bytes[3]) + "." + juce::String(bytes[2]) + "." + juce::String(bytes[1]) + "." +
           juce::String(bytes[0]);
}

juce::String zformatIPAddressValue(std::uint32_t value)
{
    const std::uint8_t valueOrder[4] = {std::uint8_t(value), std::uint8_t(value >> 8), std::uint8_t(value >> 16),
                                        std::uint8_t(value >> 24)};
    return zformatIPAddress(valueOrder);
}

bool zvalidateIPConfiguration(const std::uint8_t* address, const std::uint8_t* gateway, const std::uint8_t* subnetMask,
                              bool dhcp, juce::String& errorText)
{
    // With DHCP the fixed settings are not checked at all.
    if (dhcp)
        return true;
    if (isZeroAddress(address) || isZeroAddress(gateway) || isZeroAddress(subnetMask))
    {
        errorText = zlookupMessageText(ZUtilityMessage::addressIsZero);
        return false;
    }
    // A mask with a hole names no network segment.
    if (!isContiguousMask(subnetMask) || !sameNetwork(address, gateway, subnetMask))
    {
        errorText = zlookupMessageText(ZUtilityMessage::gatewayOnOtherSegment);
        return false;
    }
    return true;
}

bool zisInAnySubnet(const std::uint8_t* address, const juce::StringArray& addresses, const std::uint8_t* subnetMask)
{
    for (const auto& text : addresses)
    {
        std::uint8_t other[4];
        // A text that does not parse is compared as 0.0.0.0.
        zparseIPAddress(text, other); // zero bytes when it does not parse
        if (sameNetwork(address, other, subnetMask))
            return true;
    }
    return false;
}

bool zparseMACAddress(const juce::String& text, std::uint8_t* bytes)
{
    if (bytes == nullptr)
        return false;
    std::memset(bytes, 0, 6);

    std::uint8_t parsed[6] = {};
    const int length = text.length();
    for (int group = 0; group < 6; ++group)
    {
        // Groups start every three characters: 0, 3, 6, 9, 12 and 15.
        const int at = 3 * group;
        if (at >= length)
            return false;
        int value = 0;
        // A group cut short by the end of the text keeps its single digit, so "...-5" reads as
        // 0x05. Characters after the sixth group are never examined.
        for (int i = at; i < at + 2 && i < length; ++i)
        {
            const int digit = juce::CharacterFunctions::getHexDigitValue(text[i]);
            if (digit < 0)
                return false;
            value = value * 16 + digit;
        }
        parsed[group] = std::uint8_t(value);
        if (group < 5)
        {
            const int separator = at + 2;
            if (separator >= length || !juce::String(ZUtility::macSeparators).containsChar(text[separator]))
                return false;
        }
    }
    std::memcpy(bytes, parsed, 6);
    return true;
}

juce::String zformatMACAddress(const std::uint8_t* bytes)
{
    if (bytes == nullptr)
        return {};
    juce::StringArray groups;
    for (int i = 0; i < 6; ++i)
        groups.add(twoUpperHexDigits(bytes[i]));
    return groups.joinIntoString("-");
}

juce::String zformatMACAddressCompact(const std::uint8_t* bytes)
{
    if (bytes == nullptr)
        return {};
    juce::String text;
    for (int i = 0; i < 6; ++i)
        text << twoUpperHexDigits(bytes[i]);
    return text;
}

juce::String zinsertMACSeparators(const juce::String& text)
{
    // Any 12-character text is split into pairs; the characters are not checked to be hex.
    if (text.length() != 12)
        return {};
    juce::StringArray pairs;
    for (int i = 0; i < 12; i += 2)
        pairs.add(text.substring(i, i + 2));
    return pairs.joinIntoString("-");
}

std::uint64_t zmacAddressToInt64(const std::uint8_t* bytes)
{
    if (bytes == nullptr)
        return 0;
    std::uint64_t value = 0;
    // The first byte is the highest: 00-1A-2B-3C-4D-5E gives 0x001A2B3C4D5E.
    for (int i = 0; i < 6; ++i)
        value = value << 8 | bytes[i];
    return value;
}

bool zhasMACAddressShape(const juce::String& text)
{
    // The shape counts bytes: a 17-byte text with "-" at 2, 5, 8, 11 and 14.
    const auto utf8 = text.toStdString();
    if (utf8.size() != 17)
        return false;
    for (int i = 2; i < 17; i += 3)
        if (utf8[size_t(i)] != '-')
            return false;
    return true;
}
