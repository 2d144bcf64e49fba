/*
 * Runs the placement half of a schematic compile over the modules in the given order and returns
 * what it produced. Pools installed through ZsetIOBufferPools are cleared at the end, except when
 * installing fails, where the function returns at once with poolsInstalled false.
 */
#include "ZTestCompileDriver.h"

#include "dsp/compile/ZCompilableComponent.h"

#include <map>

ZTestCompileResult zrunTestCompile(const std::vector<ZCompilableComponent*>& modules, ZUniqueAudioIOBufferID& audio,
                                   ZUniqueLogicIOBufferID& logic)
{
    ZTestCompileResult result;
    result.poolsInstalled = ZCompilableComponent::ZsetIOBufferPools(audio, logic);
    if (!result.poolsInstalled)
        return result;

    for (auto* module : modules)
        module->ZcompileInitialization(result.moduleCount, result.pointCount);
    for (auto* module : modules)
        if (module->ZisSignalSource() || module->ZhasNoMarkedIO())
            module->ZgetInputHopCount();
    // Signal outputs take the module count as their hop, e.g. 5 for five modules, which is the
    // last hop the placing loop visits.
    const int count = static_cast<int>(modules.size());
    for (auto* module : modules)
        if (module->ZisSignalOutput())
            module->ZsetHopCount(count);

    // Buckets made once in container order give the order of visiting every module at every hop.
    std::map<int, std::vector<ZCompilableComponent*>> buckets;
    for (auto* module : modules)
        buckets[module->ZgetHopCount()].push_back(module);
    int placed = 0;
    // Modules whose hop is 0 or above the module count are never placed, and then placedCheck
    // comes out false.
    for (int hop = 1; hop <= count && placed < count; ++hop)
    {
        auto bucket = buckets.find(hop);
        if (bucket == buckets.end())
            continue;
        for (auto* module : bucket->second)
        {
            ++placed;
            module->ZsetReady(true);
            result.order.push_back(module);
            module->ZassignIOBuffer(hop, result.highestAudio, result.highestLogic);
        }
    }
    result.placedCheck = placed == count && static_cast<int>(result.order.size()) == count;
    ZCompilableComponent::ZclearIOBufferPools();
    return result;
}
