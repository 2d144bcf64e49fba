#pragma once

#include "proxies/ZDeviceProxy.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <functional>

// Waits up to ten seconds for a condition that another thread makes true; false on time-out.
bool zwaitUntil(const std::function<bool()>& condition);

// A device proxy whose command 70 blocks until released, and whose command 71 counts and returns.
// Command 72 with one argument records the argument. Every other number goes to the base.
class ZBlockingTestProxy : public ZDeviceProxy
{
public:
    ZBlockingTestProxy();
    ~ZBlockingTestProxy() override;
    using ZDeviceProxy::ZperformRemoteCommand;
    bool ZperformRemoteCommand(int command) override;
    bool ZperformRemoteCommand(int command, Var a1) override;

    juce::WaitableEvent started;
    juce::WaitableEvent release{true}; // stays signalled: every blocked command goes on
    std::atomic<int> blockedRuns{0};
    std::atomic<int> quickRuns{0};
    juce::var lastArgument; // under argumentLock: commands on one proxy run at the same time
    juce::CriticalSection argumentLock;
    // Set by the destructor, so tests can see the deferred deletion.
    std::atomic<bool>* deletedFlag = nullptr;
};
