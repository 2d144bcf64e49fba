#include "addressing/parameters/ParameterTextNumbers.h"

#include <gtest/gtest.h>

#include <limits>

TEST(ParameterTextNumbers, ReadLikeAtoiButSaturate)
{
    struct Case
    {
        const char* text;
        juce::int64 bits64;
        juce::int32 hexOrDecimal;
    } cases[] = {
        {"12", 12, 12},
        {"  -7x", -7, -7},
        {"+3", 3, 3},
        {"", 0, 0},
        {"abc", 0, 0},
        {"2147483648", 2147483648ll, 2147483647},
        {"-99999999999999999999", std::numeric_limits<juce::int64>::min(), -2147483647 - 1},
        {"18446744073709551615", -1, 2147483647},
        {"99999999999999999999999", -1, 2147483647},
        {"0x10", 0, 16},
        {" 0XfFfFfFfF", 0, -1},
        {"0x123456789", 0, -1},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(zreadDecimalBits64(c.text), c.bits64) << c.text;
        EXPECT_EQ(zreadHexOrDecimalInt32(c.text), c.hexOrDecimal) << c.text;
    }
}
