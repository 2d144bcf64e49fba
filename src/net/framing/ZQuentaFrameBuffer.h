#pragma once

#include "net/framing/FrameScan.h"

#include <juce_core/juce_core.h>

// The main family's receive buffer: ESC..CR messages taken from the front, 1024 bytes at first,
// doubled while one message does not fit (up to maxCapacity), and cut back to 1024 bytes after
// about ten further messages that leave it empty.
class ZQuentaFrameBuffer
{
public:
    static constexpr int initialCapacity = 1024;
    // Above the largest frame a unit sends: a 1 MiB file block in its binary encoding with path
    // and framing.
    static constexpr int maxCapacity = 4 * 1024 * 1024;
    static constexpr int shrinkAfterMessages = 10;

    enum Result
    {
        message,
        needMore,
        dropped // a run without CR longer than maxCapacity, dropped up to the next ESC
    };

    ZQuentaFrameBuffer();

    // Where received bytes go and how many fit; grows a full buffer first when it may.
    juce::uint8* zspace(int& count);
    void zcommit(int count);
    // Grows to at least this size (the caller's message block is larger).
    void zreserve(int size);

    // Takes the next complete message into out (resized when smaller) and sets length.
    Result ztake(juce::MemoryBlock& out, int& length);
    // Throws away everything buffered.
    void zdiscard() { buffered = 0; }

    int zgetCapacity() const { return capacity; }
    int zgetBuffered() const { return buffered; }
    int zgetShrinkCountdown() const { return shrinkCountdown; }

private:
    void resize(int size);

    juce::HeapBlock<juce::uint8> data;
    int capacity = 0;
    int buffered = 0;
    int shrinkCountdown = -1;
};
