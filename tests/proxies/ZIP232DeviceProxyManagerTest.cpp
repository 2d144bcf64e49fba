/*
 * Drives the IP232 device proxy manager and its proxies directly, with no network: report() builds
 * an adapter identity whose MAC ends in the id and whose address ends in the given octet, and each
 * test feeds such identities to ZDeviceInfoReceived or zDeviceInfoReceivedOffline. Proxy and
 * removal listeners record one line per call. An action recorder collects the proxy's broadcast
 * messages, which arrive only through the message loop, so actionsArrive pumps the loop before
 * comparing. Log lines are read back through ZLogCapture, made after setup so only the calls under
 * test are captured.
 */
#include "proxies/ip232/ZIP232DeviceProxyManager.h"

#include "addressing/devices/ZIP232DeviceID.h"
#include "foundation/logs/ZSystemLog.h"
#include "proxies/ZProxyListener.h"
#include "proxies/ZProxyProcessorPool.h"
#include "proxies/ip232/ZIP232DeviceProxy.h"
#include "net/udp/ZUDPClient.h"
#include "services/ip232/ZIP232Service.h"
#include "support/ZLogCapture.h"
#include "support/ZMessageLoop.h"
#include "support/ZTempFolder.h"

#include <gtest/gtest.h>

namespace
{
class RecordingProxyListener : public ZProxyListener
{
public:
    void ZproxyAddedHandler(ZDeviceProxy* proxy) override { events.add("added " + proxy->ZgetDeviceName()); }
    void ZremoveDevice(ZDeviceProxy* proxy) override { events.add("removed " + proxy->ZgetDeviceName()); }
    void ZproxyUpdatedHandler(ZDeviceProxy* proxy) override { events.add("updated " + proxy->ZgetDeviceName()); }
    juce::StringArray events;
};

class ActionRecorder : public juce::ActionListener
{
public:
    void actionListenerCallback(const juce::String& message) override { messages.add(message); }
    juce::StringArray messages;
};

std::unique_ptr<ZIP232DeviceID> report(juce::int64 id, const juce::String& name, juce::uint8 lastOctet = 9)
{
    auto identity = std::make_unique<ZIP232DeviceID>();
    identity->ZsetID(id);
    identity->ZsetDeviceName(name);
    // The cast keeps only the low byte of id, so ids 5 and 261 would give the same last MAC byte;
    // the tests use ids below 256.
    const juce::uint8 mac[] = {0, 0x1e, 0xc0, 0, 0, static_cast<juce::uint8>(id)};
    const juce::uint8 ip[] = {10, 0, 0, lastOctet};
    identity->ZsetMacAddress(mac);
    identity->ZsetIPAddress(ip);
    return identity;
}

bool actionsArrive(ActionRecorder& recorder, const juce::StringArray& expected)
{
    // Waits at most 5000 ms for at least as many messages as expected, then compares the whole
    // list, so a missing message fails after the wait and a wrong or reordered one fails the
    // equality.
    zrunMessageLoopUntil([&] { return recorder.messages.size() >= expected.size(); }, 5000);
    return recorder.messages == expected;
}
} // namespace

TEST(ZIP232DeviceProxyManager, ReportsMakeUpdateAndTakeOfflineOneProxy)
{
    ZIP232DeviceProxyManager manager;
    RecordingProxyListener listener;
    manager.ZaddProxyListener(&listener);
    // Adding the same listener twice and a null one must still yield exactly one "added" event
    // below.
    manager.ZaddProxyListener(&listener);
    manager.ZaddProxyListener(nullptr);

    auto first = report(5, "Adapter");
    manager.ZDeviceInfoReceived(5, first.get(), true);
    auto* proxy = manager.ZgetDeviceProxy(5);
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(listener.events, juce::StringArray({"added Adapter"}));
    EXPECT_TRUE(proxy->ZisOnline());
    EXPECT_EQ(proxy->ZgetLinkState(), 1);
    EXPECT_EQ(proxy->ZgetIPAddressText(), "10.0.0.9");
    EXPECT_EQ(proxy->ZgetDeviceImageName(), "device_ip232_png");
    ActionRecorder actions;
    // Attached after the proxy is made, so the recorder sees only the messages from the update and
    // offline steps.
    proxy->addActionListener(&actions);

    // A changed name: updated in place, no listener call, "d".
    auto second = report(5, "Renamed");
    manager.ZDeviceInfoReceived(5, second.get(), true);
    EXPECT_EQ(manager.ZgetDeviceProxy(5), proxy);
    EXPECT_EQ(proxy->ZgetDeviceName(), "Renamed");
    EXPECT_EQ(listener.events.size(), 1);
    EXPECT_TRUE(actionsArrive(actions, {"d"}));

    // Offline at once: "O" then "b", link state 0.
    manager.zDeviceInfoReceivedOffline(5, second.get());
    EXPECT_FALSE(proxy->ZisOnline());
    EXPECT_EQ(proxy->ZgetLinkState(), 0);
    EXPECT_TRUE(actionsArrive(actions, {"d", "O", "b"}));
    proxy->removeActionListener(&actions);
}

TEST(ZIP232DeviceProxyManager, SilenceTakesAnAdapterOfflineAtTheFourteenthTick)
{
    ZIP232DeviceProxyManager manager;
    auto identity = report(6, "Quiet");
    manager.ZDeviceInfoReceived(6, identity.get(), true);
    auto* proxy = manager.ZgetDeviceProxy(6);
    ASSERT_NE(proxy, nullptr);
    // Thirteen silent ticks leave the adapter online and the fourteenth takes it offline, so the
    // limit lies between them.
    for (int tick = 0; tick < 13; ++tick)
        proxy->timerCallback();
    EXPECT_TRUE(proxy->ZisOnline());
    proxy->timerCallback();
    EXPECT_FALSE(proxy->ZisOnline());
}

TEST(ZIP232DeviceProxyManager, OfflineRemoval)
{
    ZIP232DeviceProxyManager manager;
    RecordingProxyListener removal;
    manager.ZaddRemovalListener(&removal);
    auto online = report(7, "Online");
    auto offline = report(8, "Offline");
    manager.ZDeviceInfoReceived(7, online.get(), true);
    manager.zDeviceInfoReceivedOffline(8, offline.get());
    // Captured only from here, so nothing from the setup calls appears; each refused removal below
    // writes one warning.
    ZLogCapture log(ZLOG_WARNING);
    EXPECT_FALSE(manager.ZremoveOfflineProxy(99));
    EXPECT_FALSE(manager.ZremoveOfflineProxy(7));
    EXPECT_TRUE(manager.ZremoveOfflineProxy(8));
    // A second removal of the same id finds nothing, since the first took the proxy out of the
    // manager.
    EXPECT_FALSE(manager.ZremoveOfflineProxy(8));
    EXPECT_EQ(removal.events, juce::StringArray({"removed Offline"}));
    EXPECT_EQ(manager.ZgetDeviceProxy(8), nullptr);
    EXPECT_NE(manager.ZgetDeviceProxy(7), nullptr);
    EXPECT_EQ(log.zmessages(),
              juce::StringArray({"ZIP232DeviceProxyManager::ZremoveOfflineProxy: Device Not found! Device ID:99",
                                 "ZIP232DeviceProxyManager::ZremoveOfflineProxy: Device is ONLINE! Device ID:7",
                                 "ZIP232DeviceProxyManager::ZremoveOfflineProxy: Device Not found! Device ID:8"}));
}

TEST(ZIP232DeviceProxyManager, ADuplicateIdReplacesAndLetsTheOldProxyGo)
{
    ZIP232DeviceProxyManager manager;
    RecordingProxyListener removal;
    manager.ZaddRemovalListener(&removal);
    auto identity = report(9, "First");
    // Entered offline; the replacement below comes with the same id 9.
    manager.ZDeviceInfoReceived(9, identity.get(), false);
    auto* replacement = new ZIP232DeviceProxy(report(9, "Second").release());
    ZLogCapture log(ZLOG_WARNING);
    bool added = true;
    // added starts true so the test shows the call clears it; the old proxy goes to the removal
    // listener and the new one takes its slot.
    manager.zaddDeviceProxy(9, replacement, added);
    EXPECT_FALSE(added);
    EXPECT_EQ(manager.ZgetDeviceProxy(9), replacement);
    EXPECT_EQ(removal.events, juce::StringArray({"removed First"}));
    EXPECT_EQ(log.zmessages(),
              juce::StringArray({"ZIP232DeviceProxyManager::zaddDeviceProxy: try to add in duplicate device ID \"9"}));
    // Ids with the top bit set are not entered.
    auto* refused = new ZIP232DeviceProxy(report(1, "Refused").release());
    manager.zaddDeviceProxy(-1, refused, added);
    EXPECT_FALSE(added);
    // The manager did not take the refused proxy, so the test gives up its own reference.
    refused->zrelease();
}

TEST(ZIP232DeviceProxyManager, OnlineUnitsGoToTheHeartbeatMonitor)
{
    ZTempFolder folder;
    const auto file = folder.zgetChild("heartbeat.log");
    {
        ZIP232DeviceProxyManager manager;
        auto a = report(1, "UnitA", 1), b = report(2, "UnitB", 2), c = report(3, "UnitC", 3);
        manager.ZDeviceInfoReceived(1, a.get(), true);
        manager.ZDeviceInfoReceived(2, b.get(), true);
        manager.zDeviceInfoReceivedOffline(3, c.get());
        zstartHeartbeatMonitorLog(file.getFullPathName());
        // Writes one line per online proxy to the heartbeat log; UnitC, entered offline, must not
        // appear.
        manager.ZlogOnlineDevices();
        zstopHeartbeatMonitor();
    }
    // Read after the block, once the monitor is stopped and the manager destroyed.
    const auto text = file.loadFileAsString();
    // The MAC is printed as upper-case hex pairs joined by dashes, between the name and the dotted
    // address.
    EXPECT_TRUE(text.contains(" ONLINE  UnitA - 00-1E-C0-00-00-01 10.0.0.1")) << text;
    EXPECT_TRUE(text.contains(" ONLINE  UnitB - 00-1E-C0-00-00-02 10.0.0.2"));
    EXPECT_FALSE(text.contains("UnitC")) << text;
    SCOPED_TRACE(text);
}

TEST(ZIP232DeviceProxy, ConfigurationCommandRefusals)
{
    ZIP232DeviceProxy proxy(report(4, "Adapter").release());
    ZLogCapture log;
    // Not an identity: false, nothing logged or sent.
    EXPECT_FALSE(proxy.ZprocessRemoteCommand(1, 22, "text"));
    // No client: the service's refusal.
    auto settings = new ZIP232DeviceID();
    // Clears the client of the shared service instance, so the send in the next call fails and
    // writes the first expected line.
    ZIP232Service::ZgetInstance()->ZsetUDPClient(nullptr);
    EXPECT_FALSE(proxy.ZprocessRemoteCommand(1, 22, juce::var(settings)));
    // Other numbers go to the base.
    EXPECT_FALSE(proxy.ZprocessRemoteCommand(1, 23, 1));
    EXPECT_EQ(log.zmessages(),
              juce::StringArray({"ZIP232Service->ZsendIP232Config: Error sending UDP message to remote",
                                 "ZBaseProxy->ZperformRemoteCommand: unknown command with 1 argument :23"}));
}
