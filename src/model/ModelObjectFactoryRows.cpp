/*
 * Adds the object factory rows for the editing attributes, connection points, links and device I/O
 * cards. Each row maps one or more id ranges, with both ends included, to a class name, a creator
 * and one further id.
 */
#include "model/ZComponentEditingAttributes.h"
#include "model/ZDeviceIOCard.h"
#include "model/ZIO.h"
#include "model/ZLink.h"
#include "model/ZObjectFactory.h"

void zregisterModelObjectFactoryRows()
{
    // The static is set up only on the first call, so later calls add no duplicate rows. C++ also
    // lets only one thread run that first setup.
    static const bool registered = []
    {
        zaddObjectFactoryRow(
            {{231000, 231000}},
            {"ZComponentEditingAttributes", zcreateObjectWithoutSource<ZComponentEditingAttributes>, zNoObjectID});
        zaddObjectFactoryRow({{80000, 80000}}, {"ZIO", zcreateObjectWithoutSource<ZIO>, 500100});
        zaddObjectFactoryRow({{90000, 90000}}, {"ZLink", zcreateObjectWithoutSource<ZLink>, 500200});
        // Cards are created from a source, the catalogue definition handed in as a ZObjectSource,
        // across three id ranges. The other three classes are made without a source.
        zaddObjectFactoryRow({{600000, 600042}, {600100, 600143}, {601000, 601105}},
                             {"ZDeviceIOCard", zcreateObjectFromSource<ZDeviceIOCard>, zNoObjectID});
        return true;
    }();
    juce::ignoreUnused(registered);
}
