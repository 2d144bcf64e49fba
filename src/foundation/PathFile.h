#pragma once

#include <juce_core/juce_core.h>

// The file a path names; a relative path counts from the working folder. The utilities take paths
// as text, and an empty path names no file.
inline juce::File zpathToFile(const juce::String& path)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile(path);
}
