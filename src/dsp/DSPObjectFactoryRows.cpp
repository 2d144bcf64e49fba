#include "dsp/DSPObjectFactoryRows.h"

#include "dsp/values/ZModulePreset.h"
#include "model/ZObjectFactory.h"

void zregisterDSPObjectFactoryRows()
{
    static const bool registered = []
    {
        zaddObjectFactoryRow({{ZModulePreset::objectIDValue, ZModulePreset::objectIDValue}},
                             {"ZModulePreset", zcreateObjectWithoutSource<ZModulePreset>, zNoObjectID});
        return true;
    }();
    juce::ignoreUnused(registered);
}
