// Test entry shared by every test binary: the framework's GUI layer is set up once for the whole
// run, so components can be built, laid out and painted, and timers fire in the message loop.
#include "support/ZTempFolder.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <juce_gui_basics/juce_gui_basics.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Run as a standalone application would, so the framework installs its X error handlers
    // (windows made by tests otherwise die on the first harmless X error). No application
    // object is made from this.
    juce::JUCEApplicationBase::createInstance = []() -> juce::JUCEApplicationBase* { return nullptr; };
    // No test may touch the user's own data folder: the program's folder goes to a fresh place
    // for this run.
    const ZTempFolder dataHome;
    setenv("XDG_DATA_HOME", dataHome.zgetFolder().getFullPathName().toRawUTF8(), 1);

    juce::ScopedJuceInitialiser_GUI gui;
    juce::MessageManager::getInstance()->setCurrentThreadAsMessageThread();
    const int result = RUN_ALL_TESTS();
    // An animation still running (a drag image flying back) holds a window that must go before
    // the framework closes its display.
    juce::Desktop::getInstance().getAnimator().cancelAllAnimations(false);
    return result;
}
