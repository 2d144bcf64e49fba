#pragma once

#include <cstddef>
#include <cstdint>
#include <juce_core/juce_core.h>

// One fuzz input split for a subsystem's fuzz binary: the first byte chooses the reader
// (`data[0] % readerCount`), the rest is the bytes that reader gets. The first call also sets up
// what every reader expects of a running program: a message thread and a data folder of its own
// (never the user's), removed at exit.
struct ZFuzzInput
{
    ZFuzzInput(const uint8_t* data, size_t size, int readerCount);

    bool zisValid() const { return reader >= 0; } // false for an empty input
    juce::String zasText() const;                 // the bytes as UTF-8 text, as a file reader would see them
    juce::MemoryBlock zasBlock() const { return juce::MemoryBlock(bytes, length); }
    // Writes the bytes to a file of that name in the data folder and returns it (for readers that
    // take only a file).
    juce::File zwriteFile(const juce::String& fileName) const;

    int reader = -1;
    const uint8_t* bytes = nullptr;
    size_t length = 0;
};

// The temporary data folder given to the program for this run.
juce::File zgetFuzzDataFolder();
