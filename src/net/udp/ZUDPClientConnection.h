#pragma once

#include <juce_core/juce_core.h>

#include <memory>

// One datagram socket of the UDP client (broadcasting on), bound to a local port and, when one is
// named, to a local interface address, for one destination and port.
class ZUDPClientConnection
{
public:
    static constexpr int maxMessageSize = 2048;

    ZUDPClientConnection(const juce::String& address, const juce::String& interfaceAddress, int port, int localPort);
    ~ZUDPClientConnection();

    bool ZsendMessage(const void* data, int length);
    // Under the send and users locks: keep a record in use; remove an inactive one; an idle one
    // past the limit is inactivated and removed.
    bool ZcheckIdle(int limit);
    void ZinactivateConnection();
    bool ZisActive() const;
    void zaddUser();
    void zreleaseUser();
    int zgetUsers() const;
    // The local port the socket is bound to (-1 without a socket).
    int zgetBoundPort() const;

private:
    const juce::String address, interfaceAddress;
    const int port;
    std::unique_ptr<juce::DatagramSocket> socket;
    int idleTime = 0;
    int users = 0;
    bool active = false;
    mutable juce::CriticalSection sendLock;
    mutable juce::CriticalSection usersLock;
};
