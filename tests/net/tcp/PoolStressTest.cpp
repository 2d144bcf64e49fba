// Many threads borrowing, sending and releasing on the pools while ticks run and a stop comes;
// meant for the ThreadSanitizer run (scripts/check.sh --thread -R test_net).
#include "NetTestSupport.h"
#include "net/tcp/ZTCPClient.h"
#include "net/tcp/ZTCPGenericClient.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
// The loopback address used for every endpoint.
const juce::String localhost = "127.0.0.1";

// Works with either pool client. A ticker thread calls timerCallback without pause, and eight
// senders make 40 sends each, spread over the ports by (t + i) % ports.size(); with 3 ports,
// thread 1 starts at ports[1]. The stop comes once more than 20 sends have succeeded. The pool
// must then hold no connections.
template <typename Client, typename Send> void stress(Client& client, const std::vector<int>& ports, Send&& send)
{
    std::atomic<bool> ticking{true};
    std::thread ticker(
        [&]
        {
            while (ticking)
            {
                client.timerCallback();
                // Yields between ticks, so the senders get CPU time alongside the tight tick loop.
                std::this_thread::yield();
            }
        });
    std::vector<std::thread> senders;
    std::atomic<int> sent{0};
    for (int t = 0; t < 8; ++t)
        senders.emplace_back(
            [&, t]
            {
                for (int i = 0; i < 40; ++i)
                    if (send(ports[static_cast<size_t>((t + i) % static_cast<int>(ports.size()))]))
                        ++sent;
            });
    // The stop comes while the senders are still at work.
    EXPECT_TRUE(zwaitFor([&] { return sent > 20; }));
    client.ZstopClient();
    // The senders are joined before the ticker stops, so ticks keep running through the stop and
    // through the sends that follow it.
    for (auto& sender : senders)
        sender.join();
    ticking = false;
    ticker.join();
    EXPECT_EQ(client.zgetConnectionCount(), 0);
}

TEST(ZTCPPoolStress, PlainPoolBorrowsSendsAndStops)
{
    std::vector<std::unique_ptr<ZTCPTestPeer>> peers;
    std::vector<int> ports;
    for (int i = 0; i < 3; ++i)
    {
        peers.push_back(std::make_unique<ZTCPTestPeer>());
        ASSERT_TRUE(peers.back()->zstart());
        ports.push_back(peers.back()->zgetPort());
    }
    ZTCPClient client;
    client.zsetIdleLimit(-1);
    client.ZstartClient();
    stress(client, ports,
           [&](int port)
           {
               // A null connection counts as a failed send; release is called in both cases.
               auto* connection = client.zgetConnection(localhost, port, true);
               const bool sent = connection != nullptr && connection->ZsendMessage("ping", 4);
               client.ZreleaseConnection(connection);
               return sent;
           });
}

TEST(ZTCPPoolStress, ThreadedPoolBorrowsSendsAndStops)
{
    std::vector<std::unique_ptr<ZTCPTestPeer>> peers;
    std::vector<int> ports;
    for (int i = 0; i < 3; ++i)
    {
        peers.push_back(std::make_unique<ZTCPTestPeer>());
        ASSERT_TRUE(peers.back()->zstart());
        // Every peer answers "pong\r", whose CR matches the 0x0D handed to the framing below.
        peers.back()->zsetResponder([](int, const Bytes&, size_t&) { return zbytes("pong\r"); });
        ports.push_back(peers.back()->zgetPort());
    }
    const ZTestFraming stopCR(2, {}, {0x0D});
    ZTCPGenericClient client;
    client.ZsetShortIdleLimit();
    client.ZstartClient();
    stress(client, ports,
           [&](int port) {
               return client.ZsendMessage(localhost, port, &stopCR, true,
                                          reinterpret_cast<const juce::uint8*>("ping\r"), 5);
           });
}
} // namespace
