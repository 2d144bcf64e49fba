#pragma once

#include "net/udp/ZUDPServer.h"

// The earlier family's server: one byte frame (0x04, 16-bit length L, ..., 0x05 at L + 1) per
// datagram, asked of the message filter listeners while the filter is on.
class ZUDPOstrelServer : public ZUDPServer
{
public:
    static constexpr int readSize = 2048;

    ZUDPOstrelServer(int port, bool& ok);
    ~ZUDPOstrelServer() override;
    void run() override;
    // The frame's size when the datagram is one to hand on; 0 when it is dropped (with its line).
    static int zcheckDatagram(const juce::uint8* bytes, int count);
};
