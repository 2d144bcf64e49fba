/*
 * Tests the UDP client's socket reuse and idle close, a failed interface bind, the send size limit
 * and sending after a stop. StartedClient starts a client and takes it off the timer manager, so
 * each test calls timerCallback itself to age connections. Receiver binds a loopback socket and
 * reports the source port of each datagram, which shows whether the client reused a socket.
 */
#include "net/udp/ZUDPClient.h"
#include "NetTestSupport.h"
#include "net/timer/ZNetworkTimerManager.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
// A loopback receiver that reports each datagram's source port.
struct Receiver
{
    juce::DatagramSocket socket{false};
    // Port 0 lets the system pick a free port, which port() reads back.
    Receiver() { socket.bindToPort(0, "127.0.0.1"); }
    int port() const { return socket.getBoundPort(); }
    // The source port of the next datagram, or -1.
    int nextSourcePort(std::string* bytes = nullptr)
    {
        // The wait lasts up to 3000 ms; any result other than 1, whether a timeout or an error,
        // gives -1.
        if (socket.waitUntilReady(true, 3000) != 1)
            return -1;
        char buffer[4096];
        juce::String from;
        int fromPort = -1;
        // The read is non-blocking, but waitUntilReady above has already reported data.
        const int n = socket.read(buffer, sizeof(buffer), false, from, fromPort);
        if (bytes != nullptr && n > 0)
            bytes->assign(buffer, static_cast<size_t>(n));
        return fromPort;
    }
};

struct StartedClient
{
    ZUDPClient client;
    StartedClient()
    {
        // Removing the client after the start takes it off the manager's ticks, so only the test's
        // timerCallback calls age its connections.
        client.ZstartClient();
        // The test drives the ticks itself.
        ZNetworkTimerManager::ZgetInstance()->ZremoveListener(&client);
    }
};
} // namespace

// A tick between two sends leaves the socket open, so both sends share a source port. After the
// second send, the third tick without a send closes the socket, and the next send opens a new one.
TEST(ZUDPClient, ReusesASocketWhileBusyAndOpensANewOneAfterTheIdleClose)
{
    StartedClient started;
    Receiver receiver;
    ASSERT_TRUE(started.client.ZsendMessage("127.0.0.1", receiver.port(), "a", 1));
    const int first = receiver.nextSourcePort();
    started.client.timerCallback();
    ASSERT_TRUE(started.client.ZsendMessage("127.0.0.1", receiver.port(), "b", 1));
    EXPECT_EQ(receiver.nextSourcePort(), first);
    for (int tick = 0; tick < 2; ++tick)
        started.client.timerCallback();
    EXPECT_EQ(started.client.zgetConnectionCount(), 1);
    started.client.timerCallback(); // the third tick without a send closes it
    EXPECT_EQ(started.client.zgetConnectionCount(), 0);
    ASSERT_TRUE(started.client.ZsendMessage("127.0.0.1", receiver.port(), "c", 1));
    EXPECT_NE(receiver.nextSourcePort(), -1);
    EXPECT_EQ(started.client.zgetConnectionCount(), 1);
}

TEST(ZUDPClient, NonLocalInterfaceFailsAndItsRecordGoesAtTheNextTick)
{
    StartedClient started;
    ZLogCapture log;
    // A documentation address: never one of this machine's, and nothing is sent (the bind fails).
    EXPECT_FALSE(started.client.ZsendMessageToInterface("127.0.0.1", "192.0.2.1", 9, "x", 1));
    EXPECT_EQ(zcountLogLines(log, "ZUDPClientConnection::ZUDPClientConnection: Error binding to local port : 0"), 1);
    EXPECT_EQ(zcountLogLines(log, "ZUDPClient->ZsendMessageToInterface: Failed to get connection! Aborted!"), 1);
    // The failed connection record stays counted until the next tick removes it.
    EXPECT_EQ(started.client.zgetConnectionCount(), 1);
    started.client.timerCallback();
    EXPECT_EQ(started.client.zgetConnectionCount(), 0);
}

TEST(ZUDPClient, SizeLimit)
{
    StartedClient started;
    Receiver receiver;
    ZLogCapture log;
    const std::string over(2049, 'x'), exact(2048, 'y');
    // 2049 bytes is one over the 2048 limit and is refused with a log line; exactly 2048 bytes is
    // sent and arrives whole.
    EXPECT_FALSE(started.client.ZsendMessage("127.0.0.1", receiver.port(), over.data(), 2049));
    EXPECT_EQ(zcountLogLines(log, "ZUDPClientConnection->ZsendMessage: Message size \"2049\" exceed system maximum of "
                                  "\"2048\""),
              1);
    EXPECT_TRUE(started.client.ZsendMessage("127.0.0.1", receiver.port(), exact.data(), 2048));
    std::string received;
    EXPECT_NE(receiver.nextSourcePort(&received), -1);
    EXPECT_EQ(received, exact);
}

TEST(ZUDPClient, SendsAfterTheStopFail)
{
    StartedClient started;
    Receiver receiver;
    ASSERT_TRUE(started.client.ZsendMessage("127.0.0.1", receiver.port(), "a", 1));
    // Stopping drops every connection, and later sends fail because the service is no longer
    // running.
    started.client.ZstopClient();
    EXPECT_EQ(started.client.zgetConnectionCount(), 0);
    ZLogCapture log(2);
    EXPECT_FALSE(started.client.ZsendMessage("127.0.0.1", receiver.port(), "b", 1));
    EXPECT_EQ(zcountLogLines(log, "ZUDPClient->zgetConnection: UDP client service NOT running or exiting!"), 1);
    EXPECT_EQ(zcountLogLines(log, "ZUDPClient->ZsendMessage: Failed to get connection! Aborted!"), 1);
}

// Inside the wrapper's namespace: a limited broadcast sent from a chosen interface address
// arrives with that source address.
TEST(ZUDPClientNamespace, BroadcastFromAChosenInterfaceAddress)
{
    if (std::getenv("ZERAZAV_IN_NETNS") == nullptr)
        GTEST_SKIP() << "runs only inside tests/support/net/run-in-netns.sh";
    juce::DatagramSocket receiver(false);
    ASSERT_TRUE(receiver.bindToPort(0));
    StartedClient started;
    // A failure here means the namespace lacks the address, so the test is skipped instead of
    // failed.
    if (!started.client.ZsendMessageToInterface("255.255.255.255", "10.200.0.1", receiver.getBoundPort(), "B", 1))
        GTEST_SKIP() << "no veth pair with the test addresses in this namespace";
    ASSERT_EQ(receiver.waitUntilReady(true, 3000), 1);
    char buffer[16];
    juce::String from;
    int fromPort = 0;
    EXPECT_EQ(receiver.read(buffer, sizeof(buffer), false, from, fromPort), 1);
    // The datagram arrives with the chosen interface address as its source, not a loopback
    // address.
    EXPECT_EQ(from, "10.200.0.1");
}
