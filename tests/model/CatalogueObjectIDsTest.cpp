#include "ModelTestSupport.h"
#include "support/ZLogCapture.h"

#include "definitions/dsp/ZDSPModuleDefinition.h"
#include "definitions/ZDefinitionLibraryManager.h"
#include "definitions/devices/ZIOBoardDefinition.h"
#include "model/ZObjectFactory.h"

#include <map>

// The built-in DSP module and I/O card catalogues against the object factory's table: every entry
// is an id the factory builds as a module or a card, and an object of that id finds its entry.
// The module and card classes are registered by their own libraries; until then the factory's
// golden table says which class each id gets.

namespace
{
// Object id -> class name, from the factory's golden table.
std::map<int, juce::String> goldenClasses()
{
    std::map<int, juce::String> classes;
    for (const auto& row : zreadFactoryGoldenRows())
        for (const auto& range : row.ranges)
            // Only the start of a wide range is mapped: the catalogues use ids of small ranges.
            for (int id = range.first; id <= juce::jmin(range.last, range.first + 10000); ++id)
                classes[id] = row.cells[1];
    return classes;
}

class CatalogueObjectIDs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto& manager = ZDefinitionLibraryManager::zgetInstance();
        for (int kind : {ZDefinitionLibraryManager::dspLibraryKind, ZDefinitionLibraryManager::ioBoardLibraryKind})
            manager.zgetLibrary(kind)->ZclearLibrary();
        ZLogCapture log;
        for (const auto& catalogue : ZDefinitionLibraryManager::zgetBuiltInCatalogues())
        {
            if (catalogue.kindNumber == ZDefinitionLibraryManager::dspLibraryKind ||
                catalogue.kindNumber == ZDefinitionLibraryManager::ioBoardLibraryKind)
            {
                ASSERT_TRUE(manager.zgetLibrary(catalogue.kindNumber)->ZloadLibraryXML(catalogue.resourceName));
            }
        }
    }

    void TearDown() override
    {
        auto& manager = ZDefinitionLibraryManager::zgetInstance();
        for (int kind : {ZDefinitionLibraryManager::dspLibraryKind, ZDefinitionLibraryManager::ioBoardLibraryKind})
            manager.zgetLibrary(kind)->ZclearLibrary();
    }

    // A component made by the factory that takes the given object id finds that id's definition.
    static ZObjectDefinition* definitionSeenBy(int objectID)
    {
        auto component = zmakeTestObject<ZComponent>(ModelTestIDs::component);
        component->ZsetObjectID(objectID);
        return component->ZgetDefinition();
    }
};
} // namespace

TEST_F(CatalogueObjectIDs, DSPModulesAreModuleIdsOfTheFactory)
{
    const auto classes = goldenClasses();
    const juce::StringArray moduleClasses{"ZDSPCompilableComponent",          "ZDSPAudioIOModuleComponent",
                                          "ZDSPNetworkIOModuleComponent",     "ZDSPActionTriggerCompilableComponent",
                                          "ZDSPAudioPhysicalIOCardComponent", "ZDSPNetworkPhysicalIOCardComponent",
                                          "ZDSPLogicPhysicalIOCardComponent"};

    const auto ids =
        ZDefinitionLibraryManager::zgetInstance().zgetDefinitionIDList(ZDefinitionLibraryManager::dspLibraryKind);
    ASSERT_GE(ids.size(), 20);
    for (int id : ids)
    {
        const auto found = classes.find(id);
        ASSERT_NE(found, classes.end()) << id;
        EXPECT_TRUE(moduleClasses.contains(found->second)) << id << " " << found->second;

        auto* definition = dynamic_cast<ZDSPModuleDefinition*>(definitionSeenBy(id));
        ASSERT_NE(definition, nullptr) << id;
        EXPECT_EQ(definition->ZgetID(), id);
        // Analog and network I/O modules get the factory's I/O module classes.
        if (definition->ZisPhysicalIO() && !definition->ZisHidden() && definition->ZgetCategory1() != "HIDDEN")
        {
            EXPECT_TRUE(found->second == "ZDSPAudioIOModuleComponent") << id;
        }
        if (definition->ZisNetworkIO() && definition->ZgetCategory1() != "HIDDEN")
        {
            EXPECT_TRUE(found->second == "ZDSPNetworkIOModuleComponent") << id;
        }
    }
}

TEST_F(CatalogueObjectIDs, IOBoardsAreCardIdsOfTheFactory)
{
    const auto classes = goldenClasses();
    const auto ids =
        ZDefinitionLibraryManager::zgetInstance().zgetDefinitionIDList(ZDefinitionLibraryManager::ioBoardLibraryKind);
    ASSERT_GE(ids.size(), 8);
    for (int id : ids)
    {
        const auto found = classes.find(id);
        ASSERT_NE(found, classes.end()) << id;
        EXPECT_EQ(found->second, "ZDeviceIOCard") << id;
        auto* board = dynamic_cast<ZIOBoardDefinition*>(definitionSeenBy(id));
        ASSERT_NE(board, nullptr) << id;
        // The module standing for the card in a schematic is one of the factory's card modules.
        if (board->ZgetCardModuleID() != ZIOBoardDefinition::noCardModule)
        {
            const auto module = classes.find(board->ZgetCardModuleID());
            ASSERT_NE(module, classes.end()) << id;
            EXPECT_TRUE(module->second.endsWith("PhysicalIOCardComponent")) << id << " " << module->second;
        }
    }
}
