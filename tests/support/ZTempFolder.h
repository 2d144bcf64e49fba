#pragma once

#include <juce_core/juce_core.h>

// A fresh folder under the system's temporary folder, deleted with everything in it at the end
// of its scope.
class ZTempFolder
{
public:
    ZTempFolder();
    ~ZTempFolder();

    const juce::File& zgetFolder() const { return folder; }
    juce::File zgetChild(const juce::String& relativePath) const { return folder.getChildFile(relativePath); }
    // Writes text to a file below the folder, making missing folders; returns the file.
    juce::File zwriteFile(const juce::String& relativePath, const juce::String& text) const;

private:
    juce::File folder;
};
