#include "dsp/records/RecordBytes.h"

#include <gtest/gtest.h>

#include <vector>

TEST(RecordBytes, TextFieldsAreCutAtACharacterBoundary)
{
    struct Case
    {
        const char* text; // UTF-8
        int width;
        std::vector<std::uint8_t> field;
    };
    const Case cases[] = {
        {"GAIN", 8, {'G', 'A', 'I', 'N', 0, 0, 0, 0}},
        {"OTHERNAME1", 8, {'O', 'T', 'H', 'E', 'R', 'N', 'A', 'M'}},
        // "\xc3\xa4" is one character of two bytes: it fits whole or not at all.
        {"ABCDEFG\xc3\xa4", 8, {'A', 'B', 'C', 'D', 'E', 'F', 'G', 0}},
        {"ABCDEF\xc3\xa4", 8, {'A', 'B', 'C', 'D', 'E', 'F', 0xC3, 0xA4}},
        // A four-byte character cut after one, two or three of its bytes
        {"ABCDE\xf0\x9f\x8e\xb5", 8, {'A', 'B', 'C', 'D', 'E', 0, 0, 0}},
        {"ABCD\xf0\x9f\x8e\xb5Z", 8, {'A', 'B', 'C', 'D', 0xF0, 0x9F, 0x8E, 0xB5}},
        {"\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac", 8, {0xE2, 0x82, 0xAC, 0xE2, 0x82, 0xAC, 0, 0}},
        {"", 3, {0, 0, 0}},
    };
    for (const auto& c : cases)
    {
        std::vector<std::uint8_t> field(std::size_t(c.width) + 1, 0xEE);
        zcopyTextToField(field.data(), c.width, juce::String::fromUTF8(c.text));
        EXPECT_EQ(field.back(), 0xEE) << c.text; // nothing written past the field
        field.pop_back();
        EXPECT_EQ(field, c.field) << c.text;
    }
}

TEST(RecordBytes, BigEndianWords)
{
    std::uint8_t bytes[8] = {};
    zstoreBE16(bytes, 0x1234);
    EXPECT_EQ(bytes[0], 0x12);
    EXPECT_EQ(bytes[1], 0x34);
    EXPECT_EQ(zreadBE16(bytes), 0x1234);
    zstoreBE64(bytes, 0x0102030405060708ull);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(bytes[i], i + 1);
}
