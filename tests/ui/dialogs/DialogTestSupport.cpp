/*
 * Shows a dialog modally under a test caller id and waits for its own listener to hear the result,
 * closing any window a test leaves open; a global environment destroys every registered dialog
 * once all tests end.
 */
#include "dialogs/DialogTestSupport.h"

#include "support/ZMessageLoop.h"
#include "ui/dialogs/DialogRegistry.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// The dialogs made by the tests go at the end of the run, as at shut-down.
class DestroyDialogsAtEnd : public ::testing::Environment
{
public:
    void TearDown() override { zdestroyAllDialogs(); }
};
// GoogleTest takes ownership of the environment and calls its TearDown after the last test.
[[maybe_unused]] const auto* const destroyDialogsAtEnd = ::testing::AddGlobalTestEnvironment(new DestroyDialogsAtEnd);
} // namespace

DialogRun::DialogRun(juce::Component& dialogToShow, int callerId)
    : dialog(dialogToShow), expectedCallerId(callerId), listener("caller", log)
{
    zlaunchModalDialog(&dialog, "Dialog under test", false, true, testCallerId(callerId));
    EXPECT_NE(window(), nullptr);
}

DialogRun::~DialogRun()
{
    if (auto* open = window())
    {
        // Leaves no modal window behind for the next test.
        open->exitModalState(noResult);
        zrunMessageLoopUntil([this] { return window() == nullptr; }, 5000);
    }
}

int DialogRun::result()
{
    if (!zrunMessageLoopUntil([this] { return !log.empty() && window() == nullptr; }, 5000))
        return noResult;
    // The log is fed only by this run's listener, so any second entry means it heard more than one
    // result.
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(log.front().callerId, expectedCallerId);
    return log.front().result;
}

void flushMessages(int rounds)
{
    for (int round = 0; round < rounds; ++round)
    {
        auto arrived = std::make_shared<bool>(false);
        juce::MessageManager::callAsync([arrived] { *arrived = true; });
        EXPECT_TRUE(zrunMessageLoopUntil([arrived] { return *arrived; }, 5000));
    }
}

void clickAndWait(juce::Button& button)
{
    button.triggerClick();
    flushMessages();
}

void pressKey(juce::Component& target, const juce::KeyPress& key)
{
    target.keyPressed(key);
    flushMessages();
}
