/*
 * Checks the text helpers: input filters, hex and printable views of bytes, hex parsing into a
 * MemoryBlock, and reading zero-terminated buffers. It also covers scans for reserved and non-name
 * characters, conversion between typed values and text, and splitting and joining around '@'. Most
 * tests are tables run through one loop that prints the row's label and input on failure.
 */
#include "foundation/text/TextUtilities.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

namespace
{
// The vector is taken by value, so callers can pass a braced byte list directly.
juce::MemoryBlock blockOf(std::vector<std::uint8_t> bytes)
{
    return juce::MemoryBlock(bytes.data(), bytes.size());
}
} // namespace

TEST(TextUtilities, InputFilters)
{
    using Filter = bool (*)(const juce::String&);
    struct Case
    {
        const char* filter;
        Filter check;
        juce::String text;
        bool accepted;
    };
    // The filters accept incomplete input: a lone "-" passes as an integer and a lone "." as a
    // decimal, while empty text fails both. Hex allows spaces and either case but no 0x prefix.
    // The code filter takes empty text or exactly four digits. The 32-limit counts characters, so
    // 32 é (64 UTF-8 bytes) still pass. Hex text fails on spaces or on the decoded byte 0x0D, 0x0A
    // or 0xC3.
    const Case cases[] = {
        {"integer", zisValidIntegerString, "-12", true},
        {"integer", zisValidIntegerString, "-", true},
        {"integer", zisValidIntegerString, "007", true},
        {"integer", zisValidIntegerString, "1-2", false},
        {"integer", zisValidIntegerString, "", false},
        {"integer", zisValidIntegerString, "12 ", false},
        {"integer", zisValidIntegerString, "1.5", false},
        {"decimal", zisValidDecimalString, "-0.5", true},
        {"decimal", zisValidDecimalString, ".", true},
        {"decimal", zisValidDecimalString, "12", true},
        {"decimal", zisValidDecimalString, "1.2.3", false},
        {"decimal", zisValidDecimalString, "1e5", false},
        {"decimal", zisValidDecimalString, "0.-5", false},
        {"decimal", zisValidDecimalString, "", false},
        {"hex", zisValidHexString, "0A ff", true},
        {"hex", zisValidHexString, " ", true},
        {"hex", zisValidHexString, "0x0A", false},
        {"hex", zisValidHexString, "", false},
        {"code", zisEmptyOrFourDigitCode, "", true},
        {"code", zisEmptyOrFourDigitCode, "0420", true},
        {"code", zisEmptyOrFourDigitCode, "420", false},
        {"code", zisEmptyOrFourDigitCode, "04205", false},
        {"code", zisEmptyOrFourDigitCode, "04a0", false},
        {"32", zisAtMost32Characters, juce::String::repeatedString("a", 32), true},
        {"32", zisAtMost32Characters, juce::String::repeatedString("a", 33), false},
        {"32", zisAtMost32Characters, juce::String::repeatedString(juce::String::fromUTF8("\xc3\xa9"), 32), true},
        {"blank", zisBlank, "", true},
        {"blank", zisBlank, " \t\r\n", true},
        {"blank", zisBlank, " x ", false},
        {"hex text", zisHexEncodedSingleLineText, "", true},
        {"hex text", zisHexEncodedSingleLineText, "414243", true},
        {"hex text", zisHexEncodedSingleLineText, "41 42", false},
        {"hex text", zisHexEncodedSingleLineText, "410D42", false},
        {"hex text", zisHexEncodedSingleLineText, "410a42", false},
        {"hex text", zisHexEncodedSingleLineText, "41C3", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.check(c.text), c.accepted) << c.filter << " \"" << c.text << "\"";
}

TEST(TextUtilities, ByteViews)
{
    const std::uint8_t bytes[] = {10, 255, 16};
    // Each byte becomes two lower-case hex digits, and the digits are joined by single spaces.
    EXPECT_EQ(zformatHexBytes(3, bytes), "0a ff 10");
    EXPECT_EQ(zformatHexBytes(1, bytes + 2), "10");
    const std::uint8_t seven = 7;
    EXPECT_EQ(zformatHexBytes(1, &seven), "07");
    EXPECT_EQ(zformatHexBytes(0, bytes), "");
    EXPECT_EQ(zformatHexBytes(3, nullptr), "");
    EXPECT_EQ(zformatBlockAsHex(blockOf({10, 255, 16})), "0a ff 10");
    EXPECT_EQ(zformatBlockAsHex({}), "");
    // Text is shown as its UTF-8 bytes, so é appears as c3 a9.
    EXPECT_EQ(zformatStringAsHex(juce::String::fromUTF8("A\xc3\xa9")), "41 c3 a9");

    struct Case
    {
        std::vector<std::uint8_t> bytes;
        const char* text;
    };
    // CR, LF, NUL and byte 200 each show as '.', so the view keeps one character per byte.
    const Case texts[] = {
        {{'a', 'b', 13, 10, 200, 'c'}, "ab...c"},
        {{'a', 0, 'b'}, "a.b"}, // a NUL would cut the view short
        {{}, ""},
    };
    for (const auto& c : texts)
        EXPECT_EQ(zformatBlockAsText(blockOf(c.bytes)), c.text);

    // Empty input counts as single-line ASCII. NUL and 127 pass, but LF, CR and bytes from 0x80 up
    // fail.
    EXPECT_TRUE(zisSingleLineAscii({}));
    EXPECT_TRUE(zisSingleLineAscii(blockOf({'a', 0, 127})));
    EXPECT_FALSE(zisSingleLineAscii(blockOf({'a', 10})));
    EXPECT_FALSE(zisSingleLineAscii(blockOf({'a', 13})));
    EXPECT_FALSE(zisSingleLineAscii(blockOf({0x80})));
}

TEST(TextUtilities, HexTextLoadsIntoABlockOnlyWhenValid)
{
    struct Case
    {
        const char* text;
        bool ok;
        std::vector<std::uint8_t> bytes;
    };
    // Spaces are skipped before the digits are paired, so "0 a" gives one byte, 0x0a, and blank
    // text gives an empty block. Invalid text returns false and leaves the old {1, 2} in place.
    const Case cases[] = {
        {"0a ff 10", true, {10, 255, 16}},
        {"0AFF10", true, {10, 255, 16}},
        {"0 a", true, {10}},
        {" ", true, {}},
        {"0x0A", false, {1, 2}},
        {"", false, {1, 2}},
    };
    for (const auto& c : cases)
    {
        juce::MemoryBlock block = blockOf({1, 2});
        EXPECT_EQ(zloadHexStringToBlock(c.text, block), c.ok) << c.text;
        const auto* bytes = static_cast<const std::uint8_t*>(block.getData());
        EXPECT_EQ(std::vector<std::uint8_t>(bytes, bytes + block.getSize()), c.bytes) << c.text;
    }
}

TEST(TextUtilities, TerminatedBuffers)
{
    struct Case
    {
        std::vector<std::uint8_t> bytes;
        const char* text;
        int length;
    };
    // A zero byte ends both the text and the length, and so does 0xFF: {0xFF, 'a', 0} gives "" and
    // 0.
    const Case cases[] = {
        {{'a', 'b', 0, 'c', 'd'}, "ab", 2},
        {{'a', 'b', 0xFF, 'c', 0}, "ab", 2},
        {{0xFF, 'a', 0}, "", 0},
        {{0, 'a'}, "", 0},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(zstringFromBuffer(int(c.bytes.size()), c.bytes.data()), c.text);
        EXPECT_EQ(zgetTerminatedLength(c.bytes.data()), c.length);
    }
    const std::uint8_t unterminated[] = {'a', 'b', 'c', 'd'};
    // With no terminator, all of the given count is read.
    EXPECT_EQ(zstringFromBuffer(4, unterminated), "abcd");
    const std::uint8_t utf8[] = {0xc3, 0xa9, 0};
    EXPECT_EQ(zstringFromBuffer(3, utf8), juce::String::fromUTF8("\xc3\xa9"));
    EXPECT_EQ(zstringFromBuffer(0, unterminated), "");
    EXPECT_EQ(zgetTerminatedLength(nullptr), 0);
}

TEST(TextUtilities, ReservedAndForeignCharacters)
{
    struct Case
    {
        const char* text;
        bool clean;
        const char* findings;
    };
    // When nothing is found, findings keeps its old value. Otherwise each reserved character is
    // listed once, in the helper's own order rather than the text's. For example, "a b=c" yields
    // "= ".
    const Case reserved[] = {
        {"Gain_1", true, "untouched"},
        {"", true, "untouched"},
        {"a b=c", false, "= "},
        {"\" = \"", false, "=\" "},
    };
    for (const auto& c : reserved)
    {
        juce::String findings = "untouched";
        EXPECT_EQ(zfindReservedCharacters(c.text, findings), c.clean) << c.text;
        EXPECT_EQ(findings, c.findings) << c.text;
    }
    // The non-name scan lists every offending character in text order, repeats included, so
    // "a_b_c" yields "__". '-' and digits count as name characters.
    const Case foreign[] = {
        {"Room-12", true, "untouched"},
        {"Room 1/2", false, " /"},
        {"a_b_c", false, "__"},
        {"", true, "untouched"},
    };
    for (const auto& c : foreign)
    {
        juce::String findings = "untouched";
        EXPECT_EQ(zfindNonNameCharacters(c.text, findings), c.clean) << c.text;
        EXPECT_EQ(findings, c.findings) << c.text;
    }
}

TEST(TextUtilities, TypedValuesToText)
{
    juce::MemoryBlock bytes = blockOf({0x0A, 0xFF});
    struct Case
    {
        int kind;
        juce::var value;
        const char* text;
    };
    // Booleans become "1" or "0" and bytes become hex without spaces. A bytes kind whose var holds
    // a string, or an unknown kind such as 7, gives empty text.
    const Case cases[] = {
        {zvalueInteger, -42, "-42"},
        {zvalueBoolean, true, "1"},
        {zvalueBoolean, false, "0"},
        {zvalueDouble, 0.5, "0.5"},
        {zvalueString, "a b", "a b"},
        {zvalueBytes, bytes, "0aff"},
        {zvalueBytes, "0aff", ""}, // holds no bytes
        {7, 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zconvertVarToString(c.kind, c.value), c.text) << c.kind;
}

TEST(TextUtilities, TextToTypedValues)
{
    struct Case
    {
        int kind;
        const char* text;
        juce::var expected;
    };
    // Integers skip leading blanks, take an optional sign and digits, and ignore trailing text. No
    // digits gives 0, and an overflow clamps to 2147483647. Only the exact text "1" is true;
    // "true" and "01" are false.
    const Case cases[] = {
        {zvalueInteger, "  -17xyz", -17}, {zvalueInteger, "+5", 5},
        {zvalueInteger, "abc", 0},        {zvalueInteger, "99999999999", 2147483647},
        {zvalueBoolean, "1", true},       {zvalueBoolean, "true", false},
        {zvalueBoolean, "01", false},     {zvalueDouble, "-2.5", -2.5},
        {zvalueString, "text", "text"},
    };
    for (const auto& c : cases)
    {
        juce::var value;
        zconvertStringToVar(value, c.kind, c.text);
        // equalsWithSameType also compares the var's type, so a double where an int is expected
        // would fail.
        EXPECT_TRUE(value.equalsWithSameType(c.expected)) << c.kind << " " << c.text << " -> " << value.toString();
    }

    juce::var bytes;
    // Hex text becomes binary data in the var, and converting it back gives the same hex text.
    zconvertStringToVar(bytes, zvalueBytes, "0aff");
    ASSERT_NE(bytes.getBinaryData(), nullptr);
    EXPECT_EQ(*bytes.getBinaryData(), blockOf({0x0A, 0xFF}));
    EXPECT_EQ(zconvertVarToString(zvalueBytes, bytes), "0aff");

    juce::var untouched = 3;
    // An unknown kind leaves the var as it was.
    zconvertStringToVar(untouched, 9, "5");
    EXPECT_TRUE(untouched.equalsWithSameType(3));
}

TEST(TextUtilities, StringFunctions)
{
    // Dash replacement also replaces dots but not spaces. Space replacement leaves dashes alone.
    EXPECT_EQ(zreplaceDashesWithUnderscores("a-b.c d"), "a_b_c d");
    EXPECT_EQ(zreplaceSpacesWithUnderscores("a b-c"), "a_b-c");
    EXPECT_EQ(zunescapeCarriageReturns("a\\rb\\r"), "a\rb\r");
    // Only CR is escaped, and LF is left as is. The next line checks that escaping and unescaping
    // round-trip.
    EXPECT_EQ(zescapeCarriageReturns("a\rb\n"), "a\\rb\n");
    EXPECT_EQ(zunescapeCarriageReturns(zescapeCarriageReturns("x\ry")), "x\ry");

    struct Split
    {
        const char* text;
        const char* first;
        const char* second;
    };
    // The text is split at the first '@'. Without '@' the whole text goes to the second part and
    // the first is empty, while a leading '@' leaves both parts empty.
    const Split splits[] = {
        {"name@device", "name", "device"},
        {"a@b@c", "a", "b@c"},
        {"name", "", "name"},
        {"@device", "", ""},
        {"", "", ""},
    };
    for (const auto& c : splits)
    {
        // Both outputs start as "x" to show that every call assigns both of them.
        juce::String first = "x", second = "x";
        // The second part's output is passed before the first's.
        zsplitAtSign(c.text, second, first);
        EXPECT_EQ(first, c.first) << c.text;
        EXPECT_EQ(second, c.second) << c.text;
    }

    juce::String text;
    int number = -1;
    zsplitTextAndNumber("gain@12", text, number);
    EXPECT_EQ(text, "gain");
    EXPECT_EQ(number, 12);
    // Without '@' the whole text is kept and the number is reset to 0.
    zsplitTextAndNumber("gain", text, number);
    EXPECT_EQ(text, "gain");
    EXPECT_EQ(number, 0);

    EXPECT_EQ(zjoinWithNumber("gain", -3), "gain@-3");
    EXPECT_EQ(zjoinAtSign("a", "b"), "a@b");
    EXPECT_TRUE(zequalsJoinedAtSign("a@b", "a", "b"));
    // The comparison is exact, so a trailing space fails it.
    EXPECT_FALSE(zequalsJoinedAtSign("a@b ", "a", "b"));

    juce::MemoryOutputStream out;
    EXPECT_TRUE(zwriteStringToStream(juce::String::fromUTF8("A\xc3\xa9"), out));
    // The text is written as UTF-8 bytes without a terminator: 'A' plus two bytes for é gives 3.
    EXPECT_EQ(out.getDataSize(), 3u);
    EXPECT_EQ(std::memcmp(out.getData(), "A\xc3\xa9", 3), 0);
}

TEST(TextUtilities, UnquoteString)
{
    // One pair of enclosing quotes is stripped only when the text both starts and ends with one
    // and has at least two characters. An escaped quote is unescaped anywhere in the text, and
    // other escapes stay as they are.
    const std::pair<juce::String, juce::String> cases[] = {
        {"", ""},
        {"\"{\\\"v\\\":[1]}\"", "{\"v\":[1]}"}, // a JSON object sent as a quoted text
        {"{\"v\":1}", "{\"v\":1}"},             // nothing to strip
        {"\"abc", "\"abc"},                     // one quote only
        {"abc\"", "abc\""},
        {"\"", "\""}, // a lone quote is no pair
        {"\"\"", ""},
        {"a\\\"b", "a\"b"}, // unescaped even without enclosing quotes
        {"\\n", "\\n"},     // other escapes stay
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(zunquoteString(text), expected) << text;
}
