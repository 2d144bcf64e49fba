/*
 * Keeps one endpoint's controller connections in a pool. Each send gets or creates the connection,
 * sends and releases it. The timer applies the idle limit through the pool, and incoming messages
 * go to the Lua listeners tagged only with the client id.
 */
#include "net/tcp/ZTCPLuaClient.h"

#include "net/tcp/ZTCPGenericClient.h"

ZTCPLuaClient::ZTCPLuaClient(const juce::String& address, int portNumber) : ipAddress(address), port(portNumber) {}

ZTCPLuaClient::~ZTCPLuaClient() = default;

bool ZTCPLuaClient::ZsetIdleLimit(int limit)
{
    idleLimit = limit;
    // A limit of 0 or below turns auto-close off for later gets. The limit itself is stored as
    // given and passed to the tick.
    autoClose = limit > 0;
    return limit > 0;
}

void ZTCPLuaClient::ZstartClient()
{
    pool.zstart(this);
}

void ZTCPLuaClient::ZstopClient()
{
    pool.zstopAll(this);
}

ZTCPControllerClientConnection* ZTCPLuaClient::zgetConnection(const juce::String& address, int portNumber,
                                                              bool shouldAutoClose, bool create, bool* created)
{
    // The factory lambda copies address and port, and it is used only when the key is absent and
    // create is true.
    return pool.zget(zmakeEndpointKey(address, portNumber), shouldAutoClose, create, created,
                     pool.zhooks([=] { return new ZTCPControllerClientConnection(address, portNumber); }));
}

void ZTCPLuaClient::ZreleaseConnection(ZTCPControllerClientConnection* connection)
{
    pool.zrelease(connection);
}

void ZTCPLuaClient::ZremoveConnection(ZTCPControllerClientConnection* connection)
{
    pool.zremoveOne(connection);
}

bool ZTCPLuaClient::ZsendMessage(const juce::uint8* data, int size, bool* created)
{
    // create is true, so the first send opens the connection.
    auto* connection = zgetConnection(ipAddress, port, autoClose, true, created);
    if (connection == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZTCPLuaClient->ZsendMessage: Failed to get connection! Aborted!");
        return false;
    }
    const bool sent = connection->ZsendMessage(data, size);
    ZreleaseConnection(connection);
    return sent;
}

bool ZTCPLuaClient::ZisConnected()
{
    // create is false here, so a missing connection reports false and nothing is opened.
    auto* connection = zgetConnection(ipAddress, port, autoClose, false, nullptr);
    const bool connected = connection != nullptr && connection->ZisConnected();
    ZreleaseConnection(connection);
    return connected;
}

void ZTCPLuaClient::zstopAllConnections()
{
    pool.zforEach([](ZTCPControllerClientConnection& connection) { connection.ZsetInactive(); });
}

void ZTCPLuaClient::ZincomingGenericMessageHandler(int transport, const juce::String& address, int portNumber,
                                                   const juce::uint8* data, int size)
{
    // Transport, address and port are dropped; listeners get only the id, read once for all of
    // them.
    const int id = clientId;
    listeners.zcall([&](ZLuaNetworkListener& listener) { listener.ZtcpClientMessageReceived(id, data, size); });
}

void ZTCPLuaClient::timerCallback()
{
    pool.ztickWith(idleLimit);
}
