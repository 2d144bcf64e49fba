#pragma once

#include "net/listeners/ZNetworkTimerListener.h"
#include "net/tcp/ZConnectionPool.h"
#include "net/tcp/ZTCPClientConnection.h"

// A pool of plain TCP connections by address and port: borrowed for one exchange, kept between
// exchanges, closed after the idle limit, an address that failed to connect refused for 30 ticks.
class ZTCPClient : public ZNetworkTimerListener
{
public:
    ZTCPClient();
    ~ZTCPClient() override;

    void ZstartClient();
    void ZstopClient();

    // Every connection handed out is given back with ZreleaseConnection.
    ZTCPClientConnection* zgetConnection(const juce::String& ip, int port, bool autoClose);
    void ZreleaseConnection(ZTCPClientConnection* connection);
    int ZsendMessageAndGetReply(const juce::String& ip, int port, bool autoClose, const void* data, juce::uint32 length,
                                void* reply, juce::uint32 replySize, bool drainFirst, bool useTerminator,
                                juce::uint8 terminator);
    // To port 10001, auto-close set.
    bool ZsendMessage(const juce::String& ip, const void* data, juce::uint32 length);
    void ZinactivateConnections();
    void ZremoveConnection(ZTCPClientConnection* connection);
    void timerCallback() override;

    // Milliseconds; -1 drops every connection not in use at the next tick.
    void zsetIdleLimit(int limit) { idleLimit = limit; }
    int zgetIdleLimit() const { return idleLimit; }
    int zgetConnectionCount() const { return pool.zgetConnectionCount(); }
    bool zisBarred(const juce::String& ip, int port) const;

    static juce::String zmakeKey(const juce::String& ip, int port);

private:
    ZConnectionPool<ZTCPClientConnection>::Hooks hooksFor(const juce::String& ip, int port);

    ZConnectionPool<ZTCPClientConnection> pool{"ZTCPClient"};
    std::atomic<int> idleLimit{2000};
};

// Whether a TCP connection to host and port can be opened (3000 ms connect time-out); logs nothing.
bool zcheckTCPConnection(const juce::String& host, int port);
