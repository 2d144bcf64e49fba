#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>

// How received HTTP bytes become text.

// One character per byte (8-bit characters), cut at the first zero byte: the curl connection's
// responses and event-stream pieces.
juce::String zbytesToByteText(const void* data, size_t size);

// Cut at the first zero byte, then read as UTF-8 when the bytes are valid UTF-8 and one character
// per byte otherwise: the URL client's response bodies, the pin file.
juce::String zdecodeResponseBody(const void* data, size_t size);
