#pragma once

#include <juce_core/juce_core.h>

// The file a path names; a relative path counts from the working folder. The utilities take paths
// as text, and an empty path names no file.
inline juce::File zpathToFile(const juce::String& path)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile(path);
}

// The existing file a path names; juce::File() when the path is empty or names no existing file.
inline juce::File zexistingFileAtPath(const juce::String& path)
{
    if (path.isEmpty())
        return {};
    const juce::File file = zpathToFile(path);
    return file.existsAsFile() ? file : juce::File();
}
