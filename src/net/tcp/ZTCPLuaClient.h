#pragma once

#include "net/listeners/ZGenericProtocolListener.h"
#include "net/listeners/ZLuaNetworkListener.h"
#include "net/listeners/ZNetworkTimerListener.h"
#include "net/tcp/ZListenerList.h"
#include "net/tcp/ZTCPControllerClientConnection.h"
#include "net/tcp/ZThreadedClientPool.h"

// A Lua driver's TCP client for one endpoint: the connection is opened by the first send, closed
// by the idle rule when auto-close is on, and reports to the Lua listeners with the client's id.
class ZTCPLuaClient : public ZGenericProtocolListener, public ZNetworkTimerListener
{
public:
    ZTCPLuaClient(const juce::String& ipAddress, int port);
    ~ZTCPLuaClient() override;

    // Auto-close is on for a positive limit; returns whether it is.
    bool ZsetIdleLimit(int limit);
    void ZsetClientId(int id) { clientId = id; }
    void ZstartClient();
    void ZstopClient();

    ZTCPControllerClientConnection* zgetConnection(const juce::String& ipAddress, int port, bool autoClose, bool create,
                                                   bool* created);
    void ZreleaseConnection(ZTCPControllerClientConnection* connection);
    void ZremoveConnection(ZTCPControllerClientConnection* connection);
    bool ZsendMessage(const juce::uint8* data, int size, bool* created);
    // Opens nothing.
    bool ZisConnected();
    void zstopAllConnections();

    void ZaddListener(ZLuaNetworkListener* listener) { listeners.zadd(listener); }
    void ZremoveListener(ZLuaNetworkListener* listener) { listeners.zremove(listener); }
    void ZincomingGenericMessageHandler(int transport, const juce::String& ipAddress, int port, const juce::uint8* data,
                                        int size) override;
    void timerCallback() override;

    int zgetConnectionCount() const { return pool.zgetConnectionCount(); }
    bool zgetAutoClose() const { return autoClose; }

private:
    using Pool = ZThreadedClientPool<ZTCPControllerClientConnection, ZGenericProtocolListener>;

    std::atomic<int> clientId{0};
    const juce::String ipAddress;
    const int port;
    std::atomic<bool> autoClose{true};
    Pool pool{"ZTCPLuaClient", this};
    std::atomic<int> idleLimit{2000};
    ZListenerList<ZLuaNetworkListener> listeners;
};
