/*
 * Registers this module's object factory rows exactly once, however often it is called. Each row
 * maps one or more id ranges to a class name, a creator that builds the object with no source, and
 * zNoObjectID. Every range here has equal bounds, so each covers a single object id. Some rows
 * pass a trailing true as a fourth field. A function-local static starts the lambda on the first
 * call only. C++ makes that one-time start thread-safe, so later or concurrent calls add nothing
 * twice.
 */
#include "project/ProjectObjectFactoryRows.h"

#include "model/ZObjectFactory.h"
#include "project/ZCANControllerContainer.h"
#include "project/ZContainerEditingAttributes.h"
#include "project/ZControlSchematicContainer.h"
#include "project/ZProjectContainer.h"
#include "project/ZProjectPreset.h"
#include "project/ZProjectPresetContainer.h"
#include "project/ZProjectScheduleComponent.h"
#include "project/ZProjectScheduleContainer.h"
#include "project/ZProjectThirdPartyControlComponent.h"
#include "project/ZProjectThirdPartyControlContainer.h"
#include "project/ZProjectWebServerContainer.h"
#include "project/ZVendralWebServerContainer.h"

void zregisterProjectObjectFactoryRows()
{
    // The lambda's result only exists to start the static; its value carries no meaning beyond
    // "done".
    static const bool registered = []
    {
        // The id here is the same one ZBaseContainer uses to build a container's editing
        // attributes on demand and when loading them.
        zaddObjectFactoryRow(
            {{231001, 231001}},
            {"ZContainerEditingAttributes", zcreateObjectWithoutSource<ZContainerEditingAttributes>, zNoObjectID});
        zaddObjectFactoryRow({{78100, 78100}}, {"ZProjectPresetContainer",
                                                zcreateObjectWithoutSource<ZProjectPresetContainer>, zNoObjectID});
        zaddObjectFactoryRow({{78101, 78101}},
                             {"ZProjectPreset", zcreateObjectWithoutSource<ZProjectPreset>, zNoObjectID});
        zaddObjectFactoryRow({{130001, 130001}},
                             {"ZProjectContainer", zcreateObjectWithoutSource<ZProjectContainer>, zNoObjectID});
        // A row with two ranges lets either id, for example 130017 or 78102, build the same
        // schedule container class.
        zaddObjectFactoryRow({{130017, 130017}, {78102, 78102}},
                             {"ZProjectScheduleContainer", zcreateObjectWithoutSource<ZProjectScheduleContainer>,
                              zNoObjectID, true});
        zaddObjectFactoryRow({{78103, 78103}, {114001, 114001}},
                             {"ZProjectScheduleComponent", zcreateObjectWithoutSource<ZProjectScheduleComponent>,
                              zNoObjectID});
        zaddObjectFactoryRow({{130016, 130016}, {78104, 78104}},
                             {"ZProjectThirdPartyControlContainer",
                              zcreateObjectWithoutSource<ZProjectThirdPartyControlContainer>, zNoObjectID, true});
        zaddObjectFactoryRow({{78105, 78105}, {114000, 114000}},
                             {"ZProjectThirdPartyControlComponent",
                              zcreateObjectWithoutSource<ZProjectThirdPartyControlComponent>, zNoObjectID});
        zaddObjectFactoryRow({{130022, 130022}}, {"ZControlSchematicContainer",
                                                  zcreateObjectWithoutSource<ZControlSchematicContainer>, zNoObjectID});
        zaddObjectFactoryRow({{130014, 130014}}, {"ZProjectWebServerContainer",
                                                  zcreateObjectWithoutSource<ZProjectWebServerContainer>, zNoObjectID,
                                                  true});
        zaddObjectFactoryRow({{130029, 130029}}, {"ZVendralWebServerContainer",
                                                  zcreateObjectWithoutSource<ZVendralWebServerContainer>, zNoObjectID,
                                                  true});
        zaddObjectFactoryRow({{130025, 130025}},
                             {"ZCANControllerContainer", zcreateObjectWithoutSource<ZCANControllerContainer>,
                              zNoObjectID});
        return true;
    }();
    // The flag is never read; this call only keeps compilers from warning about an unused
    // variable.
    juce::ignoreUnused(registered);
}
