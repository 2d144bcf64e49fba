/*
 * Stress tests that feed a UDP controller server and a TCP server with traffic from a second
 * thread while the test thread calls timerCallback over and over, then stop the server while
 * traffic is still flowing. Each test checks only that the stop completes and that some traffic
 * reached the listener. The loops end early once enough traffic has arrived, so the run time stays
 * bounded.
 */
#include "NetTestSupport.h"
#include "TCPServerTestSupport.h"
#include "net/timer/ZNetworkThreadCleanupManager.h"
#include "net/udp/ZUDPControllerServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
// Counts UDP datagrams and ignores every TCP callback; the counter is atomic because the test
// thread polls it while datagrams are being handled.
class CountingListener : public ZServerListener
{
public:
    std::atomic<int> received{0};
    void ZtcpConnectionCreatedHandler(ZTCPProcessor*, int) override {}
    void ZtcpConnectionRemovedHandler(ZTCPProcessor*, int) override {}
    void ZtcpMessageHandler(int, juce::MemoryBlock&, int, juce::MemoryBlock&, int*, juce::uint8*) override {}
    void ZudpMessageHandler(juce::MemoryBlock&, juce::uint32, bool*) override { ++received; }
};
} // namespace

// Datagrams arrive while ticks retire processors, then a stop comes during the traffic.
TEST(ServerStress, UDPReceivingWhileTicksRetireAndAStopComes)
{
    const int port = zfindClosedPort();
    bool ok = false;
    // The constructor reports through ok whether the port could be opened, and the test ends at
    // once if it could not.
    ZUDPControllerServer server(port, ok);
    ASSERT_TRUE(ok);
    CountingListener listener;
    server.ZaddServerListener(&listener);
    server.startThread();
    std::atomic<bool> sending{true};
    std::thread sender(
        [&]
        {
            // Writes one-byte datagrams to loopback in a tight loop until the test clears sending.
            juce::DatagramSocket socket(false);
            while (sending)
                socket.write("127.0.0.1", port, "x", 1);
        });
    // Runs at most 40 rounds of 12 ticks with a 5 ms sleep after each round, and leaves early once
    // 200 datagrams have been counted.
    for (int tick = 0; tick < 40 && listener.received < 200; ++tick)
    {
        for (int i = 0; i < 12; ++i)
            server.timerCallback();
        juce::Thread::sleep(5);
    }
    // The stop is issued before the sender is told to finish, so datagrams still arrive while the
    // server stops.
    server.ZstopServer();
    sending = false;
    sender.join();
    // Waits up to 10000 ms for the server thread to end.
    EXPECT_TRUE(ZNetworkThreadCleanupManager::zstopThread(server, 10000));
    EXPECT_GT(listener.received.load(), 0);
}

// Clients connect, send and leave while ticks retire processors, then a stop comes.
TEST(ServerStress, TCPConnectionsWhileTicksRetireAndAStopComes)
{
    // ZRunningServer starts the server on a free loopback port and stops it again when it leaves
    // scope.
    ZRunningServer running(ZTCPServer::kindQuenta3rdPartyControl);
    // A short idle limit lets the ticks retire connections while new ones keep coming.
    running.server->ZsetIdleLimit(1000);
    std::atomic<bool> going{true};
    std::thread clients(
        [&]
        {
            while (going)
            {
                // Each pass opens a connection, sends one request and closes it when the client
                // goes out of scope.
                ZTestClient client(running.port);
                client.zsend("PING\r");
            }
        });
    // Runs up to 40 rounds of two ticks each, and ends early once 50 requests have been recorded.
    for (int round = 0; round < 40 && running.listener.zrequests().size() < 50; ++round)
    {
        running.server->timerCallback();
        running.server->timerCallback();
        juce::Thread::sleep(5);
    }
    // The stop comes before the client loop is told to end, so connections keep arriving during
    // the stop.
    running.server->ZstopServer();
    going = false;
    clients.join();
    EXPECT_GT(running.listener.zcreated(), 0);
}
