#pragma once

#include <juce_core/juce_core.h>

// One downloadable firmware version of one device kind, as the firmware catalogue lists it.
struct ZFirmwareVersionEntry
{
    juce::String name; // the device kind
    juce::String version;
    juce::String localPath; // in the "FirmwareCache" folder of the data folder
    juce::String url;
    juce::String descriptionName; // key of the release-note text
    bool unpack = false;          // the download is a ZIP archive to unpack into the cache
    bool cached = false;          // the local file exists
    bool downloadRequested = false;
};
