#pragma once

#include <juce_core/juce_core.h>

// How the Lua network transports report to the Lua driver processor, which calls the script
// function named in LuaNetworkCallbackNames.h for each operation. Bytes are valid only during the call.
class ZLuaNetworkListener
{
public:
    virtual ~ZLuaNetworkListener() = default;
    virtual void ZtcpServerConnectionCreated(int serverId, int connectionId) = 0;
    virtual void ZtcpServerConnectionClosed(int serverId, int connectionId) = 0;
    virtual void ZtcpServerMessageReceived(int serverId, int connectionId, const juce::MemoryBlock& data, int size) = 0;
    virtual void ZtcpClientMessageReceived(int clientId, const juce::uint8* data, int size) = 0;
    virtual void ZudpServerMessageReceived(int serverId, const juce::MemoryBlock& data, int size) = 0;
};
