/*
 * Writes and reads path:value segments in a flat character buffer. The writers check room with
 * fits and write through writePathAndValue. They log a warning when the kind of value does not
 * suit the path's target, judged by its first four bytes. The reader finds the colon, then ends
 * the value at a NUL for string targets, or at ";" or a carriage return for the others.
 */
#include "foundation/network/MessageSegments.h"

#include "foundation/logs/ZSystemLog.h"
#include "foundation/text/ZUtilityConstants.h"

#include <cstring>

namespace
{
constexpr char segmentSeparator = ';';
constexpr char lineEnd = '\r';

// Counts are compared as unsigned numbers in 64 bits, so a negative count never fits.
bool fits(std::uint32_t capacity, int position, int pathLength, int valueLength, int overhead)
{
    // Example: position 10, a 5-byte path, a 3-byte value and overhead 3 need 21 bytes.
    const std::uint64_t needed = std::uint64_t(std::uint32_t(pathLength)) + std::uint32_t(position) +
                                 std::uint32_t(valueLength) + std::uint32_t(overhead);
    return needed <= capacity;
}

bool isStringTarget(const char* path, int pathLength)
{
    // Paths shorter than four bytes are never string targets.
    return pathLength >= 4 && (std::memcmp(path, ZUtility::controlTargetPrefix, 4) == 0 ||
                               std::memcmp(path, ZUtility::deviceBlockTargetPrefix, 4) == 0);
}

// Writes path ":" value and returns the index after the value.
int writePathAndValue(char* buffer, int position, const char* path, int pathLength, const char* value, int valueLength)
{
    // The byte before position is the previous segment's carriage return; it becomes ";". A string
    // segment's NUL stays just before it.
    if (position != 0)
        buffer[position - 1] = segmentSeparator;
    std::memcpy(buffer + position, path, size_t(pathLength));
    position += pathLength;
    // The ":" is one of the bytes in the overhead: 3 for a string (":" NUL CR) and 2 for a number
    // (":" CR).
    buffer[position++] = ':';
    if (valueLength > 0)
        std::memcpy(buffer + position, value, size_t(valueLength));
    return position + valueLength;
}
} // namespace

namespace ZUtility
{
bool ZaddNextStringSegmentToBuffer(char* buffer, std::uint32_t capacity, int& position, const char* path,
                                   int pathLength, const char* value, int valueLength)
{
    if (buffer == nullptr || !fits(capacity, position, pathLength, valueLength, 3))
        return false;
    // A device reads string values only from these targets; the segment is still written.
    if (!isStringTarget(path, pathLength))
        zwriteSystemLog(1, "ZUtility::ZaddNextStringSegmentToBuffer: Detected writing non CTL and D_B target as "
                           "string. Warning this can cause error !!!!");
    int end = writePathAndValue(buffer, position, path, pathLength, value, valueLength);
    buffer[end++] = '\0';
    // Example: an empty buffer with path "/ab" and value "xy" gets "/ab:xy", NUL and CR at bytes
    // 0-7, and position becomes 8.
    buffer[end++] = lineEnd;
    position = end;
    return true;
}

bool ZaddNextNumericSegmentToBuffer(char* buffer, std::uint32_t capacity, int& position, const char* path,
                                    int pathLength, const char* value, int valueLength)
{
    if (buffer == nullptr || !fits(capacity, position, pathLength, valueLength, 2))
        return false;
    if (isStringTarget(path, pathLength))
        zwriteSystemLog(1, "Detected writing numeric data to CTL and D_B target. Warning this can cause error !!!!");
    int end = writePathAndValue(buffer, position, path, pathLength, value, valueLength);
    buffer[end++] = lineEnd;
    position = end;
    return true;
}

bool ZaddNumericSegmentToMessage(char* buffer, int& position, const juce::String& path, std::int32_t value)
{
    const juce::String valueText(value);
    // Assumes the caller's buffer holds messageCapacity bytes.
    return ZaddNextNumericSegmentToBuffer(buffer, messageCapacity, position, path.toRawUTF8(),
                                          int(path.getNumBytesAsUTF8()), valueText.toRawUTF8(),
                                          int(valueText.getNumBytesAsUTF8()));
}
} // namespace ZUtility

bool zgetNextMessageSegment(const char* buffer, int end, int& position, const char*& pathStart, int& pathLength,
                            const char*& valueStart, int& valueLength)
{
    pathStart = nullptr;
    pathLength = 0;
    valueStart = nullptr;
    valueLength = 0;

    // A segment must start with "/"; this is also how the reader stops on a trailing carriage
    // return.
    if (buffer == nullptr || position < 0 || position >= end || buffer[position] != '/')
        return false;

    int colon = position + 1;
    for (;; ++colon)
    {
        // A ";" or carriage return before any colon means there is no segment here. The path
        // length counts the "/" but not the ":".
        if (colon >= end || buffer[colon] == segmentSeparator || buffer[colon] == lineEnd)
            return false;
        if (buffer[colon] == ':')
            break;
    }

    const int foundPathLength = colon - position;
    const int first = colon + 1;
    int terminator = first;
    int next = 0;
    if (isStringTarget(buffer + position, foundPathLength))
    {
        // The last byte of the buffer is never part of a string value.
        while (terminator < end - 1 && buffer[terminator] != '\0')
            ++terminator;
        // If no NUL is found, the terminator stops at end - 1 and position goes to end. Otherwise
        // next lands on the byte after the NUL: a ";" that is skipped, or the final carriage
        // return.
        next = std::min(terminator + 1, end);
    }
    else
    {
        while (terminator < end && buffer[terminator] != segmentSeparator && buffer[terminator] != lineEnd)
            ++terminator;
        // A numeric value that runs to end without a terminator is refused.
        if (terminator >= end)
            return false;
        next = terminator;
    }
    if (next < end && buffer[next] == segmentSeparator)
        ++next;

    pathStart = buffer + position;
    pathLength = foundPathLength;
    valueLength = std::max(0, terminator - first);
    valueStart = valueLength > 0 ? buffer + first : nullptr;
    position = next;
    return true;
}
