/*
 * Implements the input filters, byte views, typed-value conversions and small string helpers
 * declared in TextUtilities.h as free functions over JUCE strings and memory blocks, with no state
 * kept between calls. A private hex decoder turns digit pairs into bytes. The hex-text test, hex
 * loading and the byte-valued conversion all use that decoder, so all three read hex text the same
 * way. Character sets and fixed texts come from ZUtilityConstants.h. The bytes-to-hex direction
 * goes through zformatHexBytes or JUCE's toHexString.
 */
#include "foundation/text/TextUtilities.h"

#include "foundation/text/ZUtilityConstants.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace
{
// Two hex digits a byte; other characters are skipped and a lone last digit is dropped.
juce::MemoryBlock decodeHex(const juce::String& text)
{
    juce::MemoryBlock block;
    // high holds the first digit of a pair still waiting for its partner, or -1 when none is
    // waiting; e.g. "a 1f" joins a and 1 into 0xA1, skips the blank, and f is left waiting and
    // dropped at the end.
    int high = -1;
    for (auto p = text.getCharPointer(); !p.isEmpty();)
    {
        const int digit = juce::CharacterFunctions::getHexDigitValue(p.getAndAdvance());
        if (digit < 0)
            continue;
        if (high < 0)
        {
            high = digit;
            continue;
        }
        const auto byte = std::uint8_t(high << 4 | digit);
        block.append(&byte, 1);
        high = -1;
    }
    return block;
}

// NUL and 0xFF both end a string in a byte buffer, and both readers below stop at either.
bool isTerminator(std::uint8_t byte)
{
    return byte == 0 || byte == 0xFF;
}

// The C library's reading of a decimal integer, limited to the range of int.
int readCInteger(const juce::String& text)
{
    const char* start = text.toRawUTF8();
    char* stop = nullptr;
    errno = 0;
    const long long value = std::strtoll(start, &stop, 10);
    // stop equal to start means strtoll found no digits, as for "abc", giving 0; a value beyond
    // int such as "99999999999" is clamped to INT_MAX rather than wrapped.
    if (stop == start)
        return 0;
    return int(juce::jlimit<long long>(INT_MIN, INT_MAX, value));
}
} // namespace

bool zisValidIntegerString(const juce::String& text)
{
    // lastIndexOfChar is -1 without a minus and 0 when the only one leads, so "-12" passes and
    // "1-2" fails; the set check alone would let a minus stand anywhere.
    return text.isNotEmpty() && text.containsOnly(ZUtility::integerCharacters) && text.lastIndexOfChar('-') <= 0;
}

bool zisValidDecimalString(const juce::String& text)
{
    // Equal first and last indexes mean no point (both -1) or exactly one; "1.2.3" gives 1 and 3
    // and fails.
    return text.isNotEmpty() && text.containsOnly(ZUtility::decimalCharacters) && text.lastIndexOfChar('-') <= 0 &&
           text.indexOfChar('.') == text.lastIndexOfChar('.');
}

bool zisValidHexString(const juce::String& text)
{
    return text.isNotEmpty() && text.containsOnly(ZUtility::hexDigitsAndSpace);
}

bool zisEmptyOrFourDigitCode(const juce::String& text)
{
    return text.isEmpty() || (text.length() == 4 && text.containsOnly(ZUtility::digits));
}

bool zisAtMost32Characters(const juce::String& text)
{
    return text.length() <= 32;
}

bool zisBlank(const juce::String& text)
{
    return !text.containsNonWhitespaceChars();
}

bool zisHexEncodedSingleLineText(const juce::String& text)
{
    // containsOnly passes the empty text, and decoding it gives an empty block that passes too;
    // blanks are refused here although decodeHex would skip them.
    return text.containsOnly(ZUtility::hexDigits) && zisSingleLineAscii(decodeHex(text));
}

bool zisSingleLineAscii(const juce::MemoryBlock& block)
{
    const auto* bytes = static_cast<const std::uint8_t*>(block.getData());
    for (size_t i = 0; i < block.getSize(); ++i)
        if (bytes[i] >= 0x80 || bytes[i] == '\n' || bytes[i] == '\r')
            return false;
    return true;
}

juce::String zformatHexBytes(int count, const std::uint8_t* bytes)
{
    if (bytes == nullptr || count <= 0)
        return {};
    // Group size 1 puts one blank between bytes, unlike the separator-free form in
    // zconvertVarToString.
    return juce::String::toHexString(bytes, count, 1);
}

juce::String zformatBlockAsHex(const juce::MemoryBlock& block)
{
    return zformatHexBytes(int(block.getSize()), static_cast<const std::uint8_t*>(block.getData()));
}

juce::String zformatStringAsHex(const juce::String& text)
{
    return zformatHexBytes(int(text.getNumBytesAsUTF8()), reinterpret_cast<const std::uint8_t*>(text.toRawUTF8()));
}

juce::String zformatBlockAsText(const juce::MemoryBlock& block)
{
    const auto* bytes = static_cast<const std::uint8_t*>(block.getData());
    juce::String text;
    // Every shown character is below 0x80 and every hidden byte becomes ".", so the text needs one
    // UTF-8 byte per input byte plus the terminator.
    text.preallocateBytes(block.getSize() + 1);
    for (size_t i = 0; i < block.getSize(); ++i)
    {
        const std::uint8_t b = bytes[i];
        // A NUL would end the text and hide every byte after it.
        const bool shown = b < 0x80 && b != '\n' && b != '\r' && b != 0;
        text += shown ? juce::juce_wchar(b) : juce::juce_wchar('.');
    }
    return text;
}

bool zloadHexStringToBlock(const juce::String& text, juce::MemoryBlock& block)
{
    if (!zisValidHexString(text))
        return false;
    // Only reached after validation, so the block is replaced only for text of hex digits and
    // blanks; an odd digit count drops the last digit.
    block = decodeHex(text);
    return true;
}

juce::String zstringFromBuffer(int count, const std::uint8_t* bytes)
{
    if (bytes == nullptr || count <= 0)
        return {};
    int length = 0;
    // The scan stays within count, so a buffer holding neither terminator is read whole.
    while (length < count && !isTerminator(bytes[length]))
        ++length;
    return juce::String::fromUTF8(reinterpret_cast<const char*>(bytes), length);
}

int zgetTerminatedLength(const std::uint8_t* bytes)
{
    if (bytes == nullptr)
        return 0;
    int length = 0;
    // No bound is passed, so the caller's buffer must hold a NUL or 0xFF for the scan to stop.
    while (!isTerminator(bytes[length]))
        ++length;
    return length;
}

bool zfindReservedCharacters(const juce::String& text, juce::String& findings)
{
    if (!text.containsAnyOf(ZUtility::reservedCharacters))
        return true;
    findings.clear();
    const juce::String reserved(ZUtility::reservedCharacters);
    // Walking the reserved set rather than the text lists each reserved character once, in set
    // order: for the text a="b c" the findings are the equals sign, then the double quote, then
    // the blank.
    for (auto p = reserved.getCharPointer(); !p.isEmpty();)
    {
        const auto c = p.getAndAdvance();
        if (text.containsChar(c))
            findings += c;
    }
    return false;
}

bool zfindNonNameCharacters(const juce::String& text, juce::String& findings)
{
    if (text.containsOnly(ZUtility::nameCharacters))
        return true;
    const juce::String names(ZUtility::nameCharacters);
    findings.clear();
    // Walking the text keeps text order and repeats: "a_b c_" gives an underscore, a blank and
    // another underscore.
    for (auto p = text.getCharPointer(); !p.isEmpty();)
    {
        const auto c = p.getAndAdvance();
        if (!names.containsChar(c))
            findings += c;
    }
    return false;
}

juce::String zconvertVarToString(int kind, const juce::var& value)
{
    switch (kind)
    {
    case zvalueInteger:
        return juce::String(int(value));
    case zvalueBoolean:
        return bool(value) ? ZUtility::oneText : ZUtility::zeroText;
    case zvalueDouble:
        return juce::String(double(value));
    case zvalueString:
        return value.toString();
    case zvalueBytes:
        if (const auto* bytes = value.getBinaryData())
            return juce::String::toHexString(bytes->getData(), int(bytes->getSize()), 0);
        return {};
    default:
        return {};
    }
}

void zconvertStringToVar(juce::var& value, int kind, const juce::String& text)
{
    switch (kind)
    {
    case zvalueInteger:
        // readCInteger skips leading white space and stops at the first non-digit, so " -42x"
        // gives -42.
        value = readCInteger(text);
        break;
    case zvalueBoolean:
        // Only the exact text "1" is true; "true" or "TRUE" give false.
        value = text == ZUtility::oneText;
        break;
    case zvalueDouble:
        value = text.getDoubleValue();
        break;
    case zvalueString:
        value = text;
        break;
    case zvalueBytes:
        // Blanks and other non-hex characters are skipped, so "0a ff" stores the two bytes 0x0A
        // and 0xFF.
        value = decodeHex(text);
        break;
    default:
        break;
    }
}

juce::String zreplaceDashesWithUnderscores(const juce::String& text)
{
    return text.replaceCharacter('-', '_').replaceCharacter('.', '_');
}

juce::String zreplaceSpacesWithUnderscores(const juce::String& text)
{
    return text.replaceCharacter(' ', '_');
}

juce::String zunescapeCarriageReturns(const juce::String& text)
{
    return text.replace(ZUtility::escapedCarriageReturn, ZUtility::carriageReturn);
}

juce::String zescapeCarriageReturns(const juce::String& text)
{
    return text.replace(ZUtility::carriageReturn, ZUtility::escapedCarriageReturn);
}

juce::String zunquoteString(const juce::String& text)
{
    // A lone double quote has length 1 and is no pair, so it stays; a quoted a\"b gives a"b after
    // the replacement below.
    const bool enclosed = text.length() >= 2 && text.startsWithChar('"') && text.endsWithChar('"');
    const juce::String inner = enclosed ? text.substring(1, text.length() - 1) : text;
    return inner.replace("\\\"", "\"");
}

// The outputs come second before first in the parameter list; "a@b@c" splits only at the first
// "@", giving first "a" and second "b@c".
void zsplitAtSign(const juce::String& text, juce::String& second, juce::String& first)
{
    const int at = text.indexOfChar('@');
    if (at < 0)
    {
        first.clear();
        second = text;
    }
    else if (at == 0)
    {
        first.clear();
        second.clear();
    }
    else
    {
        first = text.substring(0, at);
        second = text.substring(at + 1);
    }
}

void zsplitTextAndNumber(const juce::String& joined, juce::String& text, int& number)
{
    const int at = joined.indexOfChar('@');
    if (at < 0)
    {
        text = joined;
        number = 0;
        return;
    }
    text = joined.substring(0, at);
    // getIntValue reads the leading number of the rest, so "name@12" gives 12 and "name@x" gives
    // 0; zjoinWithNumber builds the same form.
    number = joined.substring(at + 1).getIntValue();
}

juce::String zjoinWithNumber(const juce::String& text, int number)
{
    return text + "@" + juce::String(number);
}

juce::String zjoinAtSign(const juce::String& first, const juce::String& second)
{
    return first + "@" + second;
}

bool zequalsJoinedAtSign(const juce::String& candidate, const juce::String& first, const juce::String& second)
{
    return candidate == zjoinAtSign(first, second);
}

bool zwriteStringToStream(const juce::String& text, juce::OutputStream& stream)
{
    // getNumBytesAsUTF8 excludes the terminator, so only the text's own bytes reach the stream.
    return stream.write(text.toRawUTF8(), text.getNumBytesAsUTF8());
}

juce::String zescapeJSONText(const juce::String& text)
{
    const auto needsEscape = [](juce::juce_wchar c) { return c == '"' || c == '\\' || c < 0x20; };
    bool plain = true;
    // A first pass stops at the first character that needs escaping; text with none comes back as
    // the same string without building a new one.
    for (auto p = text.getCharPointer(); !p.isEmpty() && plain; ++p)
        plain = !needsEscape(*p);
    if (plain)
        return text;
    juce::String out;
    // The extra bytes leave room for a few escape sequences before the string has to grow.
    out.preallocateBytes(text.getNumBytesAsUTF8() + 8);
    for (auto p = text.getCharPointer(); !p.isEmpty(); ++p)
    {
        const juce::juce_wchar c = *p;
        switch (c)
        {
        case '"':
            out << "\\\"";
            break;
        case '\\':
            out << "\\\\";
            break;
        case '\n':
            out << "\\n";
            break;
        case '\r':
            out << "\\r";
            break;
        case '\t':
            out << "\\t";
            break;
        default:
            if (c < 0x20)
                out << "\\u" << juce::String::toHexString(int(c)).paddedLeft('0', 4);
            else
                out << juce::String::charToString(c);
            break;
        }
    }
    return out;
}
