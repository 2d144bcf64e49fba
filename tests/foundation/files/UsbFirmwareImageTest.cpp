/*
 * Tests reading and patching a text firmware image made of fixed-length hex records followed by a
 * 14-character trailer, which holds the record count, the record length and two marker bytes.
 * makeImage builds such images from raw bytes, so each expected result is built the same way and
 * compared as a whole string. The patch tests show records normalised to upper case, two stamp
 * texts written at fixed byte offsets with fresh checksums, and record limits refused before
 * anything is changed.
 */
#include "foundation/files/UsbFirmwareImage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Writes records of the given length over the bytes (two hex digits a byte, then the checksum),
// lower case when asked, then a trailer.
std::string makeImage(const std::vector<std::uint8_t>& bytes, int recordLength, bool lowerCase)
{
    // Each record holds (recordLength - 2) / 2 data bytes. With length 34 that is 16 bytes written
    // as 32 hex digits, plus 2 checksum digits. Bytes that do not fill a last record are dropped.
    const int perRecord = (recordLength - 2) / 2;
    const int records = int(bytes.size()) / perRecord;
    std::string image;
    for (int r = 0; r < records; ++r)
    {
        std::string data;
        for (int i = 0; i < perRecord; ++i)
            data += juce::String::toHexString(bytes[size_t(r * perRecord + i)]).paddedLeft('0', 2).toStdString();
        // The checksum is the low byte of the sum of the upper-case hex characters, even when the
        // data is written in lower case. A lower-case image therefore has the same checksums as
        // its upper-case twin.
        unsigned sum = 0;
        for (char c : data)
            sum += std::uint8_t(lowerCase ? c : std::toupper(c));
        if (!lowerCase)
            for (auto& c : data)
                c = char(std::toupper(c));
        image += data + juce::String::toHexString(int(sum & 0xFF)).paddedLeft('0', 2).toUpperCase().toStdString();
    }
    // Trailer: four hex digits of record count and four of record length, then "A55A" and two
    // filler characters, 14 characters in all.
    image += juce::String::toHexString(records).paddedLeft('0', 4).toUpperCase().toStdString();
    image += juce::String::toHexString(recordLength).paddedLeft('0', 4).toUpperCase().toStdString();
    image += "A55Axx";
    return image;
}

std::string upper(std::string s)
{
    for (auto& c : s)
        c = char(std::toupper(c));
    return s;
}
} // namespace

TEST(UsbFirmwareImage, ReadsTheTrailer)
{
    struct Case
    {
        std::string image;
        bool ok;
        std::uint16_t count, length;
        std::uint8_t first, second;
    };
    // The trailer is read from the last 14 characters, so any leading data is ignored, and a
    // 13-character image fails with its outputs untouched. A pair with a non-hex digit reads as 0:
    // in "00G10022zz5A..", "00G1" gives 0x0001 and "zz" gives 0. An image longer than the work
    // area is refused.
    const Case cases[] = {
        {"000A0022A55Axx", true, 10, 34, 0xA5, 0x5A},
        {"abcd00ffa55a..", true, 0xABCD, 0xFF, 0xA5, 0x5A},
        {"ABCD00FFA55A..", true, 0xABCD, 0xFF, 0xA5, 0x5A},
        {"00G10022zz5A..", true, 0x0001, 0x22, 0x00, 0x5A}, // no hex digit counts as 0
        {"DATA000A0022A55Axx", true, 10, 34, 0xA5, 0x5A},
        {"00A0022A55Axx", false, 7, 7, 7, 7}, // 13 characters
        {std::string(size_t(zfirmwareImageWorkAreaSize), '0'), true, 0, 0, 0, 0},
        {std::string(size_t(zfirmwareImageWorkAreaSize) + 1, '0'), false, 7, 7, 7, 7},
    };
    for (const auto& c : cases)
    {
        std::uint16_t count = 7, length = 7;
        std::uint8_t first = 7, second = 7;
        EXPECT_EQ(zgetHexPairFields(c.image.data(), int(c.image.size()), count, length, first, second), c.ok)
            << c.image.size();
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(length, c.length);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
    std::uint16_t count = 7, length = 7;
    std::uint8_t first = 7, second = 7;
    // A null image is refused even with a plausible size.
    EXPECT_FALSE(zgetHexPairFields(nullptr, 14, count, length, first, second));
}

TEST(UsbFirmwareImage, EmptyStampsOnlyNormaliseTheRecords)
{
    // 0x4100 bytes in records of 16 give the 0x4100 / 16 records passed as count below.
    std::vector<std::uint8_t> bytes(0x4100);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = std::uint8_t(i * 7 + 3);
    const std::string lower = makeImage(bytes, 34, true);
    std::string image = lower;

    ASSERT_TRUE(zpatchFirmwareTextImage(image.data(), int(image.size()), 0x4100 / 16, 34, "", ""));
    // With both stamps empty, only the record characters change, to upper case. The trailer keeps
    // its exact text, including the lower-case filler.
    const std::string trailer = lower.substr(lower.size() - 14);
    EXPECT_EQ(image.substr(0, image.size() - 14), upper(makeImage(bytes, 34, false)).substr(0, image.size() - 14));
    EXPECT_EQ(image.substr(image.size() - 14), trailer);
}

TEST(UsbFirmwareImage, StampsLandAtTheirOffsetsWithFreshChecksums)
{
    std::vector<std::uint8_t> bytes(0x4100, 0x11);
    std::string image = makeImage(bytes, 34, false);

    ASSERT_TRUE(zpatchFirmwareTextImage(image.data(), int(image.size()), 0x4100 / 16, 34, "DEV-1", "DEV-2"));

    // The expected bytes hold the five stamp characters at each stamp offset. Rebuilding the image
    // from them gives the data and checksums the patch must produce.
    std::vector<std::uint8_t> expected = bytes;
    for (int i = 0; i < 5; ++i)
    {
        expected[size_t(zfirmwareStampOffset1 + i)] = std::uint8_t("DEV-1"[i]);
        expected[size_t(zfirmwareStampOffset2 + i)] = std::uint8_t("DEV-2"[i]);
    }
    EXPECT_EQ(image, makeImage(expected, 34, false));
}

// The record count and length come from the image itself and are checked before anything is written.
TEST(UsbFirmwareImage, RecordLimitsAreChecked)
{
    const std::string original = makeImage(std::vector<std::uint8_t>(64, 0x22), 34, true);
    const int size = int(original.size());
    struct Case
    {
        const char* what;
        int count;
        int length;
        bool accepted;
    };
    // 64 bytes in records of length 34 make 4 records plus the trailer, 4 * 34 + 14 = 150
    // characters. So size / 34 = 4 records fit and 5 do not. A refused case must leave the image
    // exactly as built.
    const Case cases[] = {
        {"the records of the image", 4, 34, true},
        {"records up to the image's end", size / 34, 34, true},
        {"one record beyond the image", size / 34 + 1, 34, false},
        {"records longer than the image", 1, size + 1, false},
        {"negative count", -1, 34, false},
        {"record length below 2", 4, 1, false},
    };
    for (const auto& c : cases)
    {
        std::string image = original;
        EXPECT_EQ(zpatchFirmwareTextImage(image.data(), size, c.count, c.length, "", ""), c.accepted) << c.what;
        if (!c.accepted)
        {
            EXPECT_EQ(image, original) << c.what;
        }
    }

    // Records whose bytes exceed the work area, although their characters fit the image.
    const int perRecord = 1000;
    const int recordLength = 2 * perRecord + 2;
    // Each 1000-byte record takes 2002 characters, and the string has room for fitting + 1
    // records. The second call therefore fits the image by characters, but its bytes exceed the
    // work area.
    const int fitting = zfirmwareImageWorkAreaSize / perRecord;
    std::string big(size_t(recordLength) * size_t(fitting + 1), '0');
    EXPECT_TRUE(zpatchFirmwareTextImage(big.data(), int(big.size()), fitting, recordLength, "", ""));
    const std::string before = big;
    EXPECT_FALSE(zpatchFirmwareTextImage(big.data(), int(big.size()), fitting + 1, recordLength, "", ""));
    EXPECT_EQ(big, before);
    EXPECT_FALSE(zpatchFirmwareTextImage(nullptr, 100, 1, 34, "", ""));
}

TEST(UsbFirmwareImage, StampsAtTheEndOfTheWorkAreaAreCut)
{
    // A stamp text longer than what follows its offset must not run past the work area.
    const juce::String longText = juce::String::repeatedString("X", zfirmwareImageWorkAreaSize);
    std::string image = makeImage(std::vector<std::uint8_t>(32, 0), 34, false);
    // Both stamp texts are as long as the whole work area. The call must still succeed, and the
    // two records must come back exactly as built.
    EXPECT_TRUE(zpatchFirmwareTextImage(image.data(), int(image.size()), 2, 34, longText, longText));
    EXPECT_EQ(image, makeImage(std::vector<std::uint8_t>(32, 0), 34, false));
}
