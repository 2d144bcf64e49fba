/*
 * Checks reading FIR coefficient text files and turning a picture into a logo bitmap. The reader
 * takes up to maxTaps numbers from the text and stores each as a 32-bit float, most significant
 * byte first, replacing the block. On failure it keeps the block and sets the error from message
 * texts, which ZFakeMessageTexts shows as bracketed ids. The logo function appends a 112 by 112
 * one-bit bitmap, 14 bytes per row, to the block.
 */
#include "foundation/files/CoefficientFiles.h"

#include "FakeMessageTexts.h"
#include "support/ZTempFolder.h"

#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>

#include <vector>

namespace
{
juce::MemoryBlock bytesOf(std::vector<std::uint8_t> bytes)
{
    return juce::MemoryBlock(bytes.data(), bytes.size());
}

// Numbers 0.5, 1.5 and on, one per line, so that a count past maxTaps can be written.
juce::String manyNumbers(int count)
{
    juce::StringArray numbers;
    for (int i = 0; i < count; ++i)
        numbers.add(juce::String(i) + ".5");
    return numbers.joinIntoString("\n");
}
} // namespace

TEST(CoefficientFiles, ReadsNumbersAsBigEndianFloats)
{
    ZFakeMessageTexts texts;
    struct Case
    {
        const char* what;
        juce::MemoryBlock content;
        int maxTaps;
        bool ok;
        juce::MemoryBlock block;
        const char* error;
    };
    // The expected block whenever a file holds the numbers 0.5, -0.25 and 1e-3.
    const auto threeValues = bytesOf({0x3F, 0x00, 0x00, 0x00, 0xBE, 0x80, 0x00, 0x00, 0x3A, 0x83, 0x12, 0x6F});
    // Commas, spaces, tabs and line ends separate numbers, and other text between them is skipped.
    // A number right after a semicolon is lost, as is one touching a byte above 127, so "1;2"
    // gives only 1 and "1é 2" only 2. Digits followed by letters keep their value, and "+" may
    // begin a number. Too many numbers give message 403, the count, then 404.
    const Case cases[] = {
        {"commas and line ends", juce::MemoryBlock("0.5,-0.25\r\n1e-3\n", 17), 128, true, threeValues, ""},
        {"no final line end", juce::MemoryBlock("0.5, -0.25\n1e-3", 15), 128, true, threeValues, ""},
        {"exactly the taps", juce::MemoryBlock("0.5 -0.25 1e-3", 14), 3, true, threeValues, ""},
        {"text around numbers", juce::MemoryBlock("a: 0.5 ,x -0.25\t; 1e-3", 22), 3, true, threeValues, ""},
        {"semicolon is no separator", juce::MemoryBlock("1;2", 3), 8, true, bytesOf({0x3F, 0x80, 0, 0}), ""},
        {"number stops where digits stop", juce::MemoryBlock("12abc", 5), 8, true, bytesOf({0x41, 0x40, 0, 0}), ""},
        {"high byte drops its number", juce::MemoryBlock("1\xc3\xa9 2", 5), 8, true, bytesOf({0x40, 0, 0, 0}), ""},
        {"+ starts a number", juce::MemoryBlock("+2", 2), 8, true, bytesOf({0x40, 0, 0, 0}), ""},
        {"words only", juce::MemoryBlock("only words here", 15), 8, false, bytesOf({9}), "[402]"},
        {"one too many", juce::MemoryBlock(manyNumbers(129).toRawUTF8(), manyNumbers(129).getNumBytesAsUTF8()), 128,
         false, bytesOf({9}), "[403]129[404]"},
    };
    ZTempFolder temp;
    for (const auto& c : cases)
    {
        const juce::File file = temp.zgetChild("fir.txt");
        ASSERT_TRUE(file.replaceWithData(c.content.getData(), c.content.getSize()));
        // Filled with 9 so that a failure can be seen to leave the block unchanged.
        juce::MemoryBlock block = bytesOf({9});
        juce::String error;
        EXPECT_EQ(zloadFIRCoefficientFile(file.getFullPathName(), block, c.maxTaps, error), c.ok) << c.what;
        EXPECT_EQ(block, c.block) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
    }
}

TEST(CoefficientFiles, UnusableFilesSayWhy)
{
    ZFakeMessageTexts texts;
    ZTempFolder temp;
    const juce::File empty = temp.zwriteFile("empty.txt", "");
    const juce::File missing = temp.zgetChild("missing.txt");
    struct Case
    {
        juce::String path;
        juce::String error;
    };
    // An empty path, a missing file and a folder each give message 401 followed by the path. An
    // empty file reads as having no numbers, message 402.
    const Case cases[] = {
        {"", "[401]"},
        {missing.getFullPathName(), "[401]" + missing.getFullPathName()},
        {temp.zgetFolder().getFullPathName(), "[401]" + temp.zgetFolder().getFullPathName()},
        {empty.getFullPathName(), "[402]"},
    };
    for (const auto& c : cases)
    {
        juce::MemoryBlock block("keep", 4);
        juce::String error;
        EXPECT_FALSE(zloadFIRCoefficientFile(c.path, block, 128, error)) << c.path;
        EXPECT_EQ(error, c.error) << c.path;
        EXPECT_EQ(block.toString(), "keep") << c.path;
    }
}

namespace
{
juce::MemoryBlock pngOf(const juce::Image& image)
{
    juce::MemoryOutputStream out;
    juce::PNGImageFormat png;
    EXPECT_TRUE(png.writeImageToStream(image, out));
    return out.getMemoryBlock();
}

juce::Image filled(int width, int height, juce::Colour colour)
{
    juce::Image image(juce::Image::RGB, width, height, false);
    image.clear(image.getBounds(), colour);
    return image;
}
} // namespace

TEST(CoefficientFiles, LogoBitmapFromAPicture)
{
    juce::Image corner = filled(110, 110, juce::Colours::white);
    corner.setPixelAt(0, 0, juce::Colours::black);
    // A pixel is dark, and its bit is set, when its brightest component is below 128, so 0x7F7F7F
    // is dark and 0x202080 is not.
    juce::Image grey = filled(112, 112, juce::Colour(0xFF7F7F7F));  // brightest component 127: dark
    juce::Image light = filled(112, 112, juce::Colour(0xFF202080)); // brightest 128: not dark

    std::vector<std::uint8_t> cornerBitmap(size_t(zlogoBitmapSize), 0);
    // The 110 square is centred one pixel into the 112 grid, so its corner lands at row 1, column
    // 1. That is byte 14, where row 1 starts, and bit 0x40, because the leftmost column is the
    // highest bit.
    cornerBitmap[14] = 0x40; // row 1, column 1
    std::vector<std::uint8_t> small(size_t(zlogoBitmapSize), 0);
    // Column 55 is the lowest bit of byte 6, and column 56 the highest bit of byte 7.
    for (int y = 55; y < 57; ++y) // a 2 x 2 dark picture sits at columns and rows 55 and 56
        small[size_t(y * 14 + 6)] = 0x01, small[size_t(y * 14 + 7)] = 0x80;

    struct Case
    {
        const char* what;
        juce::MemoryBlock picture;
        std::vector<std::uint8_t> bitmap;
    };
    const Case cases[] = {
        {"black", pngOf(filled(112, 112, juce::Colours::black)), std::vector<std::uint8_t>(1568, 0xFF)},
        {"white", pngOf(filled(112, 112, juce::Colours::white)), std::vector<std::uint8_t>(1568, 0x00)},
        {"grey below half", pngOf(grey), std::vector<std::uint8_t>(1568, 0xFF)},
        {"colour at half", pngOf(light), std::vector<std::uint8_t>(1568, 0x00)},
        {"dark corner", pngOf(corner), cornerBitmap},
        {"small and centred", pngOf(filled(2, 2, juce::Colours::black)), small},
        {"not a picture", juce::MemoryBlock("not a picture", 13), std::vector<std::uint8_t>(1568, 0x00)},
        {"too wide", pngOf(filled(113, 10, juce::Colours::black)), {}},
        {"too high", pngOf(filled(10, 113, juce::Colours::black)), {}},
    };
    for (const auto& c : cases)
    {
        juce::MemoryBlock block("AB", 2);
        zcreateIconImageFromData(c.picture.getData(), c.picture.getSize(), block);
        ASSERT_EQ(block.getSize(), 2 + c.bitmap.size()) << c.what;
        // The bitmap is appended, so the existing bytes AB stay in front.
        EXPECT_EQ(block.toString().substring(0, 2), "AB") << c.what;
        const auto* bytes = static_cast<const std::uint8_t*>(block.getData());
        EXPECT_EQ(std::vector<std::uint8_t>(bytes + 2, bytes + block.getSize()), c.bitmap) << c.what;
    }
}
