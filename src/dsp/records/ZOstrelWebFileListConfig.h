#pragma once

#include "dsp/records/ZDSPDeviceRecord.h"

// The files of a device's web panel: page pairs (the generated file and its name on the unit, e.g.
// "index.html") and resource pairs (a built-in style or script and its path on the unit, e.g.
// "styles/x.css"). Entries at the same position of a pair's two lists belong together.
class ZOstrelWebFileListConfig : public ZDSPDeviceRecord
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<ZOstrelWebFileListConfig>;

    ZOstrelWebFileListConfig() = default;

    void ZaddPageFile(const juce::String& first, const juce::String& second);
    void ZaddResourceFile(const juce::String& first, const juce::String& second);
    // Empties all four lists.
    void ZclearFileList();

    const juce::StringArray& ZgetPageFirstTexts() const { return pageFirst; }
    const juce::StringArray& ZgetPageSecondTexts() const { return pageSecond; }
    const juce::StringArray& ZgetResourceFirstTexts() const { return resourceFirst; }
    const juce::StringArray& ZgetResourceSecondTexts() const { return resourceSecond; }
    int ZgetPageFileCount() const { return pageFirst.size(); }
    int ZgetResourceFileCount() const { return resourceFirst.size(); }

private:
    juce::StringArray pageFirst, pageSecond, resourceFirst, resourceSecond;
};
