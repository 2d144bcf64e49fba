#pragma once

#include "net/framing/FrameScan.h"

#include <juce_core/juce_core.h>

// The receive buffer of a user-protocol connection (1024 bytes) with its framing: IP (each read is
// one message), stop bytes, or start and stop bytes. A stop- or start-stop-framed message longer
// than the buffer is dropped whole: the reader skips past its stop sequence.
class ZGenericFrameReader
{
public:
    static constexpr int capacity = 1024;

    enum Result
    {
        message,
        needMore,
        tooLong // a message longer than the buffer was dropped
    };

    // frameType is the protocol description's (1 start-stop, 2 stop, 4 IP); others never complete.
    ZGenericFrameReader(int frameType, const juce::MemoryBlock& startBytes, const juce::MemoryBlock& stopBytes);

    juce::uint8* zspace(int& count);
    void zcommit(int count);
    // Takes the next message into out (capacity bytes) and sets length.
    Result ztake(juce::uint8* out, int& length);
    // The window ended without a message: everything buffered goes.
    void zreset();

    int zgetFill() const { return fill; }
    bool zhasReader() const { return frameType == 1 || frameType == 2 || frameType == 4; }

private:
    void drop(int count);

    const int frameType;
    const juce::MemoryBlock start;
    const juce::MemoryBlock stop;
    juce::uint8 buffer[capacity];
    int fill = 0;
    bool skipping = false; // inside an overlong message, until its stop sequence
};
