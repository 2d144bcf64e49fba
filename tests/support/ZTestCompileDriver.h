#pragma once

#include <juce_core/juce_core.h>

#include <vector>

class ZCompilableComponent;
class ZUniqueAudioIOBufferID;
class ZUniqueLogicIOBufferID;

// The first half of a schematic compile over modules given in container order: install the pools
// through the guard, initialise every module, run the hop-count step from every signal source and
// every module without a connected input, give signal outputs the last hop, place hop by hop in
// container order and assign buffers, check the placed count, clear the pools.
struct ZTestCompileResult
{
    bool poolsInstalled = false;
    bool placedCheck = false;
    int moduleCount = 0;
    int pointCount = 0;
    std::vector<ZCompilableComponent*> order;
    juce::uint16 highestAudio = 0;
    juce::uint16 highestLogic = 0;
};

ZTestCompileResult zrunTestCompile(const std::vector<ZCompilableComponent*>& modules, ZUniqueAudioIOBufferID& audio,
                                   ZUniqueLogicIOBufferID& logic);
