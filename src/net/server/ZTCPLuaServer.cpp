/*
 * Adapts the TCP server to Lua drivers. Creating a processor also draws a connection key and tells
 * each Lua listener about it. Removing one tells the listeners of the close and then returns the
 * key. Requests are forwarded with the server id and key, and the reply arguments are left
 * untouched. serverId stays 0 until ZsetServerID is called.
 */
#include "net/server/ZTCPLuaServer.h"

ZTCPLuaServer::ZTCPLuaServer(int port, bool& ok) : ZTCPServer(port, kindController, ok) {}

ZTCPLuaServer::~ZTCPLuaServer()
{
    // The accept thread calls this class's factory: it ends before this part goes.
    if (isThreadRunning())
    {
        ZstopServer();
        signalThreadShouldExit();
        waitForThreadToExit(-1);
    }
}

void ZTCPLuaServer::ZaddLuaNetworkListener(ZLuaNetworkListener* listener)
{
    if (listener != nullptr)
        luaListeners.addIfNotAlreadyThere(listener);
}

void ZTCPLuaServer::ZremoveLuaNetworkListener(ZLuaNetworkListener* listener)
{
    luaListeners.removeFirstMatchingValue(listener);
}

ZTCPProcessor* ZTCPLuaServer::ZcreateProcessor(std::unique_ptr<juce::StreamingSocket> socket)
{
    // As in the base: the processor stays alive through the listener calls.
    const juce::ScopedLock serverGuard(serverLock);
    ZTCPProcessor* processor = ZTCPServer::ZcreateProcessor(std::move(socket));
    if (processor == nullptr)
        return nullptr;
    int key = 0;
    {
        const juce::ScopedLock lock(keyLock);
        // keyLock guards keySource in both creation and removal.
        key = static_cast<int>(keySource.ZgetNextID(processor));
    }
    processor->ZsetConnectionKey(key);
    callLuaListeners([&](ZLuaNetworkListener& l) { l.ZtcpServerConnectionCreated(serverId, key); });
    return processor;
}

void ZTCPLuaServer::zremoveProcessor(ZTCPProcessor* processor)
{
    if (processor == nullptr)
        return;
    // The key is read before the base removes the processor. It is released only after the
    // listeners have heard of the close, so a new connection cannot reuse it while they run.
    const int key = processor->ZgetConnectionKey();
    ZTCPServer::zremoveProcessor(processor);
    callLuaListeners([&](ZLuaNetworkListener& l) { l.ZtcpServerConnectionClosed(serverId, key); });
    const juce::ScopedLock lock(keyLock);
    keySource.ZreleaseID(static_cast<juce::uint32>(key));
}

void ZTCPLuaServer::ZincomingTCPMessageHandler(int key, juce::MemoryBlock& data, int length, juce::MemoryBlock&, int*,
                                               juce::uint8*)
{
    callLuaListeners([&](ZLuaNetworkListener& l) { l.ZtcpServerMessageReceived(serverId, key, data, length); });
}
