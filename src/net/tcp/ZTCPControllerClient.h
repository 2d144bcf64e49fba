/*
 * Declares the controller client: a pool of controller connections by endpoint, a list of
 * listeners that receive incoming generic messages, and an idle limit the pool applies on each
 * timer tick.
 */
#pragma once

#include "net/listeners/ZGenericProtocolListener.h"
#include "net/listeners/ZNetworkTimerListener.h"
#include "net/tcp/ZListenerList.h"
#include "net/tcp/ZTCPControllerClientConnection.h"
#include "net/tcp/ZThreadedClientPool.h"

// The pool of one control-logic block's raw TCP connections by endpoint.
class ZTCPControllerClient : public ZGenericProtocolListener, public ZNetworkTimerListener
{
public:
    ZTCPControllerClient();
    ~ZTCPControllerClient() override;

    void ZstartClient();
    void ZstopClient();

    // create false finds only an existing connection; created is passed on to the pool.
    ZTCPControllerClientConnection* zgetConnection(const juce::String& ipAddress, int port, bool autoClose, bool create,
                                                   bool* created);
    void ZreleaseConnection(ZTCPControllerClientConnection* connection);
    void ZremoveConnection(ZTCPControllerClientConnection* connection);
    // Borrows with create set and releases after the one send.
    bool ZsendMessage(const juce::String& ipAddress, int port, bool autoClose, const juce::uint8* data, int size,
                      bool* created);
    // Opens nothing.
    bool ZisConnected(const juce::String& ipAddress, int port, bool autoClose);
    void zresetConnectionFlags();

    // A null or repeated listener is ignored.
    void ZaddListener(ZGenericProtocolListener* listener) { listeners.zadd(listener); }
    void ZremoveListener(ZGenericProtocolListener* listener) { listeners.zremove(listener); }
    void ZincomingGenericMessageHandler(int transport, const juce::String& ipAddress, int port, const juce::uint8* data,
                                        int size) override;
    void timerCallback() override;

    // Stored atomically because the timer callback reads it; the default is 2000.
    void zsetIdleLimit(int limit) { idleLimit = limit; }
    int zgetConnectionCount() const { return pool.zgetConnectionCount(); }

private:
    using Pool = ZThreadedClientPool<ZTCPControllerClientConnection, ZGenericProtocolListener>;

    // The pool is built with this client as its owner.
    Pool pool{"ZTCPControllerClient", this};
    std::atomic<int> idleLimit{2000};
    // Filled through ZaddListener and called in reverse order by ZincomingGenericMessageHandler.
    ZListenerList<ZGenericProtocolListener> listeners;
};
