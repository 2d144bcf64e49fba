#pragma once

#include <juce_gui_extra/juce_gui_extra.h>

class Zerazav;

// The application's one top-level window: owns the command manager and the top-level component,
// remembers a project named on the command line, and turns its close button into the orderly
// two-step shut-down.
class ConsoleWindow : public juce::DocumentWindow, private juce::Timer
{
public:
    ConsoleWindow();
    ~ConsoleWindow() override;

    // Remembers the first argument as the project to open when it contains ".pjxml" and names an
    // existing file.
    bool zsetCommandLine(const juce::StringArray& arguments);

    void closeButtonPressed() override;

    bool zisReadyToQuit() const { return readyToQuit; }
    Zerazav* zgetTopLevelComponent() const { return topLevelComponent; }
    juce::ApplicationCommandManager& zgetCommandManager() { return commandManager; }

    static constexpr int minimumWidth = 400, minimumHeight = 300;
    static constexpr int maximumWidth = 8192, maximumHeight = 8192;
    static constexpr int quitDelayMs = 50;

private:
    void timerCallback() override;

    juce::ApplicationCommandManager commandManager;
    Zerazav* topLevelComponent = nullptr; // owned through the window's content
    bool readyToQuit = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ConsoleWindow)
};
