/*
 * Wraps one broadcasting datagram socket, bound to a local port and to an interface address when
 * one is given, that sends whole messages to one fixed destination. sendLock serialises sends,
 * idle checks, inactivation and port queries. usersLock guards the count of callers holding the
 * record, and ZcheckIdle reads that count under both locks. Once the record is inactive, whether
 * from a failed bind, a failed write, ZinactivateConnection or idling out, its socket is gone.
 * From then on it only refuses sends until its owner removes it.
 */
#include "net/udp/ZUDPClientConnection.h"

#include "foundation/logs/ZSystemLog.h"
#include "net/tcp/SocketPlatform.h"
#include "net/trace/NetworkTrace.h"

ZUDPClientConnection::ZUDPClientConnection(const juce::String& destination, const juce::String& interfaceText,
                                           int destinationPort, int localPort)
    : address(destination), interfaceAddress(interfaceText), port(destinationPort)
{
    const juce::ScopedLock lock(sendLock);
    // The true argument turns broadcasting on for this socket.
    socket = std::make_unique<juce::DatagramSocket>(true);
    // Port reuse is enabled before binding, so several records can bind the same local port, for
    // example one per interface.
    if (socket->getRawSocketHandle() >= 0 && socket->setEnablePortReuse(true))
        active = interfaceAddress.isNotEmpty() ? socket->bindToPort(localPort, interfaceAddress)
                                               : socket->bindToPort(localPort);
    // active stays false if the handle is invalid, reuse cannot be set or the bind fails; the
    // record then lives on without a socket.
    if (!active)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZUDPClientConnection::ZUDPClientConnection: Error binding to local port : " +
                                        juce::String(localPort));
        socket.reset();
    }
}

ZUDPClientConnection::~ZUDPClientConnection()
{
    const juce::ScopedLock lock(sendLock);
    socket.reset();
}

bool ZUDPClientConnection::ZsendMessage(const void* data, int length)
{
    // The size check comes before the lock, so a 2049-byte message is refused at once and the
    // connection stays active.
    if (length > maxMessageSize)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZUDPClientConnection->ZsendMessage: Message size \"" + juce::String(length) +
                                        "\" exceed system maximum of \"" + juce::String(maxMessageSize) + "\"");
        return false;
    }
    const juce::ScopedLock lock(sendLock);
    if (!active)
    {
        zwriteSystemLog(ZLOG_ERROR,
                        "ZUDPClientConnection->ZsendMessage: Connective already inactive. Waiting for cleanup");
        return false;
    }
    // Any send attempt on an active record restarts its idle count.
    idleTime = 0;
    const juce::String target = address + ":" + juce::String(port) + " to interface : " + interfaceAddress;
    int lastResult = 0;
    bool failed = false;
    const char* what = "Error writing";
    try
    {
        int remaining = juce::jmax(0, length);
        const auto* bytes = static_cast<const juce::uint8*>(data);
        while (remaining > 0)
        {
            // One poll on the handle (the framework's wait shares a try-lock between threads).
            if (socket == nullptr ||
                (socket->getRawSocketHandle() >= 0 && zwaitSocketHandle(socket->getRawSocketHandle(), true, 3000) <= 0))
            {
                failed = true;
                break;
            }
            lastResult = socket->write(address, port, bytes + (length - remaining), remaining);
            if (lastResult < 0)
            {
                failed = true;
                break;
            }
            // Partial writes advance through the message: for 100 bytes with a first write of 60,
            // the next write sends bytes 60 to 99.
            remaining -= lastResult;
        }
    }
    catch (...)
    {
        failed = true;
        what = "Exception writing";
    }
    if (failed)
    {
        zwriteSystemLog(ZLOG_ERROR, juce::String("ZUDPClientConnection->ZsendMessage: ") + what + " UDP message to " +
                                        target + " : error=" + juce::String(lastResult));
        // Any failure inactivates the record for good; the client erases it on a later tick, and a
        // later send builds a new one.
        active = false;
        socket.reset();
        zwriteSystemLog(ZLOG_ERROR, "ZUDPClientConnection->ZsendMessage: Error sending to UDP port " + target +
                                        "!! Inactivating the connection.");
        return false;
    }
    // The trace is written only after the whole message has gone out, as a raw payload.
    zwriteNetworkTrace(address, port, traceSend, data, static_cast<juce::uint32>(length));
    return true;
}

bool ZUDPClientConnection::ZcheckIdle(int limit)
{
    const juce::ScopedLock lock(sendLock);
    const juce::ScopedLock usersGuard(usersLock);
    // Users are checked first, so a record in use is kept even when inactive.
    if (users > 0)
        return false;
    if (!active)
        return true;
    // One call per one-second tick, so idleTime counts milliseconds since the last send.
    idleTime += 1000;
    if (idleTime <= limit)
        return false;
    active = false;
    socket.reset();
    return true;
}

void ZUDPClientConnection::ZinactivateConnection()
{
    const juce::ScopedLock lock(sendLock);
    active = false;
    socket.reset();
}

bool ZUDPClientConnection::ZisActive() const
{
    const juce::ScopedLock lock(sendLock);
    return active;
}

void ZUDPClientConnection::zaddUser()
{
    const juce::ScopedLock lock(usersLock);
    ++users;
}

void ZUDPClientConnection::zreleaseUser()
{
    const juce::ScopedLock lock(usersLock);
    --users;
}

int ZUDPClientConnection::zgetUsers() const
{
    const juce::ScopedLock lock(usersLock);
    return users;
}

int ZUDPClientConnection::zgetBoundPort() const
{
    const juce::ScopedLock lock(sendLock);
    return socket != nullptr ? socket->getBoundPort() : -1;
}
