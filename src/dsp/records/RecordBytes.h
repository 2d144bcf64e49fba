#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

// Multi-byte values and text fields inside device images: every value big-endian, every text
// field a fixed width of UTF-8 bytes. The 32-bit pair and the text fields are the foundation's
// (foundation/text/ByteFields.h).

void zstoreBE16(std::uint8_t* bytes, std::uint16_t value);
std::uint16_t zreadBE16(const std::uint8_t* bytes);
void zstoreBE64(std::uint8_t* bytes, std::uint64_t value);
