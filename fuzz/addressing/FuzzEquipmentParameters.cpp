// The readers of outside-equipment parameters fed from outside: the DEV_ATTR, KEY_ATTR and
// THIRD_PARTY_CONTROL elements of project files, command texts typed by users, and the reply
// bytes that outside equipment sends (pattern match, checksum check, value extraction).
#include "addressing/equipment/ZDSP3rdPartyParameterID.h"
#include "addressing/equipment/ZDSPGenericParameterID.h"
#include "support/ZFuzzInput.h"

#include <juce_core/juce_core.h>

namespace
{
// readerCount is passed to ZFuzzInput as the number of readers, so it must stay last; a new reader
// goes above it and needs its own case in LLVMFuzzerTestOneInput.
enum Reader
{
    deviceAttributes,
    genericControl,
    thirdPartyControl,
    commandText,
    reply,
    valueBytes,
    readerCount
};

// Parses the whole input as XML and, only when that succeeds, loads it into a device parameter
// list and writes it back, so the writer runs over whatever state the loader accepted.
void readDeviceAttributes(const ZFuzzInput& input)
{
    const auto xml = juce::parseXML(input.zasText());
    if (xml == nullptr)
        return;
    ZDeviceGenericParameterID list;
    list.ZloadXML(*xml);
    juce::MemoryOutputStream out;
    list.ZsaveXML(out);
}

void readGenericControl(const ZFuzzInput& input)
{
    const auto xml = juce::parseXML(input.zasText());
    if (xml == nullptr)
        return;
    ZDSPGenericParameterID id;
    id.ZloadDSPParamXML(*xml);
    juce::MemoryOutputStream out;
    id.ZsaveDSPParamXML(out);
    id.ZcomputeParameterKey();
    id.ZcomputeParameterKey32();
    // Each value goes through the text and range conversions; 2147483647 is the largest int, so
    // value * 0.5 and value * 1e9 give doubles far outside the int range, and -1 and 0 give a
    // negative and a zero case.
    for (const int value : {-1, 0, 7, 2147483647})
    {
        id.ZgetValueText(value);
        id.ZmapToRange(100, 0, value);
        id.ZmapFromRange(100, 0, value);
        id.ZmapToRangeValue(-5, -5, value);
        id.ZgetRangeValueText(0, 0, value);
        id.ZmapValueFromRange(value * 0.5, 100, 100);
        id.ZconvertValueToRaw(value * 1e9);
    }
}

// Runs every command builder into one shared block, then the reply buffer setup and the three
// range getters; their out values are overwritten by each call and never checked, so only failures
// inside these calls show.
void exerciseThirdParty(ZDSP3rdPartyParameterID& id)
{
    juce::MemoryBlock block;
    // A negative value, so the value insertion must handle a sign under whatever value format the
    // ID was loaded with.
    id.ZbuildWriteCommand(block, -123456);
    id.ZbuildPlainWriteCommand(block);
    id.ZbuildReadCommand(block);
    int expected = 0;
    bool hasEnd = false;
    std::uint8_t end = 0;
    id.ZprepareReplyBuffer(block, expected, hasEnd, end);
    int first = 0, last = 0, shortest = 0, longest = 0;
    id.ZgetWriteValueRange(first, last, shortest, longest);
    id.ZgetReadResultValueRange(first, last, shortest, longest);
    id.ZgetCheckSumRange(first, last, shortest, longest);
    // The program's own commands come back as replies.
    std::int32_t raw = 0;
    // Each block's bytes go in with their size cast to int; raw is overwritten by each call and
    // not checked.
    for (const auto* command : {&id.ZgetWriteBytes(), &id.ZgetReadResultBytes()})
        id.ZextractValueFromReply(static_cast<const std::uint8_t*>(command->getData()),
                                  static_cast<int>(command->getSize()), raw);
}

// Every attribute of the THIRD_PARTY_CONTROL element comes straight from the input, so
// out-of-range formats, offsets and lengths reach the loader, the key computation and
// exerciseThirdParty.
void readThirdPartyControl(const ZFuzzInput& input)
{
    const auto xml = juce::parseXML(input.zasText());
    if (xml == nullptr)
        return;
    ZDSP3rdPartyParameterID id;
    id.ZloadDSPParamXML(*xml);
    juce::MemoryOutputStream out;
    id.ZsaveDSPParamXML(out);
    id.ZcomputeParameterKey();
    id.ZgetWriteTokens();
    exerciseThirdParty(id);
}

// The first bytes set up an ID as a file might; the rest is the text or the reply.
bool configure(ZDSP3rdPartyParameterID& id, const ZFuzzInput& input, size_t& used)
{
    // Eight setup bytes are needed; with fewer, readCommandText and readReply return without
    // reading anything.
    if (input.length < 8)
        return false;
    const auto* b = input.bytes;
    juce::String text;
    // Each attribute is a setup byte cut to a small range, some shifted by -2 so negative offsets
    // and lengths occur: b[3] = 0x11 gives CHECK_SUM_START 17 % 16 - 2 = 15, and b[3] = 0 gives
    // -2. b[4] to b[7] each feed two attributes, one from their low bits and one from their high
    // bits; the start and end bytes and the RAW texts are fixed.
    text << "<THIRD_PARTY_CONTROL WRITE_ENABLE=\"TRUE\" READ_ENABLE=\"TRUE\" STRING_FORMAT=\"" << (b[0] % 6)
         << "\" VALUE_FORMAT=\"" << (b[1] % 7) << "\" CHECK_SUM=\"" << (b[2] % 5) << "\" CHECK_SUM_START=\""
         << (static_cast<int>(b[3] % 16) - 2) << "\" CHECK_SUM_LENGTH=\"" << (static_cast<int>(b[4] % 8) - 2)
         << "\" START_TYPE=\"" << (b[5] & 1) << "\" START_RAW=\"170\" END_TYPE=\"" << (b[5] >> 1) % 6
         << "\" END_RAW=\"3\" DSP_DECIMAL=\"" << (b[6] % 6) << "\" WRITE_VALUE_START=\""
         << (static_cast<int>(b[7] % 16) - 2) << "\" WRITE_VALUE_LENGTH=\"" << (static_cast<int>(b[7] >> 4) - 2)
         << "\" READ_RESULT_VALUE_START=\"" << (static_cast<int>(b[6] >> 4) - 2) << "\" READ_RESULT_VALUE_LENGTH=\""
         << (static_cast<int>(b[4] >> 3) - 2)
         << "\" WRITE_RAW=\"10 20 30 40 50 60 70\" READ_RAW=\"01 02\" READ_RESULT_RAW=\"41,42,43,44,45,46,47,48\"/>";
    const auto xml = juce::parseXML(text);
    if (xml == nullptr)
        return false;
    id.ZloadDSPParamXML(*xml);
    // Tells the caller that the text or reply bytes start right after the eight setup bytes.
    used = 8;
    return true;
}

// The bytes after the setup are read as UTF-8 and set as both the write and the read-result
// command text, replacing the fixed RAW texts from configure, before the whole third-party path
// runs.
void readCommandText(const ZFuzzInput& input)
{
    ZDSP3rdPartyParameterID id;
    size_t used = 0;
    if (!configure(id, input, used))
        return;
    const auto text = juce::String::fromUTF8(reinterpret_cast<const char*>(input.bytes + used),
                                             static_cast<int>(input.length - used));
    bool changed = false;
    id.ZsetWriteRaw(text, changed);
    id.ZsetReadResultRaw(text, changed);
    id.ZgetWriteTokens();
    exerciseThirdParty(id);
}

// The bytes after the setup act as a reply from the equipment; checksum, pattern match and value
// extraction each read them under the format, checksum and offset settings drawn from the first
// eight bytes.
void readReply(const ZFuzzInput& input)
{
    ZDSP3rdPartyParameterID id;
    size_t used = 0;
    if (!configure(id, input, used))
        return;
    const auto* bytes = input.bytes + used;
    const int length = static_cast<int>(input.length - used);
    id.ZverifyChecksum(bytes, length);
    id.ZmatchesReplyPattern(bytes, length);
    std::int32_t raw = 0;
    id.ZextractValueFromReply(bytes, length, raw);
}

// The first byte sets the decimals (0 to 5) and the rest is the value field, so at least one value
// byte is needed. Each of the formats 0 to 6 is tried, and a value that extracts is written back
// into a zero-filled buffer of the same length.
void readValueBytes(const ZFuzzInput& input)
{
    if (input.length < 2)
        return;
    ZDSP3rdPartyParameterID id;
    bool changed = false;
    id.ZsetDecimals(input.bytes[0] % 6, changed);
    std::int32_t raw = 0;
    const int length = static_cast<int>(input.length - 1);
    for (int format = 0; format <= 6; ++format)
        if (id.ZextractValue(format, input.bytes + 1, length, raw))
        {
            std::vector<std::uint8_t> back(static_cast<size_t>(length));
            id.ZinsertValue(format, back.data(), length, raw);
        }
}
} // namespace

// Each input goes to exactly one reader; the default case does nothing, and the result is always
// 0.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ZFuzzInput input(data, size, readerCount);
    switch (input.reader)
    {
    case deviceAttributes:
        readDeviceAttributes(input);
        break;
    case genericControl:
        readGenericControl(input);
        break;
    case thirdPartyControl:
        readThirdPartyControl(input);
        break;
    case commandText:
        readCommandText(input);
        break;
    case reply:
        readReply(input);
        break;
    case valueBytes:
        readValueBytes(input);
        break;
    default:
        break;
    }
    return 0;
}
