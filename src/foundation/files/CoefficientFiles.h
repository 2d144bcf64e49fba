#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>

// User-supplied data turned into device data: FIR coefficients from a text file, and the wall
// controller's logo bitmap from a picture.

// The logo bitmap: 112 rows of 112 one-bit pixels, 14 bytes a row, leftmost pixel in the top bit,
// a set bit for a dark pixel.
inline constexpr int zlogoSide = 112;
inline constexpr int zlogoBitmapSize = zlogoSide * zlogoSide / 8;

// Reads the numbers of a text file (separated by line ends, blanks or commas) into the block as
// big-endian IEEE single-precision values, replacing its content. On failure errorText receives
// the localised reason: message 401 and the path for an unusable path; message 402 for a file that
// cannot be opened, is empty or holds no number; messages 403, the count and 404 for more numbers
// than maxTaps.
bool zloadFIRCoefficientFile(const juce::String& path, juce::MemoryBlock& coefficients, int maxTaps,
                             juce::String& errorText);

// Appends the logo bitmap of a picture (any format the image loader reads), centred; a pixel is
// dark when its brightest colour component is below half. A picture that does not decode counts
// as empty; one larger than 112 pixels either way appends nothing.
void zcreateIconImageFromData(const void* pictureBytes, std::size_t pictureSize, juce::MemoryBlock& block);
