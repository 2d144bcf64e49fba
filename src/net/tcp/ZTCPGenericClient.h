#pragma once

#include "net/listeners/ZGenericProtocolListener.h"
#include "net/listeners/ZNetworkTimerListener.h"
#include "net/tcp/ZListenerList.h"
#include "net/tcp/ZTCPGenericClientConnection.h"
#include "net/tcp/ZThreadedClientPool.h"

// The process-wide pool of user-protocol TCP connections by endpoint. An endpoint stays with the
// protocol description it was opened for; messages of every connection reach the client's listeners.
class ZTCPGenericClient : public ZGenericProtocolListener, public ZNetworkTimerListener
{
public:
    static constexpr int shortIdleLimitMs = 500;

    ZTCPGenericClient();
    ~ZTCPGenericClient() override;

    void ZstartClient();
    void ZstopClient();

    ZTCPGenericClientConnection* zgetConnection(const juce::String& ipAddress, int port,
                                                const ZProtocolFraming* protocol, bool autoClose, bool create,
                                                bool* created);
    void ZreleaseConnection(ZTCPGenericClientConnection* connection);
    void ZremoveConnection(ZTCPGenericClientConnection* connection);
    bool ZsendMessage(const juce::String& ipAddress, int port, const ZProtocolFraming* protocol, bool autoClose,
                      const juce::uint8* data, int size);
    int ZsendMessageAndGetReply(const juce::String& ipAddress, int port, const ZProtocolFraming* protocol,
                                bool autoClose, const juce::uint8* data, int size, juce::uint8* reply);
    // Once per new connection: each message in order, the gap (ms) after each but the last.
    bool ZsendStartupMessage(const juce::String& ipAddress, int port, const ZProtocolFraming* protocol, bool autoClose,
                             const juce::Array<const juce::uint8*>& messages, const juce::Array<int>& sizes,
                             const juce::Array<int>& gaps);
    void ZinactivateConnection(const juce::String& ipAddress, int port, const ZProtocolFraming* protocol);
    void zresetConnectionFlags();
    void ZsetShortIdleLimit() { idleLimit = shortIdleLimitMs; }

    void ZaddListener(ZGenericProtocolListener* listener) { listeners.zadd(listener); }
    void ZremoveListener(ZGenericProtocolListener* listener) { listeners.zremove(listener); }
    void ZincomingGenericMessageHandler(int transport, const juce::String& ipAddress, int port, const juce::uint8* data,
                                        int size) override;
    void timerCallback() override;

    void zsetIdleLimit(int limit) { idleLimit = limit; }
    int zgetConnectionCount() const { return pool.zgetConnectionCount(); }

private:
    using Pool = ZThreadedClientPool<ZTCPGenericClientConnection, ZGenericProtocolListener>;

    Pool pool{"ZTCPGenericClient", this};
    std::atomic<int> idleLimit{2000};
    ZListenerList<ZGenericProtocolListener> listeners;
};

// The endpoint key text of the user-protocol, control-logic and Lua pools.
juce::String zmakeEndpointKey(const juce::String& ipAddress, int port);
