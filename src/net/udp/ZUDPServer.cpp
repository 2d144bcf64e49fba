/*
 * Owns one bound datagram socket and passes what a subclass's reading loop receives to a pool of
 * processor threads. When that pool is at maxProcessors and every processor is busy, datagrams
 * wait in a shared FIFO that the processors drain. serverLock guards the socket, port and
 * processor list; queueLock guards the FIFO and drop counters and is taken either alone or inside
 * serverLock. The timer tick retires idle processors and ZstopServer retires all of them. A
 * subclass calls zreadDatagrams from run() and zfinishLoop from its destructor.
 */
#include "net/udp/ZUDPServer.h"

#include "foundation/logs/ZSystemLog.h"
#include "net/tcp/SocketPlatform.h"
#include "net/timer/ZNetworkThreadCleanupManager.h"
#include "net/timer/ZNetworkTimerManager.h"
#include "net/trace/NetworkTrace.h"

// ok starts false, so each failed step (no handle, reuse or bind refused) reports failure. The
// socket is then released, and later calls treat the null socket as unbound: ZgetBoundPort gives
// 0, zbeginLoop refuses to run and sends fail.
ZUDPServer::ZUDPServer(int portNumber, bool& ok) : juce::Thread("UDP Server Thread :" + juce::String(portNumber))
{
    ok = false;
    const juce::ScopedLock lock(serverLock);
    port = portNumber;
    socket = std::make_unique<juce::DatagramSocket>(false);
    if (socket->getRawSocketHandle() >= 0 && socket->setEnablePortReuse(true) && socket->bindToPort(port))
    {
        ok = true;
        return;
    }
    zwriteSystemLog(ZLOG_ERROR, "ZUDPServer->ZUDPServer: Cannot create datagram and bind to port " +
                                    juce::String(port) + ". Abort!");
    socket.reset();
}

ZUDPServer::~ZUDPServer()
{
    // Processors call this server: they end before it goes.
    const juce::ScopedLock lock(serverLock);
    for (auto* processor : processors)
        delete processor;
    processors.clear();
    socket.reset();
}

// Null is ignored and a listener already present is not added twice, so one removal by first match
// takes it out completely.
void ZUDPServer::ZaddServerListener(ZServerListener* listener)
{
    if (listener != nullptr)
        serverListeners.addIfNotAlreadyThere(listener);
}

void ZUDPServer::ZremoveServerListener(ZServerListener* listener)
{
    serverListeners.removeFirstMatchingValue(listener);
}

void ZUDPServer::ZaddMessageFilterListener(ZMessageFilterListener* listener)
{
    if (listener != nullptr)
        messageFilterListeners.addIfNotAlreadyThere(listener);
}

void ZUDPServer::ZremoveMessageFilterListener(ZMessageFilterListener* listener)
{
    messageFilterListeners.removeFirstMatchingValue(listener);
}

int ZUDPServer::ZgetBoundPort() const
{
    const juce::ScopedLock lock(serverLock);
    if (socket == nullptr)
        return 0;
    return socket->getBoundPort();
}

int ZUDPServer::ZgetProcessorCount() const
{
    const juce::ScopedLock lock(serverLock);
    return processors.size();
}

int ZUDPServer::ZgetFreeProcessorCount() const
{
    const juce::ScopedLock lock(serverLock);
    int free = 0;
    for (auto* processor : processors)
        free += processor->zisFree() ? 1 : 0;
    return free;
}

juce::int64 ZUDPServer::ZgetDroppedCount() const
{
    const juce::ScopedLock lock(queueLock);
    return dropped;
}

// Reached from processors through their QueueSource and gives out the oldest waiting datagram. The
// buffer only grows, so length is the datagram's size, not the buffer's: a 300-byte datagram
// copied into a 2048-byte buffer leaves length 300.
bool ZUDPServer::takeQueued(juce::MemoryBlock& buffer, int& length)
{
    const juce::ScopedLock lock(queueLock);
    if (queued.empty())
        return false;
    auto& front = queued.front();
    length = static_cast<int>(front.getSize());
    if (buffer.getSize() < front.getSize())
        buffer.setSize(front.getSize());
    buffer.copyFrom(front.getData(), 0, front.getSize());
    queued.pop_front();
    return true;
}

// A datagram goes to the first processor that accepts it. If none does and the pool is at
// maxProcessors, it waits in the FIFO, and once maxQueued wait it is counted as dropped. Every
// path returns true.
bool ZUDPServer::ZprocessMessage(const void* data, int length)
{
    {
        const juce::ScopedLock lock(serverLock);
        for (auto* processor : processors)
            if (processor->ZsetMessage(data, length))
                return true;
        if (processors.size() >= maxProcessors)
        {
            const juce::ScopedLock queueGuard(queueLock);
            if (static_cast<int>(queued.size()) < maxQueued)
            {
                queued.emplace_back(data, static_cast<size_t>(juce::jmax(0, length)));
                return true;
            }
            ++dropped;
            // At most one warning per second; unsigned subtraction keeps the interval right across
            // a wrap of the millisecond counter. The first drop logs, and a second drop 400 ms
            // later only raises dropped to 2.
            const auto now = juce::Time::getMillisecondCounter();
            if (!warnedOnce || now - lastDropWarning >= 1000)
            {
                warnedOnce = true;
                lastDropWarning = now;
                zwriteSystemLog(ZLOG_WARNING, "ZUDPServer->ZprocessMessage: All processors busy and " +
                                                  juce::String(maxQueued) + " datagrams waiting on port " +
                                                  juce::String(port) + ". Dropped " + juce::String(dropped) +
                                                  " so far");
            }
            return true;
        }
    }
    // Below the cap a new processor is built outside serverLock. It is given the datagram before
    // its thread starts and joins the list afterwards under the lock.
    auto* processor =
        new ZUDPProcessor(this, [this](juce::MemoryBlock& buffer, int& size) { return takeQueued(buffer, size); });
    processor->ZsetMessage(data, length);
    processor->startThread();
    const juce::ScopedLock lock(serverLock);
    processors.add(processor);
    return true;
}

bool ZUDPServer::ZsendMessage(const juce::String& address, int toPort, const void* data, int length)
{
    return zsendDatagram("ZUDPServer", "", address, toPort, data, length);
}

bool ZUDPServer::zsendDatagram(const juce::String& className, const juce::String& failureSuffix,
                               const juce::String& address, int toPort, const void* data, int length)
{
    // The unsigned cast also rejects negative lengths: -1 becomes 4294967295, which is above
    // maxSendSize 2048.
    if (static_cast<juce::uint32>(length) > static_cast<juce::uint32>(maxSendSize))
    {
        zwriteSystemLog(ZLOG_ERROR, className + "->ZsendMessage: Message size \"" + juce::String(length) +
                                        "\" exceed system maximum of \"" + juce::String(maxSendSize) + "\"");
        return false;
    }
    const juce::String target = address + ":" + juce::String(toPort);
    int lastResult = 0;
    bool failed = false;
    try
    {
        // Writes hold serverLock, the same lock as stopping and the tick. A short write continues
        // from the first unsent byte until all length bytes are out or a step fails.
        const juce::ScopedLock lock(serverLock);
        int remaining = length;
        const auto* bytes = static_cast<const juce::uint8*>(data);
        while (remaining > 0 && !failed)
        {
            // One poll on the handle: the framework's wait shares a try-lock with the reading
            // thread and would fail while the server thread waits to read.
            if (socket == nullptr ||
                (socket->getRawSocketHandle() >= 0 && zwaitSocketHandle(socket->getRawSocketHandle(), true, 3000) <= 0))
            {
                // A missing socket, or a writability wait that errors or times out after 3000 ms,
                // ends the send as failed. A negative handle skips the wait and writes directly.
                failed = true;
                break;
            }
            lastResult = socket->write(address, toPort, bytes + (length - remaining), remaining);
            if (lastResult < 0)
                failed = true;
            else
                remaining -= lastResult;
        }
    }
    catch (...)
    {
        zwriteSystemLog(ZLOG_ERROR, className + "->ZsendMessage: Exception writing UDP message to " + target);
        zwriteSystemLog(ZLOG_ERROR, className + "->ZsendMessage: Error sending to UDP port " + target + failureSuffix);
        return false;
    }
    if (failed)
    {
        zwriteSystemLog(ZLOG_ERROR, className + "->ZsendMessage: Error writing UDP message to " + target +
                                        " : error=" + juce::String(lastResult));
        zwriteSystemLog(ZLOG_ERROR, className + "->ZsendMessage: Error sending to UDP port " + target + failureSuffix);
        return false;
    }
    // Only a complete send is traced.
    zwriteNetworkTrace(address, toPort, traceSend, data, static_cast<juce::uint32>(length));
    return true;
}

// The processor is stopped and handed to the cleanup manager rather than deleted, so callers only
// drop it from their list.
void ZUDPServer::retire(ZUDPProcessor* processor)
{
    processor->ZstopProcessor();
    ZNetworkThreadCleanupManager::ZgetInstance()->ZaddThread(processor);
}

void ZUDPServer::ZstopServer()
{
    const juce::ScopedLock lock(serverLock);
    // Without a socket nothing is retired and stopped keeps its value.
    if (socket == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZUDPServer->ZstopServer: No socket to stop on port " + juce::String(port));
        return;
    }
    for (auto* processor : processors)
        retire(processor);
    processors.clear();
    stopped = true; // the loops wait at most 20 ms per pass, so they see it at once
}

void ZUDPServer::timerCallback()
{
    const juce::ScopedLock lock(serverLock);
    // i advances only when nothing was removed, because remove shifts later entries down. With [A,
    // B] and A idle, B moves to index 0 and is checked next.
    for (int i = 0; i < processors.size();)
    {
        auto* processor = processors.getUnchecked(i);
        if (processor->zcheckIdle())
        {
            processors.remove(i);
            retire(processor);
        }
        else
            ++i;
    }
}

void ZUDPServer::ZincomingUDPMessageHandler(juce::MemoryBlock& data, juce::uint32 length, bool* flag)
{
    // Walks from the end and clamps i on each pass, so a handler that removes listeners cannot
    // push i past the end. With three listeners, if the one at 2 removes two, i drops to 1, is
    // clamped to 0, and the one left is still called.
    for (int i = serverListeners.size() - 1; i >= 0; --i)
    {
        i = juce::jmin(i, serverListeners.size() - 1);
        if (i >= 0)
            serverListeners.getUnchecked(i)->ZudpMessageHandler(data, length, flag);
    }
}

void ZUDPServer::ZincomingTCPMessageHandler(int, juce::MemoryBlock&, int, juce::MemoryBlock&, int*, juce::uint8*)
{
    zwriteSystemLog(ZLOG_ERROR, "ZUDPServer->ZincomingTCPMessageHandler: Unexpected TCP message");
}

bool ZUDPServer::zbeginLoop(const juce::String& className, bool takesTicks)
{
    if (socket == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR,
                        className + "->run: Not able to run UDP Server Thread on port " + juce::String(port));
        return false;
    }
    // Resetting stopped lets a loop run again after ZstopServer. Ticks are registered only on
    // request, while zendLoop removes the listener either way.
    stopped = false;
    if (takesTicks)
        ZNetworkTimerManager::ZgetInstance()->ZaddListener(this);
    return true;
}

void ZUDPServer::zendLoop()
{
    ZNetworkTimerManager::ZgetInstance()->ZremoveListener(this);
}

int ZUDPServer::zgetHandle() const
{
    return socket != nullptr ? socket->getRawSocketHandle() : -1;
}

int ZUDPServer::zreadDatagram(void* destination, int maxBytes)
{
    return socket != nullptr ? socket->read(destination, maxBytes, false) : -1;
}

void ZUDPServer::zfinishLoop()
{
    signalThreadShouldExit();
    // -1 waits with no timeout.
    waitForThreadToExit(-1);
}

bool ZUDPServer::zkeepReading() const
{
    // Both exits count: the thread's exit signal from zfinishLoop and the stopped flag from
    // ZstopServer.
    return !threadShouldExit() && !stopped.load();
}

void ZUDPServer::zreadDatagrams(const juce::String& className, int readSize, bool logErrors,
                                const DatagramHandler& handle)
{
    if (!zbeginLoop(className))
        return;
    // One buffer of readSize bytes is reused by every pass.
    juce::HeapBlock<juce::uint8> buffer(static_cast<size_t>(readSize));
    while (zkeepReading())
    {
        try
        {
            auto* socket = this->socket.get();
            const int ready =
                socket->getRawSocketHandle() >= 0 ? zwaitSocketHandle(socket->getRawSocketHandle(), false, 20) : -1;
            if (ready < 0)
            {
                if (logErrors)
                    zwriteSystemLog(ZLOG_ERROR, className + "->run: ***** UDP socket wait error ***** !");
                wait(20); // a failed handle does not turn the loop into a busy spin
                continue;
            }
            // 0 means the 20 ms wait ended with nothing to read, so the loop rechecks
            // zkeepReading.
            if (ready == 0)
                continue;
            const int count = socket->read(buffer.get(), readSize, false);
            // A read error is logged only with logErrors, and a zero count is ignored. A datagram
            // read after a stop request is not handed on.
            if (count < 0 && logErrors)
                zwriteSystemLog(ZLOG_ERROR, className + "->run: ***** UDP socket read error ***** !");
            else if (count > 0 && zkeepReading())
                handle(buffer.get(), count);
        }
        catch (...)
        {
            // An exception costs only the current datagram; the loop keeps reading.
            zwriteSystemLog(ZLOG_ERROR, className + "->run: Exception detected! Skipping message...");
        }
    }
    // Reached only after zbeginLoop succeeded, so the tick listener added there is removed here.
    zendLoop();
}
