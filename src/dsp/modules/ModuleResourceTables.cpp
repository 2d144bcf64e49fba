/*
 * Loads six named tables of 32-bit figures from one text resource on first use and answers 1-based
 * lookups into them. Each line that is not a comment names a table and lists values for it. The
 * parsed tables live in a function-local static, so the resource is read and parsed only once.
 */
#include "dsp/modules/ModuleResourceTables.h"

#include "foundation/logs/ZSystemLog.h"
#include "foundation/resources/ZNamedResource.h"

#include <array>
#include <vector>

namespace ZModuleResourceTables
{
namespace
{
constexpr const char* tableNames[] = {"FIR_MIPS",  "FIR_MEMORY_0",      "FIR_MEMORY_2",
                                      "ROOM_MIPS", "ROOM_MIPS_EARLIER", "ROOM_MEMORY_0"};
// Must match the entries of tableNames and the order of the Table enum, since the enum value
// indexes both.
constexpr int tableCount = 6;

const std::array<std::vector<juce::uint32>, tableCount>& tables()
{
    // The lambda runs on the first call of tables(); later calls return the same result.
    static const auto loaded = []
    {
        std::array<std::vector<juce::uint32>, tableCount> result;
        int size = 0;
        const char* data = zgetNamedResource("ModuleResourceTables_txt", size);
        if (data == nullptr)
        {
            zwriteSystemLog(ZLOG_ERROR, "ZModuleResourceTables: the module resource tables are missing");
            // A missing resource leaves all tables empty, so every lookup answers false and every
            // length is 0.
            return result;
        }
        juce::StringArray lines;
        lines.addLines(juce::String::fromUTF8(data, size));
        for (const auto& line : lines)
        {
            juce::StringArray words;
            words.addTokens(line, " \t", {});
            words.removeEmptyStrings();
            // Blank lines and lines whose first word starts with # are skipped.
            if (words.isEmpty() || words[0].startsWith("#"))
                continue;
            // A line whose first word names no table is ignored. Several lines for one table
            // append in order, e.g. "FIR_MIPS 10 20" then "FIR_MIPS 30" give 10, 20, 30.
            for (int t = 0; t < tableCount; ++t)
                if (words[0] == tableNames[t])
                    for (int i = 1; i < words.size(); ++i)
                        result[static_cast<size_t>(t)].push_back(
                            static_cast<juce::uint32>(words[i].getLargeIntValue()));
        }
        return result;
    }();
    return loaded;
}
} // namespace

bool zlookUp(Table table, int position, juce::uint32& value)
{
    const auto& values = tables()[static_cast<size_t>(table)];
    // Positions count from 1.
    if (position < 1 || position > static_cast<int>(values.size()))
        return false;
    // Position 1 reads the first value, e.g. position 3 reads values[2].
    value = values[static_cast<size_t>(position - 1)];
    return true;
}

int zgetLength(Table table)
{
    return static_cast<int>(tables()[static_cast<size_t>(table)].size());
}
} // namespace ZModuleResourceTables
