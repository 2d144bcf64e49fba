/*
 * Pools ZTCPControllerClientConnection objects by endpoint key through a ZThreadedClientPool built
 * with this client. The same client is a ZGenericProtocolListener: incoming messages are passed to
 * its own listener list. The timer callback hands the current idle limit to the pool. Send and
 * probe helpers borrow a connection for one call and release it.
 */
#include "net/tcp/ZTCPControllerClient.h"

#include "net/tcp/ZTCPGenericClient.h"

ZTCPControllerClient::ZTCPControllerClient() = default;

ZTCPControllerClient::~ZTCPControllerClient() = default;

void ZTCPControllerClient::ZstartClient()
{
    pool.zstart(this);
}

void ZTCPControllerClient::ZstopClient()
{
    pool.zstopAll(this);
}

ZTCPControllerClientConnection* ZTCPControllerClient::zgetConnection(const juce::String& ipAddress, int port,
                                                                     bool autoClose, bool create, bool* created)
{
    // ipAddress and port are captured by value, so the factory stays valid if the pool calls it
    // later.
    return pool.zget(zmakeEndpointKey(ipAddress, port), autoClose, create, created,
                     pool.zhooks([=] { return new ZTCPControllerClientConnection(ipAddress, port); }));
}

void ZTCPControllerClient::ZreleaseConnection(ZTCPControllerClientConnection* connection)
{
    pool.zrelease(connection);
}

void ZTCPControllerClient::ZremoveConnection(ZTCPControllerClientConnection* connection)
{
    pool.zremoveOne(connection);
}

bool ZTCPControllerClient::ZsendMessage(const juce::String& ipAddress, int port, bool autoClose,
                                        const juce::uint8* data, int size, bool* created)
{
    auto* connection = zgetConnection(ipAddress, port, autoClose, true, created);
    if (connection == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZTCPControllerClient->ZsendMessage: Failed to get connection! Aborted!");
        return false;
    }
    // The connection is released whether or not the send succeeded.
    const bool sent = connection->ZsendMessage(data, size);
    ZreleaseConnection(connection);
    return sent;
}

bool ZTCPControllerClient::ZisConnected(const juce::String& ipAddress, int port, bool autoClose)
{
    // create is false, so no connection is opened; only an existing pooled one is checked.
    auto* connection = zgetConnection(ipAddress, port, autoClose, false, nullptr);
    const bool connected = connection != nullptr && connection->ZisConnected();
    // Release is called even when nothing was found, so the connection may be null here.
    ZreleaseConnection(connection);
    return connected;
}

void ZTCPControllerClient::zresetConnectionFlags()
{
    // Connections are only marked inactive here, not removed from the pool.
    pool.zforEach([](ZTCPControllerClientConnection& connection) { connection.ZsetInactive(); });
}

void ZTCPControllerClient::ZincomingGenericMessageHandler(int transport, const juce::String& ipAddress, int port,
                                                          const juce::uint8* data, int size)
{
    // Listeners are called last added first, and a listener may remove itself during the call.
    listeners.zcall([&](ZGenericProtocolListener& listener)
                    { listener.ZincomingGenericMessageHandler(transport, ipAddress, port, data, size); });
}

void ZTCPControllerClient::timerCallback()
{
    // idleLimit is read once, atomically, for this tick.
    pool.ztickWith(idleLimit);
}
