#include "addressing/devices/ZDeviceID.h"
#include "support/ZFailingOutputStream.h"

#include <gtest/gtest.h>

namespace
{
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
    EXPECT_EQ(attributesOf(device), juce::String(" ID=\"0\" MAC=\"00-00-00-00-00-00\" IP=\"0.0.0.0\" "
                                                 "GATEWAY=\"0.0.0.0\" SUBNET_MASK=\"0.0.0.0\" DHCP=\"1\""));
    EXPECT_EQ(device.ZgetBroadcastAddressText(), juce::String("255.255.255.255"));
    EXPECT_EQ(device.ZgetIPAddressText(), juce::String());

    juce::MemoryOutputStream out;
    ASSERT_TRUE(device.ZwriteXML(out));
    EXPECT_TRUE(out.toString().startsWith("\n<DEVICE ID=\"0\""));
    EXPECT_TRUE(out.toString().endsWith("DHCP=\"1\">\n</DEVICE>"));
}

TEST(ZDeviceID, ReadsAndWritesEveryBaseAttribute)
{
    ZDeviceID device;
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
    EXPECT_EQ(attributesOf(device),
              juce::String(" ID=\"-42\" NAME=\"Hall &amp; &lt;Lobby&gt;\" MODEL_NAME=\"M\" VERSION=\"1.2\" "
                           "MAC=\"00-1a-2b-3c-4d-5e\" IP=\"192.168.1.20\" GATEWAY=\"192.168.1.1\" "
                           "SUBNET_MASK=\"255.255.255.0\" DHCP=\"1\" PRESET_HASH_0=\"abc\" "
                           "PRESET_HASH_199=\"x&quot;y\""));

    // What it wrote reads back to the same attributes.
    ZDeviceID copy;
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
    for (int accepted = 0; accepted < 7; ++accepted)
    {
        ZFailingOutputStream out(accepted);
        EXPECT_FALSE(device.ZwriteXMLAttribute(out)) << accepted;
        EXPECT_EQ(out.attempts, accepted + 1) << accepted;
    }
}
