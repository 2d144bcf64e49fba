#include "export/DXFImages.h"

#include "export/DXFRecords.h"
#include "foundation/logs/ZSystemLog.h"
#include "foundation/resources/ZNamedResource.h"

#include <juce_graphics/juce_graphics.h>

#include <memory>
#include <vector>

namespace
{
std::vector<std::unique_ptr<ZDXFImageEntry>>& imageList()
{
    static std::vector<std::unique_ptr<ZDXFImageEntry>> list;
    return list;
}

// The entry's bytes: the caller's block, else the built-in resource of its name.
bool pictureBytes(const ZDXFImageEntry& entry, const void*& data, size_t& size)
{
    if (entry.data != nullptr)
    {
        data = entry.data->getData();
        size = entry.data->getSize();
        return true;
    }
    int resourceSize = 0;
    data = zgetNamedResource(entry.name.toRawUTF8(), resourceSize);
    size = static_cast<size_t>(resourceSize);
    return data != nullptr;
}

juce::Point<int> pixelSizeOf(const ZDXFImageEntry& entry)
{
    const void* data = nullptr;
    size_t size = 0;
    return pictureBytes(entry, data, size) ? zgetDXFPicturePixelSize(data, size) : juce::Point<int>();
}

// A picture's name becomes a file name: only a plain name inside the picture folder is written.
bool isPlainFileName(const juce::String& name)
{
    return name.isNotEmpty() && !name.containsAnyOf("/\\:") && name != "." && name != "..";
}

// Writes the bytes to folder/name, replacing an existing file and creating the folder.
bool writeDataToFile(const juce::File& folder, const juce::String& name, const void* data, size_t size)
{
    if (!folder.createDirectory())
        return false;
    const auto file = folder.getChildFile(name);
    if (file.existsAsFile() && !file.deleteFile())
        return false;
    return file.replaceWithData(data, size);
}
} // namespace

juce::Point<int> zgetDXFPicturePixelSize(const void* data, size_t size)
{
    if (data == nullptr || size == 0)
        return {};
    const auto image = juce::ImageFileFormat::loadFrom(data, size);
    return image.isValid() ? juce::Point<int>(image.getWidth(), image.getHeight()) : juce::Point<int>();
}

ZDXFImageEntry* zregisterDXFImage(const juce::String& name, int& handles)
{
    auto entry = std::make_unique<ZDXFImageEntry>();
    entry->name = name;
    entry->handle = handles++;
    imageList().push_back(std::move(entry));
    return imageList().back().get();
}

int zgetDXFImageCount()
{
    return static_cast<int>(imageList().size());
}

void zclearDXFImages()
{
    imageList().clear();
}

bool zwriteDXFImage(juce::OutputStream& stream, int& handles, int w, int, ZDXFImageEntry entry, int x, int y)
{
    const auto pixels = pixelSizeOf(entry);
    const float scale = pixels.x > 0 ? juce::jmin(1.0f, static_cast<float>(w) / static_cast<float>(pixels.x)) : 1.0f;
    const float insertX = static_cast<float>(x) + (static_cast<float>(w) - scale * static_cast<float>(pixels.x)) * 0.5f;
    const float insertY = static_cast<float>(y) - scale * static_cast<float>(pixels.y);
    return zwriteDXFText(stream, "0") && zwriteDXFText(stream, "IMAGE") && zwriteDXFText(stream, "5") &&
           zwriteDXFInt(stream, handles++) && zwriteDXFText(stream, "100") && zwriteDXFText(stream, "AcDbEntity") &&
           zwriteDXFText(stream, "100") && zwriteDXFText(stream, "AcDbRasterImage") && zwriteDXFText(stream, "10") &&
           zwriteDXFFloat(stream, insertX) && zwriteDXFText(stream, "20") && zwriteDXFFloat(stream, insertY) &&
           zwriteDXFText(stream, "11") && zwriteDXFFloat(stream, scale) && zwriteDXFText(stream, "21") &&
           zwriteDXFText(stream, "0.0") && zwriteDXFText(stream, "31") && zwriteDXFText(stream, "0.0") &&
           zwriteDXFText(stream, "12") && zwriteDXFText(stream, "0.0") && zwriteDXFText(stream, "22") &&
           zwriteDXFFloat(stream, scale) && zwriteDXFText(stream, "32") && zwriteDXFText(stream, "0.0") &&
           zwriteDXFText(stream, "13") && zwriteDXFInt(stream, pixels.x) && zwriteDXFText(stream, "23") &&
           zwriteDXFInt(stream, pixels.y) && zwriteDXFText(stream, "340") && zwriteDXFInt(stream, entry.handle) &&
           zwriteDXFText(stream, "71") && zwriteDXFText(stream, "1") && zwriteDXFText(stream, "14") &&
           zwriteDXFText(stream, "0") && zwriteDXFText(stream, "24") && zwriteDXFText(stream, "0") &&
           zwriteDXFText(stream, "14") && zwriteDXFInt(stream, pixels.x) && zwriteDXFText(stream, "24") &&
           zwriteDXFInt(stream, pixels.y);
}

bool zwriteDXFImageDef(juce::OutputStream& stream, int pixelWidth, int pixelHeight, ZDXFImageEntry entry,
                       const juce::String& path)
{
    return zwriteDXFText(stream, "0") && zwriteDXFText(stream, "IMAGEDEF") && zwriteDXFText(stream, "5") &&
           zwriteDXFInt(stream, entry.handle) && zwriteDXFText(stream, "100") &&
           zwriteDXFText(stream, "AcDbRasterImageDef") && zwriteDXFText(stream, "1") && zwriteDXFText(stream, path) &&
           zwriteDXFText(stream, "10") && zwriteDXFInt(stream, pixelWidth) && zwriteDXFText(stream, "20") &&
           zwriteDXFInt(stream, pixelHeight) && zwriteDXFText(stream, "280") && zwriteDXFText(stream, "1");
}

bool zwriteDXFImageDefinitions(juce::OutputStream& stream, const juce::File& dxfFile)
{
    const auto baseName = dxfFile.getFileNameWithoutExtension();
    const auto folder = dxfFile.getParentDirectory().getChildFile(baseName + "_images");
    for (const auto& entry : imageList())
    {
        const void* data = nullptr;
        size_t size = 0;
        if (!pictureBytes(*entry, data, size))
            continue;
        const auto pixels = zgetDXFPicturePixelSize(data, size);
        const auto fileName = entry->name + ".png";
        if (!zwriteDXFImageDef(stream, pixels.x, pixels.y, *entry, ".\\" + baseName + "_images\\" + fileName))
            return false;
        if (!isPlainFileName(entry->name))
            zwriteSystemLog(ZLOG_ERROR,
                            "DXFImages::zwriteDXFImageDefinitions: picture name is not a plain file name: " +
                                entry->name);
        else
            writeDataToFile(folder, fileName, data, size);
    }
    return true;
}
