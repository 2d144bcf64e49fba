/*
 * Exercises ZKorvelFirmware through files written to a temporary folder. Each test loads bytes as
 * firmware type 7 and then does one of three things: checks the six-character hex tag at the end
 * of the image against a boot id and variant, patches the model code in that tag, or feeds in
 * unusable paths. The fixture keeps the program's real message texts active, so error strings are
 * compared word for word.
 */
#include "addressing/firmware/ZKorvelFirmware.h"

#include "firmware/FirmwareTestSupport.h"
#include "support/ZLogCapture.h"
#include "support/ZTempFolder.h"

#include <gtest/gtest.h>

using namespace firmware_test;

namespace
{
// Sixteen fixed bytes (the literal's fifteen characters plus its terminating zero) are followed by
// the tail. A six-character tail therefore gives a 22-byte image whose last six bytes are the tag.
juce::MemoryBlock tagged(const char* tail)
{
    juce::MemoryBlock block("\x01\x02\x03 image body ", 16);
    block.append(tail, std::strlen(tail));
    return block;
}

class ZKorvelFirmwareTest : public ::testing::Test
{
protected:
    // Each call rewrites the same image.bin, loads it as type 7 and expects both the load and the
    // stored type to hold.
    ZKorvelFirmware::Ptr load(const juce::MemoryBlock& bytes)
    {
        ZKorvelFirmware::Ptr firmware = new ZKorvelFirmware();
        juce::String error;
        EXPECT_TRUE(
            firmware->ZloadFirmwareFile(7, writeFile(temp.zgetFolder(), "image.bin", bytes).getFullPathName(), error));
        EXPECT_EQ(firmware->ZgetFirmwareType(), 7);
        return firmware;
    }

    RealMessageTexts texts;
    ZTempFolder temp;
};
} // namespace

TEST_F(ZKorvelFirmwareTest, TagCheckWithItsExactTexts)
{
    struct Case
    {
        const char* tail;
        std::uint16_t bootId;
        std::uint8_t variant;
        bool passes;
        const char* error;
    };
    // The first four tag characters are read as the boot id and the last two as the variant.
    // "612204" differs only in its variant and "612103" only in its boot id, and the text of each
    // failure is pinned exactly.
    const Case cases[] = {
        {"612203", 0x6122, 0x03, true, ""},
        {"6A2bfF", 0x6a2b, 0xff, true, ""},
        {"612204", 0x6122, 0x03, false, "Invalid Firmware File Type. (Expected->Actual) : 0x04->3"},
        {"612103", 0x6122, 0x03, false, "Invalid Firmware File Type. (Expected->Actual) : 0x6121->6122"},
        {"00ab10", 0x00ab, 0x10, true, ""},
        // Characters that are no hex digits are passed over: "6x12" reads as 0x612, "0g" as 0.
        {"6x120g", 0x0612, 0x00, true, ""},
        {"6x120g", 0x6120, 0x00, false, "Invalid Firmware File Type. (Expected->Actual) : 0x6x12->6120"},
    };
    for (const auto& c : cases)
    {
        auto firmware = load(tagged(c.tail));
        juce::String error;
        EXPECT_EQ(firmware->ZcheckFirmwareFileType(c.bootId, c.variant, error), c.passes) << c.tail;
        EXPECT_EQ(error, c.error) << c.tail;
    }
}

// Five bytes are one short of the tag. The check fails without setting any text, and the
// model-code patch leaves all five bytes as they were.
TEST_F(ZKorvelFirmwareTest, ImageShorterThanTheTagFailsWithoutText)
{
    auto firmware = load(juce::MemoryBlock("61220", 5));
    juce::String error;
    EXPECT_FALSE(firmware->ZcheckFirmwareFileType(0x6122, 0, error));
    EXPECT_TRUE(error.isEmpty());
    firmware->ZreplaceFirmwareModelCode(0x6122); // too short: nothing changes
    EXPECT_EQ(juce::MemoryBlock(firmware->ZgetFirmwareData(), 5), juce::MemoryBlock("61220", 5));
}

// The patch rewrites only the boot-id part of the tag, so the check passes afterwards with the new
// id and the old variant 0x03.
TEST_F(ZKorvelFirmwareTest, ModelCodePatchWritesFourHexDigits)
{
    auto firmware = load(tagged("612203"));
    firmware->ZreplaceFirmwareModelCode(0x6124);
    juce::String error;
    EXPECT_TRUE(firmware->ZcheckFirmwareFileType(0x6124, 0x03, error)) << error;
    firmware->ZreplaceFirmwareModelCode(0x00a1); // "%4x" pads with blanks, which the hex reading skips
    const auto* end = firmware->ZgetFirmwareData() + firmware->ZgetFirmwareSize();
    EXPECT_EQ(juce::String::fromUTF8(reinterpret_cast<const char*>(end - 6), 6), "  a103");
    EXPECT_TRUE(firmware->ZcheckFirmwareFileType(0x00a1, 0x03, error));
}

// Each refused load leaves the earlier image (type 7, 22 bytes) in place and logs exactly one
// message. The empty file is found but refused for its size.
TEST_F(ZKorvelFirmwareTest, UnusableFilesAnswerFalseAndKeepTheOldImage)
{
    auto firmware = load(tagged("612203"));
    writeFile(temp.zgetFolder(), "empty.bin", {});
    struct Case
    {
        juce::String path;
        juce::String error;
    };
    const Case cases[] = {
        {"", "File not found : "},
        {temp.zgetFolder().getFullPathName(), "File not found : " + temp.zgetFolder().getFullPathName()},
        {temp.zgetChild("missing.bin").getFullPathName(),
         "File not found : " + temp.zgetChild("missing.bin").getFullPathName()},
        {temp.zgetChild("empty.bin").getFullPathName(), "Invalid Firmware File Size. Operation Abort."},
    };
    for (const auto& c : cases)
    {
        ZLogCapture log;
        juce::String error;
        EXPECT_FALSE(firmware->ZloadFirmwareFile(9, c.path, error)) << c.path;
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(log.zmessages().size(), 1);
        EXPECT_EQ(firmware->ZgetFirmwareType(), 7);
        EXPECT_EQ(firmware->ZgetFirmwareSize(), 22);
    }
    ZLogCapture log;
    juce::String error;
    EXPECT_FALSE(firmware->ZloadFirmwareFile(9, temp.zgetChild("empty.bin").getFullPathName(), error));
    // The log names the file by its file name only, while the not-found error text carries the
    // full path.
    EXPECT_EQ(log.zmessages(),
              juce::StringArray("ZKorvelFirmware::ZloadFirmwareFile: invalid firmware size for file:empty.bin"));
}
