/*
 * Keeps ZTCPClientConnection objects in a ZConnectionPool keyed by "ip:port". Starting the client
 * registers it with the network timer manager, so each timerCallback ticks the pool, which applies
 * the idle rule and counts back-off down. Each send helper borrows a connection, runs one exchange
 * on it and releases it. Hooks are built for each call: make opens a connection to the captured
 * address, which connects in its constructor with the pool's lock released, and dispose deletes
 * it.
 */
#include "net/tcp/ZTCPClient.h"

#include "net/timer/ZNetworkTimerManager.h"

namespace
{
// The port ZsendMessage always uses.
constexpr int defaultDevicePort = 10001;
}

ZTCPClient::ZTCPClient() = default;

ZTCPClient::~ZTCPClient() = default;

juce::String ZTCPClient::zmakeKey(const juce::String& ip, int port)
{
    return ip + ":" + juce::String(port);
}

bool ZTCPClient::zisBarred(const juce::String& ip, int port) const
{
    return pool.zisBarred(zmakeKey(ip, port));
}

ZConnectionPool<ZTCPClientConnection>::Hooks ZTCPClient::hooksFor(const juce::String& ip, int port)
{
    ZConnectionPool<ZTCPClientConnection>::Hooks hooks;
    // ip and port are captured by value, because the pool calls make after this function has
    // returned its hooks.
    hooks.make = [ip, port] { return new ZTCPClientConnection(ip, port); };
    hooks.dispose = [](ZTCPClientConnection* connection) { delete connection; };
    return hooks;
}

void ZTCPClient::ZstartClient()
{
    // The client registers for ticks before it marks the pool running.
    if (auto* manager = ZNetworkTimerManager::ZgetInstance())
        manager->ZaddListener(this);
    pool.zsetRunning(true);
}

void ZTCPClient::ZstopClient()
{
    if (auto* manager = ZNetworkTimerManager::ZgetInstance())
        manager->ZremoveListener(this);
    const auto remove = [](ZTCPClientConnection* connection) { delete connection; };
    // The stop function always returns true, so every connection goes to remove and both lists
    // delete. wake shuts the socket down so that borrowers blocked in a send or reply wait return
    // and release.
    pool.zstop([](ZTCPClientConnection& connection) { connection.zwake(); }, [](ZTCPClientConnection&) { return true; },
               remove, remove);
}

ZTCPClientConnection* ZTCPClient::zgetConnection(const juce::String& ip, int port, bool autoClose)
{
    // created is not reported to the caller here.
    return pool.zget(zmakeKey(ip, port), autoClose, true, nullptr, hooksFor(ip, port));
}

void ZTCPClient::ZreleaseConnection(ZTCPClientConnection* connection)
{
    pool.zrelease(connection);
}

int ZTCPClient::ZsendMessageAndGetReply(const juce::String& ip, int port, bool autoClose, const void* data,
                                        juce::uint32 length, void* reply, juce::uint32 replySize, bool drainFirst,
                                        bool useTerminator, juce::uint8 terminator)
{
    auto* connection = zgetConnection(ip, port, autoClose);
    if (connection == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZTCPClient->ZsendMessageAndGetReply: Failed to get connection! Aborted!");
        return -1;
    }
    const int result =
        connection->ZsendMessageAndGetReply(data, length, reply, replySize, drainFirst, useTerminator, terminator);
    // The connection is released on every outcome, including -1; otherwise the pool's stop would
    // wait forever for its user count to fall to zero.
    ZreleaseConnection(connection);
    return result;
}

bool ZTCPClient::ZsendMessage(const juce::String& ip, const void* data, juce::uint32 length)
{
    auto* connection = zgetConnection(ip, defaultDevicePort, true);
    if (connection == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZTCPClient->ZsendMessage: Failed to get connection! Aborted!");
        return false;
    }
    const bool sent = connection->ZsendMessage(data, length);
    ZreleaseConnection(connection);
    return sent;
}

void ZTCPClient::ZinactivateConnections()
{
    // This only marks connections inactive. The pool's hand-out refuses an inactive connection, so
    // zget for that key returns null while the entry stays pooled.
    pool.zforEach([](ZTCPClientConnection& connection) { connection.ZsetInactive(); });
}

void ZTCPClient::ZremoveConnection(ZTCPClientConnection* connection)
{
    // zremove uses only dispose, so the empty address and port 0 are never connected.
    pool.zremove(connection, hooksFor({}, 0));
}

void ZTCPClient::timerCallback()
{
    // ztick also uses only dispose. idleLimit is read once for this tick.
    pool.ztick(idleLimit, hooksFor({}, 0));
}

bool zcheckTCPConnection(const juce::String& host, int port)
{
    juce::StreamingSocket socket;
    // The socket is closed straight away; only reachability within ZTCPLink's connect time-out is
    // tested.
    const bool connected = socket.connect(host, port, ZTCPLink::connectTimeoutMs);
    socket.close();
    return connected;
}
