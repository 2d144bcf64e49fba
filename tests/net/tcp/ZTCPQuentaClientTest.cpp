/*
 * Tests the Quenta framing buffer, the busy-reply parser and ZTCPQuentaClient against a local
 * ZQuentaDeviceSimulator. The buffer cases go through zspace, zcommit and ztake and follow its
 * growth and shrink countdown. The client tests share StartedClient, which registers the listener
 * before start and, on teardown, inactivates connections, stops and unregisters. Connections are
 * pooled per device id and endpoint; listen mode refuses request-and-reply, and inactivated
 * connections are retired only when timerCallback runs. The two real-time tests wait for the busy
 * pause and for the keep-alive period.
 */
#include "net/tcp/ZTCPQuentaClient.h"
#include "NetTestSupport.h"
#include "net/framing/QuentaBusyAnswer.h"
#include "net/framing/ZQuentaFrameBuffer.h"
#include "support/net/ZQuentaDeviceSimulator.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>

namespace
{
const juce::String localhost = "127.0.0.1";
// Spelled out: a copy of the simulator's constant could be made before that constant exists.
const std::string keepAlive = "\x1bKeepAlive\r";

// Records each message with its device id under a mutex, because polling reads it from the test
// thread.
struct RecordingListener : ZQuentaProtocolListener
{
    void ZquentaMessageHandler(juce::int64 deviceId, const juce::String&, int, const juce::MemoryBlock& message,
                               int length) override
    {
        const std::lock_guard<std::mutex> guard(lock);
        messages.emplace_back(static_cast<const char*>(message.getData()), static_cast<size_t>(length));
        deviceIds.push_back(deviceId);
    }
    std::vector<std::string> zget() const
    {
        const std::lock_guard<std::mutex> guard(lock);
        return messages;
    }
    // Polls until the exact message appears anywhere in the list; the default timeout is 5000 ms.
    bool zwaitFor(const std::string& message, int timeoutMs = 5000) const
    {
        return ::zwaitFor(
            [&]
            {
                const auto all = zget();
                return std::find(all.begin(), all.end(), message) != all.end();
            },
            timeoutMs);
    }
    mutable std::mutex lock;
    std::vector<std::string> messages;
    std::vector<juce::int64> deviceIds;
};

// A started client with a recording listener, stopped the way its owner does.
struct StartedClient
{
    explicit StartedClient(bool listenMode, bool withKeepAlive = false)
    {
        client.ZaddListener(&listener);
        // Listen mode selects asynchronous delivery. The keep-alive is either the spelled-out
        // bytes with their length or null with 0.
        client.ZstartClient(listenMode,
                            withKeepAlive ? reinterpret_cast<const juce::uint8*>(keepAlive.data()) : nullptr,
                            withKeepAlive ? static_cast<int>(keepAlive.size()) : 0);
    }
    ~StartedClient()
    {
        client.ZinactivateConnections();
        client.ZstopClient();
        client.ZremoveListener(&listener);
    }
    RecordingListener listener;
    ZTCPQuentaClient client;
};

// The 16-byte zeroed block receives the reply. A positive return is the reply length, and that
// many bytes become the string; zero or a negative value gives an empty string, while the raw
// value still goes to result when asked for, e.g. -1 in listen mode.
std::string request(ZTCPQuentaClient& client, juce::int64 deviceId, int port, const std::string& message,
                    int* result = nullptr)
{
    juce::MemoryBlock reply(16, true);
    int length = 0;
    const int got = client.ZsendMessageAndGetReply(deviceId, localhost, port, message.data(),
                                                   static_cast<int>(message.size()), reply, &length);
    if (result != nullptr)
        *result = got;
    return got > 0 ? std::string(static_cast<const char*>(reply.getData()), static_cast<size_t>(got)) : std::string();
}

Bytes toBytes(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

TEST(ZQuentaFrameBuffer, TakesMessagesOneByOneAndDropsLeadingBytes)
{
    ZQuentaFrameBuffer frames;
    const Bytes input = {0x41, 0x42, 0x43, 0x1B, 0x4F, 0x6B, 0x0D, 0x1B, 0x47, 0x65, 0x74, 0x0D};
    int space = 0;
    // The 12 bytes fit in the initial space, so one commit is enough.
    std::memcpy(frames.zspace(space), input.data(), input.size());
    frames.zcommit(static_cast<int>(input.size()));
    juce::MemoryBlock out;
    int length = 0;
    // The three bytes ahead of the first message are dropped, so the first take is the 4-byte
    // "\x1bOk\r".
    ASSERT_EQ(frames.ztake(out, length), ZQuentaFrameBuffer::message);
    EXPECT_EQ(std::string(static_cast<const char*>(out.getData()), 4), "\x1bOk\r");
    ASSERT_EQ(frames.ztake(out, length), ZQuentaFrameBuffer::message);
    EXPECT_EQ(length, 5);
    // With both messages taken and nothing partial left, the buffer asks for more.
    EXPECT_EQ(frames.ztake(out, length), ZQuentaFrameBuffer::needMore);
}

TEST(ZQuentaFrameBuffer, GrowsForALongMessageAndShrinksBackAfterTenMessages)
{
    ZQuentaFrameBuffer frames;
    std::string longMessage = "\x1b" + std::string(2998, 'x') + "\r";
    size_t offset = 0;
    // The 3000-byte message arrives in pieces of whatever space is offered, so the buffer must
    // grow before it can complete.
    while (offset < longMessage.size())
    {
        int space = 0;
        auto* destination = frames.zspace(space);
        const size_t count = std::min(static_cast<size_t>(space), longMessage.size() - offset);
        std::memcpy(destination, longMessage.data() + offset, count);
        frames.zcommit(static_cast<int>(count));
        offset += count;
    }
    EXPECT_EQ(frames.zgetCapacity(), 4096);
    // Growth starts a countdown of 10 messages before the buffer shrinks.
    EXPECT_EQ(frames.zgetShrinkCountdown(), 10);
    juce::MemoryBlock out;
    int length = 0;
    ASSERT_EQ(frames.ztake(out, length), ZQuentaFrameBuffer::message);
    EXPECT_EQ(length, 3000);
    // Taking the long message counts as the first of the ten: 10 becomes 9.
    EXPECT_EQ(frames.zgetShrinkCountdown(), 9);
    for (int i = 0; i < 9; ++i)
    {
        EXPECT_EQ(frames.zgetCapacity(), 4096);
        int space = 0;
        std::memcpy(frames.zspace(space), "\x1bOk\r", 4);
        frames.zcommit(4);
        ASSERT_EQ(frames.ztake(out, length), ZQuentaFrameBuffer::message);
    }
    // Nine more takes bring the countdown from 9 to 0; the buffer returns to 1024 and -1 shows
    // that no countdown is running.
    EXPECT_EQ(frames.zgetCapacity(), 1024);
    EXPECT_EQ(frames.zgetShrinkCountdown(), -1);
}

TEST(QuentaBusyAnswer, NeedsAllThreeConditions)
{
    struct Case
    {
        std::string reply;
        bool busy;
    } cases[] = {
        {"\x1b"
         "Error /Int/Error:10\r",
         true},
        {"\x1b"
         "Error 7 /Int/Error:10\r",
         true},
        {"\x1b"
         "Error /Int/Error:10;/Int/Other:1\r",
         true},
        {"\x1b"
         "Error /Int/Error:1\r",
         false},
        {"\x1b"
         "Error /Int/Error:100\r",
         false},
        {"\x1b"
         "Ok /Int/Error:10\r",
         false},
        {"\x1b"
         "Error /Int/Other:10;/Int/Error:10\r",
         false},
        {"\x1b"
         "Error /Int/Error:10",
         false},
        {"Error /Int/Error:10\r", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zparseQuentaBusyAnswer(reinterpret_cast<const juce::uint8*>(c.reply.data()),
                                         static_cast<int>(c.reply.size())),
                  c.busy)
            << c.reply;
}

TEST(ZTCPQuentaClient, RequestAndReply)
{
    ZQuentaDeviceSimulator device;
    ASSERT_TRUE(device.zstart());
    StartedClient started(false);
    EXPECT_EQ(request(started.client, 7, device.zgetPort(), "\x1bGet /Int/Name\r"), "\x1bOk\r");
    // Connections are keyed by device id as well as endpoint: id 8 has none at the same address.
    EXPECT_TRUE(started.client.ZhasConnection(7, localhost, device.zgetPort()));
    EXPECT_FALSE(started.client.ZhasConnection(8, localhost, device.zgetPort()));
}

TEST(ZTCPQuentaClient, KeepsSeparateConnectionsPerDeviceId)
{
    ZQuentaDeviceSimulator device;
    ASSERT_TRUE(device.zstart());
    StartedClient started(false);
    auto* first = started.client.zgetConnection(1, localhost, device.zgetPort(), true, true, nullptr);
    auto* second = started.client.zgetConnection(2, localhost, device.zgetPort(), true, true, nullptr);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // The reader thread name ends in the device port.
    EXPECT_EQ(first->getThreadName(), "TCP_Quenta_" + juce::String(device.zgetPort()));
    started.client.ZreleaseConnection(first);
    started.client.ZreleaseConnection(second);
    // Two ids at the same port give two distinct connections, so the simulator sees two connects.
    EXPECT_TRUE(device.zpeer().zwaitForConnects(2));
}

TEST(ZTCPQuentaClient, SendsTheKeepAliveAtThreadStartAndHandsItsReplyOn)
{
    ZQuentaDeviceSimulator device;
    ASSERT_TRUE(device.zstart());
    StartedClient started(false, true);
    auto* connection = started.client.zgetConnection(3, localhost, device.zgetPort(), false, true, nullptr);
    ASSERT_NE(connection, nullptr);
    // The keep-alive goes out when the connection thread starts, and the reply that comes back is
    // passed to the listener like any other message.
    ASSERT_TRUE(started.listener.zwaitFor(keepAlive));
    EXPECT_EQ(device.zcountRequests(keepAlive), 1);
    {
        // Released before the connection goes back: the reader thread takes this lock inside the pool's.
        const std::lock_guard<std::mutex> guard(started.listener.lock);
        ASSERT_FALSE(started.listener.deviceIds.empty());
        EXPECT_EQ(started.listener.deviceIds.front(), 3);
    }
    started.client.ZreleaseConnection(connection);
}

TEST(ZTCPQuentaClient, RefusesRequestAndReplyInListenMode)
{
    ZQuentaDeviceSimulator device;
    ASSERT_TRUE(device.zstart());
    StartedClient started(true);
    ZLogCapture log;
    int result = 0;
    request(started.client, 1, device.zgetPort(), "\x1bGet\r", &result);
    // In listen mode request-and-reply returns -1 before anything is sent, so the device records
    // no request.
    EXPECT_EQ(result, -1);
    EXPECT_EQ(zcountLogLines(log, "ZTCPQuentaClientConnection->ZsendMessageAndGetReply: Trying to send message and "
                                  "get reply on an async connection. This operation is NOT supported. Abort send!"),
              1);
    EXPECT_TRUE(device.zgetRequests().empty());
}

TEST(ZTCPQuentaClient, SendsTheStartUpMessageOnlyOnANewConnection)
{
    ZQuentaDeviceSimulator device;
    ASSERT_TRUE(device.zstart());
    StartedClient started(false);
    const std::string hello = "\x1bHello\r";
    EXPECT_TRUE(started.client.ZsendStartupMessage(5, localhost, device.zgetPort(), hello.data(), 7));
    // The second call finds the connection already open and sends nothing, so the device counts
    // hello once.
    EXPECT_TRUE(started.client.ZsendStartupMessage(5, localhost, device.zgetPort(), hello.data(), 7));
    EXPECT_TRUE(device.zpeer().zwaitForReceived(7));
    EXPECT_EQ(request(started.client, 5, device.zgetPort(), "\x1bGet\r"), "\x1bOk\r");
    EXPECT_EQ(device.zcountRequests(hello), 1);
}

TEST(ZTCPQuentaClient, AMessageSentBeforeARequestReachesTheListenersNotTheReply)
{
    ZQuentaDeviceSimulator device;
    ASSERT_TRUE(device.zstart());
    StartedClient started(false);
    auto* connection = started.client.zgetConnection(1, localhost, device.zgetPort(), false, true, nullptr);
    ASSERT_NE(connection, nullptr);
    ASSERT_TRUE(device.zpeer().zwaitForConnects(1));
    // Sent before any request, so it is unsolicited: it must reach the listener, and the request's
    // reply must still be "\x1bOk\r".
    ASSERT_TRUE(device.zpeer().zsend(-1, toBytes("\x1bNotice\r")));
    EXPECT_EQ(request(started.client, 1, device.zgetPort(), "\x1bGet\r"), "\x1bOk\r");
    EXPECT_TRUE(started.listener.zwaitFor("\x1bNotice\r"));
    started.client.ZreleaseConnection(connection);
}

TEST(ZTCPQuentaClient, ListenModeDeliversMessagesAndDropsAFragmentAfterSilence)
{
    ZQuentaDeviceSimulator device;
    ASSERT_TRUE(device.zstart());
    StartedClient started(true);
    auto* connection = started.client.zgetConnection(1, localhost, device.zgetPort(), false, true, nullptr);
    ASSERT_NE(connection, nullptr);
    ASSERT_TRUE(device.zpeer().zwaitForConnects(1));
    // The first half stays alone far longer than the 20 ms silence window.
    device.zpeer().zplayScript(-1, {{toBytes("\x1bHal"), 300}, {toBytes("f\r\x1bWhole\r"), 0}});
    EXPECT_TRUE(started.listener.zwaitFor("\x1bWhole\r"));
    device.zpeer().zwaitForScript();
    // Only the whole message arrives; "\x1bHal" is dropped and "f\r" does not join the next frame.
    EXPECT_EQ(started.listener.zget(), std::vector<std::string>{"\x1bWhole\r"});
    started.client.ZreleaseConnection(connection);
}

TEST(ZTCPQuentaClient, InactivatedConnectionIsRetiredAtTheNextTick)
{
    ZQuentaDeviceSimulator device;
    ASSERT_TRUE(device.zstart());
    StartedClient started(false);
    EXPECT_EQ(request(started.client, 9, device.zgetPort(), "\x1bGet\r"), "\x1bOk\r");
    started.client.ZinactivateConnection(9, localhost, device.zgetPort());
    // An inactivated connection stays in the pool but refuses requests, returning -1.
    EXPECT_TRUE(started.client.ZhasConnection(9, localhost, device.zgetPort()));
    int result = 0;
    request(started.client, 9, device.zgetPort(), "\x1bGet\r", &result);
    EXPECT_EQ(result, -1);
    // The tick retires it; the next request opens a new connection, so the device counts two
    // connects.
    started.client.timerCallback();
    EXPECT_FALSE(started.client.ZhasConnection(9, localhost, device.zgetPort()));
    EXPECT_EQ(request(started.client, 9, device.zgetPort(), "\x1bGet\r"), "\x1bOk\r");
    EXPECT_TRUE(device.zpeer().zwaitForConnects(2));
}

// Real time: the busy pause.
TEST(ZTCPQuentaClientRealTime, RepeatsABusyRequestOnceAfterThePause)
{
    ZQuentaDeviceSimulator device;
    ASSERT_TRUE(device.zstart());
    // The simulator answers busy once. The client logs it, waits out its pause, sends the same
    // request again and returns the second answer.
    device.zsetBusyAnswers(1);
    StartedClient started(false);
    ZLogCapture log;
    EXPECT_EQ(request(started.client, 1, device.zgetPort(), "\x1bSet /Int/A:1\r"), "\x1bOk\r");
    EXPECT_EQ(device.zcountRequests("\x1bSet /Int/A:1\r"), 2);
    EXPECT_EQ(zcountLogLines(log, "ZTCPQuentaClient->ZsendMessageAndGetReply: Detect device busy and temperory not "
                                  "accepting command. IP:127.0.0.1:" +
                                      juce::String(device.zgetPort())),
              1);
}

// Real time: the keep-alive period.
TEST(ZTCPQuentaClientRealTime, SendsTheKeepAliveAgainAfterItsPeriod)
{
    ZQuentaDeviceSimulator device;
    ASSERT_TRUE(device.zstart());
    StartedClient started(false, true);
    auto* connection = started.client.zgetConnection(3, localhost, device.zgetPort(), false, true, nullptr);
    ASSERT_NE(connection, nullptr);
    // A second keep-alive proves it repeats; 9000 ms leaves room for one full period.
    EXPECT_TRUE(zwaitFor([&] { return device.zcountRequests(keepAlive) >= 2; }, 9000));
    started.client.ZreleaseConnection(connection);
}
} // namespace
