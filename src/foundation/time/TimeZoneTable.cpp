/*
 * Parses the built-in time-zone resource on first use into a table kept for the life of the
 * process, and answers row lookups by index or by rule text. Every lookup by index goes through
 * the same bounds check. A bad row number therefore yields a shared row of empty texts rather than
 * an error.
 */
#include "foundation/time/TimeZoneTable.h"

#include "foundation/resources/ZNamedResource.h"

#include <vector>

namespace
{
// Read once from the built-in "TimeZones.tsv": a header line, then one line per row with the
// name, the daylight flag and the rule, separated by tabs.
const std::vector<ZTimeZoneRow>& timeZoneTable()
{
    // A function-local static is built once, thread-safely, on the first call.
    static const std::vector<ZTimeZoneRow> table = []
    {
        std::vector<ZTimeZoneRow> rows;
        int size = 0;
        const char* data = zgetNamedResource("TimeZones_tsv", size);
        juce::StringArray lines;
        lines.addLines(juce::String::fromUTF8(data, size));
        // Starting at 1 skips the header line; empty lines are skipped too.
        for (int i = 1; i < lines.size(); ++i)
        {
            if (lines[i].isEmpty())
                continue;
            juce::StringArray fields;
            fields.addTokens(lines[i], "\t", "");
            jassert(fields.size() == 3);
            rows.push_back({fields[0], fields[1], fields[2]});
        }
        jassert(rows.size() == size_t(ztimeZoneRowCount));
        return rows;
    }();
    return table;
}

bool isRow(int row)
{
    return row >= 0 && size_t(row) < timeZoneTable().size();
}
} // namespace

const ZTimeZoneRow& zgetTimeZoneRow(int row)
{
    static const ZTimeZoneRow none;
    return isRow(row) ? timeZoneTable()[size_t(row)] : none;
}

juce::String zgetTimeZoneRule(int row)
{
    return zgetTimeZoneRow(row).rule;
}

bool zisTimeZoneDaylight(int row)
{
    return zgetTimeZoneRow(row).daylight == "true";
}

int zfindTimeZoneByRule(const juce::String& rule)
{
    if (rule.isEmpty())
        return 0;
    const auto& rows = timeZoneTable();
    // The search starts at 1, so the custom row 0 never matches, and 0 doubles as the not-found
    // answer.
    for (size_t row = 1; row < rows.size(); ++row)
        if (rows[row].rule == rule)
            return int(row);
    return 0;
}
