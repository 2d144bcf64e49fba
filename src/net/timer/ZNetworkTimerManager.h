#pragma once

#include "net/listeners/ZNetworkTimerListener.h"

#include <juce_events/juce_events.h>

#include <atomic>

// The process-wide one-second network tick (a framework timer, so it runs on the message thread)
// with a watchdog thread that restarts the timer when ticks stop coming. Made on first use; after
// ZdeleteInstance it is never made again in this process.
class ZNetworkTimerManager : public juce::Timer, public juce::Thread
{
public:
    // Null once the manager has been shut down.
    static ZNetworkTimerManager* ZgetInstance();
    static void ZdeleteInstance();

    // From any thread; null and duplicates are ignored. Once ZremoveListener returns, the
    // listener is not called again.
    void ZaddListener(ZNetworkTimerListener* listener);
    void ZremoveListener(ZNetworkTimerListener* listener);

    // The tick: every listener, last first, under the listener lock.
    void timerCallback() override;
    // The watchdog.
    void run() override;

    int zgetListenerCount() const;

private:
    ZNetworkTimerManager();
    ~ZNetworkTimerManager() override;

    juce::CriticalSection listenerLock;
    juce::Array<ZNetworkTimerListener*> listeners;
    std::atomic<bool> stopped{true};
    std::atomic<int> watchdogCountdown{0};
};
