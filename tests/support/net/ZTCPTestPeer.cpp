/*
 * Runs one thread that polls the listener, a wake pipe and, unless the mode is neverReading, each
 * open connection in 20 ms steps, accepting and reading. Each accepted connection becomes a Link,
 * and its index in links is its connection number; received keeps every byte, while pending keeps
 * what the responder has not consumed. Accepts, reads and closes notify the condition variable
 * that the bounded waits use. A script runs on a second thread through zsend. zstop joins the
 * script, wakes and joins the poll thread, and closes every descriptor, which makes a second zstop
 * harmless.
 */
#include "support/net/ZTCPTestPeer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

ZTCPTestPeer::ZTCPTestPeer(Mode startMode) : mode(startMode) {}

ZTCPTestPeer::~ZTCPTestPeer()
{
    zstop();
}

ZTCPTestPeer::Bytes ZTCPTestPeer::zbytes(const char* text)
{
    return Bytes(text, text + std::strlen(text));
}

bool ZTCPTestPeer::zstart(int requestedPort)
{
    // Cleared here so that a peer stopped earlier can be started again.
    stopping = false;
    listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0 || ::pipe2(wakePipe, O_CLOEXEC) != 0)
        return false;
    const int reuse = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof(reuse));
    // A small receive buffer before listening is inherited by accepted sockets, so a peer that
    // never reads fills up after a few hundred kilobytes at most.
    if (mode == neverReading)
    {
        const int size = 4096;
        ::setsockopt(listener, SOL_SOCKET, SO_RCVBUF, &size, sizeof(size));
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(requestedPort));
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(listener, 16) != 0)
        return false;
    // With port 0 the system picks a free port; getsockname reads it back for zgetPort.
    socklen_t length = sizeof(address);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    thread = std::thread([this] { run(); });
    return true;
}

void ZTCPTestPeer::zstop()
{
    stopping = true;
    // The script is joined first, so it cannot send while connections are being closed; it checks
    // stopping between steps, but a step's gap still sleeps to its end.
    zwaitForScript();
    if (wakePipe[1] >= 0)
    {
        // One byte on the pipe makes poll return at once, and run() leaves on any event on the
        // pipe.
        const char byte = 0;
        [[maybe_unused]] const auto written = ::write(wakePipe[1], &byte, 1);
    }
    if (thread.joinable())
        thread.join();
    const std::lock_guard<std::mutex> guard(lock);
    for (auto& link : links)
        if (link.fd >= 0)
        {
            ::close(link.fd);
            link.fd = -1;
        }
    for (int* fd : {&listener, &wakePipe[0], &wakePipe[1]})
        if (*fd >= 0)
        {
            ::close(*fd);
            *fd = -1;
        }
}

void ZTCPTestPeer::zsetResponder(Responder newResponder)
{
    const std::lock_guard<std::mutex> guard(lock);
    responder = std::move(newResponder);
}

int ZTCPTestPeer::resolve(int connection) const
{
    // A negative number picks the latest connection; with no connections this gives -1, which
    // zsend rejects.
    return connection < 0 ? static_cast<int>(links.size()) - 1 : connection;
}

bool ZTCPTestPeer::zsend(int connection, const Bytes& bytes)
{
    const std::lock_guard<std::mutex> guard(lock);
    const int index = resolve(connection);
    if (index < 0 || index >= static_cast<int>(links.size()) || links[static_cast<size_t>(index)].fd < 0)
        return false;
    const int fd = links[static_cast<size_t>(index)].fd;
    // send may take only part of the buffer, so the loop goes on until all is written;
    // MSG_NOSIGNAL turns a closed peer into a false return instead of SIGPIPE. The lock is held
    // throughout, so sends from different threads do not interleave.
    size_t sent = 0;
    while (sent < bytes.size())
    {
        const auto count = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count <= 0)
            return false;
        sent += static_cast<size_t>(count);
    }
    return true;
}

void ZTCPTestPeer::zplayScript(int connection, std::vector<Step> steps)
{
    // Only one script runs at a time: a new script waits for the previous one to finish.
    zwaitForScript();
    scriptThread = std::thread(
        [this, connection, steps = std::move(steps)]
        {
            for (const auto& step : steps)
            {
                if (stopping)
                    return;
                // A failed send is ignored, and the script goes on.
                zsend(connection, step.bytes);
                if (step.gapAfterMs > 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(step.gapAfterMs));
            }
        });
}

void ZTCPTestPeer::zwaitForScript()
{
    if (scriptThread.joinable())
        scriptThread.join();
}

void ZTCPTestPeer::zcloseConnections(bool reset)
{
    const std::lock_guard<std::mutex> guard(lock);
    for (auto& link : links)
        if (link.fd >= 0)
        {
            if (reset)
            {
                // Linger on with a zero timeout makes close send a reset instead of an orderly
                // close.
                const linger hard{1, 0};
                ::setsockopt(link.fd, SOL_SOCKET, SO_LINGER, &hard, sizeof(hard));
            }
            ::shutdown(link.fd, SHUT_RDWR);
            ::close(link.fd);
            link.fd = -1;
        }
    // Wakes the waiters so they see the new open-connection count without waiting out their 5 ms
    // step.
    changed.notify_all();
}

int ZTCPTestPeer::zgetConnectCount() const
{
    const std::lock_guard<std::mutex> guard(lock);
    return connects;
}

int ZTCPTestPeer::zgetOpenConnectionCount() const
{
    const std::lock_guard<std::mutex> guard(lock);
    int open = 0;
    for (const auto& link : links)
        open += link.fd >= 0 ? 1 : 0;
    return open;
}

ZTCPTestPeer::Bytes ZTCPTestPeer::zgetReceived(int connection) const
{
    const std::lock_guard<std::mutex> guard(lock);
    // An index past the end gives an empty result rather than an error.
    if (connection >= 0)
        return connection < static_cast<int>(links.size()) ? links[static_cast<size_t>(connection)].received : Bytes{};
    Bytes all;
    for (const auto& link : links)
        all.insert(all.end(), link.received.begin(), link.received.end());
    return all;
}

bool ZTCPTestPeer::zwaitUntil(const std::function<bool()>& condition, int timeoutMs) const
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // The condition runs without the lock, because the getters it calls take the lock themselves;
    // the 5 ms wait bounds how long a missed notification can delay the next check.
    while (!condition())
    {
        // Checked once more at the deadline, so a change during the last wait still counts.
        if (std::chrono::steady_clock::now() >= deadline)
            return condition();
        std::unique_lock<std::mutex> guard(lock);
        changed.wait_for(guard, std::chrono::milliseconds(5));
    }
    return true;
}

bool ZTCPTestPeer::zwaitForConnects(int count, int timeoutMs) const
{
    return zwaitUntil([this, count] { return zgetConnectCount() >= count; }, timeoutMs);
}

bool ZTCPTestPeer::zwaitForReceived(size_t byteCount, int connection, int timeoutMs) const
{
    return zwaitUntil([this, byteCount, connection] { return zgetReceived(connection).size() >= byteCount; },
                      timeoutMs);
}

void ZTCPTestPeer::run()
{
    while (!stopping)
    {
        // Rebuilt on each pass because connections come and go; indexes maps poll entries from
        // position 2 onward back to links.
        std::vector<pollfd> polls{{listener, POLLIN, 0}, {wakePipe[0], POLLIN, 0}};
        std::vector<size_t> indexes;
        {
            const std::lock_guard<std::mutex> guard(lock);
            if (mode != neverReading)
                for (size_t i = 0; i < links.size(); ++i)
                    if (links[i].fd >= 0)
                    {
                        polls.push_back({links[i].fd, POLLIN, 0});
                        indexes.push_back(i);
                    }
        }
        // poll runs without the lock, so the test can send and close meanwhile; a connection
        // closed during the poll shows up as fd -1 in readFrom.
        if (::poll(polls.data(), polls.size(), 20) <= 0)
            continue;
        // Any event on the wake pipe ends the loop, even when connections are also ready.
        if (polls[1].revents != 0)
            break;
        if ((polls[0].revents & POLLIN) != 0)
            acceptOne();
        for (size_t k = 0; k < indexes.size(); ++k)
            if (polls[k + 2].revents != 0)
                readFrom(indexes[k]);
    }
}

void ZTCPTestPeer::acceptOne()
{
    const int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0)
        return;
    const std::lock_guard<std::mutex> guard(lock);
    ++connects;
    Link link;
    link.fd = fd;
    // Closed connections are still recorded as links with fd -1, so connect counts and connection
    // numbers include them.
    if (mode == closeOnAccept || mode == resetOnAccept)
    {
        if (mode == resetOnAccept)
        {
            const linger hard{1, 0};
            ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof(hard));
        }
        ::close(fd);
        link.fd = -1;
    }
    else
    {
        // Nagle's algorithm is turned off so that each answer goes out without delay.
        const int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    }
    links.push_back(std::move(link));
    changed.notify_all();
}

void ZTCPTestPeer::readFrom(size_t index)
{
    juce::uint8 buffer[65536];
    int fd;
    {
        const std::lock_guard<std::mutex> guard(lock);
        // The descriptor is copied under the lock and recv runs without it, so other threads are
        // not blocked by the read.
        fd = links[index].fd;
    }
    const auto count = fd >= 0 ? ::recv(fd, buffer, sizeof(buffer), MSG_DONTWAIT) : -1;
    Bytes answer;
    {
        const std::lock_guard<std::mutex> guard(lock);
        auto& link = links[index];
        if (count <= 0)
        {
            // Zero means the client closed the connection; EAGAIN only means nothing was waiting,
            // because MSG_DONTWAIT makes this call non-blocking, and the link stays open.
            if (link.fd >= 0 && (count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)))
            {
                ::close(link.fd);
                link.fd = -1;
            }
            changed.notify_all();
            return;
        }
        link.received.insert(link.received.end(), buffer, buffer + count);
        link.pending.insert(link.pending.end(), buffer, buffer + count);
        if (responder)
        {
            // consumed defaults to everything, so a responder that does not set it clears pending.
            size_t consumed = link.pending.size();
            answer = responder(static_cast<int>(index), link.pending, consumed);
            // Clamped in case the responder reports more than it was given.
            link.pending.erase(link.pending.begin(),
                               link.pending.begin() + static_cast<long>(std::min(consumed, link.pending.size())));
        }
        else
            link.pending.clear();
        changed.notify_all();
    }
    // Sent after the lock is released, because zsend takes the same lock.
    if (!answer.empty())
        zsend(static_cast<int>(index), answer);
}
