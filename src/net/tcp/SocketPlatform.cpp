/*
 * Non-blocking wrappers over POSIX socket calls on a raw handle. Sending and reading never wait,
 * shutdown wakes any blocked waits, and two poll-based probes report readiness or a closed peer.
 * Every function checks for a negative handle first and then returns -1, or true in
 * zhasPeerClosed, without making a system call.
 */
#include "net/tcp/SocketPlatform.h"

#include <cerrno>
#include <poll.h>
#include <sys/socket.h>

int zsendOnSocketHandle(int handle, const void* data, juce::uint32 length)
{
    if (handle < 0)
        return -1;
    // Never blocks: a full send buffer gives 0 and the caller waits for writability again.
    const auto count = ::send(handle, data, length, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (count < 0)
        return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? 0 : -1;
    return static_cast<int>(count);
}

int zreadSocketHandle(int handle, void* destination, int maxBytes)
{
    if (handle < 0)
        return -1;
    // recv gives 0 when the peer has shut down in order, so that case falls through to -1 together
    // with real errors.
    const auto count = ::recv(handle, destination, static_cast<size_t>(maxBytes), MSG_DONTWAIT);
    if (count > 0)
        return static_cast<int>(count);
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return 0;
    return -1;
}

void zshutdownSocketHandle(int handle)
{
    if (handle >= 0)
        ::shutdown(handle, SHUT_RDWR);
}

bool zhasPeerClosed(int handle)
{
    if (handle < 0)
        return true;
    // A zero time-out makes poll report only the current state; POLLRDHUP flags a peer that has
    // closed its sending side.
    pollfd probe{handle, POLLRDHUP, 0};
    // An error or nothing pending both count as still open.
    if (::poll(&probe, 1, 0) <= 0)
        return false;
    return (probe.revents & (POLLHUP | POLLERR | POLLRDHUP | POLLNVAL)) != 0;
}

int zwaitSocketHandle(int handle, bool forWriting, int timeoutMs)
{
    if (handle < 0)
        return -1;
    // A write wait also watches POLLRDHUP, so a peer that closes ends the wait instead of letting
    // it run to the time-out.
    pollfd probe{handle, static_cast<short>(forWriting ? (POLLOUT | POLLRDHUP) : POLLIN), 0};
    int result;
    // On EINTR, poll is called again with the full time-out.
    do
        result = ::poll(&probe, 1, timeoutMs);
    while (result < 0 && errno == EINTR);
    // POLLNVAL means the handle is not an open descriptor.
    if (result < 0 || (probe.revents & POLLNVAL) != 0)
        return -1;
    if (result == 0)
        return 0;
    // A closed peer makes the socket readable too; the read tells it apart from data.
    if (forWriting && (probe.revents & (POLLHUP | POLLERR | POLLRDHUP)) != 0)
        return -1;
    return 1;
}
