#include "dialogs/DialogTestSupport.h"
#include "support/ZMessageLoop.h"

#include <gtest/gtest.h>

namespace
{
// Waits, bounded, until the dialog's window has gone and the log holds count entries.
bool waitForResults(const std::vector<HeardResult>& log, size_t count, juce::Component& dialog)
{
    return zrunMessageLoopUntil([&] { return log.size() >= count && windowOf(dialog) == nullptr; }, 5000);
}
} // namespace

TEST(ModalDialogs, ListenerListIgnoresNullDuplicatesAndStrangers)
{
    std::vector<HeardResult> log;
    RecordingListener listener("listener", log, false);
    RecordingListener stranger("stranger", log, false);
    zaddModalDialogResultListener(nullptr);
    zaddModalDialogResultListener(&listener);
    zaddModalDialogResultListener(&listener);
    zremoveModalDialogResultListener(&stranger);

    BareDialog dialog;
    zlaunchModalDialog(&dialog, "Twice", false, true, testCallerId(3));
    dialog.ZfinishDialog(4);
    ASSERT_TRUE(waitForResults(log, 1, dialog));
    flushMessages();
    EXPECT_EQ(log, (std::vector<HeardResult>{{"listener", 3, 4}}));
}

// The window shows the dialog without owning it; the dialog's result reaches every listener,
// the one registered last first, and one that removes itself does not stop the others.
TEST(ModalDialogs, ResultReachesEveryListenerLastRegisteredFirst)
{
    std::vector<HeardResult> log;
    RecordingListener first("first", log), second("second", log), third("third", log);
    second.removeSelfWhenTold = true;

    BareDialog dialog;
    zlaunchModalDialog(&dialog, "Results", false, true, testCallerId(5));
    juce::DialogWindow* window = windowOf(dialog);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isCurrentlyModal());
    EXPECT_EQ(window->getName(), "Results");
    EXPECT_TRUE(window->isUsingNativeTitleBar());
    EXPECT_FALSE(window->isResizable());
    EXPECT_EQ(window->getBackgroundColour(), juce::Colour(0xffd3d3d3));

    dialog.ZfinishDialog(2);
    ASSERT_TRUE(waitForResults(log, 3, dialog));
    EXPECT_EQ(log, (std::vector<HeardResult>{{"third", 5, 2}, {"second", 5, 2}, {"first", 5, 2}}));

    // second has left the list; the next dialog is heard by the other two only.
    log.clear();
    zlaunchModalDialog(&dialog, "Again", true, true, testCallerId(6));
    ASSERT_NE(windowOf(dialog), nullptr);
    EXPECT_TRUE(windowOf(dialog)->isResizable());
    dialog.ZfinishDialog(0);
    ASSERT_TRUE(waitForResults(log, 2, dialog));
    EXPECT_EQ(log, (std::vector<HeardResult>{{"third", 6, 0}, {"first", 6, 0}}));
}

TEST(ModalDialogs, LaunchWithoutPositiveCallerIdTellsNobody)
{
    std::vector<HeardResult> log;
    RecordingListener listener("listener", log);
    for (const ZDialogCallerId callerId : {ZDialogCallerId::none, ZDialogCallerId::unassigned})
    {
        BareDialog dialog;
        zlaunchModalDialog(&dialog, "Silent", false, true, callerId);
        ASSERT_NE(windowOf(dialog), nullptr);
        dialog.ZfinishDialog(0);
        ASSERT_TRUE(zrunMessageLoopUntil([&] { return windowOf(dialog) == nullptr; }, 5000));
        flushMessages();
    }
    EXPECT_TRUE(log.empty());
}

// The window's own ways of closing end it with 0; Escape only when the caller allows it.
TEST(ModalDialogs, CloseButtonAndEscapeKeyEndWithZero)
{
    std::vector<HeardResult> log;
    RecordingListener listener("listener", log);
    BareDialog dialog;

    zlaunchModalDialog(&dialog, "Close", false, true, testCallerId(1));
    windowOf(dialog)->userTriedToCloseWindow();
    ASSERT_TRUE(waitForResults(log, 1, dialog));

    zlaunchModalDialog(&dialog, "Escape", false, true, testCallerId(2));
    pressKey(*windowOf(dialog), juce::KeyPress(juce::KeyPress::escapeKey));
    ASSERT_TRUE(waitForResults(log, 2, dialog));

    zlaunchModalDialog(&dialog, "No escape", false, false, testCallerId(3));
    pressKey(*windowOf(dialog), juce::KeyPress(juce::KeyPress::escapeKey));
    flushMessages();
    EXPECT_NE(windowOf(dialog), nullptr);
    dialog.ZfinishDialog(9);
    ASSERT_TRUE(waitForResults(log, 3, dialog));

    EXPECT_EQ(log, (std::vector<HeardResult>{{"listener", 1, 0}, {"listener", 2, 0}, {"listener", 3, 9}}));
}

// Closing the window leaves the dialog alive and reusable; the next launch shows the same object.
TEST(ModalDialogs, WindowNeitherOwnsNorDeletesTheDialog)
{
    std::vector<HeardResult> log;
    RecordingListener listener("listener", log);
    juce::Component::SafePointer<BareDialog> dialog(new BareDialog());

    zlaunchModalDialog(dialog, "First", false, true, testCallerId(1));
    juce::Component::SafePointer<juce::DialogWindow> firstWindow(windowOf(*dialog));
    dialog->ZfinishDialog(0);
    ASSERT_TRUE(waitForResults(log, 1, *dialog));
    EXPECT_EQ(firstWindow, nullptr);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getParentComponent(), nullptr);

    zlaunchModalDialog(dialog, "Second", false, true, testCallerId(2));
    ASSERT_NE(windowOf(*dialog), nullptr);
    EXPECT_EQ(windowOf(*dialog)->getContentComponent(), dialog.getComponent());
    dialog->ZfinishDialog(1);
    ASSERT_TRUE(waitForResults(log, 2, *dialog));
    delete dialog.getComponent();
}
