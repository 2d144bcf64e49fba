#pragma once

#include "net/listeners/ZNetworkTimerListener.h"
#include "net/listeners/ZQuentaProtocolListener.h"
#include "net/tcp/ZListenerList.h"
#include "net/tcp/ZTCPQuentaClientConnection.h"
#include "net/tcp/ZThreadedClientPool.h"

// The pool of main-family connections by device id, address and port: request and reply with the
// device-busy rule, a start-up message for a new connection, and the idle, back-off and clean-up
// housekeeping on the network tick. Forwards what its connections receive to its own listeners.
class ZTCPQuentaClient : public ZQuentaProtocolListener, public ZNetworkTimerListener
{
public:
    static constexpr int busyPauseMs = 5000;
    static constexpr int replyTimeoutMs = 55000;

    ZTCPQuentaClient();
    ~ZTCPQuentaClient() override;

    void ZaddListener(ZQuentaProtocolListener* listener) { listeners.zadd(listener); }
    void ZremoveListener(ZQuentaProtocolListener* listener) { listeners.zremove(listener); }

    // The keep-alive bytes stay the caller's and must outlive the client.
    void ZstartClient(bool listenMode, const juce::uint8* keepAliveData, int keepAliveLength);
    void ZstopClient();

    ZTCPQuentaClientConnection* zgetConnection(juce::int64 deviceId, const juce::String& ip, int port, bool autoClose,
                                               bool create, bool* created);
    void ZreleaseConnection(ZTCPQuentaClientConnection* connection);
    int ZsendMessageAndGetReply(juce::int64 deviceId, const juce::String& ip, int port, const void* data, int length,
                                juce::MemoryBlock& reply, int* replyLength);
    bool ZsendMessage(juce::int64 deviceId, const juce::String& ip, int port, bool autoClose, const void* data,
                      int length);
    bool ZsendStartupMessage(juce::int64 deviceId, const juce::String& ip, int port, const void* data, int length);
    bool ZhasConnection(juce::int64 deviceId, const juce::String& ip, int port) const;
    void ZinactivateConnection(juce::int64 deviceId, const juce::String& ip, int port);
    void ZinactivateConnections();
    void ZremoveConnection(ZTCPQuentaClientConnection* connection);

    void ZquentaMessageHandler(juce::int64 deviceId, const juce::String& ip, int port, const juce::MemoryBlock& message,
                               int length) override;
    void timerCallback() override;

    void zsetIdleLimit(int limit) { idleLimit = limit; }
    int zgetConnectionCount() const { return pool.zgetConnectionCount(); }
    static juce::String zmakeKey(juce::int64 deviceId, const juce::String& ip, int port);

private:
    using Pool = ZThreadedClientPool<ZTCPQuentaClientConnection, ZQuentaProtocolListener>;

    Pool pool{"ZTCPQuentaClient", this};
    std::atomic<int> idleLimit{2000};
    std::atomic<bool> listenMode{false};
    std::atomic<const juce::uint8*> keepAliveData{nullptr};
    std::atomic<int> keepAliveLength{0};
    ZListenerList<ZQuentaProtocolListener> listeners;
    juce::WaitableEvent stopping{true};
};
