/*
 * Runs one framed TCP connection to one device. The constructor connects at once. run() works on
 * the connection's own thread: it sends a keep-alive and, in listen mode, reads what the device
 * sends unasked. Outside listen mode, other threads call ZsendMessageAndGetReply for a request and
 * its reply. Every read goes through the shared frame buffer and happens under the link's send
 * lock, so a listen read and a reply read never take each other's bytes. Messages that are not a
 * requested reply reach the listeners through deliver, which also traces them.
 */
#include "net/tcp/ZTCPQuentaClientConnection.h"

#include "foundation/logs/ZSystemLog.h"

namespace
{
// Each socket poll waits at most this long, and the read loops count silence in steps of it.
constexpr int pollStepMs = 20;
const char* const className = "ZTCPQuentaClientConnection";

double monotonicMs()
{
    // Time since a fixed start rather than the wall clock, used to schedule keep-alives.
    return juce::Time::getMillisecondCounterHiRes();
}
} // namespace

ZTCPQuentaClientConnection::ZTCPQuentaClientConnection(juce::int64 id, const juce::String& ip, int port, bool listen,
                                                       const juce::uint8* keepAlive, juce::uint32 keepAliveSize)
    : juce::Thread("TCP_Quenta_" + juce::String(port)), deviceId(id),
      link(ip, port, className, juce::String(id) + "@" + ip + ":" + juce::String(port), ZTracePayload::quenta),
      listenMode(listen), keepAliveData(keepAlive), keepAliveLength(keepAliveSize)
{
    addListener(this);
    const juce::ScopedLock lock(link.sendLock);
    if (!link.zconnect())
        zwriteSystemLog(ZLOG_ERROR, juce::String(className) +
                                        "->ZTCPQuentaClientConnection: Cannot form connection to remore host " + ip +
                                        ":" + juce::String(port));
    // A connection that did not come up starts inactive. Exchanges then return -1 at once, and
    // run() does neither a listen read nor a keep-alive, since both need active.
    link.active = link.zreportsConnected();
    link.stopRequested = !link.active;
}

ZTCPQuentaClientConnection::~ZTCPQuentaClientConnection()
{
    removeListener(this);
}

bool ZTCPQuentaClientConnection::ZsendMessage(const void* data, juce::uint32 length)
{
    return link.zsendWithRetries(data, length);
}

void ZTCPQuentaClientConnection::Zdisconnect()
{
    link.zdisconnect();
}

bool ZTCPQuentaClientConnection::ZcheckIdle(int limit)
{
    return link.zcheckIdle(limit, [this] { Zdisconnect(); });
}

void ZTCPQuentaClientConnection::deliver(const juce::MemoryBlock& message, int length)
{
    // Traces the receive first, then hands the message to each listener with this connection's
    // device id, address and port.
    zwriteNetworkTrace(link.ip, link.port, traceReceive, message.getData(), static_cast<juce::uint32>(length),
                       ZTracePayload::quenta);
    listeners.zcall([&](ZQuentaProtocolListener& listener)
                    { listener.ZquentaMessageHandler(deviceId, link.ip, link.port, message, length); });
}

int ZTCPQuentaClientConnection::zreadNextStartStopFramingMessage(juce::MemoryBlock& out, int* outLength, int timeoutMs)
{
    try
    {
        frames.zreserve(static_cast<int>(out.getSize()));
        // Silence counts only polls that brought nothing, so the time-out is a silence time-out: a
        // device that keeps sending bytes without finishing a frame keeps the read going. Example:
        // with timeoutMs 3000 the read ends after 150 empty 20 ms polls in a row. With
        // listenSilenceMs 20 it ends after a single empty poll.
        int silence = 0;
        while (!link.stopRequested)
        {
            int length = 0;
            // A message already buffered is returned before the socket is polled again, so bytes
            // read past one message serve the next call.
            const auto result = frames.ztake(out, length);
            if (result == ZQuentaFrameBuffer::message)
            {
                if (outLength != nullptr)
                    *outLength = length;
                return length;
            }
            // An oversized message is thrown away and the loop goes on without resetting silence.
            if (result == ZQuentaFrameBuffer::dropped)
            {
                zwriteSystemLog(ZLOG_ERROR, juce::String(className) +
                                                "::zreadNextStartStopFramingMessage: Message longer than " +
                                                juce::String(ZQuentaFrameBuffer::maxCapacity) + " bytes. Dropped!");
                continue;
            }
            if (threadShouldExit() || silence >= timeoutMs)
                break;
            const int count = link.zpollInto(frames, pollStepMs);
            if (count < 0)
                break; // the device closed: nothing more will come
            silence = count > 0 ? 0 : silence + pollStepMs;
        }
        // Everything still buffered, partial frames included, is dropped, so the next read does
        // not resume a cut-off message.
        frames.zdiscard();
        return -1;
    }
    catch (...)
    {
        zwriteSystemLog(ZLOG_ERROR, juce::String(className) +
                                        "::zreadNextStartStopFramingMessage: Exception detected! Skipping message...");
        return -1;
    }
}

std::vector<juce::MemoryBlock> ZTCPQuentaClientConnection::takeWaitingMessages()
{
    std::vector<juce::MemoryBlock> waiting;
    // Takes every complete message already buffered, then polls without waiting for bytes already
    // on the socket. It repeats until a poll brings nothing or reports the close.
    for (;;)
    {
        juce::MemoryBlock message;
        int length = 0;
        const auto result = frames.ztake(message, length);
        if (result == ZQuentaFrameBuffer::message)
        {
            // Each block is cut to its message length, which the caller later passes to the
            // listeners as the size.
            message.setSize(static_cast<size_t>(length));
            waiting.push_back(std::move(message));
            continue;
        }
        // Oversized messages are skipped. A partial frame stays buffered and becomes the start of
        // the reply read.
        if (result == ZQuentaFrameBuffer::dropped)
            continue;
        if (link.zpollInto(frames, 0) <= 0)
            return waiting;
    }
}

int ZTCPQuentaClientConnection::ZsendMessageAndGetReply(const void* data, juce::uint32 length, juce::MemoryBlock& reply,
                                                        int* replyLength, int timeoutMs)
{
    // In listen mode run() is the reader of this socket, so exchanges are refused with -1.
    if (listenMode)
    {
        zwriteSystemLog(ZLOG_ERROR, juce::String(className) +
                                        "->ZsendMessageAndGetReply: Trying to send message and get reply on an async "
                                        "connection. This operation is NOT supported. Abort send!");
        return -1;
    }
    std::vector<juce::MemoryBlock> unsolicited;
    int result = -1;
    {
        const juce::ScopedLock lock(link.sendLock);
        if (!link.active)
        {
            zwriteSystemLog(ZLOG_ERROR,
                            juce::String(className) +
                                "->ZsendMessageAndGetReply: Connection already inactive. Waiting for cleanup");
            return -1;
        }
        // A reply belongs to its request: what the device sent before it goes to the listeners.
        unsolicited = takeWaitingMessages();
        // A failed send disconnects and leaves result at -1. The messages drained before the send
        // still reach the listeners below.
        if (!link.zsendWithRetries(data, length))
        {
            Zdisconnect();
            zwriteSystemLog(ZLOG_ERROR,
                            juce::String(className) + "->ZsendMessageAndGetReply: Send Failure: Abort Read!");
        }
        else
        {
            int received = 0;
            result = zreadNextStartStopFramingMessage(reply, &received, timeoutMs);
            // Only a reply of at least one byte counts. A time-out, a stop or a close disconnects
            // the link and returns -1.
            if (result > 0)
            {
                if (replyLength != nullptr)
                    *replyLength = received;
                // The reply is traced here but goes only to the caller, not to the listeners.
                zwriteNetworkTrace(link.ip, link.port, traceReceive, reply.getData(),
                                   static_cast<juce::uint32>(received), ZTracePayload::quenta);
            }
            else
            {
                Zdisconnect();
                zwriteSystemLog(ZLOG_ERROR,
                                juce::String(className) + "->ZsendMessageAndGetReply: Timeout on Read. Abort Read!");
                result = -1;
            }
        }
    }
    // Delivery waits until the send lock is released, so listeners never run while this
    // connection's send lock is held.
    for (const auto& message : unsolicited)
        deliver(message, static_cast<int>(message.getSize()));
    return result;
}

void ZTCPQuentaClientConnection::run()
{
    // Reused for every listen read and keep-alive reply, and zeroed at its initial size.
    juce::MemoryBlock local(ZQuentaFrameBuffer::initialCapacity, true);
    // -1 means no shrink is pending; any other value is the number of loop passes left before a
    // grown buffer is cut back.
    int localCountdown = -1;
    if (!link.zhasSocket())
    {
        zwriteSystemLog(ZLOG_ERROR, juce::String(className) +
                                        "->run: Not able to run background processing Thread on TCP port " +
                                        juce::String(link.port));
        return;
    }
    // Clears the flag the constructor set for a failed connect, so the loop runs until told to
    // exit. On an inactive link each pass then only waits.
    link.stopRequested = false;
    // Starts at 0, so the first pass sends a keep-alive at once; after that one goes out every
    // keepAlivePeriodMs.
    double nextKeepAlive = 0;
    while (!threadShouldExit() && !link.stopRequested)
    {
        bool handed = false;
        try
        {
            // The read holds the send lock but gives up after one empty 20 ms poll, so exchanges
            // from other threads get the lock between reads.
            if (listenMode && link.active)
            {
                link.zaddUser();
                const auto sizeBefore = local.getSize();
                int length = -1;
                {
                    const juce::ScopedLock lock(link.sendLock);
                    length = zreadNextStartStopFramingMessage(local, nullptr, listenSilenceMs);
                }
                if (local.getSize() > sizeBefore)
                    localCountdown = ZQuentaFrameBuffer::shrinkAfterMessages;
                if (length > 0)
                {
                    deliver(local, length);
                    // After a message the loop goes round without waiting, to read the next one at
                    // once.
                    handed = true;
                }
                link.zreleaseUser();
            }

            const double now = monotonicMs();
            if (now > nextKeepAlive && keepAliveData != nullptr && keepAliveLength > 0)
            {
                nextKeepAlive = now + keepAlivePeriodMs;
                if (link.active)
                {
                    link.zaddUser();
                    // In listen mode any answer comes back through the listen read. Otherwise the
                    // keep-alive is an exchange with a 3000 ms reply time-out, and its reply is
                    // delivered like device traffic.
                    if (listenMode)
                        ZsendMessage(keepAliveData, keepAliveLength);
                    else
                    {
                        const auto sizeBefore = local.getSize();
                        int length = 0;
                        // The reply reaches the listeners after the exchange has left its send lock.
                        if (ZsendMessageAndGetReply(keepAliveData, keepAliveLength, local, &length,
                                                    keepAliveReplyTimeoutMs) > 0)
                            deliver(local, length);
                        if (local.getSize() > sizeBefore)
                            localCountdown = ZQuentaFrameBuffer::shrinkAfterMessages;
                    }
                    link.zreleaseUser();
                }
            }

            // The countdown counts loop passes, not messages. Example: if shrinkAfterMessages were
            // 3, a pass that grows the buffer leaves 2 after this step, and the second pass after
            // it reaches 0 and cuts the buffer back, unless a read grows it again first.
            if (localCountdown >= 0)
                --localCountdown;
            if (local.getSize() > static_cast<size_t>(ZQuentaFrameBuffer::initialCapacity) && localCountdown == 0)
            {
                local.setSize(static_cast<size_t>(ZQuentaFrameBuffer::initialCapacity));
                localCountdown = -1;
            }
            // wait returns early on notify, which a stop through the clean-up manager sends.
            if (!handed && !link.stopRequested)
                wait(pollStepMs);
        }
        catch (...)
        {
            zwriteSystemLog(ZLOG_ERROR, juce::String(className) + "->run: Exception detected! Skipping message...");
        }
    }
}
