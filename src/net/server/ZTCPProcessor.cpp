/*
 * Carries one accepted connection from bytes to replies on its own thread: a kind's run() calls
 * zbeginRun, loops while zkeepRunning, reads through zreadMore, hands each cut request to
 * zserveRequest and resizes buffers in zcountDownBuffers, then calls zendRun. The flags stopped,
 * busy, runBegan, stopRequested and idleTime sit under processorLock because the server's stop
 * path and its tick (ZcheckIdle) touch them from other threads. Every socket write goes through
 * writeLock, so a reply and a ZwriteMessage never interleave.
 */
#include "net/server/ZTCPProcessor.h"

#include "foundation/logs/ZSystemLog.h"
#include "net/tcp/SocketPlatform.h"

#include <cstring>

// Address and port are copied once here, so traces and ZgetPeerPort still answer after the socket
// closes; a null socket leaves them empty and 0.
ZTCPProcessor::ZTCPProcessor(std::unique_ptr<juce::StreamingSocket> acceptedSocket, ZServerProcessListener* server,
                             const juce::String& name)
    : juce::Thread("TCP Processor Thread"), className(name), socket(std::move(acceptedSocket)), listener(server)
{
    if (socket != nullptr)
    {
        peerAddress = socket->getHostName();
        peerPort = socket->getPort();
    }
}

ZTCPProcessor::~ZTCPProcessor()
{
    const juce::ScopedLock lock(processorLock);
    if (socket != nullptr)
        socket->close();
    socket.reset();
}

void ZTCPProcessor::ZstopProcessor()
{
    zwriteSystemLog(ZLOG_DEBUG, "ZTCPProcessor->ZstopProcessor: Stopping TCP Processor Thread.");
    stopAndWake();
}

// Sets stopRequested as well as stopped so that zbeginRun, if the thread starts later, does not
// clear the stop; notify ends the short wait in zreadMore.
void ZTCPProcessor::stopAndWake()
{
    const juce::ScopedLock lock(processorLock);
    stopped = true;
    stopRequested = true;
    // Wakes a read or a write wait at once; the handle stays until the destructor.
    if (socket != nullptr && socket->isConnected())
        zshutdownSocketHandle(socket->getRawSocketHandle());
    notify();
}

// Called once per server tick; each call that finds the processor neither busy nor stopped adds
// 1000 to idleTime. With a limit of 10000 the tenth idle call leaves 10000 and returns false, the
// eleventh reaches 11000, stops the processor and returns true. A served request resets idleTime
// to 0.
bool ZTCPProcessor::ZcheckIdle(int limit)
{
    const juce::ScopedLock lock(processorLock);
    // A processor whose thread has not begun yet is new: neither ended nor idle.
    if (!runBegan && !stopRequested)
        return false;
    if (stopped)
        return true;
    if (busy)
        return false;
    idleTime += 1000;
    if (idleTime <= limit)
        return false;
    stopped = true;
    stopRequested = true;
    notify();
    return true;
}

bool ZTCPProcessor::ZisStopped() const
{
    const juce::ScopedLock lock(processorLock);
    return stopped;
}

bool ZTCPProcessor::ZwriteMessage(const void* data, int length)
{
    const juce::ScopedLock lock(writeLock);
    if (socket == nullptr || !socket->isConnected() || length < 0 || (data == nullptr && length > 0))
        return false;
    return writeAllLocked(static_cast<const juce::uint8*>(data), length);
}

// Caller holds writeLock. Each round waits up to writeWaitMs for the socket to take data and sends
// what it can; a timeout, a dropped connection or a send error returns false, and bytes already
// sent stay sent.
bool ZTCPProcessor::writeAllLocked(const juce::uint8* data, int length)
{
    int sent = 0;
    while (sent < length)
    {
        if (zwaitSocketHandle(socket->getRawSocketHandle(), true, writeWaitMs) <= 0)
            return false;
        if (!socket->isConnected())
            return false;
        const int count =
            zsendOnSocketHandle(socket->getRawSocketHandle(), data + sent, static_cast<juce::uint32>(length - sent));
        if (count < 0)
            return false;
        sent += count;
    }
    return true;
}

// A missing socket still sets runBegan with stopped, so ZcheckIdle reports the processor as ended
// and the tick removes it.
bool ZTCPProcessor::zbeginRun()
{
    if (socket == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, className + "->run: Cannot Start TCP Server Thread. Socket is null");
        const juce::ScopedLock lock(processorLock);
        stopped = true;
        runBegan = true;
        return false;
    }
    zwriteSystemLog(ZLOG_DEBUG, className + "->run: Start TCP Server Thread");
    const juce::ScopedLock lock(processorLock);
    runBegan = true;
    // A stop that came before the thread started stays in force.
    if (!threadShouldExit() && !stopRequested)
        stopped = false;
    return true;
}

void ZTCPProcessor::zendRun()
{
    {
        const juce::ScopedLock lock(processorLock);
        stopped = true;
    }
    zwriteSystemLog(ZLOG_DEBUG, className + "->run: Stopped TCP Server Thread");
}

bool ZTCPProcessor::zkeepRunning() const
{
    return !threadShouldExit() && !ZisStopped();
}

// With held filling the buffer, space is 0 and nothing is read. Any non-zero wait result, error
// included, leads to a read. A read error or a disconnected socket sets stopped and returns 0;
// otherwise an empty read waits pollMs (20 ms) unless notify comes first.
int ZTCPProcessor::zreadMore(juce::MemoryBlock& buffer, int held)
{
    const int space = static_cast<int>(buffer.getSize()) - held;
    int count = 0;
    if (space > 0)
    {
        const int ready = zwaitSocketHandle(socket->getRawSocketHandle(), false, pollMs);
        if (ready != 0)
            count = zreadSocketHandle(socket->getRawSocketHandle(), static_cast<juce::uint8*>(buffer.getData()) + held,
                                      space);
    }
    if (count > 0)
        return count;
    if (count < 0 || !socket->isConnected())
    {
        const juce::ScopedLock lock(processorLock);
        stopped = true;
        return 0;
    }
    if (zkeepRunning())
        wait(pollMs);
    return 0;
}

void ZTCPProcessor::zresetIdle()
{
    const juce::ScopedLock lock(processorLock);
    idleTime = 0;
}

void ZTCPProcessor::zserveRequest(juce::MemoryBlock& receive, int length, juce::MemoryBlock& reply,
                                  int replyLengthOnEntry, int replyCapacity, bool debugOnEmptyReply, bool traceRequest,
                                  ZTracePayload payload)
{
    if (traceRequest)
        zwriteNetworkTrace(peerAddress, peerPort, traceReceive, receive.getData(), static_cast<juce::uint32>(length),
                           payload);
    {
        const juce::ScopedLock lock(processorLock);
        // busy keeps ZcheckIdle from counting idle time while the handler runs, however long it
        // takes.
        busy = true;
    }
    int replyLength = replyLengthOnEntry;
    juce::uint8 status = 0;
    try
    {
        if (listener != nullptr)
            listener->ZincomingTCPMessageHandler(connectionKey.load(), receive, length, reply, &replyLength, &status);
    }
    catch (...)
    {
        const juce::ScopedLock lock(processorLock);
        busy = false;
        throw;
    }
    {
        const juce::ScopedLock lock(processorLock);
        busy = false;
        idleTime = 0;
    }
    // Only bytes inside the reply buffer as the listener left it are ever sent.
    int capacity = static_cast<int>(reply.getSize());
    // Example: a 4096-byte reply buffer with replyCapacity 2048 allows at most 2048 bytes; a
    // replyLength of 3000 then sends nothing and only logs.
    if (replyCapacity > 0)
        capacity = juce::jmin(capacity, replyCapacity);
    if (replyLength > capacity || replyLength < 0 || (replyLength == 0 && debugOnEmptyReply))
    {
        zwriteSystemLog(ZLOG_DEBUG, className + "->run: No reply message generated!");
        return;
    }
    if (replyLength == 0)
        return;
    bool written = false;
    {
        const juce::ScopedLock lock(writeLock);
        written =
            socket->isConnected() && writeAllLocked(static_cast<const juce::uint8*>(reply.getData()), replyLength);
    }
    if (!written)
        zwriteSystemLog(ZLOG_DEBUG, className + "->run: Error writing response back! ignore");
    else
        zwriteNetworkTrace(peerAddress, peerPort, traceSend, reply.getData(), static_cast<juce::uint32>(replyLength),
                           payload);
}

void ZTCPProcessor::zcountDownBuffers(juce::MemoryBlock& receive, int held, juce::MemoryBlock& reply,
                                      int replySizeBefore)
{
    // Example: the countdown set to 11 on growth reaches 0 at the eleventh request served
    // afterwards. The buffer returns to 1024 bytes only if the held bytes fit, which MemoryBlock
    // keeps on resize; otherwise the count restarts at 10.
    if (receiveCountdown > 0 && --receiveCountdown == 0)
    {
        if (held <= initialBufferSize)
            receive.setSize(initialBufferSize);
        else
            receiveCountdown = shrinkAfterRequests;
    }
    // A reply buffer the listener enlarged during this request restarts its count at 10; ten
    // requests in a row that do not grow it bring a larger buffer back to 1024 bytes.
    if (static_cast<int>(reply.getSize()) > replySizeBefore)
        replyCountdown = shrinkAfterRequests;
    else if (replyCountdown > 0 && --replyCountdown == 0 && reply.getSize() > initialBufferSize)
        reply.setSize(initialBufferSize);
    znoteBufferSizes(receive, reply);
}

void ZTCPProcessor::znoteBufferSizes(const juce::MemoryBlock& receive, const juce::MemoryBlock& reply)
{
    receiveSize.store(static_cast<int>(receive.getSize()));
    replySize.store(static_cast<int>(reply.getSize()));
}

void ZTCPProcessor::zfinishThread()
{
    signalThreadShouldExit();
    stopAndWake();
    waitForThreadToExit(-1);
}

void ZTCPProcessor::zlogException()
{
    zwriteSystemLog(ZLOG_ERROR, className + "->run: Exception in Message Processing");
}

namespace
{
// count is clamped to 0..held, so a result past the held bytes drops everything held and a
// negative one drops nothing; memmove because the ranges overlap.
void dropFront(juce::MemoryBlock& buffer, int& held, int count)
{
    count = juce::jlimit(0, held, count);
    if (count == 0)
        return;
    auto* bytes = static_cast<juce::uint8*>(buffer.getData());
    std::memmove(bytes, bytes + count, static_cast<size_t>(held - count));
    held -= count;
}
} // namespace

void ZTCPProcessor::zrunTextFraming(TextScanner scan, ZTracePayload payload, int maxRequest)
{
    juce::MemoryBlock receive(initialBufferSize), reply(initialBufferSize);
    znoteBufferSizes(receive, reply);
    if (!zbeginRun())
        return;
    int held = 0;
    int scannedTo = 0; // held bytes already known to hold no CR after the start
    while (zkeepRunning())
    {
        try
        {
            if (held > scannedTo)
            {
                const auto* bytes = static_cast<const juce::uint8*>(receive.getData());
                const bool newCR =
                    std::memchr(bytes + scannedTo, 0x0D, static_cast<size_t>(held - scannedTo)) != nullptr;
                // A slow peer's bytes are not scanned again from the start each time.
                const ZFrameScan found =
                    newCR || scannedTo == 0 || held > maxRequest ? scan(bytes, held, maxRequest) : ZFrameScan{};
                if (found.status == ZFrameScan::message)
                {
                    // Bytes before the frame start go first, so the request sits at offset 0 with
                    // length found.length.
                    dropFront(receive, held, found.start);
                    const int replySizeBefore = static_cast<int>(reply.getSize());
                    zserveRequest(receive, found.length, reply, replySizeBefore, 0, false, true, payload);
                    dropFront(receive, held, found.length);
                    scannedTo = 0;
                    zcountDownBuffers(receive, held, reply, replySizeBefore);
                    continue;
                }
                if (found.status == ZFrameScan::bad)
                {
                    zwriteSystemLog(ZLOG_ERROR, className + "->run: Request longer than " + juce::String(maxRequest) +
                                                    " bytes. Dropped!");
                    dropFront(receive, held, found.consumed);
                    scannedTo = 0;
                    continue;
                }
                if (newCR || scannedTo == 0)
                    dropFront(receive, held, found.consumed);
                scannedTo = held;
                // Example: with a maxRequest of 3000 a full buffer grows 1024, 2048, then 3001;
                // the extra byte lets held pass maxRequest, which forces a scan of the too-long
                // run.
                if (held == static_cast<int>(receive.getSize()))
                {
                    receive.setSize(static_cast<size_t>(juce::jmin(held * 2, maxRequest + 1)));
                    zstartReceiveCountdown();
                    znoteBufferSizes(receive, reply);
                }
            }
            held += zreadMore(receive, held);
        }
        catch (...)
        {
            // An exception from the scanner or the handler is logged and the loop continues.
            zlogException();
        }
    }
    zendRun();
}
