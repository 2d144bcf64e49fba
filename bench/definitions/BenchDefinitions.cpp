// Loading every built-in catalogue into the definition libraries, against the bare parse of the same
// resources by the same XML parser: what the libraries add on top of reading the XML.
#include "definitions/ZDefinitionLibraryManager.h"
#include "foundation/resources/ZNamedResource.h"
#include "support/ZBenchmarkRatios.h"

#include <benchmark/benchmark.h>

namespace
{
void Catalogues_LoadAll(benchmark::State& state)
{
    auto& manager = ZDefinitionLibraryManager::zgetInstance();
    for (auto _ : state)
    {
        state.PauseTiming();
        manager.zclearAllLibraries();
        state.ResumeTiming();
        if (!manager.zloadBuiltInCatalogues())
        {
            state.SkipWithError("a built-in catalogue does not load");
            break;
        }
    }
    manager.zclearAllLibraries();
}
BENCHMARK(Catalogues_LoadAll)->Unit(benchmark::kMillisecond)->Repetitions(5);

void Catalogues_BareParse(benchmark::State& state)
{
    const auto catalogues = ZDefinitionLibraryManager::zgetBuiltInCatalogues();
    for (auto _ : state)
        for (const auto& catalogue : catalogues)
        {
            int size = 0;
            const char* data = zgetNamedResource(catalogue.resourceName.toRawUTF8(), size);
            juce::XmlDocument document(juce::String::fromUTF8(data, size));
            const auto root = document.getDocumentElement();
            benchmark::DoNotOptimize(root.get());
        }
}
BENCHMARK(Catalogues_BareParse)->Unit(benchmark::kMillisecond)->Repetitions(5);

const ZBenchmarkRatio cataloguesRatio{"built-in catalogues: load vs bare parse", "Catalogues_LoadAll",
                                      "Catalogues_BareParse", 0};
} // namespace
