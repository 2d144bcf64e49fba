#pragma once

#include "dsp/records/ZDSPDeviceRecord.h"

#include <memory>
#include <vector>

// The panel images of a touch device, numbered in the order the panel's image items add them. The
// list shares each image's bytes with the item that added it, so a push on a proxy thread keeps
// the bytes alive even when the item is edited or deleted meanwhile.
class ZOstrelPanelImageConfig : public ZDSPDeviceRecord
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<ZOstrelPanelImageConfig>;
    using ImageData = std::shared_ptr<const juce::MemoryBlock>;

    ZOstrelPanelImageConfig() = default;

    void ZclearPanelImages();
    // Appends the image and answers the name it is loaded under on the unit: "PanelImage_" + the new
    // number of images + ".img".
    juce::String zaddPanelImage(ImageData image);

    int ZgetPanelImageCount() const { return static_cast<int>(images.size()); }
    // The image at the index (0 for "PanelImage_1.img"), or null.
    ImageData ZgetPanelImage(int index) const;
    static juce::String zgetPanelImageName(int number);

private:
    std::vector<ImageData> images;
};
