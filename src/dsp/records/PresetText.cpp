/*
 * Checks preset slot paths for separator characters and reads slot values as atoi would, but never
 * past the given byte length.
 */
#include "dsp/records/PresetText.h"

#include "foundation/logs/ZSystemLog.h"

#include <limits>

bool zisPresetPathUsable(const juce::String& path, const char* classWord)
{
    if (!path.containsAnyOf(":;\r\n"))
        return true;
    zwriteSystemLog(ZLOG_ERROR, juce::String(classWord) + "->ZwriteNextPresetValue: Invalid parameter path:" + path);
    return false;
}

juce::int32 zreadPresetValueText(const char* text, int length)
{
    int i = 0;
    // The blanks are the space and the codes 9 to 13 (tab through carriage return), the same set
    // as the C locale uses.
    while (i < length && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < length && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    juce::int64 magnitude = 0;
    // The negative limit is 2147483648, so "-99999999999" saturates to -2147483648 and
    // "99999999999" to 2147483647. Clamping at each digit keeps the 64-bit magnitude from
    // overflowing.
    const juce::int64 limit = negative ? -juce::int64(std::numeric_limits<juce::int32>::min())
                                       : juce::int64(std::numeric_limits<juce::int32>::max());
    for (; i < length && text[i] >= '0' && text[i] <= '9'; ++i)
        magnitude = juce::jmin(limit, magnitude * 10 + (text[i] - '0'));
    return static_cast<juce::int32>(negative ? -magnitude : magnitude);
}

