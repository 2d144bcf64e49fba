/*
 * Pools Quenta connections keyed by device id, IP and port. The settings given at start are copied
 * into each connection when it is created. A request gets the connection, sends, releases it, and
 * on a device-busy answer pauses once and repeats once. The stopping event set by ZstopClient cuts
 * that pause short. The timer applies the idle limit through the pool.
 */
#include "net/tcp/ZTCPQuentaClient.h"

#include "net/framing/QuentaBusyAnswer.h"

ZTCPQuentaClient::ZTCPQuentaClient() = default;

ZTCPQuentaClient::~ZTCPQuentaClient() = default;

juce::String ZTCPQuentaClient::zmakeKey(juce::int64 deviceId, const juce::String& ip, int port)
{
    // Device 7 on port 502 gives "7:" + ip + ":502", so one IP and port can hold one connection
    // per device.
    return juce::String(deviceId) + ":" + ip + ":" + juce::String(port);
}

void ZTCPQuentaClient::ZstartClient(bool listen, const juce::uint8* keepAlive, int keepAliveSize)
{
    // Only the pointer is kept. Connections created later receive this pointer and length, and
    // those already pooled keep their own.
    keepAliveData = keepAlive;
    keepAliveLength = keepAliveSize;
    listenMode = listen;
    // Clearing the event keeps the previous stop from cutting short a busy pause after a restart.
    stopping.reset();
    pool.zstart(this);
}

void ZTCPQuentaClient::ZstopClient()
{
    stopping.signal(); // ends a device-busy pause early
    pool.zstopAll(this);
}

ZTCPQuentaClientConnection* ZTCPQuentaClient::zgetConnection(juce::int64 deviceId, const juce::String& ip, int port,
                                                             bool autoClose, bool create, bool* created)
{
    // The settings are read once before the pool call and copied into the factory lambda.
    const bool listen = listenMode;
    const juce::uint8* keepAlive = keepAliveData;
    // A negative keep-alive length becomes 0.
    const auto keepAliveSize = static_cast<juce::uint32>(juce::jmax(0, keepAliveLength.load()));
    return pool.zget(
        zmakeKey(deviceId, ip, port), autoClose, create, created,
        pool.zhooks([=]
                    { return new ZTCPQuentaClientConnection(deviceId, ip, port, listen, keepAlive, keepAliveSize); }));
}

void ZTCPQuentaClient::ZreleaseConnection(ZTCPQuentaClientConnection* connection)
{
    pool.zrelease(connection);
}

int ZTCPQuentaClient::ZsendMessageAndGetReply(juce::int64 deviceId, const juce::String& ip, int port, const void* data,
                                              int length, juce::MemoryBlock& reply, int* replyLength)
{
    // Requests ask for connections that are not auto-closed.
    auto* connection = zgetConnection(deviceId, ip, port, false, true, nullptr);
    if (connection == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZTCPQuentaClient->ZsendMessageAndGetReply: Failed to get connection to IP :" + ip +
                                        ":" + juce::String(port));
        // replyLength is zeroed so the caller does not read a stale length.
        if (replyLength != nullptr)
            *replyLength = 0;
        return -1;
    }
    const auto size = static_cast<juce::uint32>(juce::jmax(0, length));
    int result = connection->ZsendMessageAndGetReply(data, size, reply, replyLength, replyTimeoutMs);
    // Only a positive result is checked. The single repeat's result is returned even if it is busy
    // again.
    if (result > 0 && zisQuentaBusyAnswer(static_cast<const juce::uint8*>(reply.getData()), result))
    {
        zwriteSystemLog(ZLOG_ERROR, "ZTCPQuentaClient->ZsendMessageAndGetReply: Detect device busy and temperory not "
                                    "accepting command. IP:" +
                                        ip + ":" + juce::String(port));
        // A stop ends the pause early; the repeat then fails as the stop decides.
        stopping.wait(busyPauseMs);
        result = connection->ZsendMessageAndGetReply(data, size, reply, replyLength, replyTimeoutMs);
    }
    ZreleaseConnection(connection);
    return result;
}

bool ZTCPQuentaClient::ZsendMessage(juce::int64 deviceId, const juce::String& ip, int port, bool autoClose,
                                    const void* data, int length)
{
    auto* connection = zgetConnection(deviceId, ip, port, autoClose, true, nullptr);
    if (connection == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZTCPQuentaClient->ZsendMessage: Failed to get connection! Aborted!");
        return false;
    }
    const bool sent = connection->ZsendMessage(data, static_cast<juce::uint32>(juce::jmax(0, length)));
    ZreleaseConnection(connection);
    return sent;
}

bool ZTCPQuentaClient::ZsendStartupMessage(juce::int64 deviceId, const juce::String& ip, int port, const void* data,
                                           int length)
{
    bool created = false;
    // created tells whether this call made the connection. The startup message goes only to a new
    // one, and an existing connection returns true without sending.
    auto* connection = zgetConnection(deviceId, ip, port, false, true, &created);
    bool sent = connection != nullptr;
    if (connection != nullptr && created)
        sent = connection->ZsendMessage(data, static_cast<juce::uint32>(juce::jmax(0, length)));
    ZreleaseConnection(connection);
    if (!sent)
        zwriteSystemLog(ZLOG_ERROR, "ZTCPQuentaClient->ZsendStartupMessage: Failed to get connection! Aborted!");
    return sent;
}

bool ZTCPQuentaClient::ZhasConnection(juce::int64 deviceId, const juce::String& ip, int port) const
{
    return pool.zhas(zmakeKey(deviceId, ip, port));
}

void ZTCPQuentaClient::ZinactivateConnection(juce::int64 deviceId, const juce::String& ip, int port)
{
    // create is false, so no connection is opened just to mark it inactive.
    if (auto* connection = zgetConnection(deviceId, ip, port, true, false, nullptr))
    {
        connection->ZsetInactive();
        ZreleaseConnection(connection);
    }
}

void ZTCPQuentaClient::ZinactivateConnections()
{
    pool.zforEach([](ZTCPQuentaClientConnection& connection) { connection.ZsetInactive(); });
}

void ZTCPQuentaClient::ZremoveConnection(ZTCPQuentaClientConnection* connection)
{
    pool.zremoveOne(connection);
}

void ZTCPQuentaClient::ZquentaMessageHandler(juce::int64 deviceId, const juce::String& ip, int port,
                                             const juce::MemoryBlock& message, int length)
{
    // Each message from a connection goes to every Quenta listener unchanged.
    listeners.zcall([&](ZQuentaProtocolListener& listener)
                    { listener.ZquentaMessageHandler(deviceId, ip, port, message, length); });
}

void ZTCPQuentaClient::timerCallback()
{
    // The same idle limit applies to every pooled connection on each tick.
    pool.ztickWith(idleLimit);
}
