/*
 * Checks the IP232 answer reader and configuration writer on one sample answer, then the service's
 * UDP handler and its send refusals. answer() lays out a 35-byte adapter answer field by field;
 * zreadIP232AnswerRecord fills a ZIP232DeviceID from it, zwriteIP232ConfigRecord turns that
 * identity into a configuration message, and ZudpMessageHandler passes each identity it reads on
 * to its listeners. RecordingListener keeps the key, address text and online flag of each call.
 */
#include "services/ip232/IP232Records.h"

#include "addressing/devices/ZIP232DeviceID.h"
#include "services/ip232/ZIP232DeviceServiceListener.h"
#include "services/ip232/ZIP232Service.h"
#include "support/ZLogCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// An answer as an adapter builds it.
std::vector<juce::uint8> answer()
{
    std::vector<juce::uint8> bytes = {0x00, 0x1E, 0xC0, 0x12, 0x34, 0x56, // MAC
                                      0x45,                               // version
                                      192,  168,  1,    50,               // target
                                      0x39, 0x30,                         // target port 12345
                                      192,  168,  1,    77,               // own address
                                      0xE8, 0x03,                         // own port 1000
                                      192,  168,  1,    1,                // gateway
                                      2,                                  // mode
                                      0x00, 0xC2, 0x01, 0x03,             // 115200, parameter 3
                                      0x07, 0x00,                         // id 7
                                      1,                                  // id type
                                      255,  255,  255,  0};               // mask
    return bytes;
}

class RecordingListener : public ZIP232DeviceServiceListener
{
public:
    void ZDeviceInfoReceived(juce::uint64 key, ZIP232DeviceID* id, bool online) override
    {
        keys.push_back(key);
        names.add(id->ZgetIPAddressText());
        onlineFlags.push_back(online);
    }
    std::vector<juce::uint64> keys;
    juce::StringArray names;
    std::vector<bool> onlineFlags;
};
} // namespace

TEST(IP232Records, AnswerFieldsAreRead)
{
    const auto bytes = answer();
    ZIP232DeviceID id;
    ASSERT_TRUE(zreadIP232AnswerRecord(bytes.data(), bytes.size(), id));
    // The id is the six MAC bytes read as one number, first byte highest.
    EXPECT_EQ(id.ZgetID(), 0x001EC0123456);
    EXPECT_EQ(id.ZgetVersionText(), "4.5");
    EXPECT_EQ(id.ZgetTargetIpText(), "192.168.1.50");
    // Two-byte fields are read low byte first: 0x39, 0x30 gives 0x3039 = 12345.
    EXPECT_EQ(id.ZgetTargetPort(), 12345);
    EXPECT_EQ(id.ZgetIPAddressText(), "192.168.1.77");
    EXPECT_EQ(id.ZgetDevicePort(), 1000);
    EXPECT_EQ(id.ZgetIP232Mode(), 2);
    EXPECT_EQ(id.ZgetBaudRate(), 115200u);
    EXPECT_EQ(id.ZgetSerialParameters(), 3);
    EXPECT_EQ(id.ZgetAdapterId(), 7);
    EXPECT_EQ(id.ZgetAdapterIdType(), 1);
    EXPECT_EQ(id.ZgetBroadcastAddressText(), "192.168.1.255");
}

TEST(IP232Records, ShortAnswersAreRefused)
{
    const auto bytes = answer();
    ZIP232DeviceID id;
    // 34 bytes, one short of the answer's 35, is refused and leaves the identity untouched, its id
    // still 0.
    EXPECT_FALSE(zreadIP232AnswerRecord(bytes.data(), 34, id));
    EXPECT_EQ(id.ZgetID(), 0);
    // Null data is refused even with a long enough length.
    EXPECT_FALSE(zreadIP232AnswerRecord(nullptr, 35, id));
}

TEST(IP232Records, ConfigurationMessageCarriesTheIdentity)
{
    const auto bytes = answer();
    ZIP232DeviceID id;
    ASSERT_TRUE(zreadIP232AnswerRecord(bytes.data(), bytes.size(), id));
    juce::uint8 message[IP232Records::configSize];
    // The three comparisons below cover the first 40 bytes of the message: 6 MAC, 6 code, 28 from
    // the answer.
    zwriteIP232ConfigRecord(id, message);
    // The configuration layout is the answer's without the version byte, the code inserted at 6.
    EXPECT_EQ(0, std::memcmp(message, bytes.data(), 6));
    EXPECT_EQ(0, std::memcmp(message + 6, IP232Records::configurationCode, 6));
    EXPECT_EQ(0, std::memcmp(message + 12, bytes.data() + 7, 28));
}

TEST(ZIP232Service, AnswersOfThirtyFiveBytesOrMoreReachTheListeners)
{
    ZIP232Service service;
    RecordingListener first, second;
    service.ZaddListener(&first);
    service.ZaddListener(&second);
    // The repeat and the null must still give each listener exactly one call below.
    service.ZaddListener(&first);
    service.ZaddListener(nullptr);
    auto bytes = answer();
    juce::MemoryBlock shortBlock(bytes.data(), 34);
    service.ZudpMessageHandler(shortBlock, 34, nullptr);
    // Five trailing bytes beyond the 35 don't stop the answer being read.
    bytes.resize(40, 0xAA);
    juce::MemoryBlock longBlock(bytes.data(), bytes.size());
    service.ZudpMessageHandler(longBlock, 40, nullptr);
    // A claimed length beyond the datagram is not read.
    juce::MemoryBlock truncated(bytes.data(), 20);
    service.ZudpMessageHandler(truncated, 40, nullptr);
    // Only the 40-byte block reaches the listeners; the 34-byte and the truncated block give no
    // call.
    ASSERT_EQ(first.keys.size(), 1u);
    ASSERT_EQ(second.keys.size(), 1u);
    EXPECT_EQ(first.keys[0], 0x001EC0123456u);
    EXPECT_TRUE(first.onlineFlags[0]);
}

TEST(ZIP232Service, SendsWithoutAClientAreRefused)
{
    ZIP232Service service;
    ZLogCapture log;
    ZIP232DeviceID id;
    // A fresh service has no client, so both sends fail: the discovery send checks for the client,
    // the config send reports a send error.
    EXPECT_FALSE(service.zsendDiscoveryMessage());
    EXPECT_FALSE(service.ZsendIP232Config(&id));
    EXPECT_EQ(log.zmessages(),
              juce::StringArray({"ZIP232Service->zsendDiscoveryMessage: UDP Client not available. Send Aborted!",
                                 "ZIP232Service->ZsendIP232Config: Error sending UDP message to remote"}));
}
