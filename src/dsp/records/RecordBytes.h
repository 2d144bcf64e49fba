#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

// Multi-byte values and text fields inside device images: every value big-endian, every text
// field a fixed width of UTF-8 bytes. The 32-bit pair is the foundation's (foundation/text/ByteFields.h).

void zstoreBE16(std::uint8_t* bytes, std::uint16_t value);
std::uint16_t zreadBE16(const std::uint8_t* bytes);
void zstoreBE64(std::uint8_t* bytes, std::uint64_t value);

// The number of leading bytes of the UTF-8 text that fit into width bytes without cutting a
// character: a character that does not fit whole is left out.
int zfittingUTF8Length(const char* utf8, int length, int width);

// Copies the text's UTF-8 bytes into the field, cut at a character boundary, and zero-fills the
// rest; no terminator when the text fills the field. ASCII texts are cut at exactly width bytes.
void zcopyTextToField(std::uint8_t* field, int width, const juce::String& text);
