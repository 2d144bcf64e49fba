#pragma once

#include "net/trace/NetworkTrace.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <memory>

// The socket side every TCP client connection shares: the connect with its 3000 ms time-out, the
// send with three attempts and the reconnect rule, the idle rule, the users count and the stop
// that wakes blocked waits. The connection classes own one and name themselves in its log lines.
class ZTCPLink
{
public:
    static constexpr int connectTimeoutMs = 3000;
    static constexpr int writeWaitMs = 3000;

    // className starts every log line; peerText names the peer in the error lines of a send.
    ZTCPLink(const juce::String& ip, int port, const juce::String& className, const juce::String& peerText,
             ZTracePayload payload);
    ~ZTCPLink();

    // Makes a fresh socket and connects it; true when connected. Logs nothing.
    bool zconnect();
    // The shared send with up to three attempts (under the send lock).
    bool zsendWithRetries(const void* data, juce::uint32 length);
    // Closes and frees the socket for good, clears active and sets stopRequested (under the send lock).
    void zdisconnect();
    // Wakes every blocked wait on the socket (shutdown of its handle) without freeing the handle;
    // later writes and reads fail at once.
    void zshutdown();

    bool zhasSocket() const;
    // The socket exists, the framework reports it connected, and the peer has not closed.
    bool zreportsConnected() const;
    // The waits and reads below are called with the send lock held.
    // Waits up to the time for readable data: 1 readable, 0 nothing, -1 no usable socket.
    int zwaitReadable(int timeoutMs) const;
    // Non-blocking read: the count read, 0 when nothing is waiting, -1 when the peer has closed.
    int zreadAvailable(void* destination, int maxBytes);
    // Waits up to the time for data and reads what came: the count, 0 when nothing came, -1 when
    // the peer has closed or there is no usable socket.
    int zpollAndRead(void* destination, int maxBytes, int timeoutMs);
    // The same into a frame reader's free space, handing what came over to it.
    template <typename Frames> int zpollInto(Frames& frames, int timeoutMs)
    {
        int space = 0;
        auto* destination = frames.zspace(space);
        const int count = zpollAndRead(destination, space, timeoutMs);
        if (count > 0)
            frames.zcommit(count);
        return count;
    }

    // The idle rule of the tick; disconnect runs when an idle auto-close connection expires.
    template <typename Disconnect> bool zcheckIdle(int limit, Disconnect&& disconnect)
    {
        {
            const juce::ScopedLock lock(usersLock);
            if (users > 0)
                return false;
        }
        if (!active || limit == -1)
            return true;
        if (!autoClose)
            return false;
        idleTime += 1000;
        if (idleTime > limit)
        {
            disconnect();
            return true;
        }
        return false;
    }

    void zaddUser();
    void zreleaseUser();
    int zgetUsers() const;

    const juce::String ip;
    const int port;
    juce::CriticalSection sendLock; // re-entrant: a whole send, exchange and every close
    std::atomic<int> idleTime{0};
    std::atomic<bool> active{false};
    std::atomic<bool> autoClose{true};
    std::atomic<bool> stopRequested{false}; // set by every disconnect; ends a connection's thread

private:
    bool writeAll(const juce::uint8* data, juce::uint32 length, int& lastResult);
    void logAttempt(const char* what, int lastResult, int attemptsLeft) const;

    const juce::String className;
    const juce::String peerText;
    const ZTracePayload payload;
    std::unique_ptr<juce::StreamingSocket> socket;
    // Held while the socket is replaced, shut down or closed, and by readers outside the send lock;
    // never across a wait, so a stop can always shut the socket down.
    mutable juce::CriticalSection handleLock;
    std::atomic<bool> peerClosed{false};
    std::atomic<bool> woken{false}; // shut down by a stop: never reconnected
    juce::CriticalSection usersLock;
    int users = 0;
};
