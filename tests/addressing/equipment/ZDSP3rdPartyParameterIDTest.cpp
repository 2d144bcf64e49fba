/*
 * Checks ZDSP3rdPartyParameterID by loading it from THIRD_PARTY_CONTROL XML, then building and
 * checking the byte commands it sends, the replies it matches, and the conversions between raw
 * numbers, bytes, texts and ranges. Each test makes fresh IDs through make or loadThirdParty, so
 * no state carries from one test to the next. The helpers use EXPECT rather than ASSERT, so a bad
 * document still yields an ID and later mismatches are still reported. Byte positions in the
 * attributes count from 1 over the framed bytes, start byte included, as the expected bytes show.
 */
#include "addressing/equipment/ZDSP3rdPartyParameterID.h"
#include "addressing/equipment/ThirdPartyCommandCodes.h"
#include "equipment/DecimalCommaLocale.h"
#include "foundation/text/Hashes.h"

#include <gtest/gtest.h>

namespace
{
using Bytes = std::vector<std::uint8_t>;

std::unique_ptr<ZDSP3rdPartyParameterID> loadThirdParty(const juce::String& text)
{
    // parseXML gives null for text that is not well-formed XML; the failure is reported, but an
    // unloaded ID is still returned, so callers never get null.
    const auto xml = juce::parseXML(text);
    EXPECT_NE(xml, nullptr);
    auto id = std::make_unique<ZDSP3rdPartyParameterID>();
    if (xml != nullptr)
    {
        EXPECT_TRUE(id->ZloadDSPParamXML(*xml));
    }
    return id;
}

// An ID built from attributes of a THIRD_PARTY_CONTROL element.
std::unique_ptr<ZDSP3rdPartyParameterID> make(const juce::String& attributes)
{
    return loadThirdParty("<THIRD_PARTY_CONTROL " + attributes + "/>");
}

// The round-trip test compares this text character for character with the text that was loaded.
juce::String savedText(ZDSP3rdPartyParameterID& id)
{
    juce::MemoryOutputStream out;
    EXPECT_TRUE(id.ZsaveDSPParamXML(out));
    return out.toString();
}

// Copies the block into a vector so EXPECT_EQ can compare contents and print the bytes that
// differ.
Bytes bytesOf(const juce::MemoryBlock& block)
{
    const auto* data = static_cast<const std::uint8_t*>(block.getData());
    return Bytes(data, data + block.getSize());
}

// Saved XML ends with this, so an expected text is a newline, the element opening, the attributes
// and this closing.
const juce::String closing = ">\n</THIRD_PARTY_CONTROL>";
} // namespace

TEST(ZDSP3rdPartyParameterID, SamplesRoundTripByteForByte)
{
    // Together they cover every string format, value format, end type and checksum kind.
    const char* samples[] = {
        R"(IP="10.0.0.9" PORT="4001" TRANSPORT="0" TCP_KEEP="TRUE" CHECK_SUM="1" CHECK_SUM_START="7" CHECK_SUM_LENGTH="1" WRITE_ENABLE="TRUE" READ_ENABLE="TRUE" STRING_FORMAT="1" VALUE_FORMAT="2" START_TYPE="1" START_RAW="170" END_TYPE="1" WRITE_RAW="01 00 00 00 00 00" WRITE_VALUE_START="3" WRITE_VALUE_LENGTH="4" READ_RAW="02 00 00 00 00 00" READ_RESULT_RAW="03 00 00 00 00 00" READ_RESULT_VALUE_START="3" READ_RESULT_VALUE_LENGTH="4" DESC_NAME="Level &amp; mute")",
        R"(IP="10.0.0.10" PORT="23" TRANSPORT="1" CHECK_SUM="2" CHECK_SUM_START="4" CHECK_SUM_LENGTH="2" WRITE_ENABLE="TRUE" STRING_FORMAT="2" VALUE_FORMAT="3" DSP_MAX="65535" END_TYPE="2" WRITE_RAW="10,00,00,00,00" WRITE_VALUE_START="2" WRITE_VALUE_LENGTH="2")",
        R"(IP="10.0.0.11" PORT="4002" TRANSPORT="0" PERIODIC_READ="FALSE" CHECK_SUM="3" CHECK_SUM_START="-1" CHECK_SUM_LENGTH="1" READ_ENABLE="TRUE" STRING_FORMAT="3" VALUE_FORMAT="4" DSP_MAX="127" DSP_MIN="-128" END_TYPE="3" READ_RAW="63 48" READ_RESULT_RAW="63 0 0" READ_RESULT_VALUE_START="2" READ_RESULT_VALUE_LENGTH="1")",
        R"(IP="10.0.0.12" PORT="65535" TRANSPORT="0" WRITE_ENABLE="TRUE" READ_ENABLE="TRUE" STRING_FORMAT="4" VALUE_FORMAT="5" DSP_MAX="884735" END_TYPE="4" END_RAW="255" WRITE_RAW="87,32,32,32" WRITE_VALUE_START="2" WRITE_VALUE_LENGTH="3" READ_RAW="82" READ_RESULT_RAW="82,32,32,32" READ_RESULT_VALUE_START="2" READ_RESULT_VALUE_LENGTH="3")",
        R"(IP="10.0.0.13" PORT="5000" TRANSPORT="1" WRITE_ENABLE="TRUE" READ_ENABLE="TRUE" STRING_FORMAT="0" VALUE_FORMAT="1" DSP_MAX="1000" DSP_DECIMAL="1" DSP_UNIT="&quot;dB&quot;" WRITE_RAW="VOL 000.0&lt;" WRITE_VALUE_START="5" WRITE_VALUE_LENGTH="5" READ_RAW="VOL?" READ_RESULT_RAW="VOL=000.0" READ_RESULT_VALUE_START="5" READ_RESULT_VALUE_LENGTH="5")",
        R"(IP="" PORT="0" TRANSPORT="0" STRING_FORMAT="0" VALUE_FORMAT="0")",
    };
    // Each sample must come back unchanged from saving, both from the loaded ID and from a
    // ZcopyFrom copy, which must also carry the generated write bytes.
    for (const auto* sample : samples)
    {
        SCOPED_TRACE(sample);
        // The attributes are already in the order and spelling the save writes, escapes such as
        // &amp; and &quot; included, so any change to save order or escaping breaks this test.
        const auto text = juce::String("\n<THIRD_PARTY_CONTROL ") + sample + closing;
        auto id = loadThirdParty(text);
        EXPECT_EQ(savedText(*id), text);
        ZDSP3rdPartyParameterID copy;
        copy.ZcopyFrom(id.get());
        EXPECT_EQ(savedText(copy), text);
        EXPECT_EQ(bytesOf(copy.ZgetWriteBytes()), bytesOf(id->ZgetWriteBytes()));
    }
}

TEST(ZDSP3rdPartyParameterID, LoadingDefaultsAndConditions)
{
    // An empty element shows the defaults: no kept connection, periodic reading on, writing off
    // and value format 1.
    auto id = make("");
    EXPECT_FALSE(id->ZisKeepConnection());
    EXPECT_TRUE(id->ZisPeriodicRead());
    EXPECT_FALSE(id->ZisWriteEnabled());
    EXPECT_EQ(id->ZgetValueFormat(), 1);
    // Texts and positions of a disabled direction, checksum places without a checksum, and raw
    // framing bytes of other frame types are not read.
    id = make(R"(WRITE_RAW="01" WRITE_VALUE_START="1" CHECK_SUM_START="3" START_RAW="9" END_RAW="8")");
    // WRITE_ENABLE is absent, so the write text and value start are skipped; there is no
    // CHECK_SUM, so its start stays -1; and without a START_TYPE or END_TYPE, START_RAW and
    // END_RAW stay 0.
    EXPECT_EQ(id->ZgetWriteRaw(), "");
    EXPECT_EQ(id->ZgetWriteValueStart(), -1);
    EXPECT_EQ(id->ZgetCheckSumStart(), -1);
    EXPECT_EQ(id->ZgetStartRaw(), 0);
    EXPECT_EQ(id->ZgetEndRaw(), 0);
}

TEST(ZDSP3rdPartyParameterID, CommandTextConversion)
{
    struct Case
    {
        const char* attributes;
        bool converts;
        Bytes bytes;
    };
    // As these cases show, string format 1 is space-separated hex, 2 comma-separated hex, 3
    // space-separated decimal, 4 comma-separated decimal and 0 plain text, while 5 is refused. End
    // type 1 adds 0x0D, 3 adds 0x0D 0x0A, 4 adds END_RAW and 9 adds nothing, and start type 1 puts
    // START_RAW (170 = 0xAA) first. Hex accepts a 0x prefix, either case, leading zeros and
    // trailing spaces, but hex 100 is 256 and is refused.
    const Case cases[] = {
        {R"(STRING_FORMAT="1" START_TYPE="1" START_RAW="170" END_TYPE="1" WRITE_RAW="01 02 03")",
         true,
         {0xAA, 1, 2, 3, 0x0D}},
        // No comma: one piece far above 255.
        {R"(STRING_FORMAT="2" WRITE_RAW="01 02 03")", false, {}},
        {R"(STRING_FORMAT="1" WRITE_RAW="0x1f 1F  ")", true, {0x1F, 0x1F}},
        {R"(STRING_FORMAT="1" WRITE_RAW="100")", false, {}},
        {R"(STRING_FORMAT="3" WRITE_RAW="100")", true, {0x64}},
        {R"(STRING_FORMAT="4" WRITE_RAW=",1,,255,")", true, {1, 255}},
        {R"(STRING_FORMAT="3" WRITE_RAW="256")", false, {}},
        {R"(STRING_FORMAT="3" WRITE_RAW="-1")", false, {}},
        // Overlong digit runs never wrap round into a byte.
        {R"(STRING_FORMAT="3" WRITE_RAW="4294967297")", false, {}},
        {R"(STRING_FORMAT="3" WRITE_RAW="18446744073709551617")", false, {}},
        {R"(STRING_FORMAT="1" WRITE_RAW="100000000000000000000000001")", false, {}},
        {R"(STRING_FORMAT="1" WRITE_RAW="000000000000000000000000ff")", true, {0xff}},
        {R"(STRING_FORMAT="0" END_TYPE="3" WRITE_RAW="Hi")", true, {'H', 'i', 0x0D, 0x0A}},
        {R"(STRING_FORMAT="0" END_TYPE="4" END_RAW="3" WRITE_RAW="A")", true, {'A', 3}},
        {R"(STRING_FORMAT="0" END_TYPE="9" START_TYPE="2" WRITE_RAW="A")", true, {'A'}},
        {R"(STRING_FORMAT="5" WRITE_RAW="A")", false, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.attributes);
        // Every case enables writing, because without WRITE_ENABLE the write text is not loaded at
        // all.
        auto id = make(juce::String(R"(WRITE_ENABLE="TRUE" )") + c.attributes);
        // Loading has already made the write bytes, so this converts the loaded text again, and
        // its result decides whether the bytes are compared.
        EXPECT_EQ(id->ZconvertWriteText(), c.converts);
        if (c.converts)
        {
            EXPECT_EQ(bytesOf(id->ZgetWriteBytes()), c.bytes);
        }
    }

    // Tokens are the pieces as typed; a text over 1024 bytes is refused and leaves the bytes.
    auto id = make(R"(WRITE_ENABLE="TRUE" STRING_FORMAT="2" WRITE_RAW="0a,,b")");
    // Empty pieces between commas are dropped from the tokens, just as from the bytes.
    EXPECT_EQ(id->ZgetWriteTokens(), juce::StringArray({"0a", "b"}));
    bool changed = false;
    // 513 repeats of "1," make 1026 characters, just over 1024, so the call fails and the earlier
    // bytes 0x0a 0x0b remain.
    EXPECT_FALSE(id->ZsetWriteRaw(juce::String::repeatedString("1,", 513), changed));
    EXPECT_EQ(bytesOf(id->ZgetWriteBytes()), (Bytes{0x0a, 0x0b}));
    // An empty text is accepted and leaves no bytes.
    EXPECT_TRUE(id->ZsetWriteRaw({}, changed));
    EXPECT_EQ(id->ZgetWriteBytes().getSize(), 0u);
}

TEST(ZDSP3rdPartyParameterID, ChecksumsOutAndIn)
{
    auto id = make(
        R"(WRITE_ENABLE="TRUE" STRING_FORMAT="1" START_TYPE="1" START_RAW="170" END_TYPE="1" CHECK_SUM="1" CHECK_SUM_START="4" CHECK_SUM_LENGTH="1" WRITE_RAW="01 02 00")");
    // Kind 1 at position 4 sums the bytes before it, start byte included: 0xAA + 0x01 + 0x02 =
    // 0xAD, which replaces the 00 placeholder.
    const Bytes command{0xAA, 0x01, 0x02, 0xAD, 0x0D};
    EXPECT_EQ(bytesOf(id->ZgetWriteBytes()), command);
    EXPECT_TRUE(id->ZverifyChecksum(command.data(), 5));
    Bytes wrong = command;
    // A checksum byte off by one makes the check fail.
    wrong[3] = 0xAE;
    EXPECT_FALSE(id->ZverifyChecksum(wrong.data(), 5));

    // Kind 2 leaves the start byte out.
    id = make(
        R"(WRITE_ENABLE="TRUE" STRING_FORMAT="1" START_TYPE="1" START_RAW="170" END_TYPE="1" CHECK_SUM="2" CHECK_SUM_START="4" CHECK_SUM_LENGTH="1" WRITE_RAW="01 02 00")");
    // Without the start byte the sum is 0x01 + 0x02 = 0x03.
    EXPECT_EQ(bytesOf(id->ZgetWriteBytes()), (Bytes{0xAA, 0x01, 0x02, 0x03, 0x0D}));
    EXPECT_TRUE(id->ZverifyChecksum(static_cast<const std::uint8_t*>(id->ZgetWriteBytes().getData()), 5));

    // The two directions differ, as equipment expects them: going out, bytes count signed and the
    // sum is stored least significant byte first; coming in, bytes count unsigned and the sum is
    // read most significant byte first. So the program's own check refuses this outgoing command.
    id = make(
        R"(WRITE_ENABLE="TRUE" STRING_FORMAT="1" CHECK_SUM="1" CHECK_SUM_START="2" CHECK_SUM_LENGTH="2" WRITE_RAW="80 00 00")");
    // Going out, 0x80 counts as -128, whose 16-bit form 0xFF80 is stored low byte first as 0x80
    // 0xFF; coming in, 0x80 counts as 128 = 0x0080 and is expected high byte first as 0x00 0x80.
    const Bytes signedOut{0x80, 0x80, 0xFF};
    EXPECT_EQ(bytesOf(id->ZgetWriteBytes()), signedOut);
    EXPECT_FALSE(id->ZverifyChecksum(signedOut.data(), 3));
    const Bytes unsignedIn{0x80, 0x00, 0x80};
    EXPECT_TRUE(id->ZverifyChecksum(unsignedIn.data(), 3));

    // The one-character checksum sits just before the end bytes; three bytes are the least.
    id = make(R"(WRITE_ENABLE="TRUE" STRING_FORMAT="0" END_TYPE="1" CHECK_SUM="3" WRITE_RAW="AB")");
    // The checksum character takes the place of the last text character, B, ahead of the 0x0D from
    // end type 1.
    EXPECT_EQ(bytesOf(id->ZgetWriteBytes()), (Bytes{'A', 'a', 0x0D}));
    EXPECT_TRUE(id->ZverifyChecksum(reinterpret_cast<const std::uint8_t*>("Aa\r"), 3));
    bool changed = false;
    // The text A would leave only the checksum character and the end byte, two bytes, so it is
    // refused.
    EXPECT_FALSE(id->ZsetWriteRaw("A", changed));
    // Summed in 8 bits going out, in 32 bits coming in: a sum above 255 is refused by the check.
    id = make(R"(WRITE_ENABLE="TRUE" STRING_FORMAT="1" CHECK_SUM="3" WRITE_RAW="c8 c8 00")");
    // 0xC8 + 0xC8 = 0x190 does not fit in 8 bits; the 32-bit sum on the way in keeps the carry, so
    // it cannot match the stored character.
    const Bytes wrapped{0xC8, 0xC8, 0x50};
    EXPECT_EQ(bytesOf(id->ZgetWriteBytes()), wrapped);
    EXPECT_FALSE(id->ZverifyChecksum(wrapped.data(), 3));

    // Places outside the bytes are refused without touching them.
    struct Place
    {
        const char* attributes;
    };
    // Each place is outside the three bytes or unusable: a start past the end, a length running
    // past it, a negative length, a kind-2 checksum on position 1 where the start byte sits, the
    // unset -1 pair, and an unknown kind 7.
    const Place places[] = {
        {R"(CHECK_SUM="1" CHECK_SUM_START="50" CHECK_SUM_LENGTH="1")"},
        {R"(CHECK_SUM="1" CHECK_SUM_START="3" CHECK_SUM_LENGTH="2")"},
        {R"(CHECK_SUM="1" CHECK_SUM_START="2" CHECK_SUM_LENGTH="-5")"},
        {R"(CHECK_SUM="2" START_TYPE="1" CHECK_SUM_START="1" CHECK_SUM_LENGTH="1")"},
        {R"(CHECK_SUM="1" CHECK_SUM_START="-1" CHECK_SUM_LENGTH="-1")"},
        {R"(CHECK_SUM="7" CHECK_SUM_START="1" CHECK_SUM_LENGTH="1")"},
    };
    for (const auto& place : places)
    {
        SCOPED_TRACE(place.attributes);
        id = make(juce::String(R"(WRITE_ENABLE="TRUE" STRING_FORMAT="1" WRITE_RAW="01 02 03" )") + place.attributes);
        juce::MemoryBlock block;
        EXPECT_FALSE(id->ZbuildPlainWriteCommand(block));
        const Bytes reply{1, 2, 3};
        EXPECT_FALSE(id->ZverifyChecksum(reply.data(), 3));
    }
    // A null reply of length 0 is refused.
    EXPECT_FALSE(id->ZverifyChecksum(nullptr, 0));
}

TEST(ZDSP3rdPartyParameterID, ValuesInBytes)
{
    // readBack differs from raw where the bytes cannot hold it: 1234 in three text digits reads
    // back as 123, 70000 in format 3 keeps its low 16 bits 0x1170 = 4464, and 255 in one signed
    // byte reads back as -1.
    struct Case
    {
        int format, decimals, length;
        std::int32_t raw;
        bool fits;
        Bytes bytes;
        std::int32_t readBack;
    };
    // As these cases show, value format 1 is zero-padded decimal text with a sign and DSP_DECIMAL
    // decimals, 2 a 4-byte big-endian signed number, 3 a 2-byte big-endian unsigned one, 4 one
    // signed byte, and 5 a packing of its own. Formats 0 and 6 fail, as does a zero length or a
    // length the format cannot take.
    const Case cases[] = {
        {1, 0, 5, 1234, true, {'0', '1', '2', '3', '4'}, 1234},
        {1, 0, 3, 1234, true, {'1', '2', '3'}, 123},
        {1, 1, 3, 5, true, {'0', '.', '5'}, 5},
        {1, 2, 6, -150, true, {'-', '0', '1', '.', '5', '0'}, -150},
        {1, 0, 4, -7, true, {'-', '0', '0', '7'}, -7},
        {2, 0, 4, -2, true, {0xFF, 0xFF, 0xFF, 0xFE}, -2},
        {2, 0, 3, 1, false, {}, 0},
        {3, 0, 2, 65535, true, {0xFF, 0xFF}, 65535},
        {3, 0, 2, 70000, true, {0x11, 0x70}, 4464},
        {3, 0, 1, 1, false, {}, 0},
        {4, 0, 1, 255, true, {0xFF}, -1},
        {4, 0, 2, 1, false, {}, 0},
        {5, 0, 3, 9413, true, {33, 34, 37}, 9413},
        {5, 0, 1, 95, true, {127}, 95},
        {0, 0, 1, 1, false, {}, 0},
        {6, 0, 1, 1, false, {}, 0},
        {1, 0, 0, 1, false, {}, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.format << " " << c.decimals << " " << c.length << " " << c.raw);
        auto id = make("DSP_DECIMAL=\"" + juce::String(c.decimals) + "\"");
        // The buffer is filled with 0xEE so any byte the insert fails to write shows in the
        // comparison; at least one byte is allocated so data() is usable for length 0.
        Bytes buffer(static_cast<size_t>(std::max(c.length, 1)), 0xEE);
        EXPECT_EQ(id->ZinsertValue(c.format, buffer.data(), c.length, c.raw), c.fits);
        // 42 marks an untouched output: a failed extract must leave raw as it was.
        std::int32_t raw = 42;
        EXPECT_EQ(id->ZextractValue(c.format, buffer.data(), c.length, raw), c.fits);
        if (c.fits)
        {
            EXPECT_EQ(buffer, c.bytes);
            EXPECT_EQ(raw, c.readBack);
        }
        else
            EXPECT_EQ(raw, 42);
    }

    // Decimal texts read digit by digit: no binary fraction makes 0.29 read as 28 hundredths, and
    // a long digit run is held inside 32 bits.
    struct Text
    {
        const char* text;
        int decimals;
        std::int32_t raw;
    };
    // Digits past DSP_DECIMAL are cut, not rounded (12.9 with 0 decimals is 12), missing ones are
    // filled with zeros (7 with 3 decimals is 7000), and leading spaces are skipped. Text without
    // digits gives 0 and still succeeds, and overlong runs stop at the int32 limits.
    const Text texts[] = {{"0.29", 2, 29},
                          {"12.3", 1, 123},
                          {" -4.56", 2, -456},
                          {"7", 3, 7000},
                          {"1.23456", 4, 12345},
                          {"12.9", 0, 12},
                          {"abc", 1, 0},
                          {"99999999999999", 0, 2147483647},
                          {"-99999999999", 2, -2147483647 - 1}};
    for (const auto& t : texts)
    {
        auto id = make("DSP_DECIMAL=\"" + juce::String(t.decimals) + "\"");
        std::int32_t raw = 0;
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(t.text);
        EXPECT_TRUE(id->ZextractValue(1, bytes, static_cast<int>(std::strlen(t.text)), raw));
        EXPECT_EQ(raw, t.raw) << t.text;
    }
}

TEST(ZDSP3rdPartyParameterID, WriteAndReadCommands)
{
    auto id = make(
        R"(WRITE_ENABLE="TRUE" READ_ENABLE="TRUE" STRING_FORMAT="1" VALUE_FORMAT="2" START_TYPE="1" START_RAW="170" END_TYPE="1" CHECK_SUM="1" CHECK_SUM_START="7" CHECK_SUM_LENGTH="1" WRITE_RAW="01 00 00 00 00 00" WRITE_VALUE_START="3" WRITE_VALUE_LENGTH="4" READ_RAW="02 00 00 00 00 00")");
    // The block starts with 30 unrelated bytes, so the test shows that building replaces both
    // content and size rather than appending or keeping a tail.
    juce::MemoryBlock block("leftover bytes that are longer", 30);
    ASSERT_TRUE(id->ZbuildWriteCommand(block, 0x01020304));
    // AA 01 | 01 02 03 04 | checksum of all before the end byte | 0D
    const std::uint8_t sum = static_cast<std::uint8_t>(0xAA + 1 + 1 + 2 + 3 + 4);
    EXPECT_EQ(bytesOf(block), (Bytes{0xAA, 0x01, 0x01, 0x02, 0x03, 0x04, sum, 0x0D}));
    // The plain write and the read commands are the stored bytes unchanged, with no value
    // inserted.
    ASSERT_TRUE(id->ZbuildPlainWriteCommand(block));
    EXPECT_EQ(bytesOf(block), bytesOf(id->ZgetWriteBytes()));
    ASSERT_TRUE(id->ZbuildReadCommand(block));
    EXPECT_EQ(bytesOf(block), bytesOf(id->ZgetReadBytes()));

    // A value place beyond the bytes (from a file) is left out, never written outside them.
    id = make(
        R"(WRITE_ENABLE="TRUE" STRING_FORMAT="1" VALUE_FORMAT="2" WRITE_RAW="01 00" WRITE_VALUE_START="100" WRITE_VALUE_LENGTH="4")");
    ASSERT_TRUE(id->ZbuildWriteCommand(block, 5));
    EXPECT_EQ(bytesOf(block), (Bytes{0x01, 0x00}));
    id = make(
        R"(WRITE_ENABLE="TRUE" STRING_FORMAT="1" VALUE_FORMAT="2" WRITE_RAW="01 00" WRITE_VALUE_START="0" WRITE_VALUE_LENGTH="1")");
    // Positions count from 1, so position 0 lies before the first byte and is left out as well.
    ASSERT_TRUE(id->ZbuildWriteCommand(block, 5));
    EXPECT_EQ(bytesOf(block), (Bytes{0x01, 0x00}));
    // A place that fits but a length the format cannot take fails.
    id = make(
        R"(WRITE_ENABLE="TRUE" STRING_FORMAT="1" VALUE_FORMAT="2" WRITE_RAW="01 00 00" WRITE_VALUE_START="1" WRITE_VALUE_LENGTH="3")");
    // Positions 1 to 3 fit in three bytes, but format 2 needs four.
    EXPECT_FALSE(id->ZbuildWriteCommand(block, 5));
}

TEST(ZDSP3rdPartyParameterID, RepliesMatchAndGiveTheirValue)
{
    struct Case
    {
        const char* attributes;
        Bytes reply;
        bool matches, extracts;
        std::int32_t raw;
    };
    // The pattern V=0000 followed by CR; the value is the four characters from position 3.
    const char* textReply =
        R"(READ_ENABLE="TRUE" STRING_FORMAT="0" VALUE_FORMAT="1" END_TYPE="1" READ_RESULT_RAW="V=0000" READ_RESULT_VALUE_START="3" READ_RESULT_VALUE_LENGTH="4")";
    // A text value may end early at the end bytes (V=56 gives 56), but a binary value must be
    // complete. An extra trailing 0x0D or a different first byte breaks the match, and a bare V=
    // matches yet yields no value. Checksum 0x10 + 0x05 = 0x15 is accepted; 0x16 is not.
    const Case cases[] = {
        {textReply, {'V', '=', '1', '2', '3', '4', 0x0D}, true, true, 1234},
        // A shorter reply ends the text value right before the end bytes.
        {textReply, {'V', '=', '5', '6', 0x0D}, true, true, 56},
        {textReply, {'X', '=', '1', '2', '3', '4', 0x0D}, false, false, 0},
        {textReply, {'V', '=', '1', '2', '3', '4', 0x0D, 0x0D}, false, false, 0},
        {textReply, {'V', '='}, true, false, 0},
        {textReply, {}, false, false, 0},
        {R"(READ_ENABLE="TRUE" STRING_FORMAT="1" VALUE_FORMAT="4" READ_RESULT_RAW="10 00" READ_RESULT_VALUE_START="2" READ_RESULT_VALUE_LENGTH="1")",
         {0x10, 0xFF},
         true,
         true,
         -1},
        {R"(READ_ENABLE="TRUE" STRING_FORMAT="1" VALUE_FORMAT="3" READ_RESULT_RAW="10 00 00" READ_RESULT_VALUE_START="2" READ_RESULT_VALUE_LENGTH="2")",
         {0x10, 0xFF, 0xFF},
         true,
         true,
         65535},
        // A binary value must be whole.
        {R"(READ_ENABLE="TRUE" STRING_FORMAT="1" VALUE_FORMAT="3" READ_RESULT_RAW="10 00 00" READ_RESULT_VALUE_START="2" READ_RESULT_VALUE_LENGTH="2")",
         {0x10, 0xFF},
         true,
         false,
         0},
        // Value places beyond the reply or before it are refused.
        {R"(READ_ENABLE="TRUE" STRING_FORMAT="1" VALUE_FORMAT="2" READ_RESULT_RAW="10 00 00" READ_RESULT_VALUE_START="300" READ_RESULT_VALUE_LENGTH="4")",
         {0x10, 0x00, 0x00},
         true,
         false,
         0},
        {R"(READ_ENABLE="TRUE" STRING_FORMAT="1" VALUE_FORMAT="1" READ_RESULT_RAW="10 00 00" READ_RESULT_VALUE_START="0" READ_RESULT_VALUE_LENGTH="2")",
         {0x10, 0x00, 0x00},
         true,
         false,
         0},
        {R"(READ_ENABLE="TRUE" STRING_FORMAT="1" VALUE_FORMAT="1" READ_RESULT_RAW="10 00 00" READ_RESULT_VALUE_START="2" READ_RESULT_VALUE_LENGTH="-7")",
         {0x10, 0x00, 0x00},
         true,
         false,
         0},
        // Checksum bytes are left out of the match, and must be right.
        {R"(READ_ENABLE="TRUE" STRING_FORMAT="1" VALUE_FORMAT="4" CHECK_SUM="1" CHECK_SUM_START="3" CHECK_SUM_LENGTH="1" READ_RESULT_RAW="10 00 00" READ_RESULT_VALUE_START="2" READ_RESULT_VALUE_LENGTH="1")",
         {0x10, 0x05, 0x15},
         true,
         true,
         5},
        {R"(READ_ENABLE="TRUE" STRING_FORMAT="1" VALUE_FORMAT="4" CHECK_SUM="1" CHECK_SUM_START="3" CHECK_SUM_LENGTH="1" READ_RESULT_RAW="10 00 00" READ_RESULT_VALUE_START="2" READ_RESULT_VALUE_LENGTH="1")",
         {0x10, 0x05, 0x16},
         true,
         false,
         0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.attributes << " reply of " << c.reply.size());
        auto id = make(c.attributes);
        EXPECT_EQ(id->ZmatchesReplyPattern(c.reply.data(), static_cast<int>(c.reply.size())), c.matches);
        std::int32_t raw = 42;
        EXPECT_EQ(id->ZextractValueFromReply(c.reply.data(), static_cast<int>(c.reply.size()), raw), c.extracts);
        // When extraction fails, raw must stay at 42.
        EXPECT_EQ(raw, c.extracts ? c.raw : 42);
    }

    // A value format without a value answers 0.
    auto none = make(R"(READ_ENABLE="TRUE" STRING_FORMAT="1" VALUE_FORMAT="0" READ_RESULT_RAW="10")");
    const Bytes reply{0x10};
    std::int32_t raw = 42;
    // Format 0 carries no value, so extraction fails, yet raw is set to 0 rather than left at 42.
    EXPECT_FALSE(none->ZextractValueFromReply(reply.data(), 1, raw));
    EXPECT_EQ(raw, 0);

    // The reply buffer: the pattern's length and the end byte that completes a reply.
    auto lineFeed = make(R"(READ_ENABLE="TRUE" STRING_FORMAT="0" END_TYPE="3" READ_RESULT_RAW="OK")");
    juce::MemoryBlock block;
    int expected = 0;
    bool hasEnd = false;
    std::uint8_t end = 0;
    EXPECT_TRUE(lineFeed->ZprepareReplyBuffer(block, expected, hasEnd, end));
    // The pattern OK plus the CR LF of end type 3 gives 4 expected bytes, and the last end byte,
    // 0x0A, marks a reply as complete.
    EXPECT_EQ(expected, 4);
    EXPECT_GE(block.getSize(), 4u);
    EXPECT_TRUE(hasEnd);
    EXPECT_EQ(end, 0x0A);
    // With no read pattern nothing is expected and there is no end byte, yet preparing still
    // succeeds.
    EXPECT_TRUE(make("")->ZprepareReplyBuffer(block, expected, hasEnd, end));
    EXPECT_EQ(expected, 0);
    EXPECT_FALSE(hasEnd);
}

TEST(ZDSP3rdPartyParameterID, SettersKeepPositionsInsideTheBytes)
{
    // Both patterns are five bytes with a four-byte value at positions 2 to 5, so any later start
    // or longer length would spill past the end.
    auto id = make(
        R"(WRITE_ENABLE="TRUE" READ_ENABLE="TRUE" STRING_FORMAT="1" VALUE_FORMAT="2" WRITE_RAW="01 00 00 00 00" WRITE_VALUE_START="2" WRITE_VALUE_LENGTH="4" READ_RESULT_RAW="01 00 00 00 00" READ_RESULT_VALUE_START="2" READ_RESULT_VALUE_LENGTH="4")");
    bool changed = false;
    // Start 3 with length 4 would reach position 6, and so would length 5 from position 2; each is
    // refused and changed stays false.
    EXPECT_FALSE(id->ZsetWriteValueStart(3, changed));
    EXPECT_FALSE(id->ZsetWriteValueLength(5, changed));
    EXPECT_FALSE(id->ZsetReadResultValueStart(3, changed));
    EXPECT_FALSE(changed);
    EXPECT_TRUE(id->ZsetWriteValueStart(1, changed));
    EXPECT_TRUE(changed);
    // A shorter text drops a place that no longer fits.
    EXPECT_TRUE(id->ZsetWriteRaw("01 00", changed));
    EXPECT_EQ(id->ZgetWriteValueStart(), -1);
    EXPECT_EQ(id->ZgetWriteValueLength(), -1);
    EXPECT_TRUE(id->ZsetReadResultRaw("01", changed));
    EXPECT_EQ(id->ZgetReadResultValueStart(), -1);

    EXPECT_FALSE(id->ZsetDecimals(5, changed));
    EXPECT_FALSE(id->ZsetMinValue(2, changed));
    EXPECT_FALSE(id->ZsetMaxValue(-1, changed));
    // Checksum kind 3 forces a length of 1, the one character it takes.
    EXPECT_TRUE(id->ZsetCheckSum(3, changed));
    EXPECT_EQ(id->ZgetCheckSumLength(), 1);

    // Value formats set their lengths; the text format keeps a usable one.
    EXPECT_TRUE(id->ZsetValueFormat(5, changed));
    EXPECT_EQ(id->ZgetWriteValueLength(), 3);
    EXPECT_TRUE(id->ZsetValueFormat(1, changed));
    EXPECT_EQ(id->ZgetWriteValueLength(), 3);
    EXPECT_TRUE(id->ZsetValueFormat(3, changed));
    EXPECT_EQ(id->ZgetReadResultValueLength(), 2);

    // Framing setters regenerate the bytes; the read text keys the ID.
    auto framed = make(R"(WRITE_ENABLE="TRUE" READ_ENABLE="TRUE" STRING_FORMAT="1" WRITE_RAW="01" READ_RAW="02")");
    EXPECT_TRUE(framed->ZsetEndType(2, changed));
    EXPECT_EQ(bytesOf(framed->ZgetWriteBytes()), (Bytes{0x01, 0x0A}));
    EXPECT_TRUE(framed->ZsetStartRaw(0x55, changed));
    EXPECT_TRUE(framed->ZsetStartType(1, changed));
    // After start type 1 the read command is 0x55, the text, then the 0x0A of end type 2, so both
    // framing setters regenerated the read bytes as well as the write bytes.
    EXPECT_EQ(bytesOf(framed->ZgetReadBytes()), (Bytes{0x55, 0x02, 0x0A}));
    EXPECT_TRUE(framed->ZsetReadRaw("03", changed));
    // With read bytes present, the keys are the 64- and 32-bit hashes of the new read bytes, so a
    // new read text gives a new key.
    EXPECT_EQ(framed->ZgetParameterKey(), zhashBlock64(framed->ZgetReadBytes()));
    EXPECT_EQ(framed->ZgetParameterKey32(), zhashBlock32(framed->ZgetReadBytes()));
    EXPECT_TRUE(framed->ZsetStringFormat(3, changed));
    EXPECT_FALSE(framed->ZsetStringFormat(5, changed));
}

TEST(ZDSP3rdPartyParameterID, EditingRanges)
{
    auto id = make(
        R"(WRITE_ENABLE="TRUE" READ_ENABLE="TRUE" STRING_FORMAT="1" VALUE_FORMAT="1" START_TYPE="1" END_TYPE="3" CHECK_SUM="1" CHECK_SUM_START="2" CHECK_SUM_LENGTH="1" WRITE_RAW="01 02 03 04 05 06" WRITE_VALUE_START="3" WRITE_VALUE_LENGTH="2" READ_RAW="01 02" READ_RESULT_RAW="01 02 03")");
    int first = 0, last = 0, shortest = 0, longest = 0;
    // With the current value length 2, the last start is 9 - 2 - 2 + 1 = 6, which still leaves
    // room before CR LF; the longest value runs from the current start 3 to byte 7.
    ASSERT_TRUE(id->ZgetWriteValueRange(first, last, shortest, longest));
    // 9 bytes: start byte, six, CR LF.
    EXPECT_EQ(first, 2);
    EXPECT_EQ(last, 9 - 2 - 1);
    EXPECT_EQ(shortest, 1);
    EXPECT_EQ(longest, 9 - 2 - 3 + 1);
    // Checksum places are bounded by the shortest block: in the 5-byte read command, positions 2
    // to 3 lie between the start byte and CR LF, so the longest is 2.
    ASSERT_TRUE(id->ZgetCheckSumRange(first, last, shortest, longest));
    // The shortest block is the read command: 5 bytes.
    EXPECT_EQ(first, 2);
    EXPECT_EQ(last, 5 - 2);
    EXPECT_EQ(longest, 2);
    bool changed = false;
    id->ZsetValueFormat(2, changed);
    // Format 2 fixes the value at four bytes, so the shortest and longest are both 4.
    ASSERT_TRUE(id->ZgetReadResultValueRange(first, last, shortest, longest));
    EXPECT_EQ(shortest, 4);
    EXPECT_EQ(longest, 4);
    id->ZsetValueFormat(0, changed);
    // Format 0 has no value and so no value range; an ID without a checksum has no checksum range.
    EXPECT_FALSE(id->ZgetWriteValueRange(first, last, shortest, longest));
    EXPECT_FALSE(make("")->ZgetCheckSumRange(first, last, shortest, longest));
}

TEST(ZDSP3rdPartyParameterID, KeysAndDeviceValue)
{
    auto id = make(R"(IP="192.168.1.20" PORT="4001" WRITE_ENABLE="TRUE" STRING_FORMAT="1" WRITE_RAW="01 02")");
    // Without read bytes the write bytes key the ID.
    EXPECT_EQ(id->ZgetParameterKey(), zhashBlock64(id->ZgetWriteBytes()));
    // The port, 4001, fills the low 32 bits of the device ID; the upper half depends on the IP.
    EXPECT_EQ(static_cast<std::uint64_t>(id->ZgetPhysicalDeviceID()), 0xC0FF0114ull << 32 | 4001u);
    auto bad = make(R"(IP="300.1.1.1" PORT="1")");
    // The key is recomputed before the device ID is read; with an address part above 255, the port
    // 1 still fills the low bits.
    bad->ZcomputeParameterKey();
    EXPECT_EQ(static_cast<std::uint64_t>(bad->ZgetPhysicalDeviceID()), 0x00FF0000ull << 32 | 1u);

    auto same = make(R"(IP="10.0.0.1" WRITE_ENABLE="TRUE" STRING_FORMAT="1" WRITE_RAW="01 02")");
    auto other = make(R"(IP="192.168.1.20" WRITE_ENABLE="TRUE" STRING_FORMAT="1" WRITE_RAW="01 03")");
    // As these cases show, the same parameter goes by the bytes and not the IP, while the same
    // device goes by the IP and not the bytes.
    EXPECT_TRUE(same->ZisSameParameter(id.get()));
    EXPECT_FALSE(other->ZisSameParameter(id.get()));
    EXPECT_TRUE(other->ZisSameDevice(id.get()));
    EXPECT_FALSE(same->ZisSameDevice(id.get()));
    EXPECT_FALSE(id->ZisSameDevice(nullptr));
}

TEST(ZDSP3rdPartyParameterID, Conversions)
{
    // With min -1000, max 1000 and 2 decimals: raw -250 is -2.50, and display 1.234 is 123.4
    // hundredths, giving 123. Raw 0 is midway, so 50 on a range of 100, and 75 of 100 is three
    // quarters of 2000 above -1000, giving 500. Raw 500 is 0.75 of the way, shown as 75.00 on a
    // 10000 scale with two decimals, and 0.25 maps back to -500.
    auto id = make(R"(DSP_MAX="1000" DSP_MIN="-1000" DSP_DECIMAL="2" VALUE_FORMAT="1")");
    EXPECT_DOUBLE_EQ(id->ZconvertRawToValue(-250), -2.5);
    EXPECT_EQ(id->ZconvertValueToRaw(-2.5), -250);
    EXPECT_EQ(id->ZgetValueText(-250), "-2.50");
    EXPECT_EQ(id->ZgetFormattedValueText(-250), "-2.50");
    EXPECT_EQ(id->ZconvertDisplayToRaw(1.234), 123);
    EXPECT_EQ(id->ZmapToRange(100, 0, 0), 50);
    EXPECT_EQ(id->ZmapFromRange(100, 0, 75), 500);
    EXPECT_DOUBLE_EQ(id->ZmapToRangeValue(100, 0, 500), 0.75);
    EXPECT_EQ(id->ZgetRangeValueText(10000, 0, 500), "75.00");
    EXPECT_EQ(id->ZmapValueFromRange(0.25, 100, 0), -500);

    auto binary = make(R"(DSP_MAX="1000" DSP_DECIMAL="2" VALUE_FORMAT="2")");
    // In format 2, display 1.6 gives raw 2, and texts show the raw number without decimals; 500 is
    // half of 0 to 1000, so it shows as 5 on a range of 10.
    EXPECT_EQ(binary->ZconvertDisplayToRaw(1.6), 2);
    EXPECT_EQ(binary->ZgetFormattedValueText(-250), "-250");
    EXPECT_EQ(binary->ZgetRangeValueText(10, 0, 500), "5");

    auto four = make(R"(DSP_DECIMAL="4")");
    EXPECT_EQ(four->ZgetValueText(12345), "12345");
    EXPECT_EQ(four->ZconvertValueToRaw(1.2345), 12345);

    // Equal range ends answer the range start instead of dividing by zero.
    auto flat = make(R"(DSP_MAX="0")");
    // DSP_MAX 0 equals the minimum, so the span is zero: mapping to a range gives its start, 10,
    // and mapping back gives 0.
    EXPECT_EQ(flat->ZmapToRange(50, 10, 7), 10);
    EXPECT_EQ(flat->ZmapFromRange(10, 10, 7), 0);
    EXPECT_EQ(flat->ZmapValueFromRange(7.0, 10, 10), 0);
}

TEST(ZDSP3rdPartyParameterID, NumberTextsIgnoreTheProcessLocale)
{
    // If localedef is missing or fails, the locale is not active and the test is skipped rather
    // than failed.
    const DecimalCommaLocale comma;
    if (!comma.isActive())
        GTEST_SKIP() << "no decimal-comma locale could be made here";
    char probe[16];
    // The probe shows the C library now prints a comma, so the dots expected below show that the
    // ID formats and parses numbers without the process locale.
    std::snprintf(probe, sizeof(probe), "%.1f", 1.5);
    ASSERT_STREQ(probe, "1,5");

    auto id = make(R"(DSP_DECIMAL="2" VALUE_FORMAT="1" DSP_MAX="100000")");
    EXPECT_EQ(id->ZgetValueText(12345), "123.45");
    EXPECT_EQ(id->ZgetRangeValueText(100000, 0, 12345), "123.45");
    std::uint8_t text[6] = {};
    // -150 with 2 decimals in six characters is the sign, a zero-padded 01, the point, then 50.
    ASSERT_TRUE(id->ZinsertValue(1, text, 6, -150));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(text), 6), "-01.50");
    std::int32_t raw = 0;
    ASSERT_TRUE(id->ZextractValue(1, reinterpret_cast<const std::uint8_t*>("12.34"), 5, raw));
    EXPECT_EQ(raw, 1234);
}
