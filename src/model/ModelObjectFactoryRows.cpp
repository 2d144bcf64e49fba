#include "model/ZComponentEditingAttributes.h"
#include "model/ZObjectFactory.h"

void zregisterModelObjectFactoryRows()
{
    static const bool registered = []
    {
        zaddObjectFactoryRow(
            {{231000, 231000}},
            {"ZComponentEditingAttributes", zcreateObjectWithoutSource<ZComponentEditingAttributes>, zNoObjectID});
        return true;
    }();
    juce::ignoreUnused(registered);
}
