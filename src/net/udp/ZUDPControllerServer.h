#pragma once

#include "net/udp/ZUDPServer.h"

// A control-logic UDP block's server: any datagram up to 1024 bytes is one message, handed to the
// processors and so to the server listeners.
class ZUDPControllerServer : public ZUDPServer
{
public:
    static constexpr int readSize = 1024;

    ZUDPControllerServer(int port, bool& ok);
    ~ZUDPControllerServer() override;
    bool ZsendMessage(const juce::String& address, int port, const void* data, int length) override;
    void run() override;
};
