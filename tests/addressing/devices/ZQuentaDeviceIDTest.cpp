/*
 * Tests the Quenta main device record: how options texts, flags, card slots, interface DHCP and
 * the main board version are read from XML and written back, which fields comparison ignores, and
 * what a copy takes for each skip setting. The helpers build a DEVICE_QUENTA element from
 * attribute text and capture the written attribute list, so most checks round-trip through text.
 */
#include "addressing/devices/ZQuentaDeviceID.h"
#include "addressing/devices/ZVendralDeviceID.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
std::unique_ptr<juce::XmlElement> element(const juce::String& attributes)
{
    return juce::parseXML("<DEVICE_QUENTA " + attributes + "/>");
}

juce::String attributesOf(ZQuentaDeviceID& device)
{
    juce::MemoryOutputStream out;
    EXPECT_TRUE(device.ZwriteXMLAttribute(out));
    return out.toString();
}
} // namespace

TEST(ZQuentaDeviceID, OptionsTextsSetClearOrLeaveTheFlag)
{
    struct Case
    {
        const char* text;
        bool before;
        bool after;
    };
    // Only the first character decides. '1' sets the flag, any other character clears it, and an
    // empty text leaves it as it was, so "10" sets and "x1" clears.
    const Case cases[] = {{"10", false, true}, {"01", true, false}, {"", true, true},
                          {"", false, false},  {"1", false, true},  {"x1", true, false}};
    for (const auto& c : cases)
    {
        ZQuentaDeviceID device;
        device.ZsetEnabledOptions(c.before ? "1" : "0");
        device.ZsetInstalledOptions(c.before ? "1" : "0");
        ASSERT_TRUE(device.ZloadXML(*element(juce::String("ENABLED_OPTIONS=\"") + c.text + "\"")));
        EXPECT_EQ(device.ZisOptionEnabled(), c.after) << c.text;
        EXPECT_EQ(device.ZisOptionInstalled(), c.before) << c.text; // missing: left as it was
        device.ZsetInstalledOptions(c.text);
        EXPECT_EQ(device.ZgetInstalledOptionsText(), juce::String(c.after ? "1" : "0")) << c.text;
    }
}

TEST(ZQuentaDeviceID, FlagsAreTrueOnlyForExactlyTRUE)
{
    ZQuentaDeviceID device;
    // Only the exact text "TRUE" sets a flag. Lower case, "1" and a trailing space all read false.
    ASSERT_TRUE(device.ZloadXML(*element("NTP=\"true\" SCHEDULER=\"TRUE\" REMOTE=\"1\" CONTROLLER=\"TRUE \"")));
    EXPECT_FALSE(device.ZisNTP());
    EXPECT_TRUE(device.ZisScheduler());
    EXPECT_FALSE(device.ZisRemote());
    EXPECT_FALSE(device.ZisController());
}

TEST(ZQuentaDeviceID, OnlySlotsWithACardAreWritten)
{
    ZQuentaDeviceID device;
    // Slot indexes start at 0 while the attribute names count from 1, so index 2 is written as
    // CARD_3. Reads outside the slots give 0 or an empty text.
    device.ZsetCard(2, 31);
    device.ZsetCardType(2, 7);
    device.ZsetCardVersion(2, "1.2");
    device.ZsetCardType(5, 9); // no card in slot 6: not written
    device.ZsetCard(24, 1);    // no such slot
    EXPECT_EQ(device.ZgetCard(24), 0);
    EXPECT_EQ(device.ZgetCardVersion(99), juce::String());
    const juce::String written = attributesOf(device);
    // Slot attributes follow ENABLED_OPTIONS and are written only when the slot's card value is
    // non-zero.
    EXPECT_TRUE(written.endsWith(" ENABLED_OPTIONS=\"0\" CARD_3=\"31\" CARDTYPE_3=\"7\" CARD_VER_3=\"1.2\""));

    // Reading the written text back gives a record that writes the same text again. The type for
    // index 5 was never written, so it reads 0.
    ZQuentaDeviceID read;
    ASSERT_TRUE(read.ZloadXML(*element(written)));
    EXPECT_EQ(read.ZgetCardType(2), 7);
    EXPECT_EQ(read.ZgetCardType(5), 0);
    EXPECT_EQ(attributesOf(read), written);
}

TEST(ZQuentaDeviceID, ACardVersionWithAQuoteCannotAddAnAttribute)
{
    ZQuentaDeviceID device;
    device.ZsetCard(0, 1);
    // Both values contain a quote and a fake attribute. Writing escapes the quote, so the parsed
    // element gains no attribute and each value reads back whole.
    device.ZsetCardVersion(0, "1\" CARD_DANTE=\"5");
    device.ZsetPresetHash(0, "h\" EXTRA=\"x");
    const juce::String written = attributesOf(device);
    ZQuentaDeviceID read;
    const auto xml = element(written);
    ASSERT_NE(xml, nullptr);
    EXPECT_FALSE(xml->hasAttribute("EXTRA"));
    ASSERT_TRUE(read.ZloadXML(*xml));
    EXPECT_EQ(read.ZgetDanteCard(), 0);
    EXPECT_EQ(read.ZgetCardVersion(0), juce::String("1\" CARD_DANTE=\"5"));
    EXPECT_EQ(read.ZgetPresetHash(0), juce::String("h\" EXTRA=\"x"));
}

TEST(ZQuentaDeviceID, AMissingDanteDHCPTurnsItOffAndThePresetAndMarkerReadBack)
{
    ZQuentaDeviceID device;
    // 300 is cut to its low 8 bits, 44. The first interface's DHCP attribute is absent, so it
    // reads 0 while the second reads 1.
    ASSERT_TRUE(device.ZloadXML(*element("DANTE_DHCP_2=\"1\" LAST_RECALLED_PRESET=\"300\" UNINIT=\"1\"")));
    EXPECT_EQ(device.ZgetDanteInterface(0).dhcp, 0);
    EXPECT_EQ(device.ZgetDanteInterface(1).dhcp, 1);
    EXPECT_TRUE(attributesOf(device).contains(" LAST_RECALLED_PRESET=\"44\" UNINIT=\"1\" "));
}

TEST(ZQuentaDeviceID, MainBoardVersionSplitsAtTheFirstDash)
{
    // The text splits at the first dash only. A leading dash gives an empty base, and no dash
    // gives an empty suffix.
    for (const auto& [text, base, suffix] : {std::tuple{"6.1-beta-2", "6.1", "beta-2"}, {"6.1", "6.1", ""},
                                             {"-x", "", "x"}, {"", "", ""}})
    {
        ZQuentaDeviceID device;
        device.ZsetMainBoardVersion(text);
        EXPECT_EQ(device.ZgetFirmwareBaseVersion(), juce::String(base)) << text;
        EXPECT_EQ(device.ZgetMainBoardVersionSuffix(), juce::String(suffix)) << text;
    }
}

TEST(ZQuentaDeviceID, ComparisonLeavesOutPasswordsContentAndBlocks)
{
    struct Case
    {
        const char* what;
        std::function<void(ZQuentaDeviceID&)> change;
        bool equal;
    };
    // Comparison ignores the local password, the content hash, scheduler, temperature and USB
    // state. It compares password0, ports, slot data up to index 23, the second interface MAC,
    // upgrading, options and recovery.
    const Case cases[] = {
        {"local pass", [](ZQuentaDeviceID& d) { d.ZsetLocalPass("x"); }, true},
        {"netlist hash", [](ZQuentaDeviceID& d) { d.ZsetNetlistHash("x"); }, true},
        {"scheduler", [](ZQuentaDeviceID& d) { d.ZsetScheduler(true); }, true},
        {"temperature", [](ZQuentaDeviceID& d) { d.ZsetTemperature(40); }, true},
        {"usb", [](ZQuentaDeviceID& d) { d.ZsetUsb({true, "u", 1}); }, true},
        {"password0", [](ZQuentaDeviceID& d) { d.ZsetPassword0("x"); }, false},
        {"control port", [](ZQuentaDeviceID& d) { d.ZsetControlPort(1); }, false},
        {"card version", [](ZQuentaDeviceID& d) { d.ZsetCardVersion(23, "x"); }, false},
        {"card type", [](ZQuentaDeviceID& d) { d.ZsetCardType(0, 1); }, false},
        {"dante mac 2", [](ZQuentaDeviceID& d) {
             const juce::uint8 mac[6] = {1, 2, 3, 4, 5, 6};
             d.ZsetDanteMac2(mac);
         }, false},
        {"upgrading", [](ZQuentaDeviceID& d) { d.ZsetUpgrading(true); }, false},
        {"options", [](ZQuentaDeviceID& d) { d.ZsetEnabledOptions("1"); }, false},
        {"recovery", [](ZQuentaDeviceID& d) { d.ZsetTolvaneRecovery(true); }, false},
    };
    for (const auto& c : cases)
    {
        ZQuentaDeviceID a, b;
        c.change(b);
        EXPECT_EQ(a.ZisEqual(b), c.equal) << c.what;
    }
    ZQuentaDeviceID main;
    ZVendralDeviceID other;
    // Fresh records of different kinds still compare false.
    EXPECT_FALSE(main.ZisEqual(other));
}

TEST(ZQuentaDeviceID, CopyKeepsTheLoadedContentWhenAsked)
{
    ZQuentaDeviceID source;
    source.ZsetLocalPass("lp");
    source.ZsetNetlistSize(5);
    source.ZsetNetlistHash("n");
    source.ZsetScheduler(true);
    source.ZsetFacetaHash("f");
    source.ZsetResourceUsage(1, 2, 3, 4, 5, 6);
    source.ZsetDspWriteErrors(9);
    source.ZsetBluetooth({true, "bt", true, false, 2, 3, true, "1234"});
    source.ZsetUpgrading(true);
    // Loading these attributes as well gives the source loaded values for the content fields, the
    // last preset and the upgrading flag.
    ASSERT_TRUE(source.ZloadXMLAttribute(*element("LAST_RECALLED_PRESET=\"4\" UPGRADING=\"TRUE\" NETLIST_HASH=\"n\" "
                                                  "NETLIST_SIZE=\"5\" SCHEDULER=\"TRUE\" FACETA_HASH=\"f\" "
                                                  "LOCAL_PASS=\"lp\"")));
    // With skip set, the target keeps its own netlist hash and size, scheduler flag and the other
    // hash. The local password, resource usage and ZgetBluetooth settings come across either way,
    // while the DSP write error count stays the target's.
    for (bool skip : {true, false})
    {
        ZQuentaDeviceID target;
        target.ZsetNetlistHash("own");
        target.ZsetDspWriteErrors(1);
        target.ZcopyFrom(source, skip);
        EXPECT_EQ(target.ZgetLocalPass(), juce::String("lp"));
        EXPECT_EQ(target.ZgetNetlistHash(), juce::String(skip ? "own" : "n"));
        EXPECT_EQ(target.ZgetNetlistSize(), skip ? 0u : 5u);
        EXPECT_EQ(target.ZisScheduler(), !skip);
        EXPECT_EQ(target.ZgetFacetaHash(), juce::String(skip ? "" : "f"));
        EXPECT_EQ(target.ZgetResources().pmdaUsed[1], 4);
        EXPECT_EQ(target.ZgetResources().dspWriteErrors, 1);
        EXPECT_EQ(target.ZgetBluetooth().btPinCode, juce::String("1234"));
        // The last preset, the marker and the upgrading flag stay the target's own.
        EXPECT_FALSE(target.ZisUpgrading());
        EXPECT_TRUE(attributesOf(target).contains(" LAST_RECALLED_PRESET=\"0\" "));
    }
}
