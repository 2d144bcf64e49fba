/*
 * Checks how background image bytes are found and read, through ZloadBackgroundImageData and
 * ZreadBackgroundImageFile. Helpers make a small PNG padded to a chosen size and write it under
 * temporary folders. zsearch runs one search with a 3-byte block and a reload mark copied from the
 * picked flag, so a failed search can be seen as bytes left untouched. One table covers the lookup
 * order: a picked path read directly within the 2097152-byte limit, names resolved inside the data
 * folder, names that may not leave it, non-picture bytes and a built-in resource. A second test
 * fixes the exact failure messages.
 */
#include "project/BackgroundImageSearch.h"

#include "support/ZTempFolder.h"

#include <juce_graphics/juce_graphics.h>

#include <gtest/gtest.h>

namespace
{
// A small picture, padded with trailing bytes (which decoders ignore) to the size asked for.
juce::MemoryBlock zpicture(size_t paddedSize = 0)
{
    // The true argument clears the 4x4 pixels, and PNG encoding then gives a valid file well under
    // any size asked for here.
    juce::Image image(juce::Image::RGB, 4, 4, true);
    juce::MemoryOutputStream stream;
    juce::PNGImageFormat().writeImageToStream(image, stream);
    auto block = stream.getMemoryBlock();
    // Padding only grows the block and zero-fills the new bytes. The default 0 keeps the encoded
    // size, while 2097153 gives a file one byte over the limit.
    if (paddedSize > block.getSize())
        block.setSize(paddedSize, true);
    return block;
}

juce::File zwrite(const juce::File& file, const juce::MemoryBlock& bytes)
{
    // Parent folders are made first so nested names such as pages/hall.png can be written.
    file.getParentDirectory().createDirectory();
    file.replaceWithData(bytes.getData(), bytes.getSize());
    return file;
}

struct SearchResult
{
    bool found;
    bool reloadMark;
    juce::String message;
    size_t size;
};

SearchResult zsearch(const juce::String& name, const juce::File& dataFolder, bool picked)
{
    // The 3 bytes of "old" and the mark copied from picked let a failed search be told apart,
    // because both must come back unchanged.
    juce::MemoryBlock data("old", 3);
    juce::String message;
    bool mark = picked;
    const bool found = ZloadBackgroundImageData(name, dataFolder, mark, data, message);
    return {found, mark, message, data.getSize()};
}

TEST(BackgroundImageSearch, FollowsItsOrderAndLimit)
{
    ZTempFolder outside, data;
    const auto atLimit = zwrite(outside.zgetChild("limit.png"), zpicture(2097152));
    const auto overLimit = zwrite(outside.zgetChild("big.png"), zpicture(2097153));
    // A small file with the same name as the over-limit one, so a lookup by file name in the data
    // folder finds this copy instead.
    zwrite(data.zgetChild("big.png"), zpicture());
    zwrite(data.zgetChild("pages/hall.png"), zpicture());
    zwrite(outside.zgetChild("secret.png"), zpicture());
    outside.zwriteFile("notes.png", "not a picture");
    const auto dataPath = data.zgetFolder().getFullPathName();

    struct Case
    {
        const char* what;
        juce::String name;
        bool picked;
        bool found;
        juce::String message; // when not found
    };
    const Case cases[] = {
        {"no name", "", true, false, "No image name specified. Please retry."},
        {"a picked file at the limit", atLimit.getFullPathName(), true, true, {}},
        {"a picked file over the limit falls to the data folder", overLimit.getFullPathName(), true, false,
         "Image File Not Found:" + dataPath + "/" + overLimit.getFullPathName()},
        {"a picked name found in the data folder", "big.png", true, true, {}},
        {"a name from a file inside the data folder", "pages/hall.png", false, true, {}},
        {"a name from a file is never read where it points", outside.zgetChild("secret.png").getFullPathName(), false,
         false, "Image File Not Found:" + dataPath + "/" + outside.zgetChild("secret.png").getFullPathName()},
        {"an absolute name from a file is read by its file name", overLimit.getFullPathName(), false, true, {}},
        {"a name from a file cannot climb out",
         "../" + outside.zgetFolder().getFileName() + "/secret.png",
         false,
         false,
         {}},
        {"bytes that are no picture are refused", outside.zgetChild("notes.png").getFullPathName(), true, false, {}},
        {"a built-in resource", "PinnedButton.png", false, true, {}},
    };
    for (const auto& testCase : cases)
    {
        SCOPED_TRACE(testCase.what);
        const auto result = zsearch(testCase.name, data.zgetFolder(), testCase.picked);
        EXPECT_EQ(result.found, testCase.found);
        if (result.found)
            EXPECT_FALSE(result.reloadMark);
        else
        {
            EXPECT_EQ(result.size, 3u); // the bytes stay as they were
            // A failure leaves the reload mark as it went in, while any success clears it.
            EXPECT_EQ(result.reloadMark, testCase.picked);
            if (testCase.message.isNotEmpty())
                EXPECT_EQ(result.message, testCase.message);
        }
    }
}

TEST(BackgroundImageSearch, ReadFileMessages)
{
    ZTempFolder folder;
    juce::MemoryBlock data;
    juce::String message;
    // A folder is not a readable file, so the read fails with the not-found message naming its
    // full path.
    EXPECT_FALSE(ZreadBackgroundImageFile(folder.zgetFolder(), data, message));
    EXPECT_EQ(message, "Image File Not Found:" + folder.zgetFolder().getFullPathName());
    const auto big = zwrite(folder.zgetChild("big.png"), zpicture(2097153));
    EXPECT_FALSE(ZreadBackgroundImageFile(big, data, message));
    EXPECT_EQ(message, "Image File larger than 2M image size limit, size =2097153");
    const auto text = folder.zwriteFile("text.png", "plain text");
    EXPECT_FALSE(ZreadBackgroundImageFile(text, data, message));
    EXPECT_EQ(message, "Error opening image file :" + text.getFullPathName());
    // No failed read here leaves any bytes in data.
    EXPECT_EQ(data.getSize(), 0u);
}
} // namespace
