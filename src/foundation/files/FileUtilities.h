#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

// Whole-file reads and backup copies.

// Reads a whole, non-empty file into a new byte array that the caller frees with delete[]. On
// failure size is 0, buffer is null and the result is false.
bool zreadFileToBuffer(std::int64_t& size, const juce::String& path, std::uint8_t*& buffer);

// Replaces the block's content by a whole file. An unusable path or a file that cannot be opened
// gives false and errorText = message 401 followed by the full path. An empty file gives true
// and leaves the block as it was.
bool zloadFileToBlock(const juce::String& path, juce::MemoryBlock& block, juce::String& errorText);

// Copies the file to path + "_" + suffix, replacing an older copy. False when the file is missing
// or the copy fails.
bool zbackupFile(const juce::String& path, const juce::String& suffix);
