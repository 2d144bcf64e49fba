/*
 * Wraps one ZTCPLink for a thread-less outgoing connection. The constructor connects under the
 * link's send lock and sets active from what the link reports. The request and reply path holds
 * the same lock: it optionally drains stale input, sends with retries, then reads in 20 ms poll
 * passes until the reply count or the terminator is reached or the counted time runs out. Any send
 * failure, read exception or incomplete reply disconnects.
 */
#include "net/tcp/ZTCPClientConnection.h"

#include "foundation/logs/ZSystemLog.h"

namespace
{
// Each pass counts as 20 ms whatever time it really took: 55000 / 20 = 2750 passes at most.
constexpr int pollStepMs = 20;
constexpr int drainChunk = 100;
} // namespace

ZTCPClientConnection::ZTCPClientConnection(const juce::String& ip, int port)
    : link(ip, port, "ZTCPClientConnection", ip + ":" + juce::String(port), ZTracePayload::raw)
{
    // The send lock is held while connecting, so ZsendMessageAndGetReply cannot begin before
    // active is set.
    const juce::ScopedLock lock(link.sendLock);
    if (!link.zconnect())
        zwriteSystemLog(ZLOG_ERROR,
                        "ZTCPClientConnection->ZTCPClientConnection: Cannot form connection to remore host " + ip +
                            ":" + juce::String(port));
    // active follows the link's reported state, not zconnect's result. An inactive connection
    // makes the pool dispose it and bar the key for 30 ticks.
    link.active = link.zreportsConnected();
}

ZTCPClientConnection::~ZTCPClientConnection() = default;

bool ZTCPClientConnection::ZsendMessage(const void* data, juce::uint32 length)
{
    return link.zsendWithRetries(data, length);
}

void ZTCPClientConnection::Zdisconnect()
{
    link.zdisconnect();
}

// Returns whether the connection has expired and hands Zdisconnect to the link as the close
// action; the pool then takes an expired connection out and disposes it.
bool ZTCPClientConnection::ZcheckIdle(int limit)
{
    return link.zcheckIdle(limit, [this] { Zdisconnect(); });
}

int ZTCPClientConnection::ZsendMessageAndGetReply(const void* data, juce::uint32 length, void* reply,
                                                  juce::uint32 replySize, bool drainFirst, bool useTerminator,
                                                  juce::uint8 terminator)
{
    const juce::ScopedLock lock(link.sendLock);
    // Returns 0, not -1, so an inactive connection waiting for cleanup can be told apart from a
    // hard failure.
    if (!link.active)
    {
        zwriteSystemLog(
            ZLOG_ERROR,
            "ZTCPClientConnection->ZsendMessageAndGetReply: Connective already inactive. Waiting for cleanup");
        return 0;
    }
    if (drainFirst && link.zreportsConnected())
    {
        juce::uint8 chunk[drainChunk];
        // Draining goes on only while full 100-byte chunks come back; a shorter read or -1 ends
        // it.
        while (link.zpollAndRead(chunk, drainChunk, 0) == drainChunk)
            zwriteNetworkTrace(link.ip, link.port, traceIgnore, chunk, drainChunk);
    }
    if (!link.zsendWithRetries(data, length))
    {
        Zdisconnect();
        zwriteSystemLog(ZLOG_ERROR, "ZTCPClientConnection->ZsendMessageAndGetReply: Send Failure: Abort Read!");
        return -1;
    }
    // A zero reply size means send only, so no read is made.
    if (replySize == 0)
        return 0;

    auto* buffer = static_cast<juce::uint8*>(reply);
    juce::uint32 readCount = 0;
    int lastRead = 0;
    const auto complete = [&]
    { return readCount == replySize || (useTerminator && readCount > 0 && buffer[readCount - 1] == terminator); };
    try
    {
        // The loop ends when a read returns -1 (peer closed or failed), when the reply is
        // complete, or when 55000 ms have been counted.
        for (int waited = 0; lastRead >= 0 && !complete() && waited < replyWaitLimitMs; waited += pollStepMs)
        {
            // Only the remaining space is asked for, so readCount never passes replySize.
            lastRead = link.zpollAndRead(buffer + readCount, static_cast<int>(replySize - readCount), pollStepMs);
            if (lastRead > 0)
                readCount += static_cast<juce::uint32>(lastRead);
            // Idle time is reset on every pass, so the wait itself does not count as idle time.
            link.idleTime = 0;
        }
    }
    catch (...)
    {
        Zdisconnect();
        zwriteSystemLog(ZLOG_ERROR, "ZTCPClientConnection->ZsendMessageAndGetReply: Read Exception: Abort Read!");
        return -1;
    }
    // A reply that completed before a later read returned -1 still counts as success.
    if (complete())
    {
        zwriteNetworkTrace(link.ip, link.port, traceReceive, buffer, readCount);
        return static_cast<int>(readCount);
    }
    // Reached on a counted time-out or after a -1 read. The partial count is returned, for example
    // 4 when 4 of 10 bytes arrived, and the connection is disconnected.
    zwriteSystemLog(ZLOG_ERROR,
                    "ZTCPClientConnection->ZsendMessageAndGetReply: Timeout on waiting for remote reply. Only " +
                        juce::String(static_cast<int>(readCount)) + " bytes read");
    Zdisconnect();
    return static_cast<int>(readCount);
}
