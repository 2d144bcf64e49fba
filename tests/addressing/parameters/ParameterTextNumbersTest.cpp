/*
 * Checks the three text-to-number readers against one table. Each reads leading spaces, a sign and
 * digits as atoi does, stopping at the first other character, but clamps at its range instead of
 * wrapping.
 */
#include "addressing/parameters/ParameterTextNumbers.h"

#include <gtest/gtest.h>

TEST(ParameterTextNumbers, ReadLikeAtoiButSaturate)
{
    struct Case
    {
        const char* text;
        juce::int32 int32;
        // bits64 clamps at the unsigned 64-bit maximum and returns those bits, so both overlong
        // positive texts give -1, while a huge negative text clamps to the int64 minimum.
        juce::int64 bits64;
        // Only the hex-or-decimal reader takes a 0x or 0X prefix, clamping hex to 32 bits, so
        // 0x123456789 becomes all ones and reads as -1; the decimal readers stop at the x and give
        // 0.
        juce::int32 hexOrDecimal;
    } cases[] = {
        {"12", 12, 12, 12},
        {"  -7x", -7, -7, -7},
        {"+3", 3, 3, 3},
        {"", 0, 0, 0},
        {"abc", 0, 0, 0},
        {"2147483648", 2147483647, 2147483648ll, 2147483647},
        {"-99999999999999999999", -2147483647 - 1, std::numeric_limits<juce::int64>::min(), -2147483647 - 1},
        {"18446744073709551615", 2147483647, -1, 2147483647},
        {"99999999999999999999999", 2147483647, -1, 2147483647},
        {"0x10", 0, 0, 16},
        {" 0XfFfFfFfF", 0, 0, -1},
        {"0x123456789", 0, 0, -1},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(zreadDecimalInt32(c.text), c.int32) << c.text;
        EXPECT_EQ(zreadDecimalBits64(c.text), c.bits64) << c.text;
        EXPECT_EQ(zreadHexOrDecimalInt32(c.text), c.hexOrDecimal) << c.text;
    }
}
