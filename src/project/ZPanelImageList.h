#pragma once

#include <juce_core/juce_core.h>

// The list of panel images a project gathers for the units: takes an image's bytes and answers the
// file name it is stored under (empty when it could not be added).
class ZPanelImageList
{
public:
    virtual ~ZPanelImageList() = default;
    virtual juce::String ZaddPanelImage(const juce::MemoryBlock& imageData) = 0;
};
