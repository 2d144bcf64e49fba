/*
 * Manages one process-wide pool of worker threads. Commands go to workers in ZstartCommand and
 * wait in the shared queue at the bound. The pool holds two lists, active and idle, both changed
 * only under the queue's lock. On each network tick, ztickLocked moves workers that are no longer
 * busy into the idle list and gives back those idle too long. These are deleted after the lock is
 * left. Shut-down closes the queue, drops waiting commands and polls until workers finish or a
 * time bound passes.
 */
#include "proxies/ZProxyProcessorPool.h"

#include "foundation/logs/ZSystemLog.h"
#include "net/timer/ZNetworkTimerManager.h"
#include "proxies/ZBaseProxy.h"
#include "proxies/ZProxyProcessor.h"
#include "services/ZWaitPolicy.h"

#include <mutex>

namespace
{
std::mutex instanceMutex;
ZProxyProcessorPool* instance = nullptr;
} // namespace

// Created lazily under instanceMutex, so concurrent first calls make only one pool.
ZProxyProcessorPool* ZProxyProcessorPool::ZgetInstance()
{
    const std::lock_guard<std::mutex> guard(instanceMutex);
    if (instance == nullptr)
        instance = new ZProxyProcessorPool();
    return instance;
}

// The pointer is cleared under the mutex, but the pool is deleted outside it; a later ZgetInstance
// would make a new pool.
void ZProxyProcessorPool::ZdeleteInstance()
{
    ZProxyProcessorPool* pool = nullptr;
    {
        const std::lock_guard<std::mutex> guard(instanceMutex);
        pool = instance;
        instance = nullptr;
    }
    delete pool;
}

ZProxyProcessorPool::ZProxyProcessorPool() : queue(std::make_shared<ZProxyCommandQueue>())
{
    if (auto* timer = ZNetworkTimerManager::ZgetInstance())
        timer->ZaddListener(this);
}

// Leaving the tick first stops timerCallback from running alongside the shut-down loop below.
ZProxyProcessorPool::~ZProxyProcessorPool()
{
    if (auto* timer = ZNetworkTimerManager::ZgetInstance())
        timer->ZremoveListener(this);
    const auto& waits = zgetWaitPolicy();
    std::deque<ZProxyCommandQueue::Entry> dropped;
    {
        const juce::ScopedLock scoped(queue->lock);
        // Once the queue is closed, workers finishing a command take no waiting entry and go not
        // busy.
        queue->closed = true;
        dropped.swap(queue->waiting);
    }
    // Commands that never found a worker are not run; their proxies are let go.
    for (auto& entry : dropped)
        if (entry.proxy != nullptr)
            entry.proxy->zremoveUser();

    // Each round parks finished workers, then deletes both the expired and all idle ones. If
    // poolShutdownBoundMs were 2000 and poolShutdownPollMs 100, at most about 20 sleeps would pass
    // before the bound is reached.
    int waited = 0;
    for (;;)
    {
        juce::Array<ZProxyProcessor*> toDelete;
        int running = 0;
        {
            // The lock is not held while waiting.
            const juce::ScopedLock scoped(queue->lock);
            toDelete = ztickLocked();
            toDelete.addArray(idleProcessors);
            idleProcessors.clear();
            running = activeProcessors.size();
        }
        zdeleteProcessors(toDelete);
        if (running == 0)
            break;
        if (waited >= waits.poolShutdownBoundMs)
        {
            // A thread still running keeps its worker and its proxy: nothing is freed under it.
            const juce::ScopedLock scoped(queue->lock);
            for (auto* processor : activeProcessors)
            {
                auto* proxy = processor->ZgetProxy();
                zwriteSystemLog(ZLOG_ERROR,
                                "ZProxyProcessorPool::~ZProxyProcessorPool: command " +
                                    juce::String(processor->ZgetCommand()) + " still running on proxy " +
                                    (proxy != nullptr ? proxy->zgetLogName() : juce::String("(none)")) +
                                    "; its worker is left running");
                // These workers are neither deleted nor tracked any more; they end once their
                // current command returns.
                processor->signalThreadShouldExit();
                processor->zwake();
            }
            activeProcessors.clear();
            break;
        }
        juce::Thread::sleep(waits.poolShutdownPollMs);
        waited += waits.poolShutdownPollMs;
    }
}

// The order of choice is: a parked worker, then a new one below the bound, then an active worker
// that is no longer busy, else the queue. The proxy is held before the lock and released again
// only when no thread could be started.
bool ZProxyProcessorPool::ZstartCommand(ZBaseProxy* proxy, int command, const juce::var* arguments, int count)
{
    if (proxy != nullptr)
        proxy->zaddUser();
    ZProxyProcessor* processor = nullptr;
    bool started = true;
    {
        const juce::ScopedLock scoped(queue->lock);
        // Workers are appended when parked, so index 0 is the one parked longest.
        if (!idleProcessors.isEmpty())
            processor = idleProcessors.removeAndReturn(0);
        else if (activeProcessors.size() + idleProcessors.size() < processorBound)
        {
            processor = new ZProxyProcessor(queue);
            // When the thread fails to start, `processor` stays null, so nothing below is stored
            // and false is returned.
            started = processor->startThread();
            if (!started)
            {
                delete processor;
                processor = nullptr;
            }
        }
        else
        {
            // At the bound a worker that finished but is not parked yet takes it; else it waits.
            for (auto* candidate : activeProcessors)
                if (!candidate->ZisBusy())
                {
                    processor = candidate;
                    activeProcessors.removeFirstMatchingValue(candidate);
                    break;
                }
            if (processor == nullptr)
            {
                ZProxyCommandQueue::Entry entry;
                entry.proxy = proxy;
                entry.command = command;
                entry.argumentCount = count;
                for (int i = 0; i < count && i < ZProxyProcessor::argumentSlots; ++i)
                    entry.arguments[i] = arguments[i];
                queue->waiting.push_back(std::move(entry));
                if (!queue->warned)
                {
                    queue->warned = true;
                    zwriteSystemLog(ZLOG_WARNING, "ZProxyProcessorPool::ZstartCommand: all " +
                                                      juce::String(processorBound) +
                                                      " workers busy; commands wait for the next free one");
                }
                // A queued command counts as started; its proxy stays held until a worker runs it
                // or shut-down drops it.
                return true;
            }
        }
        if (processor != nullptr)
        {
            // Busy is set before the wake, so a tick in between cannot park a worker that has not
            // yet run its command.
            processor->ZsetBusy(true);
            processor->ZresetIdleTime();
            processor->ZsetCommand(proxy, command, arguments, count);
            activeProcessors.add(processor);
            processor->zwake();
        }
    }
    if (!started && proxy != nullptr)
        proxy->zremoveUser();
    return started;
}

// Idle workers are counted down before the finished ones are parked. A worker parked in this tick
// starts with a full idle time and is not counted down until the next tick.
juce::Array<ZProxyProcessor*> ZProxyProcessorPool::ztickLocked()
{
    juce::Array<ZProxyProcessor*> finished;
    for (auto* processor : activeProcessors)
        if (!processor->ZisBusy())
            finished.add(processor);
    juce::Array<ZProxyProcessor*> expired;
    for (auto* processor : idleProcessors)
        if (processor->ZcountDownIdleTime())
            expired.add(processor);
    for (auto* processor : expired)
        idleProcessors.removeFirstMatchingValue(processor);
    // A worker that went not busy moves from active to idle here, with its idle time reset.
    for (auto* processor : finished)
    {
        processor->ZresetIdleTime();
        idleProcessors.add(processor);
        activeProcessors.removeFirstMatchingValue(processor);
    }
    return expired;
}

// Deleting a worker runs its destructor, which stops the thread with poolThreadStopMs; this is why
// it is done with the lock free.
void ZProxyProcessorPool::zdeleteProcessors(const juce::Array<ZProxyProcessor*>& processors)
{
    for (auto* processor : processors)
        delete processor;
}

void ZProxyProcessorPool::timerCallback()
{
    juce::Array<ZProxyProcessor*> expired;
    {
        const juce::ScopedLock scoped(queue->lock);
        expired = ztickLocked();
    }
    // Their threads are ended outside the lock.
    zdeleteProcessors(expired);
}

int ZProxyProcessorPool::zgetActiveCount() const
{
    const juce::ScopedLock scoped(queue->lock);
    return activeProcessors.size();
}

int ZProxyProcessorPool::zgetIdleCount() const
{
    const juce::ScopedLock scoped(queue->lock);
    return idleProcessors.size();
}

int ZProxyProcessorPool::zgetWaitingCount() const
{
    const juce::ScopedLock scoped(queue->lock);
    return static_cast<int>(queue->waiting.size());
}

// juce::Array's operator[] returns null for an index out of range.
ZProxyProcessor* ZProxyProcessorPool::zgetActiveProcessor(int index) const
{
    const juce::ScopedLock scoped(queue->lock);
    return activeProcessors[index];
}

ZProxyProcessor* ZProxyProcessorPool::zgetIdleProcessor(int index) const
{
    const juce::ScopedLock scoped(queue->lock);
    return idleProcessors[index];
}
