/*
 * Tests the Dante device proxy before any network data reaches it, its factory row, and the
 * scripted proxy used by other tests. The proxy reads its input and output counts from its
 * identity when that identity is a ZDanteDeviceID, and falls back to zero otherwise. The scripted
 * proxy answers from public fields and records each configuration call as a line of text.
 */
#include "dante/ZDanteDeviceProxy.h"
#include "addressing/devices/ZDanteDeviceID.h"
#include "dante/DanteObjectFactoryRows.h"
#include "model/ZObjectFactory.h"
#include "support/ZScriptedDanteDeviceProxy.h"

#include <gtest/gtest.h>

#include <memory>

// With 4 inputs and 2 outputs, kind 2 with direction 0 gives 4 and with direction 1 gives 2; any
// other kind or direction gives 0. With no Dante data yet, the clock servo state is 6, channels
// are muted, transmit is disabled, and names, address and online state are empty or false.
TEST(ZDanteDeviceProxy, DefaultsBeforeTheDanteLayerFeedsIt)
{
    auto* id = new ZDanteDeviceID();
    id->ZsetNumInputs(4);
    id->ZsetNumOutputs(2);
    ZDanteDeviceProxy proxy(static_cast<ZDeviceID*>(id));
    EXPECT_EQ(proxy.ZgetNetworkViewGUIObjectID(), 410007);
    EXPECT_EQ(proxy.ZgetDeviceImageName(), "device_dante_png");
    EXPECT_EQ(proxy.ZgetIOCount(2, 0), 4);
    EXPECT_EQ(proxy.ZgetIOCount(2, 1), 2);
    EXPECT_EQ(proxy.ZgetIOCount(0, 0), 0);
    EXPECT_EQ(proxy.ZgetIOCount(2, 2), 0);
    EXPECT_EQ(proxy.ZgetDanteClockServoState(), 6);
    EXPECT_TRUE(proxy.ZgetDanteTransmitChannelMuteState(0));
    EXPECT_TRUE(proxy.ZgetDanteReceiveChannelMuteState(0));
    EXPECT_FALSE(proxy.ZgetDanteTransmitChannelEnableState(0));
    EXPECT_EQ(proxy.ZgetDanteTransmitChannelName(0), "");
    EXPECT_EQ(proxy.ZgetDanteDeviceIp(0), "");
    EXPECT_FALSE(proxy.ZgetDanteInterfaceOnline(0));

    // Another kind of identity counts as none.
    ZDanteDeviceProxy plain(new ZDeviceID());
    EXPECT_EQ(plain.ZgetDanteDeviceID(), nullptr);
    EXPECT_EQ(plain.ZgetIOCount(2, 0), 0);
}

TEST(ZDanteDeviceProxy, FactoryRow)
{
    // Registering the Dante rows is what makes id 300006 findable and buildable.
    zregisterDanteObjectFactoryRows();
    ZObjectFactoryRow row;
    ASSERT_TRUE(zfindObjectFactoryRow(300006, row));
    EXPECT_EQ(row.className, "ZDanteDeviceProxy");
    std::unique_ptr<ZBaseObject> object(
        ZBaseObject::ZcreateObject(300006, nullptr, ZObjectSource(static_cast<ZDeviceID*>(new ZDanteDeviceID()))));
    auto* proxy = dynamic_cast<ZDanteDeviceProxy*>(object.get());
    ASSERT_NE(proxy, nullptr);
    EXPECT_NE(proxy->ZgetDanteDeviceID(), nullptr);
}

TEST(ZScriptedDanteDeviceProxy, ScriptsAnswersAndRecordsCommands)
{
    // Arguments are name, then input and output counts, so outputs read back as 3. A transmit name
    // past the end of the list gives an empty string. Commands are recorded with their arguments
    // as text, with true written as 1.
    ZScriptedDanteDeviceProxy proxy("Stage", 2, 3);
    proxy.transmitNames = {"01", "02", "03"};
    EXPECT_EQ(proxy.ZgetIOCount(2, 1), 3);
    EXPECT_EQ(proxy.ZgetDanteTransmitChannelName(2), "03");
    EXPECT_EQ(proxy.ZgetDanteTransmitChannelName(3), "");
    proxy.ZconfigConnectDeviceReceiveChannel(1, "Other", "05");
    proxy.ZconfigSetDeviceTransmitChannelMute(0, true);
    EXPECT_EQ(proxy.commands, juce::StringArray({"ZconfigConnectDeviceReceiveChannel 1 Other 05",
                                                 "ZconfigSetDeviceTransmitChannelMute 0 1"}));
}
