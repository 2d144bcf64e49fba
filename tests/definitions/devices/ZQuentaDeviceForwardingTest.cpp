/*
 * Checks the getters of a Quenta device that forward to its device model and processor. With
 * neither present they return fixed values. With the built-in catalogues loaded into the shared
 * manager, device 700800 reports its model's proxy, network view, firmware and card type values
 * and its processor's figures.
 */
#include "DefinitionTestSupport.h"
#include "support/ZLogCapture.h"

#include "definitions/ZDefinitionLibraryManager.h"
#include "definitions/devices/ZDeviceProcessorDefinition.h"
#include "definitions/devices/ZQuentaDeviceDefinition.h"

#include <gtest/gtest.h>

// Without a device model or a processor the forwarding getters give their defaults.
TEST(ZQuentaDeviceForwarding, DefaultsWithoutModelAndProcessor)
{
    ZLogCapture log;
    // The capture collects any lookup warning from reading this entry; the checks below expect the
    // device to have no model or processor.
    ZReadDefinition<ZQuentaDeviceDefinition> read("<DEFINITION ID=\"4500001\" NAME=\"Lone\" BOOT_ID=\"0x7777\"/>");
    const auto& device = read.definition;
    // Without a model, the card type lookup gives 9999999 and the network view 410000 rather than
    // 0, and without a processor the core count stays at one. Each figure in the list below is 0.
    EXPECT_EQ(device.ZgetIOBoardIdForCardType(0), 9999999);
    EXPECT_EQ(device.ZgetProxyObjectID(), 0);
    EXPECT_EQ(device.ZgetNetworkViewObjectID(), 410000);
    EXPECT_EQ(device.ZgetCPUFirmware(), "");
    EXPECT_EQ(device.ZgetAnalogFirmware(), "");
    EXPECT_EQ(device.ZgetNumDspCores(), 1);
    const int figures[] = {device.ZgetMaxMips(),      device.ZgetMaxMemory(0),    device.ZgetMaxAudioIO(),
                           device.ZgetMaxNetworkIO(), device.ZgetMaxReservedIO(), device.ZgetMaxLogicIO(),
                           device.ZgetMaxControlIO(), device.ZgetMaxTriggerIO(),  device.ZgetHWModuleID(),
                           device.ZgetSysModuleID(),  device.ZgetCPUModuleID()};
    for (int figure : figures)
        EXPECT_EQ(figure, 0);
    EXPECT_TRUE(device.ZgetSampleRates().isEmpty());
}

// A main-family entry forwards what its family and its processor say.
TEST(ZQuentaDeviceForwarding, ForwardsFromTheCatalogueEntries)
{
    auto& manager = ZDefinitionLibraryManager::zgetInstance();
    // Starts from empty libraries so that only the built-in catalogues are present, and clears
    // them at the end because the manager is shared across tests.
    manager.zclearAllLibraries();
    {
        // The log capture covers only the catalogue load.
        ZLogCapture log;
        manager.zloadBuiltInCatalogues();
    }
    auto* device = dynamic_cast<ZQuentaDeviceDefinition*>(manager.ZgetDefinition(700800));
    ASSERT_NE(device, nullptr);
    ASSERT_NE(device->ZgetDeviceModel(), nullptr);
    ASSERT_NE(device->ZgetProcessor(), nullptr);
    EXPECT_EQ(device->ZgetProxyObjectID(), 300007);
    EXPECT_EQ(device->ZgetNetworkViewObjectID(), 410008);
    EXPECT_EQ(device->ZgetCPUFirmware(), "quenta_dsp.zfw");
    EXPECT_EQ(device->ZgetIOBoardIdForCardType(0), 600001);
    // Processor figures are compared with the processor's own getters rather than with fixed
    // numbers.
    EXPECT_EQ(device->ZgetNumDspCores(), device->ZgetProcessor()->ZgetNumDspCores());
    EXPECT_EQ(device->ZgetMaxMips(), device->ZgetProcessor()->ZgetMaxMips());
    EXPECT_EQ(device->ZgetMaxAudioIO(), device->ZgetProcessor()->ZgetMaxAudioIO());
    EXPECT_EQ(device->ZgetSampleRates(), device->ZgetProcessor()->ZgetSampleRates());
    manager.zclearAllLibraries();
}
