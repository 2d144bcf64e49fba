#pragma once

#include <juce_core/juce_core.h>

// Stops and deletes network threads their owners are done with (retired processors, client
// connections), on its own thread, so no owner waits for its own thread to end. A thread that will
// not end is never killed nor deleted while running: it is logged, kept and tried again later.
class ZNetworkThreadCleanupManager : public juce::Thread
{
public:
    static ZNetworkThreadCleanupManager* ZgetInstance();
    // Stops its own thread, then every queued thread in queue order; a thread that will not end
    // is left in place with an ERROR line.
    static void ZdeleteInstance();

    // Ownership passes to the manager; null is ignored.
    void ZaddThread(juce::Thread* thread);

    void run() override;

    int zgetQueuedCount() const;

    // A stop: ask the thread to exit, wake it (listeners of the exit signal shut their sockets
    // down), and wait up to the time-out. True when the thread has ended.
    static bool zstopThread(juce::Thread& thread, int timeoutMs);

private:
    ZNetworkThreadCleanupManager();
    ~ZNetworkThreadCleanupManager() override;
    bool stopAndDelete(juce::Thread* thread, const char* where);

    juce::CriticalSection queueLock;
    juce::Array<juce::Thread*> queue;
    juce::Array<juce::Thread*> stuck; // did not end in time: tried again after the queue
};
