/*
 * Tests the shared attribute helpers: decimal reading into 64 and 32 bits, narrow unsigned fields,
 * flags that need the exact text TRUE, escaped attribute writing and MAC formatting. Each case
 * table pairs an input text with what every reader must return.
 */
#include "addressing/XmlAttributes.h"

#include <gtest/gtest.h>

#include <limits>

TEST(XmlAttributes, DecimalNumbersReadLikeAtoiAndSaturate)
{
    constexpr auto max64 = std::numeric_limits<std::int64_t>::max();
    constexpr auto min64 = std::numeric_limits<std::int64_t>::min();
    struct Case
    {
        const char* text;
        std::int64_t value64;
        std::int32_t value32;
    };
    // Reading skips leading blanks, takes a sign only when a digit follows it directly, and stops
    // at the first other character, so no digits give 0 and "- 5" gives 0. Values outside a type's
    // range clamp to its limits: "4000000000" stays 4e9 in 64 bits but becomes the int32 maximum
    // in 32.
    const Case cases[] = {
        {"", 0, 0},
        {"abc", 0, 0},
        {"  \t-42x", -42, -42},
        {"+7", 7, 7},
        {"- 5", 0, 0},
        {"4000000000", 4000000000LL, std::numeric_limits<std::int32_t>::max()},
        {"-4000000000", -4000000000LL, std::numeric_limits<std::int32_t>::min()},
        {"9223372036854775807", max64, std::numeric_limits<std::int32_t>::max()},
        {"-9223372036854775808", min64, std::numeric_limits<std::int32_t>::min()},
        // Overlong runs saturate instead of wrapping round into a small value.
        {"18446744073709551617", max64, std::numeric_limits<std::int32_t>::max()},
        {"-99999999999999999999999", min64, std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(zparseDecimalInt64(c.text), c.value64) << c.text;
        EXPECT_EQ(zparseDecimalInt32(c.text), c.value32) << c.text;
    }
}

TEST(XmlAttributes, NarrowFieldsKeepTheLowBitsOfTheSaturatedValue)
{
    struct Case
    {
        const char* text;
        std::uint8_t byte;
        std::uint16_t word;
        std::uint32_t dword;
    };
    // Bytes and words take the low bits of the saturated 32-bit reading, double words those of the
    // 64-bit one. So "4294967296" is 0x7fffffff in 32 bits, giving 0xff and 0xffff, and 2^32 in 64
    // bits, whose low 32 bits are 0. "70000" is 0x11170, giving 0x70 and 0x1170 = 4464.
    const Case cases[] = {
        {"300", 44, 300, 300},
        {"70000", 0x70, 4464, 70000},
        {"-1", 0xff, 0xffff, 0xffffffffu},
        {"4294967295", 0xff, 0xffff, 0xffffffffu},     // 32-bit reading saturates first
        {"4294967296", 0xff, 0xffff, 0},               // low 32 bits of an ordinary 64-bit number
        {"99999999999999999999", 0xff, 0xffff, 0xffffffffu},
    };
    for (const auto& c : cases)
    {
        juce::XmlElement element("E");
        element.setAttribute("N", c.text);
        EXPECT_EQ(zreadUInt8Attribute(element, "N"), c.byte) << c.text;
        EXPECT_EQ(zreadUInt16Attribute(element, "N"), c.word) << c.text;
        EXPECT_EQ(zreadUInt32Attribute(element, "N"), c.dword) << c.text;
    }
    // A missing attribute reads as 0 or false.
    juce::XmlElement empty("E");
    EXPECT_EQ(zreadInt64Attribute(empty, "N"), 0);
    EXPECT_FALSE(zreadFlagAttribute(empty, "N"));
}

TEST(XmlAttributes, FlagsAreTrueOnlyForUpperCaseTrue)
{
    // Case variants, "1", a leading blank and an empty value are all false.
    for (const auto& [text, expected] : {std::pair{"TRUE", true}, {"true", false}, {"True", false},
                                         {"1", false}, {" TRUE", false}, {"", false}})
    {
        juce::XmlElement element("E");
        element.setAttribute("F", text);
        EXPECT_EQ(zreadFlagAttribute(element, "F"), expected) << text;
    }
}

TEST(XmlAttributes, EveryValueIsWrittenEscaped)
{
    juce::MemoryOutputStream out;
    // All five XML special characters are escaped, and the attribute is written after a leading
    // space, in double quotes.
    ASSERT_TRUE(zwriteXmlAttribute(out, "K", "a\"b' c=<d>&"));
    EXPECT_EQ(out.toString(), juce::String(" K=\"a&quot;b&apos; c=&lt;d&gt;&amp;\""));
    // Each byte becomes two lower-case hex digits, joined by hyphens.
    const juce::uint8 mac[6] = {0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0xfe};
    EXPECT_EQ(zformatLowerCaseMAC(mac), juce::String("00-1a-2b-3c-4d-fe"));
}
