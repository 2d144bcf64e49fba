#pragma once

#include <juce_core/juce_core.h>

// Receives one framed message of a user-defined protocol (transport 0 TCP, 1 UDP). Called on the
// transport's reader thread; the bytes belong to the caller and are valid only during the call.
class ZGenericProtocolListener
{
public:
    virtual ~ZGenericProtocolListener() = default;
    virtual void ZincomingGenericMessageHandler(int transport, const juce::String& ipAddress, int port,
                                                const juce::uint8* data, int size) = 0;
};
