#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

// Fixed-width byte fields and byte order of device records. A null pointer makes each function
// do nothing (and return 0 or false).

// Copies min(count, 8) bytes and fills the rest of the 8-byte field with zero bytes.
void zcopyToEightByteField(std::uint8_t* field, const std::uint8_t* bytes, int count);
// The number of leading bytes of the UTF-8 text that fit into width bytes without cutting a
// character: a character that does not fit whole is left out.
int zfittingUTF8Length(const char* utf8, int length, int width);
// Copies the text's UTF-8 bytes into the field, cut at a character boundary, and zero-fills the
// rest; no terminator when the text fills the field. ASCII texts are cut at exactly width bytes.
void zcopyStringToField(std::uint8_t* field, int width, const juce::String& text);
void zreverseBytes4(std::uint8_t* bytes);
void zwriteUInt32LE(std::uint8_t* bytes, std::uint32_t value);
void zwriteUInt32BE(std::uint8_t* bytes, std::uint32_t value);
// The 48-bit value high:low, most significant byte first.
void zwriteUInt48BE(std::uint8_t* bytes, std::uint32_t low, std::uint16_t high);
std::uint32_t zreadUInt32BE(const std::uint8_t* bytes);
bool zequalBytes4(const std::uint8_t* a, const std::uint8_t* b);
