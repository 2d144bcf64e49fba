#pragma once

#include <juce_core/juce_core.h>

// Sends the system log to a file of its own for its lifetime, at the given threshold, and reads
// back what was written since it began. Restores the log's settings afterwards.
class ZLogCapture
{
public:
    explicit ZLogCapture(int threshold = 1);
    ~ZLogCapture();

    // The text of each line, after the time stamp and level.
    juce::StringArray zmessages() const;
    // The level names of each line ("ERROR  ", "WARNING").
    juce::StringArray zlevels() const;

private:
    juce::StringArray zlines() const;

    juce::File folder;
    juce::String savedDataFolder;
    bool savedLogToFile;
    int savedThreshold;
};
