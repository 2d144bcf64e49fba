/*
 * Tests ZDeviceProxy: answers read from its identity object, behaviour with no identity, and
 * action codes sent when identity or status changes. It also covers the online countdown driven by
 * timerCallback, the online-check guard, state flags and status bits, progress fractions, the
 * heartbeat monitor log, and the factory rows that build each proxy kind. ZsetDeviceOnlineStatus
 * starts a countdown that ticks without a report lower, and the proxy goes offline when it runs
 * out. Several tests run the message loop briefly at the end so that queued messages are handled
 * before the test finishes.
 */
#include "proxies/ZDeviceProxy.h"
#include "addressing/devices/ZDeviceID.h"
#include "addressing/devices/ZQuentaDeviceID.h"
#include "model/ZObjectFactory.h"
#include "net/timer/ZNetworkTimerManager.h"
#include "proxies/ProxyObjectFactoryRows.h"
#include "proxies/ip232/ZIP232DeviceProxy.h"
#include "proxies/ostrel/ZOstrelDSPDeviceProxy.h"
#include "proxies/ostrel/ZOstrelMiniDeviceProxy.h"
#include "proxies/ostrel/ZOstrelPCDeviceProxy.h"
#include "proxies/ostrel/ZOstrelSMDeviceProxy.h"
#include "proxies/ostrel/ZOstrelTouchDeviceProxy.h"
#include "proxies/ostrel/ZQuentaControlDeviceProxy.h"
#include "proxies/quenta/ZFacetaDeviceProxy.h"
#include "proxies/quenta/ZKintoRanvelDeviceProxy.h"
#include "proxies/quenta/ZQuentaKintoIODeviceProxy.h"
#include "proxies/quenta/ZQuentaWanDeviceProxy.h"
#include "proxies/vendral/ZVendralDSPDeviceProxy.h"
#include "foundation/logs/ZSystemLog.h"
#include "support/ZLogCapture.h"
#include "support/ZTempFolder.h"
#include "support/ZMessageLoop.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
class ActionRecorder : public juce::ActionListener
{
public:
    void actionListenerCallback(const juce::String& message) override { messages.add(message); }
    juce::StringArray messages;
};

// Callers never delete the result; they pass it straight to a proxy or to a ZObjectSource.
ZDeviceID* makeIdentity(juce::int64 id, const juce::String& name)
{
    auto* identity = new ZDeviceID();
    identity->ZsetID(id);
    identity->ZsetDeviceName(name);
    identity->ZsetModelName("MODEL");
    return identity;
}
} // namespace

TEST(ZDeviceProxy, AnswersFromItsIdentity)
{
    ZDeviceProxy proxy(makeIdentity(77, "Unit"));
    EXPECT_EQ(proxy.ZgetPhysicalID(), 77);
    EXPECT_EQ(proxy.ZgetDeviceName(), "Unit");
    EXPECT_EQ(proxy.ZgetModelName(), "MODEL");
    // These are the fixed answers of a plain device proxy whose identity has no serial number, IO
    // or link data.
    EXPECT_EQ(proxy.ZgetNetworkViewGUIObjectID(), 410000);
    EXPECT_EQ(proxy.ZgetDeviceImageName(), "device_default_png");
    EXPECT_EQ(proxy.ZgetSerialNumber(), "");
    EXPECT_EQ(proxy.ZgetIOCount(2, 0), 0);
    EXPECT_EQ(proxy.ZgetLinkState(), 0);

    // The serial number comes from an identity type that carries one; the plain ZDeviceID above
    // gives empty text.
    auto* quentaID = new ZQuentaDeviceID();
    quentaID->ZsetSerialNumber("SN-1");
    ZDeviceProxy quenta(quentaID);
    EXPECT_EQ(quenta.ZgetSerialNumber(), "SN-1");
}

TEST(ZDeviceProxy, WithoutIdentityEveryAnswerIsEmpty)
{
    // An empty ZObjectSource gives no identity. Getters give zero, empty text or null, setters
    // return false, and ZsetDeviceName is still called to show it is tolerated.
    ZDeviceProxy proxy(ZObjectSource{});
    EXPECT_EQ(proxy.ZgetPhysicalID(), 0);
    EXPECT_EQ(proxy.ZgetDeviceName(), "");
    EXPECT_EQ(proxy.ZgetModelName(), "");
    EXPECT_EQ(proxy.ZgetMACAddress(), nullptr);
    EXPECT_EQ(proxy.ZgetIPAddress(), nullptr);
    EXPECT_FALSE(proxy.ZisDHCP());
    EXPECT_FALSE(proxy.ZsetDeviceStatus(5));
    EXPECT_FALSE(proxy.ZupdateDeviceID(nullptr));
    proxy.ZsetDeviceName("ignored");
}

TEST(ZDeviceProxy, ReportsSendTheirCodes)
{
    ZDeviceProxy proxy(makeIdentity(1, "Unit"));
    ActionRecorder recorder;
    proxy.addActionListener(&recorder);

    std::unique_ptr<ZDeviceID> same(makeIdentity(1, "Unit"));
    // Updates return true only on a change: the identical identity is refused, a new name or a new
    // ID is taken, and a repeated status is refused.
    EXPECT_FALSE(proxy.ZupdateDeviceID(same.get()));
    std::unique_ptr<ZDeviceID> renamed(makeIdentity(1, "Renamed"));
    EXPECT_TRUE(proxy.ZupdateDeviceID(renamed.get()));
    EXPECT_EQ(proxy.ZgetDeviceName(), "Renamed");
    std::unique_ptr<ZDeviceID> moved(makeIdentity(2, "Moved"));
    EXPECT_TRUE(proxy.ZupdateDeviceID(moved.get()));
    EXPECT_TRUE(proxy.ZsetDeviceStatus(4));
    EXPECT_FALSE(proxy.ZsetDeviceStatus(4));

    EXPECT_TRUE(zrunMessageLoopUntil([&] { return recorder.messages.size() == 4; }, 5000));
    EXPECT_EQ(recorder.messages, juce::StringArray({"d", "a", "d", "e"}));
    proxy.removeActionListener(&recorder);
}

TEST(ZDeviceProxy, OnlineCountdown)
{
    ZDeviceProxy proxy(makeIdentity(9, "Unit"));
    proxy.ZobjectInitialize();
    // -1 means no countdown is running.
    EXPECT_EQ(proxy.ZgetOfflineCountdown(), -1);
    // Capture at debug level, where the online and offline lines are logged.
    ZLogCapture log(ZLOG_DEBUG);
    proxy.ZsetDeviceOnlineStatus(true);
    EXPECT_TRUE(proxy.ZisOnline());
    // Going online sets the countdown to 3. Three ticks without a report leave the proxy online,
    // and the fourth sends it offline and back to -1.
    EXPECT_EQ(proxy.ZgetOfflineCountdown(), 3);
    // The ticks that pass without a report: offline at the fourth.
    for (int tick = 0; tick < 3; ++tick)
        proxy.timerCallback();
    EXPECT_TRUE(proxy.ZisOnline());
    proxy.timerCallback();
    EXPECT_FALSE(proxy.ZisOnline());
    EXPECT_EQ(proxy.ZgetOfflineCountdown(), -1);
    // Setting offline again adds no log line. After that the proxy is no longer one of the network
    // tick's listeners.
    proxy.ZsetDeviceOnlineStatus(false);
    if (auto* tick = ZNetworkTimerManager::ZgetInstance())
        EXPECT_EQ(tick->zgetListenerCount(), 0);
    EXPECT_EQ(log.zmessages(), juce::StringArray({"ZDeviceProxy->ZsetDeviceOnlineStatus: Device 9 Go ONLINE",
                                                  "ZDeviceProxy->ZsetDeviceOnlineStatus: Device 9 Go OFFLINE"}));
}

TEST(ZDeviceProxy, IdentityOverrideOnlineCheckGuardAndFlags)
{
    ZDeviceProxy proxy(makeIdentity(0, "Unit"));
    ZLogCapture log(ZLOG_WARNING);
    proxy.ZsetDeviceID(5); // from 0: no warning
    proxy.ZsetDeviceID(5);
    // Only a change between two nonzero IDs logs the override warning; repeating 5 logs nothing.
    proxy.ZsetDeviceID(6);
    EXPECT_EQ(proxy.ZgetPhysicalID(), 6);
    // A second start while a check runs is refused with a warning until zstopOnlineCheckProcess is
    // called.
    EXPECT_TRUE(proxy.zstartOnlineCheckProcess());
    EXPECT_FALSE(proxy.zstartOnlineCheckProcess());
    proxy.zstopOnlineCheckProcess();
    EXPECT_TRUE(proxy.zstartOnlineCheckProcess());
    EXPECT_EQ(log.zmessages(),
              juce::StringArray({"ZDeviceProxy->ZsetDeviceID: Overriding Deivce ID Old 5, New 6 for device \"Unit\"",
                                 "ZDeviceProxy->zstartOnlineCheckProcess: --- Online checking already in progress! "
                                 "Skip this one."}));

    // zsetDeviceFlag sets or clears the given bits, so clearing 64|1 takes 64 back to 0. Without
    // an identity it returns false.
    EXPECT_TRUE(proxy.zsetDeviceFlag(64, true));
    EXPECT_EQ(proxy.ZgetStateFlags(), 64u);
    EXPECT_TRUE(proxy.zsetDeviceFlag(64 | 1, false));
    EXPECT_EQ(proxy.ZgetStateFlags(), 0u);
    ZDeviceProxy none(ZObjectSource{});
    EXPECT_FALSE(none.zsetDeviceFlag(64, true));

    // Status bit 1 reads as flashing and bit 21 makes ZhasDanteError true, while the muted and
    // recovery tests stay false.
    proxy.ZsetDeviceStatus((1u << 1) | (1u << 21));
    EXPECT_TRUE(proxy.ZisFlashing());
    EXPECT_FALSE(proxy.ZisMuted());
    EXPECT_FALSE(proxy.ZisInRecovery());
    EXPECT_TRUE(proxy.ZhasDanteError());
    proxy.zsetWanOfflineCountdown();
    // The WAN countdown starts at 13, against 3 for a local report.
    EXPECT_EQ(proxy.ZgetOfflineCountdown(), 13);
    std::unique_ptr<ZDeviceID> other(makeIdentity(1, "Other"));
    // makeIdentity gives every identity the model MODEL, so the model names match.
    EXPECT_TRUE(proxy.ZhasSameModelName(other.get()));
    zrunMessageLoopFor(20);
}

TEST(ZDeviceProxy, LoadProgressSteps)
{
    ZDeviceProxy proxy(makeIdentity(1, "Unit"));
    // With a total of 4, each full step adds 0.25. The partial step of 0.5 adds 0.125, so 0.75 +
    // 0.5/4 = 0.875. The next full step finishes the progress and clears the active flag.
    proxy.zsetProgressTotal(4);
    const double expected[] = {0.25, 0.5, 0.75};
    for (double fraction : expected)
    {
        proxy.ZupdateLocalProgress(false, true, "loading", 0);
        EXPECT_DOUBLE_EQ(proxy.ZgetDeviceID()->ZgetProgressFraction(), fraction);
        EXPECT_TRUE(proxy.ZgetDeviceID()->ZisProgressActive());
    }
    proxy.ZupdateLocalProgress(false, false, "half a step", 0.5);
    EXPECT_DOUBLE_EQ(proxy.ZgetDeviceID()->ZgetProgressFraction(), 0.875);
    proxy.ZupdateLocalProgress(false, true, "done", 0);
    EXPECT_FALSE(proxy.ZgetDeviceID()->ZisProgressActive());
    zrunMessageLoopFor(20);
}

TEST(ZDeviceProxy, HeartbeatMonitorLines)
{
    ZTempFolder temp;
    const auto file = temp.zgetChild("heartbeat.log");
    // Lines go to a temporary file while the monitor runs, and the monitor is stopped before the
    // file is read.
    zstartHeartbeatMonitorLog(file.getFullPathName());
    {
        ZDeviceProxy proxy(makeIdentity(4, "Wall"));
        proxy.ZsetDeviceOnlineStatus(true);
        // The repeated report adds no second ONLINE line, as the expected words show.
        proxy.ZsetDeviceOnlineStatus(true);
        for (int tick = 0; tick < 4; ++tick)
            proxy.timerCallback();
    }
    zstopHeartbeatMonitor();
    // The tick's thread ends with the test; proxies made later find no tick and join none.
    ZNetworkTimerManager::ZdeleteInstance();
    ZDeviceProxy late(makeIdentity(5, "Late"));
    late.ZsetDeviceOnlineStatus(true);
    // With no tick the proxy still goes online.
    EXPECT_TRUE(late.ZisOnline());
    juce::StringArray words;
    for (const auto& line : juce::StringArray::fromLines(file.loadFileAsString()))
        if (line.contains(" Wall - "))
            words.add(juce::StringArray::fromTokens(line, " ", "")[2]);
    // Missed at the second and third tick after the last report, offline at the fourth.
    EXPECT_EQ(words, juce::StringArray({"ONLINE", "MISSED", "MISSED", "OFFLINE"}));
}

TEST(ProxyObjectFactoryRows, EveryProxyKindIsBuiltWithItsIdentity)
{
    // Registration runs twice so that a repeat is shown not to break the lookups below.
    zregisterProxyObjectFactoryRows();
    zregisterProxyObjectFactoryRows();
    struct Case
    {
        int objectID;
        const char* className;
        std::function<bool(ZBaseObject*)> isKind;
    };
    // Ids 300000 to 300016 except 300006, each with its class name and a dynamic_cast check of its
    // kind.
    const Case cases[] = {
        {300000, "ZDeviceProxy", [](ZBaseObject* o) { return dynamic_cast<ZDeviceProxy*>(o) != nullptr; }},
        {300001, "ZOstrelDeviceProxy", [](ZBaseObject* o) { return dynamic_cast<ZOstrelDeviceProxy*>(o) != nullptr; }},
        {300002, "ZOstrelDSPDeviceProxy",
         [](ZBaseObject* o) { return dynamic_cast<ZOstrelDSPDeviceProxy*>(o) != nullptr; }},
        {300003, "ZOstrelMiniDeviceProxy",
         [](ZBaseObject* o) { return dynamic_cast<ZOstrelMiniDeviceProxy*>(o) != nullptr; }},
        {300004, "ZOstrelTouchDeviceProxy",
         [](ZBaseObject* o) { return dynamic_cast<ZOstrelTouchDeviceProxy*>(o) != nullptr; }},
        {300005, "ZOstrelPCDeviceProxy",
         [](ZBaseObject* o) { return dynamic_cast<ZOstrelPCDeviceProxy*>(o) != nullptr; }},
        {300007, "ZQuentaDSPDeviceProxy",
         [](ZBaseObject* o) { return dynamic_cast<ZQuentaDSPDeviceProxy*>(o) != nullptr; }},
        {300008, "ZOstrelSMDeviceProxy",
         [](ZBaseObject* o) { return dynamic_cast<ZOstrelSMDeviceProxy*>(o) != nullptr; }},
        {300009, "ZQuentaControlDeviceProxy",
         [](ZBaseObject* o) { return dynamic_cast<ZQuentaControlDeviceProxy*>(o) != nullptr; }},
        {300010, "ZIP232DeviceProxy", [](ZBaseObject* o) { return dynamic_cast<ZIP232DeviceProxy*>(o) != nullptr; }},
        {300011, "ZFacetaDeviceProxy", [](ZBaseObject* o) { return dynamic_cast<ZFacetaDeviceProxy*>(o) != nullptr; }},
        {300012, "ZMurelDeviceProxy", [](ZBaseObject* o) { return dynamic_cast<ZMurelDeviceProxy*>(o) != nullptr; }},
        {300013, "ZQuentaKintoIODeviceProxy",
         [](ZBaseObject* o) { return dynamic_cast<ZQuentaKintoIODeviceProxy*>(o) != nullptr; }},
        {300014, "ZQuentaWanDeviceProxy",
         [](ZBaseObject* o) { return dynamic_cast<ZQuentaWanDeviceProxy*>(o) != nullptr; }},
        {300015, "ZKintoRanvelDeviceProxy",
         [](ZBaseObject* o) { return dynamic_cast<ZKintoRanvelDeviceProxy*>(o) != nullptr; }},
        {300016, "ZVendralDSPDeviceProxy",
         [](ZBaseObject* o) { return dynamic_cast<ZVendralDSPDeviceProxy*>(o) != nullptr; }},
    };
    for (const auto& c : cases)
    {
        ZObjectFactoryRow row;
        // ASSERT stops at the first missing row and names its id.
        ASSERT_TRUE(zfindObjectFactoryRow(c.objectID, row)) << c.objectID;
        EXPECT_EQ(row.className, c.className);
        EXPECT_EQ(row.viewObjectID, zNoObjectID);
        std::unique_ptr<ZBaseObject> object(
            ZBaseObject::ZcreateObject(c.objectID, nullptr, ZObjectSource(makeIdentity(c.objectID, c.className))));
        ASSERT_NE(object, nullptr) << c.className;
        EXPECT_TRUE(c.isKind(object.get())) << c.className;
        EXPECT_EQ(object->ZgetObjectID(), c.objectID);
        auto* proxy = dynamic_cast<ZDeviceProxy*>(object.get());
        ASSERT_NE(proxy, nullptr);
        EXPECT_EQ(proxy->ZgetDeviceName(), c.className);
        // A newly made proxy has no countdown running.
        EXPECT_EQ(proxy->ZgetOfflineCountdown(), -1);
    }
}

