/*
 * Reads a user-defined protocol's datagrams on the server's own thread and cuts them into messages
 * with a ZGenericFrameReader built from the protocol's framing description. Each complete message
 * is traced and passed straight to the generic listeners, newest first, with no processors and no
 * network tick. A datagram that completes no message is dropped along with any partial frame.
 */
#include "net/udp/ZUDPGenericServer.h"

#include "foundation/logs/ZSystemLog.h"
#include "net/tcp/SocketPlatform.h"
#include "net/trace/NetworkTrace.h"

ZUDPGenericServer::ZUDPGenericServer(const juce::String& serverName, int port, const ZProtocolFraming* framing,
                                     bool& ok)
    : ZUDPServer(port, ok), name(serverName), description(framing)
{
}

ZUDPGenericServer::~ZUDPGenericServer()
{
    zfinishLoop();
}

void ZUDPGenericServer::ZaddGenericProtocolListener(ZGenericProtocolListener* listener)
{
    if (listener != nullptr)
        genericListeners.addIfNotAlreadyThere(listener);
}

void ZUDPGenericServer::deliver(const juce::uint8* bytes, int length)
{
    zwriteNetworkTrace(name, ZgetPort(), traceReceive, bytes, static_cast<juce::uint32>(length));
    // Clamping i to the current size keeps the index in range if the array shrinks while a
    // listener runs.
    for (int i = genericListeners.size() - 1; i >= 0; --i)
    {
        i = juce::jmin(i, genericListeners.size() - 1);
        if (i >= 0)
            genericListeners.getUnchecked(i)->ZincomingGenericMessageHandler(ZProtocolFraming::transportUDP, name,
                                                                             ZgetPort(), bytes, length);
    }
}

void ZUDPGenericServer::run()
{
    static const juce::MemoryBlock none;
    // Uses no processors, so it does not take the network tick.
    if (!zbeginLoop("ZUDPGenericServer", false))
        return;
    // Without a description, the reader gets frame type 0 and empty start and stop bytes.
    ZGenericFrameReader reader(description != nullptr ? description->ZgetFrameType() : 0,
                               description != nullptr ? description->ZgetStartBytes() : none,
                               description != nullptr ? description->ZgetStopBytes() : none);
    juce::uint8 message[ZGenericFrameReader::capacity];
    while (zkeepReading())
    {
        try
        {
            if (!reader.zhasReader())
            {
                wait(20); // no reader for this frame type: no busy spin
                continue;
            }
            const int handle = zgetHandle();
            // The 20 ms wait bounds how long a stop request waits before zkeepReading is checked
            // again.
            if (zwaitSocketHandle(handle, false, 20) <= 0)
                continue;
            int room = 0;
            // zspace reports the room left in the reader's buffer; with no room, nothing is read
            // on this pass.
            juce::uint8* space = reader.zspace(room);
            const int count = room > 0 ? zreadDatagram(space, room) : 0;
            if (count <= 0)
                continue;
            reader.zcommit(count);
            bool took = false;
            // One datagram may hold several messages, so messages are taken until the reader needs
            // more bytes. Any other result, or an empty message, is skipped and the reader is
            // asked again.
            for (int length = 0;;)
            {
                const auto result = reader.ztake(message, length);
                if (result == ZGenericFrameReader::needMore)
                    break;
                if (result == ZGenericFrameReader::message && length > 0)
                {
                    took = true;
                    deliver(message, length);
                }
            }
            // A datagram that completes no message leaves nothing held for the next one.
            if (!took)
                reader.zreset();
        }
        catch (...)
        {
            zwriteSystemLog(ZLOG_ERROR, "ZUDPGenericServer->run: Exception detected! Skipping message...");
        }
    }
}
