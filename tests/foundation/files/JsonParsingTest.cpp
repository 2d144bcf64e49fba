/*
 * Feeds a table of JSON texts to the parser wrapper while capturing the log, to show which texts
 * are refused before parsing and which reach the parser. Integers of more than 18 digits and
 * nesting deeper than 64 levels are refused, and each refusal logs exactly one line starting with
 * the caller's name and naming the reason. Plain syntax errors fail without any log line.
 */
#include "foundation/files/JsonParsing.h"
#include "support/ZLogCapture.h"

#include <gtest/gtest.h>

namespace
{
// Appends piece the given number of times, which builds the deep bracket nests. Zero times gives
// an empty string.
juce::String repeated(const char* piece, int times)
{
    juce::String text;
    for (int i = 0; i < times; ++i)
        text << piece;
    return text;
}

struct JsonCase
{
    const char* name;
    juce::String text;
    bool parses;
    const char* refusal; // part of the logged line; nullptr when the parser sees the text
};

// Each limit is tested at its edge: 18 digits and 64 levels pass, and one more fails. Digits and
// brackets inside strings must not count, even after an escaped quote.
const JsonCase jsonCases[] = {
    {"plain object", "{\"a\": [1, -2, 3.5e10]}", true, nullptr},
    {"18 integer digits", "[123456789012345678]", true, nullptr},
    {"19 integer digits", "[1234567890123456789]", false, "more than 18 digits"},
    {"negative, 19 digits", "[-1234567890123456789]", false, "more than 18 digits"},
    // Fraction and exponent digits are read as a double, however many
    {"long fraction", "[0.12345678901234567890123]", true, nullptr},
    {"long exponent", "[1e-000000000000000000001]", true, nullptr},
    {"long digits inside a string", "[\"12345678901234567890123\"]", true, nullptr},
    {"escaped quote inside a string", "[\"\\\"12345678901234567890123\"]", true, nullptr},
    {"64 levels", repeated("[", 64) + repeated("]", 64), true, nullptr},
    {"65 levels", repeated("[", 65) + repeated("]", 65), false, "deeper than 64 levels"},
    {"brackets inside a string", "[\"" + repeated("[", 100) + "\"]", true, nullptr},
    {"not JSON", "{a:", false, nullptr},
};
} // namespace

TEST(JsonParsing, RefusesWhatTheParserCannotTakeAndParsesTheRest)
{
    for (const auto& c : jsonCases)
    {
        SCOPED_TRACE(c.name);
        ZLogCapture log;
        juce::var result;
        const auto parsed = zparseJsonText(c.text, result, "JsonParsingTest");
        EXPECT_EQ(parsed.wasOk(), c.parses);
        const auto lines = log.zmessages();
        if (c.refusal == nullptr)
            EXPECT_TRUE(lines.isEmpty()) << lines.joinIntoString("\n");
        else
        {
            ASSERT_EQ(lines.size(), 1);
            // The logged line must start with the caller name passed to the parser and contain the
            // reason text.
            EXPECT_TRUE(lines[0].startsWith("JsonParsingTest: JSON text ")) << lines[0];
            EXPECT_TRUE(lines[0].contains(c.refusal)) << lines[0];
        }
    }
}
