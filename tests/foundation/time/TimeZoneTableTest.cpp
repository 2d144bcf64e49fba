/*
 * Checks the time-zone table through its lookups. Row 0 is a custom row with no rule, each later
 * row carries a "(UTC" name, a daylight kind and a non-empty rule, and ids outside the table read
 * as an empty row. The daylight flag and the reverse search by rule are checked against listed
 * rows.
 */
#include "foundation/time/TimeZoneTable.h"

#include <gtest/gtest.h>

TEST(TimeZoneTable, HasOneHundredWellFormedRows)
{
    EXPECT_EQ(zgetTimeZoneRow(0).name, "Custom TimeZone");
    EXPECT_EQ(zgetTimeZoneRow(0).daylight, "none");
    EXPECT_EQ(zgetTimeZoneRow(0).rule, "");
    // Starts at 1 because row 0 has an empty rule and a name without the "(UTC" prefix.
    for (int row = 1; row < ztimeZoneRowCount; ++row)
    {
        const auto& zone = zgetTimeZoneRow(row);
        EXPECT_TRUE(zone.name.startsWith("(UTC")) << row;
        EXPECT_TRUE(zone.daylight == "true" || zone.daylight == "none" || zone.daylight == "custom") << row;
        EXPECT_TRUE(zone.rule.isNotEmpty()) << row;
    }
}

TEST(TimeZoneTable, RowsReadAsListed)
{
    struct Case
    {
        int row;
        const char* name;
        const char* daylight;
        const char* rule;
    };
    const Case cases[] = {
        {1, "(UTC-12:00) International Date Line West", "none", "IDWL+12:00:00"},
        {13, "(UTC-06:00) Saskatchewan", "none", ">CST+06:00:00"},
        {15, "(UTC-05:00) Eastern Time (US, Canada)", "true", "EST+05:00:00EDT+04:00:00,M3.2.0,M11.1.0"},
        {36, "(UTC+01:00) Amsterdam, Berlin, Bern, Rme, Stockholm, Vienna", "true", "CET-01:00:00CEST-02:00:00"},
        {88, "(UTC+10:00) Canberra, Melbourne, Sydney", "true", "AEST-10AEDT-11,M10.1.0,M4.1.0/3"},
        {94, "(UTC+12:00) Auckland, Wellington", "true", "NZST-12:00NZDT-13:00:00"},
        {95, "(UTC+12:00) Fiji", "custom", "FJT-12:00:00FJST-13:00:00"},
        {97, "(UTC+13:00) Nuku'alofa", "none", "TOT-13:00:00"},
        {99, "(UTC+14:00) Kiritimati", "none", "LINT-14:00:00"},
        {100, "", "", ""},
        {-1, "", "", ""},
    };
    for (const auto& c : cases)
    {
        const auto& zone = zgetTimeZoneRow(c.row);
        EXPECT_EQ(zone.name, c.name) << c.row;
        EXPECT_EQ(zone.daylight, c.daylight) << c.row;
        EXPECT_EQ(zone.rule, c.rule) << c.row;
        // The rule lookup must agree with the row's own rule, including the empty rule for rows
        // 100 and -1.
        EXPECT_EQ(zgetTimeZoneRule(c.row), c.rule) << c.row;
    }
}

TEST(TimeZoneTable, DaylightSavingOnlyForTrue)
{
    struct Case
    {
        int row;
        bool daylight;
    };
    // Row 95 is marked custom, not true, so it reports no daylight saving even though its rule has
    // a summer part.
    const Case cases[] = {{4, true}, {95, false}, {1, false}, {0, false}, {100, false}, {-5, false}};
    for (const auto& c : cases)
        EXPECT_EQ(zisTimeZoneDaylight(c.row), c.daylight) << c.row;
}

TEST(TimeZoneTable, ReverseLookupFindsTheFirstRowFromOne)
{
    struct Case
    {
        const char* rule;
        int row;
    };
    // The match is exact on the whole rule, and 0 means no match. Because the search starts at row
    // 1, an empty rule never finds the custom row.
    const Case cases[] = {
        {"CET-01:00:00CEST-02:00:00", 36},
        {"EET-02:00:00EEST-03:00:00", 42},
        {"IST-05:30:00", 66},
        {"CST-08:00:00", 75},
        {"PST+08:00:00PDT+07:00:00", 5},
        {"LINT-14:00:00", 99},
        {"cst-08:00:00", 0}, // case matters
        {"UTC+00:00:00", 0},
        {"", 0}, // never row 0, the custom row
    };
    for (const auto& c : cases)
        EXPECT_EQ(zfindTimeZoneByRule(c.rule), c.row) << c.rule;
}
