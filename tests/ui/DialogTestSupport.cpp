/*
 * Drives clicks and key presses into components, then spins the message loop until a posted marker
 * arrives.
 */
#include "DialogTestSupport.h"

#include "support/ZMessageLoop.h"

#include <gtest/gtest.h>

#include <memory>

void flushMessages(int rounds)
{
    for (int round = 0; round < rounds; ++round)
    {
        // Shared so the flag outlives this round if the marker runs late.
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
