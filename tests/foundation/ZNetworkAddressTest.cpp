/*
 * Checks the parsers for dotted IPv4 and separated MAC addresses, and the conversion of a MAC to
 * one integer with the first byte most significant. On failure, a parser returns false and sets
 * every output byte to zero, replacing the 9s the tests put there first. A null output also gives
 * false.
 */
#include "foundation/ZNetworkAddress.h"

#include <gtest/gtest.h>

TEST(ZNetworkAddress, ParsesDottedAddressesOrLeavesZeros)
{
    struct Case
    {
        const char* text;
        bool ok;
        juce::uint8 bytes[4];
    };
    // A leading "-0" reads as zero, while "-1" is refused. Leading zeros are decimal, so 010 is
    // 10. A part that is missing, empty or extra fails, as do a space, a trailing dot and any
    // value above 255, the value that would only fit after wrapping included.
    const Case cases[] = {
        {"192.168.1.10", true, {192, 168, 1, 10}},
        {"0.0.0.0", true, {0, 0, 0, 0}},
        {"255.255.255.255", true, {255, 255, 255, 255}},
        {"-0.1.2.3", true, {0, 1, 2, 3}},
        {"010.001.1.1", true, {10, 1, 1, 1}},
        {"-1.1.2.3", false, {}},
        {"192.168.1", false, {}},
        {"192..1.10", false, {}},
        {".168.1.10", false, {}},
        {"192.168.1.10.5", false, {}},
        {"192.168.1.256", false, {}},
        {" 192.168.1.10", false, {}},
        {"192.168.1.", false, {}},
        {"1-2.168.1.1", false, {}},
        {"192.168.1.4294967306", false, {}}, // would wrap round to 10 in 32 bits
        {"", false, {}},
    };
    for (const auto& c : cases)
    {
        juce::uint8 out[4] = {9, 9, 9, 9};
        EXPECT_EQ(zparseIPAddress(c.text, out), c.ok) << c.text;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(out[i], c.bytes[i]) << c.text << " byte " << i;
    }
    EXPECT_FALSE(zparseIPAddress("1.2.3.4", nullptr));
}

TEST(ZNetworkAddress, ParsesMacAddressesOrLeavesZeros)
{
    struct Case
    {
        const char* text;
        bool ok;
        juce::uint8 bytes[6];
    };
    // Upper and lower case hex may be mixed, and so may colon and dash. The last group may be a
    // single digit, and text after the sixth group is ignored.
    const Case cases[] = {
        {"00:1a-2B:3c:4D:5e", true, {0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e}},
        {"00-00-00-00-00-65", true, {0, 0, 0, 0, 0, 0x65}},
        {"00-11-22-33-44-5", true, {0x00, 0x11, 0x22, 0x33, 0x44, 0x05}},
        {"00-11-22-33-44-55-trailing", true, {0x00, 0x11, 0x22, 0x33, 0x44, 0x55}},
        {"001A2B3C4D5E", false, {}},
        {"00-11-22-33-44", false, {}},
        {"00-11-22-33-44-", false, {}},
        {"00.11.22.33.44.55", false, {}},
        {"0g-11-22-33-44-55", false, {}},
        {"", false, {}},
    };
    for (const auto& c : cases)
    {
        juce::uint8 out[6] = {9, 9, 9, 9, 9, 9};
        EXPECT_EQ(zparseMACAddress(c.text, out), c.ok) << c.text;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(out[i], c.bytes[i]) << c.text << " byte " << i;
    }
}

TEST(ZNetworkAddress, MacValueHasTheFirstByteMostSignificant)
{
    const juce::uint8 console[6] = {0, 0, 0, 0, 0, 0x65};
    const juce::uint8 mixed[6] = {0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e};
    // The last byte 0x65 alone gives 101, and a null address gives 0.
    EXPECT_EQ(zmacAddressToInt64(console), 101);
    EXPECT_EQ(zmacAddressToInt64(mixed), 0x001a2b3c4d5eLL);
    EXPECT_EQ(zmacAddressToInt64(nullptr), 0);
}
