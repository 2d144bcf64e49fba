#pragma once

#include "net/listeners/ZNetworkTimerListener.h"
#include "net/udp/ZUDPClientConnection.h"

#include <juce_core/juce_core.h>

#include <map>
#include <memory>

// Sends datagrams for its owner through one record per destination, interface, port and local
// port; records are reused while traffic continues and closed by the tick after idle seconds.
class ZUDPClient : public ZNetworkTimerListener
{
public:
    static constexpr int adaptersLocalPort = 1500;

    ZUDPClient();
    // The adapters' client: sends without a local port leave from this one.
    explicit ZUDPClient(int defaultLocalPort);
    ~ZUDPClient() override;

    void ZstartClient();
    void ZstopClient();
    bool ZsendMessage(const juce::String& address, int port, int localPort, const void* data, int length);
    bool ZsendMessage(const juce::String& address, int port, const void* data, int length);
    bool ZsendMessageToInterface(const juce::String& address, const juce::String& interfaceAddress, int port,
                                 const void* data, int length);
    // A record in use (its users counted up) or null.
    ZUDPClientConnection* zgetConnection(const juce::String& address, const juce::String& interfaceAddress, int port,
                                         int localPort);
    void ZremoveConnection(ZUDPClientConnection* record);
    void timerCallback() override;
    int zgetConnectionCount() const;

private:
    bool sendThrough(ZUDPClientConnection* record, const void* data, int length);

    mutable juce::CriticalSection clientLock;
    // Keyed by the full key text, so two keys never share a record.
    std::map<juce::String, std::unique_ptr<ZUDPClientConnection>> connections;
    int idleLimit = 2000;
    bool running = false;
    const int defaultLocalPort = 0;
};
