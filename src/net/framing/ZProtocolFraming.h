#pragma once

#include <juce_core/juce_core.h>

// What the transports read of a user-defined protocol's description: its transport, whether its
// TCP link is kept, its frame type with start and stop bytes, and its UDP server port. The
// description outlives every connection and server that uses it; connections compare
// descriptions by identity (pointer), never by content.
class ZProtocolFraming
{
public:
    // Frame types of a protocol description
    enum FrameType
    {
        frameNone = 0,
        frameStartStop = 1,
        frameStopOnly = 2,
        frameFixedLength = 3,
        frameIP = 4,
        frameLengthInMessage = 5,
        frameLengthStartStop = 6
    };
    // Transports of a protocol description
    enum Transport
    {
        transportTCP = 0,
        transportUDP = 1
    };

    virtual ~ZProtocolFraming() = default;
    virtual int ZgetTransport() const = 0;
    virtual bool ZgetKeepConnection() const = 0;
    virtual int ZgetFrameType() const = 0;
    virtual const juce::MemoryBlock& ZgetStartBytes() const = 0;
    virtual const juce::MemoryBlock& ZgetStopBytes() const = 0;
    // 0 lets the system choose a free port.
    virtual int ZgetUDPServerPort() const = 0;
};
