#include "net/udp/ZUDPControllerServer.h"

#include "foundation/logs/ZSystemLog.h"
#include "net/tcp/SocketPlatform.h"
#include "net/trace/NetworkTrace.h"
#include "net/udp/UDPConstants.h"

ZUDPControllerServer::ZUDPControllerServer(int port, bool& ok) : ZUDPServer(port, ok) {}

ZUDPControllerServer::~ZUDPControllerServer()
{
    // run() belongs to this class: it ends before this part goes (never killed).
    signalThreadShouldExit();
    waitForThreadToExit(-1);
}

bool ZUDPControllerServer::ZsendMessage(const juce::String& address, int port, const void* data, int length)
{
    return zsendDatagram("ZUDPControllerServer", "!! Inactivating the connection.", address, port, data, length);
}

void ZUDPControllerServer::run()
{
    zreadWholeDatagrams("ZUDPControllerServer", ZUDPConstants::controllerServerName);
}

void ZUDPControllerServer::zreadWholeDatagrams(const juce::String& className, const juce::String& traceName)
{
    if (!zbeginLoop(className))
        return;
    juce::uint8 buffer[readSize];
    while (zkeepReading())
    {
        try
        {
            auto* socket = zgetSocket();
            const int ready =
                socket->getRawSocketHandle() >= 0 ? zwaitSocketHandle(socket->getRawSocketHandle(), false, 20) : -1;
            if (ready < 0)
            {
                zwriteSystemLog(ZLOG_ERROR, className + "->run: ***** UDP socket wait error ***** !");
                wait(20); // a failed handle does not turn the loop into a busy spin
                continue;
            }
            if (ready == 0)
                continue;
            const int count = socket->read(buffer, readSize, false);
            if (count < 0)
                zwriteSystemLog(ZLOG_ERROR, className + "->run: ***** UDP socket read error ***** !");
            else if (count > 0)
            {
                zwriteNetworkTrace(traceName, ZgetPort(), traceReceive, buffer, static_cast<juce::uint32>(count));
                ZprocessMessage(buffer, count);
            }
        }
        catch (...)
        {
            zwriteSystemLog(ZLOG_ERROR, className + "->run: Exception detected! Skipping message...");
        }
    }
    zendLoop();
}
