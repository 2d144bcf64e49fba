/*
 * Carries the command plumbing shared by every proxy. Each ZprocessRemoteCommand overload packs
 * its arguments into an array and goes through zprocessCommand, which either hands the command to
 * the processor pool (mode 0) or runs it on the calling thread (mode 1). On the calling thread,
 * zperformWithArguments calls the virtual ZperformRemoteCommand overload with the same argument
 * count, and the base versions of those overloads log and refuse every number. The online flag and
 * the action-code messages are kept here too.
 */
#include "proxies/ZBaseProxy.h"

#include "proxies/ProxyActionCodes.h"
#include "proxies/ZProxyProcessorPool.h"

// The flag is cleared before the base initialization runs, so a reinitialized proxy always starts
// offline.
void ZBaseProxy::ZobjectInitialize()
{
    online = false;
    ZBaseObject::ZobjectInitialize();
}

// Only logs the refusal; the target is left as it was.
void ZBaseProxy::ZobjectClone(ZBaseObject*, int)
{
    zwriteSystemLog(ZLOG_ERROR, "ZBaseProxy::ZobjectClone: Does NOT support object clone for Proxy!");
}

// Mode 0 returns true once the pool has taken the command, not when the command ends; mode 1
// returns the command's own result; any other mode is logged and refused.
bool ZBaseProxy::zprocessCommand(int mode, int command, const Var* arguments, int count)
{
    if (mode == 0)
    {
        if (ZProxyProcessorPool::ZgetInstance()->ZstartCommand(this, command, arguments, count))
            return true;
        zwriteSystemLog(ZLOG_ERROR,
                        "ZBaseProxy->ZprocessRemoteCommand: Cannot create processor. command operation aborted!");
        return false;
    }
    if (mode == 1)
        return zperformWithArguments(command, arguments, count);
    zwriteSystemLog(ZLOG_ERROR,
                    "ZBaseProxy->ZprocessRemoteCommand: Invalid proxy command mode! command operation aborted!");
    return false;
}

// Turns the array back into separate arguments, so the virtual overload that matches the count
// runs and a family override of that overload gets the call. With count 0 the array is never read,
// so a null pointer is accepted; a count above 10 returns false without a log line.
bool ZBaseProxy::zperformWithArguments(int command, const Var* a, int count)
{
    switch (count)
    {
    case 0:
        return ZperformRemoteCommand(command);
    case 1:
        return ZperformRemoteCommand(command, a[0]);
    case 2:
        return ZperformRemoteCommand(command, a[0], a[1]);
    case 3:
        return ZperformRemoteCommand(command, a[0], a[1], a[2]);
    case 4:
        return ZperformRemoteCommand(command, a[0], a[1], a[2], a[3]);
    case 5:
        return ZperformRemoteCommand(command, a[0], a[1], a[2], a[3], a[4]);
    case 6:
        return ZperformRemoteCommand(command, a[0], a[1], a[2], a[3], a[4], a[5]);
    case 7:
        return ZperformRemoteCommand(command, a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
    case 8:
        return ZperformRemoteCommand(command, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
    case 9:
        return ZperformRemoteCommand(command, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]);
    case 10:
        return ZperformRemoteCommand(command, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9]);
    default:
        return false;
    }
}

// Every base ZperformRemoteCommand overload ends here: one error line naming the argument count
// and the command number, then false. For example, command 12 with two arguments logs count 2 and
// number 12.
bool ZBaseProxy::zrefuseUnknownCommand(int count, int command)
{
    zwriteSystemLog(ZLOG_ERROR, "ZBaseProxy->ZperformRemoteCommand: unknown command with " + juce::String(count) +
                                    " argument :" + juce::String(command));
    return false;
}

bool ZBaseProxy::ZprocessRemoteCommand(int mode, int command, Var a1, Var a2, Var a3, Var a4, Var a5, Var a6, Var a7,
                                       Var a8, Var a9, Var a10)
{
    // The arguments are copied into a local array that lives only for this call.
    const Var arguments[] = {a1, a2, a3, a4, a5, a6, a7, a8, a9, a10};
    return zprocessCommand(mode, command, arguments, 10);
}

bool ZBaseProxy::ZprocessRemoteCommand(int mode, int command, Var a1, Var a2, Var a3, Var a4, Var a5, Var a6, Var a7,
                                       Var a8, Var a9)
{
    const Var arguments[] = {a1, a2, a3, a4, a5, a6, a7, a8, a9};
    return zprocessCommand(mode, command, arguments, 9);
}

bool ZBaseProxy::ZprocessRemoteCommand(int mode, int command, Var a1, Var a2, Var a3, Var a4, Var a5, Var a6, Var a7,
                                       Var a8)
{
    const Var arguments[] = {a1, a2, a3, a4, a5, a6, a7, a8};
    return zprocessCommand(mode, command, arguments, 8);
}

bool ZBaseProxy::ZprocessRemoteCommand(int mode, int command, Var a1, Var a2, Var a3, Var a4, Var a5, Var a6, Var a7)
{
    const Var arguments[] = {a1, a2, a3, a4, a5, a6, a7};
    return zprocessCommand(mode, command, arguments, 7);
}

bool ZBaseProxy::ZprocessRemoteCommand(int mode, int command, Var a1, Var a2, Var a3, Var a4, Var a5, Var a6)
{
    const Var arguments[] = {a1, a2, a3, a4, a5, a6};
    return zprocessCommand(mode, command, arguments, 6);
}

bool ZBaseProxy::ZprocessRemoteCommand(int mode, int command, Var a1, Var a2, Var a3, Var a4, Var a5)
{
    const Var arguments[] = {a1, a2, a3, a4, a5};
    return zprocessCommand(mode, command, arguments, 5);
}

bool ZBaseProxy::ZprocessRemoteCommand(int mode, int command, Var a1, Var a2, Var a3, Var a4)
{
    const Var arguments[] = {a1, a2, a3, a4};
    return zprocessCommand(mode, command, arguments, 4);
}

bool ZBaseProxy::ZprocessRemoteCommand(int mode, int command, Var a1, Var a2, Var a3)
{
    const Var arguments[] = {a1, a2, a3};
    return zprocessCommand(mode, command, arguments, 3);
}

bool ZBaseProxy::ZprocessRemoteCommand(int mode, int command, Var a1, Var a2)
{
    const Var arguments[] = {a1, a2};
    return zprocessCommand(mode, command, arguments, 2);
}

bool ZBaseProxy::ZprocessRemoteCommand(int mode, int command, Var a1)
{
    const Var arguments[] = {a1};
    return zprocessCommand(mode, command, arguments, 1);
}

bool ZBaseProxy::ZprocessRemoteCommand(int mode, int command)
{
    // With no arguments, a null array pointer is passed together with count 0.
    return zprocessCommand(mode, command, nullptr, 0);
}

// This runs when neither a family override nor any parent class handled the number; the arguments
// are ignored.
bool ZBaseProxy::ZperformRemoteCommand(int command, Var, Var, Var, Var, Var, Var, Var, Var, Var, Var)
{
    return zrefuseUnknownCommand(10, command);
}

bool ZBaseProxy::ZperformRemoteCommand(int command, Var, Var, Var, Var, Var, Var, Var, Var, Var)
{
    return zrefuseUnknownCommand(9, command);
}

bool ZBaseProxy::ZperformRemoteCommand(int command, Var, Var, Var, Var, Var, Var, Var, Var)
{
    return zrefuseUnknownCommand(8, command);
}

bool ZBaseProxy::ZperformRemoteCommand(int command, Var, Var, Var, Var, Var, Var, Var)
{
    return zrefuseUnknownCommand(7, command);
}

bool ZBaseProxy::ZperformRemoteCommand(int command, Var, Var, Var, Var, Var, Var)
{
    return zrefuseUnknownCommand(6, command);
}

bool ZBaseProxy::ZperformRemoteCommand(int command, Var, Var, Var, Var, Var)
{
    return zrefuseUnknownCommand(5, command);
}

bool ZBaseProxy::ZperformRemoteCommand(int command, Var, Var, Var, Var)
{
    return zrefuseUnknownCommand(4, command);
}

bool ZBaseProxy::ZperformRemoteCommand(int command, Var, Var, Var)
{
    return zrefuseUnknownCommand(3, command);
}

bool ZBaseProxy::ZperformRemoteCommand(int command, Var, Var)
{
    return zrefuseUnknownCommand(2, command);
}

bool ZBaseProxy::ZperformRemoteCommand(int command, Var)
{
    return zrefuseUnknownCommand(1, command);
}

bool ZBaseProxy::ZperformRemoteCommand(int command)
{
    return zrefuseUnknownCommand(0, command);
}

// The atomic exchange stores the new value and returns the old one in a single step, so among
// racing callers only the one that actually flips the flag gets true. For example, going from
// false to true returns true, and a second true returns false.
bool ZBaseProxy::ZsetOnlineState(bool newOnline)
{
    return online.exchange(newOnline) != newOnline;
}

// An index outside the table sends an empty message.
void ZBaseProxy::zsendActionCode(int index)
{
    sendActionMessage(zgetProxyActionCode(index));
}

// For example, index 2 with number 7 sends "c@7"; an index outside the table leaves just "@7".
void ZBaseProxy::zsendDanteChangeMessage(int index, int number)
{
    sendActionMessage(zgetProxyActionCode(index) + "@" + juce::String(number));
}
