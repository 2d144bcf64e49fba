#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

// The earlier family's USB firmware text image: records of L hex characters (2n data characters
// for n bytes, then a two-digit checksum: the sum of the data characters' codes modulo 256), then
// a 14-character trailer that gives the record count, the record length L and two 8-bit values.
// Before sending, a device text is stamped into the decoded image at 0x4000 and 0x4030.

// The size of the decoded image's work area, and the largest image text accepted.
inline constexpr int zfirmwareImageWorkAreaSize = 2101262;
inline constexpr int zfirmwareStampOffset1 = 0x4000;
inline constexpr int zfirmwareStampOffset2 = 0x4030;

// Reads the trailer. False, with nothing written, for a null image or a size below 14 or above the
// work area. A trailer character that is no hex digit counts as 0.
bool zgetHexPairFields(const char* image, int imageSize, std::uint16_t& recordCount, std::uint16_t& recordLength,
                       std::uint8_t& firstValue, std::uint8_t& secondValue);

// Decodes the records, writes the two texts (their bytes, no terminator) at the stamp offsets and
// writes every record back with upper-case digits and a fresh checksum; the trailer stays.
// Refused (false, image untouched) when the records do not fit the image or their bytes do not fit
// the work area, or when the record length is below 2.
bool zpatchFirmwareTextImage(char* image, int imageSize, int recordCount, int recordLength, const juce::String& first,
                             const juce::String& second);
