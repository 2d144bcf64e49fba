// The conversions that run for every control move and every reply of outside equipment, against
// what the same work costs done bare: formatting a shown value without the C locale against
// snprintf, mapping a raw value to a control position against the inline formula, and taking a
// value out of a reply (checksum, pattern and extraction) against comparing it with the pattern.
#include "addressing/equipment/ZDSP3rdPartyParameterID.h"
#include "addressing/equipment/ZDSPGenericParameterID.h"
#include "support/ZBenchmarkRatios.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

namespace
{
std::unique_ptr<ZDSP3rdPartyParameterID> replyParameter()
{
    const auto xml = juce::parseXML(
        R"(<THIRD_PARTY_CONTROL READ_ENABLE="TRUE" STRING_FORMAT="1" VALUE_FORMAT="2" CHECK_SUM="1" CHECK_SUM_START="7" CHECK_SUM_LENGTH="1" START_TYPE="1" START_RAW="170" END_TYPE="1" READ_RESULT_RAW="03 00 00 00 00 00" READ_RESULT_VALUE_START="3" READ_RESULT_VALUE_LENGTH="4" DSP_MAX="100000" DSP_DECIMAL="2"/>)");
    auto id = std::make_unique<ZDSP3rdPartyParameterID>();
    id->ZloadDSPParamXML(*xml);
    return id;
}

void ValueText_Parameter(benchmark::State& state)
{
    const auto id = replyParameter();
    std::int32_t raw = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(id->ZgetRangeValueText(100000, 0, raw++ & 0xffff));
}
BENCHMARK(ValueText_Parameter);

void ValueText_Snprintf(benchmark::State& state)
{
    std::int32_t raw = 0;
    for (auto _ : state)
    {
        char text[32];
        std::snprintf(text, sizeof(text), "%.2f", static_cast<double>(raw++ & 0xffff) / 100);
        benchmark::DoNotOptimize(juce::String(text));
    }
}
BENCHMARK(ValueText_Snprintf);

void MapToRange_Parameter(benchmark::State& state)
{
    ZDSPGenericParameterID id;
    bool changed = false;
    id.ZsetMaxValue(100000, changed);
    std::int32_t raw = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(id.ZmapToRange(1000, 0, raw++ & 0xffff));
}
BENCHMARK(MapToRange_Parameter);

void MapToRange_Inline(benchmark::State& state)
{
    std::int64_t maximum = 100000;
    benchmark::DoNotOptimize(maximum);
    std::int32_t raw = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(static_cast<std::int32_t>(std::int64_t(raw++ & 0xffff) * 1000 / maximum));
}
BENCHMARK(MapToRange_Inline);

void Reply_Extract(benchmark::State& state)
{
    const auto id = replyParameter();
    // Start byte, 03, the value 00 01 02 03, the checksum of everything before it, CR.
    std::uint8_t reply[8] = {0xAA, 0x03, 0x00, 0x01, 0x02, 0x03, 0x00, 0x0D};
    std::uint32_t sum = 0;
    for (int i = 0; i < 6; ++i)
        sum += reply[i];
    reply[6] = static_cast<std::uint8_t>(sum);
    std::int32_t raw = 0;
    for (auto _ : state)
    {
        if (!id->ZextractValueFromReply(reply, 8, raw))
        {
            state.SkipWithError("the reply does not give its value");
            break;
        }
        benchmark::DoNotOptimize(raw);
    }
}
BENCHMARK(Reply_Extract);

void Reply_Compare(benchmark::State& state)
{
    const auto id = replyParameter();
    const auto& pattern = id->ZgetReadResultBytes();
    std::uint8_t reply[8] = {0xAA, 0x03, 0x00, 0x01, 0x02, 0x03, 0x00, 0x0D};
    for (auto _ : state)
        benchmark::DoNotOptimize(std::memcmp(reply, pattern.getData(), sizeof(reply)));
}
BENCHMARK(Reply_Compare);

const ZBenchmarkRatio valueTextRatio{"shown value text: locale-free vs snprintf", "ValueText_Parameter",
                                     "ValueText_Snprintf", 3.0};
const ZBenchmarkRatio mapRatio{"raw value to control position vs inline formula", "MapToRange_Parameter",
                               "MapToRange_Inline", 0};
const ZBenchmarkRatio replyRatio{"reply value extraction vs bare pattern compare", "Reply_Extract", "Reply_Compare", 0};
} // namespace
