/*
 * Tests for the shared network tick and for the service that stops threads. The timer tests add
 * RecordingListener objects to the singleton manager and drive ticks either directly through
 * timerCallback (tickOnce) or through the message loop. They check call order, null and duplicate
 * adds, removal during a tick, the restart after ticks stop, and that the manager is not made
 * again once deleted. The cleanup tests give StoppingThread objects to the cleanup singleton, then
 * read back the order they stopped in and how many were deleted. Each timer test removes every
 * listener it added, because the manager outlives the test.
 */
#include "net/timer/ZNetworkTimerManager.h"
#include "NetTestSupport.h"
#include "net/tcp/ZTCPClient.h"
#include "net/timer/ZNetworkThreadCleanupManager.h"
#include "support/ZMessageLoop.h"

#include <gtest/gtest.h>

#include <mutex>

namespace
{
// Records its calls into a shared list; may remove a listener (itself or another) when called.
struct RecordingListener : ZNetworkTimerListener
{
    RecordingListener(std::vector<int>& calls, int listenerId) : record(calls), id(listenerId) {}
    void timerCallback() override
    {
        record.push_back(id);
        // The removal runs inside the tick itself, which is the case the second test relies on; a
        // null pointer means nothing is removed.
        if (removeOnCall != nullptr)
            ZNetworkTimerManager::ZgetInstance()->ZremoveListener(removeOnCall);
    }
    // This is a reference to the caller's vector, so that vector must outlive the listener's
    // registration.
    std::vector<int>& record;
    int id;
    ZNetworkTimerListener* removeOnCall = nullptr;
};

ZNetworkTimerManager& manager()
{
    auto* instance = ZNetworkTimerManager::ZgetInstance();
    // EXPECT_NE is used here because gtest's ASSERT macros only work in functions that return
    // void.
    EXPECT_NE(instance, nullptr);
    return *instance;
}

// One tick that reaches the listeners (the watchdog lets them through once it runs).
void tickOnce(std::vector<int>& calls)
{
    const size_t before = calls.size();
    // The loop calls the tick directly, at most 500 times with 2 ms sleeps, and stops at the first
    // tick that grows the list. At most one tick reaches the listeners, and the wait gives up
    // after about a second.
    for (int i = 0; i < 500 && calls.size() == before; ++i)
    {
        manager().timerCallback();
        if (calls.size() == before)
            juce::Thread::sleep(2);
    }
}

// The listeners are added as a, b, null, a again, then c. The expected 3, 2, 1 shows that the tick
// walks newest first, skips the null and ignores the second add of a.
TEST(ZNetworkTimerManager, TickCallsEveryListenerOnceLastFirstIgnoringNullAndDuplicates)
{
    std::vector<int> calls;
    RecordingListener a(calls, 1), b(calls, 2), c(calls, 3);
    manager().ZaddListener(&a);
    manager().ZaddListener(&b);
    manager().ZaddListener(nullptr);
    manager().ZaddListener(&a);
    manager().ZaddListener(&c);
    tickOnce(calls);
    EXPECT_EQ(calls, (std::vector<int>{3, 2, 1}));
    // Removing each listener keeps later tests from calling into these stack objects after they
    // are destroyed.
    for (auto* listener : {&a, &b, &c})
        manager().ZremoveListener(listener);
    manager().ZremoveListener(&a); // absent: harmless
}

// The walk is newest first. c is called and removes itself, then b removes a before a's turn, so a
// is never called. A second tick then reaches only b.
TEST(ZNetworkTimerManager, AListenerMayRemoveItselfOrAnotherDuringTheTick)
{
    std::vector<int> calls;
    RecordingListener a(calls, 1), b(calls, 2), c(calls, 3);
    c.removeOnCall = &c; // itself
    b.removeOnCall = &a; // the one still to come
    manager().ZaddListener(&a);
    manager().ZaddListener(&b);
    manager().ZaddListener(&c);
    tickOnce(calls);
    // The walk stays in range; the removed listeners are not called again.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), 3), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), 1), 0);
    calls.clear();
    b.removeOnCall = nullptr;
    // b now removes nothing, so this tick shows that b is the only listener still registered.
    tickOnce(calls);
    EXPECT_EQ(calls, (std::vector<int>{2}));
    manager().ZremoveListener(&b);
}

TEST(ZNetworkTimerManager, TicksComeFromTheMessageLoop)
{
    std::vector<int> calls;
    RecordingListener a(calls, 1);
    manager().ZaddListener(&a);
    // There is no direct timerCallback here. The message loop runs for up to 5000 ms until the
    // manager's own timer delivers a tick.
    EXPECT_TRUE(zrunMessageLoopUntil([&] { return !calls.empty(); }, 5000));
    manager().ZremoveListener(&a);
}

// Real time: about five seconds without ticks.
TEST(ZNetworkTimerManagerRealTime, WatchdogRestartsTheTimerWhenTicksStop)
{
    std::vector<int> calls;
    RecordingListener a(calls, 1);
    manager().ZaddListener(&a);
    // One loop-driven tick comes first, so the watchdog has seen the timer working before it is
    // starved.
    ASSERT_TRUE(zrunMessageLoopUntil([&] { return !calls.empty(); }, 5000));
    // Capture starts here, so only the watchdog line written during the starved wait is counted.
    ZLogCapture log;
    // The message loop does not run, so no tick comes.
    EXPECT_TRUE(
        zwaitFor([&] { return zcountLogLines(log, "***** Detected failed timer, need to restart timer") > 0; }, 10000));
    // Once the restart is logged, running the loop again must bring ticks back within 5000 ms.
    calls.clear();
    EXPECT_TRUE(zrunMessageLoopUntil([&] { return !calls.empty(); }, 5000));
    manager().ZremoveListener(&a);
}

// Its own process: after this the manager is never made again.
TEST(ZNetworkTimerManagerShutdown, IsNeverMadeAgainAfterDeletion)
{
    ASSERT_NE(ZNetworkTimerManager::ZgetInstance(), nullptr);
    // After deletion ZgetInstance returns nullptr instead of building a new manager.
    ZNetworkTimerManager::ZdeleteInstance();
    EXPECT_EQ(ZNetworkTimerManager::ZgetInstance(), nullptr);
    ZTCPClient client; // a late start and stop register nothing
    client.ZstartClient();
    client.ZstopClient();
    EXPECT_EQ(ZNetworkTimerManager::ZgetInstance(), nullptr);
}

// A thread that records when it stops, taking its time to do so when asked.
struct StoppingThread : juce::Thread
{
    StoppingThread(int threadId, int delayMs, std::vector<int>& order, std::mutex& lock, std::atomic<int>& deleted)
        : juce::Thread("StoppingThread"), id(threadId), stopDelayMs(delayMs), stopOrder(order), orderLock(lock),
          deletedCount(deleted)
    {
    }
    // Counting destructions lets the tests see that the cleanup manager deleted each thread, not
    // only stopped it.
    ~StoppingThread() override { ++deletedCount; }
    void run() override
    {
        // The thread runs until asked to exit, and keeps running past that while holdOn is set,
        // which lets a test make a thread that ignores the stop request.
        while (!threadShouldExit() || holdOn)
            wait(5);
        // The delay comes after the exit request, so it lengthens the stop itself, which is what
        // the cleanup manager times.
        if (stopDelayMs > 0)
            juce::Thread::sleep(stopDelayMs);
        // The lock is needed because each thread appends here while the test reads the vector
        // through zorder.
        const std::lock_guard<std::mutex> guard(orderLock);
        stopOrder.push_back(id);
    }
    int id, stopDelayMs;
    std::vector<int>& stopOrder;
    std::mutex& orderLock;
    std::atomic<int>& deletedCount;
    std::atomic<bool> holdOn{false};
};

struct CleanupFixture : ::testing::Test
{
    // Threads are started before they are queued and the fixture never deletes them; the tests
    // expect the cleanup manager to do that.
    StoppingThread* make(int id, int delayMs = 0)
    {
        auto* thread = new StoppingThread(id, delayMs, order, lock, deleted);
        thread->startThread();
        return thread;
    }
    // This returns a copy taken under the lock, so the test never reads the vector while a thread
    // is appending.
    std::vector<int> zorder()
    {
        const std::lock_guard<std::mutex> guard(lock);
        return order;
    }
    std::vector<int> order;
    std::mutex lock;
    std::atomic<int> deleted{0};
};

// Thread 2 takes 250 ms to stop, which is above the 200 ms threshold. Exactly one slow-stop line
// is therefore expected, with a figure of at least 201.
TEST_F(CleanupFixture, StopsQueuedThreadsInOrderAndLogsASlowStop)
{
    ZLogCapture log;
    auto* cleanup = ZNetworkThreadCleanupManager::ZgetInstance();
    cleanup->ZaddThread(make(1));
    cleanup->ZaddThread(make(2, 250));
    cleanup->ZaddThread(make(3));
    ASSERT_TRUE(zwaitFor([&] { return deleted == 3; }));
    EXPECT_EQ(zorder(), (std::vector<int>{1, 2, 3}));
    const auto lines =
        zfindLogLines(log, "ZNetworkThreadCleanupManager::run: **** Thread stopped using more than 200ms : ");
    ASSERT_EQ(lines.size(), 1);
    // The number after the last ": " is the measured stop time in milliseconds.
    EXPECT_GE(lines[0].fromLastOccurrenceOf(": ", false, false).getIntValue(), 201);
}

TEST_F(CleanupFixture, ShutDownStopsWhatIsStillQueuedInOrder)
{
    auto* cleanup = ZNetworkThreadCleanupManager::ZgetInstance();
    cleanup->ZaddThread(make(1, 300));
    for (int id = 2; id <= 4; ++id)
        cleanup->ZaddThread(make(id));
    // Thread 1's 300 ms stop keeps the others queued. Deleting the instance must therefore stop
    // and delete all four, in the order they were added, before it returns.
    ZNetworkThreadCleanupManager::ZdeleteInstance();
    EXPECT_EQ(deleted, 4);
    EXPECT_EQ(zorder(), (std::vector<int>{1, 2, 3, 4}));
}

// Real time: a stop that runs out its ten seconds.
TEST_F(CleanupFixture, RealTimeKeepsAThreadThatWillNotEnd)
{
    ZLogCapture log;
    // holdOn is set before queuing, so this thread ignores the stop request for the whole ten
    // seconds.
    auto* stubborn = make(1);
    stubborn->holdOn = true;
    ZNetworkThreadCleanupManager::ZgetInstance()->ZaddThread(stubborn);
    ASSERT_TRUE(zwaitFor([&] { return zcountLogLines(log, "did not stop within 10000ms, kept") == 1; }, 15000));
    // A thread that does not stop in time is kept, not deleted.
    EXPECT_EQ(deleted, 0);
    // Releasing the flag lets the kept thread end, after which the cleanup manager deletes it
    // within 5000 ms.
    stubborn->holdOn = false;
    EXPECT_TRUE(zwaitFor([&] { return deleted == 1; }, 5000));
}
} // namespace
