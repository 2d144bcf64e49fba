/*
 * Owns one socket and gives a client connection its connect, close, wake-up, polled reads and
 * three-attempt send. sendLock is re-entrant and covers a whole send and every disconnect.
 * handleLock guards only the swapping, shutting down and checking of the socket pointer.
 * peerClosed records a read or write wait that found the peer gone, and zconnect clears it. woken,
 * set by zshutdown, stops a failing send from reconnecting. The users count has its own lock and
 * blocks the idle rule while above zero.
 */
#include "net/tcp/ZTCPLink.h"

#include "foundation/logs/ZSystemLog.h"
#include "net/tcp/SocketPlatform.h"

ZTCPLink::ZTCPLink(const juce::String& ipText, int portNumber, const juce::String& name, const juce::String& peer,
                   ZTracePayload tracePayload)
    : ip(ipText), port(portNumber), className(name), peerText(peer), payload(tracePayload)
{
}

ZTCPLink::~ZTCPLink()
{
    zdisconnect();
}

bool ZTCPLink::zconnect()
{
    // The connect, up to 3000 ms, runs before handleLock is taken, so zshutdown and zhasSocket are
    // not held up during it.
    auto fresh = std::make_unique<juce::StreamingSocket>();
    const bool connected = fresh->connect(ip, port, connectTimeoutMs);
    const juce::ScopedLock lock(handleLock);
    if (socket != nullptr)
        socket->close();
    // The old socket is closed whether or not the new one connected; on failure the pointer
    // becomes null.
    socket = connected ? std::move(fresh) : nullptr;
    peerClosed = false;
    return connected;
}

void ZTCPLink::zdisconnect()
{
    // The locks are taken in the same order as a send that reconnects: sendLock, then handleLock.
    const juce::ScopedLock lock(sendLock);
    stopRequested = true;
    active = false;
    const juce::ScopedLock handleGuard(handleLock);
    if (socket != nullptr)
    {
        socket->close();
        socket.reset();
    }
}

void ZTCPLink::zshutdown()
{
    const juce::ScopedLock lock(handleLock);
    // woken stays set; zconnect does not clear it.
    woken = true;
    if (socket != nullptr)
        zshutdownSocketHandle(socket->getRawSocketHandle());
}

bool ZTCPLink::zhasSocket() const
{
    const juce::ScopedLock lock(handleLock);
    return socket != nullptr;
}

bool ZTCPLink::zreportsConnected() const
{
    const juce::ScopedLock lock(handleLock);
    // The cached peerClosed answers before the platform is asked.
    if (socket == nullptr || !socket->isConnected() || peerClosed)
        return false;
    return !zhasPeerClosed(socket->getRawSocketHandle());
}

int ZTCPLink::zwaitReadable(int timeoutMs) const
{
    // No handleLock is taken here. Callers hold sendLock, which zdisconnect also takes before it
    // frees the socket.
    if (socket == nullptr || !socket->isConnected())
        return -1;
    const int ready = zwaitSocketHandle(socket->getRawSocketHandle(), false, timeoutMs);
    return ready > 0 ? 1 : (ready == 0 ? 0 : -1);
}

int ZTCPLink::zreadAvailable(void* destination, int maxBytes)
{
    if (socket == nullptr || !socket->isConnected() || peerClosed)
        return -1;
    // A full frame reader offers 0 bytes of space, which reads as silence rather than as an error.
    if (maxBytes <= 0)
        return 0;
    const int count = zreadSocketHandle(socket->getRawSocketHandle(), destination, maxBytes);
    // Once set, peerClosed makes later reads and zreportsConnected fail without using the handle.
    if (count < 0)
        peerClosed = true;
    return count;
}

int ZTCPLink::zpollAndRead(void* destination, int maxBytes, int timeoutMs)
{
    const int ready = zwaitReadable(timeoutMs);
    if (ready <= 0)
        return ready;
    return zreadAvailable(destination, maxBytes);
}

void ZTCPLink::zaddUser()
{
    const juce::ScopedLock lock(usersLock);
    ++users;
}

void ZTCPLink::zreleaseUser()
{
    const juce::ScopedLock lock(usersLock);
    --users;
}

int ZTCPLink::zgetUsers() const
{
    const juce::ScopedLock lock(usersLock);
    return users;
}

void ZTCPLink::logAttempt(const char* what, int lastResult, int attemptsLeft) const
{
    zwriteSystemLog(ZLOG_ERROR, className + "->ZsendMessage: " + what + " TCP message to " + peerText + " : error =" +
                                    juce::String(lastResult) + ". Retry " + juce::String(attemptsLeft) + "...");
}

// One attempt: the whole message, a writability wait before each partial write.
bool ZTCPLink::writeAll(const juce::uint8* data, juce::uint32 length, int& lastResult)
{
    // remaining tracks partial writes. For length 100 where the first send writes 60, remaining
    // becomes 40 and the next send starts at data + 60.
    juce::uint32 remaining = length;
    while (remaining > 0)
    {
        if (socket == nullptr || !socket->isConnected())
            return false;
        // One wait tells writable, timed out, or the peer gone.
        const int ready = zwaitSocketHandle(socket->getRawSocketHandle(), true, writeWaitMs);
        // On a timeout lastResult keeps its previous value for the log line.
        if (ready == 0)
            return false;
        if (ready < 0)
        {
            peerClosed = true;
            lastResult = -1;
            return false;
        }
        lastResult = zsendOnSocketHandle(socket->getRawSocketHandle(), data + (length - remaining), remaining);
        if (lastResult < 0)
            return false;
        remaining -= static_cast<juce::uint32>(lastResult);
    }
    return true;
}

bool ZTCPLink::zsendWithRetries(const void* data, juce::uint32 length)
{
    const juce::ScopedLock lock(sendLock);
    if (!active)
    {
        zwriteSystemLog(ZLOG_ERROR, className + "->ZsendMessage: Connective already inactive. Waiting for cleanup");
        return false;
    }
    // Each send restarts the idle count that zcheckIdle adds 1000 to on each tick.
    idleTime = 0;
    int lastResult = 0;
    const auto* bytes = static_cast<const juce::uint8*>(data);
    // attemptsLeft is 2, 1, then 0 after the decrement, giving three attempts.
    for (int attemptsLeft = 3; attemptsLeft > 0;)
    {
        --attemptsLeft;
        bool written = false;
        try
        {
            // A zero length succeeds without a write. Null data with a non-zero length fails every
            // attempt.
            written = length == 0 || (bytes != nullptr && writeAll(bytes, length, lastResult));
        }
        catch (...)
        {
            logAttempt("Exception writing", lastResult, attemptsLeft);
            written = false;
        }
        if (written)
        {
            // Only the first attempt leaves attemptsLeft at 2, so later successes are traced as
            // resends.
            zwriteNetworkTrace(ip, port, attemptsLeft == 2 ? traceSend : traceResend, data, length, payload);
            return true;
        }
        logAttempt("Error writing", lastResult, attemptsLeft);
        // Reconnect only a socket that reports disconnected; one that still reports connected is
        // tried again as it is.
        if (socket == nullptr || woken || zreportsConnected())
            continue;
        if (!zconnect())
        {
            zwriteSystemLog(ZLOG_ERROR, className + "->ZsendMessage: Cannot form connection to remote host " +
                                            peerText + ". Abort message sent");
            // The loop continues after this, but with a null socket the remaining attempts only
            // log and skip the reconnect.
            zdisconnect();
        }
    }
    // After three failures the link is closed, and later sends return false at the inactive check.
    zdisconnect();
    zwriteSystemLog(ZLOG_ERROR, className + "->ZsendMessage: All retry failed writing TCP message to " + ip + ":" +
                                    juce::String(port) + ". Inactivating the connection.");
    return false;
}
