#pragma once

#include "model/ZBaseObject.h"

#include <juce_events/juce_events.h>

#include <atomic>

// The base of every live counterpart of a unit or a parameter: an online flag, change and action
// messages towards the message thread, and the numbered remote commands. A command runs on a pooled
// worker (mode 0) or at once on the caller's thread (mode 1); each family answers the numbers it
// knows by overriding ZperformRemoteCommand and passes any other number on to its parent class.
// Commands may be started from any thread; the base takes no lock.
class ZBaseProxy : public ZBaseObject, public juce::ChangeBroadcaster, public juce::ActionBroadcaster
{
public:
    using Var = juce::var;

    ZBaseProxy() = default;
    ~ZBaseProxy() override = default;

    void ZobjectInitialize() override;
    // Proxies are never copied: logs the refusal and copies nothing.
    void ZobjectClone(ZBaseObject* target, int option) override;

    // Bracket every command a worker runs on this proxy.
    virtual void zaddUser() {}
    virtual void zremoveUser() {}

    // Starts command number `command` with 0 to 10 arguments: mode 0 on a pooled worker (true once
    // started), mode 1 on this thread (the command's own result); any other mode is refused.
    virtual bool ZprocessRemoteCommand(int mode, int command, Var a1, Var a2, Var a3, Var a4, Var a5, Var a6, Var a7,
                                       Var a8, Var a9, Var a10);
    virtual bool ZprocessRemoteCommand(int mode, int command, Var a1, Var a2, Var a3, Var a4, Var a5, Var a6, Var a7,
                                       Var a8, Var a9);
    virtual bool ZprocessRemoteCommand(int mode, int command, Var a1, Var a2, Var a3, Var a4, Var a5, Var a6, Var a7,
                                       Var a8);
    virtual bool ZprocessRemoteCommand(int mode, int command, Var a1, Var a2, Var a3, Var a4, Var a5, Var a6, Var a7);
    virtual bool ZprocessRemoteCommand(int mode, int command, Var a1, Var a2, Var a3, Var a4, Var a5, Var a6);
    virtual bool ZprocessRemoteCommand(int mode, int command, Var a1, Var a2, Var a3, Var a4, Var a5);
    virtual bool ZprocessRemoteCommand(int mode, int command, Var a1, Var a2, Var a3, Var a4);
    virtual bool ZprocessRemoteCommand(int mode, int command, Var a1, Var a2, Var a3);
    virtual bool ZprocessRemoteCommand(int mode, int command, Var a1, Var a2);
    virtual bool ZprocessRemoteCommand(int mode, int command, Var a1);
    virtual bool ZprocessRemoteCommand(int mode, int command);

    // Runs command number `command`; the base knows none and logs the number.
    virtual bool ZperformRemoteCommand(int command, Var a1, Var a2, Var a3, Var a4, Var a5, Var a6, Var a7, Var a8,
                                       Var a9, Var a10);
    virtual bool ZperformRemoteCommand(int command, Var a1, Var a2, Var a3, Var a4, Var a5, Var a6, Var a7, Var a8,
                                       Var a9);
    virtual bool ZperformRemoteCommand(int command, Var a1, Var a2, Var a3, Var a4, Var a5, Var a6, Var a7, Var a8);
    virtual bool ZperformRemoteCommand(int command, Var a1, Var a2, Var a3, Var a4, Var a5, Var a6, Var a7);
    virtual bool ZperformRemoteCommand(int command, Var a1, Var a2, Var a3, Var a4, Var a5, Var a6);
    virtual bool ZperformRemoteCommand(int command, Var a1, Var a2, Var a3, Var a4, Var a5);
    virtual bool ZperformRemoteCommand(int command, Var a1, Var a2, Var a3, Var a4);
    virtual bool ZperformRemoteCommand(int command, Var a1, Var a2, Var a3);
    virtual bool ZperformRemoteCommand(int command, Var a1, Var a2);
    virtual bool ZperformRemoteCommand(int command, Var a1);
    virtual bool ZperformRemoteCommand(int command);

    // Stores the flag; true when it changed.
    virtual bool ZsetOnlineState(bool newOnline);
    bool ZisOnline() const { return online.load(); }

    // How log lines about this proxy name it.
    virtual juce::String zgetLogName() const
    {
        return "proxy 0x" + juce::String::toHexString(reinterpret_cast<juce::pointer_sized_int>(this));
    }

    // Posts the asynchronous change message; the listeners hear it later on the message thread.
    void zpostChangeMessage() { sendChangeMessage(); }
    // Sends the action code of that table index.
    void zsendActionCode(int index);
    // Sends the action code of that index followed by "@" and the number.
    void zsendDanteChangeMessage(int index, int number);

protected:
    friend class ZProxyProcessor;

    // The common path of every ZprocessRemoteCommand overload.
    bool zprocessCommand(int mode, int command, const Var* arguments, int count);
    // Calls the ZperformRemoteCommand overload that takes `count` arguments.
    bool zperformWithArguments(int command, const Var* arguments, int count);
    // The base's answer to a number no class handles.
    static bool zrefuseUnknownCommand(int count, int command);

    std::atomic<bool> online{false};
};
