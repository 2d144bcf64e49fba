/*
 * Splits each datagram received on this server's port into frames, traces each frame and hands it
 * to the base server's processors. The base class owns the socket, the reading loop and the
 * dispatch.
 */
#include "net/udp/ZUDPQuentaServer.h"

#include "net/framing/FrameScan.h"
#include "net/trace/NetworkTrace.h"
#include "net/udp/UDPConstants.h"

ZUDPQuentaServer::ZUDPQuentaServer(bool& ok, int port) : ZUDPServer(port, ok) {}

// The reading thread runs this class's run(), so it is stopped and joined here, before the base
// destructor deletes the processors and the socket.
ZUDPQuentaServer::~ZUDPQuentaServer()
{
    zfinishLoop();
}

std::vector<std::pair<int, int>> ZUDPQuentaServer::zcutDatagram(const juce::uint8* bytes, int count)
{
    std::vector<std::pair<int, int>> frames;
    int at = 0;
    // A null pointer gives an empty list. A scan's start is relative to at: a scan returning start
    // 1, length 4 and consumed 6 yields the pair (1, 4), and the next scan begins at 6.
    while (bytes != nullptr && at < count)
    {
        const ZFrameScan scan = zscanQuentaFrame(bytes + at, count - at, readSize);
        if (scan.status != ZFrameScan::message)
            break; // a frame must be whole within its datagram
        frames.emplace_back(at + scan.start, scan.length);
        at += scan.consumed;
    }
    return frames;
}

void ZUDPQuentaServer::run()
{
    zreadDatagrams("ZUDPQuentaServer", readSize, false,
                   [this](const juce::uint8* bytes, int count)
                   {
                       for (const auto& [start, length] : zcutDatagram(bytes, count))
                       {
                           zwriteNetworkTrace(ZUDPConstants::quentaServerName, ZgetPort(), traceReceive, bytes + start,
                                              static_cast<juce::uint32>(length), ZTracePayload::quenta);
                           ZprocessMessage(bytes + start, length);
                       }
                   });
}
