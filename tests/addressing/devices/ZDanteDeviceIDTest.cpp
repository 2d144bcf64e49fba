/*
 * Tests the Dante identity record through XML: how its rate and encoding lists split and write
 * back, how the interface count is clamped to two and limits which interface attributes are read
 * and written, how bad interface numbers are logged and refused, and which fields its comparison
 * and copy leave out.
 */
#include "addressing/devices/ZDanteDeviceID.h"
#include "addressing/devices/ZIP232DeviceID.h"
#include "support/ZLogCapture.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Builds a self-closing DEVICE_DANTE element from raw attribute text, so tests state attributes as
// a file would hold them.
std::unique_ptr<juce::XmlElement> element(const juce::String& attributes)
{
    return juce::parseXML("<DEVICE_DANTE " + attributes + "/>");
}

// Gives only the attribute part of the output, each attribute led by a space; a failed write fails
// the test.
juce::String attributesOf(ZDanteDeviceID& device)
{
    juce::MemoryOutputStream out;
    EXPECT_TRUE(device.ZwriteXMLAttribute(out));
    return out.toString();
}

juce::String listText(const juce::Array<juce::int64>& list)
{
    juce::StringArray items;
    for (auto v : list)
        items.add(juce::String(v));
    return items.joinIntoString(",");
}

// Interface 0 has a colon-separated, upper-case MAC and no subnet, gateway or DNS. Interface 1 has
// a hyphenated, lower-case MAC and DHCP given as lower-case true.
const char* const twoInterfaces =
    "DANTE_NUM_INTERFACE=\"2\" DANTE_MAC_ADDRESS_0=\"00:1D:C1:00:00:01\" DANTE_IP_ADDRESS_0=\"10.0.0.1\" "
    "DANTE_DHCP_0=\"TRUE\" DANTE_MAC_ADDRESS_1=\"00-1d-c1-00-00-02\" DANTE_IP_ADDRESS_1=\"10.0.0.2\" "
    "DANTE_SUBNET_1=\"255.0.0.0\" DANTE_GATEWAY_1=\"10.0.0.254\" DANTE_DNS_1=\"10.0.0.253\" DANTE_DHCP_1=\"true\"";
} // namespace

TEST(ZDanteDeviceID, ListsSplitAtEverySeparator)
{
    struct Case
    {
        const char* text;
        const char* values;
        const char* written;
    };
    // Each single space, tab, newline or carriage return (the &#10; and &#13; references) ends an
    // item. So a doubled space makes an empty item, and a leading or trailing blank adds one at
    // that end. Empty or digitless items read as 0, "-7y" reads as -7, and the overlong run
    // saturates. Writing joins the items with single spaces.
    const Case cases[] = {
        {"44100 48000 96000", "44100,48000,96000", "44100 48000 96000"},
        {"44100 48000  96000", "44100,48000,0,96000", "44100 48000 0 96000"},
        {" 1", "0,1", "0 1"},
        {"1 ", "1,0", "1 0"},
        {"1\t2&#10;3&#13;4", "1,2,3,4", "1 2 3 4"},
        {"x -7y 99999999999999999999", "0,-7,9223372036854775807", "0 -7 9223372036854775807"},
        {"", "", ""},
    };
    for (const auto& c : cases)
    {
        ZDanteDeviceID device;
        ASSERT_TRUE(device.ZloadXML(*element(juce::String("DANTE_AVAIL_SRATE=\"") + c.text + "\" DANTE_AVAIL_ENC=\"" +
                                             c.text + "\"")));
        EXPECT_EQ(listText(device.ZgetAvailableSampleRates()), juce::String(c.values)) << c.text;
        EXPECT_EQ(listText(device.ZgetAvailableEncodings()), juce::String(c.values)) << c.text;
        EXPECT_TRUE(attributesOf(device).endsWith(juce::String("DANTE_AVAIL_SRATE=\"") + c.written +
                                                  "\" DANTE_AVAIL_ENC=\"" + c.written + "\""))
            << c.text;
    }
}

TEST(ZDanteDeviceID, ASecondReadReplacesTheLists)
{
    ZDanteDeviceID device;
    ASSERT_TRUE(device.ZloadXML(*element("DANTE_AVAIL_SRATE=\"1 2 3\" DANTE_AVAIL_ENC=\"4\"")));
    // The second read replaces the rates and empties the encodings its element lacks instead of
    // keeping the earlier values.
    ASSERT_TRUE(device.ZloadXML(*element("DANTE_AVAIL_SRATE=\"5\"")));
    EXPECT_EQ(listText(device.ZgetAvailableSampleRates()), juce::String("5"));
    EXPECT_EQ(listText(device.ZgetAvailableEncodings()), juce::String());
}

TEST(ZDanteDeviceID, ReadsTheInterfacesItCounts)
{
    ZDanteDeviceID device;
    ASSERT_TRUE(device.ZloadXML(*element(juce::String(twoInterfaces) +
                                         " DANTE_CLOCK_PREFERRED_MASTER=\"true\" DANTE_CLOCK_SLAVE_ONLY=\"TRUE\"")));
    // Only the exact text TRUE sets a clock flag, so lower-case true leaves preferred master off.
    EXPECT_FALSE(device.ZisClockPreferredMaster());
    EXPECT_TRUE(device.ZisClockSlaveOnly());
    EXPECT_EQ(device.ZgetNumInterfaces(), 2);
    EXPECT_EQ(device.ZgetDanteDeviceMac(0)[5], 1);
    EXPECT_TRUE(device.ZgetDanteDeviceDHCP(0));
    EXPECT_FALSE(device.ZgetDanteDeviceDHCP(1)); // only "TRUE" is true
    EXPECT_EQ(device.ZgetDanteDeviceDNS(1)[3], 253);
    EXPECT_TRUE(attributesOf(device).contains(
        " DANTE_NUM_INTERFACE=\"2\" DANTE_MAC_ADDRESS_0=\"00-1d-c1-00-00-01\" DANTE_IP_ADDRESS_0=\"10.0.0.1\" "
        "DANTE_SUBNET_0=\"0.0.0.0\" DANTE_GATEWAY_0=\"0.0.0.0\" DANTE_DNS_0=\"0.0.0.0\" DANTE_DHCP_0=\"TRUE\" "
        "DANTE_MAC_ADDRESS_1=\"00-1d-c1-00-00-02\" DANTE_IP_ADDRESS_1=\"10.0.0.2\" DANTE_SUBNET_1=\"255.0.0.0\" "
        "DANTE_GATEWAY_1=\"10.0.0.254\" DANTE_DNS_1=\"10.0.0.253\" DANTE_DHCP_1=\"FALSE\" DANTE_AVAIL_SRATE"));
}

TEST(ZDanteDeviceID, TheInterfaceCountStaysWithinTheTwoInterfaces)
{
    struct Case
    {
        const char* count;
        int held;
    };
    // The count clamps to 0..2: a missing count gives 0, "3" gives 2 and "-1" gives 0, and
    // overlong values saturate before clamping. Attributes numbered 2 are never read, and only
    // interfaces below the held count are written.
    const Case cases[] = {{nullptr, 0}, {"0", 0},  {"1", 1},           {"2", 2},
                          {"3", 2},     {"-1", 0}, {"99999999999", 2}, {"-99999999999", 0}};
    for (const auto& c : cases)
    {
        ZDanteDeviceID device;
        const juce::String count = c.count == nullptr ? juce::String() : "DANTE_NUM_INTERFACE=\"" + juce::String(c.count) + "\" ";
        ASSERT_TRUE(device.ZloadXML(*element(count + "DANTE_IP_ADDRESS_2=\"10.0.0.3\" DANTE_DNS_2=\"10.0.0.3\"")));
        EXPECT_EQ(device.ZgetNumInterfaces(), c.held) << c.count;
        const juce::String written = attributesOf(device);
        EXPECT_TRUE(written.contains(" DANTE_NUM_INTERFACE=\"" + juce::String(c.held) + "\"")) << c.count;
        EXPECT_EQ(written.contains("_1=\""), c.held == 2) << c.count;
        EXPECT_FALSE(written.contains("_2=\"")) << c.count;
    }
    ZDanteDeviceID device;
    // The setter clamps the same way.
    device.ZsetNumInterfaces(7);
    EXPECT_EQ(device.ZgetNumInterfaces(), 2);
    device.ZsetNumInterfaces(-7);
    EXPECT_EQ(device.ZgetNumInterfaces(), 0);
}

TEST(ZDanteDeviceID, ABadInterfaceNumberIsLoggedAndStoresNothing)
{
    const juce::uint8 bytes[6] = {9, 9, 9, 9, 9, 9};
    struct Operation
    {
        const char* name;
        std::function<bool(ZDanteDeviceID&, int)> call; // true when it gave a result
    };
    // Each accessor taking an interface number, wrapped to report whether it gave a result.
    // Setters always report false. The DHCP getter runs after interface 1 is set true, so a false
    // result comes from the refusal, not from an unset flag.
    const Operation operations[] = {
        {"ZsetDanteDeviceMac", [&](ZDanteDeviceID& d, int n) { d.ZsetDanteDeviceMac(n, bytes); return false; }},
        {"ZgetDanteDeviceMac", [](ZDanteDeviceID& d, int n) { return d.ZgetDanteDeviceMac(n) != nullptr; }},
        {"ZsetDanteDeviceIP", [&](ZDanteDeviceID& d, int n) { d.ZsetDanteDeviceIP(n, bytes); return false; }},
        {"ZgetDanteDeviceIP", [](ZDanteDeviceID& d, int n) { return d.ZgetDanteDeviceIP(n) != nullptr; }},
        {"ZsetDanteDeviceSubnetMask",
         [&](ZDanteDeviceID& d, int n) { d.ZsetDanteDeviceSubnetMask(n, bytes); return false; }},
        {"ZgetDanteDeviceSubnetMask", [](ZDanteDeviceID& d, int n) { return d.ZgetDanteDeviceSubnetMask(n) != nullptr; }},
        {"ZsetDanteDeviceGateway", [&](ZDanteDeviceID& d, int n) { d.ZsetDanteDeviceGateway(n, bytes); return false; }},
        {"ZgetDanteDeviceGateway", [](ZDanteDeviceID& d, int n) { return d.ZgetDanteDeviceGateway(n) != nullptr; }},
        {"ZsetDanteDeviceDNS", [&](ZDanteDeviceID& d, int n) { d.ZsetDanteDeviceDNS(n, bytes); return false; }},
        {"ZgetDanteDeviceDNS", [](ZDanteDeviceID& d, int n) { return d.ZgetDanteDeviceDNS(n) != nullptr; }},
        {"ZsetDanteDeviceDHCP", [](ZDanteDeviceID& d, int n) { d.ZsetDanteDeviceDHCP(n, true); return false; }},
        {"ZgetDanteDeviceDHCP", [](ZDanteDeviceID& d, int n) { d.ZsetDanteDeviceDHCP(1, true); return d.ZgetDanteDeviceDHCP(n); }},
    };
    for (const auto& operation : operations)
        for (int number : {2, -1, 1000})
        {
            ZDanteDeviceID device;
            // With two interfaces held, 2 is the first number out of range.
            device.ZsetNumInterfaces(2);
            juce::String before = attributesOf(device);
            ZLogCapture log;
            EXPECT_FALSE(operation.call(device, number)) << operation.name << " " << number;
            // Exactly one message, naming the class and method and ending with the rejected
            // number.
            EXPECT_EQ(log.zmessages(),
                      juce::StringArray(juce::String("ZDanteDeviceID->") + operation.name +
                                        ": Invalid interface Number " + juce::String(number)))
                << operation.name;
            EXPECT_EQ(log.zlevels()[0].trim(), juce::String("ERROR"));
            // A refused setter leaves every written attribute as it was.
            if (juce::String(operation.name).startsWith("Zset"))
                EXPECT_EQ(attributesOf(device), before) << operation.name;
        }
}

TEST(ZDanteDeviceID, ComparisonAndCopyLeaveOutTheMakerNumbersAndLists)
{
    const juce::uint8 other[6] = {1, 2, 3, 4, 5, 6};
    struct Case
    {
        const char* what;
        std::function<void(ZDanteDeviceID&)> change;
        bool equal;
    };
    // Model and manufacturer ids, the available lists and interfaces beyond the count lie outside
    // the comparison. Inputs, vendor name, sample rate, capability mask, the slave-only flag and
    // the fields of counted interfaces lie inside it.
    const Case cases[] = {
        {"model id", [](ZDanteDeviceID& d) { d.ZsetDanteModelId(5); }, true},
        {"maker id", [](ZDanteDeviceID& d) { d.ZsetDanteManufacturerId(5); }, true},
        {"rates", [](ZDanteDeviceID& d) { d.ZsetAvailableSampleRates({1}); }, true},
        {"interface beyond the count", [&](ZDanteDeviceID& d) {
             // Interface 1 changes while the count is 1, so the comparison does not reach it.
             d.ZsetNumInterfaces(1);
             d.ZsetDanteDeviceMac(1, other);
         }, true},
        {"inputs", [](ZDanteDeviceID& d) { d.ZsetNumInputs(3); }, false},
        {"vendor", [](ZDanteDeviceID& d) { d.ZsetDanteVendorName("v"); }, false},
        {"rate", [](ZDanteDeviceID& d) { d.ZsetSampleRate(96000); }, false},
        {"mask", [](ZDanteDeviceID& d) { d.ZsetCapabilityMask(1); }, false},
        {"slave", [](ZDanteDeviceID& d) { d.ZsetClockSlaveOnly(true); }, false},
        {"interface dhcp", [](ZDanteDeviceID& d) { d.ZsetDanteDeviceDHCP(1, true); }, false},
        {"interface dns", [&](ZDanteDeviceID& d) { d.ZsetDanteDeviceDNS(0, other); }, false},
    };
    for (const auto& c : cases)
    {
        ZDanteDeviceID a, b;
        a.ZsetNumInterfaces(1);
        b.ZsetNumInterfaces(1);
        // Both cases named "interface d…" run with two interfaces, so the DHCP change to interface
        // 1 falls inside the comparison.
        if (juce::String(c.what).startsWith("interface d"))
        {
            a.ZsetNumInterfaces(2);
            b.ZsetNumInterfaces(2);
        }
        c.change(b);
        EXPECT_EQ(a.ZisEqual(b), c.equal) << c.what;
    }

    ZDanteDeviceID source, target;
    ASSERT_TRUE(source.ZloadXML(*element(juce::String(twoInterfaces) +
                                         " DANTE_MODEL_ID=\"8\" DANTE_MANUFACTURER_ID=\"9\" DANTE_AVAIL_ENC=\"1 2\"")));
    target.ZsetDanteModelId(1);
    // The copy brings the compared fields and the encoding list. It keeps the target's model id 1
    // and its fresh manufacturer id 0 rather than the source's 8 and 9.
    target.ZcopyFrom(source, true);
    EXPECT_TRUE(target.ZisEqual(source));
    EXPECT_EQ(target.ZgetDanteModelId(), 1);
    EXPECT_EQ(target.ZgetDanteManufacturerId(), 0);
    EXPECT_EQ(listText(target.ZgetAvailableEncodings()), juce::String("1,2"));

    // Another kind compares false even with equal base fields, and copies the base only.
    ZIP232DeviceID adapter;
    adapter.ZDeviceID::ZcopyFrom(source, false);
    // Records of different kinds compare unequal even when their base fields are equal.
    EXPECT_FALSE(source.ZisEqual(adapter));
    ZDanteDeviceID fromAdapter;
    // Copying from another kind takes the base only, so the interface count stays at the fresh 0.
    fromAdapter.ZcopyFrom(adapter, false);
    EXPECT_EQ(fromAdapter.ZgetNumInterfaces(), 0);
}
