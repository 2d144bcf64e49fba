/*
 * Registers the device proxy's factory row once.
 */
#include "dante/DanteObjectFactoryRows.h"

#include "dante/ZDanteDeviceProxy.h"
#include "model/ZObjectFactory.h"

void zregisterDanteObjectFactoryRows()
{
    // A function-local static runs the lambda only on the first call, so no row is added twice.
    static const bool registered = []
    {
        zaddObjectFactoryRow({{300006, 300006}},
                             {"ZDanteDeviceProxy", zcreateObjectFromSource<ZDanteDeviceProxy>, zNoObjectID});
        return true;
    }();
    juce::ignoreUnused(registered);
}
