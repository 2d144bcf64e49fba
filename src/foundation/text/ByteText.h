#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>

// How bytes received from outside (replies, files, device fields) become text without any reader
// walking past them: damaged UTF-8 never reaches the framework's character functions.

// One character per byte (8-bit characters), cut at the first zero byte (e.g. the curl
// connection's responses and event-stream pieces).
juce::String zbytesToByteText(const void* data, size_t size);

// Cut at the first zero byte, then read as UTF-8 when the bytes are valid UTF-8 and one character
// per byte otherwise (e.g. response bodies, the pin file, module names from netlists).
juce::String zbytesToText(const void* data, size_t size);
