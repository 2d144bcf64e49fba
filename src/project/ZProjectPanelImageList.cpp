/*
 * Records borrowed pointers to image bytes in arrival order and names each image by its position
 * counted from 1.
 */
#include "project/ZProjectPanelImageList.h"

juce::String ZProjectPanelImageList::ZaddPanelImage(const juce::MemoryBlock& imageData)
{
    // The name uses the count after the push, so the first image becomes "PanelImage_1.img".
    images.push_back(&imageData);
    return zgetPanelImageFileName(ZgetNumPanelImages());
}

void ZProjectPanelImageList::ZclearPanelImages()
{
    images.clear();
    images.shrink_to_fit();
}

const juce::MemoryBlock* ZProjectPanelImageList::ZgetPanelImage(int index) const
{
    return index >= 0 && index < ZgetNumPanelImages() ? images[static_cast<size_t>(index)] : nullptr;
}

juce::String ZProjectPanelImageList::zgetPanelImageFileName(int number)
{
    return "PanelImage_" + juce::String(number) + ".img";
}
