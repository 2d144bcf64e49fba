/*
 * Loads the built-in definition catalogues through a fixture and checks their cross-references.
 * Device entries of both families must name processors, cards, models and protocols that resolve.
 * Device models must match their boot ids and stay within fixed object-id ranges. The logic blocks
 * must have the expected count, names, parameters, choices and points. Seed schematic names are
 * collected from the device entries and printed.
 */
#include "DefinitionTestSupport.h"
#include "LoadedCataloguesFixture.h"

#include "definitions/ZDefinitionLibraryManager.h"
#include "definitions/core/DefinitionXml.h"
#include "definitions/devices/ZDeviceModelDefinition.h"
#include "definitions/devices/ZDeviceProcessorDefinition.h"
#include "definitions/devices/ZIOBoardDefinition.h"
#include "definitions/devices/ZOstrelDeviceDefinition.h"
#include "definitions/devices/ZQuentaDeviceDefinition.h"
#include "definitions/dsp/ZCTLParameterDefinition.h"
#include "definitions/dsp/ZDSPModuleDefinition.h"

#include <gtest/gtest.h>

#include <iostream>

namespace
{
using Manager = ZDefinitionLibraryManager;

// isCard looks the name up in the I/O board library and accepts it only when the entry found is a
// ZIOBoardDefinition.
class BuiltInCatalogues : public ZLoadedCataloguesFixture
{
protected:
    bool isCard(const juce::String& name)
    {
        return dynamic_cast<ZIOBoardDefinition*>(
                   manager.zgetLibrary(Manager::ioBoardLibraryKind)->ZfindDefinitionByName(name)) != nullptr;
    }
};
} // namespace

// Every name an entry refers to is found: processors, I/O cards, hardware families, protocols and
// the classes of the families. The seed schematics the device entries name are listed for the
// schematic catalogue.
TEST_F(BuiltInCatalogues, EveryNameAnEntryRefersToIsFound)
{
    // Loading must succeed without a single load message; any lines are printed on failure.
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(loadLines.isEmpty()) << loadLines.joinIntoString("\n");

    // Collects child schematic names from both device families without duplicates.
    juce::StringArray seeds;
    const auto devices = all<ZQuentaDeviceDefinition>(Manager::quentaDeviceLibraryKind);
    EXPECT_GE(devices.size(), 9);
    for (auto* device : devices)
    {
        const auto name = device->ZgetName();
        if (device->ZgetProcessorName().isNotEmpty())
            EXPECT_NE(device->ZgetProcessor(), nullptr) << name;
        if (device->ZgetBootID() != 0)
            EXPECT_NE(device->ZgetDeviceModel(), nullptr) << name;
        if (device->ZgetMasterIOCard().isNotEmpty())
            EXPECT_TRUE(isCard(device->ZgetMasterIOCard())) << name;
        // For each slot, a fixed card and every token in the slot's type list must name a card.
        for (int slot = 0; slot < ZCardBasedDeviceDefinition::slotCount; ++slot)
        {
            if (device->ZgetFixedCard(slot).isNotEmpty())
                EXPECT_TRUE(isCard(device->ZgetFixedCard(slot))) << name << " slot " << slot;
            for (const auto& card : zsplitDefinitionTokens(device->ZgetSlotTypesForSlot(slot)))
                EXPECT_TRUE(isCard(card)) << name << " " << card;
        }
        for (const auto& card : zsplitDefinitionTokens(device->ZgetSlotTypes()))
            EXPECT_TRUE(isCard(card)) << name << " " << card;
        // Each hardcoded card id must resolve to a card, except entries equal to 999999, which are
        // skipped.
        for (int cardId : device->ZgetHardcodedCardIDs())
            if (cardId != 999999)
                EXPECT_NE(dynamic_cast<ZIOBoardDefinition*>(manager.ZgetDefinition(cardId)), nullptr) << name;
        // Each protocol id must be at least 2000000. Library 16 is checked only when it has been
        // loaded.
        if (device->ZgetCtlProtocolID() != ZCardBasedDeviceDefinition::noControlProtocol)
        {
            // The protocols' library is a later catalogue; its entries are checked once it is held.
            EXPECT_GE(device->ZgetCtlProtocolID(), 2000000) << name;
            if (manager.zgetLibrary(16) != nullptr)
                EXPECT_NE(manager.zgetLibrary(16)->ZfindDefinition(device->ZgetCtlProtocolID()), nullptr) << name;
        }
        if (device->ZgetChild().isNotEmpty())
            seeds.addIfNotAlreadyThere(device->ZgetChild());
    }

    for (auto* device : all<ZOstrelDeviceDefinition>(Manager::ostrelDeviceLibraryKind))
    {
        // Every Ostrel entry must have a non-zero compile type.
        EXPECT_NE(device->ZgetCompileType(), 0) << device->ZgetName();
        if (device->ZgetBootID() != 0)
            EXPECT_NE(device->ZgetDeviceModel(), nullptr) << device->ZgetName();
        if (device->ZgetChild().isNotEmpty())
            seeds.addIfNotAlreadyThere(device->ZgetChild());
    }

    for (auto* model : all<ZDeviceModelDefinition>(Manager::deviceModelLibraryKind))
    {
        // Looking up a model's own boot id must return that same model. Its proxy id must lie in
        // 300000 to 300016 and its network-view id in 410000 to 410012.
        EXPECT_EQ(manager.zgetDeviceModelDefinitionByBootID(model->ZgetBootID()), model) << model->ZgetName();
        EXPECT_GE(model->ZgetProxyObjectID(), 300000) << model->ZgetName();
        EXPECT_LE(model->ZgetProxyObjectID(), 300016) << model->ZgetName();
        EXPECT_GE(model->ZgetNetworkViewObjectID(), 410000) << model->ZgetName();
        EXPECT_LE(model->ZgetNetworkViewObjectID(), 410012) << model->ZgetName();
        // Card types with id 0 are skipped; any other id must resolve to a card.
        for (int cardType = 0; cardType < ZDeviceModelDefinition::cardTypeCount; ++cardType)
            if (int cardId = model->ZgetIOBoardIdForCardType(cardType); cardId != 0)
                EXPECT_NE(dynamic_cast<ZIOBoardDefinition*>(manager.ZgetDefinition(cardId)), nullptr);
        // A model name a unit reports finds a device entry of the main family.
        for (const auto& modelName : model->ZgetModelNames())
            EXPECT_NE(manager.ZgetDefinitionByName(modelName), nullptr) << modelName;
    }
    // The custom boot id must map to the model named GENERIC_DANTE_MODEL.
    auto* dante = manager.zgetDeviceModelDefinitionByBootID(ZCardBasedDeviceDefinition::customBootID);
    ASSERT_NE(dante, nullptr);
    EXPECT_EQ(dante->ZgetName(), "GENERIC_DANTE_MODEL");

    // Sorted case-sensitively and printed for inspection; only one seed name is required to be
    // present.
    seeds.sort(false);
    std::cout << "Seed schematics named by the device entries: " << seeds.joinIntoString(", ") << std::endl;
    EXPECT_TRUE(seeds.contains("QuentaDSP2CoreSchematic"));
}

// The logic blocks: their classes, points and the parameters the rows fix.
TEST_F(BuiltInCatalogues, LogicBlocks)
{
    // Exactly 60 blocks, each with an 8-character name and the same drag type.
    const auto blocks = all<ZDSPModuleDefinition>(Manager::ctlLibraryKind);
    ASSERT_EQ(blocks.size(), 60);
    for (auto* block : blocks)
    {
        EXPECT_EQ(block->ZgetName().length(), 8) << block->ZgetName();
        EXPECT_EQ(block->ZgetDragType(), "KorvelDSPTreeItem");
        for (int parameterId : block->getParameterIds())
        {
            auto* parameter = block->getParameter(parameterId);
            ASSERT_NE(dynamic_cast<ZCTLParameterDefinition*>(parameter), nullptr) << block->ZgetName();
            // Only parameter 4 of BEXVAR_C may have duplicate policy 0 and be a preset parameter;
            // every other parameter must be neither.
            const bool terminateByte = block->ZgetName() == "BEXVAR_C" && parameterId == 4;
            EXPECT_EQ(parameter->ZgetDuplicatePolicy() == 0, terminateByte) << block->ZgetName() << " " << parameterId;
            EXPECT_EQ(parameter->ZisPresetParameter(), terminateByte) << block->ZgetName() << " " << parameterId;
        }
    }

    auto* flipFlop = dynamic_cast<ZDSPModuleDefinition*>(manager.ZgetDefinitionByName("LFLIPF_C"));
    ASSERT_NE(flipFlop, nullptr);
    // Parameter ids skip 3, so asking for 3 gives null.
    EXPECT_EQ(flipFlop->getParameterIds(), juce::Array<int>({0, 1, 2, 4}));
    EXPECT_EQ(flipFlop->getParameter(3), nullptr);
    EXPECT_EQ(flipFlop->getParameter(4)->ZgetModType(), 5);
    EXPECT_EQ(flipFlop->getPointLabel(1, 17, 0, 2), "Trigger");

    auto* andGate = dynamic_cast<ZDSPModuleDefinition*>(manager.ZgetDefinition(800100));
    ASSERT_NE(andGate, nullptr);
    // The input choices run from 2 up to 64, while the outputs offer only 1.
    EXPECT_EQ(andGate->ZgetInputChoices().getFirst(), 2);
    EXPECT_EQ(andGate->ZgetInputChoices().getLast(), 64);
    EXPECT_EQ(andGate->ZgetOutputChoices(), juce::Array<int>({1}));
    EXPECT_EQ(andGate->getDimensionCount(1, 17, 0), 1);
    EXPECT_EQ(andGate->getDimensionCount(2, 17, 1), 1);

    auto* tcp = dynamic_cast<ZDSPModuleDefinition*>(manager.ZgetDefinitionByName("BTCPIN_C"));
    ASSERT_NE(tcp, nullptr);
    // The choice texts are compared in order, and parameter 2 caps its raw value at 49151.
    EXPECT_EQ(tcp->getParameter(4)->ZgetChoiceTexts(), juce::StringArray({"10 sec", "1 min", "5 min", "Never"}));
    EXPECT_EQ(tcp->getParameter(2)->ZgetMaxRawValue(), 49151);
}
