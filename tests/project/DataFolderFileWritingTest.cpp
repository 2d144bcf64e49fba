/*
 * Checks zwriteFileThroughTemp, which writes into a temporary sibling file and replaces the target
 * from it, and zgetDataFolderFile, which maps a name into the configured data folder. The fixture
 * starts each test from fresh settings. The table runs four writers against one target and then
 * checks the result code, the target's text and whether the temporary file remains.
 */
#include "project/DataFolderFileWriting.h"
#include "support/ZFreshSettings.h"

#include <gtest/gtest.h>

#include <stdexcept>

using DataFolderFileWritingTest = ZFreshSettingsTest;

TEST_F(DataFolderFileWritingTest, OutcomesOfAWrite)
{
    const auto target = zgetDataFolderFile("out.conf");
    const auto temp = zgetDataFolderFile("temp_out.conf");
    EXPECT_EQ(target, temp.getSiblingFile("out.conf"));
    target.replaceWithText("old");

    struct Case
    {
        const char* what;
        bool keepTemp;
        std::function<bool(juce::OutputStream&)> write;
        ZFileWriteResult expected;
        const char* targetText;
        bool tempLeft;
    };
    // A writer that fails, by returning false or by throwing, gives writeFailed and leaves "old"
    // in place. A successful writer replaces the text, and the temporary file remains only when
    // keepTemp is set.
    const Case cases[] = {
        {"refused write", false, [](juce::OutputStream& s) { return s.writeText("half", false, false, nullptr) && false; },
         ZFileWriteResult::writeFailed, "old", false},
        {"throwing writer", true, [](juce::OutputStream&) -> bool { throw std::runtime_error("disk"); },
         ZFileWriteResult::writeFailed, "old", true},
        {"written, temporary file dropped", false, [](juce::OutputStream& s) { return s.writeText("new", false, false, nullptr); },
         ZFileWriteResult::written, "new", false},
        {"written, temporary file kept", true, [](juce::OutputStream& s) { return s.writeText("newer", false, false, nullptr); },
         ZFileWriteResult::written, "newer", true},
    };
    for (const auto& testCase : cases)
    {
        // The temporary file is cleared before each case so tempLeft reflects only the case at
        // hand.
        temp.deleteFile();
        EXPECT_EQ(zwriteFileThroughTemp(temp, target, testCase.keepTemp, testCase.write), testCase.expected)
            << testCase.what;
        EXPECT_EQ(target.loadFileAsString(), testCase.targetText) << testCase.what;
        EXPECT_EQ(temp.existsAsFile(), testCase.tempLeft) << testCase.what;
    }

    // A folder where the target should be: not replaced.
    const auto folder = zgetDataFolderFile("folder");
    folder.createDirectory();
    // A folder in the target's place gives replaceFailed and stays a folder.
    EXPECT_EQ(zwriteFileThroughTemp(temp, folder, false, [](juce::OutputStream&) { return true; }),
              ZFileWriteResult::replaceFailed);
    EXPECT_TRUE(folder.isDirectory());

    // With no data folder, names map to an empty File, and a write to empty files gives
    // cannotCreate.
    zgetSystemSettings().dataFolder = {};
    EXPECT_EQ(zgetDataFolderFile("out.conf"), juce::File());
    EXPECT_EQ(zwriteFileThroughTemp({}, {}, false, [](juce::OutputStream&) { return true; }),
              ZFileWriteResult::cannotCreate);
}
