/*
 * Defines how the card-module test class initialises itself and registers the schematic tests'
 * factory rows. A table of card definition ids gives each card's class, kind code and direction.
 * The same table adds one factory row per id and is searched by TestCardModule::ZobjectInitialize,
 * so a card built from an id takes that row's values.
 */
#include "SchematicTestDoubles.h"

#include "ProjectTestSupport.h"
#include "model/ZObjectFactory.h"

namespace
{
using CardClass = ZPhysicalCardModuleServices::CardClass;

// One card definition: its id, card class, kind code and whether it is an input card.
struct CardRow
{
    int id;
    CardClass cardClass;
    int kindCode;
    bool input;
};

constexpr CardRow cardRows[] = {
    {65527, CardClass::audio, 4, true},          {65526, CardClass::audio, 4, false},
    {65525, CardClass::dante, 2, true},          {65524, CardClass::dante, 2, false},
    {65523, CardClass::logic, 5, true},          {65522, CardClass::logic, 5, false},
    {65521, CardClass::control, 8, true},        {65520, CardClass::trigger, 5, false},
    {65515, CardClass::audio, 4, true},          {65514, CardClass::audio, 4, false},
    {65513, CardClass::audio, 4, true},          {65512, CardClass::audio, 4, false},
    {65511, CardClass::networkLogic, 3, true},   {65510, CardClass::networkLogic, 3, false},
    {65509, CardClass::networkControl, 7, true}, {65508, CardClass::networkControl, 7, false},
    {65507, CardClass::serial, 7, true},         {65506, CardClass::serial, 7, false},
    {65505, CardClass::relay, 5, false},
};
} // namespace

// Runs the base initialisation first, then looks up the object's own id; an id missing from
// cardRows keeps the class defaults of audio, kind 4 and output.
void TestCardModule::ZobjectInitialize()
{
    TestDSPModule::ZobjectInitialize();
    for (const auto& row : cardRows)
        if (row.id == ZgetObjectID())
        {
            cardClass = row.cardClass;
            kindCode = row.kindCode;
            input = row.input;
        }
    // Every card gets a fixed size of 100 by 60, whatever its row.
    ZsetSize(100, 60);
}

void zregisterSchematicTestRows()
{
    static const bool registered = []
    {
        // Builds on the container rows, so TestChild can serve the not-a-module id.
        zregisterProjectTestRows();
        using namespace SchematicTestIDs;
        // The DSP module class serves its test id, the three system module ids and the inclusive
        // range 65528 to 65530.
        zaddObjectFactoryRow({{dspModule, dspModule},
                              {quentaHardware, quentaHardware},
                              {quentaSystem, quentaSystem},
                              {quentaCPU, quentaCPU},
                              {65528, 65530}},
                             {"TestDSPModule", zcreateObjectWithoutSource<TestDSPModule>, zNoObjectID});
        zaddObjectFactoryRow({{plainModule, plainModule}},
                             {"TestPlainModule", zcreateObjectWithoutSource<TestPlainModule>, zNoObjectID});
        zaddObjectFactoryRow({{ostrelIOModule, ostrelIOModule}, {3, 4}, {63, 64}},
                             {"TestOstrelIOModule", zcreateObjectWithoutSource<TestOstrelIOModule>, zNoObjectID});
        zaddObjectFactoryRow({{awScaler, awScaler}, {2067, 2068}},
                             {"TestAWModule", zcreateObjectWithoutSource<TestAWModule>, zNoObjectID});
        zaddObjectFactoryRow({{notAModule, notAModule}},
                             {"TestChild", zcreateObjectWithoutSource<TestChild>, zNoObjectID});
        // Every card id gets its own row for the same class; ZobjectInitialize tells the cards
        // apart by id.
        for (const auto& row : cardRows)
            zaddObjectFactoryRow({{row.id, row.id}},
                                 {"TestCardModule", zcreateObjectWithoutSource<TestCardModule>, zNoObjectID});
        return true;
    }();
    juce::ignoreUnused(registered);
}
