/*
 * A lazily made manager ticks its listeners about once a second from a timer, while its own thread
 * acts as a watchdog. Each tick resets a 4000 ms countdown, and the thread restarts the timer when
 * the countdown runs out. Once ZdeleteInstance or the end of run() sets exited, ZgetInstance
 * returns null for good.
 */
#include "net/timer/ZNetworkTimerManager.h"

#include "foundation/logs/ZSystemLog.h"

#include <cstdio>

namespace
{
constexpr int tickPeriodMs = 1000;
constexpr int watchdogLimitMs = 4000;
constexpr int watchdogStopTimeoutMs = 2000;

juce::CriticalSection creationLock;
ZNetworkTimerManager* instance = nullptr;
std::atomic<bool> exited{false};
} // namespace

ZNetworkTimerManager::ZNetworkTimerManager() : juce::Thread("ZNetworkTimerThrad") {}

ZNetworkTimerManager::~ZNetworkTimerManager()
{
    stopTimer();
}

ZNetworkTimerManager* ZNetworkTimerManager::ZgetInstance()
{
    const juce::ScopedLock lock(creationLock);
    if (exited)
        return nullptr;
    if (instance == nullptr)
    {
        instance = new ZNetworkTimerManager();
        instance->startTimer(tickPeriodMs);
        instance->startThread();
        instance->watchdogCountdown = watchdogLimitMs;
    }
    return instance;
}

void ZNetworkTimerManager::ZdeleteInstance()
{
    const juce::ScopedLock lock(creationLock);
    if (instance == nullptr)
        return;
    // stopped makes ticks skip the listeners and makes the watchdog leave its loop; notify ends
    // its current wait.
    instance->stopped = true;
    instance->signalThreadShouldExit();
    instance->notify();
    if (!instance->waitForThreadToExit(watchdogStopTimeoutMs))
    {
        // Never kill or delete a running thread: the manager stays, without ticks, for the process.
        zwriteSystemLog(ZLOG_ERROR, "ZNetworkTimerManager::ZdeleteInstance: Watchdog thread did not end, kept");
        instance->stopTimer();
        exited = true;
        instance = nullptr;
        return;
    }
    exited = true;
    delete instance;
    instance = nullptr;
}

void ZNetworkTimerManager::ZaddListener(ZNetworkTimerListener* listener)
{
    // Null is ignored, and a listener is added only once.
    const juce::ScopedLock lock(listenerLock);
    if (listener != nullptr)
        listeners.addIfNotAlreadyThere(listener);
}

void ZNetworkTimerManager::ZremoveListener(ZNetworkTimerListener* listener)
{
    const juce::ScopedLock lock(listenerLock);
    listeners.removeFirstMatchingValue(listener);
}

int ZNetworkTimerManager::zgetListenerCount() const
{
    const juce::ScopedLock lock(listenerLock);
    return listeners.size();
}

void ZNetworkTimerManager::timerCallback()
{
    // The lock is held through every listener call, so adds and removes from other threads wait
    // for the tick to end. CriticalSection is re-entrant, so a listener may add or remove on the
    // same thread.
    const juce::ScopedLock lock(listenerLock);
    // Each tick proves to the watchdog that the timer is alive.
    watchdogCountdown = watchdogLimitMs;
    if (stopped)
        return;
    // The position is clamped each step, so a listener may remove itself or another one.
    for (int i = listeners.size() - 1; i >= 0; --i)
    {
        // Example: with two listeners, if the one at index 1 removes both, the next step has i 0
        // but size 0, so i becomes -1 and the loop stops.
        i = juce::jmin(i, listeners.size() - 1);
        if (i < 0)
            break;
        listeners.getUnchecked(i)->timerCallback();
    }
}

void ZNetworkTimerManager::run()
{
    stopped = false;
    while (!threadShouldExit())
    {
        wait(tickPeriodMs);
        // The countdown starts at 4000 and drops 1000 per wait, so it goes below 0 on the fifth
        // wait without a tick, about five seconds.
        watchdogCountdown -= tickPeriodMs;
        if (watchdogCountdown < 0)
        {
            // During a stop the watchdog leaves instead of restarting the timer.
            if (stopped)
                break;
            const char* text = "***** Detected failed timer, need to restart timer";
            zwriteSystemLog(ZLOG_ERROR, text);
            std::printf("\n%s\n", text);
            std::fflush(stdout);
            stopTimer();
            startTimer(tickPeriodMs);
            watchdogCountdown = watchdogLimitMs;
        }
        if (stopped)
            break;
    }
    stopTimer();
    std::printf("\n****  ZNetworkTimerManager exited\n");
    std::fflush(stdout);
    stopped = true;
    exited = true;
}
