/*
 * Frames messages out of a caller's byte window without copying: each scanner returns a ZFrameScan
 * telling where a message lies, or that more bytes are needed, or that a run is bad. Every result
 * also carries how many bytes the caller may drop from the front. The local helpers find bytes or
 * sequences, and build the two common results: messageAt consumes everything up to the message's
 * end, and needMoreAfter keeps the window from a given point on. The scanners are independent of
 * one another and keep no state between calls.
 */
#include "net/framing/FrameScan.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr juce::uint8 esc = 0x1B;
constexpr juce::uint8 cr = 0x0D;

// Position of the first whole sequence at or after from, or -1. An empty sequence matches at from.
int findSequence(const juce::uint8* data, int size, int from, const juce::uint8* sequence, int count)
{
    for (int i = from; i <= size - count; ++i)
        if (count <= 0 || std::memcmp(data + i, sequence, static_cast<size_t>(count)) == 0)
            return i;
    return -1;
}

int findByte(const juce::uint8* data, int size, int from, juce::uint8 byte)
{
    if (from >= size)
        return -1;
    const auto* found =
        static_cast<const juce::uint8*>(std::memchr(data + from, byte, static_cast<size_t>(size - from)));
    return found != nullptr ? static_cast<int>(found - data) : -1;
}

// Consuming up to end also drops every byte before start, together with the message.
ZFrameScan messageAt(int start, int end)
{
    ZFrameScan scan;
    scan.status = ZFrameScan::message;
    scan.start = start;
    scan.length = end - start;
    scan.consumed = end;
    return scan;
}

// A negative keep point (a start longer than the window) clamps to 0, so nothing is dropped.
ZFrameScan needMoreAfter(int consumed)
{
    ZFrameScan scan;
    scan.consumed = std::max(consumed, 0);
    return scan;
}
} // namespace

ZFrameScan zscanQuentaFrame(const juce::uint8* data, int size, int maxLength)
{
    // An empty window gives the default result: needMore with nothing consumed.
    if (data == nullptr || size <= 0)
        return {};
    const int start = findByte(data, size, 0, esc);
    if (start < 0)
        return needMoreAfter(size);
    const int end = findByte(data, size, start + 1, cr);
    // Example: bytes "ab", ESC, "x", CR give start 2, end 4, a message of 3 bytes at 2, and 5
    // bytes consumed.
    if (end >= 0)
        return messageAt(start, end + 1);
    // Without a CR the bytes before the ESC are dropped; for "ab", ESC, "xy" that is 2 bytes, and
    // the caller waits for more.
    if (size - start <= maxLength)
        return needMoreAfter(start);
    // A run this long without a CR is no message of this family: resume at the next ESC.
    ZFrameScan scan;
    scan.status = ZFrameScan::bad;
    scan.start = start;
    scan.length = size - start;
    const int next = findByte(data, size, start + 1, esc);
    scan.consumed = next >= 0 ? next : size;
    return scan;
}

ZFrameScan zscanStopFrame(const juce::uint8* data, int size, const juce::uint8* stop, int stopCount)
{
    if (data == nullptr || size <= 0)
        return {};
    if (stop == nullptr || stopCount <= 0)
        return needMoreAfter(size); // without a stop sequence nothing ever completes
    const int found = findSequence(data, size, 0, stop, stopCount);
    // The message always starts at the window's front; with no stop found, nothing is consumed and
    // the whole window is kept.
    return found >= 0 ? messageAt(0, found + stopCount) : needMoreAfter(0);
}

ZFrameScan zscanStartStopFrame(const juce::uint8* data, int size, const juce::uint8* start, int startCount,
                               const juce::uint8* stop, int stopCount)
{
    if (data == nullptr || size <= 0)
        return {};
    if (start == nullptr)
        startCount = 0;
    const int begin = findSequence(data, size, 0, start, startCount);
    // Example: with a 2-byte start in 10 bytes, 9 are consumed and the last byte is kept in case
    // it is the start's first half.
    if (begin < 0)
        return needMoreAfter(size - (startCount - 1)); // keep what may be a start cut in two
    if (stop == nullptr || stopCount <= 0)
        return needMoreAfter(begin);
    // The stop search begins after the start, so a stray stop byte before it is dropped.
    const int found = findSequence(data, size, begin + startCount, stop, stopCount);
    return found >= 0 ? messageAt(begin, found + stopCount) : needMoreAfter(begin);
}

ZFrameScan zscanLineFrame(const juce::uint8* data, int size, int maxLength)
{
    if (data == nullptr || size <= 0)
        return {};
    // Leading CRs are skipped; a window of nothing but CRs is consumed whole.
    int start = 0;
    while (start < size && data[start] == cr)
        ++start;
    if (start == size)
        return needMoreAfter(size);
    const int end = findByte(data, size, start + 1, cr);
    if (end >= 0)
        return messageAt(start, end + 1);
    // Unlike the ESC framing, a bad line is consumed to the window's end, with no search for a
    // next start.
    if (size - start <= maxLength)
        return needMoreAfter(start);
    ZFrameScan scan;
    scan.status = ZFrameScan::bad;
    scan.start = start;
    scan.length = size - start;
    scan.consumed = size;
    return scan;
}

ZFrameScan zscanOstrelFrame(const juce::uint8* data, int size, int maxLength)
{
    constexpr juce::uint8 frameStart = 0x04, frameEnd = 0x05;
    if (data == nullptr || size <= 0)
        return {};
    // Drops the bytes before the next 0x04 at or after from, reporting them as a bad run of that
    // length.
    const auto resync = [&](int from)
    {
        ZFrameScan scan;
        scan.status = ZFrameScan::bad;
        const int next = findByte(data, size, from, frameStart);
        scan.consumed = next >= 0 ? next : size;
        scan.length = scan.consumed;
        return scan;
    };
    if (data[0] != frameStart)
        return resync(1);
    // Three bytes are needed for the start byte and the 16-bit length; until then nothing is
    // consumed.
    if (size < 3)
        return {};
    juce::uint64 length = static_cast<juce::uint64>(data[1]) << 8 | data[2];
    if (length == 0xFFFF)
    {
        // The 32-bit length sits in bytes 21 to 24, so 25 bytes must have arrived before it can be
        // read.
        if (size < 25)
            return {};
        length = static_cast<juce::uint64>(data[21]) << 24 | static_cast<juce::uint64>(data[22]) << 16 |
                 static_cast<juce::uint64>(data[23]) << 8 | data[24];
    }
    // Checked before anything waits for (or allocates) that many bytes.
    const juce::uint64 frameSize = length + 2;
    // The 64-bit sum cannot overflow, and once frameSize is at most maxLength, the int cast below
    // is in range. A negative maxLength counts as 0.
    if (frameSize > static_cast<juce::uint64>(juce::jmax(0, maxLength)))
        return resync(1);
    if (static_cast<juce::uint64>(size) < frameSize)
        return {};
    // Example: length bytes 00 03 give frameSize 5, so index 4 must hold 0x05 and the message is
    // those 5 bytes.
    const int frameEndAt = static_cast<int>(frameSize) - 1;
    if (data[frameEndAt] != frameEnd)
    {
        ZFrameScan scan;
        scan.status = ZFrameScan::bad;
        scan.length = scan.consumed = size;
        return scan;
    }
    return messageAt(0, frameEndAt + 1);
}
