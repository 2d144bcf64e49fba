/*
 * Checks how the Ostrel device record writes and reads its XML attributes, where writing stops on
 * a failing stream, which fields comparison and the upgrade check look at, and what a copy takes.
 * The helper writes only the attribute list to a memory stream. Expected texts therefore start
 * with the base fields, followed by the family fields in a fixed order.
 */
#include "addressing/devices/ZOstrelDeviceID.h"
#include "support/ZFailingOutputStream.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// These are the family attributes of a record that was never loaded, in write order. Both DHCP
// flags default to 1 and both hashes are empty.
const char* const freshFamilyAttributes =
    " BOOT_ID=\"0\" ANALOG_ID=\"0\" ANALOG_VERSION=\"0\" PANEL_ID=\"0\" PANEL_VERSION=\"0\" "
    "LAST_RECALLED_PRESET=\"0\" UNINIT=\"0\" DANTE_IP_1=\"0.0.0.0\" DANTE_GATEWAY_1=\"0.0.0.0\" "
    "DANTE_SUBNET_1=\"0.0.0.0\" DANTE_DHCP_1=\"1\" DANTE_IP_2=\"0.0.0.0\" DANTE_GATEWAY_2=\"0.0.0.0\" "
    "DANTE_SUBNET_2=\"0.0.0.0\" DANTE_DHCP_2=\"1\" DNS_IP=\"0.0.0.0\" NTP=\"FALSE\" CONSOLE_APP=\"0\" "
    "NETLIST_SIZE=\"0\" NETLIST_HASH=\"\" SCHEMATIC_SIZE=\"0\" SCHEMATIC_HASH=\"\"";

juce::String attributesOf(ZOstrelDeviceID& device)
{
    juce::MemoryOutputStream out;
    EXPECT_TRUE(device.ZwriteXMLAttribute(out));
    return out.toString();
}
} // namespace

TEST(ZOstrelDeviceID, AFreshRecordWritesTheFamilyAttributesAfterTheBase)
{
    ZOstrelDeviceID device;
    EXPECT_EQ(attributesOf(device), juce::String(" ID=\"0\" MAC=\"00-00-00-00-00-00\" IP=\"0.0.0.0\" "
                                                 "GATEWAY=\"0.0.0.0\" SUBNET_MASK=\"0.0.0.0\" DHCP=\"1\"") +
                                        freshFamilyAttributes);
    juce::MemoryOutputStream out;
    ASSERT_TRUE(device.ZwriteXML(out));
    // The full element starts with a newline. It puts the attributes in the opening tag and closes
    // with a separate end tag, not a self-closing one.
    EXPECT_TRUE(out.toString().startsWith("\n<DEVICE_OSTREL ID=\"0\""));
    EXPECT_TRUE(out.toString().endsWith("SCHEMATIC_HASH=\"\">\n</DEVICE_OSTREL>"));
}

TEST(ZOstrelDeviceID, ReadsTheFamilyAttributesWithTheirDefaults)
{
    ZOstrelDeviceID device;
    // Attributes are entity-escaped here and are expected back escaped the same way when written.
    const auto xml = juce::parseXML(
        "<DEVICE_OSTREL ID=\"7\" LOCAL_PASS=\"a&amp;b\" BOOT_ID=\"70000\" PANEL_ID=\"300\" DANTE_IP_1=\"10.1.1.1\" "
        "DANTE_DHCP_2=\"1\" NTP=\"true\" TIMEZONE=\"UTC+1\" CONSOLE_APP=\"-3\" NETLIST_SIZE=\"4000000000\" "
        "NETLIST_HASH=\"h&lt;1\" FW_UPGRADE=\"TRUE\" UPGRADING=\"yes\"/>");
    ASSERT_TRUE(device.ZloadXML(*xml));
    EXPECT_EQ(device.ZgetBootId(), 4464);            // low 16 bits
    EXPECT_EQ(device.ZgetPanelBoard().id, 44);       // low 8 bits
    EXPECT_EQ(device.ZgetDanteAddresses(0).dhcp, 0); // a missing DHCP attribute turns it off
    EXPECT_EQ(device.ZgetDanteAddresses(1).dhcp, 1);
    EXPECT_EQ(device.ZgetNetlistSize(), 4000000000u);
    EXPECT_FALSE(device.ZisNTP());
    // The written text keeps LOCAL_PASS, TIMEZONE and FW_UPGRADE but has no UPGRADING attribute.
    // NTP="true" is not the exact "TRUE", so it is written as "FALSE". Base DHCP and the first
    // interface's DHCP are 0 because the element lacks them.
    EXPECT_EQ(attributesOf(device),
              juce::String(" ID=\"7\" MAC=\"00-00-00-00-00-00\" IP=\"0.0.0.0\" GATEWAY=\"0.0.0.0\" "
                           "SUBNET_MASK=\"0.0.0.0\" DHCP=\"0\" LOCAL_PASS=\"a&amp;b\" BOOT_ID=\"4464\" "
                           "ANALOG_ID=\"0\" ANALOG_VERSION=\"0\" PANEL_ID=\"44\" PANEL_VERSION=\"0\" "
                           "LAST_RECALLED_PRESET=\"0\" UNINIT=\"0\" DANTE_IP_1=\"10.1.1.1\" "
                           "DANTE_GATEWAY_1=\"0.0.0.0\" DANTE_SUBNET_1=\"0.0.0.0\" DANTE_DHCP_1=\"0\" "
                           "DANTE_IP_2=\"0.0.0.0\" DANTE_GATEWAY_2=\"0.0.0.0\" DANTE_SUBNET_2=\"0.0.0.0\" "
                           "DANTE_DHCP_2=\"1\" DNS_IP=\"0.0.0.0\" NTP=\"FALSE\" TIMEZONE=\"UTC+1\" "
                           "CONSOLE_APP=\"-3\" NETLIST_SIZE=\"4000000000\" NETLIST_HASH=\"h&lt;1\" "
                           "SCHEMATIC_SIZE=\"0\" SCHEMATIC_HASH=\"\" FW_UPGRADE=\"TRUE\""));
}

TEST(ZOstrelDeviceID, WritingStopsAtTheFirstRefusedWrite)
{
    ZOstrelDeviceID device;
    // Each count lets that many writes succeed and refuses the next. The write must then report
    // failure after exactly one more attempt and never continue past the refusal.
    for (int accepted : {6, 10, 20, 27})
    {
        ZFailingOutputStream out(accepted);
        EXPECT_FALSE(device.ZwriteXMLAttribute(out)) << accepted;
        EXPECT_EQ(out.attempts, accepted + 1) << accepted;
    }
}

TEST(ZOstrelDeviceID, ComparisonLeavesOutTheLocalPasswordInfoBytesAndContent)
{
    struct Case
    {
        const char* what;
        std::function<void(ZOstrelDeviceID&)> change;
        bool equal;
    };
    // A change that leaves the records equal is one the comparison skips. ZhasSameUpgrading
    // differs only for the upgrading case.
    const Case cases[] = {
        {"local pass", [](ZOstrelDeviceID& d) { d.ZsetLocalPass("x"); }, true},
        {"info byte", [](ZOstrelDeviceID& d) { d.ZsetInfoByte1(3); }, true},
        {"netlist hash", [](ZOstrelDeviceID& d) { d.ZsetNetlistHash("x"); }, true},
        {"last preset", [](ZOstrelDeviceID& d) { d.ZsetLastRecalledPreset(3); }, true},
        {"password0", [](ZOstrelDeviceID& d) { d.ZsetPassword0("x"); }, false},
        {"boot id", [](ZOstrelDeviceID& d) { d.ZsetBootId(1); }, false},
        {"panel", [](ZOstrelDeviceID& d) {
             const juce::uint8 board[2] = {0, 1};
             d.ZsetPanelBoard(board);
         }, false},
        {"dante dhcp 2", [](ZOstrelDeviceID& d) { d.ZsetDanteDHCP(1, false); }, false},
        {"time zone", [](ZOstrelDeviceID& d) { d.ZsetTimeZone("UTC"); }, false},
        {"console", [](ZOstrelDeviceID& d) { d.ZsetConsoleApp(2); }, false},
        {"upgrading", [](ZOstrelDeviceID& d) { d.ZsetUpgrading(true); }, false},
    };
    for (const auto& c : cases)
    {
        ZOstrelDeviceID a, b;
        c.change(b);
        EXPECT_EQ(a.ZisEqual(b), c.equal) << c.what;
        EXPECT_EQ(a.ZhasSameUpgrading(b), juce::String(c.what) != "upgrading") << c.what;
    }
    ZOstrelDeviceID earlier;
    ZDeviceID base;
    // A plain base record with the same default fields still compares false in both checks.
    EXPECT_FALSE(earlier.ZisEqual(base));
    EXPECT_FALSE(earlier.ZhasSameUpgrading(base));
}

TEST(ZOstrelDeviceID, CopyTakesTheLocalPasswordOnlyWithThePresetHashes)
{
    ZOstrelDeviceID source;
    source.ZsetLocalPass("theirs");
    source.ZsetNetlistSize(12);
    source.ZsetSchematicHash("s");
    source.ZsetInfoByte2(7);
    source.ZsetUninit(1);
    // The skip flag decides only whether the local password comes across. Sizes, hashes, info
    // bytes and the marker are copied either way, and the copy compares equal in both cases.
    for (bool skip : {true, false})
    {
        ZOstrelDeviceID target;
        target.ZsetLocalPass("mine");
        target.ZcopyFrom(source, skip);
        EXPECT_EQ(target.ZgetLocalPass(), juce::String(skip ? "mine" : "theirs"));
        EXPECT_EQ(target.ZgetNetlistSize(), 12u);
        EXPECT_EQ(target.ZgetSchematicHash(), juce::String("s"));
        EXPECT_EQ(target.ZgetInfoByte2(), 7);
        EXPECT_EQ(target.ZgetUninit(), 1);
        EXPECT_TRUE(target.ZisEqual(source));
    }
}
