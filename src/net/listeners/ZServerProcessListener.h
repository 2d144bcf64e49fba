#pragma once

#include <juce_core/juce_core.h>

// How a server's processor threads report what arrived to their server. replyLength holds the
// reply block's size on entry and the count of reply bytes to send on return (0 for none).
class ZServerProcessListener
{
public:
    virtual ~ZServerProcessListener() = default;
    virtual void ZincomingTCPMessageHandler(int key, juce::MemoryBlock& data, int length, juce::MemoryBlock& reply,
                                            int* replyLength, juce::uint8* status) = 0;
    virtual void ZincomingUDPMessageHandler(juce::MemoryBlock& data, juce::uint32 length, bool* flag) = 0;
};
