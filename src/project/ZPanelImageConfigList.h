#pragma once

#include "dsp/records/ZOstrelPanelImageConfig.h"
#include "project/ZPanelImageList.h"

// Lets a project's panels add their images to a touch device's panel image list: each image's
// bytes are copied into storage that the list shares, so they outlive an edit of the panel.
class ZPanelImageConfigList : public ZPanelImageList
{
public:
    explicit ZPanelImageConfigList(ZOstrelPanelImageConfig::Ptr config);

    // The image's name on the unit; empty for no list or an empty image.
    juce::String ZaddPanelImage(const juce::MemoryBlock& imageData) override;

private:
    ZOstrelPanelImageConfig::Ptr config;
};
