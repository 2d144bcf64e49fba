#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>
#include <cstdint>

// Zip archives held in memory or on disk (stored or raw-deflate entries), as firmware packages
// and recovery images arrive.

// The largest entry read into memory. A firmware package never comes near it; a larger declared
// size is a damaged or hostile archive and is refused before anything is allocated.
inline constexpr std::int64_t zmaxZipEntrySize = std::int64_t(512) * 1024 * 1024;

// Whether the bytes open as a zip archive with at least one entry.
bool zisValidZipData(const void* bytes, std::size_t size);

// Reads the first entry into the start of the block, enlarging the block to the entry's size when
// it is smaller (a larger block keeps its size and its later bytes). False, with the block
// untouched, for no entry, an empty or too large entry, or data that does not read completely.
// Bytes that start as a gzip stream are unpacked as one instead, and count as read only when the
// stream's own CRC-32 and size match what came out.
bool zdecompressData(const void* bytes, std::size_t size, juce::MemoryBlock& block);
// The same for the entry of exactly that name (case-sensitive).
bool zreadZipEntry(const void* bytes, std::size_t size, const juce::String& entryName, juce::MemoryBlock& block);

// The entry names in archive order; empty for an empty path, a folder, no file or no archive.
juce::StringArray zlistZipEntryNames(const juce::String& zipPath);

// Writes an archive holding the one file, stored without compression under the file's own name
// (the part after the last "/" or "\"). An existing archive file is replaced, and is left as it
// was when writing fails.
bool zcreateZipWithFile(const juce::String& zipPath, const juce::String& filePath);
