/*
 * Tests ZDeviceGenericParameterID, a list of typed values packed into one byte buffer. Each entry
 * records a type code, a position, a value length and a slot length; values are stored
 * little-endian in slots rounded up to a multiple of four with zero filler, and the buffer grows
 * in 128-byte steps and is kept when the list is cleared. Setters check the type code and shift
 * later entries when a slot changes size, even when the new value comes from the list's own bytes.
 * ZsaveXML writes one DEV_ATTR element per entry and ZloadXML rebuilds the list from those
 * children of an owner element, so the tests check layout, typed access, resizing and the text
 * round trip in both directions.
 */
#include "addressing/equipment/ZDeviceGenericParameterID.h"
#include "addressing/equipment/TypedValueCodes.h"
#include "equipment/DecimalCommaLocale.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace
{
juce::String savedText(const ZDeviceGenericParameterID& list)
{
    juce::MemoryOutputStream out;
    EXPECT_TRUE(list.ZsaveXML(out));
    return out.toString();
}

// Writes the list inside an owner element and reads it back into a fresh list.
ZDeviceGenericParameterID roundTrip(const ZDeviceGenericParameterID& list)
{
    // The entries are wrapped in an OWNER element because the reader takes the children of the
    // element it is given.
    const auto xml = juce::parseXML("<OWNER>" + savedText(list) + "\n</OWNER>");
    EXPECT_NE(xml, nullptr);
    ZDeviceGenericParameterID read;
    read.ZaddInt8(1); // emptied by the reader
    if (xml != nullptr)
    {
        EXPECT_TRUE(read.ZloadXML(*xml));
    }
    return read;
}

std::vector<std::uint8_t> usedBytes(const ZDeviceGenericParameterID& list)
{
    return {list.ZgetData(), list.ZgetData() + list.ZgetUsedBytes()};
}

// A stream that takes a limited number of writes.
class LimitedStream : public juce::OutputStream
{
public:
    explicit LimitedStream(int writesAllowed) : left(writesAllowed) {}
    // left-- > 0 tests before decrementing, so exactly writesAllowed writes succeed and every
    // later one fails; with 0 the first write already fails.
    bool write(const void*, size_t) override { return left-- > 0; }
    void flush() override {}
    bool setPosition(juce::int64) override { return false; }
    juce::int64 getPosition() override { return 0; }

private:
    int left;
};
} // namespace

TEST(ZDeviceGenericParameterID, SlotLayout)
{
    struct Case
    {
        const char* name;
        std::function<void(ZDeviceGenericParameterID&)> fill;
        std::vector<int> positions, lengths, slots;
        int used;
    };
    // Each case gives, per entry, the position, value length and slot length, then the total used
    // bytes. Entries follow one another with no alignment wider than four, so a uint64 after a
    // uint8 starts at 4, not 8; five text bytes take an 8-byte slot, four take exactly 4, and
    // empty text or bytes take none.
    const Case cases[] = {
        {"uint8 then uint64",
         [](auto& l)
         {
             l.ZaddUInt8(7);
             l.ZaddUInt64(9);
         },
         {0, 4},
         {1, 8},
         {4, 8},
         12},
        {"five-byte text, then int16",
         [](auto& l)
         {
             l.ZaddString("abcde");
             l.ZaddInt16(-2);
         },
         {0, 8},
         {5, 2},
         {8, 4},
         12},
        {"four-byte text has no terminator", [](auto& l) { l.ZaddString("abcd"); }, {0}, {4}, {4}, 4},
        {"empty text and empty bytes take no room",
         [](auto& l)
         {
             l.ZaddString({});
             l.ZaddBytes(nullptr, 0);
             l.ZaddBoolean(true);
         },
         {0, 0, 0},
         {0, 0, 1},
         {0, 0, 4},
         4},
        {"double, float, int64, bytes",
         [](auto& l)
         {
             l.ZaddDouble(1.5);
             l.ZaddFloat(2.5f);
             l.ZaddInt64(-1);
             const std::uint8_t bytes[] = {1, 2, 3, 4, 5, 6};
             l.ZaddBytes(bytes, 6);
         },
         {0, 8, 12, 20},
         {8, 4, 8, 6},
         {8, 4, 8, 8},
         28},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ZDeviceGenericParameterID list;
        c.fill(list);
        ASSERT_EQ(list.ZgetCount(), static_cast<int>(c.positions.size()));
        for (int i = 0; i < list.ZgetCount(); ++i)
        {
            EXPECT_EQ(list.ZgetPosition(i), c.positions[static_cast<size_t>(i)]) << i;
            EXPECT_EQ(list.ZgetLength(i), c.lengths[static_cast<size_t>(i)]) << i;
            EXPECT_EQ(list.ZgetSlotLength(i), c.slots[static_cast<size_t>(i)]) << i;
        }
        EXPECT_EQ(list.ZgetUsedBytes(), c.used);
        // No case goes past the first growth step, so capacity stays at one step.
        EXPECT_EQ(list.ZgetCapacity(), ZDeviceGenericParameterID::growthStep);
    }
}

TEST(ZDeviceGenericParameterID, ValuesAreLittleEndianWithZeroFill)
{
    ZDeviceGenericParameterID list;
    list.ZaddUInt16(0x1234);
    list.ZaddString("abcde");
    list.ZaddInt32(-2);
    // 0x1234 is stored low byte first and padded to four; five letters pad to eight; -2 as int32
    // is 0xfffffffe, low byte first.
    const std::vector<std::uint8_t> expected = {0x34, 0x12, 0, 0, 'a',  'b',  'c',  'd',
                                                'e',  0,    0, 0, 0xfe, 0xff, 0xff, 0xff};
    EXPECT_EQ(usedBytes(list), expected);
}

TEST(ZDeviceGenericParameterID, TypeCheckedGetAndSet)
{
    ZDeviceGenericParameterID list;
    const std::uint8_t bytes[] = {0xde, 0xad};
    list.ZaddBytes(bytes, 2);
    list.ZaddUInt8(200);
    list.ZaddUInt16(60000);
    list.ZaddUInt32(4000000000u);
    list.ZaddUInt64(std::numeric_limits<std::uint64_t>::max());
    list.ZaddInt8(-100);
    list.ZaddInt16(-30000);
    list.ZaddInt32(-2000000000);
    list.ZaddInt64(std::numeric_limits<std::int64_t>::min());
    list.ZaddDouble(-0.125);
    list.ZaddBoolean(true);
    list.ZaddString("text");
    list.ZaddFloat(3.25f);
    // Added in this order the entries carry codes 1 to 13, so entry i holds code i + 1, and the
    // indexes below rely on that pairing.
    for (int i = 0; i < list.ZgetCount(); ++i)
        EXPECT_EQ(list.ZgetTypeCode(i), i + 1);

    // Each getter answers only for its own code; a wrong code leaves the out value alone.
    std::uint8_t u8 = 1;
    std::int8_t i8 = 1;
    EXPECT_TRUE(list.ZgetUInt8(1, u8));
    EXPECT_EQ(u8, 200);
    EXPECT_FALSE(list.ZgetInt8(1, i8));
    EXPECT_EQ(i8, 1);
    EXPECT_TRUE(list.ZgetInt8(5, i8));
    EXPECT_EQ(i8, -100);
    EXPECT_FALSE(list.ZgetUInt8(5, u8));
    EXPECT_EQ(u8, 200);

    std::uint16_t u16 = 0;
    std::uint32_t u32 = 0;
    std::uint64_t u64 = 0;
    std::int16_t i16 = 0;
    std::int32_t i32 = 0;
    std::int64_t i64 = 0;
    double d = 0;
    bool b = false;
    juce::String s;
    float f = 0;
    const std::uint8_t* data = nullptr;
    int length = 0;
    // ZgetBytes hands out a pointer into the list's own buffer together with the value length, not
    // the slot length.
    EXPECT_TRUE(list.ZgetBytes(0, data, length));
    EXPECT_EQ(length, 2);
    EXPECT_EQ(data[1], 0xad);
    EXPECT_TRUE(list.ZgetUInt16(2, u16));
    EXPECT_EQ(u16, 60000);
    EXPECT_TRUE(list.ZgetUInt32(3, u32));
    EXPECT_EQ(u32, 4000000000u);
    EXPECT_TRUE(list.ZgetUInt64(4, u64));
    EXPECT_EQ(u64, std::numeric_limits<std::uint64_t>::max());
    EXPECT_TRUE(list.ZgetInt16(6, i16));
    EXPECT_EQ(i16, -30000);
    EXPECT_TRUE(list.ZgetInt32(7, i32));
    EXPECT_EQ(i32, -2000000000);
    EXPECT_TRUE(list.ZgetInt64(8, i64));
    EXPECT_EQ(i64, std::numeric_limits<std::int64_t>::min());
    EXPECT_TRUE(list.ZgetDouble(9, d));
    EXPECT_EQ(d, -0.125);
    EXPECT_TRUE(list.ZgetBoolean(10, b));
    EXPECT_TRUE(b);
    EXPECT_TRUE(list.ZgetString(11, s));
    EXPECT_EQ(s, "text");
    EXPECT_TRUE(list.ZgetFloat(12, f));
    EXPECT_EQ(f, 3.25f);

    // Wrong codes and indexes out of range, for getters and setters alike.
    EXPECT_FALSE(list.ZgetString(0, s));
    EXPECT_FALSE(list.ZgetBytes(11, data, length));
    EXPECT_FALSE(list.ZgetFloat(9, f));
    EXPECT_FALSE(list.ZgetDouble(12, d));
    EXPECT_FALSE(list.ZgetUInt8(13, u8));
    EXPECT_FALSE(list.ZgetUInt8(-1, u8));
    // Entry 3 holds a uint32, so the int32 setter is refused although the size matches.
    EXPECT_FALSE(list.ZsetInt32(3, 5));
    EXPECT_FALSE(list.ZsetString(0, "x"));
    EXPECT_FALSE(list.ZsetBytes(11, bytes, 2));
    EXPECT_FALSE(list.ZsetBoolean(13, true));

    const auto before = usedBytes(list);
    // Fixed-size setters overwrite in place, so the used byte count stays the same.
    EXPECT_TRUE(list.ZsetUInt16(2, 7));
    EXPECT_TRUE(list.ZsetInt64(8, 42));
    EXPECT_TRUE(list.ZsetDouble(9, 2.0));
    EXPECT_TRUE(list.ZsetFloat(12, -1.0f));
    EXPECT_TRUE(list.ZsetBoolean(10, false));
    EXPECT_EQ(list.ZgetUsedBytes(), static_cast<int>(before.size()));
    EXPECT_TRUE(list.ZgetUInt16(2, u16));
    EXPECT_EQ(u16, 7);
    EXPECT_TRUE(list.ZgetInt64(8, i64));
    EXPECT_EQ(i64, 42);
    EXPECT_TRUE(list.ZgetDouble(9, d));
    EXPECT_EQ(d, 2.0);
    EXPECT_TRUE(list.ZgetFloat(12, f));
    EXPECT_EQ(f, -1.0f);
    EXPECT_TRUE(list.ZgetBoolean(10, b));
    EXPECT_FALSE(b);
}

TEST(ZDeviceGenericParameterID, ResizingMovesLaterEntries)
{
    ZDeviceGenericParameterID list;
    const std::uint8_t three[] = {1, 2, 3};
    const std::uint8_t nine[] = {9, 9, 9, 9, 9, 9, 9, 9, 9};
    list.ZaddBytes(three, 3);
    list.ZaddUInt32(0xa1b2c3d4);
    list.ZaddString("xyz");
    // Three bytes, a uint32 and "xyz" each take one four-byte slot.
    ASSERT_EQ(list.ZgetUsedBytes(), 12);

    // Nine bytes round up to a 12-byte slot, eight more than before, so the uint32 moves from 4 to
    // 12 and the text from 8 to 16, with zero filler after the nine bytes.
    ASSERT_TRUE(list.ZsetBytes(0, nine, 9));
    EXPECT_EQ(list.ZgetSlotLength(0), 12);
    EXPECT_EQ(list.ZgetLength(0), 9);
    EXPECT_EQ(list.ZgetPosition(1), 12);
    EXPECT_EQ(list.ZgetPosition(2), 16);
    EXPECT_EQ(list.ZgetUsedBytes(), 20);
    const std::vector<std::uint8_t> grown = {9, 9, 9,    9,    9,    9,    9,   9,   9,   0,
                                             0, 0, 0xd4, 0xc3, 0xb2, 0xa1, 'x', 'y', 'z', 0};
    EXPECT_EQ(usedBytes(list), grown);

    // Shrinking back to three bytes moves the later entries down by eight again.
    ASSERT_TRUE(list.ZsetBytes(0, three, 3));
    EXPECT_EQ(list.ZgetPosition(1), 4);
    EXPECT_EQ(list.ZgetPosition(2), 8);
    const std::vector<std::uint8_t> shrunk = {1, 2, 3, 0, 0xd4, 0xc3, 0xb2, 0xa1, 'x', 'y', 'z', 0};
    EXPECT_EQ(usedBytes(list), shrunk);

    // A text in the middle: same slot moves nothing; a longer one moves only what follows.
    ASSERT_TRUE(list.ZsetString(2, "uvw"));
    EXPECT_EQ(list.ZgetUsedBytes(), 12);
    ASSERT_TRUE(list.ZsetString(2, "a longer text"));
    juce::String text;
    EXPECT_TRUE(list.ZgetString(2, text));
    EXPECT_EQ(text, "a longer text");
    EXPECT_EQ(list.ZgetUsedBytes(), 8 + 16);
    std::uint32_t value = 0;
    EXPECT_TRUE(list.ZgetUInt32(1, value));
    EXPECT_EQ(value, 0xa1b2c3d4);
    // Empty text takes no bytes, so only the first two slots remain.
    ASSERT_TRUE(list.ZsetString(2, {}));
    EXPECT_EQ(list.ZgetUsedBytes(), 8);
}

TEST(ZDeviceGenericParameterID, GrowsInStepsOf128AndCopiesItsOwnBytes)
{
    ZDeviceGenericParameterID list;
    list.ZaddUInt8(5);
    std::vector<std::uint8_t> large(300);
    for (size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<std::uint8_t>(i);
    list.ZaddBytes(large.data(), 300);
    // 4 + 300 bytes need three steps beyond the first 128.
    EXPECT_EQ(list.ZgetCapacity(), 384);
    std::uint8_t small = 0;
    EXPECT_TRUE(list.ZgetUInt8(0, small));
    EXPECT_EQ(small, 5);

    // Bytes taken from the list itself stay valid while the buffer grows for them.
    const std::uint8_t* own = nullptr;
    int length = 0;
    ASSERT_TRUE(list.ZgetBytes(1, own, length));
    // The source lies in the buffer that must grow from 384 to 640 bytes for 604 used, and the
    // test expects all 300 bytes copied intact.
    list.ZaddBytes(own, length);
    EXPECT_EQ(list.ZgetCapacity(), 640);
    const std::uint8_t* copy = nullptr;
    ASSERT_TRUE(list.ZgetBytes(2, copy, length));
    EXPECT_EQ(std::vector<std::uint8_t>(copy, copy + length), large);
    // ... and when an entry is set from another entry that the resize moves.
    ASSERT_TRUE(list.ZgetBytes(2, copy, length));
    // Entry 1 shrinks from 300 to 10 bytes, which moves entry 2 down while the source, the last
    // ten bytes of entry 2, lies inside it; the expected value is bytes 290 to 299 of the
    // original.
    ASSERT_TRUE(list.ZsetBytes(1, copy + 290, 10));
    ASSERT_TRUE(list.ZgetBytes(1, copy, length));
    EXPECT_EQ(std::vector<std::uint8_t>(copy, copy + length),
              std::vector<std::uint8_t>(large.begin() + 290, large.end()));
}

TEST(ZDeviceGenericParameterID, ClearKeepsTheBuffer)
{
    ZDeviceGenericParameterID list;
    std::vector<std::uint8_t> large(200, 7);
    list.ZaddBytes(large.data(), 200);
    // 200 bytes needed a 256-byte buffer; clearing drops the entries but keeps that capacity, and
    // the next add returns index 0 at position 0.
    list.ZclearValues();
    EXPECT_EQ(list.ZgetCount(), 0);
    EXPECT_EQ(list.ZgetUsedBytes(), 0);
    EXPECT_EQ(list.ZgetCapacity(), 256);
    EXPECT_EQ(list.ZaddBoolean(true), 0);
    EXPECT_EQ(list.ZgetPosition(0), 0);
    // The slot's filler is zero although the buffer held other bytes there.
    EXPECT_EQ(usedBytes(list), (std::vector<std::uint8_t>{1, 0, 0, 0}));
}

TEST(ZDeviceGenericParameterID, CopyTakesTheSourceWhole)
{
    ZDeviceGenericParameterID source;
    std::vector<std::uint8_t> large(200, 3);
    source.ZaddBytes(large.data(), 200);
    source.ZaddString("after");

    ZDeviceGenericParameterID copy;
    copy.ZaddInt8(-1);
    // Assigning a pointer takes the source's capacity, used bytes and entries, replacing the Int8
    // already in copy.
    copy = &source;
    EXPECT_EQ(copy.ZgetCapacity(), source.ZgetCapacity());
    EXPECT_EQ(usedBytes(copy), usedBytes(source));
    ASSERT_EQ(copy.ZgetCount(), 2);
    juce::String text;
    EXPECT_TRUE(copy.ZgetString(1, text));
    EXPECT_EQ(text, "after");
    EXPECT_EQ(copy.ZgetPosition(1), 200);

    // The copy is independent, and a null source changes nothing.
    EXPECT_TRUE(copy.ZsetString(1, "changed"));
    EXPECT_TRUE(source.ZgetString(1, text));
    EXPECT_EQ(text, "after");
    copy = static_cast<const ZDeviceGenericParameterID*>(nullptr);
    EXPECT_EQ(copy.ZgetCount(), 2);
}

TEST(ZDeviceGenericParameterID, DeviceAttributesWriteAndReadBackEveryCode)
{
    ZDeviceGenericParameterID list;
    const std::uint8_t bytes[] = {0x01, 0x0a, 0xff};
    list.ZaddBytes(bytes, 3);
    list.ZaddUInt8(255);
    list.ZaddUInt16(65535);
    list.ZaddUInt32(4294967295u);
    list.ZaddUInt64(std::numeric_limits<std::uint64_t>::max());
    list.ZaddInt8(-128);
    list.ZaddInt16(-32768);
    list.ZaddInt32(std::numeric_limits<std::int32_t>::min());
    list.ZaddInt64(std::numeric_limits<std::int64_t>::min());
    list.ZaddDouble(-2.5);
    list.ZaddBoolean(true);
    list.ZaddString("a \"b\" <c> & 'd'");
    list.ZaddFloat(0.75f);
    // Codes 0 and 20 are added with no data; the writer still emits them with an empty V.
    list.ZaddEntry(0, nullptr, 0);
    list.ZaddEntry(20, nullptr, 0);

    const auto text = savedText(list);
    // Each element has two spaces after the tag name and one space between its tags; bytes are
    // lower-case hex, 64-bit extremes are written in full decimal and text is XML-escaped, quotes
    // and apostrophes included.
    EXPECT_TRUE(
        text.startsWith("\n<DEV_ATTR  T=\"1\" V=\"01 0a ff\"> </DEV_ATTR>\n<DEV_ATTR  T=\"2\" V=\"255\"> </DEV_ATTR>"));
    EXPECT_TRUE(text.contains("<DEV_ATTR  T=\"5\" V=\"18446744073709551615\"> </DEV_ATTR>"));
    EXPECT_TRUE(text.contains("<DEV_ATTR  T=\"9\" V=\"-9223372036854775808\"> </DEV_ATTR>"));
    EXPECT_TRUE(text.contains("V=\"a &quot;b&quot; &lt;c&gt; &amp; &apos;d&apos;\""));
    EXPECT_TRUE(text.endsWith("<DEV_ATTR  T=\"0\" V=\"\"> </DEV_ATTR>\n<DEV_ATTR  T=\"20\" V=\"\"> </DEV_ATTR>"));

    // Codes, lengths, slot lengths, bytes and the saved text must all survive the round trip, so
    // no entry loses precision or padding.
    const auto read = roundTrip(list);
    ASSERT_EQ(read.ZgetCount(), list.ZgetCount());
    for (int i = 0; i < list.ZgetCount(); ++i)
    {
        EXPECT_EQ(read.ZgetTypeCode(i), list.ZgetTypeCode(i)) << i;
        EXPECT_EQ(read.ZgetLength(i), list.ZgetLength(i)) << i;
        EXPECT_EQ(read.ZgetSlotLength(i), list.ZgetSlotLength(i)) << i;
    }
    EXPECT_EQ(usedBytes(read), usedBytes(list));
    EXPECT_EQ(savedText(read), text);
}

TEST(ZDeviceGenericParameterID, DeviceAttributeReaderCases)
{
    struct Case
    {
        const char* element;
        int code;
        std::vector<std::uint8_t> stored;
    };
    // A doubled space reads the empty token as a zero byte; 300 for a uint8 keeps its low byte
    // 0x2c; " -2x" skips the leading space and stops at the x; a missing V gives 0.0 for a double
    // and no bytes for text; 1.5 as float is 0x3fc00000, and 1e300 overflows float to positive
    // infinity; code 20 and a missing T keep no bytes; the tag matches in any letter case.
    const Case cases[] = {
        {R"(<DEV_ATTR T="1" V="01 0a ff"/>)", 1, {0x01, 0x0a, 0xff}},
        // Characters that are not hex digits are skipped; a long token keeps its low byte.
        {R"(<DEV_ATTR T="1" V="0x01 1ff"/>)", 1, {0x01, 0xff}},
        {"<DEV_ATTR T=\"1\" V=\"01\t02\n03\"/>", 1, {1, 2, 3}},
        {R"(<DEV_ATTR T="1" V="01  02"/>)", 1, {1, 0, 2}},
        {R"(<DEV_ATTR T="1" V=""/>)", 1, {}},
        {R"(<DEV_ATTR T="11" V="TRUE"/>)", 11, {1}},
        {R"(<DEV_ATTR T="11" V="true"/>)", 11, {0}},
        {R"(<DEV_ATTR T="12" V="AB"/>)", 12, {'A', 'B'}},
        {R"(<DEV_ATTR T="12"/>)", 12, {}},
        // Out of range: the low bytes of a saturated reading, never a wrapped digit run.
        {R"(<DEV_ATTR T="2" V="300"/>)", 2, {0x2c}},
        {R"(<DEV_ATTR T="8" V="99999999999999999999999"/>)", 8, {0xff, 0xff, 0xff, 0xff}},
        {R"(<DEV_ATTR T="9" V="-99999999999999999999999"/>)", 9, {0, 0, 0, 0, 0, 0, 0, 0x80}},
        {R"(<DEV_ATTR T="5" V="99999999999999999999999"/>)", 5, {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}},
        {R"(<DEV_ATTR T="7" V=" -2x"/>)", 7, {0xfe, 0xff}},
        {R"(<DEV_ATTR T="10"/>)", 10, {0, 0, 0, 0, 0, 0, 0, 0}},
        {R"(<DEV_ATTR T="13" V="1.5"/>)", 13, {0, 0, 0xc0, 0x3f}},
        {R"(<DEV_ATTR T="13" V="1e300"/>)", 13, {0, 0, 0x80, 0x7f}},
        {R"(<DEV_ATTR T="20" V="17"/>)", 20, {}},
        {R"(<DEV_ATTR V="17"/>)", 0, {}},
        {R"(<dev_attr T="6" V="-1"/>)", 6, {0xff}},
        // A type code never wraps round into a known one.
        {R"(<DEV_ATTR T="4294967298" V="7"/>)", 2147483647, {}},
        {R"(<DEV_ATTR T="-2147483649" V="7"/>)", -2147483647 - 1, {}},
    };
    // 4294967298 wrapped to 32 bits would be 2, the uint8 code; it is held at INT_MAX instead, and
    // -2147483649 at INT_MIN.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.element);
        // Each element follows an OTHER child with the same attributes, which the reader must
        // skip, so every case yields exactly one entry.
        const auto xml = juce::parseXML(juce::String("<OWNER><OTHER T=\"2\" V=\"1\"/>") + c.element + "</OWNER>");
        ASSERT_NE(xml, nullptr);
        ZDeviceGenericParameterID list;
        EXPECT_TRUE(list.ZloadXML(*xml));
        ASSERT_EQ(list.ZgetCount(), 1);
        EXPECT_EQ(list.ZgetTypeCode(0), c.code);
        // The value length is checked here; slot padding is not compared.
        ASSERT_EQ(list.ZgetLength(0), static_cast<int>(c.stored.size()));
        if (!c.stored.empty())
        {
            EXPECT_EQ(std::vector<std::uint8_t>(list.ZgetValueData(0), list.ZgetValueData(0) + c.stored.size()),
                      c.stored);
        }
    }
}

TEST(ZDeviceGenericParameterID, DeviceAttributeWriterEdges)
{
    ZDeviceGenericParameterID empty;
    // An empty list writes nothing and reads back as empty, which also clears the Int8 that
    // roundTrip adds first.
    EXPECT_EQ(savedText(empty), "");
    EXPECT_EQ(roundTrip(empty).ZgetCount(), 0);

    ZDeviceGenericParameterID list;
    const std::uint8_t two = 2;
    // A Boolean byte of 2 is written as TRUE, so any nonzero byte counts as true, and it reads
    // back as 1.
    list.ZaddEntry(ztypeBoolean, &two, 1);
    list.ZaddString("AB");
    EXPECT_EQ(savedText(list),
              "\n<DEV_ATTR  T=\"11\" V=\"TRUE\"> </DEV_ATTR>\n<DEV_ATTR  T=\"12\" V=\"AB\"> </DEV_ATTR>");
    const auto read = roundTrip(list);
    bool value = false;
    EXPECT_TRUE(read.ZgetBoolean(0, value));
    EXPECT_EQ(*read.ZgetValueData(0), 1);
    // "AB" read back from text takes a four-byte slot, as when added directly.
    EXPECT_EQ(read.ZgetSlotLength(1), 4);

    // With zero or one write allowed the save must report failure.
    for (int writes = 0; writes < 2; ++writes)
    {
        LimitedStream out(writes);
        EXPECT_FALSE(list.ZsaveXML(out)) << writes;
    }
}

TEST(TypedValueCodes, NamesAsTheScreensShowThem)
{
    EXPECT_EQ(zgetTypedValueName(0), "Unknown");
    EXPECT_EQ(zgetTypedValueName(3), "Unsigend 16 bit Integer");
    EXPECT_EQ(zgetTypedValueName(11), "Boolean (0/1)");
    EXPECT_EQ(zgetTypedValueName(13), "Float 32 bit");
    // Codes outside 0 to 13 give an empty name.
    EXPECT_EQ(zgetTypedValueName(14), "");
    EXPECT_EQ(zgetTypedValueName(-1), "");
}

TEST(ZDeviceGenericParameterID, DoubleAndFloatTextsAsTheFrameworkWritesThem)
{
    // The framework's default conversion: six significant digits, "." whatever the C locale says.
    struct Case
    {
        double value;
        bool asFloat;
        const char* text;
    };
    // Six significant digits with a two-digit exponent; 16777217 has no exact float form and
    // becomes 16777216 first, hence 1.67772e+07.
    const Case cases[] = {
        {0.1, false, "0.1"},
        {1.0 / 3.0, false, "0.333333"},
        {123456789.0, false, "1.23457e+08"},
        {1e-7, false, "1e-07"},
        {-2.5, false, "-2.5"},
        {0.1, true, "0.1"},
        {16777217.0, true, "1.67772e+07"},
        {0.0, false, "0"},
    };
    const auto check = [&cases]
    {
        for (const auto& c : cases)
        {
            ZDeviceGenericParameterID list;
            if (c.asFloat)
                list.ZaddFloat(static_cast<float>(c.value));
            else
                list.ZaddDouble(c.value);
            // The text is formatted straight from the stored bytes, and ZaddFromText must parse it
            // back into bytes that format to the same text.
            const auto text = zformatTypedValueText(list.ZgetTypeCode(0), list.ZgetValueData(0), list.ZgetLength(0));
            EXPECT_EQ(text, c.text) << c.value;
            // And it reads back as the same text.
            ZDeviceGenericParameterID read;
            read.ZaddFromText(list.ZgetTypeCode(0), text);
            EXPECT_EQ(zformatTypedValueText(read.ZgetTypeCode(0), read.ZgetValueData(0), read.ZgetLength(0)), text);
        }
    };
    // The cases run under the current locale, then again while a decimal-comma locale is active;
    // if none can be made the test is skipped after the first pass.
    check();
    const DecimalCommaLocale comma;
    if (!comma.isActive())
        GTEST_SKIP() << "no decimal-comma locale could be made here";
    check();
}
