/*
 * Pools ZTCPGenericClientConnection objects by endpoint key, each made with a protocol
 * description. When an existing connection is reused, a check refuses it if its protocol differs
 * from the caller's, and the refusal is logged. Every helper borrows a connection, runs its sends
 * or request, and releases it. ZsendStartupMessage sends its sequence only when this call created
 * the connection. The timer callback hands the idle limit to the pool, and incoming generic
 * messages go to the listener list.
 */
#include "net/tcp/ZTCPGenericClient.h"

juce::String zmakeEndpointKey(const juce::String& ipAddress, int port)
{
    return ipAddress + ":" + juce::String(port);
}

ZTCPGenericClient::ZTCPGenericClient() = default;

ZTCPGenericClient::~ZTCPGenericClient() = default;

void ZTCPGenericClient::ZstartClient()
{
    pool.zstart(this);
}

void ZTCPGenericClient::ZstopClient()
{
    pool.zstopAll(this);
}

ZTCPGenericClientConnection* ZTCPGenericClient::zgetConnection(const juce::String& ipAddress, int port,
                                                               const ZProtocolFraming* protocol, bool autoClose,
                                                               bool create, bool* created)
{
    // The factory captures the protocol pointer by value. The second function refuses an existing
    // connection whose protocol differs from the caller's.
    return pool.zget(zmakeEndpointKey(ipAddress, port), autoClose, create, created,
                     pool.zhooks([=] { return new ZTCPGenericClientConnection(ipAddress, port, protocol); },
                                 [protocol](ZTCPGenericClientConnection& connection)
                                 {
                                     if (connection.ZisSameProtocol(protocol))
                                         return true;
                                     zwriteSystemLog(ZLOG_ERROR, "ZTCPGenericClient->zgetConnection: Detected a "
                                                                 "different protocol for connection. Abort!");
                                     return false;
                                 }));
}

void ZTCPGenericClient::ZreleaseConnection(ZTCPGenericClientConnection* connection)
{
    pool.zrelease(connection);
}

void ZTCPGenericClient::ZremoveConnection(ZTCPGenericClientConnection* connection)
{
    pool.zremoveOne(connection);
}

bool ZTCPGenericClient::ZsendMessage(const juce::String& ipAddress, int port, const ZProtocolFraming* protocol,
                                     bool autoClose, const juce::uint8* data, int size)
{
    auto* connection = zgetConnection(ipAddress, port, protocol, autoClose, true, nullptr);
    if (connection == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZTCPGenericClient->ZsendMessage: Failed to get connection! Aborted!");
        return false;
    }
    // The connection is released whatever the send returns.
    const bool sent = connection->ZsendMessage(data, size);
    ZreleaseConnection(connection);
    return sent;
}

int ZTCPGenericClient::ZsendMessageAndGetReply(const juce::String& ipAddress, int port,
                                               const ZProtocolFraming* protocol, bool autoClose,
                                               const juce::uint8* data, int size, juce::uint8* reply)
{
    auto* connection = zgetConnection(ipAddress, port, protocol, autoClose, true, nullptr);
    if (connection == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZTCPGenericClient->ZsendMessageAndGetReply: Failed to get connection! Aborted!");
        return -1;
    }
    // The connection is released on every outcome, including -1.
    const int result = connection->ZsendMessageAndGetReply(data, size, reply);
    ZreleaseConnection(connection);
    return result;
}

bool ZTCPGenericClient::ZsendStartupMessage(const juce::String& ipAddress, int port, const ZProtocolFraming* protocol,
                                            bool autoClose, const juce::Array<const juce::uint8*>& messages,
                                            const juce::Array<int>& sizes, const juce::Array<int>& gaps)
{
    // Set to true only when this call opened the connection.
    bool created = false;
    auto* connection = zgetConnection(ipAddress, port, protocol, autoClose, true, &created);
    if (connection == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZTCPGenericClient->ZsendStartupMessage: Failed to get connection! Aborted!");
        return false;
    }
    bool allSent = true;
    // A reused connection gets no startup sequence; only a newly opened one does.
    if (created)
        for (int i = 0; i < messages.size(); ++i)
        {
            // Every message is tried even after a failure; allSent stays false after any failure.
            allSent = connection->ZsendMessage(messages[i], sizes[i]) && allSent; // size 0 past the sizes given
            // No sleep follows the last message. With gaps {50, 0, 100} and three messages: 50 ms
            // after the first, none after the second, and the third's 100 is skipped.
            if (gaps[i] > 0 && i < messages.size() - 1)
                juce::Thread::sleep(gaps[i]);
        }
    ZreleaseConnection(connection);
    return allSent;
}

void ZTCPGenericClient::ZinactivateConnection(const juce::String& ipAddress, int port, const ZProtocolFraming* protocol)
{
    // create is false, so only an existing connection is marked. Borrowing with autoClose true
    // also sets auto-close on it.
    if (auto* connection = zgetConnection(ipAddress, port, protocol, true, false, nullptr))
    {
        connection->ZsetInactive();
        ZreleaseConnection(connection);
    }
}

void ZTCPGenericClient::zresetConnectionFlags()
{
    // Connections are marked inactive but stay in the pool.
    pool.zforEach([](ZTCPGenericClientConnection& connection) { connection.ZsetInactive(); });
}

void ZTCPGenericClient::ZincomingGenericMessageHandler(int transport, const juce::String& ipAddress, int port,
                                                       const juce::uint8* data, int size)
{
    // Listeners are called last added first and may remove themselves during the call.
    listeners.zcall([&](ZGenericProtocolListener& listener)
                    { listener.ZincomingGenericMessageHandler(transport, ipAddress, port, data, size); });
}

void ZTCPGenericClient::timerCallback()
{
    // idleLimit is read once for this tick.
    pool.ztickWith(idleLimit);
}
