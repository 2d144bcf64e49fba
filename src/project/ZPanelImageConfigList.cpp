/*
 * Hands a panel image to the shared touch device image list as a shared, immutable copy of its
 * bytes, answering the name under which the list stored it.
 */
#include "project/ZPanelImageConfigList.h"

ZPanelImageConfigList::ZPanelImageConfigList(ZOstrelPanelImageConfig::Ptr imageConfig) : config(std::move(imageConfig))
{
}

juce::String ZPanelImageConfigList::ZaddPanelImage(const juce::MemoryBlock& imageData)
{
    if (config == nullptr || imageData.isEmpty())
        return {};
    return config->zaddPanelImage(std::make_shared<const juce::MemoryBlock>(imageData));
}
