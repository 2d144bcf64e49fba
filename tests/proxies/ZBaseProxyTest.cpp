/*
 * Tests ZBaseProxy command dispatch and some small behaviours. ZprocessRemoteCommand takes a mode
 * and a command with zero to ten arguments. Mode 1 runs the command at once, mode 0 hands it to
 * the processor pool, and other modes are refused with a log line. The ZperformRemoteCommand
 * overload is chosen by argument count. The test families override one overload and pass numbers
 * they don't handle to their parent, and the base logs the argument count. The file also covers
 * the action-code letter table, the online flag, action messages and the refused clone.
 */
#include "proxies/ZBaseProxy.h"
#include "model/ZObjectFactory.h"
#include "proxies/ProxyActionCodes.h"
#include "proxies/ProxyObjectFactoryRows.h"
#include "proxies/ZProxyProcessorPool.h"
#include "support/ZLogCapture.h"
#include "support/ZMessageLoop.h"

#include <gtest/gtest.h>

namespace
{
// Handles command 7 with two arguments and passes everything else on.
class TestProxy : public ZBaseProxy
{
public:
    using ZBaseProxy::ZperformRemoteCommand;
    // Only command 7 with two arguments is handled here. received records both as text, and the
    // result is a2 converted to bool.
    bool ZperformRemoteCommand(int command, Var a1, Var a2) override
    {
        if (command != 7)
            return ZBaseProxy::ZperformRemoteCommand(command, a1, a2);
        received = a1.toString() + "," + a2.toString();
        return static_cast<bool>(a2);
    }
    juce::String received;
};

// A family below TestProxy: decides 8 itself and passes 7 up to its parent.
class ChildTestProxy : public TestProxy
{
public:
    using TestProxy::ZperformRemoteCommand;
    // Overrides the same two-argument overload: 8 is answered here, and anything else goes through
    // TestProxy, so 7 still works.
    bool ZperformRemoteCommand(int command, Var a1, Var a2) override
    {
        if (command != 8)
            return TestProxy::ZperformRemoteCommand(command, a1, a2);
        received = "child " + a1.toString();
        return true;
    }
};

class ActionRecorder : public juce::ActionListener
{
public:
    void actionListenerCallback(const juce::String& message) override { messages.add(message); }
    juce::StringArray messages;
};
} // namespace

TEST(ProxyActionCodes, Table)
{
    // Codes 0 to 25 map to a to z and 26 to 41 map to A to P (41 is A plus 15, which is P); 42 and
    // negative codes give empty text.
    EXPECT_EQ(zgetProxyActionCode(0), "a");
    EXPECT_EQ(zgetProxyActionCode(25), "z");
    EXPECT_EQ(zgetProxyActionCode(26), "A");
    EXPECT_EQ(zgetProxyActionCode(41), "P");
    EXPECT_EQ(zgetProxyActionCode(42), "");
    EXPECT_EQ(zgetProxyActionCode(-1), "");
}

TEST(ZBaseProxy, ModesOfRemoteCommands)
{
    TestProxy proxy;
    ZLogCapture log;
    // Mode 1 hands back the family's own result.
    EXPECT_TRUE(proxy.ZprocessRemoteCommand(1, 7, 5, true));
    EXPECT_EQ(proxy.received, "5,1");
    EXPECT_FALSE(proxy.ZprocessRemoteCommand(1, 7, 5, false));
    // Mode 0 answers true once a worker has it; the worker runs it.
    EXPECT_TRUE(proxy.ZprocessRemoteCommand(0, 7, 3, true));
    // received is checked only after the pool is deleted, and the test relies on that deletion to
    // have run the queued command.
    ZProxyProcessorPool::ZdeleteInstance();
    EXPECT_EQ(proxy.received, "3,1");
    // Each invalid mode returns false and logs one line, which gives the two identical lines
    // below.
    for (int mode : {2, -1})
        EXPECT_FALSE(proxy.ZprocessRemoteCommand(mode, 7, 1, true));
    EXPECT_EQ(log.zmessages(),
              juce::StringArray({"ZBaseProxy->ZprocessRemoteCommand: Invalid proxy command mode! command operation "
                                 "aborted!",
                                 "ZBaseProxy->ZprocessRemoteCommand: Invalid proxy command mode! command operation "
                                 "aborted!"}));
}

TEST(ZBaseProxy, UnknownCommandsNameTheirArgumentCount)
{
    TestProxy proxy;
    ZLogCapture log;
    const juce::var v(1);
    // Unknown commands return false, and the base's line names how many arguments were passed. 7
    // with three arguments counts as unknown because TestProxy handles 7 only with two.
    EXPECT_FALSE(proxy.ZprocessRemoteCommand(1, 50));
    EXPECT_FALSE(proxy.ZprocessRemoteCommand(1, 51, v));
    EXPECT_FALSE(proxy.ZprocessRemoteCommand(1, 7, v, v, v));
    EXPECT_FALSE(proxy.ZprocessRemoteCommand(1, 52, v, v, v, v, v, v, v, v, v, v));
    EXPECT_FALSE(proxy.ZprocessRemoteCommand(1, 8, v, v)); // a number the family passes on
    EXPECT_EQ(log.zmessages(),
              juce::StringArray({"ZBaseProxy->ZperformRemoteCommand: unknown command with 0 argument :50",
                                 "ZBaseProxy->ZperformRemoteCommand: unknown command with 1 argument :51",
                                 "ZBaseProxy->ZperformRemoteCommand: unknown command with 3 argument :7",
                                 "ZBaseProxy->ZperformRemoteCommand: unknown command with 10 argument :52",
                                 "ZBaseProxy->ZperformRemoteCommand: unknown command with 2 argument :8"}));
}

TEST(ZBaseProxy, EveryArgumentCountReachesItsOverload)
{
    TestProxy proxy;
    ZLogCapture log;
    const juce::var v(1);
    // Argument counts 4 to 9 each reach their own overload, which shows in the count named in each
    // log line.
    proxy.ZprocessRemoteCommand(1, 60, v, v, v, v);
    proxy.ZprocessRemoteCommand(1, 60, v, v, v, v, v);
    proxy.ZprocessRemoteCommand(1, 60, v, v, v, v, v, v);
    proxy.ZprocessRemoteCommand(1, 60, v, v, v, v, v, v, v);
    proxy.ZprocessRemoteCommand(1, 60, v, v, v, v, v, v, v, v);
    proxy.ZprocessRemoteCommand(1, 60, v, v, v, v, v, v, v, v, v);
    const auto lines = log.zmessages();
    ASSERT_EQ(lines.size(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(lines[i].contains("with " + juce::String(i + 4) + " argument :60"));
}

TEST(ZBaseProxy, OnlineFlagActionsAndClone)
{
    TestProxy proxy;
    EXPECT_FALSE(proxy.ZisOnline());
    // ZsetOnlineState returns true only when the state changes, and ZobjectInitialize clears the
    // flag.
    EXPECT_TRUE(proxy.ZsetOnlineState(true));
    EXPECT_FALSE(proxy.ZsetOnlineState(true));
    proxy.ZobjectInitialize();
    EXPECT_FALSE(proxy.ZisOnline());

    ActionRecorder recorder;
    proxy.addActionListener(&recorder);
    // Code 1 sends b. The change message with 21 and 5 sends v, the letter for 21, followed by @5.
    proxy.zsendActionCode(1);
    proxy.zsendDanteChangeMessage(21, 5);
    // Action messages are delivered through the message loop, so the loop runs until both have
    // arrived.
    EXPECT_TRUE(zrunMessageLoopUntil([&] { return recorder.messages.size() == 2; }, 5000));
    EXPECT_EQ(recorder.messages, juce::StringArray({"b", "v@5"}));
    proxy.removeActionListener(&recorder);

    ZLogCapture log;
    TestProxy target;
    proxy.ZobjectClone(&target, 0);
    EXPECT_EQ(log.zmessages(),
              juce::StringArray({"ZBaseProxy::ZobjectClone: Does NOT support object clone for Proxy!"}));
}

TEST(ZBaseProxy, TheMostDerivedFamilyDecidesFirst)
{
    ChildTestProxy proxy;
    ZLogCapture log;
    // The child decides 8 even though false is the second argument, 7 reaches TestProxy, and 9
    // passes both families and reaches the base's log line.
    EXPECT_TRUE(proxy.ZprocessRemoteCommand(1, 8, "x", false));
    EXPECT_EQ(proxy.received, "child x");
    EXPECT_TRUE(proxy.ZprocessRemoteCommand(1, 7, "y", true));
    EXPECT_EQ(proxy.received, "y,1");
    EXPECT_FALSE(proxy.ZprocessRemoteCommand(1, 9, "z", true));
    EXPECT_EQ(log.zmessages(),
              juce::StringArray({"ZBaseProxy->ZperformRemoteCommand: unknown command with 2 argument :9"}));
}
