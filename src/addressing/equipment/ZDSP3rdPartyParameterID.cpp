/*
 * Describes one outside-equipment parameter reached by raw byte commands over TCP or UDP: a write
 * command, a read command and a reply pattern, each typed as text and converted into a byte buffer
 * framed by an optional start byte, end bytes and checksum. A raw integer is coded into a place in
 * the write command and taken back from a place in a reply after its checksum and fixed bytes
 * match. Loading from XML sets every field and then rebuilds the buffers; setters of texts,
 * formats and framing rebuild them at once, and those touching the read command also refresh both
 * keys. The 64-bit key hashes zkeyBytes after deviceValue is set from the address and port; the
 * 32-bit key hashes the read bytes. Raw values relate to shown values through the decimal count
 * and to a caller's position range through the minimum and maximum.
 */
#include "addressing/equipment/ZDSP3rdPartyParameterID.h"

#include "addressing/XmlAttributes.h"
#include "addressing/equipment/EquipmentXml.h"
#include "addressing/equipment/EquipmentXmlNames.h"
#include "addressing/equipment/ParameterValueConversions.h"
#include "addressing/equipment/ThirdPartyCommandCodes.h"
#include "addressing/equipment/TypedValueCodes.h"
#include "addressing/parameters/ParameterTextNumbers.h"
#include "foundation/files/XmlFileHeader.h"
#include "foundation/files/XmlParsing.h"
#include "foundation/logs/ZSystemLog.h"
#include "foundation/network/NetworkAddressUtilities.h"
#include "foundation/text/ByteFields.h"
#include "foundation/text/Hashes.h"
#include "foundation/text/TextUtilities.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace names = zequipmentxml;

namespace
{
const std::uint8_t* bytesOf(const juce::MemoryBlock& block)
{
    return static_cast<const std::uint8_t*>(block.getData());
}

int sizeOf(const juce::MemoryBlock& block)
{
    return static_cast<int>(block.getSize());
}

// The framework's block assignment passes a null pointer to memcpy for an empty block.
void copyBlock(juce::MemoryBlock& destination, const juce::MemoryBlock& source)
{
    // Copying a block onto itself is skipped; replaceAll copies the bytes and the size together.
    if (&destination != &source)
        destination.replaceAll(source.getData(), source.getSize());
}

// A piece's byte value, saturated above 255 so that no digit run wraps round into a byte.
int pieceValue(const juce::String& piece, bool hex)
{
    // Decimal pieces are held to -1..256 so that any out-of-byte number still fails the caller's
    // 0..255 test, e.g. "99999" gives 256 instead of wrapping.
    if (!hex)
        return static_cast<int>(std::clamp<std::int64_t>(zparseDecimalInt64(piece), -1, 256));
    int value = 0;
    // Non-hex characters are skipped and the value stops growing at 256: "0x1F" reads as 31, and
    // "FFF" reaches 256 and is refused.
    for (const char* p = piece.toRawUTF8(); *p != 0; ++p)
    {
        const int digit = juce::CharacterFunctions::getHexDigitValue(static_cast<unsigned char>(*p));
        if (digit >= 0)
            value = std::min(value * 16 + digit, 256);
    }
    return value;
}

// The leading decimal number of a value text as a raw integer scaled by 10^decimals, truncated
// toward zero digit by digit (never through a binary fraction) and kept inside 32 bits.
std::int32_t parseDecimalValue(const std::uint8_t* bytes, int length, int decimals)
{
    int i = 0;
    // Leading blanks, tabs and line breaks are skipped before the sign.
    while (i < length && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\n' || bytes[i] == '\r'))
        ++i;
    bool negative = false;
    if (i < length && (bytes[i] == '-' || bytes[i] == '+'))
        negative = bytes[i++] == '-';
    // Capping at 2^40 keeps value x 10 far from 64-bit overflow while still lying above the 32-bit
    // range the final clamp saturates to.
    constexpr std::int64_t limit = std::int64_t(1) << 40;
    std::int64_t value = 0;
    for (; i < length && bytes[i] >= '0' && bytes[i] <= '9'; ++i)
        value = std::min(value * 10 + (bytes[i] - '0'), limit);
    // Outside 1..4 decimals no fraction digits are taken, so "12.7" reads as 12.
    const int places = decimals >= 1 && decimals <= 4 ? decimals : 0;
    const bool point = places > 0 && i < length && bytes[i] == '.';
    if (point)
        ++i;
    // Exactly `places` fraction digits are taken, missing ones counting as 0: with 2 decimals
    // "12.3" gives 1230, "12" gives 1200 and "12.345" gives 1234.
    for (int n = 0; n < places; ++n)
    {
        int digit = 0;
        if (point && i < length && bytes[i] >= '0' && bytes[i] <= '9')
            digit = bytes[i++] - '0';
        value = std::min(value * 10 + digit, limit);
    }
    if (negative)
        value = -value;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}
} // namespace

ZDSP3rdPartyParameterID::ZDSP3rdPartyParameterID() = default;

ZDSP3rdPartyParameterID::~ZDSP3rdPartyParameterID() = default;

// ---- XML

bool ZDSP3rdPartyParameterID::ZloadDSPParamXMLAttribute(const juce::XmlElement& element)
{
    // The base result is not checked; this reader returns true in every case.
    ZDSPParameterID::ZloadDSPParamXMLAttribute(element);
    ipAddress = element.getStringAttribute(names::ip);
    port = zreadIdAttribute(element, names::port, 0);
    transport = zreadIdAttribute(element, names::transport, 0);
    keepConnection = element.getStringAttribute(names::keepConnection) == names::trueText;
    // A missing attribute leaves periodic reading on; only an explicit FALSE turns it off.
    periodicRead = element.getStringAttribute(names::periodicRead) != names::falseText;
    checksumKind = zreadIdAttribute(element, names::checksum, 0);
    // With no checksum the place attributes are not read, so earlier start and length values are
    // kept.
    if (checksumKind != zchecksumNone)
    {
        checksumStart = zreadIdAttribute(element, names::checksumStart, -1);
        checksumLength = zreadIdAttribute(element, names::checksumLength, -1);
    }
    writeEnabled = element.getStringAttribute(names::writeEnable) == names::trueText;
    readEnabled = element.getStringAttribute(names::readEnable) == names::trueText;
    stringFormat = zreadIdAttribute(element, names::stringFormat, 0);
    // A missing VALUE_FORMAT means decimal text, and a missing DSP_MAX means 1.
    valueFormat = zreadIdAttribute(element, names::valueFormat, 1);
    maximum = zreadIdAttribute(element, names::maximum, 1);
    minimum = zreadIdAttribute(element, names::minimum, 0);
    decimals = zreadIdAttribute(element, names::decimals, 0);
    unit = element.getStringAttribute(names::unit);
    startType = zreadIdAttribute(element, names::startType, 0);
    endType = zreadIdAttribute(element, names::endType, 0);
    // The start and end bytes are read only for the user-byte types; other types keep the earlier
    // bytes.
    if (startType == zstartUserByte)
        startRaw = static_cast<std::uint8_t>(zreadIdAttribute(element, names::startRaw, 0));
    if (endType == zendUserByte)
        endRaw = static_cast<std::uint8_t>(zreadIdAttribute(element, names::endRaw, 0));
    // Disabled commands skip their texts and places, which keep their earlier values.
    if (writeEnabled)
    {
        writeText = element.getStringAttribute(names::writeRaw);
        writeValueStart = zreadIdAttribute(element, names::writeValueStart, -1);
        writeValueLength = zreadIdAttribute(element, names::writeValueLength, -1);
    }
    if (readEnabled)
    {
        readText = element.getStringAttribute(names::readRaw);
        replyText = element.getStringAttribute(names::readResultRaw);
        replyValueStart = zreadIdAttribute(element, names::readResultValueStart, -1);
        replyValueLength = zreadIdAttribute(element, names::readResultValueLength, -1);
    }
    // The buffers depend on every field read above, so they are rebuilt last; a failed rebuild is
    // logged but the load still reports success.
    if (!ZregenerateDataBuffers())
        zwriteSystemLog(ZLOG_ERROR,
                        "ZDSP3rdPartyParameterID::ZloadDSPParamXMLAttribute: Error re-generating data buffer");
    return true;
}

bool ZDSP3rdPartyParameterID::ZsaveDSPParamXMLAttribute(juce::OutputStream& out)
{
    const auto number = [](int value) { return juce::String(value); };
    struct Attribute
    {
        bool written;
        const char* name;
        juce::String value;
    };
    // Many attributes are written only when they differ from the loader's default for a missing
    // one (DSP_MAX only when not 1, PERIODIC_READ only as FALSE, a place only when not -1), so
    // loading the written element gives the same fields.
    const Attribute attributes[] = {
        {true, names::ip, ipAddress},
        {true, names::port, juce::String(static_cast<juce::uint32>(port))},
        {true, names::transport, number(transport)},
        {keepConnection, names::keepConnection, names::trueText},
        {!periodicRead, names::periodicRead, names::falseText},
        {checksumKind != zchecksumNone, names::checksum, number(checksumKind)},
        {checksumKind != zchecksumNone, names::checksumStart, number(checksumStart)},
        {checksumKind != zchecksumNone, names::checksumLength, number(checksumLength)},
        {writeEnabled, names::writeEnable, names::trueText},
        {readEnabled, names::readEnable, names::trueText},
        {true, names::stringFormat, number(stringFormat)},
        {true, names::valueFormat, number(valueFormat)},
        {maximum != 1, names::maximum, number(maximum)},
        {minimum != 0, names::minimum, number(minimum)},
        {decimals != 0, names::decimals, number(decimals)},
        {unit.isNotEmpty(), names::unit, unit},
        {startType != 0, names::startType, number(startType)},
        {startType == zstartUserByte, names::startRaw, number(startRaw)},
        {endType != 0, names::endType, number(endType)},
        {endType == zendUserByte, names::endRaw, number(endRaw)},
        {writeEnabled && writeText.isNotEmpty(), names::writeRaw, writeText},
        {writeEnabled && writeValueStart != -1, names::writeValueStart, number(writeValueStart)},
        {writeEnabled && writeValueLength != -1, names::writeValueLength, number(writeValueLength)},
        {readEnabled && readText.isNotEmpty(), names::readRaw, readText},
        {readEnabled && replyText.isNotEmpty(), names::readResultRaw, replyText},
        {readEnabled && replyValueStart != -1, names::readResultValueStart, number(replyValueStart)},
        {readEnabled && replyValueLength != -1, names::readResultValueLength, number(replyValueLength)},
    };
    // The first failed write stops the loop, leaving the later attributes unwritten.
    for (const auto& attribute : attributes)
        if (attribute.written && !zwriteAttribute(out, attribute.name, attribute.value))
            return false;
    return true;
}

bool ZDSP3rdPartyParameterID::ZsaveDSPParamXML(juce::OutputStream& out)
{
    return zwriteElement(out, names::thirdPartyControl);
}

// ---- Keys and comparisons

juce::int64 ZDSP3rdPartyParameterID::zcurrentKey() const
{
    // With no stored key the hash is computed on each call and not stored, since this method is
    // const.
    return zisKeyUnset(parameterKey) ? zhashBlock64(zkeyBytes()) : parameterKey;
}

juce::int64 ZDSP3rdPartyParameterID::ZcomputeParameterKey()
{
    // The address value with bits 16 to 23 set forms the high 32 bits and the port the low 32; the
    // unsigned cast keeps a negative port from spreading into the address half.
    const std::uint64_t address = zgetIPAddressValue(ipAddress) | 0x00FF0000u;
    deviceValue = (address << 32) | static_cast<std::uint32_t>(port);
    // deviceValue is refreshed before zkeyBytes is hashed, and the result is cached in
    // parameterKey.
    parameterKey = zhashBlock64(zkeyBytes());
    return parameterKey;
}

juce::int32 ZDSP3rdPartyParameterID::ZcomputeParameterKey32()
{
    // The short key hashes the read command bytes only, so it changes whenever the read buffer is
    // rebuilt.
    shortKey = zhashBlock32(readBytes);
    return shortKey;
}

juce::int32 ZDSP3rdPartyParameterID::ZgetParameterKey32()
{
    // -1 marks a short key not yet computed; a hash that equals -1 is recomputed on each call.
    return shortKey != -1 ? shortKey : ZcomputeParameterKey32();
}

bool ZDSP3rdPartyParameterID::ZacceptsValue(const juce::var&) const
{
    // Any value is accepted.
    return true;
}

bool ZDSP3rdPartyParameterID::ZisSameParameter(const ZDSPParameterID* other) const
{
    const auto* thirdParty = dynamic_cast<const ZDSP3rdPartyParameterID*>(other);
    // Both sides use zcurrentKey, so a parameter without a stored key still compares by its
    // computed hash.
    return thirdParty != nullptr && zcurrentKey() == thirdParty->zcurrentKey();
}

bool ZDSP3rdPartyParameterID::ZisSameDevice(const ZDSPParameterID* other) const
{
    const auto* thirdParty = dynamic_cast<const ZDSP3rdPartyParameterID*>(other);
    // The device is the same when the address texts match; the port and transport are not
    // compared.
    return thirdParty != nullptr && ipAddress == thirdParty->ipAddress;
}

void ZDSP3rdPartyParameterID::ZcopyFrom(const ZDSPParameterID* other)
{
    // The base fields are copied before the type check, so a source of another kind still gives
    // its base fields.
    ZDSPParameterID::ZcopyFrom(other);
    const auto* source = dynamic_cast<const ZDSP3rdPartyParameterID*>(other);
    if (source == nullptr || source == this)
        return;
    // Every field but the tokens, both key caches included.
    parameterKey = source->parameterKey;
    ipAddress = source->ipAddress;
    port = source->port;
    transport = source->transport;
    keepConnection = source->keepConnection;
    periodicRead = source->periodicRead;
    shortKey = source->shortKey;
    deviceValue = source->deviceValue;
    writeEnabled = source->writeEnabled;
    readEnabled = source->readEnabled;
    checksumKind = source->checksumKind;
    stringFormat = source->stringFormat;
    valueFormat = source->valueFormat;
    startType = source->startType;
    endType = source->endType;
    maximum = source->maximum;
    minimum = source->minimum;
    decimals = source->decimals;
    unit = source->unit;
    startByte = source->startByte;
    endByte = source->endByte;
    startRaw = source->startRaw;
    endRaw = source->endRaw;
    startLength = source->startLength;
    endLength = source->endLength;
    checksumStart = source->checksumStart;
    checksumLength = source->checksumLength;
    writeValueStart = source->writeValueStart;
    writeValueLength = source->writeValueLength;
    replyValueStart = source->replyValueStart;
    replyValueLength = source->replyValueLength;
    writeText = source->writeText;
    readText = source->readText;
    replyText = source->replyText;
    // copyBlock keeps an empty source block away from the framework's block assignment.
    copyBlock(writeBytes, source->writeBytes);
    copyBlock(readBytes, source->readBytes);
    copyBlock(replyBytes, source->replyBytes);
}

// ---- Command bytes

bool ZDSP3rdPartyParameterID::ZupdateFrameBytes()
{
    // The frame values feed the checksum range, the value-place limits and the reply end marker;
    // they follow the types, not the stored raw bytes alone.
    startByte = startType == zstartUserByte ? startRaw : 0;
    startLength = startType == zstartUserByte ? 1 : 0;
    switch (endType)
    {
    case zendCarriageReturn:
        endByte = 0x0D;
        endLength = 1;
        break;
    case zendLineFeed:
        endByte = 0x0A;
        endLength = 1;
        break;
    // For CR LF the end byte is the last one sent, LF, with a length of 2.
    case zendCarriageReturnLineFeed:
        endByte = 0x0A;
        endLength = 2;
        break;
    case zendUserByte:
        endByte = endRaw;
        endLength = 1;
        break;
    default:
        endByte = 0;
        endLength = 0;
        break;
    }
    return true;
}

bool ZDSP3rdPartyParameterID::zconvertRawTextToBuffer(const juce::String& text, juce::MemoryBlock& block,
                                                      juce::StringArray& tokens, bool keepTokens)
{
    // An empty text clears the buffer and succeeds with no frame or checksum added.
    tokens.clear();
    if (text.isEmpty())
    {
        block.reset();
        return true;
    }
    // A text over the byte limit fails and leaves the buffer as it was.
    if (zgetUTF8ByteCount(text) > zmaximumCommandTextBytes)
        return false;
    // The framework's character iteration reads past the end of a malformed sequence.
    if (!zisWellFormedUTF8(text.toRawUTF8(), static_cast<size_t>(zgetUTF8ByteCount(text))))
    {
        zwriteSystemLog(ZLOG_ERROR,
                        "ZDSP3rdPartyParameterID::zconvertRawTextToBuffer: the command text is not valid UTF-8");
        return false;
    }

    juce::MemoryBlock converted;
    if (stringFormat == zstringRawText)
    {
        // The raw format sends the UTF-8 bytes as they are; its tokens are one per character, not
        // per byte.
        converted.append(text.toRawUTF8(), static_cast<size_t>(zgetUTF8ByteCount(text)));
        if (keepTokens)
            for (auto p = text.getCharPointer(); !p.isEmpty(); ++p)
                tokens.add(juce::String::charToString(*p));
    }
    else if (stringFormat >= zstringHexSpace && stringFormat <= zstringDecimalComma)
    {
        const bool hex = stringFormat == zstringHexSpace || stringFormat == zstringHexComma;
        // Formats 1 and 3 split on blanks, 2 and 4 on commas; empty pieces from repeated
        // separators are skipped, so "01  02" gives two bytes.
        const char* separator = stringFormat == zstringHexSpace || stringFormat == zstringDecimalSpace ? " " : ",";
        juce::StringArray pieces;
        pieces.addTokens(text, separator, "");
        for (const auto& piece : pieces)
        {
            if (piece.isEmpty())
                continue;
            const int value = pieceValue(piece, hex);
            // Any piece outside 0..255 fails the whole text, e.g. decimal "256" or "-5", and the
            // buffer keeps its old bytes.
            if (value < 0 || value > 255)
                return false;
            const auto byte = static_cast<std::uint8_t>(value);
            converted.append(&byte, 1);
            if (keepTokens)
                tokens.add(piece);
        }
    }
    else
        return false;

    juce::MemoryBlock framed;
    // The frame is start byte, payload, end bytes: with start byte AA, hex "01 02" and a CR end,
    // the buffer becomes AA 01 02 0D.
    if (startType == zstartUserByte)
        framed.append(&startRaw, 1);
    framed.append(converted.getData(), converted.getSize());
    switch (endType)
    {
    case zendCarriageReturn:
        framed.append("\r", 1);
        break;
    case zendLineFeed:
        framed.append("\n", 1);
        break;
    case zendCarriageReturnLineFeed:
        framed.append("\r\n", 2);
        break;
    case zendUserByte:
        framed.append(&endRaw, 1);
        break;
    default:
        break;
    }
    // The buffer is replaced only once the conversion succeeded; the checksum then overwrites
    // bytes inside the framed result, so a failed checksum leaves the new bytes in place and
    // returns false.
    block = std::move(framed);
    return checksumKind == zchecksumNone || ZinsertChecksum(block);
}

bool ZDSP3rdPartyParameterID::ZconvertWriteText()
{
    juce::StringArray unused;
    return zconvertRawTextToBuffer(writeText, writeBytes, unused, false);
}

bool ZDSP3rdPartyParameterID::ZconvertReadText()
{
    juce::StringArray unused;
    return zconvertRawTextToBuffer(readText, readBytes, unused, false);
}

bool ZDSP3rdPartyParameterID::ZconvertReadResultText()
{
    juce::StringArray unused;
    return zconvertRawTextToBuffer(replyText, replyBytes, unused, false);
}

bool ZDSP3rdPartyParameterID::ZregenerateDataBuffers()
{
    // The frame lengths must be current before converting, because checksum insertion reads
    // startLength and endLength; a failed write conversion stops the read and reply conversions.
    ZupdateFrameBytes();
    return ZconvertWriteText() && ZconvertReadText() && ZconvertReadResultText();
}

const juce::StringArray& ZDSP3rdPartyParameterID::ZgetWriteTokens()
{
    // Tokens are made on first request and the matching buffer is rebuilt as a side effect; an
    // empty text leaves the list empty, so it is rebuilt on every call.
    if (writeTokens.isEmpty())
        zconvertRawTextToBuffer(writeText, writeBytes, writeTokens, true);
    return writeTokens;
}

const juce::StringArray& ZDSP3rdPartyParameterID::ZgetReadTokens()
{
    if (readTokens.isEmpty())
        zconvertRawTextToBuffer(readText, readBytes, readTokens, true);
    return readTokens;
}

const juce::StringArray& ZDSP3rdPartyParameterID::ZgetReadResultTokens()
{
    if (replyTokens.isEmpty())
        zconvertRawTextToBuffer(replyText, replyBytes, replyTokens, true);
    return replyTokens;
}

// ---- Checksums

bool ZDSP3rdPartyParameterID::zchecksumRange(int n, int& first, int& last) const
{
    // The checksum lies after the start byte and before the end bytes, inside the n bytes.
    if (!(startLength < checksumStart) || checksumLength < 0 ||
        static_cast<std::int64_t>(checksumStart) + checksumLength - 1 > n - endLength)
        return false;
    // The whole sum begins at byte 0, the after-start sum at the first payload byte; both stop
    // before the end bytes and include the checksum place.
    first = checksumKind == zchecksumAfterStart ? startLength : 0;
    last = n - endLength - 1;
    return true;
}

bool ZDSP3rdPartyParameterID::ZinsertChecksum(juce::MemoryBlock& block) const
{
    const int n = sizeOf(block);
    if (n < 1)
        return false;
    auto* bytes = static_cast<std::uint8_t*>(block.getData());
    if (checksumKind == zchecksumWholeSum || checksumKind == zchecksumAfterStart)
    {
        int first = 0;
        int last = 0;
        if (!zchecksumRange(n, first, last))
            return false;
        // The place is zeroed first so its old contents add nothing to the sum.
        for (int i = 0; i < checksumLength; ++i)
            bytes[checksumStart - 1 + i] = 0;
        // Outgoing sums count each byte as signed and store the least significant byte first.
        std::int64_t sum = 0;
        // Each byte counts as signed, so 0xFF adds -1.
        for (int i = first; i <= last; ++i)
            sum += static_cast<std::int8_t>(bytes[i]);
        for (int i = 0; i < checksumLength; ++i)
            bytes[checksumStart - 1 + i] = static_cast<std::uint8_t>(sum >> std::min(8 * i, 63));
        return true;
    }
    if (checksumKind == zchecksumBase96Character)
    {
        // The base-96 character replaces the byte just before the end bytes and needs at least 3
        // bytes.
        if (n < 3 || n - endLength - 1 < 0)
            return false;
        std::uint8_t sum = 0;
        // The 8-bit sum wraps and covers every byte before the character, the start byte included;
        // a total of 200 gives 200 % 96 + 32 = 40.
        for (int i = 0; i <= n - endLength - 2; ++i)
            sum = static_cast<std::uint8_t>(sum + bytes[i]);
        bytes[n - endLength - 1] = static_cast<std::uint8_t>(sum % 96 + 32);
        return true;
    }
    return false;
}

bool ZDSP3rdPartyParameterID::ZverifyChecksum(const std::uint8_t* bytes, int n) const
{
    if (bytes == nullptr || n < 1)
        return false;
    // With no checksum every non-empty reply passes.
    if (checksumKind == zchecksumNone)
        return true;
    if (checksumKind == zchecksumWholeSum || checksumKind == zchecksumAfterStart)
    {
        int first = 0;
        int last = 0;
        if (!zchecksumRange(n, first, last))
            return false;
        // Incoming sums count each byte unsigned and are held most significant byte first.
        std::uint32_t sum = 0;
        // Incoming bytes count unsigned over the same range; subtracting the place afterwards
        // makes it count as zero, as on sending.
        for (int i = first; i <= last; ++i)
            sum += bytes[i];
        for (int i = 0; i < checksumLength; ++i)
            sum -= bytes[checksumStart - 1 + i];
        // The expected place is read most significant byte first: with a 2-byte place a sum of
        // 0x012C must arrive as 01 2C.
        for (int i = 0; i < checksumLength; ++i)
        {
            const int shift = 8 * (checksumLength - 1 - i);
            // Bytes whose shift reaches 32 or more must be 0.
            const auto expected = shift < 32 ? static_cast<std::uint8_t>(sum >> shift) : 0;
            if (bytes[checksumStart - 1 + i] != expected)
                return false;
        }
        return true;
    }
    if (checksumKind == zchecksumBase96Character)
    {
        if (n < 3 || n - endLength - 1 < 0)
            return false;
        const std::uint8_t c = bytes[n - endLength - 1];
        std::uint32_t sum = 0;
        // The 32-bit total includes the character itself, which is then taken out before reducing
        // modulo 96 and adding 32.
        for (int i = 0; i <= n - endLength - 1; ++i)
            sum += bytes[i];
        return c == (sum - c) % 96 + 32;
    }
    return false;
}

// ---- Values in bytes

bool ZDSP3rdPartyParameterID::ZinsertValue(int format, std::uint8_t* destination, int length, std::int32_t raw) const
{
    if (destination == nullptr || length < 1)
        return false;
    switch (format)
    {
    case zvalueFormatDecimalText:
    {
        // With 1 to 4 decimals the shown value is written, e.g. raw 1234, 2 decimals, length 6
        // gives "012.34"; otherwise the integer, raw 7 at length 3 gives "007".
        const auto text =
            decimals >= 1 && decimals <= 4
                ? zformatZeroPadded(static_cast<double>(raw) / zgetDecimalScale(decimals), length, decimals)
                : zformatZeroPadded(static_cast<std::int64_t>(raw), length);
        // A text longer than the place loses its end.
        std::memcpy(destination, text.data(), static_cast<size_t>(length));
        return true;
    }
    case zvalueFormatInt32:
        // Binary formats need their exact width; any other length fails without writing.
        if (length != 4)
            return false;
        zwriteUInt32BE(destination, static_cast<std::uint32_t>(raw));
        return true;
    case zvalueFormatUInt16:
        if (length != 2)
            return false;
        // The low 16 bits go most significant first: raw 300 gives 01 2C.
        destination[0] = static_cast<std::uint8_t>(raw >> 8);
        destination[1] = static_cast<std::uint8_t>(raw);
        return true;
    case zvalueFormatByte:
        if (length != 1)
            return false;
        destination[0] = static_cast<std::uint8_t>(raw);
        return true;
    case zvalueFormatBase96:
    {
        std::int32_t value = raw;
        // Base-96 digits fill from the last byte backwards: raw 100 at length 3 is 0, 1, 4 in base
        // 96, written as 32, 33, 36; higher digits past the length are dropped.
        for (int i = length - 1; i >= 0; --i)
        {
            destination[i] = static_cast<std::uint8_t>(value % 96 + 32);
            value /= 96;
        }
        return true;
    }
    default:
        return false;
    }
}

bool ZDSP3rdPartyParameterID::ZextractValue(int format, const std::uint8_t* source, int length, std::int32_t& raw) const
{
    if (source == nullptr || length < 1)
        return false;
    switch (format)
    {
    case zvalueFormatDecimalText:
        // Decimal text always succeeds; a place with no digits gives 0.
        raw = parseDecimalValue(source, length, decimals);
        return true;
    case zvalueFormatInt32:
        if (length != 4)
            return false;
        // The four bytes are read most significant first and taken as signed.
        raw = static_cast<std::int32_t>(zreadUInt32BE(source));
        return true;
    case zvalueFormatUInt16:
        if (length != 2)
            return false;
        // Two bytes give 0 to 65535, never negative.
        raw = (source[0] << 8) | source[1];
        return true;
    case zvalueFormatByte:
        if (length != 1)
            return false;
        // One byte reads as signed: 0xFF gives -1.
        raw = static_cast<std::int8_t>(source[0]);
        return true;
    case zvalueFormatBase96:
    {
        std::uint32_t value = 0;
        for (int i = 0; i < length; ++i)
            value = value * 96 + static_cast<std::uint32_t>(source[i] - 32);
        raw = static_cast<std::int32_t>(value);
        return true;
    }
    default:
        return false;
    }
}

// ---- Commands and replies

bool ZDSP3rdPartyParameterID::zbuildCommand(const juce::MemoryBlock& bytes, juce::MemoryBlock& block) const
{
    // The stored buffer is copied so its checksum is made on the copy, leaving the stored bytes
    // untouched.
    copyBlock(block, bytes);
    return checksumKind == zchecksumNone || ZinsertChecksum(block);
}

bool ZDSP3rdPartyParameterID::ZbuildWriteCommand(juce::MemoryBlock& block, std::int32_t raw) const
{
    copyBlock(block, writeBytes);
    const int n = sizeOf(block);
    // The value goes in only when a format is set and its 1-based place ends before the end bytes:
    // n = 8, endLength 1, start 3, length 4 gives 7 <= 8; otherwise the command is built without
    // it.
    if (valueFormat != zvalueFormatNone && writeValueStart >= 1 && writeValueLength >= 1 &&
        static_cast<std::int64_t>(writeValueStart) + writeValueLength - 1 + endLength <= n)
        if (!ZinsertValue(valueFormat, static_cast<std::uint8_t*>(block.getData()) + writeValueStart - 1,
                          writeValueLength, raw))
            return false;
    // The checksum is computed after the value is placed, so it covers the value.
    return checksumKind == zchecksumNone || ZinsertChecksum(block);
}

bool ZDSP3rdPartyParameterID::ZbuildPlainWriteCommand(juce::MemoryBlock& block) const
{
    return zbuildCommand(writeBytes, block);
}

bool ZDSP3rdPartyParameterID::ZbuildReadCommand(juce::MemoryBlock& block) const
{
    return zbuildCommand(readBytes, block);
}

bool ZDSP3rdPartyParameterID::ZprepareReplyBuffer(juce::MemoryBlock& block, int& expectedLength, bool& hasEnd,
                                                  std::uint8_t& end) const
{
    // With no reply pattern the expected length is 0; otherwise the block is only ever enlarged to
    // the pattern's size, keeping its bytes.
    expectedLength = 0;
    if (replyText.isNotEmpty())
    {
        expectedLength = sizeOf(replyBytes);
        if (block.getSize() < replyBytes.getSize())
            block.setSize(replyBytes.getSize(), true);
    }
    // The end byte is the last end byte sent (LF for CR LF), for finding where a reply ends.
    hasEnd = endLength > 0;
    end = endByte;
    return true;
}

bool ZDSP3rdPartyParameterID::zisChecksumByte(int index, int n) const
{
    // The 1-based place maps to 0-based indexes start-1 to start+length-2, e.g. start 6, length 2
    // covers indexes 5 and 6.
    if (checksumKind == zchecksumWholeSum || checksumKind == zchecksumAfterStart)
        return index >= static_cast<std::int64_t>(checksumStart) - 1 &&
               static_cast<std::int64_t>(index) <= static_cast<std::int64_t>(checksumStart) + checksumLength - 2;
    if (checksumKind == zchecksumBase96Character)
        return index == n - endLength - 1;
    return false;
}

bool ZDSP3rdPartyParameterID::ZmatchesReplyPattern(const std::uint8_t* bytes, int length) const
{
    // A reply longer than the pattern fails; a shorter one is compared over its own length only.
    if (bytes == nullptr || length < 1 || length > sizeOf(replyBytes))
        return false;
    const auto* pattern = bytesOf(replyBytes);
    for (int i = 0; i < length; ++i)
    {
        if (zisChecksumByte(i, length))
            continue;
        // Value bytes are skipped only when a value format is set; every other byte must equal the
        // pattern.
        if (valueFormat != zvalueFormatNone && i >= static_cast<std::int64_t>(replyValueStart) - 1 &&
            i <= static_cast<std::int64_t>(replyValueStart) + replyValueLength - 2)
            continue;
        if (bytes[i] != pattern[i])
            return false;
    }
    return true;
}

bool ZDSP3rdPartyParameterID::ZextractValueFromReply(const std::uint8_t* bytes, int length, std::int32_t& raw) const
{
    // The checksum is checked before the fixed bytes, and a failure of either leaves raw
    // untouched.
    if (bytes == nullptr || length < 1 || !ZverifyChecksum(bytes, length) || !ZmatchesReplyPattern(bytes, length))
        return false;
    // An unsupported value format sets raw to 0 and fails.
    if (valueFormat < zvalueFormatDecimalText || valueFormat > zvalueFormatBase96)
    {
        raw = 0;
        return false;
    }
    if (replyValueStart < 1)
        return false;
    int take = replyValueLength;
    const std::int64_t end = static_cast<std::int64_t>(replyValueStart) + replyValueLength - 1 + endLength;
    if (valueFormat == zvalueFormatDecimalText)
    {
        // A text value must begin inside the reply; when the reply is shorter, the text is cut to
        // end before the end bytes: start 3, length 5, endLength 1 and a 6-byte reply give take =
        // 6 - 1 - 3 + 1 = 3.
        if (replyValueStart >= length)
            return false;
        // A shorter reply may end a text value early, right before the end bytes.
        if (end > length)
            take = length - endLength - replyValueStart + 1;
    }
    else if (end > length)
        return false;
    return ZextractValue(valueFormat, bytes + replyValueStart - 1, take, raw);
}

// ---- Editing limits

bool ZDSP3rdPartyParameterID::zvalueRange(const juce::MemoryBlock& bytes, int start, int length, int& firstStart,
                                          int& lastStart, int& minimumLength, int& maximumLength) const
{
    const int n = sizeOf(bytes);
    // An empty buffer or a format without a value fails and leaves the outputs unset.
    if (n == 0 || valueFormat < zvalueFormatDecimalText || valueFormat > zvalueFormatBase96)
        return false;
    // The first 1-based start is just after the start byte.
    firstStart = startLength + 1;
    // The last start still lets the place end before the end bytes: n = 10, endLength 2, length 4
    // gives 5, covering bytes 5 to 8; it never drops below 0.
    lastStart = zcutTo32(std::max<std::int64_t>(std::int64_t(n) - endLength - (length > 1 ? length - 1 : 0), 0));
    if (valueFormat == zvalueFormatDecimalText)
    {
        minimumLength = 1;
        // A text place may reach from its current start to the last byte before the end bytes: n =
        // 10, endLength 2, start 3 gives 6, held to 0..n.
        maximumLength = zcutTo32(std::clamp<std::int64_t>(std::int64_t(n) - endLength - start + 1, 0, n));
    }
    else
        minimumLength = maximumLength = zgetDefaultValueLength(valueFormat);
    return true;
}

bool ZDSP3rdPartyParameterID::ZgetWriteValueRange(int& firstStart, int& lastStart, int& minimumLength,
                                                  int& maximumLength) const
{
    return zvalueRange(writeBytes, writeValueStart, writeValueLength, firstStart, lastStart, minimumLength,
                       maximumLength);
}

bool ZDSP3rdPartyParameterID::ZgetReadResultValueRange(int& firstStart, int& lastStart, int& minimumLength,
                                                       int& maximumLength) const
{
    return zvalueRange(replyBytes, replyValueStart, replyValueLength, firstStart, lastStart, minimumLength,
                       maximumLength);
}

bool ZDSP3rdPartyParameterID::ZgetCheckSumRange(int& firstStart, int& lastStart, int& minimumLength,
                                                int& maximumLength) const
{
    // The shortest non-empty buffer sets the limit, so one checksum place fits every command.
    int n = 0;
    for (const auto* block : {&writeBytes, &readBytes, &replyBytes})
        if (block->getSize() > 0 && (n == 0 || sizeOf(*block) < n))
            n = sizeOf(*block);
    // Only the sum checksums have an editable place.
    if (n == 0 || (checksumKind != zchecksumWholeSum && checksumKind != zchecksumAfterStart))
        return false;
    firstStart = startLength + 1;
    lastStart = zcutTo32(
        std::max<std::int64_t>(std::int64_t(n) - endLength - (checksumLength > 1 ? checksumLength - 1 : 0), 0));
    minimumLength = 1;
    // The place is at most 2 bytes and shrinks near the end bytes: n = 6, start 5, endLength 1
    // allows 1.
    maximumLength = static_cast<int>(std::min<std::int64_t>(2, std::int64_t(n) - checksumStart - endLength + 1));
    return true;
}

// ---- Setters

void ZDSP3rdPartyParameterID::zresetPlaceBeyond(int& start, int& length, const juce::MemoryBlock& bytes)
{
    // A place ending past the rebuilt buffer becomes -1/-1, which the writer leaves out: start 5,
    // length 4 on 6 bytes ends at 8.
    if (static_cast<std::int64_t>(start) + length - 1 > sizeOf(bytes))
    {
        start = -1;
        length = -1;
    }
}

bool ZDSP3rdPartyParameterID::zconvertAllTexts()
{
    // Each conversion runs even after an earlier failure, because the call comes before the &&
    // converted test.
    bool converted = true;
    if (writeText.isNotEmpty())
    {
        converted = ZconvertWriteText() && converted;
        zresetPlaceBeyond(writeValueStart, writeValueLength, writeBytes);
    }
    // The read buffer has no value place, so nothing is reset after it.
    if (readText.isNotEmpty())
        converted = ZconvertReadText() && converted;
    if (replyText.isNotEmpty())
    {
        converted = ZconvertReadResultText() && converted;
        zresetPlaceBeyond(replyValueStart, replyValueLength, replyBytes);
    }
    return converted;
}

bool ZDSP3rdPartyParameterID::ZsetPort(int value, bool& changed)
{
    // These plain setters rebuild neither buffers nor keys; a new port reaches deviceValue only at
    // the next ZcomputeParameterKey.
    return zsetIfDifferent(port, value, changed);
}

bool ZDSP3rdPartyParameterID::ZsetTransport(int value, bool& changed)
{
    return zsetIfDifferent(transport, value, changed);
}

bool ZDSP3rdPartyParameterID::ZsetKeepConnection(bool value, bool& changed)
{
    return zsetIfDifferent(keepConnection, value, changed);
}

bool ZDSP3rdPartyParameterID::ZsetPeriodicRead(bool value, bool& changed)
{
    return zsetIfDifferent(periodicRead, value, changed);
}

bool ZDSP3rdPartyParameterID::ZsetWriteRaw(const juce::String& text, bool& changed)
{
    // An unchanged text skips the rebuild; a changed one is stored and flagged even when its
    // conversion fails.
    if (text == writeText)
        return true;
    writeText = text;
    changed = true;
    const bool converted = ZconvertWriteText();
    zresetPlaceBeyond(writeValueStart, writeValueLength, writeBytes);
    return converted;
}

bool ZDSP3rdPartyParameterID::ZsetReadRaw(const juce::String& text, bool& changed)
{
    bool converted = true;
    if (text != readText)
    {
        readText = text;
        changed = true;
        converted = ZconvertReadText();
    }
    // Both keys are recomputed even for an unchanged text, since they depend on the read bytes.
    ZcomputeParameterKey();
    ZcomputeParameterKey32();
    return converted;
}

bool ZDSP3rdPartyParameterID::ZsetReadResultRaw(const juce::String& text, bool& changed)
{
    if (text == replyText)
        return true;
    replyText = text;
    changed = true;
    const bool converted = ZconvertReadResultText();
    zresetPlaceBeyond(replyValueStart, replyValueLength, replyBytes);
    return converted;
}

bool ZDSP3rdPartyParameterID::ZsetStringFormat(int value, bool& changed)
{
    if (value == stringFormat)
        return true;
    stringFormat = value;
    changed = true;
    // Every non-empty text is reconverted under the new format, and the keys follow the new read
    // bytes.
    const bool converted = zconvertAllTexts();
    ZcomputeParameterKey();
    ZcomputeParameterKey32();
    return converted;
}

bool ZDSP3rdPartyParameterID::ZsetValueFormat(int value, bool& changed)
{
    if (value == valueFormat)
        return true;
    valueFormat = value;
    changed = true;
    // Binary formats take their fixed width (4, 2, 1, or 3 for base-96); text and none keep a
    // length of 1 or more, else 4.
    const auto lengthFor = [value](int current)
    {
        const int fixed = zgetDefaultValueLength(value);
        return fixed > 0 ? fixed : (current >= 1 ? current : 4);
    };
    writeValueLength = lengthFor(writeValueLength);
    replyValueLength = lengthFor(replyValueLength);
    // The rebuild result is not checked; the setter returns true.
    ZregenerateDataBuffers();
    return true;
}

bool ZDSP3rdPartyParameterID::ZsetCheckSum(int value, bool& changed)
{
    if (value == checksumKind)
        return true;
    checksumKind = value;
    changed = true;
    // The base-96 character is always one byte, and a negative length becomes 1.
    if (value == zchecksumBase96Character || checksumLength < 0)
        checksumLength = 1;
    ZregenerateDataBuffers();
    return true;
}

bool ZDSP3rdPartyParameterID::ZsetStartType(int value, bool& changed)
{
    return zsetAndRegenerate(startType, value, changed);
}

bool ZDSP3rdPartyParameterID::ZsetEndType(int value, bool& changed)
{
    return zsetAndRegenerate(endType, value, changed);
}

bool ZDSP3rdPartyParameterID::ZsetStartRaw(std::uint8_t value, bool& changed)
{
    return zsetAndRegenerate(startRaw, value, changed);
}

bool ZDSP3rdPartyParameterID::ZsetEndRaw(std::uint8_t value, bool& changed)
{
    return zsetAndRegenerate(endRaw, value, changed);
}

bool ZDSP3rdPartyParameterID::ZsetCheckSumStart(int value, bool& changed)
{
    return zsetAndRegenerate(checksumStart, value, changed);
}

bool ZDSP3rdPartyParameterID::ZsetCheckSumLength(int value, bool& changed)
{
    return zsetAndRegenerate(checksumLength, value, changed);
}

bool ZDSP3rdPartyParameterID::ZsetWriteEnable(bool value, bool& changed)
{
    return zsetAndRegenerate(writeEnabled, value, changed);
}

bool ZDSP3rdPartyParameterID::ZsetReadEnable(bool value, bool& changed)
{
    return zsetAndRegenerate(readEnabled, value, changed);
}

bool ZDSP3rdPartyParameterID::ZsetWriteValueStart(int value, bool& changed)
{
    // A start whose place would end past the buffer is refused: with 6 bytes and length 2, start 6
    // ends at 7; end bytes are not excluded here.
    if (static_cast<std::int64_t>(value) + writeValueLength - 1 > sizeOf(writeBytes))
        return false;
    return zsetIfDifferent(writeValueStart, value, changed);
}

bool ZDSP3rdPartyParameterID::ZsetWriteValueLength(int value, bool& changed)
{
    if (static_cast<std::int64_t>(writeValueStart) + value - 1 > sizeOf(writeBytes))
        return false;
    return zsetIfDifferent(writeValueLength, value, changed);
}

bool ZDSP3rdPartyParameterID::ZsetReadResultValueStart(int value, bool& changed)
{
    if (static_cast<std::int64_t>(value) + replyValueLength - 1 > sizeOf(replyBytes))
        return false;
    return zsetIfDifferent(replyValueStart, value, changed);
}

bool ZDSP3rdPartyParameterID::ZsetReadResultValueLength(int value, bool& changed)
{
    if (static_cast<std::int64_t>(replyValueStart) + value - 1 > sizeOf(replyBytes))
        return false;
    return zsetIfDifferent(replyValueLength, value, changed);
}

bool ZDSP3rdPartyParameterID::ZsetDecimals(int value, bool& changed)
{
    // More than 4 decimals is refused; 0 or negative counts leave raw values unscaled.
    if (value > 4)
        return false;
    return zsetIfDifferent(decimals, value, changed);
}

bool ZDSP3rdPartyParameterID::ZsetMinValue(int value, bool& changed)
{
    // The minimum may equal the maximum; the range mappings then return the bottom or the minimum.
    if (value > maximum)
        return false;
    return zsetIfDifferent(minimum, value, changed);
}

bool ZDSP3rdPartyParameterID::ZsetMaxValue(int value, bool& changed)
{
    if (value < minimum)
        return false;
    return zsetIfDifferent(maximum, value, changed);
}

bool ZDSP3rdPartyParameterID::ZsetUnit(const juce::String& value, bool& changed)
{
    return zsetIfDifferent(unit, value, changed);
}

// ---- Conversions

double ZDSP3rdPartyParameterID::ZconvertRawToValue(std::int32_t raw) const
{
    // With 2 decimals raw 1234 becomes 12.34; counts outside 1..4 leave the raw value as is.
    return static_cast<double>(raw) / zgetDecimalScale(decimals);
}

std::int32_t ZDSP3rdPartyParameterID::ZconvertValueToRaw(double value) const
{
    // The shown value is scaled up and rounded half upward, saturating at the 32-bit limits.
    return zroundScaledValue(value, zgetDecimalScale(decimals));
}

juce::String ZDSP3rdPartyParameterID::ZgetValueText(std::int32_t raw) const
{
    return zformatRawValueText(raw, decimals);
}

std::int32_t ZDSP3rdPartyParameterID::ZconvertDisplayToRaw(double value) const
{
    // Only the decimal-text format scales by the decimals; binary formats round the shown value
    // alone, so 12.6 gives 13.
    return valueFormat == zvalueFormatDecimalText ? ZconvertValueToRaw(value) : zroundScaledValue(value, 1);
}

juce::String ZDSP3rdPartyParameterID::ZgetFormattedValueText(std::int32_t raw) const
{
    // Binary formats show the raw integer without decimals.
    return valueFormat == zvalueFormatDecimalText ? ZgetValueText(raw) : juce::String(raw);
}

std::int32_t ZDSP3rdPartyParameterID::ZmapToRange(std::int32_t top, std::int32_t bottom, std::int32_t raw) const
{
    // Maps raw from minimum..maximum onto bottom..top: minimum 0, maximum 100, bottom 0, top 1000
    // and raw 25 give 250, truncating toward zero.
    return zcutTo32(zmapLinear(raw, minimum, maximum, bottom, top));
}

std::int32_t ZDSP3rdPartyParameterID::ZmapFromRange(std::int32_t top, std::int32_t bottom, std::int32_t position) const
{
    // The inverse mapping: position 250 gives 25 for the same ranges.
    return zcutTo32(zmapLinear(position, bottom, top, minimum, maximum));
}

double ZDSP3rdPartyParameterID::ZmapToRangeValue(std::int32_t top, std::int32_t bottom, std::int32_t raw) const
{
    // The mapped position is divided by the decimal scale whatever the value format.
    return static_cast<double>(zmapLinear(raw, minimum, maximum, bottom, top)) / zgetDecimalScale(decimals);
}

juce::String ZDSP3rdPartyParameterID::ZgetRangeValueText(std::int32_t top, std::int32_t bottom, std::int32_t raw) const
{
    const auto mapped = zmapLinear(raw, minimum, maximum, bottom, top);
    // Decimal-text formats show the position with 1 to 3 decimals; other formats show the integer.
    return valueFormat == zvalueFormatDecimalText ? zformatRawValueText(mapped, decimals)
                                                  : juce::String(static_cast<juce::int64>(mapped));
}

std::int32_t ZDSP3rdPartyParameterID::ZmapValueFromRange(double value, std::int32_t top, std::int32_t bottom) const
{
    // The shown value becomes a position with the decimals applied first: 1 decimal, 2.5 gives 25,
    // which maps to 250 onto minimum 0, maximum 1000 from bottom 0, top 100.
    const auto position = zroundScaledValue(value, zgetDecimalScale(decimals));
    return zcutTo32(zmapLinear(position, bottom, top, minimum, maximum));
}
