/*
 * Checks how the Vendral device record reads its two network interfaces and content fields from
 * XML, which fields comparison ignores, and what a copy takes depending on its skip flag.
 */
#include "addressing/devices/ZVendralDeviceID.h"

#include <gtest/gtest.h>

#include <functional>

TEST(ZVendralDeviceID, ReadsTheInterfacesWithAMissingDHCPTurningItOff)
{
    ZVendralDeviceID device;
    // The MAC mixes upper and lower case hex with colons and still parses. The first interface has
    // no DHCP attribute, so it is off. 4294967296 is 2 to the 32nd power, which is why it keeps 0.
    const auto xml = juce::parseXML("<DEVICE_VENDRAL DANTE_MAC_1=\"00:AA:bb:cc:dd:01\" DANTE_IP_1=\"10.0.0.1\" "
                                    "DANTE_DHCP_2=\"1\" PRESETS_SIZE=\"4294967296\" PRESETS_HASH=\"p&quot;\"/>");
    ASSERT_TRUE(device.ZloadXML(*xml));
    EXPECT_FALSE(device.ZisDanteDHCP1());
    EXPECT_EQ(device.ZgetDanteInterface(1).dhcp, 1);
    EXPECT_EQ(device.ZgetDanteMac1()[1], 0xaa);
    EXPECT_EQ(device.ZgetDanteIP1()[3], 1);
    EXPECT_EQ(device.ZgetPresetsSize(), 0u); // the low 32 bits
    EXPECT_EQ(device.ZgetPresetsHash(), juce::String("p\""));
}

TEST(ZVendralDeviceID, ComparisonLooksAtTheInterfacesAndCopyKeepsTheContentWhenAsked)
{
    struct Case
    {
        const char* what;
        std::function<void(ZVendralDeviceID&)> change;
        bool equal;
    };
    // Content sizes and hashes are left out of comparison, while interface settings and MACs are
    // compared.
    const Case cases[] = {
        {"netlist size", [](ZVendralDeviceID& d) { d.ZsetNetlistSize(4); }, true},
        {"presets hash", [](ZVendralDeviceID& d) { d.ZsetPresetsHash("p"); }, true},
        {"dhcp 2", [](ZVendralDeviceID& d) {
             auto settings = d.ZgetDanteInterface(1);
             settings.dhcp = 0;
             d.ZsetDanteInterface(1, settings);
         }, false},
        {"mac 1", [](ZVendralDeviceID& d) {
             const juce::uint8 mac[6] = {1, 2, 3, 4, 5, 6};
             d.ZsetDanteMac1(mac);
         }, false},
    };
    for (const auto& c : cases)
    {
        ZVendralDeviceID a, b;
        c.change(b);
        EXPECT_EQ(a.ZisEqual(b), c.equal) << c.what;
    }

    ZVendralDeviceID source;
    const juce::uint8 mac[6] = {1, 2, 3, 4, 5, 6};
    source.ZsetDanteMac1(mac);
    source.ZsetNetlistHash("n");
    source.ZsetSchematicSize(7);
    // With skip set, the target keeps its own netlist hash and a zero schematic size. It still
    // compares equal because comparison ignores those fields; without skip they are copied.
    for (bool skip : {true, false})
    {
        ZVendralDeviceID target;
        target.ZsetNetlistHash("own");
        target.ZcopyFrom(source, skip);
        EXPECT_TRUE(target.ZisEqual(source));
        EXPECT_EQ(target.ZgetNetlistHash(), juce::String(skip ? "own" : "n"));
        EXPECT_EQ(target.ZgetSchematicSize(), skip ? 0u : 7u);
    }
}
