/*
 * Checks the IPv4 and MAC address helpers against tables of texts and expected results. For IPv4
 * it covers parsing a dotted address into four bytes in text order, packing it into a 32-bit value
 * with the first part most significant, formatting, validating a static configuration and
 * searching subnets. For MAC addresses it covers parsing, packing into a 64-bit value, formatting
 * and the shape check. Each table loop seeds the output with nines, so a case expecting zeros
 * proves that a refused text clears the buffer rather than leaving it untouched. Null buffers are
 * checked on their own and must give false, 0 or an empty text.
 */
#include "foundation/network/NetworkAddressUtilities.h"

#include "FakeMessageTexts.h"

#include <gtest/gtest.h>

#include <array>

using Bytes4 = std::array<std::uint8_t, 4>;
using Bytes6 = std::array<std::uint8_t, 6>;

TEST(NetworkAddressUtilities, ParsesDottedAddresses)
{
    struct Case
    {
        const char* text;
        bool ok;
        Bytes4 bytes;
    };
    // Accepted texts have four decimal parts from 0 to 255, with leading zeros allowed and a minus
    // only before a zero. Spaces, empty or extra parts, digits after a minus and values past 255
    // are all refused, and so are values too large for 32 bits.
    const Case cases[] = {
        {"192.168.1.10", true, {192, 168, 1, 10}},
        {"0.0.0.0", true, {0, 0, 0, 0}},
        {"255.255.255.255", true, {255, 255, 255, 255}},
        {"010.001.000.009", true, {10, 1, 0, 9}},
        {"010.001.1.1", true, {10, 1, 1, 1}},
        {"-0.1.2.3", true, {0, 1, 2, 3}},
        {"192.168.1", false, {}},
        {"192..1.10", false, {}},
        {".168.1.10", false, {}},
        {"192.168.1.", false, {}},
        {"192.168.1.10.5", false, {}},
        {"192.168.1.256", false, {}},
        {" 192.168.1.10", false, {}},
        {"192.168.1.10 ", false, {}},
        {"-1.168.1.10", false, {}},
        {"-1.1.2.3", false, {}},
        {"1-0.168.1.10", false, {}},
        {"1-2.168.1.1", false, {}},
        {"192.168.1.4294967306", false, {}}, // would wrap round to 10 in 32 bits
        {"-.1.2.3", false, {}},              // a minus sign alone is no number
        {"1.2.3.99999999999999", false, {}},
        {"a.b.c.d", false, {}},
        {"", false, {}},
    };
    for (const auto& c : cases)
    {
        // The nines mark bytes the parser did not touch: every failing case expects all zeros, so
        // the parser must clear the output whenever it refuses a text.
        Bytes4 bytes{9, 9, 9, 9};
        EXPECT_EQ(zparseIPAddress(c.text, bytes.data()), c.ok) << c.text;
        EXPECT_EQ(bytes, c.bytes) << c.text;
    }
    EXPECT_FALSE(zparseIPAddress("1.2.3.4", nullptr));
}

TEST(NetworkAddressUtilities, AddressValuesAndTexts)
{
    struct Case
    {
        const char* text;
        std::uint32_t value;
    };
    // 0xC0A8010A packs 192, 168, 1 and 10 with the first part in the top byte; a text that does
    // not parse gives 0 instead of a partial value.
    const Case cases[] = {{"192.168.1.10", 0xC0A8010Au}, {"255.255.255.255", 0xFFFFFFFFu}, {"1.2.3", 0u}, {"", 0u}};
    for (const auto& c : cases)
        EXPECT_EQ(zgetIPAddressValue(c.text), c.value) << c.text;

    const std::uint8_t valueOrder[4] = {10, 1, 168, 192};
    EXPECT_EQ(zformatIPAddress(valueOrder), "192.168.1.10");
    EXPECT_EQ(zformatIPAddress(nullptr), "");
    EXPECT_EQ(zformatIPAddressValue(0xC0A8010Au), "192.168.1.10");
    EXPECT_EQ(zformatIPAddressValue(0u), "0.0.0.0");
}

TEST(NetworkAddressUtilities, ValidatesStaticConfigurations)
{
    ZFakeMessageTexts texts;
    struct Case
    {
        const char* address;
        const char* mask;
        const char* gateway;
        bool dhcp;
        const char* error;
    };
    const Case cases[] = {
        {"192.168.1.10", "255.255.255.0", "192.168.1.1", false, ""},
        {"192.168.1.10", "255.255.255.0", "192.168.2.1", false, "[352]"},
        {"192.168.1.10", "255.255.0.0", "192.168.2.1", false, ""},
        {"192.168.1.10", "255.255.255.0", "0.0.0.0", false, "[351]"},
        {"0.0.0.0", "255.255.255.0", "192.168.1.1", false, "[351]"},
        {"192.168.1.10", "0.0.0.0", "192.168.1.1", false, "[351]"},
        {"10.0.0.2", "255.255.255.255", "10.0.0.2", false, ""},
        {"10.0.0.2", "128.0.0.0", "20.0.0.1", false, ""},
        // a mask with a hole names no segment
        {"192.168.1.10", "255.0.255.0", "192.168.1.1", false, "[352]"},
        {"192.168.1.10", "255.255.255.1", "192.168.1.1", false, "[352]"},
        {"192.168.1.10", "0.0.0.0", "0.0.0.0", true, ""},
        {"192.168.1.10", "255.0.255.0", "10.0.0.1", true, ""},
    };
    for (const auto& c : cases)
    {
        Bytes4 address, mask, gateway;
        zparseIPAddress(c.address, address.data());
        zparseIPAddress(c.mask, mask.data());
        zparseIPAddress(c.gateway, gateway.data());
        // The error text is seeded so the test can see that a valid configuration leaves it as it
        // was and only a refusal writes a message.
        juce::String error = "unchanged";
        // The argument order here is address, gateway, mask, which differs from the order of the
        // table's fields.
        const bool valid = zvalidateIPConfiguration(address.data(), gateway.data(), mask.data(), c.dhcp, error);
        const juce::String expected = c.error;
        EXPECT_EQ(valid, expected.isEmpty()) << c.address << " " << c.mask << " " << c.gateway;
        EXPECT_EQ(error, expected.isEmpty() ? juce::String("unchanged") : expected) << c.address << " " << c.mask;
    }
}

TEST(NetworkAddressUtilities, FindsTheAddressInAnyListedSubnet)
{
    struct Case
    {
        const char* address;
        juce::StringArray list;
        const char* mask;
        bool found;
    };
    // A zero mask puts every address in the one segment, so any listed entry matches; an empty
    // list never matches.
    const Case cases[] = {
        {"192.168.1.10", {"10.0.0.1", "192.168.1.200"}, "255.255.255.0", true},
        {"192.168.1.10", {"10.0.0.1", "192.168.2.200"}, "255.255.255.0", false},
        {"192.168.1.10", {}, "255.255.255.0", false},
        {"0.0.0.5", {"not an address"}, "255.255.255.0", true}, // a bad text counts as 0.0.0.0
        {"192.168.1.10", {"172.16.0.1"}, "0.0.0.0", true},
    };
    for (const auto& c : cases)
    {
        Bytes4 address, mask;
        zparseIPAddress(c.address, address.data());
        zparseIPAddress(c.mask, mask.data());
        EXPECT_EQ(zisInAnySubnet(address.data(), c.list, mask.data()), c.found) << c.address;
    }
}

TEST(NetworkAddressUtilities, ParsesMacAddresses)
{
    struct Case
    {
        const char* text;
        bool ok;
        Bytes6 bytes;
    };
    // Groups may be split by colons or dashes, even mixed, and hex digits may be of either case.
    // Only the last group may have a single digit, and anything after the sixth group is ignored.
    // Dots, a missing group, an empty last group and a one-digit first group are refused.
    const Case cases[] = {
        {"00:1a-2B:3c:4D:5e", true, {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}},
        {"00-1A-2B-3C-4D-5E", true, {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}},
        {"00-00-00-00-00-65", true, {0, 0, 0, 0, 0, 0x65}},
        {"ff:ff:ff:ff:ff:ff", true, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"00-11-22-33-44-5", true, {0x00, 0x11, 0x22, 0x33, 0x44, 0x05}},
        {"00-11-22-33-44-55 and more", true, {0x00, 0x11, 0x22, 0x33, 0x44, 0x55}},
        {"00-11-22-33-44-55-trailing", true, {0x00, 0x11, 0x22, 0x33, 0x44, 0x55}},
        {"001A2B3C4D5E", false, {}},
        {"00-11-22-33-44-", false, {}},
        {"00-11-22-33-44", false, {}},
        {"00.11.22.33.44.55", false, {}},
        {"0g-11-22-33-44-55", false, {}},
        {"0-11-22-33-44-55", false, {}},
        {"", false, {}},
    };
    for (const auto& c : cases)
    {
        Bytes6 bytes{9, 9, 9, 9, 9, 9};
        EXPECT_EQ(zparseMACAddress(c.text, bytes.data()), c.ok) << c.text;
        EXPECT_EQ(bytes, c.bytes) << c.text;
    }
    EXPECT_FALSE(zparseMACAddress("00-11-22-33-44-55", nullptr));
}

TEST(NetworkAddressUtilities, MacValueHasTheFirstByteMostSignificant)
{
    const std::uint8_t console[6] = {0, 0, 0, 0, 0, 0x65};
    const std::uint8_t mixed[6] = {0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e};
    // The six bytes form a 48-bit number with the first byte on top, so a MAC that is zero apart
    // from a last byte of 0x65 gives 101.
    EXPECT_EQ(zmacAddressToInt64(console), 101);
    EXPECT_EQ(zmacAddressToInt64(mixed), 0x001a2b3c4d5eLL);
    EXPECT_EQ(zmacAddressToInt64(nullptr), 0);
}

TEST(NetworkAddressUtilities, FormatsMacAddresses)
{
    const std::uint8_t mac[6] = {0, 26, 43, 60, 77, 94};
    EXPECT_EQ(zformatMACAddress(mac), "00-1A-2B-3C-4D-5E");
    EXPECT_EQ(zformatMACAddressCompact(mac), "001A2B3C4D5E");
    EXPECT_EQ(zmacAddressToInt64(mac), 0x001A2B3C4D5Eull);
    EXPECT_EQ(zformatMACAddress(nullptr), "");
    EXPECT_EQ(zformatMACAddressCompact(nullptr), "");
    EXPECT_EQ(zmacAddressToInt64(nullptr), 0u);

    struct Case
    {
        const char* text;
        const char* joined;
    };
    // Separators are inserted only for exactly twelve characters, and letter case is kept as
    // given; any other length gives an empty text.
    const Case separators[] = {
        {"001a2B3C4d5E", "00-1a-2B-3C-4d-5E"},
        {"001A2B3C4D5", ""},
        {"001A2B3C4D5E6", ""},
        {"", ""},
    };
    for (const auto& c : separators)
        EXPECT_EQ(zinsertMACSeparators(c.text), c.joined) << c.text;

    struct Shape
    {
        const char* text;
        bool shaped;
    };
    const Shape shapes[] = {
        {"00-1A-2B-3C-4D-5E", true},  {"zz-zz-zz-zz-zz-zz", true}, // only the shape is checked
        {"00:1A:2B:3C:4D:5E", false}, {"00-1A-2B-3C-4D-5E-", false}, {"00-1A-2B-3C-4D-5", false},
    };
    // The shape is 17 characters with a dash after every pair; colons, a trailing dash or a short
    // last group fail.
    for (const auto& c : shapes)
        EXPECT_EQ(zhasMACAddressShape(c.text), c.shaped) << c.text;
}
