/*
 * Checks the file helpers against real files in a temporary folder. The helpers read a whole file
 * into a new buffer, load a file into a memory block with an error text, and keep one versioned
 * backup beside a file. Each case table pairs a path with the expected result and with what every
 * output must hold afterwards, so the failure branches are checked as closely as the success
 * branch.
 */
#include "foundation/files/FileUtilities.h"

#include "FakeMessageTexts.h"
#include "support/ZTempFolder.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(FileUtilities, ReadsWholeFilesIntoNewBuffers)
{
    ZTempFolder temp;
    const juce::File content = temp.zwriteFile("content.bin", "abc");
    const juce::File empty = temp.zwriteFile("empty.bin", "");
    struct Case
    {
        juce::String path;
        bool ok;
        const char* bytes;
    };
    const Case cases[] = {
        {content.getFullPathName(), true, "abc"},
        {empty.getFullPathName(), false, ""},
        {temp.zgetFolder().getFullPathName(), false, ""},
        {temp.zgetChild("missing.bin").getFullPathName(), false, ""},
        {"", false, ""},
    };
    for (const auto& c : cases)
    {
        std::int64_t size = -1;
        // The pointer starts as a non-null value, so the null check in the failure branch shows
        // that the call itself cleared it.
        std::uint8_t* buffer = reinterpret_cast<std::uint8_t*>(1);
        EXPECT_EQ(zreadFileToBuffer(size, c.path, buffer), c.ok) << c.path;
        // The size must equal the byte count even when the call fails. An empty file therefore
        // gives false with size 0, and a folder, a missing file and an empty path also report 0.
        EXPECT_EQ(size, std::int64_t(std::strlen(c.bytes))) << c.path;
        if (c.ok)
        {
            ASSERT_NE(buffer, nullptr);
            EXPECT_EQ(std::memcmp(buffer, c.bytes, size_t(size)), 0);
        }
        else
        {
            EXPECT_EQ(buffer, nullptr) << c.path;
        }
        delete[] buffer;
    }
}

TEST(FileUtilities, LoadsAFileIntoABlockOrSaysWhy)
{
    ZFakeMessageTexts texts;
    ZTempFolder temp;
    const juce::File content = temp.zwriteFile("content.bin", "new content");
    const juce::File empty = temp.zwriteFile("empty.bin", "");
    const juce::File missing = temp.zgetChild("missing.bin");
    struct Case
    {
        juce::String path;
        bool ok;
        const char* block;
        juce::String error;
    };
    // An empty file counts as loaded yet leaves the old three bytes in place. A failure keeps the
    // old bytes and sets the error to "[401]" followed by the path, which is just "[401]" for an
    // empty path.
    const Case cases[] = {
        {content.getFullPathName(), true, "new content", "none"},
        {empty.getFullPathName(), true, "old", "none"},
        {missing.getFullPathName(), false, "old", "[401]" + missing.getFullPathName()},
        {temp.zgetFolder().getFullPathName(), false, "old", "[401]" + temp.zgetFolder().getFullPathName()},
        {"", false, "old", "[401]"},
    };
    for (const auto& c : cases)
    {
        juce::MemoryBlock block("old", 3);
        juce::String error = "none";
        EXPECT_EQ(zloadFileToBlock(c.path, block, error), c.ok) << c.path;
        EXPECT_EQ(block.toString(), c.block) << c.path;
        EXPECT_EQ(error, c.error) << c.path;
    }
}

TEST(FileUtilities, BackupKeepsOneCopyTheNewest)
{
    ZTempFolder temp;
    const juce::File project = temp.zwriteFile("show.pjxml", "first");
    const juce::String path = project.getFullPathName();
    // The same version suffix is used twice, so the second backup replaces the first. The backup
    // then holds "second", and the folder has only the project and that one backup.
    ASSERT_TRUE(zbackupFile(path, "4.11.1"));
    ASSERT_TRUE(project.replaceWithText("second"));
    ASSERT_TRUE(zbackupFile(path, "4.11.1"));

    const juce::File backup = temp.zgetChild("show.pjxml_4.11.1");
    EXPECT_EQ(backup.loadFileAsString(), "second");
    EXPECT_EQ(temp.zgetFolder().getNumberOfChildFiles(juce::File::findFiles), 2);

    // A missing source gives false and creates no backup named after it. An empty path is refused
    // as well.
    EXPECT_FALSE(zbackupFile(temp.zgetChild("missing").getFullPathName(), "1"));
    EXPECT_FALSE(temp.zgetChild("missing_1").exists());
    EXPECT_FALSE(zbackupFile("", "1"));
}
