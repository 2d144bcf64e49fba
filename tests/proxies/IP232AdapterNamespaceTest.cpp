/*
 * Runs IP232 adapter discovery end to end against a simulated adapter network. The simulator
 * answers probes with byte records, and the service passes these to the proxy manager. The manager
 * makes or updates one proxy per adapter and tells its listeners. The test then changes an answer,
 * silences one adapter until its proxy goes offline, and sends configuration command 22, checking
 * the bytes the simulator receives. It shortens the wait policy at the start, and at the end stops
 * the service, deletes the processor pool and restores the default policy.
 */
#include "addressing/devices/ZIP232DeviceID.h"
#include "proxies/ZProxyListener.h"
#include "proxies/ZProxyProcessorPool.h"
#include "proxies/ip232/ZIP232DeviceProxy.h"
#include "proxies/ip232/ZIP232DeviceProxyManager.h"
#include "services/ZWaitPolicy.h"
#include "services/ip232/IP232Records.h"
#include "services/ip232/ZIP232Service.h"
#include "support/ZMessageLoop.h"
#include "support/net/ZIP232AdapterSimulator.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
std::vector<std::uint8_t> adapterAnswer(std::uint8_t last, std::uint8_t addressOctet)
{
    return {0x00, 0x1E, 0xC0, 0x00, 0x00, last, 0x23, 10,   0,    0,    1,    0x10, 0x27, 10,   0,    0,    addressOctet,
            0xE8, 0x03, 10,   0,    0,    254,  2,    0x00, 0xC2, 0x01, 0x03, 0x01, 0x00, 0,    255,  255,  255,  0};
}

// Counts proxy additions. The counter is atomic so the polling lambdas can read it while additions
// arrive.
class AddedCounter : public ZProxyListener
{
public:
    void ZproxyAddedHandler(ZDeviceProxy*) override { ++added; }
    void ZremoveDevice(ZDeviceProxy*) override {}
    void ZproxyUpdatedHandler(ZDeviceProxy*) override {}
    std::atomic<int> added{0};
};
} // namespace

TEST(IP232AdapterNamespace, DiscoveryUpdatesSilenceAndConfiguration)
{
    // Skips unless the variable set by the namespace script is present, since the simulated
    // adapters need that network.
    if (std::getenv("ZERAZAV_IN_NETNS") == nullptr)
        GTEST_SKIP() << "runs only inside tests/support/net/run-in-netns.sh";
    // A shorter probe period and service round keep each wait below short; the default policy is
    // restored at the end.
    ZWaitPolicy fast;
    fast.adapterProbePeriodMs = 300;
    fast.adapterServiceRoundMs = 50;
    zsetWaitPolicy(fast);
    ZIP232AdapterSimulator simulator;
    ASSERT_TRUE(simulator.zisReady());
    simulator.zaddAdapter(adapterAnswer(1, 11));
    simulator.zaddAdapter(adapterAnswer(2, 12));

    ZIP232DeviceProxyManager manager;
    AddedCounter listener;
    // The listener is added before the manager joins the service, so no addition can come before
    // it.
    manager.ZaddProxyListener(&listener);
    manager.ZaddToService();
    auto* service = ZIP232Service::ZgetInstance();
    ASSERT_TRUE(service->ZstartService());

    const juce::int64 first = 0x001EC0000001, second = 0x001EC0000002;
    // The listeners are told under the message-manager lock, so the loop runs until they have been.
    const auto bothOnline = [&]
    {
        auto* a = manager.ZgetDeviceProxy(first);
        auto* b = manager.ZgetDeviceProxy(second);
        return listener.added.load() == 2 && a != nullptr && b != nullptr && a->ZisOnline() && b->ZisOnline();
    };
    EXPECT_TRUE(zrunMessageLoopUntil(bothOnline, 10000));
    auto* adapter = manager.ZgetDeviceProxy(first);
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(adapter->ZgetIPAddressText(), "10.0.0.11");
    EXPECT_TRUE(adapter->ZisOnline());
    // Probes keep coming every period.
    EXPECT_TRUE(zrunMessageLoopUntil([&] { return simulator.zgetProbeCount() >= 2; }, 10000));

    // A changed answer updates the same proxy in place.
    simulator.zsetAnswer(0, adapterAnswer(1, 21));
    // The same pointer and an unchanged addition count show that the new answer updated the proxy
    // instead of adding one.
    EXPECT_TRUE(zrunMessageLoopUntil([&] { return adapter->ZgetIPAddressText() == "10.0.0.21"; }, 10000));
    EXPECT_EQ(manager.ZgetDeviceProxy(first), adapter);
    EXPECT_EQ(listener.added.load(), 2);

    // A silent adapter goes offline after its grace.
    simulator.zsetSilent(1, true);
    // Two more probes answered by the other adapter only: its answers before the silence have long arrived.
    const int probesAtSilence = simulator.zgetProbeCount();
    EXPECT_TRUE(zrunMessageLoopUntil([&] { return simulator.zgetProbeCount() >= probesAtSilence + 2; }, 10000));
    auto* quiet = manager.ZgetDeviceProxy(second);
    ASSERT_NE(quiet, nullptr);
    // The network tick also counts while the loop runs, so at most the grace's 14 ticks remain.
    for (int tick = 0; tick < 14 && quiet->ZisOnline(); ++tick)
        quiet->timerCallback();
    EXPECT_FALSE(quiet->ZisOnline());

    // Command 22: the simulator decodes the settings back; a probe follows.
    auto* settings = new ZIP232DeviceID();
    // The identity is copied from the adapter and only the baud rate and adapter id are changed,
    // so the other fields in the encoded message should match the current answer.
    settings->ZcopyFrom(*adapter->ZgetDeviceID(), false);
    settings->ZsetBaudRate(9600);
    settings->ZsetAdapterId(42);
    const int probesBefore = simulator.zgetProbeCount();
    // Mode 0 hands the command to a worker, so the message and the probe after it are waited for
    // in the message loop.
    EXPECT_TRUE(adapter->ZprocessRemoteCommand(0, 22, juce::var(settings)));
    EXPECT_TRUE(zrunMessageLoopUntil([&] { return !simulator.zgetConfigMessages().empty(); }, 10000));
    EXPECT_TRUE(zrunMessageLoopUntil([&] { return simulator.zgetProbeCount() > probesBefore; }, 10000));
    const auto messages = simulator.zgetConfigMessages();
    ASSERT_FALSE(messages.empty());
    const auto& message = messages.front();
    // The message is 40 bytes. The first six equal the answer's first six, followed by the
    // configuration code. Byte 21 holds the current address octet 21.
    ASSERT_EQ(message.size(), 40u);
    EXPECT_EQ(0, std::memcmp(message.data(), adapterAnswer(1, 21).data(), 6));
    EXPECT_EQ(0, std::memcmp(message.data() + 6, IP232Records::configurationCode, 6));
    EXPECT_EQ(message[18 + 3], 21);
    // Baud is three bytes, low byte first. For example, 9600 = 0x002580 arrives as 0x80, 0x25,
    // 0x00 at bytes 29 to 31.
    EXPECT_EQ(message[29] | (message[30] << 8) | (message[31] << 16), 9600);
    EXPECT_EQ(message[32], 3);
    // The adapter id is two bytes, low byte first: 42 arrives as 42, 0.
    EXPECT_EQ(message[33] | (message[34] << 8), 42);

    // Teardown stops the service before the manager leaves it, deletes the processor pool and
    // resets the wait policy, so the next test starts with default waits.
    service->ZstopService();
    manager.ZremoveFromService();
    ZProxyProcessorPool::ZdeleteInstance();
    zsetWaitPolicy(ZWaitPolicy());
}
