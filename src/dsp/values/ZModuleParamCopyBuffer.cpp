/*
 * Records the source module of copied parameters and keeps the one shared buffer as a
 * function-local static, built on the first call.
 */
#include "dsp/values/ZModuleParamCopyBuffer.h"

void ZModuleParamCopyBuffer::ZsetSource(const juce::String& definitionName, int numInputs, int numOutputs,
                                        int bandCount)
{
    sourceName = definitionName;
    sourceNumInputs = numInputs;
    sourceNumOutputs = numOutputs;
    sourceBandCount = bandCount;
}

ZModuleParamCopyBuffer& zgetModuleParamCopyBuffer()
{
    static ZModuleParamCopyBuffer buffer;
    return buffer;
}

void zclearModuleParamCopyBuffer()
{
    zgetModuleParamCopyBuffer().zclearValues();
}
