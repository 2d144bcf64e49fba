/*
 * Reads the adapters' datagrams into a 100-byte buffer, then traces and processes only those of
 * exactly 35 bytes.
 */
#include "net/udp/ZUDPIP232Server.h"

#include "net/trace/NetworkTrace.h"
#include "net/udp/UDPConstants.h"

ZUDPIP232Server::ZUDPIP232Server(bool& ok, int port) : ZUDPServer(port, ok) {}

ZUDPIP232Server::~ZUDPIP232Server()
{
    zfinishLoop();
}

void ZUDPIP232Server::run()
{
    zreadDatagrams("ZUDPIP232Server", 100, false,
                   [this](const juce::uint8* bytes, int count)
                   {
                       // A datagram of any other size, for example 34 or 36 bytes, is dropped
                       // before tracing and leaves no trace line.
                       if (count != messageSize)
                           return;
                       zwriteNetworkTrace(ZUDPConstants::ip232ServerName, ZgetPort(), traceReceive, bytes,
                                          static_cast<juce::uint32>(count));
                       ZprocessMessage(bytes, count);
                   });
}
