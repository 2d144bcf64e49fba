#pragma once

#include <juce_core/juce_core.h>

#include <functional>

// How the project writes files of fixed names that devices take from the data folder: into a
// temporary file, then over the target in one step, with an inter-process lock named after the
// temporary file held throughout, so that two running instances never interleave one file.

enum class ZFileWriteResult
{
    written,
    cannotCreate, // the temporary file could not be made (or the lock not taken)
    writeFailed,  // the writer said false or threw
    replaceFailed // the target could not be replaced; it stays as it was
};

// The data folder's file of that name.
juce::File zgetDataFolderFile(const juce::String& fileName);

// Writes through temp; keepTemp leaves the temporary file in place afterwards.
ZFileWriteResult zwriteFileThroughTemp(const juce::File& temp, const juce::File& target, bool keepTemp,
                                       const std::function<bool(juce::OutputStream&)>& write);
