/*
 * Times how long a burst of 1000 identical discovery replies takes to arrive over loopback UDP:
 * once at a ZUDPQuentaServer, counted by a listener's UDP handler, and once at a bare
 * DatagramSocket read loop on its own thread. Both variants send through sendBurst, which paces
 * itself on the same atomic count the receiver increments. Both then wait through waitForCount for
 * up to 2 s. A shortfall does not stop the run; it is added to the "short" counter. The stated
 * ratio lets the server take up to twice the bare loop's time.
 */
#include "net/listeners/ZServerListener.h"
#include "net/udp/ZUDPQuentaServer.h"
#include "support/ZBenchmarkRatios.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

namespace
{
constexpr int devices = 1000;

// A discovery reply of one simulated device.
const std::string& reply()
{
    // Split into two literals because 'D' is a hex digit: written together, the \x1b escape would
    // run on into it.
    static const std::string text = "\x1b"
                                    "DISCOVERY;DEVICE=ZX-100;SERIAL=0000123456;FIRMWARE=1.2.3;NAME=Unit\r";
    return text;
}

// Declared ahead of its definition because sendBurst paces on it.
bool waitForCount(const std::atomic<int>& count, int target);

// Sent in steps of 50 that wait for the receiver to catch up, so the socket's receive buffer
// (about 200 datagrams by default) never overflows and both sides count the same burst.
void sendBurst(int port, const std::atomic<int>& count)
{
    // A fresh unbound socket per burst, used only for writing.
    juce::DatagramSocket sender(false);
    for (int i = 0; i < devices; ++i)
    {
        // Pacing trace: at i = 50 it waits for 25 arrivals, at i = 100 for 75, so at most 75
        // datagrams are ever unread. The result is ignored, so after a 2 s stall the burst carries
        // on.
        if (i % 50 == 0 && i > 0)
            waitForCount(count, i - 25);
        sender.write("127.0.0.1", port, reply().data(), static_cast<int>(reply().size()));
    }
}

bool waitForCount(const std::atomic<int>& count, int target)
{
    // Busy-waits with yield against a deadline 2000 ms ahead on the millisecond counter. The
    // result is whether the target was reached, not whether time ran out.
    const auto deadline = juce::Time::getMillisecondCounter() + 2000;
    while (count.load() < target && juce::Time::getMillisecondCounter() < deadline)
        std::this_thread::yield();
    return count.load() >= target;
}

// Binds a probe to port 0 so the system chooses the port, then returns it. The probe closes on
// return, which frees the port for the server to bind.
int freePort()
{
    juce::DatagramSocket probe(false);
    probe.bindToPort(0, "127.0.0.1");
    return probe.getBoundPort();
}

// Counts only UDP messages; the TCP handlers do nothing.
class CountingListener : public ZServerListener
{
public:
    std::atomic<int> count{0};
    void ZtcpConnectionCreatedHandler(ZTCPProcessor*, int) override {}
    void ZtcpConnectionRemovedHandler(ZTCPProcessor*, int) override {}
    void ZtcpMessageHandler(int, juce::MemoryBlock&, int, juce::MemoryBlock&, int*, juce::uint8*) override {}
    // Runs on the server's thread, hence the atomic count read by the sending thread.
    void ZudpMessageHandler(juce::MemoryBlock&, juce::uint32, bool*) override { ++count; }
};

void UDPBurst_QuentaServer(benchmark::State& state)
{
    bool ok = false;
    const int port = freePort();
    ZUDPQuentaServer server(ok, port);
    CountingListener listener;
    // Registered before the server thread starts.
    server.ZaddServerListener(&listener);
    server.startThread();
    for (auto _ : state)
    {
        // Reset before each burst, because sendBurst's pacing targets start from zero.
        listener.count = 0;
        sendBurst(port, listener.count);
        // The shortfall accumulates across iterations, so "short" is the total number of missing
        // datagrams.
        if (!waitForCount(listener.count, devices))
            state.counters["short"] += devices - listener.count.load();
    }
    // The server is stopped before its thread; stopThread waits up to 5000 ms.
    server.ZstopServer();
    server.stopThread(5000);
}
BENCHMARK(UDPBurst_QuentaServer)->UseRealTime();

void UDPBurst_BareLoop(benchmark::State& state)
{
    juce::DatagramSocket receiver(false);
    receiver.bindToPort(0, "127.0.0.1");
    std::atomic<int> count{0};
    std::atomic<bool> going{true};
    // The 20 ms wait lets the reader notice going = false promptly. The 2048-byte buffer
    // comfortably holds one reply.
    std::thread reader(
        [&]
        {
            char buffer[2048];
            while (going)
                if (receiver.waitUntilReady(true, 20) == 1 && receiver.read(buffer, sizeof(buffer), false) > 0)
                    ++count;
        });
    for (auto _ : state)
    {
        count = 0;
        sendBurst(receiver.getBoundPort(), count);
        if (!waitForCount(count, devices))
            state.counters["short"] += devices - count.load();
    }
    // Cleared before the join so the reader's loop can end.
    going = false;
    reader.join();
}
BENCHMARK(UDPBurst_BareLoop)->UseRealTime();

// The server may take at most twice the bare loop's time (goal 2.0).
const ZBenchmarkRatio burstRatio{"discovery-reply burst to the main-family server vs a bare receive loop",
                                 "UDPBurst_QuentaServer", "UDPBurst_BareLoop", 2.0};
} // namespace
