/*
 * Tests the base dialog's result notification using BareDialog and the listeners from the shared
 * test support. Both ZfinishDialog outside a dialog window and ZnotifyDialogResult walk
 * resultListeners from the last entry to the first, passing each listener the caller id and the
 * result. The walk tolerates listeners that remove themselves, and ZscreenEventHandler is checked
 * for calling no listener.
 */
#include "dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>

TEST(ZBaseDialog, StartsWithNoListenersAndNoCallerId)
{
    BareDialog dialog;
    EXPECT_TRUE(dialog.resultListeners.isEmpty());
    EXPECT_EQ(dialog.callerId, ZDialogCallerId::unassigned);
}

// Outside any dialog window the dialog tells its own listeners, the last added first.
TEST(ZBaseDialog, FinishedOutsideAWindowTellsItsOwnListenersLastFirst)
{
    std::vector<HeardResult> log;
    // Each listener appends its name, the caller id and the result to the shared log.
    RecordingListener first("first", log, false), second("second", log, false);
    BareDialog dialog;
    dialog.callerId = testCallerId(7);
    dialog.resultListeners.add(&first);
    dialog.resultListeners.add(&second);

    dialog.ZfinishDialog(1);

    EXPECT_EQ(log, (std::vector<HeardResult>{{"second", 7, 1}, {"first", 7, 1}}));
}

TEST(ZBaseDialog, FinishedOutsideAWindowWithoutListenersDoesNothing)
{
    BareDialog dialog;
    dialog.ZfinishDialog(0);
    EXPECT_TRUE(dialog.resultListeners.isEmpty());
}

// A listener that takes itself off the list while being told skips nobody and is told once.
class SelfRemovingListener : public ZModalDialogResultListener
{
public:
    SelfRemovingListener(std::string listenerName, juce::Array<ZModalDialogResultListener*>& listenerList,
                         std::vector<std::string>& sharedLog)
        : name(std::move(listenerName)), list(listenerList), log(sharedLog)
    {
    }
    void ZmodalDialogResultCallback(ZDialogCallerId, int) override
    {
        log.push_back(name);
        list.removeFirstMatchingValue(this);
    }

private:
    std::string name;
    juce::Array<ZModalDialogResultListener*>& list;
    std::vector<std::string>& log;
};

TEST(ZBaseDialog, ListenerRemovingItselfWhileToldSkipsNobody)
{
    BareDialog dialog;
    std::vector<std::string> log;
    SelfRemovingListener a("a", dialog.resultListeners, log), b("b", dialog.resultListeners, log),
        c("c", dialog.resultListeners, log);
    // Walking from the end means a listener that removes itself only shifts entries already told,
    // so c, b and a each hear once and the list ends empty.
    dialog.resultListeners.addArray({&a, &b, &c});

    dialog.ZnotifyDialogResult(0);

    EXPECT_EQ(log, (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_TRUE(dialog.resultListeners.isEmpty());
}

TEST(ZBaseDialog, UnknownScreenEventsChangeNothing)
{
    std::vector<HeardResult> log;
    RecordingListener listener("listener", log, false);
    BareDialog dialog;
    dialog.resultListeners.add(&listener);
    // Both named events are among the values, and the log must stay empty for every one of them.
    for (const int event : {ZDialogScreenListener::confirmEvent, 1, 2, ZDialogScreenListener::cancelEvent, 5, -1})
        dialog.ZscreenEventHandler(event);
    EXPECT_TRUE(log.empty());
}
