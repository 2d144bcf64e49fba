/*
 * Guards the framework's JSON parser with one pass over the text that tracks bracket nesting and
 * the digit run of each number's integer part, refusing text beyond the limits before any parse
 * happens. Characters inside strings, escaped quotes included, are skipped, so brackets and digits
 * in them count for nothing.
 */
#include "foundation/files/JsonParsing.h"

#include "foundation/logs/ZSystemLog.h"

namespace
{
// The reason the parser must not see the text, or empty when it may.
juce::String refusalOf(const juce::String& text)
{
    int depth = 0, integerDigits = 0;
    bool inString = false, escaped = false, inFraction = false;
    juce::juce_wchar previous = 0, beforePrevious = 0;
    // Depth rises at each opening bracket and falls at each closing one outside strings; for
    // example, "[{"a":[1]}]" reaches depth 3.
    for (auto c : text)
    {
        if (inString)
        {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        }
        else if (juce::CharacterFunctions::isDigit(c))
        {
            // Only a number's integer part is gathered in an integer; its fraction and exponent
            // are read as a double.
            if (!juce::CharacterFunctions::isDigit(previous))
                inFraction = previous == '.' || previous == 'e' || previous == 'E' ||
                             ((previous == '+' || previous == '-') && (beforePrevious == 'e' || beforePrevious == 'E'));
            // In 1.5e+123 the digits after "." and after "e+" are fraction and exponent digits, so
            // only the single 1 is counted; a run of 19 integer digits is refused.
            if (!inFraction && ++integerDigits > zmaxJsonIntegerDigits)
                return "holds a number of more than " + juce::String(zmaxJsonIntegerDigits) + " digits";
        }
        else
        {
            // Any non-digit ends an integer run, so the count starts again at the next number.
            integerDigits = 0;
            if (c == '"')
                inString = true;
            else if ((c == '[' || c == '{') && ++depth > zmaxJsonDepth)
                return "nests deeper than " + juce::String(zmaxJsonDepth) + " levels";
            else if (c == ']' || c == '}')
                --depth;
        }
        // Two characters of history let a sign after an exponent marker, as in 2E-7, be told apart
        // from a leading minus.
        beforePrevious = previous;
        previous = c;
    }
    return {};
}
} // namespace

juce::Result zparseJsonText(const juce::String& text, juce::var& result, const juce::String& caller)
{
    const auto refusal = refusalOf(text);
    if (refusal.isNotEmpty())
    {
        zwriteSystemLog(ZLOG_ERROR, caller + ": JSON text " + refusal + ", not read");
        return juce::Result::fail("JSON text " + refusal);
    }
    return juce::JSON::parse(text, result);
}
