// Round trips and throughput through the pooled TCP clients against one loopback peer inside this
// process, each next to the same exchange over a bare blocking socket to the same peer.
#include "net/tcp/ZTCPClient.h"
#include "net/tcp/ZTCPQuentaClient.h"
#include "net/timer/ZNetworkTimerManager.h"
#include "support/ZBenchmarkRatios.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
// Echoes every byte back (or only reads them, when draining), on one thread for all connections.
class LoopbackPeer
{
public:
    // Binds the listener to loopback with the zero-initialised port 0, so the system picks a free
    // port. getsockname then reads that port back into port.
    explicit LoopbackPeer(bool echo) : echoing(echo)
    {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::listen(listener, 8);
        // getsockname overwrites address with the bound address, including the port the system
        // chose.
        socklen_t length = sizeof(address);
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        // Started last, after listener is listening, because run() polls listener from its first
        // pass.
        thread = std::thread([this] { run(); });
    }
    // run() sees stopping within one 20 ms poll timeout. The join comes before any close so the
    // peer thread never polls or reads a descriptor that is already closed.
    ~LoopbackPeer()
    {
        stopping = true;
        thread.join();
        for (int fd : clients)
            ::close(fd);
        ::close(listener);
    }
    int port = 0;

private:
    // Each pass rebuilds the poll set: slot 0 is the listener and slots 1 onward are the accepted
    // clients. The 20 ms timeout bounds how long the destructor waits. Each ready client gets one
    // recv of up to 131072 bytes (1 << 17) per pass.
    void run()
    {
        std::vector<char> buffer(1 << 17);
        while (!stopping)
        {
            std::vector<pollfd> polls{{listener, POLLIN, 0}};
            for (int fd : clients)
                polls.push_back({fd, POLLIN, 0});
            // A timeout (0) or an error (negative) skips straight back to the stopping check.
            if (::poll(polls.data(), polls.size(), 20) <= 0)
                continue;
            if ((polls[0].revents & POLLIN) != 0)
            {
                // TCP_NODELAY turns off Nagle's algorithm, so small echoes go out at once instead
                // of waiting to be coalesced.
                const int fd = ::accept(listener, nullptr, nullptr);
                const int on = 1;
                ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
                // The new client is polled from the next pass on, since this pass's poll set was
                // built before the accept.
                clients.push_back(fd);
            }
            // Starts at 1 to skip the listener's slot.
            for (size_t i = 1; i < polls.size(); ++i)
                if ((polls[i].revents & POLLIN) != 0)
                {
                    const auto count = ::recv(polls[i].fd, buffer.data(), buffer.size(), 0);
                    // Whatever one recv returned is echoed back with a single send. MSG_NOSIGNAL
                    // keeps a closed connection from raising SIGPIPE.
                    if (count > 0 && echoing)
                        ::send(polls[i].fd, buffer.data(), static_cast<size_t>(count), MSG_NOSIGNAL);
                }
        }
    }
    // Fixed at construction: a peer made with false only drains, for the one-way stream
    // benchmarks.
    const bool echoing;
    int listener = -1;
    std::atomic<bool> stopping{false};
    std::thread thread;
    // Touched only by the peer thread until the destructor, which reads it after the join.
    std::vector<int> clients;
};

// A blocking loopback socket with Nagle off, matching the peer side, so the bare baselines use the
// same socket options.
int bareSocket(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    return fd;
}

// The pools' tick is not wanted here: the benchmark measures the exchanges alone.
void withoutNetworkTimer()
{
    // The static's initialiser runs on the first call only, so every later benchmark that calls
    // this skips it.
    static const bool once = []
    {
        ZNetworkTimerManager::ZgetInstance();
        ZNetworkTimerManager::ZdeleteInstance();
        return true;
    }();
    (void)once;
}

// Sent as exactly 16 bytes, so the terminating zero never goes out.
const char request[] = "0123456789abcdef";
// Sent without its terminating zero (sizeof - 1 gives 15 bytes). Its last byte, '\r', is what the
// bare baseline reads up to.
const char quentaRequest[] = "\x1bGet /Int/Name\r";

// One 16-byte exchange per iteration through the pooled client. The peer echoes, so the reply is
// the request. Any return other than 16 ends the run with an error.
void RoundTrip_Pool(benchmark::State& state)
{
    withoutNetworkTimer();
    LoopbackPeer peer(true);
    ZTCPClient client;
    client.ZstartClient();
    char reply[16];
    for (auto _ : state)
        if (client.ZsendMessageAndGetReply("127.0.0.1", peer.port, false, request, 16, reply, 16, false, false, 0) !=
            16)
        {
            state.SkipWithError("exchange failed");
            break;
        }
    // Pairs with the ZstartClient before the timing loop.
    client.ZstopClient();
}
BENCHMARK(RoundTrip_Pool)->UseRealTime();

// Baseline for RoundTrip_Pool. TCP may hand the echo back in several pieces, so recv is repeated
// until all 16 bytes are in. A negative recv result counts as 0 bytes through std::max.
void RoundTrip_BareSocket(benchmark::State& state)
{
    LoopbackPeer peer(true);
    const int fd = bareSocket(peer.port);
    char reply[16];
    for (auto _ : state)
    {
        ::send(fd, request, 16, MSG_NOSIGNAL);
        size_t got = 0;
        while (got < 16)
            got += static_cast<size_t>(std::max<ssize_t>(0, ::recv(fd, reply + got, 16 - got, 0)));
    }
    ::close(fd);
}
BENCHMARK(RoundTrip_BareSocket)->UseRealTime();

// The exchange counts as good only when the call returns the request's 15-byte size. The 64-byte
// reply block is zero-filled before the run.
void RoundTrip_QuentaPool(benchmark::State& state)
{
    withoutNetworkTimer();
    LoopbackPeer peer(true);
    ZTCPQuentaClient client;
    client.ZstartClient(false, nullptr, 0);
    juce::MemoryBlock reply(64, true);
    int length = 0;
    const int size = static_cast<int>(sizeof(quentaRequest) - 1);
    for (auto _ : state)
        if (client.ZsendMessageAndGetReply(1, "127.0.0.1", peer.port, quentaRequest, size, reply, &length) != size)
        {
            state.SkipWithError("exchange failed");
            break;
        }
    // Connections are made inactive before the client stops, in that order.
    client.ZinactivateConnections();
    client.ZstopClient();
}
BENCHMARK(RoundTrip_QuentaPool)->UseRealTime();

// Baseline for RoundTrip_QuentaPool, with a 64-byte buffer for a 15-byte echo.
void RoundTrip_QuentaBareSocket(benchmark::State& state)
{
    LoopbackPeer peer(true);
    const int fd = bareSocket(peer.port);
    char reply[64];
    const size_t size = sizeof(quentaRequest) - 1;
    for (auto _ : state)
    {
        ::send(fd, quentaRequest, size, MSG_NOSIGNAL);
        size_t got = 0;
        // The got == 0 test comes first so reply[got - 1] is never read before anything has
        // arrived.
        while (got == 0 || reply[got - 1] != '\r')
            got += static_cast<size_t>(std::max<ssize_t>(0, ::recv(fd, reply + got, sizeof(reply) - got, 0)));
    }
    ::close(fd);
}
BENCHMARK(RoundTrip_QuentaBareSocket)->UseRealTime();

// 65536 bytes of 'x', shared by both stream benchmarks.
const std::vector<char> block(64 * 1024, 'x');

// The peer only drains, so each iteration measures pushing one 64 KiB block through a
// ZTCPClientConnection. Bytes processed are iterations × 65536.
void Stream64K_Connection(benchmark::State& state)
{
    LoopbackPeer peer(false);
    ZTCPClientConnection connection("127.0.0.1", peer.port);
    for (auto _ : state)
        if (!connection.ZsendMessage(block.data(), static_cast<juce::uint32>(block.size())))
        {
            state.SkipWithError("send failed");
            break;
        }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * block.size()));
}
BENCHMARK(Stream64K_Connection)->UseRealTime();

// send may accept only part of the block once the socket buffer fills, so the loop continues from
// sent until all 65536 bytes are out.
void Stream64K_BareSend(benchmark::State& state)
{
    LoopbackPeer peer(false);
    const int fd = bareSocket(peer.port);
    for (auto _ : state)
    {
        size_t sent = 0;
        while (sent < block.size())
            sent += static_cast<size_t>(
                std::max<ssize_t>(0, ::send(fd, block.data() + sent, block.size() - sent, MSG_NOSIGNAL)));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * block.size()));
    ::close(fd);
}
BENCHMARK(Stream64K_BareSend)->UseRealTime();

// Names carry no argument suffix because these benchmarks take no Arg. With a 40 µs bare round
// trip, a pool round trip of up to 60 µs (ratio 1.5) meets the goal.
const ZBenchmarkRatio plainRatio{"plain pool round trip vs bare socket", "RoundTrip_Pool", "RoundTrip_BareSocket", 1.5};
// Same 1.5 goal, compared against the bare socket that reads up to the '\r'.
const ZBenchmarkRatio quentaRatio{"main-family pool round trip vs bare socket", "RoundTrip_QuentaPool",
                                  "RoundTrip_QuentaBareSocket", 1.5};
// The ratio compares per-iteration times, each iteration being one 64 KiB block.
const ZBenchmarkRatio streamRatio{"64 KiB stream through a connection vs bare send", "Stream64K_Connection",
                                  "Stream64K_BareSend", 1.5};
} // namespace
