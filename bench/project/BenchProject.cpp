// Filling and searching a container: adding children with fresh component ids and finding each by
// id must grow with the number of children, not with its square. The baseline is the bare cost of
// making the same children and keeping them in a hash map.
#include "ProjectTestSupport.h"

#include "support/ZBenchmarkRatios.h"

#include <benchmark/benchmark.h>

#include <unordered_map>

namespace
{
constexpr int smallCount = 10000;
constexpr int largeCount = 20000;

void Container_AddFind(benchmark::State& state)
{
    zregisterProjectTestRows();
    const auto count = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        TestBaseContainer container;
        for (int i = 0; i < count; ++i)
            container.ZaddChild(zmakeTestChild());
        for (int id = 1; id <= count; ++id)
            benchmark::DoNotOptimize(container.ZgetChild(static_cast<juce::uint16>(id)));
    }
}

void Container_BareMap(benchmark::State& state)
{
    zregisterProjectTestRows();
    const auto count = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        std::unordered_map<juce::uint16, std::unique_ptr<ZBaseObject>> children;
        for (int i = 1; i <= count; ++i)
            children.emplace(static_cast<juce::uint16>(i), std::unique_ptr<ZBaseObject>(zmakeTestChild()));
        for (int id = 1; id <= count; ++id)
            benchmark::DoNotOptimize(children.find(static_cast<juce::uint16>(id)));
    }
}

BENCHMARK(Container_AddFind)->Arg(smallCount)->Arg(largeCount)->Unit(benchmark::kMillisecond);
BENCHMARK(Container_BareMap)->Arg(smallCount)->Arg(largeCount)->Unit(benchmark::kMillisecond);

const std::string small = "/" + std::to_string(smallCount);
const std::string large = "/" + std::to_string(largeCount);
const ZBenchmarkRatio addFind{"container N: add + find vs bare map", "Container_AddFind" + small,
                              "Container_BareMap" + small, 0};
const ZBenchmarkRatio addFindGrowth{"container add + find: 2N vs N", "Container_AddFind" + large,
                                    "Container_AddFind" + small, 2.2};
} // namespace
