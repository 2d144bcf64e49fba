#pragma once

#include <juce_core/juce_core.h>

class ZDSPModuleServices;

// Told by a module when its values or its dimensions change: control elements and views follow the
// values, the schematic follows the dimensions to recompute the module's resources. Called on the
// message thread, from the last registered listener to the first; a listener may remove itself
// during the call. Each operation does nothing unless the listener wants it.
class ZModuleComponentListener
{
public:
    virtual ~ZModuleComponentListener() = default;

    // One value of the module changed (its 32-bit key), or every value may have (key 0, all true).
    virtual void ZcurrentValueUpdatedHandler(juce::uint32 key, bool all) { juce::ignoreUnused(key, all); }
    // The module's number of frequencies (bands) became frequencies.
    virtual void ZnumberOfFrequenciesChangedHandler(int frequencies) { juce::ignoreUnused(frequencies); }
    // The module's points, channels or bands changed.
    virtual void ZmoduleDimensionChangedHandler(ZDSPModuleServices& module) { juce::ignoreUnused(module); }
};
