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

// Outside controllers' lines: from the first byte that is not CR through the next CR. Without a
// CR, the CRs before the start are consumed; a run of more than maxLength bytes is bad and consumed.
ZFrameScan zscanLineFrame(const juce::uint8* data, int size, int maxLength);

// The earlier family's byte frames: 0x04, a big-endian 16-bit length L (0xFFFF: the 32-bit length
// in bytes 21 to 24), ..., 0x05 at L + 1; the frame is L + 2 bytes and its request the L bytes
// before the 0x05. A frame whose last byte is not 0x05 is bad and everything held is consumed; a
// frame longer than maxLength, or bytes before a 0x04, are bad and consumed up to the next 0x04.
ZFrameScan zscanOstrelFrame(const juce::uint8* data, int size, int maxLength);
