#include "project/ProjectObjectFactoryRows.h"

#include "model/ZObjectFactory.h"
#include "project/ZContainerEditingAttributes.h"

void zregisterProjectObjectFactoryRows()
{
    static const bool registered = []
    {
        zaddObjectFactoryRow(
            {{231001, 231001}},
            {"ZContainerEditingAttributes", zcreateObjectWithoutSource<ZContainerEditingAttributes>, zNoObjectID});
        return true;
    }();
    juce::ignoreUnused(registered);
}
