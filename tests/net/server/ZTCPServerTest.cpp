/*
 * Tests the TCP server over real loopback connections. Each test starts a server of one kind
 * through ZRunningServer and drives it with ZTestClient. It then checks the requests the recording
 * listener saw, the bytes sent back, buffer sizes, connection counts or log lines. The framing
 * tests are parameterised by server kind, the bytes sent and the exact requests expected. Results
 * produced on server threads are polled with zwaitFor, and tests that depend on ticks call
 * timerCallback themselves.
 */
#include "NetTestSupport.h"
#include "TCPServerTestSupport.h"
#include "net/server/ZTCPLuaServer.h"
#include "net/server/ZTCPOstrelProcessor.h"
#include "net/timer/ZNetworkTimerManager.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
// Builds the string one byte per value, so frames can hold 0x00 and values above 0x7F.
std::string bytesOf(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s.push_back(static_cast<char>(v));
    return s;
}

// Waits up to 5000 ms until at least count requests have been recorded.
bool waitForRequests(const ZRecordingServerListener& listener, size_t count)
{
    return zwaitFor([&] { return listener.zrequests().size() >= count; }, 5000);
}

// name becomes the suffix of the test name, sent is written in one send, and requests is the exact
// list the listener must record.
struct FramingCase
{
    const char* name;
    int kind;
    std::string sent;
    std::vector<std::string> requests;
};

// The frame is 32 bytes long; as in the short kind-2 cases, the test expects the request to be the
// first "declared length" bytes (30 here), so the last 'y' and the 0x05 fall outside it.
std::string ostrelExtended()
{
    // 0x04, 0xFFFF, 18 filler bytes, the 32-bit length 30 at bytes 21..24, then up to the 0x05 at 31.
    std::string frame = bytesOf({0x04, 0xFF, 0xFF});
    frame.append(18, 'x');
    frame += bytesOf({0x00, 0x00, 0x00, 0x1E});
    frame.append(6, 'y');
    frame.push_back(0x05);
    return frame;
}
} // namespace

class ZTCPServerFraming : public ::testing::TestWithParam<FramingCase>
{
};

TEST_P(ZTCPServerFraming, CutsRequestsOfEachKind)
{
    const auto& c = GetParam();
    ZRunningServer running(c.kind);
    ZTestClient client(running.port);
    ASSERT_TRUE(client.zconnected());
    ASSERT_TRUE(client.zsend(c.sent));
    // Waits for as many requests as expected, then compares the whole list, so extra or merged
    // requests fail.
    ASSERT_TRUE(waitForRequests(running.listener, c.requests.size()));
    EXPECT_EQ(running.listener.zrequests(), c.requests);
}

// The cases expect the following. kindQuenta drops bytes before an ESC and cuts from ESC to CR.
// The 3rd-party control kind cuts at each CR, keeps the CR and drops empty lines. Kind 2 skips
// bytes before 0x04, and its frame holds as many bytes as the length field declares, e.g. 4 from
// 0x04,0x00,0x04,0x11,0x22,0x05. kindController hands a whole read over as one request.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ZTCPServerFraming,
    ::testing::Values(
        FramingCase{
            "quentaStrayBytesThenTwo", ZTCPServer::kindQuenta, "ab\x1bTEXT\r\x1bMORE\r", {"\x1bTEXT\r", "\x1bMORE\r"}},
        FramingCase{"controllerLine", ZTCPServer::kindQuenta3rdPartyControl, "\r\rTEXT\r", {"TEXT\r"}},
        FramingCase{"controllerTwoLines", ZTCPServer::kindQuenta3rdPartyControl, "A\rB\r", {"A\r", "B\r"}},
        FramingCase{
            "ostrelShort", 2, bytesOf({0x04, 0x00, 0x04, 0x11, 0x22, 0x05}), {bytesOf({0x04, 0x00, 0x04, 0x11})}},
        FramingCase{"ostrelExtendedLength", 2, ostrelExtended(), {ostrelExtended().substr(0, 30)}},
        FramingCase{
            "ostrelBytesBeforeTheStartSkipped", 2, bytesOf({0x11, 0x04, 0x00, 0x02, 0x05}), {bytesOf({0x04, 0x00})}},
        FramingCase{"logicWholeRead", ZTCPServer::kindController, "hello", {"hello"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ZTCPServer, RepliesWithWhatTheListenerLeft)
{
    ZRunningServer running(ZTCPServer::kindQuenta);
    // For NONE the replier returns 0, for OVER it returns one byte more than the reply block
    // holds, and for anything else it returns "OK\r" with length 3; so "OK\r" arriving first shows
    // that the first two produced no bytes.
    running.listener.replier = [](const std::string& request, juce::MemoryBlock& reply, int)
    {
        if (request == "\x1bNONE\r")
            return 0;
        if (request == "\x1bOVER\r")
            return static_cast<int>(reply.getSize()) + 1;
        reply.copyFrom("OK\r", 0, 3);
        return 3;
    };
    ZLogCapture log(4);
    ZTestClient client(running.port);
    ASSERT_TRUE(client.zsend("\x1b"
                             "NONE\r\x1bOVER\r\x1b"
                             "ASK\r"));
    EXPECT_EQ(client.zreceive(3), "OK\r"); // nothing came before the third reply
    // Exactly one such line is expected: only the zero-length reply is logged with this text.
    EXPECT_EQ(zcountLogLines(log, "ZTCPQuentaProcessor->run: No reply message generated!"), 1);
}

// With no replier the reply length is 0, so kind 2 logs the empty reply under its own processor
// name.
TEST(ZTCPServer, EarlierFamilyLogsAnEmptyReply)
{
    ZRunningServer running(2);
    ZLogCapture log(4);
    ZTestClient client(running.port);
    ASSERT_TRUE(client.zsend(bytesOf({0x04, 0x00, 0x02, 0x05})));
    ASSERT_TRUE(waitForRequests(running.listener, 1));
    EXPECT_TRUE(
        zwaitFor([&] { return zcountLogLines(log, "ZTCPOstrelProcessor->run: No reply message generated!") == 1; }));
}

// The long request is 3002 bytes with its ESC and CR, and the buffer grows to 4096. The buffer is
// still 4096 after ten requests in total, and the test expects 1024 after the eleventh, which is
// the tenth short request after the long one.
TEST(ZTCPServer, LongRequestGrowsTheBufferWhichShrinksAfterTenRequests)
{
    ZRunningServer running(ZTCPServer::kindQuenta);
    ZTestClient client(running.port);
    const std::string longRequest = "\x1b" + std::string(3000, 'L') + "\r";
    ASSERT_TRUE(client.zsend(longRequest));
    ASSERT_TRUE(waitForRequests(running.listener, 1));
    EXPECT_EQ(running.listener.zrequests()[0], longRequest);
    auto* processor = running.listener.zlastProcessor();
    EXPECT_EQ(processor->ZgetReceiveBufferSize(), 4096);
    for (int i = 0; i < 9; ++i)
        ASSERT_TRUE(client.zsend("\x1bS\r"));
    ASSERT_TRUE(waitForRequests(running.listener, 10));
    EXPECT_EQ(processor->ZgetReceiveBufferSize(), 4096);
    ASSERT_TRUE(client.zsend("\x1bS\r"));
    ASSERT_TRUE(waitForRequests(running.listener, 11));
    // Polled because the shrink can happen on the server thread after the handler has already
    // recorded the request.
    EXPECT_TRUE(zwaitFor([&] { return processor->ZgetReceiveBufferSize() == 1024; }));
}

TEST(ZTCPServer, ReplyBufferGrownByTheListenerShrinksAfterTenRequests)
{
    ZRunningServer running(ZTCPServer::kindQuenta);
    // Only BIG enlarges the reply block, to 5000; every request returns length 0, so nothing is
    // sent back.
    running.listener.replier = [](const std::string& request, juce::MemoryBlock& reply, int)
    {
        if (request == "\x1b"
                       "BIG\r")
            reply.setSize(5000, true);
        return 0;
    };
    ZTestClient client(running.port);
    ASSERT_TRUE(client.zsend("\x1b"
                             "BIG\r"));
    ASSERT_TRUE(waitForRequests(running.listener, 1));
    auto* processor = running.listener.zlastProcessor();
    EXPECT_TRUE(zwaitFor([&] { return processor->ZgetReplyBufferSize() == 5000; }));
    std::string ten;
    for (int i = 0; i < 10; ++i)
        ten += "\x1bS\r";
    // The ten short requests go out in a single write, and framing must still split them.
    ASSERT_TRUE(client.zsend(ten));
    ASSERT_TRUE(waitForRequests(running.listener, 11));
    EXPECT_TRUE(zwaitFor([&] { return processor->ZgetReplyBufferSize() == 1024; }));
}

TEST(ZTCPServer, OverlongMainFamilyRunIsDroppedAndFramingResumes)
{
    ZRunningServer running(ZTCPServer::kindQuenta);
    ZLogCapture log;
    ZTestClient client(running.port);
    // An ESC followed by 1048586 'L' bytes and no CR overruns the 1048576-byte (0x100000) limit;
    // the test expects the run to be dropped and framing to pick up again at the next ESC.
    const std::string overlong = "\x1b" + std::string(0x100000 + 10, 'L');
    std::thread sender([&] { client.zsend(overlong + "\x1bNEXT\r"); });
    sender.join();
    ASSERT_TRUE(waitForRequests(running.listener, 1));
    EXPECT_EQ(running.listener.zrequests(), std::vector<std::string>{"\x1bNEXT\r"});
    EXPECT_EQ(zcountLogLines(log, "ZTCPQuentaProcessor->run: Request longer than 1048576 bytes. Dropped!"), 1);
}

TEST(ZTCPServer, OversizedEarlierFamilyLengthClosesWithoutAllocating)
{
    ZRunningServer running(2);
    ZLogCapture log;
    ZTestClient client(running.port);
    std::string frame = bytesOf({0x04, 0xFF, 0xFF});
    frame.append(18, 'x');
    // A declared length of 2147483647 in the 32-bit field, at the same place as in ostrelExtended;
    // it is above the 16777216 cap, so the connection closes and the receive buffer keeps its
    // initial size.
    frame += bytesOf({0x7F, 0xFF, 0xFF, 0xFF});
    ASSERT_TRUE(client.zsend(frame));
    EXPECT_TRUE(client.zseesClose());
    EXPECT_EQ(zcountLogLines(log, "ZTCPOstrelProcessor->run: Declared length 2147483647 above 16777216 bytes"), 1);
    EXPECT_EQ(running.listener.zlastProcessor()->ZgetReceiveBufferSize(), ZTCPOstrelProcessor::initialOstrelBufferSize);
}

TEST(ZTCPServer, SendsToOneAndToAllConnections)
{
    ZRunningServer running(ZTCPServer::kindController);
    running.listener.assignKeys = true;
    ZTestClient first(running.port);
    ASSERT_TRUE(zwaitFor([&] { return running.listener.zcreated() == 1; }));
    ZTestClient second(running.port);
    ASSERT_TRUE(zwaitFor([&] { return running.listener.zcreated() == 2; }));
    // Key 2 belongs to the second connection, because keys follow creation order and the test
    // waited for each creation in turn.
    EXPECT_TRUE(running.server->ZsendMessageToConnection(2, "two", 3));
    EXPECT_EQ(second.zreceive(3), "two");
    // No connection has key 7, so the send fails.
    EXPECT_FALSE(running.server->ZsendMessageToConnection(7, "none", 4));
    EXPECT_TRUE(running.server->ZsendMessageToAllConnections("all", 3));
    EXPECT_EQ(first.zreceive(3), "all");
    EXPECT_EQ(second.zreceive(3), "all");
    ASSERT_TRUE(first.zsend("k"));
    ASSERT_TRUE(waitForRequests(running.listener, 1));
    // The request from the first connection is recorded with key 1.
    EXPECT_EQ(running.listener.zkeys(), std::vector<int>{1});
}

// Sending to all connections succeeds even when there are none.
TEST(ZTCPServer, SendToAllWithoutConnectionsSucceeds)
{
    ZRunningServer running(ZTCPServer::kindController);
    EXPECT_TRUE(running.server->ZsendMessageToAllConnections("x", 1));
}

TEST(ZTCPServer, IdleConnectionIsRetiredByTheTick)
{
    ZRunningServer running(ZTCPServer::kindController);
    running.server->ZsetIdleLimit(2000);
    ZTestClient client(running.port);
    ASSERT_TRUE(zwaitFor([&] { return running.listener.zcreated() == 1; }));
    // The test drives the ticks itself (the accept loop registered before it accepted).
    ZNetworkTimerManager::ZgetInstance()->ZremoveListener(running.server.get());
    // Ticks count idle time only once the processor's thread has begun (a slow start, as under the
    // sanitizers, would otherwise swallow them).
    ZTCPProcessor* processor = running.listener.zlastProcessor();
    ASSERT_NE(processor, nullptr);
    ASSERT_TRUE(zwaitFor([&] { return !processor->ZisStopped(); }));
    // With the idle limit of 2000 set above, two ticks leave the connection in place and the third
    // retires it, which also closes the client's socket.
    running.server->timerCallback();
    running.server->timerCallback();
    EXPECT_EQ(running.listener.zremoved(), 0);
    running.server->timerCallback();
    EXPECT_EQ(running.listener.zremoved(), 1);
    EXPECT_EQ(running.server->ZgetProcessorCount(), 0);
    EXPECT_TRUE(client.zseesClose(5000));
}

TEST(ZTCPServer, PeerThatDisconnectsIsRemovedAtTheNextTick)
{
    ZRunningServer running(ZTCPServer::kindQuenta);
    {
        ZTestClient client(running.port);
        ASSERT_TRUE(zwaitFor([&] { return running.listener.zcreated() == 1; }));
    }
    // A tick removes it once its thread has seen the peer close.
    EXPECT_TRUE(zwaitFor(
        [&]
        {
            // The tick runs inside the polled predicate, so each poll both ticks and checks.
            running.server->timerCallback();
            return running.listener.zremoved() == 1;
        }));
}

TEST(ZTCPServer, StopWhileBlockedInAcceptEndsTheLoop)
{
    ZLogCapture log(4);
    const int port = zfindClosedPort();
    bool ok = false;
    // The server is built by hand instead of through ZRunningServer, so the test controls the stop
    // and the wait for thread exit itself.
    ZTCPServer server(port, ZTCPServer::kindController, ok);
    ASSERT_TRUE(ok);
    ZRecordingServerListener listener;
    server.ZaddServerListener(&listener);
    server.startThread();
    // The stop is issued only after this log line appears, so it reaches a thread already blocked
    // in accept.
    ASSERT_TRUE(zwaitFor([&] { return zcountLogLines(log, "waiting for new connection from port") == 1; }));
    server.ZstopServer();
    EXPECT_TRUE(server.waitForThreadToExit(5000));
    EXPECT_EQ(listener.zcreated(), 0);
    EXPECT_EQ(zcountLogLines(log, "ZTCPServer->run: Stopped TCP Server Thread on port " + juce::String(port)), 1);
}

TEST(ZTCPServer, ConnectionsBeyondTheBoundAreClosedAtOnce)
{
    ZRunningServer running(ZTCPServer::kindController);
    ZLogCapture log;
    std::vector<std::unique_ptr<ZTestClient>> clients;
    // The clients stay alive in the vector, so every connection stays open while the extra one
    // arrives.
    for (int i = 0; i < ZTCPServer::maxConnections; ++i)
        clients.push_back(std::make_unique<ZTestClient>(running.port));
    ASSERT_TRUE(zwaitFor([&] { return running.listener.zcreated() == ZTCPServer::maxConnections; }));
    ZTestClient extra(running.port);
    EXPECT_TRUE(extra.zseesClose());
    EXPECT_TRUE(zwaitFor(
        [&] {
            return zcountLogLines(log, "ZTCPServer->run: Too many connections on port " + juce::String(running.port)) ==
                   1;
        }));
    EXPECT_EQ(running.listener.zcreated(), ZTCPServer::maxConnections);
}

TEST(ZTCPServer, WritesAndRepliesNeverInterleave)
{
    ZRunningServer running(ZTCPServer::kindQuenta3rdPartyControl);
    running.listener.assignKeys = true;
    // Each reply line and each pushed line is 60001 bytes with its newline, large enough that each
    // one takes several writes.
    const std::string replyLine = std::string(60000, 'A') + "\n";
    running.listener.replier = [&](const std::string&, juce::MemoryBlock& reply, int)
    {
        reply.replaceAll(replyLine.data(), replyLine.size());
        return static_cast<int>(replyLine.size());
    };
    ZTestClient client(running.port);
    ASSERT_TRUE(zwaitFor([&] { return running.listener.zcreated() == 1; }));
    constexpr int rounds = 20;
    std::string requests;
    for (int i = 0; i < rounds; ++i)
        requests += "R\r";
    const std::string sendLine = std::string(60000, 'B') + "\n";
    std::thread writer(
        [&]
        {
            // Pushes 20 lines to key 1 from a separate thread while the server is answering the 20
            // requests on the same connection.
            for (int i = 0; i < rounds; ++i)
                running.server->ZsendMessageToConnection(1, sendLine.data(), static_cast<int>(sendLine.size()));
        });
    ASSERT_TRUE(client.zsend(requests));
    // Expects 20 rounds × 2 lines × 60001 bytes = 2400040 bytes within 20000 ms.
    const std::string received = client.zreceive(rounds * 2 * 60001, 20000);
    writer.join();
    ASSERT_EQ(received.size(), static_cast<size_t>(rounds * 2 * 60001));
    // Each 60001-byte slice must be one whole line of one kind, so bytes from a reply and a push
    // never mix inside a slice.
    for (size_t at = 0; at < received.size(); at += 60001)
    {
        const std::string line = received.substr(at, 60001);
        ASSERT_TRUE(line == replyLine || line == sendLine) << "mixed bytes at " << at;
    }
}

TEST(ZTCPLuaServer, KeysFromItsSourceAndLuaListenerCalls)
{
    const int port = zfindClosedPort();
    bool ok = false;
    auto lua = std::make_unique<ZTCPLuaServer>(port, ok);
    ASSERT_TRUE(ok);
    // The Lua listener events carry this server ID, as in "created 7 1".
    lua->ZsetServerID(7);
    ZRecordingLuaListener luaListener;
    lua->ZaddLuaNetworkListener(&luaListener);
    // The raw pointer stays usable after the move, because running keeps the server alive until
    // the end of the test.
    auto* luaServer = lua.get();
    ZRunningServer running(ZTCPServer::kindController, std::move(lua));
    {
        ZTestClient client(running.port);
        ASSERT_TRUE(zwaitFor([&] { return luaListener.zevents().size() == 1; }));
        ASSERT_TRUE(client.zsend("hi"));
        ASSERT_TRUE(zwaitFor([&] { return luaListener.zevents().size() == 2; }));
    }
    ASSERT_TRUE(zwaitFor(
        [&]
        {
            // Ticks inside the poll until the closed event appears, since the removal only happens
            // at a tick.
            luaServer->timerCallback();
            return luaListener.zevents().size() == 3;
        }));
    EXPECT_EQ(luaListener.zevents(), (std::vector<std::string>{"created 7 1", "message 7 1 hi", "closed 7 1"}));
    EXPECT_TRUE(running.listener.zrequests().empty()); // server listeners hear no requests
}

TEST(ZTCPServerRealTime, SecondServerOnABusyPortRetriesAndFails)
{
    ZRunningServer running(ZTCPServer::kindController);
    ZLogCapture log;
    bool ok = true;
    // Opening a second server on the port already in use must report failure through ok.
    ZTCPServer second(running.port, ZTCPServer::kindController, ok);
    EXPECT_FALSE(ok);
    const juce::String port(running.port);
    // Each retry count from 3 down to 1 must appear in exactly one line.
    for (int n : {3, 2, 1})
        EXPECT_EQ(zcountLogLines(log, "ZTCPServer->ZTCPServer: ****** Listen failed on Port : " + port +
                                          "  retry count : " + juce::String(n)),
                  1);
    EXPECT_EQ(
        zcountLogLines(log, "ZTCPServer->ZTCPServer: Server setup completed on Port : " + port + " *** FAILED ***"), 1);
    // The thread of the failed server exits at once and logs that it could not run; sending and
    // stopping then fail with their own log lines.
    second.startThread();
    EXPECT_TRUE(second.waitForThreadToExit(5000));
    EXPECT_EQ(zcountLogLines(log, "ZTCPServer->run: Not able to run TCP Server Thread on port " + port), 1);
    EXPECT_FALSE(second.ZsendMessageToAllConnections("x", 1));
    second.ZstopServer();
    EXPECT_EQ(zcountLogLines(log, "ZTCPServer->ZstopServer: No socket to stop on port " + port), 1);
}
