/*
 * Tests how a ZBaseDevice, mixed into a named component, maps to found physical devices registered
 * in the ZPhysicalDeviceManager singleton. Mapping adds status listeners and, for Dante-capable
 * devices, Dante and Dante config listeners. Remapping, unmapping, a failed map and removing the
 * found device all take these listeners off again. Further tests cover the control IP id derived
 * from address text, the defaults answered while unmapped, logging of bad Dante interface numbers,
 * and which devices receive Dante commands. Each found device a test adds is removed in TearDown,
 * so the singleton carries nothing into the next test.
 */
#include "DevicesTestSupport.h"

#include "../network_view/NetworkViewTestSupport.h"
#include "dante/ZDanteDeviceProxy.h"
#include "devices/ZBaseDevice.h"
#include "network_view/devices/ZDantePhysicalDevice.h"
#include "network_view/devices/ZPhysicalDeviceManager.h"
#include "support/ZLogCapture.h"
#include "support/ZScriptedDanteDeviceProxy.h"

#include <gtest/gtest.h>

namespace
{
// ZBaseDevice is combined with ZNamedComponent so it can be built on its own; the constructors are
// inherited, including the one taking a found device.
class TestBaseDevice : public ZNamedComponent, public ZBaseDevice
{
public:
    using ZBaseDevice::ZBaseDevice;
};

// Found devices held by the manager for one test, removed again at its end.
class BaseDeviceTest : public ::testing::Test
{
protected:
    void SetUp() override { zregisterDevicesTestRows(); }
    // Removes the found devices before clearing the proxies they were built from, so no registered
    // device outlives its proxy.
    void TearDown() override
    {
        for (auto id : added)
            ZPhysicalDeviceManager::ZgetInstance()->ZremoveDeviceByID(id);
        proxies.clear();
    }

    // Builds a found device over a fresh test proxy named "Found" plus the id in decimal. It is
    // optionally a ZDantePhysicalDevice or given a scripted Dante proxy, and is registered under
    // the id.
    ZPhysicalDevice* addFound(juce::int64 id, bool dante = false, bool withDanteProxy = false)
    {
        auto* proxy = proxies.add(zmakeTestProxy(id, "Found " + juce::String(id)));
        ZObjectSource source;
        source.object = proxy;
        ZPhysicalDevice* device = dante ? new ZDantePhysicalDevice(source) : new ZPhysicalDevice(source);
        device->ZobjectInitialize();
        if (withDanteProxy)
            device->ZsetDanteProxy(danteProxies.add(new ZScriptedDanteDeviceProxy("dante" + juce::String(id), 4, 4)));
        EXPECT_TRUE(ZPhysicalDeviceManager::ZgetInstance()->ZaddDevice(id, device));
        added.add(id);
        return device;
    }

    juce::Array<juce::int64> added;
    juce::OwnedArray<ZDeviceProxy> proxies;
    juce::OwnedArray<ZScriptedDanteDeviceProxy> danteProxies;
};
} // namespace

TEST_F(BaseDeviceTest, MappingKeepsOneListenerEntryAndTheDanteListsOnlyForDanteDevices)
{
    auto* plain = addFound(0x101);
    auto* dante = addFound(0x102, true);
    auto* companion = addFound(0x103, false, true);
    TestBaseDevice device;

    struct Case
    {
        ZPhysicalDevice* found;
        juce::uint64 id;
        int danteEntries;
    };
    // Three kinds of found device: a plain one, a Dante device type, and a plain one given a Dante
    // proxy; the last two count as Dante capable.
    for (const auto& c : {Case{plain, 0x101, 0}, Case{dante, 0x102, 1}, Case{companion, 0x103, 1}})
    {
        ASSERT_TRUE(device.ZmapToPhysicalDevice(c.id));
        ASSERT_TRUE(device.ZmapToPhysicalDevice(c.id)); // twice: still one entry
        EXPECT_TRUE(device.ZisMapped());
        EXPECT_EQ(device.ZgetMappedPhysicalID(), c.id);
        EXPECT_EQ(c.found->ZgetStatusListenerCount(), 1);
        EXPECT_EQ(c.found->ZgetDanteListenerCount(), c.danteEntries);
        EXPECT_EQ(c.found->ZgetDanteConfigListenerCount(), c.danteEntries);
        EXPECT_EQ(device.ZisMappedDeviceDanteCapable(), c.danteEntries == 1);
    }
    // Remapping left the earlier devices.
    EXPECT_EQ(plain->ZgetStatusListenerCount(), 0);
    EXPECT_EQ(dante->ZgetDanteListenerCount(), 0);

    // Unmapping takes both the status and Dante listeners off the last mapped device.
    EXPECT_TRUE(device.ZunmapPhysicalDevice());
    EXPECT_FALSE(device.ZisMapped());
    EXPECT_EQ(companion->ZgetStatusListenerCount(), 0);
    EXPECT_EQ(companion->ZgetDanteListenerCount(), 0);

    // An unknown id leaves the device unmapped, the earlier mapping undone.
    ASSERT_TRUE(device.ZmapToPhysicalDevice(0x101));
    EXPECT_FALSE(device.ZmapToPhysicalDevice(0x999));
    EXPECT_FALSE(device.ZisMapped());
    // The recorded id drops to 0, not to the unknown id asked for.
    EXPECT_EQ(device.ZgetMappedPhysicalID(), 0u);
    EXPECT_EQ(plain->ZgetStatusListenerCount(), 0);
}

TEST_F(BaseDeviceTest, AFoundDeviceDestroyedFirstLeavesItsDesignedDevicesUnmapped)
{
    addFound(0x201);
    TestBaseDevice first, second;
    ASSERT_TRUE(first.ZmapToPhysicalDevice(0x201));
    ASSERT_TRUE(second.ZmapToPhysicalDevice(0x201));
    // Removing the found device through the manager unmaps both devices mapped to it. Its id is
    // taken off the list so TearDown does not remove it twice.
    ASSERT_TRUE(ZPhysicalDeviceManager::ZgetInstance()->ZremoveDeviceByID(0x201));
    added.removeFirstMatchingValue(0x201);
    EXPECT_FALSE(first.ZisMapped());
    EXPECT_FALSE(second.ZisMapped());
    EXPECT_EQ(first.ZgetMappedPhysicalDevice(), nullptr);
}

TEST_F(BaseDeviceTest, ConstructionWithAFoundDeviceMapsAtOnce)
{
    auto* found = addFound(0x301);
    TestBaseDevice device(found);
    EXPECT_TRUE(device.ZisMapped());
    EXPECT_EQ(device.ZgetMappedPhysicalID(), 0x301u);
    EXPECT_EQ(found->ZgetStatusListenerCount(), 1);
    // The name is the proxy's, with 0x301 written in decimal as 769.
    EXPECT_EQ(device.ZgetMappedDeviceName(), "Found 769");
}

TEST_F(BaseDeviceTest, ControlIPIdFollowsTheAddressText)
{
    struct Case
    {
        const char* text;
        juce::uint64 id;
    };
    // The low four bytes hold the address octets, 0xC0A80114 for 192.168.1.20. Short, out of range
    // or trailing text leaves them 0 but keeps the high part, and empty text gives 0 altogether.
    // The text itself is stored as given in every case.
    const Case cases[] = {{"192.168.1.20", 0x0F000000C0A80114ull},
                          {"192.168.1", 0x0F00000000000000ull},
                          {"300.1.1.1", 0x0F00000000000000ull},
                          {"1.2.3.4x", 0x0F00000000000000ull},
                          {"", 0}};
    TestBaseDevice device;
    for (const auto& c : cases)
    {
        ASSERT_TRUE(device.ZsetMappedControlIP(c.text));
        EXPECT_EQ(device.ZgetControlIPID(), c.id) << c.text;
        EXPECT_EQ(device.ZgetMappedControlIP(), juce::String(c.text));
    }
    device.ZsetMappedControlIP("10.0.0.1");
    // Clearing resets the id to 0 and reports no control IP.
    EXPECT_TRUE(device.ZclearMappedControlIP());
    EXPECT_EQ(device.ZgetControlIPID(), 0u);
    EXPECT_FALSE(device.ZhasMappedControlIP());
}

TEST_F(BaseDeviceTest, WithNothingMappedEveryAnswerIsItsDefault)
{
    // With nothing mapped, queries fall back to fixed defaults: transmit mute reads true, and the
    // compile, validate and go-online steps all report success.
    TestBaseDevice device;
    EXPECT_FALSE(device.ZisMappedDeviceOnline());
    EXPECT_EQ(device.ZgetDeviceImageName(), "device_default_png");
    EXPECT_EQ(device.ZgetManufacturerName(), "Unknown");
    EXPECT_TRUE(device.ZgetModelName().isEmpty());
    EXPECT_EQ(device.ZgetNetworkViewGUIObjectID(), 410000);
    EXPECT_EQ(device.ZgetIOPointCount(2, 0), 0);
    EXPECT_FALSE(device.ZgetCachedOnlineState());
    EXPECT_FALSE(device.ZgetDanteInterfaceOnline(0));
    EXPECT_EQ(device.ZgetDanteInterfaceSpeed(1), 0);
    EXPECT_TRUE(device.ZgetDanteDeviceIp(0).isEmpty());
    EXPECT_TRUE(device.ZgetDanteDeviceMac(0).isEmpty());
    EXPECT_TRUE(device.ZgetDanteTransmitChannelName(0).isEmpty());
    EXPECT_TRUE(device.ZgetDanteReceiveConnectionName(0).isEmpty());
    EXPECT_EQ(device.ZgetDanteReceiveChannelCount(), 0);
    EXPECT_TRUE(device.ZgetDanteTransmitChannelMuteState(0));
    EXPECT_EQ(device.ZgetMappedProxyPhysicalID(), 0u);
    ZGenericCompileOutputs outputs;
    EXPECT_TRUE(device.ZgenericCompileDevice(outputs));
    int status = 0;
    juce::String message;
    EXPECT_TRUE(device.ZvalidateBeforeSave(status, message));
    EXPECT_TRUE(device.ZgoOnline(status, message));
}

TEST_F(BaseDeviceTest, AnInterfaceNumberOtherThanZeroOrOneIsLoggedWithTheOperationsName)
{
    // While mapped to a Dante device, only interfaces 0 and 1 are accepted; 2, -1 and 5 each
    // return a default and log the operation's name with the number.
    auto* found = addFound(0x401, true);
    TestBaseDevice device;
    ASSERT_TRUE(device.ZmapToPhysicalDevice(0x401));
    juce::ignoreUnused(found);
    ZLogCapture log;
    EXPECT_EQ(device.ZgetDanteInterfaceSpeed(2), 0);
    EXPECT_FALSE(device.ZgetDanteInterfaceOnline(-1));
    EXPECT_TRUE(device.ZgetDanteDeviceGateway(5).isEmpty());
    const auto lines = log.zmessages();
    EXPECT_TRUE(lines.contains("ZBaseDevice->ZgetDanteInterfaceSpeed: Invalid interface Number 2"));
    EXPECT_TRUE(lines.contains("ZBaseDevice->ZgetDanteInterfaceOnline: Invalid interface Number -1"));
    EXPECT_TRUE(lines.contains("ZBaseDevice->ZgetDanteDeviceGateway: Invalid interface Number 5"));
}

TEST_F(BaseDeviceTest, DanteCommandsReachOnlyDanteCapableDevices)
{
    // 0x501 has no Dante proxy, so the first label command reaches nothing. After remapping to
    // 0x502, the label and mute commands reach its scripted proxy, two in all.
    addFound(0x501);
    addFound(0x502, false, true);
    auto* scripted = danteProxies.getLast();
    TestBaseDevice device;
    ASSERT_TRUE(device.ZmapToPhysicalDevice(0x501));
    device.ZconfigSetDanteTransmitChannelLabel(0, "L");
    ASSERT_TRUE(device.ZmapToPhysicalDevice(0x502));
    device.ZconfigSetDanteTransmitChannelLabel(1, "R");
    device.ZconfigSetDanteTransmitChannelMute(1, true);
    EXPECT_EQ(scripted->commands.size(), 2);
}
