#pragma once

// The script functions the Lua host calls for each operation of ZLuaNetworkListener.
namespace LuaNetworkCallbackNames
{
inline constexpr const char* tcpServerConnectionCreated = "LuaTCPServerConnectionCreatedCallback";
inline constexpr const char* tcpServerConnectionClosed = "LuaTCPServerConnectionClosedCallback";
inline constexpr const char* tcpServerMessageReceived = "LuaTCPServerMessageReceivedCallback";
inline constexpr const char* tcpClientMessageReceived = "LuaTCPClientMessageReceivedCallback";
inline constexpr const char* udpServerMessageReceived = "LuaUDPServerMessageReceivedCallback";
} // namespace LuaNetworkCallbackNames
