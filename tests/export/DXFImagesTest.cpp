/*
 * Tests DXF picture export, which keeps a global list of picture entries registered by name and
 * given handles from a caller's counter. Each entry points at its picture bytes or has none; one
 * image record is written per entry, and a definitions block saves the picture files into a folder
 * named after the DXF file. Pixel sizes are read from PNG, JPEG and GIF bytes. Text outputs are
 * compared with golden files, and the fixture clears the list around every test.
 */
#include "export/DXFImages.h"
#include "foundation/resources/ZNamedResource.h"
#include "support/ZLogCapture.h"
#include "support/ZTempFolder.h"

#include <juce_graphics/juce_graphics.h>

#include <gtest/gtest.h>

namespace
{
// Encodes a blank ARGB image of the given size as PNG bytes.
juce::MemoryBlock pngOfSize(int width, int height)
{
    juce::Image image(juce::Image::ARGB, width, height, true);
    juce::MemoryOutputStream out;
    juce::PNGImageFormat().writeImageToStream(image, out);
    return out.getMemoryBlock();
}

// When ZERAZAV_WRITE_GOLDEN is set, the golden file is overwritten with the actual text before
// reading, so the comparison passes and the file is refreshed.
juce::String golden(const char* name, const juce::String& actual)
{
    const auto file = juce::File(ZEXPORT_GOLDEN_DIR).getChildFile(name);
    if (std::getenv("ZERAZAV_WRITE_GOLDEN") != nullptr)
        file.replaceWithText(actual, false, false, nullptr);
    return file.loadFileAsString();
}

// Each test starts and ends with an empty picture list.
class DXFImages : public ::testing::Test
{
protected:
    void SetUp() override { zclearDXFImages(); }
    void TearDown() override { zclearDXFImages(); }
};
} // namespace

TEST_F(DXFImages, ImageRecordShrinksThePictureToTheBoxWidth)
{
    const auto wide = pngOfSize(200, 100);
    int handles = 100;
    // The entry takes handle 100 from the counter. After registering and writing one record, the
    // counter is 102.
    auto* entry = zregisterDXFImage("wide", handles);
    // The entry stores a pointer, so the bytes must outlive every write.
    entry->data = &wide;
    EXPECT_EQ(entry->handle, 100);
    juce::MemoryOutputStream out;
    ASSERT_TRUE(zwriteDXFImage(out, handles, 13, 50, *entry, 30, 40));
    EXPECT_EQ(handles, 102);
    EXPECT_EQ(out.toString(), golden("ImageScaled.dxf", out.toString()));
}

TEST_F(DXFImages, SmallPictureIsCentredUnscaledAndMissingBytesGiveZeroSize)
{
    const auto small = pngOfSize(10, 10);
    int handles = 7;
    auto* entry = zregisterDXFImage("small", handles);
    entry->data = &small;
    // This entry has no data, and its record is still written, with a zero size.
    auto* missing = zregisterDXFImage("no_such_picture_png", handles);
    juce::MemoryOutputStream out;
    ASSERT_TRUE(zwriteDXFImage(out, handles, 13, 0, *entry, 30, 40));
    ASSERT_TRUE(zwriteDXFImage(out, handles, 13, 0, *missing, 30, 40));
    EXPECT_EQ(out.toString(), golden("ImageUnscaledAndMissing.dxf", out.toString()));
}

TEST_F(DXFImages, DefinitionsAndPictureFiles)
{
    ZTempFolder temp;
    const auto dxf = temp.zgetChild("site.dxf");
    const auto logo = pngOfSize(20, 10);
    const juce::MemoryBlock broken("not a picture", 13);
    int handles = 1;
    // Two registrations of one name: two entries, two records, one file written twice.
    zregisterDXFImage("TemplateNotLoaded_png", handles);
    zregisterDXFImage("TemplateNotLoaded_png", handles);
    zregisterDXFImage("logo.png", handles)->data = &logo;
    zregisterDXFImage("broken", handles)->data = &broken;
    zregisterDXFImage("missing_png", handles);
    EXPECT_EQ(zgetDXFImageCount(), 5);

    juce::MemoryOutputStream out;
    ASSERT_TRUE(zwriteDXFImageDefinitions(out, dxf));
    EXPECT_EQ(out.toString(), golden("ImageDefinitions.dxf", out.toString()));

    // The folder is the DXF file's stem plus "_images", and ".png" is always appended to the name,
    // as in logo.png.png.
    const auto folder = temp.zgetChild("site_images");
    int size = 0;
    const char* resource = zgetNamedResource("TemplateNotLoaded_png", size);
    ASSERT_NE(resource, nullptr);
    const auto stored = [&](const char* name)
    {
        juce::MemoryBlock bytes;
        EXPECT_TRUE(folder.getChildFile(name).loadFileAsData(bytes)) << name;
        return bytes;
    };
    EXPECT_EQ(stored("TemplateNotLoaded_png.png"), juce::MemoryBlock(resource, static_cast<size_t>(size)));
    EXPECT_EQ(stored("logo.png.png"), logo);
    // Undecodable bytes are still written unchanged.
    EXPECT_EQ(stored("broken.png"), broken);
    // With no data and no resource, no file is written, leaving three files.
    EXPECT_FALSE(folder.getChildFile("missing_png.png").exists());
    EXPECT_EQ(folder.getNumberOfChildFiles(juce::File::findFiles), 3);

    zclearDXFImages();
    EXPECT_EQ(zgetDXFImageCount(), 0);
}

TEST_F(DXFImages, PictureSizesOfEveryFormatAndOfDamagedPictures)
{
    const auto png = pngOfSize(30, 20);
    juce::MemoryOutputStream jpegOut;
    juce::JPEGImageFormat().writeImageToStream(juce::Image(juce::Image::RGB, 17, 9, true), jpegOut);
    const auto jpeg = jpegOut.getMemoryBlock();
    // GIF stores width and height as little-endian 16-bit values, so 5, 1 gives 261 and 3, 0 gives
    // 3.
    const juce::uint8 gif[] = {'G', 'I', 'F', '8', '9', 'a', 5, 1, 3, 0, 0, 0, 0};

    EXPECT_EQ(zgetDXFPicturePixelSize(png.getData(), png.getSize()), juce::Point<int>(30, 20));
    EXPECT_EQ(zgetDXFPicturePixelSize(jpeg.getData(), jpeg.getSize()), juce::Point<int>(17, 9));
    EXPECT_EQ(zgetDXFPicturePixelSize(gif, sizeof(gif)), juce::Point<int>(261, 3));

    // Damaged pictures have no size and end nothing.
    for (size_t cut : {size_t(0), size_t(7), size_t(20), png.getSize() / 2, png.getSize() - 1})
        EXPECT_EQ(zgetDXFPicturePixelSize(png.getData(), cut), juce::Point<int>()) << cut;
    juce::MemoryBlock badCRC(png);
    // Byte 20 lies in the IHDR chunk, so its CRC no longer matches and no size is returned.
    static_cast<char*>(badCRC.getData())[20] ^= 1; // inside the header chunk
    EXPECT_EQ(zgetDXFPicturePixelSize(badCRC.getData(), badCRC.getSize()), juce::Point<int>());
    for (size_t cut : {size_t(3), size_t(10), size_t(100)})
        EXPECT_EQ(zgetDXFPicturePixelSize(jpeg.getData(), cut), juce::Point<int>()) << cut;
    // Cut to 12 bytes, the GIF still holds its width and height but is refused, so the full
    // 13-byte header is required.
    EXPECT_EQ(zgetDXFPicturePixelSize(gif, 12), juce::Point<int>());
    EXPECT_EQ(zgetDXFPicturePixelSize(nullptr, 10), juce::Point<int>());
}

TEST_F(DXFImages, NoPicturesNoFolderAndNamesStayInsideTheFolder)
{
    ZTempFolder temp;
    const auto dxf = temp.zgetChild("plan.dxf");
    juce::MemoryOutputStream out;
    ASSERT_TRUE(zwriteDXFImageDefinitions(out, dxf));
    // With no entries, the definitions write nothing and create no folder.
    EXPECT_TRUE(out.toString().isEmpty());
    EXPECT_FALSE(temp.zgetChild("plan_images").exists());

    const auto picture = pngOfSize(4, 4);
    int handles = 1;
    // A name with a parent step must not place a file outside the images folder or in the folder's
    // parent. The writer still returns true and logs exactly one line.
    zregisterDXFImage("../escape", handles)->data = &picture;
    ZLogCapture log;
    ASSERT_TRUE(zwriteDXFImageDefinitions(out, dxf));
    EXPECT_FALSE(temp.zgetChild("escape.png").exists());
    EXPECT_FALSE(temp.zgetFolder().getParentDirectory().getChildFile("escape.png").exists());
    EXPECT_EQ(log.zmessages().size(), 1);
}
