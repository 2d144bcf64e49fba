/*
 * Keeps one datagram connection record per destination, interface, port and local port, made on
 * demand and closed by the one-second network tick after traffic stops. Each send raises the
 * record's user count under the client lock, sends outside the lock, then releases the user under
 * the lock again. As a result, the tick's ZcheckIdle never removes a record in the middle of a
 * send. ZstartClient must run before sends. ZstopClient leaves the tick, refuses new records,
 * waits until no record is in use, then destroys them all.
 */
#include "net/udp/ZUDPClient.h"

#include "foundation/logs/ZSystemLog.h"
#include "net/timer/ZNetworkTimerManager.h"

ZUDPClient::ZUDPClient() = default;

ZUDPClient::ZUDPClient(int localPort) : defaultLocalPort(localPort) {}

ZUDPClient::~ZUDPClient()
{
    // running is read under the lock, but ZstopClient is called outside it, because that method
    // takes the lock repeatedly and sleeps between tries.
    bool wasRunning = false;
    {
        const juce::ScopedLock lock(clientLock);
        wasRunning = running;
    }
    if (wasRunning)
        ZstopClient();
}

void ZUDPClient::ZstartClient()
{
    ZNetworkTimerManager::ZgetInstance()->ZaddListener(this);
    const juce::ScopedLock lock(clientLock);
    running = true;
}

ZUDPClientConnection* ZUDPClient::zgetConnection(const juce::String& address, const juce::String& interfaceAddress,
                                                 int port, int localPort)
{
    const juce::String key =
        address + ":" + interfaceAddress + ":" + juce::String(port) + ":" + juce::String(localPort);
    const juce::ScopedLock lock(clientLock);
    if (!running)
    {
        zwriteSystemLog(ZLOG_WARNING, "ZUDPClient->zgetConnection: UDP client service NOT running or exiting!");
        return nullptr;
    }
    // operator[] inserts an empty slot for a new key, which is filled just below.
    auto& record = connections[key];
    // Kept even when its bind failed: the tick removes it.
    if (record == nullptr)
        record = std::make_unique<ZUDPClientConnection>(address, interfaceAddress, port, localPort);
    // An inactive record is neither reused nor rebuilt here. The tick erases it, since inactive
    // with no users returns true from ZcheckIdle, and the next call then makes a fresh socket.
    if (!record->ZisActive())
        return nullptr;
    // The user is counted while the client lock is still held, so the tick cannot erase the record
    // between lookup and use.
    record->zaddUser();
    return record.get();
}

bool ZUDPClient::sendThrough(ZUDPClientConnection* record, const void* data, int length)
{
    // Writing without the client lock keeps a slow send (up to 3 s per poll) from holding up other
    // destinations or the tick. The release is then done under the lock that the tick holds.
    const bool sent = record->ZsendMessage(data, length);
    const juce::ScopedLock lock(clientLock);
    record->zreleaseUser();
    return sent;
}

bool ZUDPClient::ZsendMessage(const juce::String& address, int port, int localPort, const void* data, int length)
{
    auto* record = zgetConnection(address, {}, port, localPort);
    if (record == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZUDPClient->ZsendMessage: Failed to get connection! Aborted!");
        return false;
    }
    return sendThrough(record, data, length);
}

bool ZUDPClient::ZsendMessage(const juce::String& address, int port, const void* data, int length)
{
    return ZsendMessage(address, port, defaultLocalPort, data, length);
}

bool ZUDPClient::ZsendMessageToInterface(const juce::String& address, const juce::String& interfaceAddress, int port,
                                         const void* data, int length)
{
    auto* record = zgetConnection(address, interfaceAddress, port, defaultLocalPort);
    if (record == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZUDPClient->ZsendMessageToInterface: Failed to get connection! Aborted!");
        return false;
    }
    return sendThrough(record, data, length);
}

void ZUDPClient::ZremoveConnection(ZUDPClientConnection* record)
{
    const juce::ScopedLock lock(clientLock);
    for (auto it = connections.begin(); it != connections.end();)
        it = it->second.get() == record ? connections.erase(it) : std::next(it);
}

void ZUDPClient::timerCallback()
{
    const juce::ScopedLock lock(clientLock);
    for (auto it = connections.begin(); it != connections.end();)
        it = it->second->ZcheckIdle(idleLimit) ? connections.erase(it) : std::next(it);
}

int ZUDPClient::zgetConnectionCount() const
{
    const juce::ScopedLock lock(clientLock);
    return static_cast<int>(connections.size());
}

void ZUDPClient::ZstopClient()
{
    ZNetworkTimerManager::ZgetInstance()->ZremoveListener(this);
    {
        const juce::ScopedLock lock(clientLock);
        running = false;
    }
    // Waits for the sends in progress (each bounded by its write waits), never sleeping with the
    // client lock held; a record still in use is named every 10 s.
    auto lastLine = juce::Time::getMillisecondCounter();
    for (;;)
    {
        bool inUse = false;
        {
            const juce::ScopedLock lock(clientLock);
            for (auto& entry : connections)
                inUse = !entry.second->ZcheckIdle(0) || inUse;
        }
        if (!inUse)
            break;
        // The unsigned millisecond difference stays correct across the counter's wraparound.
        if (juce::Time::getMillisecondCounter() - lastLine >= 10000)
        {
            lastLine = juce::Time::getMillisecondCounter();
            zwriteSystemLog(ZLOG_ERROR, "ZUDPClient->ZstopClient: A send is still using a connection. Waiting");
        }
        juce::Thread::sleep(20);
    }
    const juce::ScopedLock lock(clientLock);
    // running is false, so zgetConnection adds nothing, and no record has users; clearing destroys
    // the remaining sockets.
    connections.clear();
}
