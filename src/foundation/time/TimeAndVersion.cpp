/*
 * Formats the current local time, tests a stored local time text against a moment, seeds a random
 * number from the clock and compares version texts. The age test parses the text into wall-clock
 * fields. It then uses mktime with both daylight flags to find the moments whose local time reads
 * that way. Each such moment is compared with now in whole seconds, with a 30-second tolerance on
 * either side. Version texts are cut at separators into three numbers that compare in order.
 */
#include "foundation/time/TimeAndVersion.h"

#include "foundation/text/ZUtilityConstants.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <vector>

namespace
{
constexpr std::int64_t toleranceSeconds = 30;

struct WallClock
{
    int year, month, day, hour, minute, second;
    bool operator==(const WallClock&) const = default;
};

std::optional<WallClock> parseWallClock(const juce::String& text)
{
    // "YYYY-MM-DD HH:MM:SS"
    const juce::String pattern = "0000-00-00 00:00:00";
    if (text.length() != pattern.length())
        return std::nullopt;
    for (int i = 0; i < pattern.length(); ++i)
    {
        const bool wantDigit = pattern[i] == '0';
        // A '0' in the pattern asks for a digit and any other pattern character asks for itself,
        // so a slash in place of a minus sign, or a letter in place of a digit, fails.
        if (wantDigit != juce::CharacterFunctions::isDigit(text[i]) || (!wantDigit && text[i] != pattern[i]))
            return std::nullopt;
    }
    return WallClock{text.substring(0, 4).getIntValue(),   text.substring(5, 7).getIntValue(),
                     text.substring(8, 10).getIntValue(),  text.substring(11, 13).getIntValue(),
                     text.substring(14, 16).getIntValue(), text.substring(17, 19).getIntValue()};
}

WallClock localWallClock(std::time_t moment)
{
    std::tm local{};
    localtime_r(&moment, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

// The moments whose local wall clock reads as given: none in the hour that a change to summer
// time skips, two in the hour that the change back repeats.
std::vector<std::time_t> momentsOf(const WallClock& clock)
{
    std::vector<std::time_t> moments;
    for (int daylight : {0, 1})
    {
        std::tm fields{};
        fields.tm_year = clock.year - 1900;
        fields.tm_mon = clock.month - 1;
        fields.tm_mday = clock.day;
        fields.tm_hour = clock.hour;
        fields.tm_min = clock.minute;
        fields.tm_sec = clock.second;
        fields.tm_isdst = daylight;
        const std::time_t moment = std::mktime(&fields);
        // mktime normalises out-of-range fields, so a month of 13 comes back as a different wall
        // clock and the round trip rejects it; when both flags give the same moment, that moment
        // is kept once.
        if (moment != std::time_t(-1) && localWallClock(moment) == clock)
            if (moments.empty() || moments.front() != moment)
                moments.push_back(moment);
    }
    return moments;
}

// The C library's reading of a decimal integer (leading white space and a sign allowed), limited
// to the range of int.
int readCInteger(const juce::String& text)
{
    const std::string s = text.toStdString();
    errno = 0;
    const long long value = std::strtoll(s.c_str(), nullptr, 10);
    return int(juce::jlimit<long long>(INT_MIN, INT_MAX, value));
}

using VersionNumbers = std::array<int, 3>;

VersionNumbers versionNumbers(const juce::String& text)
{
    VersionNumbers numbers{};
    juce::String rest = text;
    for (auto& number : numbers)
    {
        const int separator = rest.indexOfAnyOf(ZUtility::versionSeparators);
        number = readCInteger(separator < 0 ? rest : rest.substring(0, separator));
        if (separator < 0)
            break; // the missing numbers are 0
        rest = rest.substring(separator + 1);
    }
    return numbers;
}
} // namespace

juce::String zgetCurrentTimeString()
{
    return juce::Time::getCurrentTime().formatted(ZUtility::dateTimeFormat);
}

bool zcheckTimeStampAge(const juce::String& storedTime, bool& ahead)
{
    return zcheckTimeStampAgeAt(storedTime, juce::Time::currentTimeMillis(), ahead);
}

bool zcheckTimeStampAgeAt(const juce::String& storedTime, std::int64_t nowMilliseconds, bool& ahead)
{
    ahead = false;
    const auto clock = parseWallClock(storedTime);
    if (!clock)
        return false;

    // Whole seconds, as the texts carry them.
    const std::int64_t now = nowMilliseconds >= 0 ? nowMilliseconds / 1000 : (nowMilliseconds - 999) / 1000;
    bool anyAhead = false;
    for (const std::time_t moment : momentsOf(*clock))
    {
        const std::int64_t stored = std::int64_t(moment);
        // Both bounds are strict: with now at 1000 seconds, 970 and 1030 lie outside yet are not
        // ahead, while 1031 is ahead; any fitting moment answers true at once.
        if (stored > now - toleranceSeconds && stored < now + toleranceSeconds)
            return true;
        anyAhead = anyAhead || stored > now + toleranceSeconds;
    }
    // ahead is set only when no moment fits; for a repeated hour it is true if either of the two
    // moments lies past the tolerance.
    ahead = anyAhead;
    return false;
}

std::int32_t zgetTimeSeededRandom()
{
    // Objects made in the same millisecond must not spread their timers alike: each call moves the
    // seed by a further large odd step.
    static std::atomic<std::uint64_t> calls{0};
    // The step is 0 on the first call and a different multiple of an odd number on each later
    // call, wrapping modulo 2^64, so two calls in one millisecond still get different seeds.
    const std::uint64_t step = calls.fetch_add(1) * 0x9E3779B97F4A7C15ull;
    juce::Random random(juce::int64(std::uint64_t(juce::Time::currentTimeMillis()) + step));
    return random.nextInt();
}

bool zcompareVersionStrings(const juce::String& first, const juce::String& second)
{
    if (first.isEmpty())
        return true;
    if (second.isEmpty())
        return false;
    // std::array compares element by element, so "4.9" against "4.11" compares 9 with 11 and the
    // second counts as newer.
    return versionNumbers(second) >= versionNumbers(first);
}

bool zisLeadingNumberAtLeast(const juce::String& first, const juce::String& second)
{
    if (first.isEmpty())
        return true;
    if (second.isEmpty())
        return false;
    // Only index 0 counts, so "4.1" and "4.9" are equal here.
    return versionNumbers(second)[0] >= versionNumbers(first)[0];
}
