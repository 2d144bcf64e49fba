#pragma once

#include "net/tcp/ZTCPGenericClientConnection.h"

// The user-protocol connection without a protocol description, for the control-logic and Lua
// clients: every arrival within one silent 10 ms poll is one message; no request and reply.
class ZTCPControllerClientConnection : public ZTCPGenericClientConnection
{
public:
    ZTCPControllerClientConnection(const juce::String& ipAddress, int port);

private:
    using ZTCPGenericClientConnection::ZsendMessageAndGetReply;
};
