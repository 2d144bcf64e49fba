#include "foundation/text/ByteFields.h"

#include <gtest/gtest.h>

#include <array>

TEST(ByteFields, FixedFieldsAreZeroFilled)
{
    struct Case
    {
        const char* bytes;
        int count;
        std::array<std::uint8_t, 9> field;
    };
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

    struct TextCase
    {
        const char* text;
        int width;
        std::array<std::uint8_t, 6> field;
    };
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

TEST(ByteFields, ByteOrder)
{
    std::array<std::uint8_t, 6> b{};
    zwriteUInt32LE(b.data(), 0x11223344u);
    EXPECT_EQ(b, (std::array<std::uint8_t, 6>{0x44, 0x33, 0x22, 0x11, 0, 0}));
    zreverseBytes4(b.data());
    EXPECT_EQ(b, (std::array<std::uint8_t, 6>{0x11, 0x22, 0x33, 0x44, 0, 0}));
    zwriteUInt32BE(b.data(), 0xA1B2C3D4u);
    EXPECT_EQ(zreadUInt32BE(b.data()), 0xA1B2C3D4u);
    EXPECT_EQ(b[0], 0xA1);
    zwriteUInt48BE(b.data(), 0x33445566u, 0x1122u);
    EXPECT_EQ(b, (std::array<std::uint8_t, 6>{0x11, 0x22, 0x33, 0x44, 0x55, 0x66}));

    const std::uint8_t x[4] = {1, 2, 3, 4};
    const std::uint8_t y[4] = {1, 2, 3, 5};
    EXPECT_TRUE(zequalBytes4(x, x));
    EXPECT_FALSE(zequalBytes4(x, y));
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
