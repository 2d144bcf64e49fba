#pragma once

#include <juce_core/juce_core.h>

// Incremental framers over a byte window: each scan answers "a message of n bytes at start",
// "need more" or "bad", and how many bytes from the window's front the caller may drop. They hold
// no socket, so they are tested and fuzzed on plain bytes.
struct ZFrameScan
{
    enum Status
    {
        needMore,
        message,
        bad
    };
    Status status = needMore;
    int start = 0;    // first byte of the message
    int length = 0;   // message length, start and stop bytes included
    int consumed = 0; // bytes from the window's front that are used up (message and what came before)
};

// The main family's ESC (0x1B) ... CR (0x0D) framing: bytes before an ESC belong to no message.
// Without a CR, everything before the ESC is consumed. A run of more than maxLength bytes from the
// ESC without a CR is bad and consumed up to the next ESC.
ZFrameScan zscanQuentaFrame(const juce::uint8* data, int size, int maxLength);

// Stop framing: the message runs from the window's front to the end of the first stop sequence.
ZFrameScan zscanStopFrame(const juce::uint8* data, int size, const juce::uint8* stop, int stopCount);

// Start-stop framing: the message runs from the first start sequence to the end of the first stop
// sequence after it; bytes before the start are consumed with it. Without a start, everything that
// cannot begin one is consumed.
ZFrameScan zscanStartStopFrame(const juce::uint8* data, int size, const juce::uint8* start, int startCount,
                               const juce::uint8* stop, int stopCount);
