#include "project/ProjectObjectFactoryRows.h"

#include "model/ZObjectFactory.h"
#include "project/ZContainerEditingAttributes.h"
#include "project/ZLuaDriverContainer.h"
#include "project/ZProjectPreset.h"
#include "project/ZProjectPresetContainer.h"
#include "project/ZSchematicContainer.h"
#include "project/ZVendralSchematicContainer.h"

void zregisterProjectObjectFactoryRows()
{
    static const bool registered = []
    {
        zaddObjectFactoryRow(
            {{231001, 231001}},
            {"ZContainerEditingAttributes", zcreateObjectWithoutSource<ZContainerEditingAttributes>, zNoObjectID});
        zaddObjectFactoryRow({{78100, 78100}}, {"ZProjectPresetContainer",
                                                zcreateObjectWithoutSource<ZProjectPresetContainer>, zNoObjectID});
        zaddObjectFactoryRow({{78101, 78101}},
                             {"ZProjectPreset", zcreateObjectWithoutSource<ZProjectPreset>, zNoObjectID});
        zaddObjectFactoryRow({{130005, 130005}},
                             {"ZSchematicContainer", zcreateObjectWithoutSource<ZSchematicContainer>, zNoObjectID});
        zaddObjectFactoryRow({{130028, 130028}}, {"ZVendralSchematicContainer",
                                                  zcreateObjectWithoutSource<ZVendralSchematicContainer>, zNoObjectID,
                                                  true, true});
        zaddObjectFactoryRow({{130026, 130026}},
                             {"ZLuaDriverContainer", zcreateObjectWithoutSource<ZLuaDriverContainer>, zNoObjectID});
        return true;
    }();
    juce::ignoreUnused(registered);
}
