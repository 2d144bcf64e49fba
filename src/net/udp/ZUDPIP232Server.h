#pragma once

#include "net/udp/ZUDPServer.h"

// The IP-to-RS-232 adapters' server on their fixed port: only datagrams of exactly 35 bytes are
// messages; others are dropped without a line.
class ZUDPIP232Server : public ZUDPServer
{
public:
    static constexpr int fixedPort = 1500;
    static constexpr int messageSize = 35;

    explicit ZUDPIP232Server(bool& ok, int port = fixedPort);
    ~ZUDPIP232Server() override;
    void run() override;
};
