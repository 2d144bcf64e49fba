/*
 * Exercises the process-wide proxy processor pool: ZstartCommand hands a command to an active
 * worker, timerCallback moves finished workers to the idle list and later deletes idle ones, and
 * ZdeleteInstance waits for running commands. ZBlockingTestProxy decides each command's behaviour:
 * command 70 blocks until release is signalled, while 71 and 72 return at once and count in
 * quickRuns, so a test can keep workers busy as long as it needs. Each test gets a fresh instance,
 * with a shortened wait policy set in SetUp and restored in TearDown.
 */
#include "proxies/ZProxyProcessorPool.h"

#include "ProxyTestSupport.h"
#include "proxies/ZProxyProcessor.h"
#include "services/ZWaitPolicy.h"
#include "support/ZLogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace
{
class ZProxyProcessorPoolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZWaitPolicy fast;
        // A 5 ms poll lets ZdeleteInstance notice the end of a running command quickly in the
        // shutdown tests.
        fast.poolShutdownPollMs = 5;
        zsetWaitPolicy(fast);
        pool = ZProxyProcessorPool::ZgetInstance();
    }
    void TearDown() override
    {
        // Deleting the singleton each time makes the next test's ZgetInstance build a fresh pool
        // with empty lists.
        ZProxyProcessorPool::ZdeleteInstance();
        zsetWaitPolicy(ZWaitPolicy());
    }
    bool finished(int activeIndex)
    {
        // A worker counts as finished once it is no longer busy; it stays in the active list until
        // the next tick parks it.
        return zwaitUntil([&] { return !pool->zgetActiveProcessor(activeIndex)->ZisBusy(); });
    }
    // No arguments: a null array with a count of zero.
    bool run(ZBaseProxy& proxy, int command) { return pool->ZstartCommand(&proxy, command, nullptr, 0); }

    ZProxyProcessorPool* pool = nullptr;
    // Outlives the pool (deleted in TearDown), so no worker still holds it when it goes.
    ZBlockingTestProxy proxy;
};
} // namespace

TEST_F(ZProxyProcessorPoolTest, HandsOutParksAndReusesTheFirstParkedFirst)
{
    ASSERT_TRUE(run(proxy, 70));
    ASSERT_TRUE(proxy.started.wait(10000));
    // A second command while the first runs gets a second worker at once.
    ASSERT_TRUE(run(proxy, 71));
    ASSERT_EQ(pool->zgetActiveCount(), 2);
    // Worker 1 ran the quick 71 and is done while worker 0 still blocks in 70.
    ASSERT_TRUE(finished(1));
    // Finished but not yet ticked: still active.
    EXPECT_EQ(pool->zgetActiveCount(), 2);
    auto* quick = pool->zgetActiveProcessor(1);
    // The tick parks only the finished worker, giving it an idle time of 30000.
    pool->timerCallback();
    ASSERT_EQ(pool->zgetIdleCount(), 1);
    EXPECT_EQ(pool->zgetIdleProcessor(0), quick);
    EXPECT_EQ(quick->ZgetIdleTime(), 30000);
    EXPECT_EQ(pool->zgetActiveCount(), 1);

    proxy.release.signal();
    ASSERT_TRUE(finished(0));
    auto* blocking = pool->zgetActiveProcessor(0);
    // Parked workers are appended, so the first one parked stays at index 0.
    pool->timerCallback();
    ASSERT_EQ(pool->zgetIdleCount(), 2);
    EXPECT_EQ(pool->zgetIdleProcessor(0), quick);
    EXPECT_EQ(pool->zgetIdleProcessor(1), blocking);

    // The next command takes the first parked worker, which counts its idle time afresh.
    pool->timerCallback();
    ASSERT_TRUE(run(proxy, 71));
    EXPECT_EQ(pool->zgetActiveProcessor(0), quick);
    EXPECT_EQ(quick->ZgetIdleTime(), 30000);
    EXPECT_EQ(pool->zgetIdleCount(), 1);
    EXPECT_TRUE(zwaitUntil([&] { return proxy.quickRuns == 2; }));
}

TEST_F(ZProxyProcessorPoolTest, AParkedWorkerIsDeletedAtTheThirtiethTick)
{
    ASSERT_TRUE(run(proxy, 71));
    ASSERT_TRUE(finished(0));
    pool->timerCallback();
    ASSERT_EQ(pool->zgetIdleCount(), 1);
    // After the parking tick, 29 more ticks keep the worker and the 30th deletes it, leaving no
    // worker at all.
    for (int tick = 1; tick < 30; ++tick)
        pool->timerCallback();
    EXPECT_EQ(pool->zgetIdleCount(), 1);
    pool->timerCallback();
    EXPECT_EQ(pool->zgetIdleCount(), 0);
    EXPECT_EQ(pool->zgetActiveCount(), 0);
}

TEST_F(ZProxyProcessorPoolTest, AReusedWorkerKeepsLaterArgumentSlots)
{
    ZLogCapture log;
    const juce::var three[] = {1, "two", 3.5};
    ASSERT_TRUE(pool->ZstartCommand(&proxy, 80, three, 3));
    ASSERT_TRUE(finished(0));
    pool->timerCallback();
    const juce::var one[] = {"new"};
    ASSERT_TRUE(pool->ZstartCommand(&proxy, 72, one, 1));
    ASSERT_TRUE(zwaitUntil([&] { return proxy.quickRuns == 1; }));
    ASSERT_TRUE(finished(0));
    auto* worker = pool->zgetActiveProcessor(0);
    // The reused worker takes the new count 1 but overwrites only slot 0; slots 1 and 2 still hold
    // the first command's values.
    EXPECT_EQ(worker->ZgetArgumentCount(), 1);
    EXPECT_EQ(worker->ZgetArgument(0).toString(), "new");
    EXPECT_EQ(worker->ZgetArgument(1).toString(), "two");
    EXPECT_EQ(worker->ZgetArgument(2).toString(), "3.5");
    const juce::ScopedLock scoped(proxy.argumentLock);
    EXPECT_EQ(proxy.lastArgument.toString(), "new");
    // Command 80 is unknown to the proxy, so the base logs it with its three arguments; 72 logs
    // nothing.
    EXPECT_EQ(log.zmessages(),
              juce::StringArray({"ZBaseProxy->ZperformRemoteCommand: unknown command with 3 argument :80"}));
}

TEST_F(ZProxyProcessorPoolTest, ShutDownWaitsForARunningCommand)
{
    ASSERT_TRUE(run(proxy, 70));
    ASSERT_TRUE(proxy.started.wait(10000));
    std::atomic<bool> deleted{false};
    std::thread closer(
        [&]
        {
            // Runs on its own thread because deleting the instance blocks while worker 0 is inside
            // command 70.
            ZProxyProcessorPool::ZdeleteInstance();
            deleted = true;
        });
    // The pool keeps waiting while the command runs.
    EXPECT_FALSE(deleted.load());
    proxy.release.signal();
    closer.join();
    EXPECT_TRUE(deleted.load());
    // Already deleted by the closer thread, so the pointer is cleared.
    pool = nullptr;
}

TEST_F(ZProxyProcessorPoolTest, ARemovedProxyLivesUntilItsCommandEnds)
{
    std::atomic<bool> deleted{false};
    auto* proxy = new ZBlockingTestProxy();
    proxy->deletedFlag = &deleted;
    ASSERT_TRUE(run(*proxy, 70));
    ASSERT_TRUE(proxy->started.wait(10000));
    // Taken before zrelease, since the test gives up its pointer to the proxy there.
    auto& release = proxy->release;
    // Drops the test's reference; the running command keeps the proxy alive until it returns.
    proxy->zrelease();
    EXPECT_FALSE(deleted.load());
    release.signal();
    EXPECT_TRUE(zwaitUntil([&] { return deleted.load(); }));
}

TEST_F(ZProxyProcessorPoolTest, ManyCommandsWhileProxiesComeAndGo)
{
    std::vector<std::thread> threads;
    std::atomic<int> deletedCount{0};
    constexpr int threadCount = 6;
    constexpr int proxiesPerThread = 20;
    std::vector<std::unique_ptr<std::atomic<bool>>> flags;
    for (int i = 0; i < threadCount * proxiesPerThread; ++i)
        flags.push_back(std::make_unique<std::atomic<bool>>(false));
    for (int t = 0; t < threadCount; ++t)
        threads.emplace_back(
            [&, t]
            {
                for (int p = 0; p < proxiesPerThread; ++p)
                {
                    auto* proxy = new ZBlockingTestProxy();
                    proxy->deletedFlag = flags[static_cast<size_t>(t * proxiesPerThread + p)].get();
                    // Even c sends 71 with no argument and odd c sends 72 with its one argument,
                    // so each proxy gets 20 commands.
                    for (int c = 0; c < 20; ++c)
                    {
                        const juce::var argument(c);
                        pool->ZstartCommand(proxy, c % 2 == 0 ? 71 : 72, &argument, c % 2);
                    }
                    // Released right after queuing, while its commands may still run or wait.
                    proxy->zrelease();
                }
            });
    // The tick runs alongside, parking and reusing workers.
    for (int tick = 0; tick < 50; ++tick)
        pool->timerCallback();
    for (auto& thread : threads)
        thread.join();
    // Deleting the pool waits for every command, so by the count below every proxy must have been
    // deleted: 6 × 20 = 120 flags set.
    ZProxyProcessorPool::ZdeleteInstance();
    pool = nullptr;
    for (auto& flag : flags)
        deletedCount += flag->load() ? 1 : 0;
    EXPECT_EQ(deletedCount.load(), threadCount * proxiesPerThread);
}

TEST_F(ZProxyProcessorPoolTest, BeyondTheBoundCommandsWaitForTheNextFreeWorker)
{
    for (int i = 0; i < ZProxyProcessorPool::processorBound; ++i)
        ASSERT_TRUE(run(proxy, 70));
    // Waits until every worker is inside command 70, so none can finish and take the quick
    // commands.
    ASSERT_TRUE(zwaitUntil([&] { return proxy.blockedRuns == ZProxyProcessorPool::processorBound; }));
    ZLogCapture log(ZLOG_WARNING);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(run(proxy, 71));
    EXPECT_EQ(pool->zgetWaitingCount(), 3);
    EXPECT_EQ(pool->zgetActiveCount(), ZProxyProcessorPool::processorBound);
    EXPECT_EQ(proxy.quickRuns.load(), 0);
    // One line for the queue that formed.
    EXPECT_EQ(log.zmessages(), juce::StringArray({"ZProxyProcessorPool::ZstartCommand: all 1200 workers busy; "
                                                  "commands wait for the next free one"}));
    // Frees the blocked workers, which then take the three waiting commands; the active count
    // stays at the bound because no tick has parked them.
    proxy.release.signal();
    EXPECT_TRUE(zwaitUntil([&] { return proxy.quickRuns == 3; }));
    EXPECT_EQ(pool->zgetWaitingCount(), 0);
    EXPECT_EQ(pool->zgetActiveCount(), ZProxyProcessorPool::processorBound);
}
