#pragma once

#include <juce_core/juce_core.h>

// Receives main-family messages a connection read outside a request (and replies to its
// keep-alive). Called on the connection's thread; the block may be larger than the message, and
// is valid only during the call.
class ZQuentaProtocolListener
{
public:
    virtual ~ZQuentaProtocolListener() = default;
    virtual void ZquentaMessageHandler(juce::int64 deviceId, const juce::String& ip, int port,
                                       const juce::MemoryBlock& message, int length) = 0;
};
