/*
 * Reads datagrams of up to 1024 bytes, traces them under the Lua server name and passes them to
 * the processors. The processors call ZincomingUDPMessageHandler, which this class overrides to
 * send every message to the Lua listeners. Each message is tagged with the id set by ZsetServerID.
 */
#include "net/udp/ZUDPLuaServer.h"

#include "net/trace/NetworkTrace.h"
#include "net/udp/UDPConstants.h"

ZUDPLuaServer::ZUDPLuaServer(int port, bool& ok) : ZUDPServer(port, ok) {}

ZUDPLuaServer::~ZUDPLuaServer()
{
    zfinishLoop();
}

void ZUDPLuaServer::ZaddLuaNetworkListener(ZLuaNetworkListener* listener)
{
    if (listener != nullptr)
        luaListeners.addIfNotAlreadyThere(listener);
}

void ZUDPLuaServer::ZremoveLuaNetworkListener(ZLuaNetworkListener* listener)
{
    luaListeners.removeFirstMatchingValue(listener);
}

void ZUDPLuaServer::ZincomingUDPMessageHandler(juce::MemoryBlock& data, juce::uint32 length, bool*)
{
    // Newest listener first; clamping i keeps the index in range if the list shrinks during a
    // call.
    for (int i = luaListeners.size() - 1; i >= 0; --i)
    {
        i = juce::jmin(i, luaListeners.size() - 1);
        if (i >= 0)
            luaListeners.getUnchecked(i)->ZudpServerMessageReceived(serverId.load(), data, static_cast<int>(length));
    }
}

void ZUDPLuaServer::run()
{
    zreadDatagrams("ZUDPLuaServer", readSize, true,
                   [this](const juce::uint8* bytes, int count)
                   {
                       zwriteNetworkTrace(ZUDPConstants::luaServerName, ZgetPort(), traceReceive, bytes,
                                          static_cast<juce::uint32>(count));
                       ZprocessMessage(bytes, count);
                   });
}
