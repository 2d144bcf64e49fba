/*
 * Exercises the IP232 adapter record through its setters, XML loading, comparison, copy and
 * reference counting. Each case builds a fresh record, so no state is shared. The table-driven
 * test loads one attribute into a new record and reads it back through the getter the case
 * supplies. Comparison is checked within the type and against a record of another kind whose base
 * fields were copied in.
 */
#include "addressing/devices/ZIP232DeviceID.h"
#include "addressing/devices/ZOstrelDeviceID.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
std::unique_ptr<juce::XmlElement> element(const juce::String& attributes)
{
    return juce::parseXML("<DEVICE_IP232 " + attributes + "/>");
}
} // namespace

TEST(ZIP232DeviceID, TheVersionByteGivesTheVersionText)
{
    ZIP232DeviceID adapter;
    // The version text set here is replaced once the version byte is set. The high nibble gives
    // the major part and the low nibble the minor part, so 0x23 reads "2.3" and 0xfa reads
    // "15.10", with no padding.
    adapter.ZsetVersion("9.9");
    adapter.ZsetIP232Version(0x23);
    EXPECT_EQ(adapter.ZgetIP232Version(), 0x23);
    EXPECT_EQ(adapter.ZgetVersion(), juce::String("2.3"));
    adapter.ZsetIP232Version(0xfa);
    EXPECT_EQ(adapter.ZgetVersion(), juce::String("15.10"));
}

TEST(ZIP232DeviceID, NumbersKeepTheFieldsWidthAndMissingOnesReadAsZero)
{
    struct Case
    {
        const char* attributes;
        std::function<juce::uint32(const ZIP232DeviceID&)> field;
        juce::uint32 expected;
    };
    // Each expected value is the attribute cut to the field's width. 70000 minus 65536 is 4464. -1
    // in 16 bits is 65535. 258 in 8 bits is 2. 65537 in 16 bits is 1. Text that is not a number
    // reads as 0.
    const Case cases[] = {
        {"TARGET_PORT=\"70000\"", [](const ZIP232DeviceID& a) { return a.ZgetTargetPort(); }, 4464},
        {"DEVICE_PORT=\"-1\"", [](const ZIP232DeviceID& a) { return a.ZgetDevicePort(); }, 65535},
        {"IP232_MODE=\"258\"", [](const ZIP232DeviceID& a) { return a.ZgetIP232Mode(); }, 2},
        {"", [](const ZIP232DeviceID& a) { return a.ZgetIP232Mode(); }, 0},
        {"", [](const ZIP232DeviceID& a) { return a.ZgetBaudRate(); }, 0},
        {"BAUDRATE=\"9600\"", [](const ZIP232DeviceID& a) { return a.ZgetBaudRate(); }, 9600},
        {"IP232_PARAM=\"27\"", [](const ZIP232DeviceID& a) { return a.ZgetSerialParameters(); }, 27},
        {"IP232_ID=\"65537\"", [](const ZIP232DeviceID& a) { return a.ZgetAdapterId(); }, 1},
        {"IP232_IDTYPE=\"x\"", [](const ZIP232DeviceID& a) { return a.ZgetAdapterIdType(); }, 0},
    };
    for (const auto& c : cases)
    {
        ZIP232DeviceID adapter;
        ASSERT_TRUE(adapter.ZloadXML(*element(c.attributes)));
        EXPECT_EQ(c.field(adapter), c.expected) << c.attributes;
    }
    ZIP232DeviceID adapter;
    ASSERT_TRUE(adapter.ZloadXML(*element("TARGET_IP=\"10.0.0.300\"")));
    EXPECT_EQ(adapter.ZgetTargetIpText(), juce::String("0.0.0.0"));
    ASSERT_TRUE(adapter.ZloadXML(*element("TARGET_IP=\"10.0.0.30\"")));
    EXPECT_EQ(adapter.ZgetTargetIpText(), juce::String("10.0.0.30"));
}

TEST(ZIP232DeviceID, ComparisonLeavesOutTheTextsAndCopyCarriesThem)
{
    ZIP232DeviceID a, b;
    a.ZsetIP232Version(0x23);
    b.ZsetIP232Version(0x23);
    b.ZsetVersionText("other");
    EXPECT_TRUE(a.ZisEqual(b));
    b.ZsetBaudRate(9600);
    EXPECT_FALSE(a.ZisEqual(b));

    ZIP232DeviceID copy;
    copy.ZcopyFrom(b, true);
    EXPECT_TRUE(copy.ZisEqual(b));
    EXPECT_EQ(copy.ZgetVersion(), juce::String("other"));

    // Another kind with equal base fields still compares false.
    ZOstrelDeviceID other;
    // The base-class copy and comparison are called explicitly so that only shared fields move.
    // The records then agree at base level, yet the derived comparison still says false for a
    // different kind.
    other.ZDeviceID::ZcopyFrom(a, false);
    ZIP232DeviceID base;
    base.ZDeviceID::ZcopyFrom(other, false);
    EXPECT_TRUE(base.ZDeviceID::ZisEqual(other));
    EXPECT_FALSE(a.ZisEqual(other));
}

TEST(ZIP232DeviceID, HoldersShareItByCountedReferences)
{
    // Ptr counts its holders. Clearing one leaves the object alive with a count of one.
    ZIP232DeviceID::Ptr first = new ZIP232DeviceID();
    ZIP232DeviceID::Ptr second = first;
    EXPECT_EQ(first->getReferenceCount(), 2);
    first = nullptr;
    EXPECT_EQ(second->getReferenceCount(), 1);
    EXPECT_EQ(second->ZgetName(), juce::String("LAN-232"));
}
