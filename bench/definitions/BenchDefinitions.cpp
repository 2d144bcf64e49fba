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
    // The manager is one shared instance, so every benchmark here clears it on the way out and
    // later ones start from empty libraries.
    auto& manager = ZDefinitionLibraryManager::zgetInstance();
    for (auto _ : state)
    {
        // Clearing is left out of the timing, so each iteration measures only loading every
        // built-in catalogue into empty libraries.
        state.PauseTiming();
        manager.zclearAllLibraries();
        state.ResumeTiming();
        // A failed load ends the run with an error rather than timing a partial catalogue set.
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
    // The catalogue list is fetched once, so each iteration times only reading and parsing every
    // resource into an element tree that is then dropped, with nothing added to a library.
    const auto catalogues = ZDefinitionLibraryManager::zgetBuiltInCatalogues();
    for (auto _ : state)
        for (const auto& catalogue : catalogues)
        {
            int size = 0;
            // The resource's byte count comes back through size and bounds the UTF-8 conversion.
            const char* data = zgetNamedResource(catalogue.resourceName.toRawUTF8(), size);
            juce::XmlDocument document(juce::String::fromUTF8(data, size));
            const auto root = document.getDocumentElement();
            benchmark::DoNotOptimize(root.get());
        }
}
BENCHMARK(Catalogues_BareParse)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The device catalogues alone: every card-based entry builds its 24 x 3 slot choosers by card-name
// lookups through the manager, which dominates their reading.
const char* const deviceCatalogues[] = {"KorvelQuentaDeviceComponentConf_xml", "Korvel3rdPartyDeviceConf_xml"};

void Devices_LoadCatalogues(benchmark::State& state)
{
    auto& manager = ZDefinitionLibraryManager::zgetInstance();
    // Every catalogue is loaded first, so the card-name lookups made while device entries load
    // find the cards in the other libraries.
    manager.zclearAllLibraries();
    manager.zloadBuiltInCatalogues();
    auto* devices = manager.zgetLibrary(ZDefinitionLibraryManager::quentaDeviceLibraryKind);
    for (auto _ : state)
    {
        state.PauseTiming();
        // Only the device library is emptied, untimed, so each pass reloads its two catalogues
        // into an empty library while the rest stays loaded; the load results are not checked.
        devices->ZclearLibrary();
        state.ResumeTiming();
        for (const char* catalogue : deviceCatalogues)
            devices->ZloadLibraryXML(catalogue);
    }
    manager.zclearAllLibraries();
}
BENCHMARK(Devices_LoadCatalogues)->Unit(benchmark::kMicrosecond)->UseRealTime();

void Devices_BareParse(benchmark::State& state)
{
    for (auto _ : state)
        for (const char* catalogue : deviceCatalogues)
        {
            int size = 0;
            const char* data = zgetNamedResource(catalogue, size);
            juce::XmlDocument document(juce::String::fromUTF8(data, size));
            const auto root = document.getDocumentElement();
            benchmark::DoNotOptimize(root.get());
        }
}
BENCHMARK(Devices_BareParse)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The services find a found device's family by its boot id on every discovery reply.
void Lookup_ByBootID(benchmark::State& state)
{
    auto& manager = ZDefinitionLibraryManager::zgetInstance();
    manager.zclearAllLibraries();
    manager.zloadBuiltInCatalogues();
    for (auto _ : state)
        benchmark::DoNotOptimize(manager.zgetDeviceModelDefinitionByBootID(0x4001));
    manager.zclearAllLibraries();
}
BENCHMARK(Lookup_ByBootID);

void Lookup_ByIDInOwnLibrary(benchmark::State& state)
{
    auto& manager = ZDefinitionLibraryManager::zgetInstance();
    manager.zclearAllLibraries();
    manager.zloadBuiltInCatalogues();
    const auto* models = manager.zgetLibrary(ZDefinitionLibraryManager::deviceModelLibraryKind);
    // This is a search by definition id in the model library itself, the baseline that the boot-id
    // lookup is set against.
    for (auto _ : state)
        benchmark::DoNotOptimize(models->ZfindDefinition(240007));
    manager.zclearAllLibraries();
}
BENCHMARK(Lookup_ByIDInOwnLibrary);

const ZBenchmarkRatio devicesRatio{"device catalogues: load vs bare parse", "Devices_LoadCatalogues",
                                   "Devices_BareParse", 0};
const ZBenchmarkRatio bootIdRatio{"boot-id lookup vs id lookup in the same library", "Lookup_ByBootID",
                                  "Lookup_ByIDInOwnLibrary", 0};

const ZBenchmarkRatio cataloguesRatio{"built-in catalogues: load vs bare parse", "Catalogues_LoadAll",
                                      "Catalogues_BareParse", 0};
} // namespace
