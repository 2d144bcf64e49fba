#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>
#include <cstdint>

// Reading firmware files whole, with their size bounded before anything is allocated, and the
// checks that the firmware formats carry: a CRC-32 over everything after it and a length field.
// They only show that an image arrived whole; they say nothing about where it came from.

enum class ZFirmwareFileRead
{
    ok,
    notFound, // empty path, a folder or no file
    notOpened,
    tooLarge, // above zmaxFirmwareFileSize
    shortRead
};

// Replaces bytes by the whole file unless the result is not ok (then bytes stay as they were).
ZFirmwareFileRead zreadFirmwareFileBytes(const juce::String& path, juce::MemoryBlock& bytes);

// The standard CRC-32 (as zlib and Ethernet give it, final inversion included).
std::uint32_t zfirmwareCRC32(const void* bytes, std::size_t length);

// Whether the big-endian number in the first four bytes is the CRC-32 of every later byte; false
// for fewer than four bytes.
bool zhasLeadingCRC32(const std::uint8_t* bytes, std::size_t length);

// The 16-bit file identifier at offsets 4 and 5 (high byte first) of a firmware or recovery file
// whose CRC-32 is right; 0 for a wrong CRC, a file too short to hold one, or a file that cannot be
// read.
std::uint16_t zgetFirmwareFileID(const juce::String& path);
