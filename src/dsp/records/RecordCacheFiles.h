#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

// Reading a record's cache file whole, its length bounded before anything is allocated.

// The largest cache file read whole (a schematic file is far smaller).
inline constexpr std::int64_t zmaxRecordCacheFileSize = std::int64_t(256) * 1024 * 1024;

// Replaces bytes by the rest of the stream; false, with an ERROR line naming the class and bytes
// unchanged, when the stream holds more than maxSize bytes or cannot be read whole.
bool zreadWholeCacheStream(juce::InputStream& stream, std::int64_t maxSize, const char* className,
                           juce::MemoryBlock& bytes);
