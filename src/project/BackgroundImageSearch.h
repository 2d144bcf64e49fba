#pragma once

#include <juce_core/juce_core.h>

// Where a control panel finds the bytes of its background image. Only bytes that decode as a
// picture are taken, and a name read from a project file can reach nothing outside the data
// folder and the built-in resources.

// The largest background image file taken, in bytes.
constexpr juce::int64 zmaxBackgroundImageBytes = 2097152;

// Replaces data with the file's content when it is a picture of at most the size limit; otherwise
// leaves data as it was and answers false with the reason in message.
bool ZreadBackgroundImageFile(const juce::File& file, juce::MemoryBlock& data, juce::String& message);

// Looks for the image named name: where it points (only when the user has just picked it, reload
// mark set), then in dataFolder, then among the built-in resources. On success data holds the
// bytes and the reload mark is cleared; otherwise message says why and data stays as it was.
bool ZloadBackgroundImageData(const juce::String& name, const juce::File& dataFolder, bool& reloadMark,
                              juce::MemoryBlock& data, juce::String& message);
