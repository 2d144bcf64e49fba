/*
 * Tests the base device identity: the order and spelling of what it writes, how it reads numbers,
 * flags, addresses and preset hashes, and the broadcast address it derives. It also covers
 * stopping at a refused write, which fields comparison and copy cover, and the status, proxy and
 * progress bits kept apart from them.
 */
#include "addressing/devices/ZDeviceID.h"
#include "support/ZFailingOutputStream.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace
{
// Gives the attributes alone, each led by a space; a failed write fails the test.
juce::String attributesOf(ZDeviceID& device)
{
    juce::MemoryOutputStream out;
    EXPECT_TRUE(device.ZwriteXMLAttribute(out));
    return out.toString();
}

std::unique_ptr<juce::XmlElement> element(const juce::String& attributes)
{
    return juce::parseXML("<DEVICE " + attributes + "/>");
}
} // namespace

TEST(ZDeviceID, AFreshRecordWritesItsBaseAttributesInOrder)
{
    ZDeviceID device;
    // A fresh record writes ID, MAC, IP, GATEWAY, SUBNET_MASK and DHCP in that order, leaves out
    // the empty name, model and version, and has DHCP on.
    EXPECT_EQ(attributesOf(device), juce::String(" ID=\"0\" MAC=\"00-00-00-00-00-00\" IP=\"0.0.0.0\" "
                                                 "GATEWAY=\"0.0.0.0\" SUBNET_MASK=\"0.0.0.0\" DHCP=\"1\""));
    // A zero mask leaves every bit set in the broadcast. A fresh record has no IP text, unlike a
    // read record without IP, which shows 0.0.0.0.
    EXPECT_EQ(device.ZgetBroadcastAddressText(), juce::String("255.255.255.255"));
    EXPECT_EQ(device.ZgetIPAddressText(), juce::String());

    juce::MemoryOutputStream out;
    ASSERT_TRUE(device.ZwriteXML(out));
    // The full element starts with a newline and is closed by a separate end tag, not self-closed.
    EXPECT_TRUE(out.toString().startsWith("\n<DEVICE ID=\"0\""));
    EXPECT_TRUE(out.toString().endsWith("DHCP=\"1\">\n</DEVICE>"));
}

TEST(ZDeviceID, ReadsAndWritesEveryBaseAttribute)
{
    ZDeviceID device;
    // The ID read skips the blank and stops at the x, and entities are decoded. A MAC with mixed
    // separators and case is accepted. DHCP keeps the low byte (257 is 0x101, so 1). Hashes 0 to
    // 199 are kept, while 200 and unknown attributes are dropped.
    const auto xml = element("ID=\" -42x\" NAME=\"Hall &amp; &lt;Lobby&gt;\" MODEL_NAME=\"M\" VERSION=\"1.2\" "
                             "MAC=\"00:1A-2b:3C:4d:5E\" IP=\"192.168.1.20\" GATEWAY=\"192.168.1.1\" "
                             "SUBNET_MASK=\"255.255.255.0\" DHCP=\"257\" PRESET_HASH_0=\"abc\" "
                             "PRESET_HASH_199=\"x&quot;y\" PRESET_HASH_200=\"ignored\" UNKNOWN=\"1\"");
    ASSERT_TRUE(device.ZloadXML(*xml));
    EXPECT_EQ(device.ZgetID(), -42);
    EXPECT_EQ(device.ZgetName(), juce::String("Hall & <Lobby>"));
    EXPECT_EQ(device.ZgetIPAddressText(), juce::String("192.168.1.20"));
    EXPECT_EQ(device.ZgetBroadcastAddressText(), juce::String("192.168.1.255"));
    EXPECT_TRUE(device.ZisDHCP()); // 257 keeps its low byte 1
    EXPECT_EQ(device.ZgetPresetHash(199), juce::String("x\"y"));
    EXPECT_EQ(device.ZgetPresetHash(200), juce::String());
    // Writing normalises the ID, the MAC (lower case, hyphens) and DHCP (as 1), and escapes text
    // again.
    EXPECT_EQ(attributesOf(device),
              juce::String(" ID=\"-42\" NAME=\"Hall &amp; &lt;Lobby&gt;\" MODEL_NAME=\"M\" VERSION=\"1.2\" "
                           "MAC=\"00-1a-2b-3c-4d-5e\" IP=\"192.168.1.20\" GATEWAY=\"192.168.1.1\" "
                           "SUBNET_MASK=\"255.255.255.0\" DHCP=\"1\" PRESET_HASH_0=\"abc\" "
                           "PRESET_HASH_199=\"x&quot;y\""));

    // What it wrote reads back to the same attributes.
    ZDeviceID copy;
    // Reading the written text back gives identical output, so the written form is stable.
    ASSERT_TRUE(copy.ZloadXML(*element(attributesOf(device))));
    EXPECT_EQ(attributesOf(copy), attributesOf(device));
}

TEST(ZDeviceID, ReadingQuirks)
{
    struct Case
    {
        const char* attributes;
        bool dhcp;
        const char* ipText;
    };
    // DHCP reads as a number, so "true" gives 0 and 256 keeps low byte 0, both off. An address
    // with a part above 255 reads as 0.0.0.0.
    const Case cases[] = {
        {"IP=\"10.0.0.1\"", false, "10.0.0.1"}, // no DHCP attribute: off
        {"DHCP=\"true\"", false, "0.0.0.0"},    {"DHCP=\"1\"", true, "0.0.0.0"},
        {"DHCP=\"256\"", false, "0.0.0.0"},     {"IP=\"192.168.1.300\"", false, "0.0.0.0"},
    };
    for (const auto& c : cases)
    {
        ZDeviceID device;
        ASSERT_TRUE(device.ZloadXML(*element(c.attributes)));
        EXPECT_EQ(device.ZisDHCP(), c.dhcp) << c.attributes;
        EXPECT_EQ(device.ZgetIPAddressText(), juce::String(c.ipText)) << c.attributes;
    }
}

TEST(ZDeviceID, PresetHashesFollowTheLastRead)
{
    ZDeviceID device;
    device.ZsetPresetHash(5, "five");
    device.ZsetPresetHash(7, "seven");
    device.ZsetPresetHash(-1, "ignored"); // 65535 as an unsigned number
    EXPECT_EQ(device.ZgetPresetHash(-1), juce::String());
    // A read drops every hash its element lacks: 5 is cleared while 7 takes the new text.
    ASSERT_TRUE(device.ZloadXML(*element("PRESET_HASH_7=\"new\"")));
    EXPECT_EQ(device.ZgetPresetHash(5), juce::String());
    EXPECT_EQ(device.ZgetPresetHash(7), juce::String("new"));
}

TEST(ZDeviceID, BroadcastFollowsTheAddressAndTheMaskButNotTheGateway)
{
    ZDeviceID device;
    const juce::uint8 address[4] = {192, 168, 1, 20};
    const juce::uint8 mask[4] = {255, 255, 255, 0};
    const juce::uint8 gateway[4] = {192, 168, 1, 1};
    device.ZsetIPAddress(address);
    EXPECT_EQ(device.ZgetBroadcastAddressText(), juce::String("255.255.255.255")); // mask still 0.0.0.0
    device.ZsetSubnetMask(mask);
    EXPECT_EQ(device.ZgetBroadcastAddressText(), juce::String("192.168.1.255"));
    device.ZsetGateway(gateway);
    EXPECT_EQ(device.ZgetBroadcastAddressText(), juce::String("192.168.1.255"));
    const juce::uint8 other[4] = {10, 0, 7, 9};
    device.ZsetIPAddress(other);
    EXPECT_EQ(device.ZgetIPAddressText(), juce::String("10.0.7.9"));
    EXPECT_EQ(device.ZgetBroadcastAddressText(), juce::String("10.0.7.255"));
}

TEST(ZDeviceID, WritingStopsAtTheFirstRefusedWrite)
{
    ZDeviceID device;
    device.ZsetDeviceName("Named");
    // Each pass lets the stream accept one more write. Writing must fail with no attempt after the
    // first refusal, so the named record needs at least seven writes.
    for (int accepted = 0; accepted < 7; ++accepted)
    {
        ZFailingOutputStream out(accepted);
        EXPECT_FALSE(device.ZwriteXMLAttribute(out)) << accepted;
        EXPECT_EQ(out.attempts, accepted + 1) << accepted;
    }
}

namespace
{
// Sets every compared base field plus preset hash 3, so two records filled by it start equal.
void setBaseFields(ZDeviceID& device)
{
    const juce::uint8 mac[6] = {0, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e};
    const juce::uint8 address[4] = {192, 168, 1, 20};
    const juce::uint8 gateway[4] = {192, 168, 1, 1};
    const juce::uint8 mask[4] = {255, 255, 255, 0};
    device.ZsetID(77);
    device.ZsetDeviceName("Hall");
    device.ZsetModelName("M");
    device.ZsetVersion("1.0");
    device.ZsetMacAddress(mac);
    device.ZsetIPAddress(address);
    device.ZsetGateway(gateway);
    device.ZsetSubnetMask(mask);
    device.ZsetDHCP(false);
    device.ZsetPresetHash(3, "three");
}
} // namespace

TEST(ZDeviceID, ComparisonLooksAtIdentityAndAddressesOnly)
{
    const juce::uint8 other4[4] = {1, 2, 3, 4};
    const juce::uint8 other6[6] = {1, 2, 3, 4, 5, 6};
    struct Case
    {
        const char* what;
        std::function<void(ZDeviceID&)> change;
        bool equal;
    };
    // The comparison covers ID, the case-sensitive name, model, version, MAC, IP, gateway, mask
    // and DHCP, and ignores hashes, status, proxy flags and progress; it answers alike both ways
    // round.
    const Case cases[] = {
        {"id", [](ZDeviceID& d) { d.ZsetID(78); }, false},
        {"name", [](ZDeviceID& d) { d.ZsetDeviceName("hall"); }, false},
        {"model", [](ZDeviceID& d) { d.ZsetModelName("N"); }, false},
        {"version", [](ZDeviceID& d) { d.ZsetVersion("1.1"); }, false},
        {"mac", [&](ZDeviceID& d) { d.ZsetMacAddress(other6); }, false},
        {"ip", [&](ZDeviceID& d) { d.ZsetIPAddress(other4); }, false},
        {"gateway", [&](ZDeviceID& d) { d.ZsetGateway(other4); }, false},
        {"mask", [&](ZDeviceID& d) { d.ZsetSubnetMask(other4); }, false},
        {"dhcp", [](ZDeviceID& d) { d.ZsetDHCP(true); }, false},
        {"preset hash", [](ZDeviceID& d) { d.ZsetPresetHash(3, "other"); }, true},
        {"status", [](ZDeviceID& d) { d.ZsetStatusFlags(0xffffffffu); }, true},
        {"proxy flags", [](ZDeviceID& d) { d.ZsetProxyFlags(0x12, true); }, true},
        {"progress", [](ZDeviceID& d) { d.ZsetProgress("busy", 0.5); }, true},
    };
    for (const auto& c : cases)
    {
        ZDeviceID a, b;
        setBaseFields(a);
        setBaseFields(b);
        ASSERT_TRUE(a.ZisEqual(b));
        c.change(b);
        EXPECT_EQ(a.ZisEqual(b), c.equal) << c.what;
        EXPECT_EQ(b.ZisEqual(a), c.equal) << c.what;
    }
}

TEST(ZDeviceID, CopyTakesThePresetHashesOnlyWhenAsked)
{
    ZDeviceID source;
    setBaseFields(source);
    source.ZsetStatusFlags(0x40);
    source.ZsetProgress("busy", 0.5);
    // With true the target keeps its own hashes (9 stays, 3 does not arrive). With false the
    // source's hashes replace them. The addresses and the derived broadcast arrive either way.
    for (bool skip : {true, false})
    {
        ZDeviceID target;
        target.ZsetPresetHash(9, "nine");
        target.ZcopyFrom(source, skip);
        EXPECT_TRUE(target.ZisEqual(source));
        EXPECT_EQ(target.ZgetIPAddressText(), juce::String("192.168.1.20"));
        EXPECT_EQ(target.ZgetBroadcastAddressText(), juce::String("192.168.1.255"));
        EXPECT_EQ(target.ZgetPresetHash(9), skip ? juce::String("nine") : juce::String());
        EXPECT_EQ(target.ZgetPresetHash(3), skip ? juce::String() : juce::String("three"));
        // Status and progress belong to the holder's live counterpart and never travel.
        EXPECT_EQ(target.ZgetStatusFlags(), 0u);
        EXPECT_EQ(target.ZgetProxyFlags(), 0u);
        EXPECT_EQ(target.ZgetProgressText(), juce::String());
    }
}

TEST(ZDeviceID, StatusAndProxyFlagsReportWhetherTheyChanged)
{
    ZDeviceID device;
    // Setters report whether the stored bits changed, so setting a set bit or clearing a clear one
    // returns false.
    EXPECT_TRUE(device.ZsetStatusBit6(true));
    EXPECT_FALSE(device.ZsetStatusBit6(true));
    EXPECT_EQ(device.ZgetStatusFlags(), 0x40u);
    EXPECT_TRUE(device.ZsetStatusBit6(false));
    EXPECT_FALSE(device.ZsetStatusBit6(false));

    // Bit 1 reads as flashing, bit 11 as recovery, bit 2 as muted and bit 21 as a Dante error.
    device.ZsetStatusFlags((1u << 1) | (1u << 11));
    EXPECT_TRUE(device.ZisFlashing());
    EXPECT_FALSE(device.ZisMuted());
    EXPECT_TRUE(device.ZisInRecovery());
    EXPECT_FALSE(device.ZhasDanteError());
    device.ZsetStatusFlags((1u << 2) | (1u << 21));
    EXPECT_TRUE(device.ZisMuted());
    EXPECT_TRUE(device.ZhasDanteError());

    EXPECT_TRUE(device.ZsetProxyFlags(0x12, true));
    EXPECT_FALSE(device.ZsetProxyFlags(0x02, true));
    bool ahead = false;
    // The clock state follows bit 0x02, and ahead is still true after 0x02 is cleared while 0x10
    // remains.
    EXPECT_TRUE(device.ZgetClockState(ahead));
    EXPECT_TRUE(ahead);
    EXPECT_TRUE(device.ZsetProxyFlags(0x02, false));
    EXPECT_FALSE(device.ZgetClockState(ahead));
    EXPECT_TRUE(ahead);
    EXPECT_EQ(device.ZgetProxyFlags(), 0x10u);
}

TEST(ZDeviceID, ProgressSetsAndClearsBitZero)
{
    ZDeviceID device;
    device.ZsetProxyFlags(0x10, true);
    // Progress sets bit 0 beside 0x10, giving 0x11. Clearing removes only that bit and empties the
    // text and fraction.
    device.ZsetProgress("Loading", 0.25);
    EXPECT_EQ(device.ZgetProxyFlags(), 0x11u);
    EXPECT_TRUE(device.ZisProgressActive());
    EXPECT_EQ(device.ZgetProgressText(), juce::String("Loading"));
    EXPECT_EQ(device.ZgetProgressFraction(), 0.25);
    device.ZclearProgress();
    EXPECT_EQ(device.ZgetProxyFlags(), 0x10u);
    EXPECT_EQ(device.ZgetProgressText(), juce::String());
    EXPECT_EQ(device.ZgetProgressFraction(), 0.0);
}

TEST(ZDeviceID, OverlongNumbersSaturateInsteadOfWrapping)
{
    ZDeviceID device;
    // The ID saturates to the 64-bit maximum. DHCP saturates in 32 bits to 0x7fffffff, whose low
    // byte 0xff is non-zero, so DHCP is on.
    ASSERT_TRUE(device.ZloadXML(*element("ID=\"99999999999999999999\" DHCP=\"99999999999\"")));
    EXPECT_EQ(device.ZgetID(), std::numeric_limits<juce::int64>::max());
    EXPECT_TRUE(device.ZisDHCP()); // the saturated 32-bit value keeps its low byte 0xff
}
