#pragma once

#include "net/udp/ZUDPServer.h"

#include <vector>

// The main family's discovery and heartbeat server on its fixed port: ESC (0x1B) ... CR frames,
// several per datagram; bytes before an ESC and a frame without its CR are dropped.
class ZUDPQuentaServer : public ZUDPServer
{
public:
    static constexpr int fixedPort = 19153;
    static constexpr int readSize = 2048;

    explicit ZUDPQuentaServer(bool& ok, int port = fixedPort);
    ~ZUDPQuentaServer() override;
    void run() override;
    // The frames of one datagram as (start, length) pairs, in order.
    static std::vector<std::pair<int, int>> zcutDatagram(const juce::uint8* bytes, int count);
};
