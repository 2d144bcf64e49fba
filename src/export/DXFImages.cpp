/*
 * Keeps the list of pictures registered for the DXF drawing being written, and writes their IMAGE
 * and IMAGEDEF records and their picture files. Registration hands out handles from the caller's
 * counter and keeps each entry in a function-local static list. IMAGE records refer back to an
 * entry's handle, and the definitions pass later walks the same list in registration order,
 * writing each IMAGEDEF and copying the picture bytes beside the drawing. Pixel sizes come from
 * the PNG, JPEG and GIF headers, parsed here by hand. zclearDXFImages must run between exports,
 * since the list otherwise keeps growing.
 */
#include "export/DXFImages.h"

#include "export/DXFRecords.h"
#include "foundation/logs/ZSystemLog.h"
#include "foundation/resources/ZNamedResource.h"
#include "foundation/text/Hashes.h"

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace
{
// Picture sizes are read from the pictures' own headers after a bounded check of their structure.
// The framework's decoders, built on the system's PNG and JPEG libraries, do not survive those
// libraries' error paths: a damaged picture would end the program.
juce::uint32 bigEndian32(const juce::uint8* p)
{
    // Reads four bytes most significant first, the order PNG stores lengths, CRCs and sizes in;
    // the caller guarantees four readable bytes.
    return (juce::uint32(p[0]) << 24) | (juce::uint32(p[1]) << 16) | (juce::uint32(p[2]) << 8) | juce::uint32(p[3]);
}

bool positiveSize(juce::uint32 width, juce::uint32 height)
{
    // The upper bound lets each dimension become a non-negative int; a zero side counts as no
    // size.
    return width > 0 && height > 0 && width <= 0x7FFFFFFFu && height <= 0x7FFFFFFFu;
}

// A PNG whose chunks all lie inside the bytes with correct CRCs, IHDR first, an IDAT, IEND last.
std::optional<juce::Point<int>> pngPixelSize(const juce::uint8* bytes, size_t size)
{
    static const juce::uint8 signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < 8 || std::memcmp(bytes, signature, 8) != 0)
        return std::nullopt;
    // Chunks start right after the 8-byte signature.
    size_t at = 8;
    juce::uint32 width = 0, height = 0;
    bool header = false, imageData = false;
    // Each chunk needs at least 12 bytes (4 length, 4 type, 4 CRC); running out before IEND fails.
    while (size - at >= 12)
    {
        const juce::uint32 length = bigEndian32(bytes + at);
        // Compared with size - at - 12 rather than by adding to at, so a huge length cannot wrap
        // around; with 100 bytes and at 8, the payload may be at most 80.
        if (length > size - at - 12)
            return std::nullopt;
        const auto* type = bytes + at + 4;
        const auto* payload = type + 4;
        // The CRC covers type and payload; the complement of zupdateCRC32's result must equal the
        // value stored right after the payload.
        if (~zupdateCRC32(type, static_cast<int>(length) + 4) != bigEndian32(payload + length))
            return std::nullopt;
        const bool isHeader = std::memcmp(type, "IHDR", 4) == 0;
        if (isHeader != !header)
            return std::nullopt; // IHDR first and only once
        if (isHeader)
        {
            if (length != 13)
                return std::nullopt;
            width = bigEndian32(payload);
            height = bigEndian32(payload + 4);
            header = true;
        }
        // Remembers whether any IDAT chunk appeared before IEND.
        imageData = imageData || std::memcmp(type, "IDAT", 4) == 0;
        at += 12 + length;
        // IEND ends the walk and any bytes after it are ignored; the picture counts only with
        // image data and a non-zero size.
        if (std::memcmp(type, "IEND", 4) == 0)
            return imageData && positiveSize(width, height)
                       ? std::optional<juce::Point<int>>(juce::Point<int>(int(width), int(height)))
                       : std::nullopt;
    }
    return std::nullopt;
}

// A JPEG whose marker segments, from its start to its frame header, lie inside the bytes.
std::optional<juce::Point<int>> jpegPixelSize(const juce::uint8* bytes, size_t size)
{
    // A JPEG starts with FF D8; every later segment is FF, a marker byte, then a two-byte length.
    if (size < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8)
        return std::nullopt;
    size_t at = 2;
    while (size - at >= 4)
    {
        if (bytes[at] != 0xFF)
            return std::nullopt;
        const juce::uint8 marker = bytes[at + 1];
        // Repeated FF bytes before a marker are padding and are skipped one at a time.
        if (marker == 0xFF)
        {
            ++at; // fill byte
            continue;
        }
        // The length counts its own two bytes but not the FF and marker, so it must be at least 2
        // and fit in the bytes after the marker; the next segment starts at at + 2 + length.
        const size_t length = (size_t(bytes[at + 2]) << 8) | bytes[at + 3];
        if (length < 2 || length > size - at - 2)
            return std::nullopt;
        // Start-of-frame markers are C0 to CF, except C4, C8 and CC, which share that range but
        // are not frame headers.
        const bool frameHeader = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frameHeader)
        {
            // The length, precision byte, height, width and component count need 8 bytes, so the
            // reads at at + 5 to at + 8 stay inside the checked segment.
            if (length < 8)
                return std::nullopt;
            const juce::uint32 height = (juce::uint32(bytes[at + 5]) << 8) | bytes[at + 6];
            const juce::uint32 width = (juce::uint32(bytes[at + 7]) << 8) | bytes[at + 8];
            return positiveSize(width, height)
                       ? std::optional<juce::Point<int>>(juce::Point<int>(int(width), int(height)))
                       : std::nullopt;
        }
        if (marker == 0xD9 || marker == 0xDA)
            return std::nullopt; // image data or the end before any frame header
        at += 2 + length;
    }
    return std::nullopt;
}

// A GIF's logical screen size.
std::optional<juce::Point<int>> gifPixelSize(const juce::uint8* bytes, size_t size)
{
    // The 6-byte signature plus the 7-byte logical screen descriptor need 13 bytes; GIF sizes are
    // stored low byte first.
    if (size < 13 || (std::memcmp(bytes, "GIF87a", 6) != 0 && std::memcmp(bytes, "GIF89a", 6) != 0))
        return std::nullopt;
    const juce::uint32 width = bytes[6] | (juce::uint32(bytes[7]) << 8);
    const juce::uint32 height = bytes[8] | (juce::uint32(bytes[9]) << 8);
    return positiveSize(width, height) ? std::optional<juce::Point<int>>(juce::Point<int>(int(width), int(height)))
                                       : std::nullopt;
}

// Each entry is held by unique_ptr, so pointers returned by zregisterDXFImage stay valid as the
// vector grows, until zclearDXFImages.
std::vector<std::unique_ptr<ZDXFImageEntry>>& imageList()
{
    static std::vector<std::unique_ptr<ZDXFImageEntry>> list;
    return list;
}

// The entry's bytes: the caller's block, else the built-in resource of its name.
bool pictureBytes(const ZDXFImageEntry& entry, const void*& data, size_t& size)
{
    // Bytes supplied with the entry take precedence over a built-in resource of the same name.
    if (entry.data != nullptr)
    {
        data = entry.data->getData();
        size = entry.data->getSize();
        return true;
    }
    int resourceSize = 0;
    data = zgetNamedResource(entry.name.toRawUTF8(), resourceSize);
    size = static_cast<size_t>(resourceSize);
    // False when neither exists; such an entry is skipped by the definitions pass and measures 0 x
    // 0.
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
    // Rejects empty names, path separators, drive colons and the dot names, so the file lands
    // directly in the picture folder.
    return name.isNotEmpty() && !name.containsAnyOf("/\\:") && name != "." && name != "..";
}

// Writes the bytes to folder/name, replacing an existing file and creating the folder.
bool writeDataToFile(const juce::File& folder, const juce::String& name, const void* data, size_t size)
{
    // createDirectory also succeeds when the folder exists; each failing step returns false before
    // anything is written.
    if (!folder.createDirectory())
        return false;
    const auto file = folder.getChildFile(name);
    if (file.existsAsFile() && !file.deleteFile())
        return false;
    return file.replaceWithData(data, size);
}
} // namespace

// Tries PNG, then JPEG, then GIF; the first parser that accepts the bytes gives the size.
juce::Point<int> zgetDXFPicturePixelSize(const void* data, size_t size)
{
    if (data == nullptr)
        return {};
    const auto* bytes = static_cast<const juce::uint8*>(data);
    if (auto pixels = pngPixelSize(bytes, size))
        return *pixels;
    if (auto pixels = jpegPixelSize(bytes, size))
        return *pixels;
    if (auto pixels = gifPixelSize(bytes, size))
        return *pixels;
    return {};
}

ZDXFImageEntry* zregisterDXFImage(const juce::String& name, int& handles)
{
    auto entry = std::make_unique<ZDXFImageEntry>();
    entry->name = name;
    // Takes the caller's next handle and advances the counter, so the IMAGEDEF written later and
    // every IMAGE pointing to it share this number.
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
    // The scale is drawing units per pixel. For a box 100 wide and a 200 x 50 picture, the scale
    // is 0.5, the picture fills the width and its bottom-left corner sits 25 below y. A 40 x 10
    // picture keeps scale 1 and is inserted at x + 30, y - 10. An unmeasurable picture keeps scale
    // 1 at 0 x 0.
    const auto pixels = pixelSizeOf(entry);
    const float scale = pixels.x > 0 ? juce::jmin(1.0f, static_cast<float>(w) / static_cast<float>(pixels.x)) : 1.0f;
    const float insertX = static_cast<float>(x) + (static_cast<float>(w) - scale * static_cast<float>(pixels.x)) * 0.5f;
    const float insertY = static_cast<float>(y) - scale * static_cast<float>(pixels.y);
    // The record takes a new handle of its own. Group 340 points at the entry's IMAGEDEF handle,
    // 11/21 and 12/22 are the scaled pixel vectors along x and y, and 13/23 give the pixel size.
    // The clip boundary is the rectangle from 0,0 to the pixel size. Writing stops at the first
    // refused write.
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
    // The record's handle is the entry's handle that IMAGE records point to; group 1 holds the
    // path and 10/20 the pixel size.
    return zwriteDXFText(stream, "0") && zwriteDXFText(stream, "IMAGEDEF") && zwriteDXFText(stream, "5") &&
           zwriteDXFInt(stream, entry.handle) && zwriteDXFText(stream, "100") &&
           zwriteDXFText(stream, "AcDbRasterImageDef") && zwriteDXFText(stream, "1") && zwriteDXFText(stream, path) &&
           zwriteDXFText(stream, "10") && zwriteDXFInt(stream, pixelWidth) && zwriteDXFText(stream, "20") &&
           zwriteDXFInt(stream, pixelHeight) && zwriteDXFText(stream, "280") && zwriteDXFText(stream, "1");
}

bool zwriteDXFImageDefinitions(juce::OutputStream& stream, const juce::File& dxfFile)
{
    // For plan.dxf the pictures go into plan_images beside it, and an entry named logo gets the
    // path .\plan_images\logo.png.
    const auto baseName = dxfFile.getFileNameWithoutExtension();
    const auto folder = dxfFile.getParentDirectory().getChildFile(baseName + "_images");
    for (const auto& entry : imageList())
    {
        const void* data = nullptr;
        size_t size = 0;
        // Entries without bytes get neither a record nor a file.
        if (!pictureBytes(*entry, data, size))
            continue;
        const auto pixels = zgetDXFPicturePixelSize(data, size);
        const auto fileName = entry->name + ".png";
        // A refused stream write aborts with false; the file write below never changes the result.
        if (!zwriteDXFImageDef(stream, pixels.x, pixels.y, *entry, ".\\" + baseName + "_images\\" + fileName))
            return false;
        // An unsuitable name still gets its IMAGEDEF record, but no file is written and the name
        // is logged.
        if (!isPlainFileName(entry->name))
            zwriteSystemLog(ZLOG_ERROR,
                            "DXFImages::zwriteDXFImageDefinitions: picture name is not a plain file name: " +
                                entry->name);
        else
            writeDataToFile(folder, fileName, data, size);
    }
    return true;
}
