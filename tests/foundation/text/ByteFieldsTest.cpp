/*
 * Checks the byte-field helpers against preset buffers: eight-byte copies, width-limited text
 * copies, big- and little-endian integer reads and writes, and how each helper handles a null
 * pointer. Every buffer is pre-filled with 0xEE, so any byte a helper leaves alone stays visible
 * in the comparison. This shows both what was written and exactly where writing stopped.
 */
#include "foundation/text/ByteFields.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

TEST(ByteFields, FixedFieldsAreZeroFilled)
{
    // The ninth byte is a guard just past the eight-byte field, and every row expects it to stay
    // 0xEE.
    struct Case
    {
        const char* bytes;
        int count;
        std::array<std::uint8_t, 9> field;
    };
    // A short source is padded with zeros and ten bytes are cut to eight. A count of 0 or a
    // negative count still writes eight zeros rather than nothing.
    const Case cases[] = {
        {"abc", 3, {'a', 'b', 'c', 0, 0, 0, 0, 0, 0xEE}},
        {"abcdefghij", 10, {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 0xEE}},
        {"abc", 0, {0, 0, 0, 0, 0, 0, 0, 0, 0xEE}},
        {"abc", -2, {0, 0, 0, 0, 0, 0, 0, 0, 0xEE}},
    };
    for (const auto& c : cases)
    {
        std::array<std::uint8_t, 9> field;
        field.fill(0xEE);
        zcopyToEightByteField(field.data(), reinterpret_cast<const std::uint8_t*>(c.bytes), c.count);
        EXPECT_EQ(field, c.field) << c.bytes << " " << c.count;
    }

    // The buffer is six bytes for a field of the given width, so bytes from the width onward must
    // remain 0xEE.
    struct TextCase
    {
        const char* text;
        int width;
        std::array<std::uint8_t, 6> field;
    };
    // With width 4, "ab" gets two zero bytes and "abcdef" is cut to four. Width 0 writes nothing
    // at all, unlike the eight-byte copy, which zero-fills even for count 0.
    const TextCase texts[] = {
        {"ab", 4, {'a', 'b', 0, 0, 0xEE, 0xEE}},
        {"abcd", 4, {'a', 'b', 'c', 'd', 0xEE, 0xEE}}, // no terminator when the text fills the field
        {"abcdef", 4, {'a', 'b', 'c', 'd', 0xEE, 0xEE}},
        {"ab", 0, {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}},
    };
    for (const auto& c : texts)
    {
        std::array<std::uint8_t, 6> field;
        field.fill(0xEE);
        zcopyStringToField(field.data(), c.width, c.text);
        EXPECT_EQ(field, c.field) << c.text << " " << c.width;
    }
}

TEST(ByteFields, TextFieldsAreCutAtACharacterBoundary)
{
    struct Case
    {
        const char* text; // UTF-8
        int width;
        std::vector<std::uint8_t> field;
    };
    // Traced with width 8: "ABCDEFG" plus a two-byte character needs 9 bytes, so that character is
    // dropped and byte 8 becomes zero. "ABCDE" plus a four-byte character also needs 9, so all
    // four bytes go and three zeros follow. Three three-byte characters need 9, so only two fit (6
    // bytes) and two zeros follow.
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
        // One guard byte past the width catches any write beyond the field.
        std::vector<std::uint8_t> field(std::size_t(c.width) + 1, 0xEE);
        zcopyStringToField(field.data(), c.width, juce::String::fromUTF8(c.text));
        EXPECT_EQ(field.back(), 0xEE) << c.text; // nothing written past the field
        field.pop_back();
        EXPECT_EQ(field, c.field) << c.text;
    }
}

TEST(ByteFields, ByteOrder)
{
    std::array<std::uint8_t, 6> b{};
    // Little-endian puts the low byte first: 0x11223344 becomes 44 33 22 11, and bytes 4 and 5
    // stay zero.
    zwriteUInt32LE(b.data(), 0x11223344u);
    EXPECT_EQ(b, (std::array<std::uint8_t, 6>{0x44, 0x33, 0x22, 0x11, 0, 0}));
    // Reverses the first four bytes in place and leaves the rest alone.
    zreverseBytes4(b.data());
    EXPECT_EQ(b, (std::array<std::uint8_t, 6>{0x11, 0x22, 0x33, 0x44, 0, 0}));
    zwriteUInt32BE(b.data(), 0xA1B2C3D4u);
    EXPECT_EQ(zreadUInt32BE(b.data()), 0xA1B2C3D4u);
    EXPECT_EQ(b[0], 0xA1);
    // The low 32 bits come first in the call and the high 16 bits second, but the high part is
    // written first: 0x1122 then 0x33445566 gives 11 22 33 44 55 66.
    zwriteUInt48BE(b.data(), 0x33445566u, 0x1122u);
    EXPECT_EQ(b, (std::array<std::uint8_t, 6>{0x11, 0x22, 0x33, 0x44, 0x55, 0x66}));

    const std::uint8_t x[4] = {1, 2, 3, 4};
    const std::uint8_t y[4] = {1, 2, 3, 5};
    EXPECT_TRUE(zequalBytes4(x, x));
    EXPECT_FALSE(zequalBytes4(x, y));
    // Comparing against null gives false instead of reading through the pointer.
    EXPECT_FALSE(zequalBytes4(x, nullptr));
    EXPECT_EQ(zreadUInt32BE(nullptr), 0u);
    // null fields are left alone without a crash
    zwriteUInt32LE(nullptr, 1);
    zwriteUInt32BE(nullptr, 1);
    zwriteUInt48BE(nullptr, 1, 1);
    zreverseBytes4(nullptr);
    zcopyToEightByteField(nullptr, x, 4);
    zcopyStringToField(nullptr, 4, "abc");
}
