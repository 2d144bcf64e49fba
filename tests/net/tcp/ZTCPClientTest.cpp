/*
 * Tests the pooled TCP client against ZTCPTestPeer loopback peers. They cover connection reuse,
 * idle closing counted in ticks, back-off after a failed connect, and reconnect and retry on write
 * errors. They also cover reply waits that end on a byte count, a terminator or a stop, and an
 * endpoint probe. Each test calls timerCallback directly so it can count ticks exactly.
 * ZConnectionPool is also tested on its own with a fake connection type that tracks only activity
 * and users.
 */
#include "net/tcp/ZTCPClient.h"
#include "NetTestSupport.h"
#include "net/tcp/ZConnectionPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace
{
const juce::String localhost = "127.0.0.1";

// A started client, stopped at the end of the test.
struct StartedClient
{
    // Starts in the constructor and stops in the destructor, so the client is stopped even when an
    // ASSERT leaves the test early.
    StartedClient() { client.ZstartClient(); }
    ~StartedClient() { client.ZstopClient(); }
    ZTCPClient client;
};

// Answers every request with the bytes the test sets.
void answerWith(ZTCPTestPeer& peer, Bytes answer)
{
    // The lambda holds its own copy of answer, so the bytes outlive the caller.
    peer.zsetResponder([answer](int, const Bytes&, size_t&) { return answer; });
}

// Sends the request and waits for up to replySize reply bytes, stopping early at 0x0D (CR) when
// useTerminator is set; the tests read the result as the number of bytes received.
int exchange(ZTCPClient& client, int port, const char* request, juce::uint8* reply, juce::uint32 replySize,
             bool useTerminator = false, bool autoClose = true)
{
    return client.ZsendMessageAndGetReply(localhost, port, autoClose, request,
                                          static_cast<juce::uint32>(strlen(request)), reply, replySize, false,
                                          useTerminator, 0x0D);
}

TEST(ZTCPClient, ReusesAConnectionWithinItsIdleTime)
{
    ZTCPTestPeer peer;
    ASSERT_TRUE(peer.zstart());
    answerWith(peer, zbytes("okay"));
    StartedClient started;
    juce::uint8 reply[4];
    // The exchange returns 4, the full size of "okay", and a tick between the two exchanges must
    // not drop the connection.
    EXPECT_EQ(exchange(started.client, peer.zgetPort(), "one", reply, 4), 4);
    started.client.timerCallback();
    EXPECT_EQ(exchange(started.client, peer.zgetPort(), "two", reply, 4), 4);
    EXPECT_EQ(peer.zgetConnectCount(), 1);
    EXPECT_EQ(peer.zgetReceived(), zbytes("onetwo"));
}

struct IdleCase
{
    int limit;
    bool autoClose;
    int closingTick; // 0: never within the ticks tried
};

TEST(ZTCPClient, ClosesAnUnusedConnectionAtTheTickItsLimitNames)
{
    // After release, limit 2000 closes at the 3rd tick, and 100 or 500 close at the 1st. Limit -1
    // without autoClose also closes at the 1st tick. Limit 2000 without autoClose stays open
    // through all 5 ticks.
    const IdleCase cases[] = {{2000, true, 3}, {100, true, 1}, {500, true, 1}, {-1, false, 1}, {2000, false, 0}};
    for (const auto& c : cases)
    {
        ZTCPTestPeer peer;
        ASSERT_TRUE(peer.zstart());
        StartedClient started;
        started.client.zsetIdleLimit(c.limit);
        auto* connection = started.client.zgetConnection(localhost, peer.zgetPort(), c.autoClose);
        ASSERT_NE(connection, nullptr);
        ASSERT_TRUE(connection->ZsendMessage("x", 1));
        // A borrowed connection survives every tick, whatever the limit.
        for (int tick = 0; tick < 5; ++tick)
            started.client.timerCallback();
        EXPECT_EQ(started.client.zgetConnectionCount(), 1);
        started.client.ZreleaseConnection(connection);
        // Counts ticks from the release; it stays 0 if the connection outlives all five.
        int closedAt = 0;
        for (int tick = 1; tick <= 5 && closedAt == 0; ++tick)
        {
            started.client.timerCallback();
            if (started.client.zgetConnectionCount() == 0)
                closedAt = tick;
        }
        EXPECT_EQ(closedAt, c.closingTick) << "limit " << c.limit;
    }
}

TEST(ZTCPClient, RefusesAFailedEndpointUntilItsBackOffHasRunOut)
{
    ZTCPTestPeer peer;
    ASSERT_TRUE(peer.zstart());
    const int port = peer.zgetPort();
    peer.zstop(); // nothing listens there now
    StartedClient started;
    ZLogCapture log;
    EXPECT_EQ(started.client.zgetConnection(localhost, port, true), nullptr);
    EXPECT_EQ(zcountLogLines(log, "ZTCPClientConnection->ZTCPClientConnection: Cannot form connection to remore host "
                                  "127.0.0.1:" +
                                      juce::String(port)),
              1);
    // The peer listens on the same port again, but the pool must keep refusing the endpoint during
    // its back-off.
    ASSERT_TRUE(peer.zstart(port));
    for (int tick = 1; tick < 30; ++tick)
    {
        // Each round asks before it ticks, so refusals are checked after 0 to 28 ticks.
        EXPECT_EQ(started.client.zgetConnection(localhost, port, true), nullptr);
        started.client.timerCallback();
    }
    EXPECT_EQ(started.client.zgetConnection(localhost, port, true), nullptr);
    // The peer saw no connect, so a refusal does not even try to connect.
    EXPECT_EQ(peer.zgetConnectCount(), 0);
    started.client.timerCallback(); // the 30th tick ends the back-off
    auto* connection = started.client.zgetConnection(localhost, port, true);
    EXPECT_NE(connection, nullptr);
    started.client.ZreleaseConnection(connection);
    EXPECT_TRUE(peer.zwaitForConnects(1));
}

TEST(ZTCPClient, ReconnectsOnceToAPeerThatClosed)
{
    ZTCPTestPeer peer;
    ASSERT_TRUE(peer.zstart());
    StartedClient started;
    auto* connection = started.client.zgetConnection(localhost, peer.zgetPort(), true);
    ASSERT_NE(connection, nullptr);
    ASSERT_TRUE(peer.zwaitForConnects(1));
    peer.zcloseConnections();
    ASSERT_TRUE(peer.zwaitUntil([&] { return peer.zgetOpenConnectionCount() == 0; }));
    ZLogCapture log;
    // The first write hits the closed socket and is logged once; one reconnect then carries
    // "again", which is why the peer counts two connects.
    EXPECT_TRUE(connection->ZsendMessage("again", 5));
    EXPECT_TRUE(peer.zwaitForReceived(5, 1));
    EXPECT_EQ(peer.zgetConnectCount(), 2);
    EXPECT_EQ(zcountLogLines(log, "ZTCPClientConnection->ZsendMessage: Error writing TCP message to 127.0.0.1:"), 1);
    started.client.ZreleaseConnection(connection);
}

TEST(ZTCPClient, GivesUpAfterAFailedReconnect)
{
    ZTCPTestPeer peer;
    ASSERT_TRUE(peer.zstart());
    StartedClient started;
    auto* connection = started.client.zgetConnection(localhost, peer.zgetPort(), true);
    ASSERT_NE(connection, nullptr);
    ASSERT_TRUE(peer.zwaitForConnects(1));
    peer.zcloseConnections();
    peer.zstop();
    ZLogCapture log;
    // The peer is gone, so the test expects three write-error lines, one failed reconnect and one
    // final line, and the connection left inactive.
    EXPECT_FALSE(connection->ZsendMessage("lost", 4));
    EXPECT_EQ(zcountLogLines(log, "ZsendMessage: Error writing TCP message to"), 3);
    EXPECT_EQ(zcountLogLines(log, "ZTCPClientConnection->ZsendMessage: Cannot form connection to remote host"), 1);
    EXPECT_EQ(zcountLogLines(log, "ZTCPClientConnection->ZsendMessage: All retry failed writing TCP message to "
                                  "127.0.0.1:" +
                                      juce::String(peer.zgetPort()) + ". Inactivating the connection."),
              1);
    EXPECT_FALSE(connection->ZisActive());
    started.client.ZreleaseConnection(connection);
}

TEST(ZTCPClient, ReplyCutShortLogsTheCountAndReplacesTheConnectionAfterTheTick)
{
    ZTCPTestPeer peer;
    ASSERT_TRUE(peer.zstart());
    StartedClient started;
    ZLogCapture log;
    std::atomic<int> result{-2};
    std::thread exchanger(
        [&]
        {
            juce::uint8 reply[10];
            result = exchange(started.client, peer.zgetPort(), "ask", reply, 10);
        });
    // Waits until the three request bytes have arrived, so the six-byte reply and the close follow
    // the request.
    ASSERT_TRUE(peer.zwaitForReceived(3));
    peer.zsend(-1, zbytes("sixsix"));
    peer.zcloseConnections();
    exchanger.join();
    // Room for 10 bytes but only 6 came before the close, so the exchange returns 6 and logs that
    // count.
    EXPECT_EQ(result.load(), 6);
    EXPECT_EQ(zcountLogLines(log, "ZTCPClientConnection->ZsendMessageAndGetReply: Timeout on waiting for remote "
                                  "reply. Only 6 bytes read"),
              1);
    peer.zsetResponder({});
    // The endpoint is refused until the next tick, after which a fresh connection is made.
    EXPECT_EQ(started.client.zgetConnection(localhost, peer.zgetPort(), true), nullptr);
    started.client.timerCallback();
    auto* fresh = started.client.zgetConnection(localhost, peer.zgetPort(), true);
    EXPECT_NE(fresh, nullptr);
    started.client.ZreleaseConnection(fresh);
    EXPECT_TRUE(peer.zwaitForConnects(2));
}

TEST(ZTCPClient, ATerminatorEndsTheReplyWait)
{
    ZTCPTestPeer peer;
    ASSERT_TRUE(peer.zstart());
    answerWith(peer, zbytes("ab\r"));
    StartedClient started;
    juce::uint8 reply[100];
    // The CR ends the wait after 3 bytes, although there is room for 100.
    EXPECT_EQ(exchange(started.client, peer.zgetPort(), "q", reply, 100, true), 3);
    EXPECT_EQ(reply[2], 0x0D);
}

TEST(ZTCPClient, ASendOfLengthZeroWritesNothing)
{
    ZTCPTestPeer peer;
    ASSERT_TRUE(peer.zstart());
    StartedClient started;
    auto* connection = started.client.zgetConnection(localhost, peer.zgetPort(), true);
    ASSERT_NE(connection, nullptr);
    // A length of 0 counts as success, yet the peer receives only the "x" sent next.
    EXPECT_TRUE(connection->ZsendMessage("ignored", 0));
    EXPECT_TRUE(connection->ZsendMessage("x", 1));
    EXPECT_TRUE(peer.zwaitForReceived(1));
    EXPECT_EQ(peer.zgetReceived(), zbytes("x"));
    started.client.ZreleaseConnection(connection);
}

// Real time: a connect that runs into its time-out.
TEST(ZTCPClientRealTime, ASlowConnectDelaysNeitherAnotherEndpointNorTheTick)
{
    // A listener whose backlog is full drops further connects, so they hang until their time-out.
    const int blocked = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(blocked, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    // A backlog of 0 keeps the listener able to take almost no pending connects, and accept is
    // never called.
    ASSERT_EQ(::listen(blocked, 0), 0);
    socklen_t length = sizeof(address);
    ::getsockname(blocked, reinterpret_cast<sockaddr*>(&address), &length);
    std::vector<std::unique_ptr<juce::StreamingSocket>> fillers;
    // The filler sockets occupy the backlog and stay open until the end of the test, so it stays
    // full while the slow connect runs.
    for (int i = 0; i < 4; ++i)
    {
        fillers.push_back(std::make_unique<juce::StreamingSocket>());
        fillers.back()->connect(localhost, ntohs(address.sin_port), 200);
    }

    ZTCPTestPeer peer;
    ASSERT_TRUE(peer.zstart());
    StartedClient started;
    std::atomic<bool> slowDone{false};
    std::thread slow(
        [&]
        {
            // Runs on its own thread, because this connect hangs until its time-out.
            auto* connection = started.client.zgetConnection(localhost, ntohs(address.sin_port), true);
            started.client.ZreleaseConnection(connection);
            slowDone = true;
        });
    // Other endpoints and the tick go on while that connect hangs.
    auto* other = started.client.zgetConnection(localhost, peer.zgetPort(), true);
    started.client.timerCallback();
    // Sampled right after the other endpoint and a tick have completed; if either had waited on
    // the slow connect, slowDone would already be true.
    const bool slowStillConnecting = !slowDone;
    EXPECT_NE(other, nullptr);
    started.client.ZreleaseConnection(other);
    // Waits for the slow connect to reach its time-out before the listener is closed.
    slow.join();
    ::close(blocked);
    EXPECT_TRUE(slowStillConnecting);
}

TEST(ZTCPClient, StopWhileAnExchangeWaitsReturnsOnceItHasGivenItsConnectionBack)
{
    ZTCPTestPeer peer; // silent: the reply never comes
    ASSERT_TRUE(peer.zstart());
    auto client = std::make_unique<ZTCPClient>();
    client->ZstartClient();
    std::atomic<int> result{1000};
    std::thread exchanger(
        [&]
        {
            juce::uint8 reply[8];
            result = exchange(*client, peer.zgetPort(), "wait", reply, 8);
        });
    // The request has fully arrived, so the exchange is now waiting for a reply that never comes.
    ASSERT_TRUE(peer.zwaitForReceived(4));
    client->ZstopClient();
    exchanger.join();
    // The stop ends the wait early with fewer than the 8 bytes asked for, and no connection is
    // left in the pool.
    EXPECT_LT(result.load(), 8);
    EXPECT_EQ(client->zgetConnectionCount(), 0);
    // After the stop the pool hands out no connections.
    EXPECT_EQ(client->zgetConnection(localhost, peer.zgetPort(), true), nullptr);
}

// Real time: three write waits of 3000 ms.
TEST(ZTCPClientRealTime, APeerThatNeverReadsExhaustsTheAttempts)
{
    ZTCPTestPeer peer(ZTCPTestPeer::neverReading);
    ASSERT_TRUE(peer.zstart());
    StartedClient started;
    auto* connection = started.client.zgetConnection(localhost, peer.zgetPort(), true);
    ASSERT_NE(connection, nullptr);
    ZLogCapture log;
    // 64 MiB to a peer that never reads fills the socket buffers, so every write attempt waits
    // until it fails.
    const std::vector<char> flood(64 * 1024 * 1024, 'x');
    EXPECT_FALSE(connection->ZsendMessage(flood.data(), static_cast<juce::uint32>(flood.size())));
    const auto lines = zfindLogLines(log, "ZTCPClientConnection->ZsendMessage: Error writing TCP message to ");
    ASSERT_EQ(lines.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(lines[i].endsWith(". Retry " + juce::String(2 - i) + "...")) << lines[i];
    EXPECT_EQ(zcountLogLines(log, "All retry failed writing TCP message to"), 1);
    EXPECT_FALSE(connection->ZisActive());
    started.client.ZreleaseConnection(connection);
}

TEST(ZTCPClient, ProbesAnEndpoint)
{
    ZTCPTestPeer peer;
    ASSERT_TRUE(peer.zstart());
    // An open port probes true and shows up at the peer as a connect; a closed port probes false.
    EXPECT_TRUE(zcheckTCPConnection(localhost, peer.zgetPort()));
    EXPECT_TRUE(peer.zwaitForConnects(1));
    EXPECT_FALSE(zcheckTCPConnection(localhost, zfindClosedPort()));
}

// A stand-in connection for the pool's own rules.
struct FakeConnection
{
    bool active = true;
    int users = 0;
    bool ZisActive() const { return active; }
    void ZaddUser() { ++users; }
    void ZreleaseUser() { --users; }
    int zgetUsers() const { return users; }
    void ZsetAutoClose(bool) {}
    // Reports idle whenever no user holds the connection, whatever limit is passed.
    bool ZcheckIdle(int) { return users == 0; }
};

TEST(ZConnectionPool, KeepsApartKeysWhoseTextsHashAlike)
{
    // Checks that the two keys really share a juce::String hash, so the pool can only keep them
    // apart by comparing the whole key.
    ASSERT_EQ(juce::String("Aa:1").hashCode(), juce::String("BB:1").hashCode());
    ZConnectionPool<FakeConnection> pool("Test");
    pool.zsetRunning(true);
    ZConnectionPool<FakeConnection>::Hooks hooks;
    hooks.make = [] { return new FakeConnection(); };
    hooks.dispose = [](FakeConnection* connection) { delete connection; };
    auto* first = pool.zget("Aa:1", true, true, nullptr, hooks);
    auto* second = pool.zget("BB:1", true, true, nullptr, hooks);
    EXPECT_NE(first, second);
    EXPECT_EQ(pool.zgetConnectionCount(), 2);
    pool.zrelease(first);
    pool.zrelease(second);
    // With both released, one tick disposes of both, because the fake reports idle once its users
    // count is 0.
    pool.ztick(2000, hooks);
    EXPECT_EQ(pool.zgetConnectionCount(), 0);
}
} // namespace
