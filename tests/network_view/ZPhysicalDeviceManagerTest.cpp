/*
 * Exercises ZPhysicalDeviceManager across several cases: adding, finding, announcing and removing
 * devices; the order of notifications on removal and on destruction; model, MAC and Dante queries;
 * lookups from a second thread; and the singleton accessors. Devices are made with new and handed
 * to ZaddDevice, and from then on the manager deletes them on removal or when it is destroyed.
 * Proxies live in a ProxyPool declared before the manager, so they outlive every device built on
 * them. Announcements of added devices reach listeners only when the JUCE message loop runs, but
 * removal notices arrive during ZremoveDeviceByID. Tests therefore run the loop before checking
 * "added" lines.
 */
#include "NetworkViewTestSupport.h"

#include "network_view/devices/ZDantePhysicalDevice.h"
#include "network_view/devices/ZPhysicalDeviceManager.h"
#include "support/ZLogCapture.h"
#include "support/ZMessageLoop.h"
#include "support/ZScriptedDanteDeviceProxy.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace
{
// Proxies outlive the devices that show them, as with the proxy managers.
struct ProxyPool
{
    ZDeviceProxy* make(juce::int64 id, const juce::String& name, const juce::String& model = "MODEL")
    {
        // The pool keeps ownership. The raw pointer stays valid until the pool is destroyed, which
        // comes after the manager because the pool is declared first.
        proxies.emplace_back(zmakeTestProxy(id, name, model));
        return proxies.back().get();
    }
    std::vector<std::unique_ptr<ZDeviceProxy>> proxies;
};
} // namespace

TEST(ZPhysicalDeviceManager, AddFindAnnounceAndRemove)
{
    ProxyPool pool;
    ZPhysicalDeviceManager manager;
    ZRecordingDeviceListener listener;
    manager.ZaddPhysicalDeviceListener(&listener);
    // The second registration is ignored: two devices give exactly two lines below, not four.
    manager.ZaddPhysicalDeviceListener(&listener);

    auto* first = new ZPhysicalDevice(pool.make(10, "First"));
    auto* second = new ZPhysicalDevice(pool.make(20, "Second"));
    EXPECT_TRUE(manager.ZaddDevice(10, first));
    EXPECT_TRUE(manager.ZaddDevice(20, second));
    EXPECT_EQ(manager.ZfindPhysicalDevice(10), first);
    EXPECT_EQ(manager.ZfindPhysicalDevice(30), nullptr);
    EXPECT_TRUE(listener.log.isEmpty()); // announced later, on the message thread
    // Waits up to 5000 ms. The announcements arrive in the order the devices were added.
    EXPECT_TRUE(zrunMessageLoopUntil([&] { return listener.log.size() == 2; }, 5000));
    EXPECT_EQ(listener.log, juce::StringArray({"added First", "added Second"}));

    {
        ZLogCapture log;
        EXPECT_FALSE(manager.ZaddDevice(10, first)); // the same object: silent
        std::unique_ptr<ZPhysicalDevice> duplicate(new ZPhysicalDevice(pool.make(10, "Again")));
        // A different object under a taken id is refused and logged. The manager does not take it,
        // so the unique_ptr deletes it.
        EXPECT_FALSE(manager.ZaddDevice(10, duplicate.get()));
        // An unknown id returns false and produces the second expected log line.
        EXPECT_FALSE(manager.ZremoveDeviceByID(99));
        EXPECT_EQ(log.zmessages(),
                  juce::StringArray({"ZPhysicalDeviceManager::ZaddDevice: try to add in duplicate device",
                                     "ZPhysicalDeviceManager::zremoveDevice: cannot find device to remove"}));
    }

    // Removal: the manager's listeners first, then the device's own status listeners.
    juce::StringArray statusLog;
    ZRecordingStatusListener status(statusLog, "s");
    first->ZaddPhysicalDeviceStatusListener(&status);
    // Runs inside the deletion callback and copies the manager listener's log into statusLog. This
    // proves "removed First" was already written when the device's own listeners heard of its
    // deletion.
    status.onDeleted = [&](ZPhysicalDevice*) { statusLog.add("after " + listener.log.joinIntoString(",")); };
    listener.log.clear();
    // Removal is synchronous: both logs are complete when this returns, without running the
    // message loop.
    EXPECT_TRUE(manager.ZremoveDeviceByID(10));
    EXPECT_EQ(listener.log, juce::StringArray({"removed First"}));
    EXPECT_EQ(statusLog, juce::StringArray({"s deleted", "after removed First"}));
    EXPECT_EQ(manager.ZfindPhysicalDevice(10), nullptr);
    // Only Second remains. The manager deleted first, so that pointer must not be used again.
    EXPECT_EQ(manager.ZgetDeviceCount(), 1);
    manager.ZremovePhysicalDeviceListener(&listener);
}

TEST(ZPhysicalDeviceManager, DeviceRemovedBeforeItsAnnouncementIsNeverAnnounced)
{
    ProxyPool pool;
    ZPhysicalDeviceManager manager;
    ZRecordingDeviceListener listener;
    manager.ZaddPhysicalDeviceListener(&listener);
    manager.ZaddDevice(1, new ZPhysicalDevice(pool.make(1, "Gone")));
    manager.ZaddDevice(2, new ZPhysicalDevice(pool.make(2, "Kept")));
    // Removing device 1 before the loop runs sends "removed Gone" at once, and Gone is never
    // announced as added. Kept is still announced later, so the removal line comes before the
    // added line.
    manager.ZremoveDeviceByID(1);
    EXPECT_TRUE(zrunMessageLoopUntil([&] { return listener.log.size() == 2; }, 5000));
    EXPECT_EQ(listener.log, juce::StringArray({"removed Gone", "added Kept"}));
    manager.ZremovePhysicalDeviceListener(&listener);
}

TEST(ZPhysicalDeviceManager, DestructionDeletesEveryDeviceWithoutTellingItsListeners)
{
    ProxyPool pool;
    ZRecordingDeviceListener listener;
    juce::StringArray statusLog;
    ZRecordingStatusListener status(statusLog, "s");
    {
        // A manager with no devices is destroyed with nothing to delete.
        ZPhysicalDeviceManager empty;
    }
    {
        ZPhysicalDeviceManager manager;
        manager.ZaddPhysicalDeviceListener(&listener);
        for (int id = 1; id <= 3; ++id)
        {
            auto* device = new ZPhysicalDevice(pool.make(id, "D" + juce::String(id)));
            // The same status listener is on all three devices, so each deletion adds one "s
            // deleted" line.
            device->ZaddPhysicalDeviceStatusListener(&status);
            manager.ZaddDevice(id, device);
        }
    }
    zrunMessageLoopFor(50); // a pending announcement of a deleted manager goes nowhere
    EXPECT_TRUE(listener.log.isEmpty());
    // All three devices were deleted, yet the manager's listener saw no removals and none of the
    // queued additions.
    EXPECT_EQ(statusLog, juce::StringArray({"s deleted", "s deleted", "s deleted"}));
}

TEST(ZPhysicalDeviceManager, Queries)
{
    ProxyPool pool;
    ZScriptedDanteDeviceProxy stereo("Stereo", 2, 2), eight("Eight", 8, 8);
    ZPhysicalDeviceManager manager;
    auto* macProxy = pool.make(1, "Unit", "QUENTA_DSP");
    const juce::uint8 mac[] = {0x00, 0x1d, 0xc1, 0x0a, 0xbb, 0x0c};
    // Sets six MAC bytes on device 1's identity. The lookup below passes the same bytes as
    // dash-separated upper-case hex.
    macProxy->ZgetDeviceID()->ZsetMacAddress(mac);
    manager.ZaddDevice(1, new ZPhysicalDevice(macProxy));
    manager.ZaddDevice(2, new ZPhysicalDevice(pool.make(2, "Other", "QUENTA_DSP")));
    // Scripted Dante proxies are built as (name, receive count, transmit count), so stereo is 2/2
    // and eight is 8/8.
    manager.ZaddDevice(3, new ZDantePhysicalDevice(&stereo));
    manager.ZaddDevice(4, new ZDantePhysicalDevice(&eight));

    juce::Array<juce::int64> ids;
    EXPECT_TRUE(manager.ZgetDevicesOfModel("QUENTA_DSP", ids));
    // The test does not rely on the order of results, so they are sorted before comparing.
    ids.sort();
    EXPECT_EQ(ids, juce::Array<juce::int64>({1, 2}));
    ids.clear();
    // No device has this model, so the call returns false.
    EXPECT_FALSE(manager.ZgetDevicesOfModel("NONE", ids));
    EXPECT_TRUE(manager.ZgetDanteDeviceIDs(ids));
    ids.sort();
    EXPECT_EQ(ids, juce::Array<juce::int64>({3, 4}));
    ids.clear();
    // Only eight matches 8 receive and 8 transmit channels; stereo has 2 and 2.
    EXPECT_TRUE(manager.ZgetDanteDevicesWithChannelCounts(8, 8, ids));
    EXPECT_EQ(ids, juce::Array<juce::int64>({4}));
    // Two receive and eight transmit channels match neither (2,2) nor (8,8), so the call returns
    // false.
    EXPECT_FALSE(manager.ZgetDanteDevicesWithChannelCounts(2, 8, ids));
    EXPECT_EQ(manager.ZfindPhysicalDeviceByMac("00-1D-C1-0A-BB-0C"), manager.ZfindPhysicalDevice(1));
    // The last byte differs by one from device 1's MAC, so nothing matches.
    EXPECT_EQ(manager.ZfindPhysicalDeviceByMac("00-1D-C1-0A-BB-0D"), nullptr);
    zrunMessageLoopFor(20);
}

TEST(ZPhysicalDeviceManager, LookupsFromAnotherThreadWhileTheMessageThreadChangesTheMap)
{
    ProxyPool pool;
    // Fifty proxies are made up front, and every round rebuilds device id on pool.proxies[id].
    for (int id = 0; id < 50; ++id)
        pool.make(id, "D");
    ZPhysicalDeviceManager manager;
    std::atomic<bool> stop{false};
    std::atomic<int> found{0};
    std::thread reader(
        [&]
        {
            // Whether a lookup hits depends on timing, so the test checks only that the run
            // finishes and the final count.
            while (!stop)
                for (int id = 0; id < 50; ++id)
                    // Only the message thread may use a device; other threads ask whether it is there.
                    found += manager.ZfindPhysicalDevice(id) != nullptr ? 1 : 0;
        });
    // The test thread plays the message thread. Twenty rounds each add and then remove all 50 ids,
    // 2000 map changes while the reader runs.
    for (int round = 0; round < 20; ++round)
    {
        for (int id = 0; id < 50; ++id)
            manager.ZaddDevice(id, new ZPhysicalDevice(pool.proxies[static_cast<size_t>(id)].get()));
        for (int id = 0; id < 50; ++id)
            manager.ZremoveDeviceByID(id);
    }
    stop = true;
    reader.join();
    // Every add was matched by a removal.
    EXPECT_EQ(manager.ZgetDeviceCount(), 0);
    zrunMessageLoopFor(20);
}

TEST(ZPhysicalDeviceManager, Singleton)
{
    auto* instance = ZPhysicalDeviceManager::ZgetInstance();
    // Repeated calls return the same instance.
    EXPECT_EQ(instance, ZPhysicalDeviceManager::ZgetInstance());
    ZPhysicalDeviceManager::ZdeleteInstance();
    // A second delete after the instance is gone is accepted.
    ZPhysicalDeviceManager::ZdeleteInstance();
}
