#pragma once

#include <juce_graphics/juce_graphics.h>

// One downloadable design template of the design-template catalogue: a ready-made DSP design for
// a device model, with its preview picture.
struct ZDSPDesignEntry
{
    juce::String name; // ends in the supported model in parentheses
    juce::String description;
    juce::String designFilePath; // in the "DSPDesignTemplate" folder of the data folder
    juce::String imageFilePath;
    juce::String downloadUrl;
    juce::String supportedModels; // each in round brackets: (M1)(M2)
    bool downloaded = false;
    bool downloadRequested = false;
    int id = 0;
    bool imageLoaded = false; // the picture came from the image file
    juce::Image image;

    // Loads the picture unless it came from its file already. Without a readable file the built-in
    // placeholder is shown and the next call tries the file again.
    void zloadTemplateImage();
};
