#pragma once

#include "foundation/ids/ZUnique32BitID.h"
#include "net/listeners/ZLuaNetworkListener.h"
#include "net/server/ZTCPServer.h"

// A TCP server of a Lua driver: control-logic processors, connection keys of its own, and Lua
// listeners told of connections and requests (no reply is produced).
class ZTCPLuaServer : public ZTCPServer
{
public:
    ZTCPLuaServer(int port, bool& ok);
    ~ZTCPLuaServer() override;

    void ZsetServerID(int id) { serverId = id; }
    int ZgetServerID() const { return serverId; }
    void ZaddLuaNetworkListener(ZLuaNetworkListener* listener);
    void ZremoveLuaNetworkListener(ZLuaNetworkListener* listener);

    ZTCPProcessor* ZcreateProcessor(std::unique_ptr<juce::StreamingSocket> socket) override;
    void zremoveProcessor(ZTCPProcessor* processor) override;
    void ZincomingTCPMessageHandler(int key, juce::MemoryBlock& data, int length, juce::MemoryBlock& reply,
                                    int* replyLength, juce::uint8* status) override;

private:
    template <typename F> void callLuaListeners(F&& f)
    {
        for (int i = luaListeners.size() - 1; i >= 0; --i)
        {
            i = juce::jmin(i, luaListeners.size() - 1);
            if (i >= 0)
                f(*luaListeners.getUnchecked(i));
        }
    }

    int serverId = 0;
    juce::CriticalSection keyLock;
    ZUnique32BitID keySource;
    juce::Array<ZLuaNetworkListener*> luaListeners;
};
