// The lookups of a protocol's value table, which every value conversion of an outside-equipment
// parameter goes through, against a plain scan of the same entries; and reading a description
// against the bare parse of its element.
#include "protocols/ZGenericProtocolDescription.h"
#include "support/ZBenchmarkRatios.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
// Shared by the table text and the scan's vector, so both hold the same 256 entries.
constexpr int entryCount = 256;

// Entry n has DSP 3n, UI n and display n × 0.5 − 60 to one decimal. For example, n = 0 gives DSP 0
// and display -60.0, and n = 255 gives DSP 765 and display 67.5.
juce::String tableText()
{
    juce::String text = "<VALUE_TABLE TABLE_ID=\"1\" NUM_DECIMAL=\"1\">";
    for (int n = 0; n < entryCount; ++n)
        text << "<ENTRY DSP=\"" << n * 3 << "\" UI=\"" << n << "\" DS=\"" << juce::String(n * 0.5 - 60.0, 1) << "\"/>";
    return text + "</VALUE_TABLE>";
}

// Cycles through every display value in table order via n % 256; each one is present in the table.
// The DSP value comes back through dsp.
void ValueTable_DisplayLookup(benchmark::State& state)
{
    ZGenericValueTable table;
    table.ZloadXML(*juce::parseXML(tableText()));
    int n = 0;
    for (auto _ : state)
    {
        int dsp = 0;
        // Same display formula as tableText, so the wanted value is always one the table holds.
        benchmark::DoNotOptimize(table.ZfindDSPValueForDisplayValue((n % entryCount) * 0.5 - 60.0, dsp));
        benchmark::DoNotOptimize(dsp);
        ++n;
    }
}
BENCHMARK(ValueTable_DisplayLookup);

// Exact double comparison works here because stored and wanted values come from the same
// expression. Each half-step value is exactly representable in binary. On average a lookup scans
// 128 entries.
void ValueTable_DisplayScan(benchmark::State& state)
{
    struct Entry
    {
        int dsp;
        double display;
    };
    std::vector<Entry> entries;
    for (int i = 0; i < entryCount; ++i)
        entries.push_back({i * 3, i * 0.5 - 60.0});
    int n = 0;
    for (auto _ : state)
    {
        const double wanted = (n % entryCount) * 0.5 - 60.0;
        int dsp = 0;
        for (const auto& entry : entries)
            if (entry.display == wanted)
            {
                dsp = entry.dsp;
                break;
            }
        benchmark::DoNotOptimize(dsp);
        ++n;
    }
}
BENCHMARK(ValueTable_DisplayScan);

// Holds 40 MSG elements, each with two FIELD children, followed by the same 256-entry value table
// inside one DEFINITION.
juce::String descriptionText()
{
    juce::String text = "<DEFINITION FRAME_TYPE=\"1\" START_BYTES=\"02\" STOP_BYTES=\"03\">";
    for (int id = 1; id <= 40; ++id)
        text << "<MSG ID=\"" << id << "\" NAME=\"Message " << id << "\" IN_OUT=\"" << (id % 2)
             << "\"><FIELD ID=\"0\" FIELD_D_TYPE=\"10\" WIDTH=\"1\"/><FIELD ID=\"1\" IS_VALUE=\"TRUE\" "
                "FIELD_D_TYPE=\"11\" WIDTH=\"2\"/></MSG>";
    return text + tableText() + "</DEFINITION>";
}

// Each iteration parses as well as reads, so the ratio against Description_BareParse shows what
// ZloadXML adds on top of the parse.
void Description_Read(benchmark::State& state)
{
    const auto text = descriptionText();
    for (auto _ : state)
    {
        const auto element = juce::parseXML(text);
        ZGenericProtocolDescription description;
        description.ZloadXML(element.get());
        benchmark::DoNotOptimize(description.ZgetNumMessages());
    }
}
BENCHMARK(Description_Read)->Unit(benchmark::kMicrosecond);

// Same text and the same parse, without the load.
void Description_BareParse(benchmark::State& state)
{
    const auto text = descriptionText();
    for (auto _ : state)
    {
        const auto element = juce::parseXML(text);
        benchmark::DoNotOptimize(element.get());
    }
}
BENCHMARK(Description_BareParse)->Unit(benchmark::kMicrosecond);

// The lookup must be no slower than the linear scan (goal 1.0).
const ZBenchmarkRatio lookupRatio{"value table: display lookup vs scan of 256 entries", "ValueTable_DisplayLookup",
                                  "ValueTable_DisplayScan", 1.0};
// A goal of 0 reports the ratio without a goal.
const ZBenchmarkRatio readRatio{"protocol description: read vs bare parse", "Description_Read", "Description_BareParse",
                                0};
} // namespace
