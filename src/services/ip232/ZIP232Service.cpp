/*
 * Runs adapter discovery: the thread probes on a countdown, and a UDP server on the adapters' port
 * turns each answer into an identity for a copy of the listener list. Configuration sends go out
 * through the same client as the probes. clientLock guards the client and serialises every send,
 * while listenerLock guards only the list. Start makes the client if none is set, then the server,
 * then the thread. Stop ends the thread and then the server, and keeps the client.
 */
#include "services/ip232/ZIP232Service.h"

#include "addressing/devices/ZIP232DeviceID.h"
#include "foundation/logs/ZSystemLog.h"
#include "net/udp/UDPConstants.h"
#include "net/udp/ZUDPClient.h"
#include "net/udp/ZUDPIP232Server.h"
#include "services/ZWaitPolicy.h"
#include "services/ip232/IP232Records.h"
#include "services/ip232/ZIP232DeviceServiceListener.h"

ZIP232Service* ZIP232Service::ZgetInstance()
{
    // A function-local static: it is made once on first call and destroyed at program exit, where
    // the destructor stops the service.
    static ZIP232Service service;
    return &service;
}

ZIP232Service::ZIP232Service() : juce::Thread("IP232 Network Service") {}

ZIP232Service::~ZIP232Service()
{
    ZstopService();
    // The client is dropped under the same lock that every send holds.
    const juce::ScopedLock scoped(clientLock);
    udpClient.reset();
}

bool ZIP232Service::ZstartService()
{
    if (isThreadRunning())
        return false;
    {
        const juce::ScopedLock scoped(clientLock);
        // A client set through ZsetUDPClient is kept; a new one is made only when none is present.
        if (udpClient == nullptr)
        {
            udpClient = std::make_unique<ZUDPClient>(ZUDPClient::adaptersLocalPort);
            udpClient->ZstartClient();
        }
    }
    // Starting the countdown at the full period makes the first round of run send a probe at once.
    discoveryCountdown = zgetWaitPolicy().adapterProbePeriodMs;
    bool ok = false;
    // The constructor reports through ok whether the port opened. On failure the server is
    // discarded and the thread still starts, so probes go out but no answers are heard.
    auto server = std::make_unique<ZUDPIP232Server>(ok, IP232Records::port);
    if (ok)
    {
        server->ZaddServerListener(this);
        server->startThread();
        udpServer = std::move(server);
    }
    else
        zwriteSystemLog(ZLOG_ERROR, "ZIP232Service->ZstartService: Cannot open UDP port 1500; adapters are not heard");
    // Cleared before startThread so that an earlier stop request does not end the new thread's
    // loop at once.
    stopRequested = false;
    return startThread();
}

void ZIP232Service::ZstopService()
{
    stopRequested = true;
    // The flag and stopThread's exit request both end run's loop; the wait for the thread is
    // bounded by the policy.
    stopThread(zgetWaitPolicy().serviceThreadStopMs);
    if (udpServer != nullptr)
    {
        // Stopped first: its receiving threads read the listener list unguarded.
        udpServer->ZstopServer();
        udpServer->ZremoveServerListener(this);
        udpServer.reset();
    }
}

void ZIP232Service::ZsetUDPClient(std::unique_ptr<ZUDPClient> client)
{
    const juce::ScopedLock scoped(clientLock);
    udpClient = std::move(client);
}

bool ZIP232Service::ZhasUDPClient() const
{
    const juce::ScopedLock scoped(clientLock);
    return udpClient != nullptr;
}

void ZIP232Service::ZaddListener(ZIP232DeviceServiceListener* listener)
{
    const juce::ScopedLock scoped(listenerLock);
    if (listener != nullptr)
        listeners.addIfNotAlreadyThere(listener);
}

void ZIP232Service::ZremoveListener(ZIP232DeviceServiceListener* listener)
{
    const juce::ScopedLock scoped(listenerLock);
    listeners.removeFirstMatchingValue(listener);
}

bool ZIP232Service::zsend(const void* data, int length)
{
    // Precondition: the caller holds clientLock and has found udpClient set.
    return udpClient->ZsendMessage(ZUDPConstants::broadcastAddress, IP232Records::port, data, length);
}

bool ZIP232Service::zsendDiscoveryMessage()
{
    const juce::ScopedLock scoped(clientLock);
    if (udpClient == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZIP232Service->zsendDiscoveryMessage: UDP Client not available. Send Aborted!");
        return false;
    }
    if (!zsend(IP232Records::probe, IP232Records::probeSize))
    {
        zwriteSystemLog(ZLOG_ERROR, "ZIP232Service->zsendDiscoveryMessage: Error writing UDP message to remote");
        return false;
    }
    return true;
}

bool ZIP232Service::ZsendIP232Config(const ZIP232DeviceID* id)
{
    {
        const juce::ScopedLock scoped(clientLock);
        if (id == nullptr || udpClient == nullptr)
        {
            zwriteSystemLog(ZLOG_ERROR, "ZIP232Service->ZsendIP232Config: Error sending UDP message to remote");
            return false;
        }
        juce::uint8 message[IP232Records::configSize];
        zwriteIP232ConfigRecord(*id, message);
        if (!zsend(message, IP232Records::configSize))
        {
            zwriteSystemLog(ZLOG_ERROR, "ZIP232Service->ZsendIP232Config: Error writing UDP message to remote");
            return false;
        }
    }
    juce::Thread::sleep(zgetWaitPolicy().adapterConfigToProbeMs);
    // The probe's result is not part of the return value, which reports the configuration send
    // only.
    zsendDiscoveryMessage();
    return true;
}

void ZIP232Service::run()
{
    stopRequested = false;
    while (!threadShouldExit() && !stopRequested)
    {
        // Read each round, so a policy a test sets applies from the next round.
        const auto& waits = zgetWaitPolicy();
        // With a 500 ms round and a 10000 ms period, the countdown reaches 10000 twenty waits
        // after a probe, so a probe goes out every twenty rounds.
        if (discoveryCountdown >= waits.adapterProbePeriodMs)
        {
            discoveryCountdown = 0;
            zsendDiscoveryMessage();
        }
        wait(waits.adapterServiceRoundMs);
        // The count grows by the nominal round, not by the time actually waited.
        discoveryCountdown += waits.adapterServiceRoundMs;
    }
}

void ZIP232Service::ZtcpMessageHandler(int, juce::MemoryBlock&, int, juce::MemoryBlock&, int*, juce::uint8*)
{
    // The service listens only on UDP, so a TCP message is logged and gets no reply.
    zwriteSystemLog(ZLOG_ERROR, "ZIP232Service->ZtcpMessageHandler: Do not expect TCP message received");
}

void ZIP232Service::ZudpMessageHandler(juce::MemoryBlock& data, juce::uint32 length, bool*)
{
    // Never read past the datagram, whatever length is claimed.
    const auto available = juce::jmin(static_cast<size_t>(length), data.getSize());
    ZIP232DeviceID id;
    if (!zreadIP232AnswerRecord(data.getData(), available, id))
        return;
    // The list is copied under the lock and called after the lock is released, so a listener may
    // add or remove listeners during its call. Calls go from last to first.
    juce::Array<ZIP232DeviceServiceListener*> called;
    {
        const juce::ScopedLock scoped(listenerLock);
        called = listeners;
    }
    for (int i = called.size(); --i >= 0;)
        called.getUnchecked(i)->ZDeviceInfoReceived(static_cast<juce::uint64>(id.ZgetID()), &id, true);
}
