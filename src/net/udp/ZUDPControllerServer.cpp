/*
 * Each datagram of up to 1024 bytes read on the control-logic port is traced under the controller
 * server name, then handed to the processors through ZprocessMessage. Sends go through the base
 * class's zsendDatagram.
 */
#include "net/udp/ZUDPControllerServer.h"

#include "net/trace/NetworkTrace.h"
#include "net/udp/UDPConstants.h"

ZUDPControllerServer::ZUDPControllerServer(int port, bool& ok) : ZUDPServer(port, ok) {}

ZUDPControllerServer::~ZUDPControllerServer()
{
    // run() belongs to this class: it ends before this part goes (never killed).
    zfinishLoop();
}

bool ZUDPControllerServer::ZsendMessage(const juce::String& address, int port, const void* data, int length)
{
    return zsendDatagram("ZUDPControllerServer", "!! Inactivating the connection.", address, port, data, length);
}

void ZUDPControllerServer::run()
{
    zreadDatagrams("ZUDPControllerServer", readSize, true,
                   [this](const juce::uint8* bytes, int count)
                   {
                       // The trace line carries the server's name in place of the sender's
                       // address.
                       zwriteNetworkTrace(ZUDPConstants::controllerServerName, ZgetPort(), traceReceive, bytes,
                                          static_cast<juce::uint32>(count));
                       ZprocessMessage(bytes, count);
                   });
}
