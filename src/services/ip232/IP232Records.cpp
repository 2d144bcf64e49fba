/*
 * Packs an adapter identity into the 40-byte configuration message and unpacks an adapter answer.
 * Numbers are stored low byte first, and addresses are copied byte for byte. In the configuration
 * message, offset 6 holds the six-byte configuration code. In the answer, offset 6 holds a
 * one-byte version instead, so every answer field from the target address on sits five bytes
 * earlier.
 */
#include "services/ip232/IP232Records.h"

#include "addressing/devices/ZIP232DeviceID.h"

const char IP232Records::probe[probeSize + 1] = "0123456789012345678901234567890123456789";
const char IP232Records::configurationCode[7] = "ZCFG01";

namespace
{
// Low byte first: 1500 (0x05DC) is written as DC then 05.
void put16(juce::uint8* out, juce::uint16 value)
{
    out[0] = static_cast<juce::uint8>(value & 0xff);
    out[1] = static_cast<juce::uint8>(value >> 8);
}

void put32(juce::uint8* out, juce::uint32 value)
{
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<juce::uint8>(value >> (8 * i));
}

juce::uint16 get16(const juce::uint8* in)
{
    return static_cast<juce::uint16>(in[0] | (in[1] << 8));
}

juce::uint32 get32(const juce::uint8* in)
{
    return static_cast<juce::uint32>(in[0]) | (static_cast<juce::uint32>(in[1]) << 8) |
           (static_cast<juce::uint32>(in[2]) << 16) | (static_cast<juce::uint32>(in[3]) << 24);
}

void copy4(juce::uint8* out, const juce::uint8* in)
{
    std::memcpy(out, in, 4);
}
} // namespace

void zwriteIP232ConfigRecord(const ZIP232DeviceID& id, juce::uint8* out)
{
    std::memset(out, 0, IP232Records::configSize);
    std::memcpy(out, id.ZgetMacAddress(), 6);
    std::memcpy(out + 6, IP232Records::configurationCode, 6);
    copy4(out + 12, id.ZgetTargetIp());
    put16(out + 16, id.ZgetTargetPort());
    copy4(out + 18, id.ZgetIPAddress());
    put16(out + 22, id.ZgetDevicePort());
    copy4(out + 24, id.ZgetGateway());
    out[28] = id.ZgetIP232Mode();
    // The baud rate keeps its low 24 bits and the serial parameters fill the top byte: 9600 with
    // parameters 3 gives 0x03002580, sent as 80 25 00 03.
    put32(out + 29, (id.ZgetBaudRate() & 0xffffffu) | (static_cast<juce::uint32>(id.ZgetSerialParameters()) << 24));
    put16(out + 33, id.ZgetAdapterId());
    out[35] = id.ZgetAdapterIdType();
    copy4(out + 36, id.ZgetSubnetMask());
}

bool zreadIP232AnswerRecord(const void* data, size_t length, ZIP232DeviceID& id)
{
    if (data == nullptr || length < static_cast<size_t>(IP232Records::minimumAnswerSize))
        return false;
    const auto* in = static_cast<const juce::uint8*>(data);
    juce::int64 key = 0;
    // The key reads the six MAC bytes most significant first, unlike the numeric fields: 00 11 22
    // 33 44 55 gives 0x001122334455.
    for (int i = 0; i < 6; ++i)
        key = (key << 8) | in[i];
    id.ZsetID(key);
    id.ZsetMacAddress(in);
    id.ZsetIP232Version(in[6]);
    id.ZsetTargetIp(in + 7);
    id.ZsetTargetPort(get16(in + 11));
    id.ZsetIPAddress(in + 13);
    id.ZsetDevicePort(get16(in + 17));
    id.ZsetGateway(in + 19);
    id.ZsetIP232Mode(in[23]);
    // The same split as in the configuration message: the low 24 bits are the baud rate and the
    // top byte the serial parameters.
    const auto word = get32(in + 24);
    id.ZsetBaudRate(word & 0xffffffu);
    id.ZsetSerialParameters(static_cast<juce::uint8>(word >> 24));
    id.ZsetAdapterId(get16(in + 28));
    id.ZsetAdapterIdType(in[30]);
    id.ZsetSubnetMask(in + 31);
    id.ZcomputeBroadcastAddress();
    return true;
}
