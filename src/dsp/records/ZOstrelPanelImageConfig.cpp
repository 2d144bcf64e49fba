/*
 * Keeps the images as shared pointers in the order added, so number n is at index n - 1.
 */
#include "dsp/records/ZOstrelPanelImageConfig.h"

void ZOstrelPanelImageConfig::ZclearPanelImages()
{
    // Swapping with an empty vector releases the storage as well as the pointers.
    std::vector<ImageData>().swap(images);
}

juce::String ZOstrelPanelImageConfig::zaddPanelImage(ImageData image)
{
    images.push_back(std::move(image));
    // The name uses the new count, so the first image added is "PanelImage_1.img".
    return zgetPanelImageName(static_cast<int>(images.size()));
}

ZOstrelPanelImageConfig::ImageData ZOstrelPanelImageConfig::ZgetPanelImage(int index) const
{
    // Any index out of range, negative ones included, gives null.
    if (index < 0 || index >= static_cast<int>(images.size()))
        return nullptr;
    return images[size_t(index)];
}

juce::String ZOstrelPanelImageConfig::zgetPanelImageName(int number)
{
    return "PanelImage_" + juce::String(number) + ".img";
}
