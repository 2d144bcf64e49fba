#pragma once

#include "dsp/values/ZModulePreset.h"

// The one process-wide buffer of copied module parameters: a preset that remembers the kind and
// size of the module its values came from (definition name, NUM_IN, NUM_OUT, band count), so that
// they are pasted only into a module of the same kind and size. Message thread.
class ZModuleParamCopyBuffer : public ZModulePreset
{
public:
    void ZsetSource(const juce::String& definitionName, int numInputs, int numOutputs, int bandCount);

    const juce::String& ZgetSourceName() const { return sourceName; }
    int ZgetSourceNumInputs() const { return sourceNumInputs; }
    int ZgetSourceNumOutputs() const { return sourceNumOutputs; }
    int ZgetSourceBandCount() const { return sourceBandCount; }

private:
    juce::String sourceName;
    int sourceNumInputs = 0;
    int sourceNumOutputs = 0;
    int sourceBandCount = 0;
};

// The single buffer, made empty on first use and destroyed when the process ends.
ZModuleParamCopyBuffer& zgetModuleParamCopyBuffer();

// Deletes the buffer's values; the source description stays. Run before each copy and at
// application shut-down.
void zclearModuleParamCopyBuffer();
