#pragma once

#include "net/listeners/ZLuaNetworkListener.h"
#include "net/udp/ZUDPServer.h"

// A Lua driver's UDP server: any datagram up to 1024 bytes goes to the Lua listeners with the
// server's id (server listeners are not called).
class ZUDPLuaServer : public ZUDPServer
{
public:
    static constexpr int readSize = 1024;

    ZUDPLuaServer(int port, bool& ok);
    ~ZUDPLuaServer() override;
    void ZsetServerID(int id) { serverId = id; }
    void ZaddLuaNetworkListener(ZLuaNetworkListener* listener);
    void ZremoveLuaNetworkListener(ZLuaNetworkListener* listener);
    void ZincomingUDPMessageHandler(juce::MemoryBlock& data, juce::uint32 length, bool* flag) override;
    void run() override;

private:
    std::atomic<int> serverId{0};
    juce::Array<ZLuaNetworkListener*> luaListeners;
};
