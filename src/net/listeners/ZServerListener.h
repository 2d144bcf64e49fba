#pragma once

#include <juce_core/juce_core.h>

class ZTCPProcessor;

// Consumes what the UDP and TCP servers receive, and hears of TCP connections coming and going.
// Called on the servers' worker threads, without a lock of the transport.
class ZServerListener
{
public:
    virtual ~ZServerListener() = default;
    virtual void ZtcpConnectionCreatedHandler(ZTCPProcessor* processor, int peerPort) = 0;
    virtual void ZtcpConnectionRemovedHandler(ZTCPProcessor* processor, int peerPort) = 0;
    virtual void ZtcpMessageHandler(int key, juce::MemoryBlock& data, int length, juce::MemoryBlock& reply,
                                    int* replyLength, juce::uint8* status) = 0;
    virtual void ZudpMessageHandler(juce::MemoryBlock& data, juce::uint32 length, bool* flag) = 0;
};
