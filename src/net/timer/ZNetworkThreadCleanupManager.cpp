/*
 * Runs one lazily made clean-up thread that takes retired threads from a queue in order, asks each
 * to exit, and deletes it once it has ended. A thread that does not end within 10000 ms moves to
 * the stuck list. A stuck thread is deleted only after it has stopped running, and that is checked
 * only while the queue is empty. ZaddThread and run() share both lists under queueLock.
 * ZdeleteInstance stops the clean-up thread first and then handles whatever is still listed
 * itself.
 */
#include "net/timer/ZNetworkThreadCleanupManager.h"

#include "foundation/logs/ZSystemLog.h"

namespace
{
constexpr int stopTimeoutMs = 10000;
constexpr int slowStopMs = 200;

juce::CriticalSection creationLock;
ZNetworkThreadCleanupManager* instance = nullptr;
} // namespace

ZNetworkThreadCleanupManager::ZNetworkThreadCleanupManager() : juce::Thread("ZNetworkCleanupThrad") {}

ZNetworkThreadCleanupManager::~ZNetworkThreadCleanupManager() = default;

ZNetworkThreadCleanupManager* ZNetworkThreadCleanupManager::ZgetInstance()
{
    // Made and started on first use; after ZdeleteInstance, the next call makes a new one.
    const juce::ScopedLock lock(creationLock);
    if (instance == nullptr)
    {
        instance = new ZNetworkThreadCleanupManager();
        instance->startThread();
    }
    return instance;
}

bool ZNetworkThreadCleanupManager::zstopThread(juce::Thread& thread, int timeoutMs)
{
    // The exit signal runs the thread's exit listeners (a connection shuts its link down), and
    // notify ends a wait(), so a thread blocked in either returns soon.
    thread.signalThreadShouldExit();
    thread.notify();
    return thread.waitForThreadToExit(timeoutMs);
}

void ZNetworkThreadCleanupManager::ZdeleteInstance()
{
    const juce::ScopedLock lock(creationLock);
    if (instance == nullptr)
        return;
    // If its own thread will not end, the manager and its lists are let go without being deleted.
    if (!zstopThread(*instance, stopTimeoutMs))
    {
        zwriteSystemLog(ZLOG_ERROR, "ZNetworkThreadCleanupManager::ZdeleteInstance: Clean-up thread did not end, kept");
        instance = nullptr;
        return;
    }
    {
        // Each listed thread is stopped and deleted once ended. One that will not end is not
        // deleted, and the lists are cleared either way.
        const juce::ScopedLock queueGuard(instance->queueLock);
        for (auto* thread : instance->queue)
            instance->stopAndDelete(thread, "ZNetworkThreadCleanupManager::ZdeleteInstance");
        for (auto* thread : instance->stuck)
            instance->stopAndDelete(thread, "ZNetworkThreadCleanupManager::ZdeleteInstance");
        instance->queue.clear();
        instance->stuck.clear();
    }
    delete instance;
    instance = nullptr;
}

void ZNetworkThreadCleanupManager::ZaddThread(juce::Thread* thread)
{
    if (thread == nullptr)
        return;
    {
        const juce::ScopedLock lock(queueLock);
        queue.add(thread);
    }
    // Wakes run() from its one-second wait.
    notify();
}

int ZNetworkThreadCleanupManager::zgetQueuedCount() const
{
    const juce::ScopedLock lock(queueLock);
    return queue.size() + stuck.size();
}

// Deletes the thread once it has ended; a thread still running is logged and left alone.
bool ZNetworkThreadCleanupManager::stopAndDelete(juce::Thread* thread, const char* where)
{
    if (!zstopThread(*thread, stopTimeoutMs))
    {
        zwriteSystemLog(ZLOG_ERROR, juce::String(where) + ": Thread " + thread->getThreadName() +
                                        " did not stop within " + juce::String(stopTimeoutMs) + "ms, kept");
        return false;
    }
    delete thread;
    return true;
}

void ZNetworkThreadCleanupManager::run()
{
    while (!threadShouldExit())
    {
        juce::Thread* thread = nullptr;
        {
            const juce::ScopedLock lock(queueLock);
            if (queue.isEmpty())
            {
                // A thread that would not end is tried again once the queue is empty.
                if (!stuck.isEmpty() && !stuck.getFirst()->isThreadRunning())
                    thread = stuck.removeAndReturn(0);
            }
        }
        if (thread == nullptr)
        {
            bool empty;
            {
                const juce::ScopedLock lock(queueLock);
                empty = queue.isEmpty();
            }
            // With nothing queued, waits up to 1000 ms or until ZaddThread notifies, then checks
            // the queue again.
            if (empty)
                wait(1000);
            const juce::ScopedLock lock(queueLock);
            if (queue.isEmpty())
                continue;
            thread = queue.removeAndReturn(0);
        }

        const auto started = juce::Time::getMillisecondCounter();
        const bool ended = zstopThread(*thread, stopTimeoutMs);
        // Unsigned subtraction keeps the elapsed time right across a counter wrap.
        const auto elapsed = juce::Time::getMillisecondCounter() - started;
        if (elapsed > static_cast<juce::uint32>(slowStopMs))
            zwriteSystemLog(ZLOG_ERROR,
                            "ZNetworkThreadCleanupManager::run: **** Thread stopped using more than 200ms : " +
                                juce::String(juce::Time::getMillisecondCounter() - started));
        if (ended)
        {
            delete thread;
            continue;
        }
        zwriteSystemLog(ZLOG_ERROR, "ZNetworkThreadCleanupManager::run: Thread " + thread->getThreadName() +
                                        " did not stop within 10000ms, kept for a later try");
        const juce::ScopedLock lock(queueLock);
        stuck.add(thread);
    }
}
