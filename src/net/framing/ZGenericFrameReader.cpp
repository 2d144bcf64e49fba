/*
 * Buffers one user-protocol connection's bytes in a fixed array and frames them by the
 * description's frame type. The caller writes into zspace, reports the count with zcommit, then
 * calls ztake until it stops returning message. A start-stop or stop message that fills the buffer
 * is thrown away, and skipping then discards input through its stop sequence before framing
 * resumes.
 */
#include "net/framing/ZGenericFrameReader.h"

#include <cstring>

ZGenericFrameReader::ZGenericFrameReader(int type, const juce::MemoryBlock& startBytes,
                                         const juce::MemoryBlock& stopBytes)
    : frameType(type), start(startBytes), stop(stopBytes)
{
}

juce::uint8* ZGenericFrameReader::zspace(int& count)
{
    // The buffer never grows: when it is full, count is 0.
    count = capacity - fill;
    return buffer + fill;
}

void ZGenericFrameReader::zcommit(int count)
{
    fill = juce::jlimit(0, capacity, fill + count);
}

void ZGenericFrameReader::zreset()
{
    fill = 0;
    skipping = false;
}

// Moves the kept tail to the front, so scans always start at buffer[0].
void ZGenericFrameReader::drop(int count)
{
    count = juce::jlimit(0, fill, count);
    if (count < fill)
        std::memmove(buffer, buffer + count, static_cast<size_t>(fill - count));
    fill -= count;
}

ZGenericFrameReader::Result ZGenericFrameReader::ztake(juce::uint8* out, int& length)
{
    const auto* stopData = static_cast<const juce::uint8*>(stop.getData());
    const int stopCount = static_cast<int>(stop.getSize());
    if (skipping)
    {
        // The tail of an overlong message goes up to and including its stop sequence.
        const ZFrameScan scan = zscanStopFrame(buffer, fill, stopData, stopCount);
        if (scan.status != ZFrameScan::message)
        {
            // Keeps the last stopCount - 1 bytes, since a stop sequence cut between reads may end
            // there. With a 2-byte stop in a full buffer, 1023 bytes go and 1 stays.
            drop(fill - juce::jmax(0, stopCount - 1));
            return needMore;
        }
        // The bytes after the overlong message's stop are framed in this same call.
        drop(scan.consumed);
        skipping = false;
    }
    if (fill == 0)
        return needMore;

    ZFrameScan scan;
    switch (frameType)
    {
    // IP framing: everything buffered is one message.
    case 4:
        scan.status = ZFrameScan::message;
        scan.length = scan.consumed = fill;
        break;
    case 2:
        scan = zscanStopFrame(buffer, fill, stopData, stopCount);
        break;
    case 1:
        scan = zscanStartStopFrame(buffer, fill, static_cast<const juce::uint8*>(start.getData()),
                                   static_cast<int>(start.getSize()), stopData, stopCount);
        break;
    default:
        // Unknown frame types consume nothing, so their bytes stay and fill the buffer.
        return needMore;
    }
    if (scan.status == ZFrameScan::message)
    {
        // out must hold capacity bytes; length is at most fill, which is at most capacity.
        std::memcpy(out, buffer + scan.start, static_cast<size_t>(scan.length));
        length = scan.length;
        drop(scan.consumed);
        return message;
    }
    // Bytes before a start sequence are dropped even when no message is complete.
    drop(scan.consumed);
    if (fill == capacity)
    {
        // No stop in a full buffer: the message cannot fit.
        fill = 0;
        skipping = true;
        return tooLong;
    }
    return needMore;
}
