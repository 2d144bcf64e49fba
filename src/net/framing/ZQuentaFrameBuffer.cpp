/*
 * Holds the main family's received bytes in a heap block that grows and shrinks. zspace doubles a
 * full buffer, from 1024 bytes up to maxCapacity, and ztake cuts messages from the front with
 * zscanQuentaFrame. Each growth arms a countdown of ten messages that leave the buffer empty; at
 * zero the block returns to 1024 bytes.
 */
#include "net/framing/ZQuentaFrameBuffer.h"

#include <cstring>

ZQuentaFrameBuffer::ZQuentaFrameBuffer()
{
    resize(initialCapacity);
    shrinkCountdown = -1;
}

void ZQuentaFrameBuffer::resize(int size)
{
    data.realloc(static_cast<size_t>(size));
    capacity = size;
    // Keeps buffered within the new capacity when shrinking.
    buffered = juce::jmin(buffered, capacity);
}

void ZQuentaFrameBuffer::zreserve(int size)
{
    if (size > capacity)
    {
        resize(juce::jmin(size, maxCapacity));
        shrinkCountdown = shrinkAfterMessages;
    }
}

juce::uint8* ZQuentaFrameBuffer::zspace(int& count)
{
    if (buffered == capacity && capacity < maxCapacity)
    {
        resize(juce::jmin(capacity * 2, maxCapacity));
        shrinkCountdown = shrinkAfterMessages;
    }
    count = capacity - buffered;
    return data + buffered;
}

void ZQuentaFrameBuffer::zcommit(int count)
{
    buffered = juce::jlimit(0, capacity, buffered + count);
}

ZQuentaFrameBuffer::Result ZQuentaFrameBuffer::ztake(juce::MemoryBlock& out, int& length)
{
    // Only a full buffer at its largest makes an open run too long.
    const int maxLength = buffered == maxCapacity ? maxCapacity - 1 : maxCapacity;
    const ZFrameScan scan = zscanQuentaFrame(data, buffered, maxLength);
    const int rest = buffered - scan.consumed;
    if (scan.status == ZFrameScan::message)
    {
        if (out.getSize() < static_cast<size_t>(scan.length))
            out.setSize(static_cast<size_t>(scan.length));
        out.copyFrom(data + scan.start, 0, static_cast<size_t>(scan.length));
        length = scan.length;
    }
    // Consumed bytes go in every case, including the junk before an ESC on needMore.
    if (rest > 0)
        std::memmove(data, data + scan.consumed, static_cast<size_t>(rest));
    buffered = rest;
    if (scan.status == ZFrameScan::bad)
        return dropped;
    if (scan.status != ZFrameScan::message)
        return needMore;
    if (buffered == 0)
    {
        if (shrinkCountdown >= 0)
            --shrinkCountdown;
        // The countdown counts only messages that leave nothing buffered; at 0 it is disarmed
        // again with -1.
        if (capacity > initialCapacity && shrinkCountdown == 0)
        {
            resize(initialCapacity);
            shrinkCountdown = -1;
        }
    }
    return message;
}
