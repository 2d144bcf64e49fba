/*
 * Runs one pool worker. Its thread sleeps on wakeEvent, then drains commands through ztakeCommand
 * until none is left. After each command it either takes the oldest waiting queue entry directly,
 * under the shared queue lock, or marks itself not busy so the pool's tick can park it. The pool
 * stores commands with ZsetCommand under that same lock and then wakes the thread.
 */
#include "proxies/ZProxyProcessor.h"

#include "foundation/logs/ZSystemLog.h"
#include "proxies/ZBaseProxy.h"
#include "services/ZWaitPolicy.h"

ZProxyProcessor::ZProxyProcessor(std::shared_ptr<ZProxyCommandQueue> sharedQueue)
    : juce::Thread("Proxy_Processor", workerStackBytes), queue(std::move(sharedQueue))
{
}

ZProxyProcessor::~ZProxyProcessor()
{
    zstop(zgetWaitPolicy().poolThreadStopMs);
}

// The event must be signalled as well, or a thread blocked in wait(-1) would never see the exit
// flag.
bool ZProxyProcessor::zstop(int timeoutMs)
{
    signalThreadShouldExit();
    wakeEvent.signal();
    return stopThread(timeoutMs);
}

void ZProxyProcessor::ZsetCommand(ZBaseProxy* target, int number, const juce::var* values, int count)
{
    proxy = target;
    command = number;
    argumentCount = count;
    // Only the first argumentSlots values are copied, but the full count is kept so run can reject
    // an oversized command.
    for (int i = 0; i < count && i < argumentSlots; ++i)
        arguments[i] = values[i];
    hasCommand = true;
}

juce::var ZProxyProcessor::ZgetArgument(int slot) const
{
    const juce::ScopedLock scoped(queue->lock);
    return slot >= 0 && slot < argumentSlots ? arguments[slot] : juce::var();
}

// If poolIdleKeepMs were 3000 and poolTickMs 1000, the third tick would bring idleTime to 0 and
// return true.
bool ZProxyProcessor::ZcountDownIdleTime()
{
    idleTime -= zgetWaitPolicy().poolTickMs;
    return idleTime <= 0;
}

void ZProxyProcessor::ZresetIdleTime()
{
    idleTime = zgetWaitPolicy().poolIdleKeepMs;
}

// hasCommand is cleared under the lock, so each stored command is taken exactly once.
bool ZProxyProcessor::ztakeCommand(ZBaseProxy*& target, int& number, juce::var* values, int& count)
{
    const juce::ScopedLock scoped(queue->lock);
    if (!hasCommand)
        return false;
    hasCommand = false;
    target = proxy;
    number = command;
    count = argumentCount;
    for (int i = 0; i < count && i < argumentSlots; ++i)
        values[i] = arguments[i];
    return true;
}

void ZProxyProcessor::run()
{
    while (!threadShouldExit())
    {
        wakeEvent.wait(-1);
        ZBaseProxy* target = nullptr;
        int number = 0;
        int count = 0;
        juce::var values[argumentSlots];
        // Loops for as long as a waiting entry was handed to this worker at the end of the
        // previous round.
        while (ztakeCommand(target, number, values, count))
        {
            busy = true;
            if (target != nullptr)
            {
                if (count > argumentSlots)
                    zwriteSystemLog(ZLOG_ERROR, "ZProxyProcessor->run: Invalid number of argument :" +
                                                    juce::String(count) + " Operation Skipped");
                else
                    target->zperformWithArguments(number, values, count);
                // The holder taken when the command was handed out; the proxy may be deleted here.
                target->zremoveUser();
            }
            // Clears the local copies, so argument values are not held between commands.
            for (auto& value : values)
                value = juce::var();
            // With the queue open and not empty, the worker stays busy and takes the next entry
            // itself. Once the deque empties, `warned` is reset so the next backlog logs its
            // WARNING again.
            const juce::ScopedLock scoped(queue->lock);
            if (!queue->closed && !queue->waiting.empty())
            {
                auto& next = queue->waiting.front();
                ZsetCommand(next.proxy, next.command, next.arguments, next.argumentCount);
                queue->waiting.pop_front();
                if (queue->waiting.empty())
                    queue->warned = false;
            }
            else
                busy = false;
        }
    }
}
