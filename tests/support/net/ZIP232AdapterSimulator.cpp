/*
 * Runs a background thread that listens for UDP datagrams and answers probes for the adapters the
 * test has added. The constructor opens a receiving socket bound to the limited broadcast address
 * on the given port and a sending socket on a system-chosen port. It starts run() only when both
 * sockets opened. run() polls in 20 ms steps so the destructor's stopping flag is seen, and
 * handles only 40-byte datagrams. The adapter list, probe count and configuration messages are
 * shared with the test's thread under one mutex.
 */
#include "support/net/ZIP232AdapterSimulator.h"

#include <arpa/inet.h>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// Returns a bound UDP socket, or -1 when socket or bind fails; the socket is closed in that case.
// Port 0 lets the system pick one.
int openSocket(std::uint32_t address, int port)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        return -1;
    // Address and port reuse let the receiver share the port with other sockets; broadcast
    // permission is needed to send to the broadcast address. Failures of these options are
    // ignored.
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEPORT, &on, sizeof(on));
    ::setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof(on));
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(static_cast<std::uint16_t>(port));
    local.sin_addr.s_addr = htonl(address);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof(local)) != 0)
    {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A probe is recognised by these exact 40 bytes; the terminating null is not compared.
const char probeText[] = "0123456789012345678901234567890123456789";
} // namespace

ZIP232AdapterSimulator::ZIP232AdapterSimulator(int portNumber) : port(portNumber)
{
    receiver = openSocket(INADDR_BROADCAST, port);
    sender = openSocket(INADDR_ANY, 0);
    // Without both sockets no thread starts, so zisReady() tells the test that the simulator will
    // do nothing.
    if (zisReady())
        thread = std::thread([this] { run(); });
}

ZIP232AdapterSimulator::~ZIP232AdapterSimulator()
{
    // Set before the join so run() leaves its loop within one 20 ms poll; the sockets are closed
    // only after the thread has stopped using them.
    stopping = true;
    if (thread.joinable())
        thread.join();
    if (receiver >= 0)
        ::close(receiver);
    if (sender >= 0)
        ::close(sender);
}

int ZIP232AdapterSimulator::zaddAdapter(const std::vector<std::uint8_t>& answer)
{
    const std::lock_guard<std::mutex> guard(mutex);
    adapters.push_back({answer, false});
    // The index is the adapter's position in the vector, and the shown code never removes
    // adapters.
    return static_cast<int>(adapters.size()) - 1;
}

void ZIP232AdapterSimulator::zsetAnswer(int index, const std::vector<std::uint8_t>& answer)
{
    const std::lock_guard<std::mutex> guard(mutex);
    // at() throws std::out_of_range for an index that zaddAdapter did not return.
    adapters.at(static_cast<size_t>(index)).answer = answer;
}

void ZIP232AdapterSimulator::zsetSilent(int index, bool silent)
{
    const std::lock_guard<std::mutex> guard(mutex);
    adapters.at(static_cast<size_t>(index)).silent = silent;
}

int ZIP232AdapterSimulator::zgetProbeCount() const
{
    const std::lock_guard<std::mutex> guard(mutex);
    return probes;
}

std::vector<std::vector<std::uint8_t>> ZIP232AdapterSimulator::zgetConfigMessages() const
{
    const std::lock_guard<std::mutex> guard(mutex);
    return configs;
}

void ZIP232AdapterSimulator::run()
{
    std::uint8_t buffer[2048];
    while (!stopping)
    {
        pollfd entry{receiver, POLLIN, 0};
        if (::poll(&entry, 1, 20) <= 0)
            continue;
        // The receiver also hears the broadcast answers, since they go to the same port.
        const auto received = ::recv(receiver, buffer, sizeof(buffer), 0);
        if (received != 40)
            continue; // answers (ours included) are 35 bytes
        // Answers are copied under the lock and sent after it is released, so sending does not
        // hold up the test's setters.
        std::vector<std::vector<std::uint8_t>> answers;
        {
            const std::lock_guard<std::mutex> guard(mutex);
            // The continue inside this block releases the lock as the guard leaves scope.
            if (std::memcmp(buffer, probeText, 40) != 0)
            {
                configs.emplace_back(buffer, buffer + 40);
                continue;
            }
            ++probes;
            for (const auto& adapter : adapters)
                if (!adapter.silent)
                    answers.push_back(adapter.answer);
        }
        // Answers go to the broadcast address on the probe port, not back to the probe's sender.
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<std::uint16_t>(port));
        to.sin_addr.s_addr = htonl(INADDR_BROADCAST);
        for (const auto& answer : answers)
            ::sendto(sender, answer.data(), answer.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof(to));
    }
}
