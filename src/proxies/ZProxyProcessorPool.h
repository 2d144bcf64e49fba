#pragma once

#include "net/listeners/ZNetworkTimerListener.h"
#include "proxies/ZProxyCommandQueue.h"

#include <juce_core/juce_core.h>

#include <memory>

class ZBaseProxy;
class ZProxyProcessor;

// The process-wide pool of worker threads that run the proxies' numbered commands. Below its bound
// a command never waits behind another: a parked worker (the first parked first) or a new one takes
// it at once. Finished workers are parked at the next network tick and deleted after the idle time.
// At the bound, commands wait in order for the next worker that finishes.
class ZProxyProcessorPool : public ZNetworkTimerListener
{
public:
    // Enough for the live value path of a thousand parameters moving at once.
    static constexpr int processorBound = 1200;

    // Made on first use from any thread; registers with the network tick.
    static ZProxyProcessorPool* ZgetInstance();
    // Waits a bounded time for running commands, then frees what has ended.
    static void ZdeleteInstance();

    // Hands the command to a worker, or queues it at the bound. The proxy is held (zaddUser) from
    // here until its command has run. False when no worker thread could be started.
    bool ZstartCommand(ZBaseProxy* proxy, int command, const juce::var* arguments, int count);

    // Once a second: parks finished workers and deletes those idle too long.
    void timerCallback() override;

    int zgetActiveCount() const;
    int zgetIdleCount() const;
    int zgetWaitingCount() const;
    ZProxyProcessor* zgetActiveProcessor(int index) const;
    ZProxyProcessor* zgetIdleProcessor(int index) const;

private:
    ZProxyProcessorPool();
    ~ZProxyProcessorPool() override;

    // The tick's steps; the caller holds the lock. Expired workers are handed back for deletion.
    juce::Array<ZProxyProcessor*> ztickLocked();
    static void zdeleteProcessors(const juce::Array<ZProxyProcessor*>& processors);

    std::shared_ptr<ZProxyCommandQueue> queue; // its lock is the pool's lock
    juce::Array<ZProxyProcessor*> activeProcessors;
    juce::Array<ZProxyProcessor*> idleProcessors;
};
