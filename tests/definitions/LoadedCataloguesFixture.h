#pragma once

#include "DefinitionTestSupport.h"
#include "support/ZLogCapture.h"

#include "definitions/ZDefinitionLibraryManager.h"

#include <gtest/gtest.h>

// The manager with exactly the built-in catalogues loaded, emptied again afterwards; the lines the
// load logged are kept, less the two about the missing user catalogues.
class ZLoadedCataloguesFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        manager.zclearAllLibraries();
        ZLogCapture log(2);
        loaded = manager.zloadBuiltInCatalogues();
        loadLines = zwithoutMissingUserCatalogueLines(log.zmessages());
    }
    void TearDown() override { manager.zclearAllLibraries(); }

    // Every entry of a kind, as the class; a test fails for an entry of another class.
    template <typename DefinitionClass> juce::Array<DefinitionClass*> all(int kindNumber)
    {
        juce::Array<DefinitionClass*> definitions;
        for (int id : manager.zgetDefinitionIDList(kindNumber))
        {
            auto* definition = dynamic_cast<DefinitionClass*>(manager.zgetLibrary(kindNumber)->ZfindDefinition(id));
            EXPECT_NE(definition, nullptr) << id;
            if (definition != nullptr)
                definitions.add(definition);
        }
        return definitions;
    }

    ZDefinitionLibraryManager& manager = ZDefinitionLibraryManager::zgetInstance();
    bool loaded = false;
    juce::StringArray loadLines;
};
