/*
 * Implements the polling wait and the blocking test proxy that tests use to hold a worker on
 * command 70, count quick commands and see the last argument.
 */
#include "ProxyTestSupport.h"

#include "model/ZBaseObject.h"

bool zwaitUntil(const std::function<bool()>& condition)
{
    // The deadline is ten seconds after the first check, and the condition is tested again after
    // every yield.
    const auto end = juce::Time::getMillisecondCounter() + 10000;
    while (!condition())
    {
        if (juce::Time::getMillisecondCounter() > end)
            return false;
        // It yields instead of sleeping, so the wait reacts quickly to the other thread, at the
        // cost of spinning.
        juce::Thread::yield();
    }
    return true;
}

ZBlockingTestProxy::ZBlockingTestProxy() : ZDeviceProxy(ZObjectSource{}) {}

ZBlockingTestProxy::~ZBlockingTestProxy()
{
    if (deletedFlag != nullptr)
        *deletedFlag = true;
}

bool ZBlockingTestProxy::ZperformRemoteCommand(int command)
{
    if (command == 70)
    {
        ++blockedRuns;
        // started is signalled before the wait, so a test knows the worker is inside the command.
        // wait(-1) has no timeout and blocks until release is signalled.
        started.signal();
        release.wait(-1);
        return true;
    }
    if (command == 71)
    {
        ++quickRuns;
        return true;
    }
    return ZDeviceProxy::ZperformRemoteCommand(command);
}

bool ZBlockingTestProxy::ZperformRemoteCommand(int command, Var a1)
{
    if (command != 72)
        return ZDeviceProxy::ZperformRemoteCommand(command, a1);
    // The lock is needed because several commands on one proxy may store an argument at the same
    // time.
    const juce::ScopedLock scoped(argumentLock);
    lastArgument = a1;
    ++quickRuns;
    return true;
}
