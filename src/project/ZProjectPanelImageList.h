#pragma once

#include "project/ZPanelImageList.h"

#include <vector>

// The panel images a project gathers for one unit's panel file: each image added is numbered from
// 1 in the order it came and stored as "PanelImage_<n>.img". Like the unit's own image list, it
// refers to the images' bytes without owning them: their holders (backgrounds, image items,
// buttons) must stay alive and unchanged until the list has been used or cleared.
class ZProjectPanelImageList : public ZPanelImageList
{
public:
    juce::String ZaddPanelImage(const juce::MemoryBlock& imageData) override;
    void ZclearPanelImages();

    int ZgetNumPanelImages() const { return static_cast<int>(images.size()); }
    // Null for an index out of range; index 0 holds "PanelImage_1.img".
    const juce::MemoryBlock* ZgetPanelImage(int index) const;
    // The file name under which the image numbered `number` (from 1) is stored.
    static juce::String zgetPanelImageFileName(int number);

private:
    std::vector<const juce::MemoryBlock*> images;
};
