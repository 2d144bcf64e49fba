#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

// Segments of the main family's text messages, netlist parameter areas and preset data: a path,
// ":" and a value. A numeric value ends with a carriage return; a string value with NUL and a
// carriage return. Appending to a non-empty buffer turns the previous carriage return into ";".
// Positions and lengths count bytes from the start of the caller's buffer.
namespace ZUtility
{
// The capacity of a main-family message
inline constexpr std::uint32_t messageCapacity = 0x100000;

// Appends path ":" value NUL CR. Fails, writing nothing, for a null buffer or when
// pathLength + position + valueLength + 3 exceeds the capacity (negative counts never fit).
bool ZaddNextStringSegmentToBuffer(char* buffer, std::uint32_t capacity, int& position, const char* path,
                                   int pathLength, const char* value, int valueLength);

// Appends path ":" value CR; the value text is already formatted. Fails like the string writer
// when pathLength + position + valueLength + 2 exceeds the capacity.
bool ZaddNextNumericSegmentToBuffer(char* buffer, std::uint32_t capacity, int& position, const char* path,
                                    int pathLength, const char* value, int valueLength);

// Appends the value as decimal text under the path, in a buffer of messageCapacity bytes.
bool ZaddNumericSegmentToMessage(char* buffer, int& position, const juce::String& path, std::int32_t value);
} // namespace ZUtility

// Reads the segment that starts at position (below end). The results point into the buffer; a
// value of length 0 has a null start. Afterwards position stands past a string value's NUL, or on
// a numeric value's terminator, and past a following ";". A numeric segment ended by a carriage
// return leaves position on it, so the next call fails: that is how the last segment shows.
bool zgetNextMessageSegment(const char* buffer, int end, int& position, const char*& pathStart, int& pathLength,
                            const char*& valueStart, int& valueLength);
