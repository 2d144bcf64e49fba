/*
 * Splits one TCP stream into framed messages for listeners, and sends requests that may wait for
 * the next framed message as their reply. The constructor connects at once, then marks the link
 * active or stopped from what the socket reports. run() repeatedly takes the send lock, reads one
 * message within a short window, releases the lock, delivers the message and rests.
 * ZsendMessageAndGetReply holds the same lock, so the reader thread and a request never read the
 * stream at the same time. Every disconnect sets stopRequested, which ends the reader loop.
 */
#include "net/tcp/ZTCPGenericClientConnection.h"

#include "foundation/logs/ZSystemLog.h"

namespace
{
// Each poll waits up to 10 ms and silence grows in these steps, so a 10000 ms reply window allows
// about 1000 empty polls.
constexpr int pollStepMs = 10;

// These helpers let the frame reader be built in the initializer list when protocol is null;
// connect() then logs that case and disconnects.
int frameTypeOf(const ZProtocolFraming* protocol)
{
    return protocol != nullptr ? protocol->ZgetFrameType() : ZProtocolFraming::frameNone;
}

juce::MemoryBlock startOf(const ZProtocolFraming* protocol)
{
    return protocol != nullptr ? protocol->ZgetStartBytes() : juce::MemoryBlock();
}

juce::MemoryBlock stopOf(const ZProtocolFraming* protocol)
{
    return protocol != nullptr ? protocol->ZgetStopBytes() : juce::MemoryBlock();
}
} // namespace

ZTCPGenericClientConnection::ZTCPGenericClientConnection(const juce::String& ipAddress, int port,
                                                         const ZProtocolFraming* framing)
    : juce::Thread("TCP_Generic_" + juce::String(port)), className("ZTCPGenericClientConnection"), protocol(framing),
      ipFramingOnly(false), link(ipAddress, port, className, ipAddress + ":" + juce::String(port), ZTracePayload::raw),
      frames(frameTypeOf(framing), startOf(framing), stopOf(framing))
{
    connect();
}

ZTCPGenericClientConnection::ZTCPGenericClientConnection(const juce::String& name, const juce::String& threadName,
                                                         const juce::String& ipAddress, int port)
    : juce::Thread(threadName), className(name), protocol(nullptr), ipFramingOnly(true),
      link(ipAddress, port, className, ipAddress + ":" + juce::String(port), ZTracePayload::raw),
      frames(ZProtocolFraming::frameIP, {}, {})
{
    connect();
}

void ZTCPGenericClientConnection::connect()
{
    // Registering as a thread listener makes exitSignalSent shut the socket handle down, which
    // wakes a wait that is blocked in a read.
    addListener(this);
    // The send lock keeps any send from running while the connection is formed or torn down.
    const juce::ScopedLock lock(link.sendLock);
    if (!link.zconnect())
        zwriteSystemLog(ZLOG_ERROR, className + "->ZTCPClientConnection: Cannot form connection to remore host " +
                                        link.ip + ":" + juce::String(link.port));
    else if (protocol == nullptr && !ipFramingOnly)
    {
        zwriteSystemLog(ZLOG_ERROR, className + "->ZTCPClientConnection: Null framing type! Abort!");
        link.zdisconnect();
    }
    else if (!frames.zhasReader())
        // Such a protocol never receives a message; say why once.
        zwriteSystemLog(ZLOG_ERROR, className + "->ZTCPClientConnection: Frame type " +
                                        juce::String(protocol->ZgetFrameType()) +
                                        " has no reader, no message will be received");
    // After the null-protocol branch the socket is gone, so active is false and stopRequested is
    // true; run() then returns at once.
    link.active = link.zreportsConnected();
    link.stopRequested = !link.active;
}

ZTCPGenericClientConnection::~ZTCPGenericClientConnection()
{
    removeListener(this);
}

bool ZTCPGenericClientConnection::ZisConnected() const
{
    return link.zhasSocket() && link.zreportsConnected();
}

void ZTCPGenericClientConnection::Zdisconnect()
{
    link.zdisconnect();
}

bool ZTCPGenericClientConnection::ZcheckIdle(int limit)
{
    // The lambda lets the idle rule close the socket when an auto-close connection passes the
    // limit.
    return link.zcheckIdle(limit, [this] { Zdisconnect(); });
}

bool ZTCPGenericClientConnection::ZsendMessage(const juce::uint8* data, int size)
{
    // A negative size is clamped to 0, and zsendWithRetries counts a zero length as written
    // without touching the socket, so size -5 returns true on an active link.
    return link.zsendWithRetries(data, static_cast<juce::uint32>(juce::jmax(0, size)));
}

const char* ZTCPGenericClientConnection::readerName() const
{
    // Used only in log text; frameIP and any type not listed get the IP reader's name.
    switch (ipFramingOnly ? ZProtocolFraming::frameIP : frameTypeOf(protocol))
    {
    case ZProtocolFraming::frameStartStop:
        return "zreadNextStartStopFramingMessage";
    case ZProtocolFraming::frameStopOnly:
        return "zreadNextStopFramingMessage";
    default:
        return "zreadNextIPFramingMessage";
    }
}

int ZTCPGenericClientConnection::zreadNextMessage(juce::uint8* buffer, int windowMs)
{
    // With no reader this returns at once, without polling or resetting.
    if (!frames.zhasReader())
        return -1;
    if (ipFramingOnly)
        windowMs = readerWindowMs; // one silent poll, whatever the caller asks
    try
    {
        // A pending stop resets the reader and reads nothing.
        if (link.stopRequested)
        {
            frames.zreset();
            return -1;
        }
        // Complete frames already buffered are taken before any poll. silence counts only empty
        // polls, and any bytes set it back to 0, so windowMs is a span of quiet rather than a
        // total time. For example, windowMs 10 gives one empty 10 ms poll, silence becomes 10, and
        // the loop breaks.
        for (int silence = 0;;)
        {
            int length = 0;
            const auto result = frames.ztake(buffer, length);
            if (result == ZGenericFrameReader::message)
                return length;
            if (result == ZGenericFrameReader::tooLong)
            {
                zwriteSystemLog(ZLOG_ERROR,
                                className + "::" + readerName() +
                                    ": Error Processing message. Buffer too small to hold message. Skipped!");
                // An oversized frame is dropped and the loop takes again without polling, because
                // more frames may already be buffered.
                continue;
            }
            if (threadShouldExit() || silence >= windowMs || link.stopRequested)
                break;
            const int count = link.zpollInto(frames, pollStepMs);
            if (count < 0)
                break; // the peer closed: nothing more will come
            silence = count > 0 ? 0 : silence + pollStepMs;
        }
        // Every give-up path after polling resets the reader. The exception path below does not
        // reset it.
        frames.zreset();
        return -1;
    }
    catch (...)
    {
        zwriteSystemLog(ZLOG_ERROR, className + "::" + readerName() + ": Exception detected! Skipping message...");
        return -1;
    }
}

void ZTCPGenericClientConnection::deliver(const juce::uint8* data, int length)
{
    zwriteNetworkTrace(link.ip, link.port, traceReceive, data, static_cast<juce::uint32>(length));
    // Both callers run this after releasing the send lock, so listeners run without this thread
    // holding it.
    listeners.zcall(
        [&](ZGenericProtocolListener& listener)
        { listener.ZincomingGenericMessageHandler(ZProtocolFraming::transportTCP, link.ip, link.port, data, length); });
}

// Empties what has already arrived. Buffered frames are taken first, then a zero-timeout poll
// fetches more, until a poll brings nothing (0) or finds the peer closed (-1). Oversized frames
// are skipped without a log line.
std::vector<juce::MemoryBlock> ZTCPGenericClientConnection::takeWaitingMessages()
{
    std::vector<juce::MemoryBlock> waiting;
    juce::uint8 message[ZGenericFrameReader::capacity];
    for (;;)
    {
        int length = 0;
        const auto result = frames.ztake(message, length);
        if (result == ZGenericFrameReader::message)
        {
            // Each message is copied because the local buffer is reused for the next take.
            waiting.emplace_back(message, static_cast<size_t>(length));
            continue;
        }
        if (result == ZGenericFrameReader::tooLong)
            continue;
        if (link.zpollInto(frames, 0) <= 0)
            return waiting;
    }
}

int ZTCPGenericClientConnection::ZsendMessageAndGetReply(const juce::uint8* data, int size, juce::uint8* reply)
{
    std::vector<juce::MemoryBlock> unsolicited;
    int result = -1;
    {
        const juce::ScopedLock lock(link.sendLock);
        // An inactive link gets no send and no read.
        if (!link.active)
        {
            zwriteSystemLog(ZLOG_ERROR,
                            className + "->ZsendMessageAndGetReply: Connective already inactive. Waiting for cleanup");
            return -1;
        }
        // A reply belongs to its request: what the peer sent before it goes to the listeners.
        if (frames.zhasReader())
            unsolicited = takeWaitingMessages();
        if (!ZsendMessage(data, size))
        {
            // zsendWithRetries already disconnects after three failures; this also covers its
            // early false on an inactive link.
            Zdisconnect();
            zwriteSystemLog(ZLOG_ERROR, className + "->ZsendMessageAndGetReply: Send Failure: Abort Read!");
        }
        else
        {
            // A reply may arrive up to 10 s after the last byte received.
            result = zreadNextMessage(reply, replyWindowMs);
            // Any non-positive result is treated as a timeout. The connection is closed, so a
            // reply that arrives after the window is never read.
            if (result <= 0)
            {
                Zdisconnect();
                zwriteSystemLog(ZLOG_ERROR, className + "->ZsendMessageAndGetReply: Timeout on Read. Abort Read!");
                result = -1;
            }
        }
    }
    // Messages that arrived before the request reach listeners in arrival order, even when the
    // request failed.
    for (const auto& message : unsolicited)
        deliver(static_cast<const juce::uint8*>(message.getData()), static_cast<int>(message.getSize()));
    return result;
}

void ZTCPGenericClientConnection::run()
{
    // No socket means the connect failed or connect() already disconnected, so there is nothing to
    // read.
    if (!link.zhasSocket())
    {
        zwriteSystemLog(ZLOG_ERROR, className + "->run: Not able to run background processing Thread on TCP port " +
                                        juce::String(link.port));
        return;
    }
    link.stopRequested = false;
    juce::uint8 buffer[ZGenericFrameReader::capacity];
    while (!threadShouldExit() && !link.stopRequested)
    {
        if (link.active)
        {
            // A user count above zero makes zcheckIdle return false, so the idle rule cannot close
            // the connection during this read.
            link.zaddUser();
            try
            {
                int length = -1;
                {
                    const juce::ScopedLock lock(link.sendLock);
                    // The lock is held only for one read window. A pending request waits at most
                    // for that window, plus any time data keeps arriving.
                    length = zreadNextMessage(buffer, readerWindowMs);
                }
                if (length > 0)
                    deliver(buffer, length);
            }
            catch (...)
            {
                zwriteSystemLog(ZLOG_ERROR, className + "->run: Exception detected! Skipping message...");
            }
            link.zreleaseUser();
        }
        // After a stop the rest is skipped, so the loop ends without a further 50 ms wait.
        if (!link.stopRequested)
            wait(readerRestMs);
    }
}
