// The hot paths of live parameter values: every value a unit reports carries a path that is parsed
// into a parameter address and keyed to find its proxy. Path parsing is measured against a plain
// split of the same text at "/", the key against the framework's 64-bit hash of the same path (and
// of the path put together by plain concatenation, when a part changed).
#include "addressing/parameters/ZDSPKorvelParameterID.h"
#include "addressing/parameters/ZDSPVendralParameterID.h"
#include "support/ZBenchmarkRatios.h"

#include <benchmark/benchmark.h>

namespace
{
const juce::String mainPath = "/DSP/Gain1/12/3/0/0/5";
const juce::String vendralPath = "/rurov/Scaler/masterGain/0";

void Paths_ParseMainFamily(benchmark::State& state)
{
    ZDSPKorvelParameterID id;
    id.ZsetDSPType(1);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(id.ZparseParameterPath(mainPath));
        benchmark::DoNotOptimize(id.ZgetParameterPath().getCharPointer().getAddress());
    }
}
BENCHMARK(Paths_ParseMainFamily)->UseRealTime();

void Paths_ParseVendral(benchmark::State& state)
{
    ZDSPVendralParameterID id;
    for (auto _ : state)
        benchmark::DoNotOptimize(id.ZparsePathString(vendralPath));
}
BENCHMARK(Paths_ParseVendral)->UseRealTime();

void Paths_PlainSplit(benchmark::State& state)
{
    for (auto _ : state)
    {
        juce::StringArray parts;
        parts.addTokens(mainPath, "/", {});
        benchmark::DoNotOptimize(parts.size());
    }
}
BENCHMARK(Paths_PlainSplit)->UseRealTime();

void Keys_MainFamilyPath(benchmark::State& state)
{
    ZDSPKorvelParameterID id;
    id.ZsetDSPType(1);
    id.ZparseParameterPath(mainPath);
    juce::uint8 param = 0;
    for (auto _ : state)
    {
        // A changed part, so the path is rebuilt before it is hashed, as for a new live value.
        id.ZsetParamID(++param);
        benchmark::DoNotOptimize(id.ZcomputeParameterKey());
    }
}
BENCHMARK(Keys_MainFamilyPath)->UseRealTime();

void Keys_EarlierFamily(benchmark::State& state)
{
    ZDSPKorvelParameterID id;
    id.ZsetModuleName("MatrixM0");
    id.ZsetModuleID(25);
    juce::uint8 param = 0;
    for (auto _ : state)
    {
        id.ZsetParamID(++param);
        benchmark::DoNotOptimize(id.ZcomputeParameterKey());
    }
}
BENCHMARK(Keys_EarlierFamily)->UseRealTime();

void Keys_BareHash(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(mainPath.hashCode64());
}
BENCHMARK(Keys_BareHash)->UseRealTime();

// What any key of a changed path costs: the path text put together by plain concatenation, then hashed.
void Keys_BareBuildAndHash(benchmark::State& state)
{
    const juce::String moduleName = "Gain1";
    juce::uint8 param = 0;
    for (auto _ : state)
    {
        const juce::String path = juce::String("/DSP/") + moduleName + "/" + juce::String(12) + "/" + juce::String(3) +
                                  "/" + juce::String(0) + "/" + juce::String(0) + "/" + juce::String(++param);
        benchmark::DoNotOptimize(path.hashCode64());
    }
}
BENCHMARK(Keys_BareBuildAndHash)->UseRealTime();

void Keys_CachedLookup(benchmark::State& state)
{
    ZDSPKorvelParameterID id;
    id.ZsetDSPType(1);
    id.ZparseParameterPath(mainPath);
    id.ZcomputeParameterKey();
    for (auto _ : state)
        benchmark::DoNotOptimize(id.ZgetParameterKey());
}
BENCHMARK(Keys_CachedLookup)->UseRealTime();

const ZBenchmarkRatio parseRatio{"main-family path parse vs plain split", "Paths_ParseMainFamily", "Paths_PlainSplit",
                                 3.0};
const ZBenchmarkRatio vendralParseRatio{"third-family path parse vs plain split", "Paths_ParseVendral",
                                        "Paths_PlainSplit", 3.0};
const ZBenchmarkRatio keyRatio{"path key with rebuild vs plain build and hash", "Keys_MainFamilyPath",
                               "Keys_BareBuildAndHash", 1.5};
const ZBenchmarkRatio earlierKeyRatio{"earlier-family key vs bare 64-bit hash", "Keys_EarlierFamily", "Keys_BareHash",
                                      10.0};
const ZBenchmarkRatio cachedRatio{"cached key vs bare 64-bit hash", "Keys_CachedLookup", "Keys_BareHash", 1.0};
} // namespace
