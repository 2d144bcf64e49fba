/*
 * Exercises generic TCP framing and the clients built on it, from the frame reader alone up to
 * live clients talking to a local ZTCPTestPeer. The reader cases push bytes through the zspace,
 * zcommit and ztake cycle and compare every completed or rejected message. The client tests share
 * RecordingListener, which collects callbacks from both listener interfaces together with the
 * transport or client id they carry. StartedGenericClient fixes the order the client needs:
 * register the listener, start, and on teardown reset flags, stop and only then unregister. Idle
 * closing is driven by calling timerCallback directly once a connection has been released and has
 * fallen unused.
 */
#include "net/tcp/ZTCPGenericClient.h"
#include "NetTestSupport.h"
#include "net/framing/ZGenericFrameReader.h"
#include "net/tcp/ZTCPControllerClient.h"
#include "net/tcp/ZTCPLuaClient.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>

namespace
{
const juce::String localhost = "127.0.0.1";

Bytes toBytes(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

// Feeds the chunks to a reader and takes every message it completes.
struct FramingCase
{
    const char* name;
    int frameType;
    Bytes start, stop;
    std::vector<Bytes> chunks;
    std::vector<std::string> messages;
    int tooLongCount;
};

TEST(ZGenericFrameReader, FramesByType)
{
    // 1100 filler bytes plus a stop byte: the cases below expect this to exceed what the reader
    // will keep, so it is reported once as tooLong instead of as a message.
    const std::string overlong = std::string(1100, 'x') + "\r";
    const FramingCase cases[] = {
        {"stop, two in one read", 2, {}, {0x0D}, {toBytes("AB\rCD\r")}, {"AB\r", "CD\r"}, 0},
        {"stop, cut in two", 2, {}, {0x0D}, {toBytes("AB"), toBytes("C\r")}, {"ABC\r"}, 0},
        {"start-stop, leading bytes", 1, {0x7E}, {0x0A}, {toBytes("xx~ab\n")}, {"~ab\n"}, 0},
        {"start-stop, stray stop first", 1, {0x7E}, {0x0A}, {toBytes("\nxx~ab\n")}, {"~ab\n"}, 0},
        {"IP, every read one message", 4, {}, {}, {toBytes("one"), toBytes("two")}, {"one", "two"}, 0},
        {"stop, overlong dropped without a stray tail",
         2,
         {},
         {0x0D},
         {toBytes(overlong), toBytes("ok\r")},
         {"ok\r"},
         1},
        {"start-stop, overlong dropped",
         1,
         {0x7E},
         {0x0A},
         {toBytes("~" + std::string(1100, 'y') + "\n"), toBytes("~z\n")},
         {"~z\n"},
         1},
        {"fixed length never completes", 3, {}, {}, {toBytes("abc")}, {}, 0},
    };
    // Each case gets a fresh reader, so leftover bytes from one case never reach the next.
    for (const auto& c : cases)
    {
        ZGenericFrameReader reader(c.frameType, juce::MemoryBlock(c.start.data(), c.start.size()),
                                   juce::MemoryBlock(c.stop.data(), c.stop.size()));
        std::vector<std::string> messages;
        int tooLong = 0;
        juce::uint8 out[ZGenericFrameReader::capacity];
        // Drains the reader after each commit: a message is copied out, tooLong is only counted,
        // and any other result means more bytes are needed. Without this drain a single chunk
        // would fill the reader and zspace would stop offering room.
        const auto takeAll = [&]
        {
            for (;;)
            {
                int length = 0;
                const auto result = reader.ztake(out, length);
                if (result == ZGenericFrameReader::message)
                    messages.emplace_back(reinterpret_cast<const char*>(out), static_cast<size_t>(length));
                else if (result == ZGenericFrameReader::tooLong)
                    ++tooLong;
                else
                    return;
            }
        };
        // A chunk may be larger than the free space, so it is copied in pieces of min(space,
        // remaining). For the 1101-byte overlong chunk this takes several commits, and each is
        // drained before the next.
        for (const auto& chunk : c.chunks)
            for (size_t offset = 0; offset < chunk.size();)
            {
                int space = 0;
                auto* destination = reader.zspace(space);
                const size_t count = std::min(static_cast<size_t>(space), chunk.size() - offset);
                std::memcpy(destination, chunk.data() + offset, count);
                reader.zcommit(static_cast<int>(count));
                offset += count;
                takeAll();
            }
        EXPECT_EQ(messages, c.messages) << c.name;
        EXPECT_EQ(tooLong, c.tooLongCount) << c.name;
    }
}

// Records every callback into one list under a mutex, because the polling helpers read it from the
// test thread while callbacks record it. The tag is the transport for generic messages and the
// client id for Lua ones.
struct RecordingListener : ZGenericProtocolListener, ZLuaNetworkListener
{
    void ZincomingGenericMessageHandler(int transport, const juce::String&, int, const juce::uint8* data,
                                        int size) override
    {
        record(transport, data, size);
    }
    void ZtcpClientMessageReceived(int clientId, const juce::uint8* data, int size) override
    {
        record(clientId, data, size);
    }
    // Server-side and UDP callbacks do nothing; only the two client paths matter here.
    void ZtcpServerConnectionCreated(int, int) override {}
    void ZtcpServerConnectionClosed(int, int) override {}
    void ZtcpServerMessageReceived(int, int, const juce::MemoryBlock&, int) override {}
    void ZudpServerMessageReceived(int, const juce::MemoryBlock&, int) override {}

    void record(int tag, const juce::uint8* data, int size)
    {
        const std::lock_guard<std::mutex> guard(lock);
        messages.emplace_back(reinterpret_cast<const char*>(data), static_cast<size_t>(size));
        tags.push_back(tag);
    }
    // Concatenates all messages, so a reply split across several callbacks still compares equal to
    // the whole text.
    std::string zjoined() const
    {
        const std::lock_guard<std::mutex> guard(lock);
        std::string all;
        for (const auto& m : messages)
            all += m;
        return all;
    }
    std::vector<std::string> zget() const
    {
        const std::lock_guard<std::mutex> guard(lock);
        return messages;
    }
    mutable std::mutex lock;
    std::vector<std::string> messages;
    std::vector<int> tags;
};

// Members are destroyed in reverse order, so the client goes before the listener it points at; the
// destructor also unregisters the listener after the client has stopped.
struct StartedGenericClient
{
    StartedGenericClient()
    {
        client.ZaddListener(&listener);
        client.ZstartClient();
    }
    ~StartedGenericClient()
    {
        client.zresetConnectionFlags();
        client.ZstopClient();
        client.ZremoveListener(&listener);
    }
    RecordingListener listener;
    ZTCPGenericClient client;
};

TEST(ZTCPGenericClient, RequestAndReplyByStopFraming)
{
    ZTCPTestPeer peer;
    ASSERT_TRUE(peer.zstart());
    // The peer answers any input with the same 4-byte reply, so the reply length must come back as
    // 4.
    peer.zsetResponder([](int, const Bytes&, size_t&) { return toBytes("ack\r"); });
    const ZTestFraming stopCR(2, {}, {0x0D});
    StartedGenericClient started;
    juce::uint8 reply[1024];
    const std::string ask = "ask\r";
    EXPECT_EQ(started.client.ZsendMessageAndGetReply(localhost, peer.zgetPort(), &stopCR, true,
                                                     reinterpret_cast<const juce::uint8*>(ask.data()), 4, reply),
              4);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(reply), 4), "ack\r");
}

TEST(ZTCPGenericClient, ReaderDeliversFramedMessagesAndDropsAHalfLeftAlone)
{
    ZTCPTestPeer peer;
    ASSERT_TRUE(peer.zstart());
    const ZTestFraming stopCR(2, {}, {0x0D});
    StartedGenericClient started;
    // The first send opens the connection the peer will later write into; the script needs it to
    // exist.
    ASSERT_TRUE(started.client.ZsendMessage(localhost, peer.zgetPort(), &stopCR, false,
                                            reinterpret_cast<const juce::uint8*>("hi"), 2));
    ASSERT_TRUE(peer.zwaitForReceived(2));
    // The halves arrive further apart than the reader's 10 ms window: the first is dropped.
    peer.zplayScript(-1, {{toBytes("AB"), 300}, {toBytes("C\rDE\r"), 0}});
    // Waits for two messages: "C\r" and "DE\r". The orphaned "AB" must not show up as a prefix of
    // the first.
    ASSERT_TRUE(zwaitFor([&] { return started.listener.zget().size() >= 2; }));
    peer.zwaitForScript();
    EXPECT_EQ(started.listener.zget(), (std::vector<std::string>{"C\r", "DE\r"}));
    // The generic listener receives a transport value, and on this path it is 0.
    EXPECT_EQ(started.listener.tags.front(), 0);
}

TEST(ZTCPGenericClient, RefusesAnEndpointPooledUnderAnotherProtocol)
{
    ZTCPTestPeer peer;
    ASSERT_TRUE(peer.zstart());
    const ZTestFraming first(2, {}, {0x0D});
    // Same bytes as first but a distinct framing object: the pooled connection is tied to the
    // first one, so this send is refused and logged once.
    const ZTestFraming second(2, {}, {0x0D}); // alike, but another description
    StartedGenericClient started;
    ZLogCapture log;
    EXPECT_TRUE(started.client.ZsendMessage(localhost, peer.zgetPort(), &first, false,
                                            reinterpret_cast<const juce::uint8*>("a"), 1));
    EXPECT_FALSE(started.client.ZsendMessage(localhost, peer.zgetPort(), &second, false,
                                             reinterpret_cast<const juce::uint8*>("b"), 1));
    EXPECT_EQ(zcountLogLines(log, "ZTCPGenericClient->zgetConnection: Detected a different protocol for connection. "
                                  "Abort!"),
              1);
}

TEST(ZTCPGenericClient, SendsStartUpMessagesOncePerNewConnection)
{
    ZTCPTestPeer peer;
    ASSERT_TRUE(peer.zstart());
    const ZTestFraming stopCR(2, {}, {0x0D});
    StartedGenericClient started;
    // Makes the first idle tick close an unused connection, which the second half of this test
    // relies on.
    started.client.ZsetShortIdleLimit();
    const std::string one = "one\r", two = "two\r";
    const juce::Array<const juce::uint8*> messages{reinterpret_cast<const juce::uint8*>(one.data()),
                                                   reinterpret_cast<const juce::uint8*>(two.data())};
    const juce::Array<int> sizes{4, 4};
    const juce::Array<int> gaps{30, 0};
    EXPECT_TRUE(started.client.ZsendStartupMessage(localhost, peer.zgetPort(), &stopCR, true, messages, sizes, gaps));
    // The repeated call reuses the open connection, so the peer still sees the two messages only
    // once: 8 bytes in total.
    EXPECT_TRUE(started.client.ZsendStartupMessage(localhost, peer.zgetPort(), &stopCR, true, messages, sizes, gaps));
    EXPECT_TRUE(peer.zwaitForReceived(8));
    EXPECT_EQ(peer.zgetReceived(), toBytes("one\rtwo\r"));
    // The short idle limit closes the unused connection at the first tick; the next start-up sends again.
    auto* connection = started.client.zgetConnection(localhost, peer.zgetPort(), &stopCR, true, false, nullptr);
    started.client.ZreleaseConnection(connection);
    ASSERT_TRUE(zwaitUntilUnused(connection));
    started.client.timerCallback();
    EXPECT_EQ(started.client.zgetConnectionCount(), 0);
    EXPECT_TRUE(started.client.ZsendStartupMessage(localhost, peer.zgetPort(), &stopCR, true, messages, sizes, gaps));
    EXPECT_TRUE(peer.zwaitForReceived(16));
    // A second connect proves the third start-up call opened a new connection and sent the 8 bytes
    // again, for 16 in all.
    EXPECT_EQ(peer.zgetConnectCount(), 2);
}

TEST(ZTCPGenericClient, LogsAFrameTypeWithoutReader)
{
    ZTCPTestPeer peer;
    ASSERT_TRUE(peer.zstart());
    // Frame type 3 is the fixed-length kind that the reader case above never completes; the send
    // still succeeds but logs once that no reader exists.
    const ZTestFraming fixed(3, {}, {});
    StartedGenericClient started;
    ZLogCapture log;
    EXPECT_TRUE(started.client.ZsendMessage(localhost, peer.zgetPort(), &fixed, false,
                                            reinterpret_cast<const juce::uint8*>("a"), 1));
    EXPECT_EQ(zcountLogLines(log, "Frame type 3 has no reader"), 1);
}

TEST(ZTCPControllerClient, IsConnectedOpensNothingAndMessagesCarryTheTransport)
{
    ZTCPTestPeer peer;
    ASSERT_TRUE(peer.zstart());
    RecordingListener listener;
    ZTCPControllerClient client;
    client.ZaddListener(&listener);
    client.ZstartClient();
    // Asking about the state must not dial out, so the peer counts zero connects.
    EXPECT_FALSE(client.ZisConnected(localhost, peer.zgetPort(), true));
    EXPECT_EQ(peer.zgetConnectCount(), 0);
    EXPECT_TRUE(
        client.ZsendMessage(localhost, peer.zgetPort(), true, reinterpret_cast<const juce::uint8*>("go"), 2, nullptr));
    EXPECT_TRUE(client.ZisConnected(localhost, peer.zgetPort(), true));
    ASSERT_TRUE(peer.zwaitForReceived(2));
    // Writes back to the peer's connection, so the reply arrives through the reader thread and not
    // as the answer to a request.
    ASSERT_TRUE(peer.zsend(-1, toBytes("back")));
    EXPECT_TRUE(zwaitFor([&] { return listener.zjoined() == "back"; }));
    auto* connection = client.zgetConnection(localhost, peer.zgetPort(), true, true, nullptr);
    ASSERT_NE(connection, nullptr);
    EXPECT_EQ(connection->getThreadName(), "TCP_Controller_");
    client.ZreleaseConnection(connection);
    // Teardown follows the same order as StartedGenericClient.
    client.zresetConnectionFlags();
    client.ZstopClient();
    client.ZremoveListener(&listener);
}

// limit 0 keeps the connection open, -1 closes it at the first tick, 1500 turns auto-close on and
// closes it at the second tick. Each tick re-acquires and releases the connection, waits until it
// is unused, runs the timer, and stops at the first tick that leaves no connection.
TEST(ZTCPLuaClient, IdleRulesFollowTheScriptLimit)
{
    struct Case
    {
        int limit;
        bool autoClose;
        int closingTick; // 0: stays open
    } cases[] = {{0, false, 0}, {-1, false, 1}, {1500, true, 2}};
    for (const auto& c : cases)
    {
        ZTCPTestPeer peer;
        ASSERT_TRUE(peer.zstart());
        ZTCPLuaClient client(localhost, peer.zgetPort());
        EXPECT_EQ(client.ZsetIdleLimit(c.limit), c.autoClose);
        client.ZstartClient();
        // A new client has not connected yet; the send below opens the connection.
        EXPECT_FALSE(client.ZisConnected());
        EXPECT_TRUE(client.ZsendMessage(reinterpret_cast<const juce::uint8*>("x"), 1, nullptr));
        int closedAt = 0;
        for (int tick = 1; tick <= 4 && closedAt == 0; ++tick)
        {
            auto* connection = client.zgetConnection(localhost, peer.zgetPort(), c.autoClose, false, nullptr);
            client.ZreleaseConnection(connection);
            ASSERT_TRUE(zwaitUntilUnused(connection));
            client.timerCallback();
            if (client.zgetConnectionCount() == 0)
                closedAt = tick;
        }
        EXPECT_EQ(closedAt, c.closingTick) << "limit " << c.limit;
        client.zstopAllConnections();
        client.ZstopClient();
    }
}

// The id set before start must be the tag on received data: 42 here.
TEST(ZTCPLuaClient, CallbacksCarryTheClientId)
{
    ZTCPTestPeer peer;
    ASSERT_TRUE(peer.zstart());
    RecordingListener listener;
    ZTCPLuaClient client(localhost, peer.zgetPort());
    client.ZsetClientId(42);
    client.ZaddListener(&listener);
    client.ZstartClient();
    ASSERT_TRUE(client.ZsendMessage(reinterpret_cast<const juce::uint8*>("x"), 1, nullptr));
    ASSERT_TRUE(peer.zwaitForReceived(1));
    ASSERT_TRUE(peer.zsend(-1, toBytes("data")));
    ASSERT_TRUE(zwaitFor([&] { return listener.zjoined() == "data"; }));
    EXPECT_EQ(listener.tags.front(), 42);
    client.zstopAllConnections();
    client.ZstopClient();
    client.ZremoveListener(&listener);
}
} // namespace
