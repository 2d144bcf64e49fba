/*
 * Checks version comparisons, the timestamp age check and its ahead flag, the current-time text,
 * time-seeded random numbers and grid snapping against tables of cases. The timestamp tests pin TZ
 * with ScopedTimeZone. utcMillis gives each case's instant as UTC, and the local text, from
 * localText or a literal, must be read back by the check as that instant, including across both
 * daylight-saving changes.
 */
#include "foundation/time/TimeAndVersion.h"
#include "foundation/layout/GridSnapping.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <set>

namespace
{
// Sets the process's time zone for the scope of a test.
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const char* zone)
    {
        // The old value is copied into a std::string before setenv runs, because the pointer
        // getenv returns may be overwritten by later changes to the environment.
        if (const char* old = std::getenv("TZ"))
            previous = old, hadPrevious = true;
        setenv("TZ", zone, 1);
        // localtime_r is not required to reread TZ, so tzset makes the new zone take effect before
        // any conversion.
        tzset();
    }
    ~ScopedTimeZone()
    {
        // hadPrevious separates a TZ that was unset from one that was set, so the destructor puts
        // back exactly the earlier state.
        if (hadPrevious)
            setenv("TZ", previous.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::string previous;
    bool hadPrevious = false;
};

// timegm reads the fields as UTC whatever TZ holds, so the instant does not depend on the pinned
// zone; for example 1970-01-01 00:00:01 gives 1000.
std::int64_t utcMillis(int year, int month, int day, int hour, int minute, int second)
{
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    return std::int64_t(timegm(&fields)) * 1000;
}

// Formats in the current TZ as 19 characters; the division drops milliseconds, so 1500 and 1999
// both give the text of second 1.
juce::String localText(std::int64_t millis)
{
    const std::time_t t = std::time_t(millis / 1000);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}
} // namespace

// The call holds when the second version is at least the first. Up to three numbers are compared
// in order, any non-digit separates them and a missing number reads as zero. So "" against
// "anything" is 0.0.0 against 0.0.0, and 10 beats 9.99.99 numerically.
TEST(TimeAndVersion, VersionComparison)
{
    struct Case
    {
        const char* first;
        const char* second;
        bool atLeast;
    };
    const Case cases[] = {
        {"4.11.1", "4.11.1", true},     {"4.11.1", "4.10.9", false},
        {"4.11.1", "5", true},          {"4.11.1", "4.11.2", true},
        {"4.11.1", "4.12", true},       {"4.11.1", "4.11", false}, // 4.11 is 4.11.0
        {"4.11", "4.11.0", true},       {"4.11.0", "4.11", true},
        {"4.11.1", "4-11_1", true},     {"4 11 1", "4.11.1", true},
        {"4.11.1.9", "4.11.1.0", true}, // only three numbers count
        {"", "anything", true},         {"", "", true},
        {"1.0.0", "", false},           {"10", "9.99.99", false},
        {"1.2.3", "1.2.3beta", true}, // a number stops at the first other character
    };
    for (const auto& c : cases)
        EXPECT_EQ(zcompareVersionStrings(c.first, c.second), c.atLeast) << c.first << " vs " << c.second;

    // Only the first numbers are compared; ".5" starts with no digit, so its leading number reads
    // as 0, and "0" is at least that.
    const Case leading[] = {
        {"4.11.1", "4.0.0", true}, {"4.11.1", "3.99", false}, {"4", "5", true},
        {".5", "0", true},         {"", "1", true},           {"1", "", false},
    };
    for (const auto& c : leading)
        EXPECT_EQ(zisLeadingNumberAtLeast(c.first, c.second), c.atLeast) << c.first << " vs " << c.second;
}

TEST(TimeAndVersion, TimeStampAgeAroundNow)
{
    ScopedTimeZone zone("UTC0");
    // Now lies 400 ms past a whole second, yet the cases below still expect the limits at
    // whole-second offsets.
    const std::int64_t now = utcMillis(2024, 5, 17, 12, 0, 0) + 400;
    struct Case
    {
        int offsetSeconds;
        bool within;
        bool ahead;
    };
    // 29 s passes either way while 30 s is refused either way; ahead is set from 31 s ahead on,
    // but not at exactly 30 s.
    const Case cases[] = {
        {0, true, false},    {29, true, false}, {-29, true, false},  {30, false, false},
        {-30, false, false}, {31, false, true}, {-31, false, false}, {3600, false, true},
    };
    for (const auto& c : cases)
    {
        // Starting the flag at the opposite of the expected value proves that the call writes it
        // rather than leaving it.
        bool ahead = !c.ahead;
        EXPECT_EQ(zcheckTimeStampAgeAt(localText(now + c.offsetSeconds * 1000), now, ahead), c.within)
            << c.offsetSeconds;
        EXPECT_EQ(ahead, c.ahead) << c.offsetSeconds;
    }

    // Only the exact form YYYY-MM-DD HH:MM:SS counts: no seconds, other separators, a T or a
    // trailing blank are refused, and ahead is cleared.
    const char* notTimes[] = {
        "", "2024-05-17 12:00", "2024/05/17 12:00:00", "2024-05-17T12:00:00", "2024-05-17 12:00:00 ", "garbage"};
    for (const char* text : notTimes)
    {
        bool ahead = true;
        EXPECT_FALSE(zcheckTimeStampAgeAt(text, now, ahead)) << text;
        EXPECT_FALSE(ahead) << text;
    }
}

// The clock change back to standard time repeats an hour: texts that sort wrongly must still
// be judged by the moments they stand for.
TEST(TimeAndVersion, TimeStampAgeAcrossDaylightSavingChanges)
{
    // POSIX rule: one hour east of UTC, with summer time from the last Sunday of March to the last
    // Sunday of October, switching back at 03:00 local.
    ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    struct Case
    {
        // A UTC instant, while stored is local text in the zone above; for example, 10:00 UTC in
        // July reads 12:00, so 13:00 is an hour ahead.
        std::int64_t now;
        const char* stored;
        bool within;
        bool ahead;
    };
    // In October, 02:59:55 read as summer time is 15 s before now, although its text sorts after
    // now's 02:00:10. In March, 03:00:05 summer time is 15 s after 01:59:50 winter time.
    const Case cases[] = {
        // 10 s after the change back (02:00:10 CET); 30 s earlier read 02:59:40 CEST
        {utcMillis(2024, 10, 27, 1, 0, 10), "2024-10-27 02:00:10", true, false},
        {utcMillis(2024, 10, 27, 1, 0, 10), "2024-10-27 02:59:55", true, false},
        {utcMillis(2024, 10, 27, 1, 0, 10), "2024-10-27 03:00:10", false, true},
        // across the change to summer time 01:59:50 CET -> 03:00:20 CEST is 30 s
        {utcMillis(2024, 3, 31, 1, 0, 10), "2024-03-31 01:59:55", true, false},
        {utcMillis(2024, 3, 31, 0, 59, 50), "2024-03-31 03:00:05", true, false},
        // a clock an hour off in summer is refused, whichever way
        {utcMillis(2024, 7, 1, 10, 0, 0), "2024-07-01 13:00:00", false, true},
        {utcMillis(2024, 7, 1, 10, 0, 0), "2024-07-01 11:00:00", false, false},
        {utcMillis(2024, 7, 1, 10, 0, 0), "2024-07-01 12:00:05", true, false},
    };
    for (const auto& c : cases)
    {
        bool ahead = !c.ahead;
        EXPECT_EQ(zcheckTimeStampAgeAt(c.stored, c.now, ahead), c.within) << c.stored;
        EXPECT_EQ(ahead, c.ahead) << c.stored;
    }
}

TEST(TimeAndVersion, CurrentTimeTextIsWithinItsOwnAge)
{
    // No zone is pinned here, so the check runs in the process's own zone against the real clock
    // and must accept its own fresh text.
    const juce::String now = zgetCurrentTimeString();
    ASSERT_EQ(now.length(), 19);
    EXPECT_EQ(now.substring(4, 5), "-");
    EXPECT_EQ(now.substring(10, 11), " ");
    bool ahead = true;
    EXPECT_TRUE(zcheckTimeStampAge(now, ahead));
    EXPECT_FALSE(ahead);
}

TEST(TimeAndVersion, RandomNumbersDifferWithinAMillisecond)
{
    std::set<std::int32_t> values;
    // 64 back-to-back calls must give 64 distinct values, so a result must not follow from the
    // clock reading alone.
    for (int i = 0; i < 64; ++i)
        values.insert(zgetTimeSeededRandom());
    EXPECT_EQ(values.size(), 64u);
}

// The cases imply cells of 10. Plain snapping truncates toward zero (17 to 10, -17 to -10).
// Nearest adds half a cell first (15+5=20 gives 20, 14+5=19 gives 10). Up adds 9 first (1+9=10
// gives 10).
TEST(GridSnapping, RoundsTowardZeroNearestAndUp)
{
    struct Case
    {
        void (*snap)(int&, int&);
        const char* what;
        int x, y, snappedX, snappedY;
    };
    const Case cases[] = {
        {zsnapToGrid, "down", 17, -17, 10, -10},
        {zsnapToGrid, "down", 20, 0, 20, 0},
        {zsnapToGrid, "down", 9, -9, 0, 0},
        {zsnapToNearestGrid, "nearest", 15, 14, 20, 10},
        {zsnapToNearestGrid, "nearest", -7, -16, 0, -10},
        {zsnapToNearestGrid, "nearest", -4, -5, 0, 0},
        {zsnapPointUpToGrid, "up", 11, 20, 20, 20},
        {zsnapPointUpToGrid, "up", 1, 0, 10, 0},
        {zsnapPointUpToGrid, "up", -11, -19, 0, -10},
    };
    for (const auto& c : cases)
    {
        int x = c.x, y = c.y;
        c.snap(x, y);
        EXPECT_EQ(x, c.snappedX) << c.what << " " << c.x;
        EXPECT_EQ(y, c.snappedY) << c.what << " " << c.y;
    }

    // The rectangle forms round all four values the same way, width and height included: 99
    // becomes 90 down, and 91 becomes 100 up.
    int x = 17, y = -17, w = 99, h = 5;
    zsnapRectangleToGrid(x, y, w, h);
    EXPECT_EQ((std::array<int, 4>{x, y, w, h}), (std::array<int, 4>{10, -10, 90, 0}));
    x = 11, y = -11, w = 91, h = 100;
    zsnapRectangleUpToGrid(x, y, w, h);
    EXPECT_EQ((std::array<int, 4>{x, y, w, h}), (std::array<int, 4>{20, 0, 100, 100}));
}
