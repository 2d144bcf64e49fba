#include "foundation/catalogues/ZDSPDesignEntry.h"

#include "foundation/resources/ZNamedResource.h"

namespace
{
juce::Image placeholderPicture()
{
    int size = 0;
    const char* data = zgetNamedResource("TemplateNotLoaded_png", size);
    return data != nullptr ? juce::ImageFileFormat::loadFrom(data, (size_t)size) : juce::Image();
}
} // namespace

void ZDSPDesignEntry::zloadTemplateImage()
{
    if (imageLoaded)
        return;

    const juce::File file = imageFilePath.isNotEmpty() ? juce::File(imageFilePath) : juce::File();
    juce::MemoryBlock bytes;
    if (file == juce::File() || !file.existsAsFile() || !file.loadFileAsData(bytes))
    {
        image = placeholderPicture();
        return;
    }
    // Marked loaded even when the bytes are no picture: the file is there and will not improve.
    image = juce::ImageFileFormat::loadFrom(bytes.getData(), bytes.getSize());
    imageLoaded = true;
}
