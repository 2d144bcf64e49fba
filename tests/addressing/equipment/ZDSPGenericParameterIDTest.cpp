/*
 * Tests ZDSPGenericParameterID, a generic DSP control description that is read from and written to
 * a GENERIC_CONTROL XML element. It keeps its key attributes in a typed byte list whose used bytes
 * are hashed into a parameter key, and it converts between raw device values, display values and
 * range positions. The helpers parse a text into an ID, save an ID back to text and copy out the
 * key list's used bytes, so most checks compare bytes or text. A changed value leaves the stored
 * key as it was until ZcomputeParameterKey runs again. Further tests cover zsnapToStep and
 * ZGenericParameterDefinition's XML round trip.
 */
#include "addressing/equipment/ZDSPGenericParameterID.h"
#include "addressing/equipment/ParameterValueConversions.h"
#include "addressing/equipment/ZGenericParameterDefinition.h"
#include "equipment/TestValueTable.h"
#include "foundation/text/Hashes.h"

#include <gtest/gtest.h>

namespace
{
juce::String goldenText(const char* name)
{
    // ZGOLDEN_DIR is a directory path the build supplies; a file that cannot be read gives an
    // empty string, which the golden test's first assertion then rejects.
    return juce::File(ZGOLDEN_DIR).getChildFile(name).loadFileAsString();
}

std::unique_ptr<ZDSPGenericParameterID> loadGeneric(const juce::String& text)
{
    // A parse failure is reported but a default-constructed ID is still returned, so callers can
    // dereference the result and the test fails by its expectations instead of by a null pointer.
    const auto xml = juce::parseXML(text);
    EXPECT_NE(xml, nullptr);
    auto id = std::make_unique<ZDSPGenericParameterID>();
    if (xml != nullptr)
    {
        EXPECT_TRUE(id->ZloadDSPParamXML(*xml));
    }
    return id;
}

juce::String savedText(ZDSPGenericParameterID& id)
{
    juce::MemoryOutputStream out;
    EXPECT_TRUE(id.ZsaveDSPParamXML(out));
    return out.toString();
}

// Only the used bytes are copied, padding included, so two IDs compare equal here exactly when
// their key entries and values lay out the same; spare capacity is left out.
std::vector<std::uint8_t> keyBytes(const ZDSPGenericParameterID& id)
{
    const auto& keys = id.ZgetKeyAttributes();
    return {keys.ZgetData(), keys.ZgetData() + keys.ZgetUsedBytes()};
}
} // namespace

TEST(ZDSPGenericParameterID, GoldenElementRoundTripsByteForByte)
{
    const auto golden = goldenText("GenericControl.xml");
    // The writer puts a newline before each element, so a byte-for-byte round trip needs the
    // golden text to begin with one too.
    ASSERT_TRUE(golden.startsWith("\n<GENERIC_CONTROL"));
    auto id = loadGeneric(golden);
    EXPECT_EQ(id->ZgetIPAddress(), "192.168.1.20");
    EXPECT_FALSE(id->ZisPeriodicRead());
    EXPECT_EQ(id->ZgetDeviceID(), 7);
    EXPECT_EQ(id->ZgetProtocol(), 2000001);
    EXPECT_EQ(id->ZgetReadReplyID(), -1);
    EXPECT_EQ(id->ZgetMaxValue(), 1000);
    EXPECT_EQ(id->ZgetMinValue(), -1000);
    EXPECT_EQ(id->ZgetDecimals(), 2);
    EXPECT_EQ(id->ZgetUnit(), "dB & \"more\"");
    EXPECT_EQ(id->ZgetKeyAttributes().ZgetCount(), 15);
    EXPECT_EQ(id->ZgetDeviceAttributes().ZgetCount(), 6);
    juce::String text;
    // Entry 11 holds a text whose XML escapes must decode to these characters and be written back
    // in the same escaped form for the comparison below.
    EXPECT_TRUE(id->ZgetStringValue(11, text));
    EXPECT_EQ(text, "a <b> & \"c\" 'd'");
    EXPECT_EQ(savedText(*id), golden);

    // A copy writes the same element.
    ZDSPGenericParameterID copy;
    copy.ZcopyFrom(id.get());
    EXPECT_EQ(savedText(copy), golden);
    EXPECT_EQ(keyBytes(copy), keyBytes(*id));
}

TEST(ZDSPGenericParameterID, EmptyElementAndDefaults)
{
    // An element with no attributes shows the defaults: periodic read on, range 0..1 and no
    // decimals; saving it still writes an empty IP attribute and a separate closing tag.
    auto id = loadGeneric("<GENERIC_CONTROL/>");
    EXPECT_EQ(id->ZgetIPAddress(), "");
    EXPECT_TRUE(id->ZisPeriodicRead());
    EXPECT_EQ(id->ZgetProtocol(), 0);
    EXPECT_EQ(id->ZgetMaxValue(), 1);
    EXPECT_EQ(id->ZgetMinValue(), 0);
    EXPECT_EQ(id->ZgetDecimals(), 0);
    EXPECT_EQ(id->ZgetKeyAttributes().ZgetCount(), 0);
    EXPECT_EQ(savedText(*id), "\n<GENERIC_CONTROL IP=\"\">\n</GENERIC_CONTROL>");

    // Ids written unsigned read back; longer numbers stop at the unsigned 32-bit maximum.
    auto ids = loadGeneric(R"(<GENERIC_CONTROL PROTOCOL="4294967295" READ_MSG_ID="99999999999" WRITE_MSG_ID="-7"/>)");
    // 4294967295 is 0xFFFFFFFF, which the signed getter shows as -1; 99999999999 is held at that
    // same maximum, and a negative text is kept as written.
    EXPECT_EQ(ids->ZgetProtocol(), -1);
    EXPECT_EQ(ids->ZgetReadMessageID(), -1);
    EXPECT_EQ(ids->ZgetWriteMessageID(), -7);

    // Only "FALSE" turns periodic reading off.
    EXPECT_TRUE(loadGeneric(R"(<GENERIC_CONTROL PERIODIC_READ="false"/>)")->ZisPeriodicRead());
    EXPECT_FALSE(loadGeneric(R"(<GENERIC_CONTROL PERIODIC_READ="FALSE"/>)")->ZisPeriodicRead());
}

TEST(ZDSPGenericParameterID, KeyAttributeReaderCases)
{
    struct Case
    {
        const char* children;
        std::vector<std::uint8_t> used;
    };
    // Each entry pads to a multiple of four. Hex tokens are split on single spaces, so a doubled
    // or leading space reads as a zero byte; five letters of text pad to eight; the lower-case tag
    // is still read while the T 20 entry adds no bytes; T 8 keeps the low 32 bits of 4294967297
    // (0x100000001), giving 1; a Boolean is 1 only for "TRUE", so "True" gives 0.
    const Case cases[] = {
        {R"(<KEY_ATTR T="1" V="0a 1 ff"/>)", {0x0a, 0x01, 0xff, 0}},
        {R"(<KEY_ATTR T="1" V="01  02"/>)", {0x01, 0x00, 0x02, 0}},
        {R"(<KEY_ATTR T="1" V=" 01"/>)", {0x00, 0x01, 0, 0}},
        {R"(<KEY_ATTR T="12" V="abcde"/>)", {'a', 'b', 'c', 'd', 'e', 0, 0, 0}},
        {R"(<key_attr T="4" V="123"/><KEY_ATTR T="20" V="5"/><KEY_ATTR T="2" V="1"/>)", {123, 0, 0, 0, 1, 0, 0, 0}},
        {R"(<KEY_ATTR T="8" V="4294967297"/>)", {1, 0, 0, 0}},
        {R"(<KEY_ATTR T="11" V="True"/>)", {0, 0, 0, 0}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.children);
        auto id = loadGeneric(juce::String("<GENERIC_CONTROL>") + c.children + "</GENERIC_CONTROL>");
        EXPECT_EQ(keyBytes(*id), c.used);
    }
    auto bytes = loadGeneric(R"(<GENERIC_CONTROL><KEY_ATTR T="1" V="0a 1 ff"/></GENERIC_CONTROL>)");
    // Each byte is written as two lower-case hex digits, so the one-digit token 1 comes back as
    // 01.
    EXPECT_TRUE(savedText(*bytes).contains("<KEY_ATTR T=\"1\" V=\"0a 01 ff\" > </KEY_ATTR>"));
}

TEST(ZDSPGenericParameterID, EqualKeyAttributesGiveEqualKeys)
{
    // Built at run time as the Lua functions do, and read from a file.
    ZDSPGenericParameterID built;
    // Clearing, adding a "Default" text and overwriting it, then adding a uint16 gives the same
    // entry sequence the XML reader builds from a T 12 and a T 3 element.
    built.ZclearValues();
    built.ZaddStringValue("Default");
    built.ZsetPhysicalDeviceID(0xC0A80114);
    EXPECT_TRUE(built.ZsetStringValue(0, "abcde"));
    built.ZaddUInt16Value(513);
    // After the key is computed, the physical device id holds the value set above in its low 32
    // bits with a fixed high part, and the IP text is the one derived from it.
    built.ZcomputeParameterKey();
    EXPECT_EQ(built.ZgetIPAddress(), "192.168.1.20");
    EXPECT_EQ(static_cast<std::uint64_t>(built.ZgetPhysicalDeviceID()), 0x0F000000C0A80114ull);

    auto read = loadGeneric(
        R"(<GENERIC_CONTROL IP="192.168.1.20"><KEY_ATTR T="12" V="abcde"/><KEY_ATTR T="3" V="513"/></GENERIC_CONTROL>)");
    EXPECT_EQ(keyBytes(*read), keyBytes(built));
    EXPECT_EQ(read->ZgetParameterKey(), built.ZgetParameterKey());
    EXPECT_EQ(read->ZgetParameterKey32(), built.ZcomputeParameterKey32());
    const auto bytes = keyBytes(built);
    // The 64-bit key is zhashBytes64 over exactly the used key bytes, which is why the file-read
    // and the built ID share it.
    EXPECT_EQ(built.ZgetParameterKey(), zhashBytes64(bytes.data(), bytes.size()));
    EXPECT_TRUE(read->ZisSameParameter(&built));

    // Two IDs never keyed are compared by the keys their fields give.
    auto first = loadGeneric(R"(<GENERIC_CONTROL><KEY_ATTR T="4" V="1"/></GENERIC_CONTROL>)");
    auto second = loadGeneric(R"(<GENERIC_CONTROL><KEY_ATTR T="4" V="1"/></GENERIC_CONTROL>)");
    auto other = loadGeneric(R"(<GENERIC_CONTROL><KEY_ATTR T="4" V="2"/></GENERIC_CONTROL>)");
    EXPECT_TRUE(first->ZisSameParameter(second.get()));
    EXPECT_FALSE(first->ZisSameParameter(other.get()));
    // A null ID counts as a different parameter.
    EXPECT_FALSE(first->ZisSameParameter(nullptr));

    // A stale key stays in force until recomputed, as the owners are told.
    const auto key = first->ZgetParameterKey();
    // Setting entry 0 to 2 makes the key bytes match those of other, yet the stored key keeps the
    // old hash until recomputed.
    first->ZsetUInt32Value(0, 2);
    EXPECT_EQ(first->ZgetParameterKey(), key);
    EXPECT_NE(first->ZcomputeParameterKey(), key);
}

TEST(ZDSPGenericParameterID, DeviceValueAndComparisons)
{
    auto id = loadGeneric(R"(<GENERIC_CONTROL IP="not an address" PROTOCOL="5" DSP_MAX="9"/>)");
    id->ZcomputeParameterKey();
    // An IP text that does not parse leaves the low 32 bits zero, so only the fixed high part
    // remains.
    EXPECT_EQ(static_cast<std::uint64_t>(id->ZgetPhysicalDeviceID()), 0x0F00000000000000ull);

    auto same = loadGeneric(R"(<GENERIC_CONTROL IP="not an address" PROTOCOL="5" DSP_MAX="9"/>)");
    // changed differs from id only in the letter case of its IP text and in DSP_MAX; both
    // comparisons are expected to report a difference.
    auto changed = loadGeneric(R"(<GENERIC_CONTROL IP="Not an address" PROTOCOL="5" DSP_MAX="8"/>)");
    EXPECT_TRUE(id->ZisSameDevice(same.get()));
    EXPECT_TRUE(id->ZisSameModuleParameter(same.get()));
    EXPECT_FALSE(id->ZisSameDevice(changed.get()));
    EXPECT_FALSE(id->ZisSameModuleParameter(changed.get()));
}

TEST(ZDSPGenericParameterID, RangeSetters)
{
    // A fresh ID has range 0..1 and zero decimals, so max 3 is a change, min 5 is refused as above
    // max and leaves min at 0, re-setting min 0 is accepted without a change, max -1 is refused as
    // below min, and decimals stop at 4. Each setter returns whether the value was accepted and
    // sets changed only when the stored value moved.
    ZDSPGenericParameterID id;
    bool changed = false;
    EXPECT_TRUE(id.ZsetMaxValue(3, changed));
    EXPECT_TRUE(changed);
    changed = false;
    EXPECT_FALSE(id.ZsetMinValue(5, changed));
    EXPECT_EQ(id.ZgetMinValue(), 0);
    EXPECT_TRUE(id.ZsetMinValue(0, changed));
    EXPECT_FALSE(changed);
    EXPECT_FALSE(id.ZsetMaxValue(-1, changed));
    EXPECT_FALSE(id.ZsetDecimals(5, changed));
    EXPECT_TRUE(id.ZsetDecimals(4, changed));
    EXPECT_TRUE(changed);
    changed = false;
    EXPECT_TRUE(id.ZsetProtocol(0, changed));
    EXPECT_FALSE(changed);
    EXPECT_TRUE(id.ZsetUnit("Hz", changed));
    EXPECT_TRUE(changed);
}

TEST(ZDSPGenericParameterID, DriverIDIsTheProtocolAttribute)
{
    auto id = loadGeneric(R"(<GENERIC_CONTROL PROTOCOL="2000001"/>)");
    id->ZaddUInt8Value(7);
    const juce::int64 key = id->ZcomputeParameterKey();
    bool changed = false;
    // The protocol is not among the key bytes, so changing it moves neither the stored nor a
    // recomputed key.
    EXPECT_TRUE(id->ZsetProtocol(4000007, changed));
    EXPECT_TRUE(changed);
    EXPECT_EQ(id->ZgetProtocol(), 4000007);
    EXPECT_TRUE(savedText(*id).contains(" PROTOCOL=\"4000007\""));
    // Binding a control to another driver keeps the parameter's key.
    EXPECT_EQ(id->ZgetParameterKey(), key);
    EXPECT_EQ(id->ZcomputeParameterKey(), key);
    changed = false;
    // Setting the same protocol again is accepted with changed left false.
    EXPECT_TRUE(id->ZsetProtocol(4000007, changed));
    EXPECT_FALSE(changed);
}

TEST(ZDSPGenericParameterID, ConversionsWithoutTable)
{
    ZDSPGenericParameterID id;
    bool changed = false;
    id.ZsetDecimals(2, changed);
    // With two decimals a raw value is divided by 100. 1.005 has no exact double form and lies
    // just below 1.005, so times 100 it rounds to 100, not 101.
    EXPECT_DOUBLE_EQ(id.ZconvertRawToValue(12345), 123.45);
    EXPECT_EQ(id.ZgetValueText(12345), "123.45");
    EXPECT_EQ(id.ZconvertValueToRaw(1.005), 100);
    id.ZsetDecimals(4, changed);
    EXPECT_DOUBLE_EQ(id.ZconvertRawToValue(12345), 1.2345);
    // With four decimals the value is 1.2345, while the text the test expects is the raw digits as
    // they stand.
    EXPECT_EQ(id.ZgetValueText(12345), "12345");
    id.ZsetDecimals(1, changed);
    // At one decimal 1.25 gives 12.5 and -1.25 gives -12.5; the results 13 and -12 fit adding one
    // half and taking the floor, so halves round upward on both sides of zero.
    EXPECT_EQ(id.ZconvertValueToRaw(1.25), 13);
    EXPECT_EQ(id.ZconvertValueToRaw(-1.25), -12);
    EXPECT_EQ(id.ZgetValueText(-5), "-0.5");

    // Range 0..100 raw against positions 0..1000.
    id.ZsetMaxValue(100, changed);
    // Raw 25 of 0..100 scales to position 250 of 0..1000; 255 positions give 25.5, which is
    // expected as 25. ZmapToRangeValue reads position 250 at one decimal as 25.0, while the range
    // text shows the position itself.
    EXPECT_EQ(id.ZmapToRange(1000, 0, 25), 250);
    EXPECT_EQ(id.ZmapFromRange(1000, 0, 255), 25);
    EXPECT_DOUBLE_EQ(id.ZmapToRangeValue(1000, 0, 25), 25.0);
    EXPECT_EQ(id.ZgetRangeValueText(1000, 0, 25), "250");
    EXPECT_EQ(id.ZmapValueFromRange(25.04, 1000, 0), 25);

    // Equal range ends answer the range start instead of dividing by zero.
    ZDSPGenericParameterID flat;
    flat.ZsetMaxValue(0, changed);
    EXPECT_EQ(flat.ZmapToRange(50, 10, 7), 10);
    EXPECT_EQ(flat.ZgetRangeValueText(50, 10, 7), "10");
    // With equal range ends of 5 the reverse mappings answer 0 for id, whose raw range is 0..100.
    EXPECT_EQ(id.ZmapFromRange(5, 5, 3), 0);
    EXPECT_EQ(id.ZmapValueFromRange(3.0, 5, 5), 0);
}

TEST(ZDSPGenericParameterID, ConversionsWithTable)
{
    // Each row pairs a raw value, a display value and a text; the last row's text is empty but the
    // row still takes part in lookups.
    const TestValueTable table({{100, 0, "Off"}, {200, 1, "Low"}, {300, 2, "High"}, {400, 3, ""}});
    ZDSPGenericParameterID id;
    bool changed = false;
    id.ZsetMaxValue(1000, changed);
    id.ZsetValueTable(&table);
    // Text is looked up by the display value: 1 gives "Low" and a value without a row gives an
    // empty text.
    EXPECT_EQ(id.ZgetValueText(1), "Low");
    EXPECT_EQ(id.ZgetValueText(7), "");
    EXPECT_EQ(id.ZconvertValueToRaw(2.0), 300);
    EXPECT_EQ(id.ZconvertValueToRaw(9.0), 9); // not in the table: rounded
    // Mappings go through the table when the value has a row, so raw 300 becomes position 2 and
    // position 1 becomes raw 200; otherwise they scale 0..1000 against 0..10, so raw 500 becomes 5
    // and position 5 becomes 500.
    EXPECT_EQ(id.ZmapToRange(10, 0, 300), 2);
    EXPECT_EQ(id.ZmapToRange(10, 0, 500), 5); // not in the table: mapped
    EXPECT_EQ(id.ZmapFromRange(10, 0, 1), 200);
    EXPECT_EQ(id.ZmapFromRange(10, 0, 5), 500);
    EXPECT_DOUBLE_EQ(id.ZmapToRangeValue(10, 0, 200), 1.0);
    EXPECT_EQ(id.ZgetRangeValueText(10, 0, 200), "Low");
    // Raw 250 has no row, so its range text is empty, not a number; value 3.0 finds the row with
    // the empty text and gives 400, while 5.0 falls back to scaling.
    EXPECT_EQ(id.ZgetRangeValueText(10, 0, 250), "");
    EXPECT_EQ(id.ZmapValueFromRange(3.0, 10, 0), 400);
    EXPECT_EQ(id.ZmapValueFromRange(5.0, 10, 0), 500);
}

TEST(ParameterValueConversions, SnapToStep)
{
    struct Case
    {
        int value, maximum, minimum, step, expected;
    };
    // Each case is value, maximum, minimum, step and expected. Snapping counts whole steps up from
    // the minimum and drops the rest: 17 gives 15, and -7 is 3 above -10 so it gives -10. A zero,
    // negative or INT_MAX step leaves the value alone. The last case spans the whole int range,
    // where value minus minimum only fits in 64 bits, and its expectation is worked out that way.
    const Case cases[] = {
        {17, 100, 0, 5, 15},
        {100, 100, 0, 5, 100},
        {0, 100, 0, 5, 0},
        {-7, 10, -10, 5, -10},
        {17, 100, 0, 0, 17},
        {17, 100, 0, -3, 17},
        {17, 100, 0, 2147483647, 17},
        {2147483646, 2147483647, -2147483647 - 1, 7, 2147483646 - int((2147483646ll + 2147483648ll) % 7)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zsnapToStep(c.value, c.maximum, c.minimum, c.step), c.expected)
            << c.value << " " << c.maximum << " " << c.minimum << " " << c.step;
}

TEST(ZGenericParameterDefinition, WritesUnderTheGivenNameAndReadsBack)
{
    ZGenericParameterDefinition definition;
    definition.id = 3;
    definition.dataType = 12;
    definition.name = "Zone <A>";
    definition.defaultText = "a&b";
    juce::MemoryOutputStream out;
    // The element takes whatever name is passed, and the name and default text are XML-escaped;
    // ZloadXML returns the ID it read, or -1 when the ID attribute is absent.
    ASSERT_TRUE(definition.ZsaveXML(out, "KEY_PARAM_ID"));
    EXPECT_EQ(
        out.toString(),
        "\n<KEY_PARAM_ID ID=\"3\" PARAM_ID_D_TYPE=\"12\" NAME=\"Zone &lt;A&gt;\" DEFAULT=\"a&amp;b\"></KEY_PARAM_ID>");
    const auto xml = juce::parseXML(out.toString());
    ASSERT_NE(xml, nullptr);
    ZGenericParameterDefinition read;
    EXPECT_EQ(read.ZloadXML(*xml), 3);
    EXPECT_EQ(read.dataType, 12);
    EXPECT_EQ(read.name, "Zone <A>");
    EXPECT_EQ(read.defaultText, "a&b");

    ZGenericParameterDefinition empty;
    const auto bare = juce::parseXML("<DEVICE_PARAM_ID/>");
    EXPECT_EQ(empty.ZloadXML(*bare), -1);
    ZGenericParameterDefinition copy;
    read.ZcopyTo(&copy);
    // A null target is expected to change nothing, and the earlier copy keeps its name.
    read.ZcopyTo(nullptr);
    EXPECT_EQ(copy.name, "Zone <A>");
}
