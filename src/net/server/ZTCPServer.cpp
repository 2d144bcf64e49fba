/*
 * Owns a listening socket and one accept thread that turns each connection into a processor of the
 * kind fixed at construction, listed in processors. serverLock guards processors, stopped and
 * idleLimit, and is held through listener calls on creation, through sends and through the tick,
 * so a processor is not deleted while in use. Processors call ZincomingTCPMessageHandler from
 * their own threads to pass each request to the server listeners. The owner constructs it, checks
 * ok, starts the thread and ends it with ZstopServer.
 */
#include "net/server/ZTCPServer.h"

#include "foundation/logs/ZSystemLog.h"
#include "net/server/ZTCPControllerProcessor.h"
#include "net/server/ZTCPOstrelProcessor.h"
#include "net/server/ZTCPQuenta3rdPartyControlProcessor.h"
#include "net/server/ZTCPQuentaProcessor.h"
#include "net/timer/ZNetworkThreadCleanupManager.h"
#include "net/timer/ZNetworkTimerManager.h"

namespace
{
// Time in ms a stopping processor gets before it goes to the cleanup manager instead of being
// deleted; the destructor gives the server thread the same.
constexpr int processorStopMs = 120000;

juce::String portText(int port)
{
    return juce::String(port);
}
} // namespace

// ok starts false and turns true only when a listen succeeds; three failures, each followed by a
// one-second sleep, cost about three seconds.
ZTCPServer::ZTCPServer(int portNumber, int processorKind, bool& ok)
    : juce::Thread("TCP Server Thread :" + juce::String(portNumber))
{
    ok = false;
    {
        const juce::ScopedLock lock(serverLock);
        port = portNumber;
        kind = processorKind;
    }
    const juce::String where = "ZTCPServer->ZTCPServer: ";
    zwriteSystemLog(ZLOG_DEBUG, where + "In New ZTCPServer before new Streaming Socket port : " + portText(port));
    listeningSocket = std::make_unique<juce::StreamingSocket>();
    zwriteSystemLog(ZLOG_DEBUG, where + "Trying to Listen on Port : " + portText(port));
    for (int attemptsLeft = 3; attemptsLeft > 0; --attemptsLeft)
    {
        if (listeningSocket->createListener(port, {}))
        {
            zwriteSystemLog(ZLOG_DEBUG, where + "Port listen successful on Port : " + portText(port));
            ok = true;
            break;
        }
        zwriteSystemLog(ZLOG_ERROR, where + "****** Listen failed on Port : " + portText(port) +
                                        "  retry count : " + juce::String(attemptsLeft));
        listeningSocket->close();
        juce::Thread::sleep(1000);
    }
    // Without a listener the server has no socket: it neither runs nor sends.
    if (!ok)
        listeningSocket.reset();
    zwriteSystemLog(ok ? ZLOG_DEBUG : ZLOG_ERROR, where + "Server setup completed on Port : " + portText(port) +
                                                      (ok ? "  SUCCESSFUL" : " *** FAILED ***"));
}

// Stops and joins a running server first; any processors still listed are then stopped and deleted
// or handed to the cleanup manager.
ZTCPServer::~ZTCPServer()
{
    // An owner that did not stop the server: stop it here, before the members go.
    if (isThreadRunning())
    {
        ZstopServer();
        ZNetworkThreadCleanupManager::zstopThread(*this, processorStopMs);
        waitForThreadToExit(-1);
    }
    const juce::ScopedLock lock(serverLock);
    for (auto* processor : processors)
        stopProcessorNow(processor);
    processors.clear();
    listeningSocket.reset();
}

void ZTCPServer::ZaddServerListener(ZServerListener* listener)
{
    if (listener != nullptr)
        serverListeners.addIfNotAlreadyThere(listener);
}

void ZTCPServer::ZremoveServerListener(ZServerListener* listener)
{
    serverListeners.removeFirstMatchingValue(listener);
}

// A limit of 0 or less turns off idle retirement in timerCallback.
void ZTCPServer::ZsetIdleLimit(int ms)
{
    const juce::ScopedLock lock(serverLock);
    idleLimit = ms;
}

int ZTCPServer::ZgetProcessorCount() const
{
    const juce::ScopedLock lock(serverLock);
    return processors.size();
}

void ZTCPServer::run()
{
    if (listeningSocket == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZTCPServer->run: Not able to run TCP Server Thread on port " + portText(port));
        return;
    }
    {
        const juce::ScopedLock lock(serverLock);
        stopped = false;
    }
    zwriteSystemLog(ZLOG_DEBUG, "ZTCPServer->run: starting TCP Server processing for port " + portText(port));
    // The network timer's listener list holds the server only while the accept loop runs.
    ZNetworkTimerManager::ZgetInstance()->ZaddListener(this);
    while (!threadShouldExit())
    {
        {
            const juce::ScopedLock lock(serverLock);
            if (stopped)
                break;
        }
        try
        {
            zwriteSystemLog(ZLOG_DEBUG, "ZTCPServer->run: waiting for new connection from port " + portText(port));
            // Blocks until a client connects; ZstopServer's own connection to the port is how a
            // stop gets out of this wait. A null result goes back to the stopped check.
            std::unique_ptr<juce::StreamingSocket> accepted(listeningSocket->waitForNextConnection());
            zwriteSystemLog(ZLOG_DEBUG, "ZTCPServer->run: detected new connection from port " + portText(port));
            if (accepted == nullptr)
                continue;
            bool refuse = false, full = false;
            {
                const juce::ScopedLock lock(serverLock);
                refuse = stopped || threadShouldExit();
                // Example: with 64 processors listed the 65th connection is closed at once; a
                // removed processor frees its place.
                full = processors.size() >= maxConnections;
            }
            if (refuse)
            {
                accepted->close();
                continue;
            }
            if (full)
            {
                accepted->close();
                zwriteSystemLog(ZLOG_ERROR, "ZTCPServer->run: Too many connections on port " + portText(port) +
                                                ". Connection closed");
                continue;
            }
            // Null also comes back when a stop arrived while the processor was being made.
            ZTCPProcessor* processor = ZcreateProcessor(std::move(accepted));
            if (processor == nullptr)
            {
                zwriteSystemLog(ZLOG_ERROR, "ZTCPServer->run: Cannot create TCP Processor on port " + portText(port));
                continue;
            }
            // Started under the lock and only while still listed, so a stop in between never
            // leaves a deleted processor to start.
            const juce::ScopedLock lock(serverLock);
            if (processors.contains(processor))
                processor->startThread();
        }
        catch (...)
        {
            zwriteSystemLog(ZLOG_ERROR, "ZTCPServer->run: Exception detected! Skipping message...");
        }
    }
    ZNetworkTimerManager::ZgetInstance()->ZremoveListener(this);
    zwriteSystemLog(ZLOG_DEBUG, "ZTCPServer->run: Stopped TCP Server Thread on port " + portText(port));
}

// Kinds 1, 4 and 5 choose their processors; any other value, the default 0 among them, gives the
// Ostrel processor.
ZTCPProcessor* ZTCPServer::ZcreateProcessor(std::unique_ptr<juce::StreamingSocket> socket)
{
    std::unique_ptr<ZTCPProcessor> made;
    switch (kind)
    {
    case kindQuenta:
        made = std::make_unique<ZTCPQuentaProcessor>(std::move(socket), this);
        break;
    case kindController:
        made = std::make_unique<ZTCPControllerProcessor>(std::move(socket), this);
        break;
    case kindQuenta3rdPartyControl:
        made = std::make_unique<ZTCPQuenta3rdPartyControlProcessor>(std::move(socket), this);
        break;
    default:
        made = std::make_unique<ZTCPOstrelProcessor>(std::move(socket), this);
        break;
    }
    ZTCPProcessor* processor = made.get();
    // Held through the listener calls, so neither a stop nor a tick deletes the processor while
    // they use it.
    const juce::ScopedLock lock(serverLock);
    // made still owns the processor here and deletes it on return; its thread was never started.
    if (stopped)
        return nullptr; // the socket closes with the processor
    processors.add(made.release());
    const int peerPort = processor->ZgetPeerPort();
    // Walks from the last listener down and clamps the index to the current size each time, so a
    // listener that removes itself in its callback cannot push the index past the end.
    for (int i = serverListeners.size() - 1; i >= 0; --i)
    {
        i = juce::jmin(i, serverListeners.size() - 1);
        if (i >= 0)
            serverListeners.getUnchecked(i)->ZtcpConnectionCreatedHandler(processor, peerPort);
    }
    return processor;
}

// Unlists the processor, tells listeners and hands it to the cleanup manager rather than deleting
// it. timerCallback calls this with serverLock held, which juce::CriticalSection allows because it
// is re-entrant.
void ZTCPServer::zremoveProcessor(ZTCPProcessor* processor)
{
    if (processor == nullptr)
        return;
    zwriteSystemLog(ZLOG_DEBUG, "ZTCPServer->zremoveProcessor: Removing processor from TCP Server");
    {
        const juce::ScopedLock lock(serverLock);
        processors.removeFirstMatchingValue(processor);
    }
    const int peerPort = processor->ZgetPeerPort();
    for (int i = serverListeners.size() - 1; i >= 0; --i)
    {
        i = juce::jmin(i, serverListeners.size() - 1);
        if (i >= 0)
            serverListeners.getUnchecked(i)->ZtcpConnectionRemovedHandler(processor, peerPort);
    }
    ZNetworkThreadCleanupManager::ZgetInstance()->ZaddThread(processor);
}

// The write, with waits of up to writeWaitMs per round, runs under serverLock, so the processor
// cannot be removed mid-write but other server calls wait. Only the first processor with the key
// is used.
bool ZTCPServer::ZsendMessageToConnection(int key, const void* data, int length)
{
    const juce::ScopedLock lock(serverLock);
    if (listeningSocket == nullptr)
        return false;
    for (auto* processor : processors)
        if (processor->ZgetConnectionKey() == key)
            return processor->ZwriteMessage(data, length);
    return false;
}

bool ZTCPServer::ZsendMessageToAllConnections(const void* data, int length)
{
    const juce::ScopedLock lock(serverLock);
    if (listeningSocket == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR,
                        "ZTCPServer->ZsendMessageToAllConnections: No socket to send on port " + portText(port));
        return false;
    }
    bool all = true;
    // The write comes first in the expression so every connection is tried after a failure; with
    // no processors the result is true.
    for (auto* processor : processors)
        all = processor->ZwriteMessage(data, length) && all;
    return all;
}

// Deleted only when zstopThread reports the thread stopped within processorStopMs; otherwise the
// cleanup manager takes it.
void ZTCPServer::stopProcessorNow(ZTCPProcessor* processor)
{
    processor->ZstopProcessor();
    if (ZNetworkThreadCleanupManager::zstopThread(*processor, processorStopMs))
        delete processor;
    else
        ZNetworkThreadCleanupManager::ZgetInstance()->ZaddThread(processor);
}

void ZTCPServer::ZstopServer()
{
    {
        const juce::ScopedLock lock(serverLock);
        if (listeningSocket == nullptr)
        {
            zwriteSystemLog(ZLOG_ERROR, "ZTCPServer->ZstopServer: No socket to stop on port " + portText(port));
            return;
        }
        // Each processor may take up to processorStopMs to stop, all with serverLock held; the
        // listening socket itself stays open until the destructor.
        for (auto* processor : processors)
            stopProcessorNow(processor);
        processors.clear();
        stopped = true;
    }
    // Returns the accept loop from its blocking accept; it sees stopped and ends.
    juce::StreamingSocket wake;
    if (wake.connect("127.0.0.1", port, 1000))
        wake.close();
}

// Runs on processor threads without serverLock; every listener, last added first, gets the same
// reply buffer and replyLength, so a later one sees and can overwrite what an earlier one wrote.
void ZTCPServer::ZincomingTCPMessageHandler(int key, juce::MemoryBlock& data, int length, juce::MemoryBlock& reply,
                                            int* replyLength, juce::uint8* status)
{
    for (int i = serverListeners.size() - 1; i >= 0; --i)
    {
        i = juce::jmin(i, serverListeners.size() - 1);
        if (i >= 0)
            serverListeners.getUnchecked(i)->ZtcpMessageHandler(key, data, length, reply, replyLength, status);
    }
}

void ZTCPServer::ZincomingUDPMessageHandler(juce::MemoryBlock&, juce::uint32, bool*)
{
    zwriteSystemLog(ZLOG_ERROR, "ZTCPServer->ZincomingUDPMessageHandler: Unexpected UDP message");
}

// Idle processors are collected first and removed after the loop, so processors does not change
// while it is iterated.
void ZTCPServer::timerCallback()
{
    const juce::ScopedLock lock(serverLock);
    if (idleLimit <= 0)
        return;
    juce::Array<ZTCPProcessor*> retired;
    for (auto* processor : processors)
        if (processor->ZcheckIdle(idleLimit))
            retired.add(processor);
    for (auto* processor : retired)
        zremoveProcessor(processor);
}
