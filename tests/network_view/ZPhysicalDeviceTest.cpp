/*
 * Tests ZPhysicalDevice and several subclasses: what they read from their proxy, how their
 * listener lists behave, and how proxy action messages become listener callbacks. It also covers
 * how Dante answers and commands route through an attached Dante proxy, and which factory row
 * creates each device kind. Most tests call actionListenerCallback directly through deliver, so
 * callbacks happen before the call returns. A few tests send through the proxy and run the JUCE
 * message loop instead. Recording listeners turn each callback into a text line, and the expected
 * arrays fix both which callbacks happen and their order.
 */
#include "NetworkViewTestSupport.h"

#include "addressing/devices/ZDanteDeviceID.h"
#include "addressing/devices/ZQuentaDeviceID.h"
#include "model/ZObjectFactory.h"
#include "network_view/NetworkViewObjectFactoryRows.h"
#include "network_view/devices/ZDantePhysicalDevice.h"
#include "network_view/devices/ZFacetaPhysicalDevice.h"
#include "network_view/devices/ZIP232PhysicalDevice.h"
#include "network_view/devices/ZKintoRanvelPhysicalDevice.h"
#include "network_view/devices/ZOstrelDSPPhysicalDevice.h"
#include "network_view/devices/ZOstrelMiniPhysicalDevice.h"
#include "network_view/devices/ZOstrelPCPhysicalDevice.h"
#include "network_view/devices/ZOstrelSMPhysicalDevice.h"
#include "network_view/devices/ZOstrelTouchPhysicalDevice.h"
#include "network_view/devices/ZQuentaControlPhysicalDevice.h"
#include "network_view/devices/ZQuentaKintoIOPhysicalDevice.h"
#include "network_view/devices/ZVendralDSPPhysicalDevice.h"
#include "proxies/ostrel/ZOstrelDeviceProxy.h"
#include "proxies/quenta/ZQuentaDSPDeviceProxy.h"
#include "support/ZLogCapture.h"
#include "support/ZMessageLoop.h"
#include "support/ZScriptedDanteDeviceProxy.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Delivers the proxy's action message now, as the message loop would.
void deliver(ZPhysicalDevice& device, const juce::String& message)
{
    // Bypasses the message queue, so every listener line is written before deliver returns.
    device.actionListenerCallback(message);
}
} // namespace

TEST(ZPhysicalDevice, TakesNameSizeAndOnlineFromItsProxy)
{
    std::unique_ptr<ZDeviceProxy> proxy(zmakeTestProxy(5, "Rack A"));
    // Online is set on the proxy before the device exists, and the device reports it from the
    // start.
    proxy->ZsetOnlineState(true);
    ZPhysicalDevice device(proxy.get());
    EXPECT_EQ(device.ZgetName(), "Rack A");
    // 200 by 300 is what the base device reports; the Ostrel device below reports its own size.
    EXPECT_EQ(device.ZgetWidth(), 200);
    EXPECT_EQ(device.ZgetHeight(), 300);
    EXPECT_TRUE(device.ZisOnline());
    EXPECT_EQ(device.ZgetPhysicalID(), 5);
    EXPECT_EQ(device.ZgetModelName(), "MODEL");
    EXPECT_EQ(device.ZgetDeviceImageName(), "device_default_png");
    EXPECT_EQ(device.ZgetManufacturerName(), "Unknown");
    EXPECT_EQ(device.ZgetNetworkViewGUIObjectID(), 410000);
    // Initialisation leaves the name and size taken from the proxy unchanged.
    device.ZobjectInitialize();
    EXPECT_EQ(device.ZgetName(), "Rack A");
    EXPECT_EQ(device.ZgetHeight(), 300);

    // Built from an empty ZObjectSource, the device has no proxy. Its ids and status read 0, its
    // identity pointer is null and the image falls back to the default.
    ZPhysicalDevice bare(ZObjectSource{});
    EXPECT_EQ(bare.ZgetPhysicalID(), 0);
    EXPECT_EQ(bare.ZgetDeviceStatus(), 0);
    EXPECT_EQ(bare.ZgetDeviceID(), nullptr);
    EXPECT_EQ(bare.ZgetDeviceImageName(), "device_default_png");
    EXPECT_EQ(bare.ZgetIOCount(2, 0), 0);
    // With no proxy, a load start leaves the status at 0. In the next test, a proxied device moves
    // to 3.
    bare.ZmarkLoadStarted();
    EXPECT_EQ(bare.ZgetDeviceStatus(), 0);
}

TEST(ZPhysicalDevice, ListenerListsHoldEachListenerOnceAndNoNull)
{
    std::unique_ptr<ZDeviceProxy> proxy(zmakeTestProxy(1, "Unit"));
    ZPhysicalDevice device(proxy.get());
    juce::StringArray log;
    ZRecordingStatusListener status(log, "s");
    ZRecordingDanteListener dante;
    device.ZaddPhysicalDeviceStatusListener(&status);
    // A repeated add and a null add are both ignored, so each list ends with one entry.
    device.ZaddPhysicalDeviceStatusListener(&status);
    device.ZaddPhysicalDeviceStatusListener(nullptr);
    device.ZaddPhysicalDanteDeviceStatusListener(&dante);
    device.ZaddPhysicalDanteDeviceStatusListener(&dante);
    device.ZaddPhysicalDanteDeviceStatusListener(nullptr);
    // The config list is separate from the Dante status list, so the same object counts once in
    // each.
    device.ZaddDanteConfigListener(&dante);
    device.ZaddDanteConfigListener(nullptr);
    EXPECT_EQ(device.ZgetStatusListenerCount(), 1);
    EXPECT_EQ(device.ZgetDanteListenerCount(), 1);
    EXPECT_EQ(device.ZgetDanteConfigListenerCount(), 1);
    device.ZremovePhysicalDeviceStatusListener(&status);
    device.ZremovePhysicalDanteDeviceStatusListener(&dante);
    device.ZremoveDanteConfigListener(&dante);
    // One removal per list empties all three.
    EXPECT_EQ(
        device.ZgetStatusListenerCount() + device.ZgetDanteListenerCount() + device.ZgetDanteConfigListenerCount(), 0);
}

TEST(ZPhysicalDevice, DestructionTellsStatusListenersLastFirstAndLetsGoOfProxies)
{
    std::unique_ptr<ZDeviceProxy> proxy(zmakeTestProxy(1, "Unit"));
    ZScriptedDanteDeviceProxy danteProxy("Card");
    juce::StringArray log;
    ZRecordingStatusListener first(log, "first"), second(log, "second"), third(log, "third");
    {
        ZPhysicalDevice device(proxy.get());
        // A Dante proxy is attached so the test also covers detaching it on destruction.
        device.ZsetDanteProxy(&danteProxy);
        device.ZaddPhysicalDeviceStatusListener(&first);
        device.ZaddPhysicalDeviceStatusListener(&second);
        device.ZaddPhysicalDeviceStatusListener(&third);
        // A listener that leaves during its own call, as a mapped designed device does.
        second.onDeleted = [&](ZPhysicalDevice* d) { d->ZremovePhysicalDeviceStatusListener(&second); };
        // Third removes itself as well. First does not remove itself, and it still gets its call.
        third.onDeleted = [&](ZPhysicalDevice* d) { d->ZremovePhysicalDeviceStatusListener(&third); };
        // Starts the record empty just before the device goes out of scope.
        log.clear();
    }
    // Deletion is reported from the last added listener to the first. A listener removing itself
    // mid-walk does not cause the next one to be skipped.
    EXPECT_EQ(log, juce::StringArray({"third deleted", "second deleted", "first deleted"}));
    // Neither proxy reaches the destroyed device any more.
    proxy->zsendActionCode(1);
    // Both proxies post after the device is gone, and the loop then delivers anything queued.
    // Nothing may reach the freed device.
    danteProxy.zsendDanteChangeMessage(21, 0);
    zrunMessageLoopFor(50);
}

TEST(ZPhysicalDevice, ActionMessagesReachTheStatusListeners)
{
    std::unique_ptr<ZDeviceProxy> proxy(zmakeTestProxy(1, "Unit"));
    ZPhysicalDevice device(proxy.get());
    juce::StringArray log;
    ZRecordingStatusListener listener(log, "s");
    device.ZaddPhysicalDeviceStatusListener(&listener);

    deliver(device, "b"); // status 0 equals the cached value
    // Link state 1 differs from the cached 0, so the next "b" reports status 1 once. The repeated
    // "b" sees no change and adds nothing.
    proxy->ZsetLinkState(1);
    deliver(device, "b");
    deliver(device, "b");
    proxy->ZsetOnlineState(true);
    deliver(device, "c");
    deliver(device, "O");
    // From "c" through "i", seven codes yield five lines, so not every code produces a callback.
    // The expected log fixes the exact sequence.
    for (auto* code : {"e", "f", "g", "h", "i"})
        deliver(device, code);
    proxy->ZsetDeviceName("Renamed");
    // The rename reaches ZgetName but adds no listener line.
    deliver(device, "d");
    EXPECT_EQ(device.ZgetName(), "Renamed");
    EXPECT_EQ(log, juce::StringArray({"s status 1", "s online 1", "s state", "s flags", "s progress", "s progress"}));

    // Through the real message path.
    log.clear();
    // This time the proxy posts code 1 through the message queue, so the loop runs until the line
    // arrives.
    proxy->ZsetLinkState(2);
    proxy->zsendActionCode(1);
    EXPECT_TRUE(zrunMessageLoopUntil([&] { return log.size() == 1; }, 5000));
    // Link state 2 is new, so exactly one status line is recorded.
    EXPECT_EQ(log[0], "s status 2");
    device.ZremovePhysicalDeviceStatusListener(&listener);
}

TEST(ZPhysicalDevice, MarkLoadStartedTellsNoListener)
{
    std::unique_ptr<ZDeviceProxy> proxy(zmakeTestProxy(1, "Unit"));
    ZPhysicalDevice device(proxy.get());
    juce::StringArray log;
    ZRecordingStatusListener listener(log, "s");
    device.ZaddPhysicalDeviceStatusListener(&listener);
    // Sets both the device status and the proxy's link state to 3 without calling any listener.
    device.ZmarkLoadStarted();
    EXPECT_EQ(device.ZgetDeviceStatus(), 3);
    EXPECT_EQ(proxy->ZgetLinkState(), 3);
    zrunMessageLoopFor(50); // the proxy's "b" comes back
    // The returning message finds the status already at 3, so nothing is recorded.
    EXPECT_TRUE(log.isEmpty());
    device.ZremovePhysicalDeviceStatusListener(&listener);
}

TEST(ZPhysicalDevice, DanteMessagesGoToDanteListenersOnlyWithADanteProxy)
{
    std::unique_ptr<ZDeviceProxy> proxy(zmakeTestProxy(1, "Unit"));
    ZScriptedDanteDeviceProxy card("Card", 2, 8);
    ZPhysicalDevice device(proxy.get());
    ZRecordingDanteListener dante;
    device.ZaddPhysicalDanteDeviceStatusListener(&dante);
    {
        ZLogCapture log;
        // With no Dante proxy attached, this Dante message is not passed to Dante listeners.
        deliver(device, "v@5");
        EXPECT_TRUE(dante.log.isEmpty());
        EXPECT_EQ(log.zmessages().size(), 1); // the inherited handler's line
    }

    juce::StringArray statusLog;
    ZRecordingStatusListener status(statusLog, "s");
    device.ZaddPhysicalDeviceStatusListener(&status);
    // Six transmit names make channel 5 exist. Receive channel 1 has a connection string and
    // channel 0 has none.
    card.transmitNames = {"t0", "t1", "t2", "t3", "t4", "t5"};
    card.transmitLabels = {"l0"};
    card.receiveNames = {"r0", "r1"};
    card.receiveConnections = {"", "05@Stage"};
    card.ZgetDanteDeviceID()->ZsetDanteVendorName("Maker");
    card.ZgetDanteDeviceID()->ZsetDanteModelName("Box");
    // Attaching the card is itself reported to status listeners.
    device.ZsetDanteProxy(&card);
    EXPECT_TRUE(device.ZhasDanteProxy());
    EXPECT_EQ(statusLog, juce::StringArray({"s dante proxy"}));
    device.ZaddDanteConfigListener(&dante);

    // Sixteen messages give sixteen lines in order. Paired codes such as "v@5" and "E@5" give the
    // same line with the confirmed flag 0 and then 1. The number after "@" appears as the channel,
    // and "w", with no "@", shows channel 0.
    for (auto* message :
         {"v@5", "E@5", "w", "F@0", "y@1", "G@1", "A@1", "I@0", "D@1", "K@1", "u", "p", "t", "L", "M", "N"})
        deliver(device, message);
    EXPECT_EQ(dante.log, juce::StringArray({"tx name 0 5 t5", "tx name 1 5 t5", "tx label 0 0 l0", "tx label 1 0 l0",
                                            "tx mute 0 1 1", "tx mute 1 1 1", "rx name 0 1 r1", "rx name 1 0 r0",
                                            "rx connection 0 1 05@Stage", "rx connection 1 1 05@Stage", "counts 2,8",
                                            "identity Card,Maker,Box", "configuration", "configuration",
                                            "configuration", "configuration"}));
    device.ZremovePhysicalDanteDeviceStatusListener(&dante);
    device.ZremoveDanteConfigListener(&dante);
    device.ZremovePhysicalDeviceStatusListener(&status);
}

TEST(ZPhysicalDevice, DanteInterfaceMessagesWalkTheInterfaces)
{
    // Built with only a name, then given two interfaces with a MAC, an IP and a speed each.
    ZScriptedDanteDeviceProxy card("Card");
    card.ZgetDanteDeviceID()->ZsetNumInterfaces(2);
    card.interfaceMacs = {"00-1D-C1-00-00-01", "00-1D-C1-00-00-02"};
    card.interfaceIPs = {"10.0.0.1", "10.0.0.2"};
    card.interfaceSpeeds = {1000, 100};
    // The device's own proxy is the Dante card, so Dante messages reach its listeners without
    // ZsetDanteProxy.
    ZDantePhysicalDevice device(&card);
    // Adds lines for the link and online callbacks that the base recorder does not override.
    struct Links : ZRecordingDanteListener
    {
        void ZdanteInterfaceLinkChanged(int i, bool flag, int speed) override
        {
            log.add("link " + juce::String(i) + " " + juce::String((int)flag) + " " + juce::String(speed));
        }
        void ZdanteDeviceOnlineChanged(ZPhysicalDevice*, bool isOnline) override
        {
            log.add("online " + juce::String((int)isOnline));
        }
    } listener;
    device.ZaddPhysicalDanteDeviceStatusListener(&listener);
    // Online is set before the messages so the final callback reports 1.
    card.ZsetOnlineState(true);
    // Three messages give five lines: an address line for each of the two interfaces (count 2,
    // then index), a link line for each with its speed, and one online line.
    for (auto* message : {"r", "s", "q"})
        device.actionListenerCallback(message);
    EXPECT_EQ(listener.log,
              juce::StringArray({"address 2 0 00-1D-C1-00-00-01 10.0.0.1", "address 2 1 00-1D-C1-00-00-02 10.0.0.2",
                                 "link 0 0 1000", "link 1 0 100", "online 1"}));
    device.ZremovePhysicalDanteDeviceStatusListener(&listener);
}

TEST(ZPhysicalDevice, DanteAnswersAndCommandsGoToTheAttachedDanteProxy)
{
    std::unique_ptr<ZDeviceProxy> proxy(zmakeTestProxy(1, "Unit"));
    ZScriptedDanteDeviceProxy card("Card", 4, 2);
    ZPhysicalDevice device(proxy.get());
    // Defaults without a Dante proxy.
    EXPECT_TRUE(device.ZgetDanteTransmitChannelMuteState(0));
    EXPECT_TRUE(device.ZgetDanteReceiveChannelMuteState(0));
    EXPECT_FALSE(device.ZgetDanteTransmitChannelEnableState(0));
    EXPECT_EQ(device.ZgetDanteClockServoState(), 6);
    EXPECT_EQ(device.ZgetDanteTransmitChannelCount(), 0);
    EXPECT_EQ(device.ZgetDanteDeviceName(), "");
    EXPECT_TRUE(device.ZgetDanteAvailableSampleRates().isEmpty());
    // Sent with no Dante proxy, so it is dropped: the card attached later never records it.
    device.ZconfigSetDeviceName("ignored");

    card.transmitLabels = {"Left", "Right"};
    card.interfaceIPs = {"10.0.0.5"};
    // Two speeds but one IP, so only interface 0's address and interface 1's speed are checked.
    card.interfaceSpeeds = {1000, 100};
    // From here on, answers come from the card: its name, the 4 receive and 2 transmit channels
    // given at construction, its labels, address and speed.
    device.ZsetDanteProxy(&card);
    EXPECT_EQ(device.ZgetDanteDeviceName(), "Card");
    EXPECT_EQ(device.ZgetDanteReceiveChannelCount(), 4);
    EXPECT_EQ(device.ZgetDanteTransmitChannelCount(), 2);
    EXPECT_EQ(device.ZgetDanteTransmitChannelLabel(1), "Right");
    EXPECT_EQ(device.ZgetDanteDeviceIp(0), "10.0.0.5");
    EXPECT_EQ(device.ZgetDanteInterfaceSpeed(1), 100);

    // Each command is forwarded to the card with its arguments and recorded as one line in call
    // order.
    device.ZconfigConnectDeviceReceiveChannel(3, "Stage", "07");
    device.ZconfigClearDeviceReceiveChannel(2);
    device.ZconfigSetDeviceReceiveChannelName(0, "Mic");
    device.ZconfigSetDeviceTransmitChannelLabel(1, "Out");
    device.ZconfigSetDeviceReceiveChannelMute(0, false);
    device.ZconfigSetDeviceTransmitChannelMute(1, true);
    device.ZconfigSetDeviceTransmitChannelEnable(1, true);
    device.ZconfigDeviceUnicastPerformance(1000, 16);
    device.ZconfigSetDeviceName("Card 2");
    device.ZsendDeviceIdentify();
    EXPECT_EQ(
        card.commands,
        juce::StringArray({"ZconfigConnectDeviceReceiveChannel 3 Stage 07", "ZconfigClearDeviceReceiveChannel 2",
                           "ZconfigSetDeviceReceiveChannelName 0 Mic", "ZconfigSetDeviceTransmitChannelLabel 1 Out",
                           "ZconfigSetDeviceReceiveChannelMute 0 0", "ZconfigSetDeviceTransmitChannelMute 1 1",
                           "ZconfigSetDeviceTransmitChannelEnable 1 1", "ZconfigDeviceUnicastPerformance 1000 16",
                           "ZconfigSetDeviceName Card 2", "ZsendDeviceIdentify"}));

    // Interface numbers other than 0 and 1 never reach the proxy.
    ZLogCapture log;
    // The card now holds a third speed, so the 0 below comes from the device's own interface
    // check, not from the proxy.
    card.interfaceSpeeds.add(7);
    EXPECT_EQ(device.ZgetDanteInterfaceSpeed(2), 0);
    EXPECT_EQ(device.ZgetDanteInterfaceSpeed(-1), 0);
    // The clock-state getter applies the same check on interfaces 0 and 1.
    EXPECT_EQ(device.ZgetDanteDeviceClockState(2), 0);
    EXPECT_EQ(log.zmessages(),
              juce::StringArray({"ZPhysicalDevice->ZgetDanteInterfaceSpeed: Invalid interface Number 2",
                                 "ZPhysicalDevice->ZgetDanteInterfaceSpeed: Invalid interface Number -1",
                                 "ZPhysicalDevice->ZgetDanteDeviceClockState: Invalid interface Number 2"}));
}

TEST(ZPhysicalDevice, NamedDanteCommandsNeedTheDanteDeviceID)
{
    std::unique_ptr<ZDeviceProxy> proxy(zmakeTestProxy(1, "Unit"));
    // A Dante proxy built from an empty source has no Dante device ID to take a name from.
    ZDanteDeviceProxy nameless(ZObjectSource{});
    ZPhysicalDevice device(proxy.get());
    device.ZsetDanteProxy(&nameless);
    ZLogCapture log;
    // Each named command logs one error and goes no further.
    device.ZconfigSetDeviceName("x");
    device.ZcleanupAndDisconnectDevice();
    device.ZconfigDeviceUnicastPerformance(1, 2);
    EXPECT_EQ(log.zmessages(),
              juce::StringArray({"ZDanteDeviceProxy->ZconfigSetDeviceName: Error getting Dante Device name.",
                                 "ZDanteDeviceProxy->ZcleanupAndDisconnectDevice: Error getting Dante Device name.",
                                 "ZDanteDeviceProxy->ZconfigDeviceUnicastPerformance: Error getting Dante Device "
                                 "name."}));
}

TEST(ZDantePhysicalDevice, AnswersFromItsOwnProxy)
{
    ZScriptedDanteDeviceProxy proxy("Amp", 2, 2);
    auto* id = proxy.ZgetDanteDeviceID();
    id->ZsetDanteVendorName("Maker");
    id->ZsetDanteProductVersion("4.2.1");
    // The proxy serves as both the device's proxy and its Dante source. ZhasDanteProxy therefore
    // stays false while Dante answers still work.
    ZDantePhysicalDevice device(&proxy);
    EXPECT_EQ(device.ZgetNetworkViewGUIObjectID(), 410007);
    EXPECT_EQ(device.ZgetManufacturerName(), "Maker");
    // Firmware version and detail both show the product version.
    EXPECT_EQ(device.ZgetFirmwareVersion(), "4.2.1");
    EXPECT_EQ(device.ZgetFirmwareVersionDetail(), "4.2.1");
    EXPECT_EQ(device.ZgetDanteTransmitChannelCount(), 2);
    EXPECT_FALSE(device.ZhasDanteProxy());

    // Unknown maker: the proxy's image; a known maker: the maker table's.
    id->ZsetDanteManufacturerId(0x1234);
    // 0x1234 is not in the maker table, so the image falls back to the proxy's.
    EXPECT_EQ(device.ZgetDeviceImageName(), "device_dante_png");
    id->ZsetDanteManufacturerId(0);
    // Zero is treated as unknown as well.
    EXPECT_EQ(device.ZgetDeviceImageName(), "device_dante_png");
    juce::int64 korvel = 0;
    // Packs the six characters of the maker name into an id with the first character in the lowest
    // byte. The loop starts at the last character and shifts each earlier one in below it.
    for (int i = 5; i >= 0; --i)
        korvel = (korvel << 8) | static_cast<juce::uint8>("Korvel"[i]);
    id->ZsetDanteManufacturerId(korvel);
    EXPECT_EQ(device.ZgetDeviceImageName(), "device_korvel_png");

    ZLogCapture log;
    // Both interface-indexed getters answer an index outside 0 and 1 with a default value and one
    // log line.
    EXPECT_EQ(device.ZgetDanteInterfaceFlags(2), 0);
    EXPECT_EQ(device.ZgetDanteDeviceClockStateName(3), "");
    EXPECT_EQ(log.zmessages(),
              juce::StringArray({"ZDanteDevice->ZgetDanteInterfaceFlags: Invalid interface Number 2",
                                 "ZPhysicalDevice->ZgetDanteDeviceClockStateName: Invalid interface Number 3"}));

    // Without a Dante proxy.
    std::unique_ptr<ZDeviceProxy> plain(zmakeTestProxy(1, "Plain"));
    // Over a non-Dante proxy, this kind falls back to "Unknown" and an empty Dante name.
    ZDantePhysicalDevice other(plain.get());
    EXPECT_EQ(other.ZgetManufacturerName(), "Unknown");
    EXPECT_EQ(other.ZgetDanteDeviceName(), "");
    ZDantePhysicalDevice none(ZObjectSource{});
    // With no proxy at all, the default image is used.
    EXPECT_EQ(none.ZgetDeviceImageName(), "device_default_png");
}

TEST(ZOstrelPhysicalDevice, UsbUpgradeProgressAndMaker)
{
    // The proxy is built on a fresh, empty identity.
    ZOstrelDeviceProxy proxy(new ZDeviceID());
    ZOstrelPhysicalDevice device(&proxy);
    // This kind reports 250 by 120 instead of the base 200 by 300, and a fixed maker name.
    EXPECT_EQ(device.ZgetWidth(), 250);
    EXPECT_EQ(device.ZgetHeight(), 120);
    EXPECT_EQ(device.ZgetManufacturerName(), "Korvel");
    EXPECT_FALSE(device.ZrequestWanDeviceInfo());
    juce::StringArray log;
    ZRecordingStatusListener listener(log, "s");
    device.ZaddPhysicalDeviceStatusListener(&listener);
    // Each message gives one usb line: "l" sets neither flag, "m" sets completed and "n" sets
    // failed.
    for (auto* message : {"l", "m", "n"})
        device.actionListenerCallback(message);
    EXPECT_EQ(log, juce::StringArray({"s usb 00", "s usb 10", "s usb 01"}));
    device.ZremovePhysicalDeviceStatusListener(&listener);
}

TEST(ZOstrelPhysicalDevice, ReportedDanteAddressesUntilADanteInterfaceIsAttached)
{
    // Only interface 1's settings are filled in; interface 0 keeps the identity's defaults.
    auto* identity = new ZQuentaDeviceID();
    ZDanteInterfaceSettings second;
    const juce::uint8 ip[] = {192, 168, 5, 20}, mask[] = {255, 255, 255, 0}, gateway[] = {192, 168, 5, 1};
    // Each address is four bytes copied into the settings arrays.
    std::copy(ip, ip + 4, second.ip);
    std::copy(mask, mask + 4, second.subnetMask);
    std::copy(gateway, gateway + 4, second.gateway);
    second.dhcp = 0;
    identity->ZsetDanteInterface(1, second);
    ZQuentaDSPDeviceProxy proxy(identity);
    ZScriptedDanteDeviceProxy card("Card");
    ZQuentaDSPPhysicalDevice device(&proxy);
    EXPECT_EQ(device.ZgetDanteDeviceIp(1), "192.168.5.20");
    EXPECT_EQ(device.ZgetDanteDeviceSubnetMask(1), "255.255.255.0");
    EXPECT_EQ(device.ZgetDanteDeviceGateway(1), "192.168.5.1");
    EXPECT_FALSE(device.ZgetDanteDeviceDHCP(1));
    // Interface 0 was never set and reports DHCP on.
    EXPECT_TRUE(device.ZgetDanteDeviceDHCP(0));
    {
        ZLogCapture log;
        // Index 2 is outside 0 and 1, so it yields an empty string and a log line.
        EXPECT_EQ(device.ZgetDanteDeviceIp(2), "");
        EXPECT_EQ(log.zmessages(),
                  juce::StringArray({"ZPhysicalDevice->ZgetDanteDeviceIp: Invalid interface Number 2"}));
    }

    card.interfaceIPs = {"10.1.1.1", "10.2.2.2"};
    device.ZsetDanteProxy(&card);
    // Once a Dante card is attached, its addresses replace the identity's: interface 1 now reads
    // the card's second IP.
    EXPECT_EQ(device.ZgetDanteDeviceIp(1), "10.2.2.2");
    EXPECT_FALSE(device.ZgetDanteDeviceDHCP(1));

    // Another family's identity reports nothing.
    std::unique_ptr<ZDeviceProxy> plain(zmakeTestProxy(1, "Plain"));
    // Built over a plain ZDeviceID rather than a ZQuentaDeviceID, so no stored interface settings
    // exist.
    ZOstrelPhysicalDevice other(plain.get());
    EXPECT_EQ(other.ZgetDanteDeviceIp(0), "");
}

TEST(NetworkViewObjectFactoryRows, EveryFoundDeviceKindWithItsTileAndView)
{
    zregisterNetworkViewObjectFactoryRows();
    // Registering twice is accepted, and each id below still finds its row.
    zregisterNetworkViewObjectFactoryRows();
    struct Case
    {
        int objectID;
        const char* className;
        int viewID;
        int tileID;
        const char* manufacturer;
    };
    // View and tile ids are not unique per kind. ZOstrelPCPhysicalDevice and
    // ZOstrelSMPhysicalDevice share view 400005. ZQuentaControlPhysicalDevice and
    // ZFacetaPhysicalDevice share view 400009 and tile 410009. ZMurelPhysicalDevice and
    // ZKintoRanvelPhysicalDevice share view 400013 and tile 410011.
    const Case cases[] = {
        {320000, "ZPhysicalDevice", 400000, 410000, "Unknown"},
        {320001, "ZOstrelPhysicalDevice", 400001, 410001, "Korvel"},
        {320002, "ZOstrelDSPPhysicalDevice", 400002, 410002, "Korvel"},
        {320003, "ZOstrelMiniPhysicalDevice", 400003, 410003, "Korvel"},
        {320004, "ZOstrelTouchPhysicalDevice", 400004, 410004, "Korvel"},
        {320005, "ZOstrelPCPhysicalDevice", 400005, 410005, "Korvel"},
        {320006, "ZOstrelSMPhysicalDevice", 400005, 410006, "Korvel"},
        {320007, "ZDantePhysicalDevice", 400007, 410007, "Unknown"},
        {320008, "ZQuentaDSPPhysicalDevice", 400008, 410008, "Korvel"},
        {320009, "ZQuentaControlPhysicalDevice", 400009, 410009, "Korvel"},
        {320010, "ZIP232PhysicalDevice", 400011, 410010, "Korvel"},
        {320011, "ZFacetaPhysicalDevice", 400009, 410009, "Korvel"},
        {320012, "ZMurelPhysicalDevice", 400013, 410011, "Korvel"},
        {320013, "ZQuentaKintoIOPhysicalDevice", 400014, 410012, "Korvel"},
        {320014, "ZKintoRanvelPhysicalDevice", 400013, 410011, "Korvel"},
        {320015, "ZVendralDSPPhysicalDevice", 400015, 410013, "Unknown"},
    };
    std::unique_ptr<ZDeviceProxy> proxy(zmakeTestProxy(3, "Unit"));
    for (const auto& c : cases)
    {
        ZObjectFactoryRow row;
        // ASSERT stops the test at the first missing row, since the rest of the loop body needs
        // the row.
        ASSERT_TRUE(zfindObjectFactoryRow(c.objectID, row)) << c.objectID;
        EXPECT_EQ(row.className, c.className);
        EXPECT_EQ(row.viewObjectID, c.viewID) << c.className;
        // Creates the object by id over the shared proxy. The unique_ptr deletes it at the end of
        // each pass, so one proxy serves all sixteen kinds in turn.
        std::unique_ptr<ZBaseObject> object(ZBaseObject::ZcreateObject(c.objectID, nullptr, proxy.get()));
        // Every row must yield a ZPhysicalDevice subclass; otherwise the cast gives null.
        auto* device = dynamic_cast<ZPhysicalDevice*>(object.get());
        ASSERT_NE(device, nullptr) << c.className;
        EXPECT_EQ(device->ZgetNetworkViewGUIObjectID(), c.tileID) << c.className;
        EXPECT_EQ(device->ZgetManufacturerName(), c.manufacturer) << c.className;
        // Every kind takes its name from the shared proxy.
        EXPECT_EQ(device->ZgetName(), "Unit");
        EXPECT_EQ(device->ZgetViewObjectID(), c.viewID);
    }
    // The main-family base kind is made directly, not by id.
    ZQuentaPhysicalDevice quenta(proxy.get());
    // The base kind shares tile 410001 with the ZOstrelPhysicalDevice row.
    EXPECT_EQ(quenta.ZgetNetworkViewGUIObjectID(), 410001);
}
