#pragma once

#include "proxies/ZProxyCommandQueue.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <memory>

class ZBaseProxy;

// One worker of the proxy pool: a thread that runs the commands handed to it, one at a time, and
// between commands waits for the next rather than ending. The argument slots keep the values of
// earlier commands beyond the current count until they are overwritten.
class ZProxyProcessor : public juce::Thread
{
public:
    static constexpr int argumentSlots = 10;
    static constexpr size_t workerStackBytes = 512 * 1024;

    explicit ZProxyProcessor(std::shared_ptr<ZProxyCommandQueue> sharedQueue);
    ~ZProxyProcessor() override;

    // Stores the command; the caller holds the queue's lock and then calls zwake.
    void ZsetCommand(ZBaseProxy* target, int number, const juce::var* values, int count);
    void zwake() { wakeEvent.signal(); }
    // Asks the thread to end and waits up to the time given.
    bool zstop(int timeoutMs);
    void run() override;

    bool ZisBusy() const { return busy.load(); }
    void ZsetBusy(bool value) { busy = value; }
    // Subtracts one tick; true when the processor's idle time is up.
    bool ZcountDownIdleTime();
    void ZresetIdleTime();
    int ZgetIdleTime() const { return idleTime; }

    // What the processor holds (for the pool's shut-down lines and for tests).
    ZBaseProxy* ZgetProxy() const { return proxy; }
    int ZgetCommand() const { return command; }
    int ZgetArgumentCount() const { return argumentCount; }
    juce::var ZgetArgument(int slot) const;

private:
    bool ztakeCommand(ZBaseProxy*& target, int& number, juce::var* values, int& count);

    std::shared_ptr<ZProxyCommandQueue> queue;
    ZBaseProxy* proxy = nullptr;
    int command = 0;
    int argumentCount = 0;
    juce::var arguments[argumentSlots];
    bool hasCommand = false; // under the queue's lock
    int idleTime = -1;       // under the queue's lock
    std::atomic<bool> busy{false};
    juce::WaitableEvent wakeEvent;
};
