/*
 * Builds the main window around the top-level component and connects the command manager to both.
 * The quit runs in two steps: the close button asks the component to prepare, then a short timer
 * marks the window ready and asks the application to quit again.
 */
#include "app/ConsoleWindow.h"

#include "app/Zerazav.h"

ConsoleWindow::ConsoleWindow()
    : juce::DocumentWindow("Tarnet Zerazav", juce::Colour(0xffd3d3d3), juce::DocumentWindow::allButtons, true)
{
    setResizable(true, false);
    setResizeLimits(minimumWidth, minimumHeight, maximumWidth, maximumHeight);
    setUsingNativeTitleBar(true);

    auto component = std::make_unique<Zerazav>();
    component->commandManager = &commandManager;
    // Registering both the component and the application makes their commands reachable through
    // the key mappings added below.
    commandManager.registerAllCommandsForTarget(component.get());
    if (auto* app = juce::JUCEApplication::getInstance())
        commandManager.registerAllCommandsForTarget(app);
    addKeyListener(commandManager.getKeyMappings());

    topLevelComponent = component.get();
    // The pointer is kept before release, because afterwards only the window owns the component.
    setContentOwned(component.release(), true);

    setMenuBar(topLevelComponent->zgetMenuBarModel());
    topLevelComponent->menuBarComponent = getMenuBarComponent();

    const auto area = juce::Desktop::getInstance().getDisplays().getDisplayForRect(getScreenBounds());
    // Without a display for the window's bounds, a 1024 by 768 area is used.
    const auto userArea = area != nullptr ? area->userArea : juce::Rectangle<int>(0, 0, 1024, 768);
    centreWithSize(userArea.getWidth(), userArea.getHeight());
    setFullScreen(true);
    setVisible(true);
    readyToQuit = false;
}

ConsoleWindow::~ConsoleWindow()
{
    // The menu bar is removed before the content component that supplied its model is deleted.
    setMenuBar(nullptr);
    topLevelComponent = nullptr;
    clearContentComponent();
    stopTimer();
}

bool ConsoleWindow::zsetCommandLine(const juce::StringArray& arguments)
{
    if (arguments.isEmpty())
        return false;
    const juce::String& first = arguments[0];
    if (!first.contains(".pjxml"))
        return false;
    if (topLevelComponent == nullptr)
        return false;
    // A relative name is taken from the folder the program was started in.
    const juce::File file = juce::File::getCurrentWorkingDirectory().getChildFile(first);
    if (!file.existsAsFile())
        return false;
    topLevelComponent->commandLineProjectPath = file.getFullPathName();
    return true;
}

void ConsoleWindow::closeButtonPressed()
{
    if (topLevelComponent != nullptr && topLevelComponent->zprepareShutdown())
        startTimer(quitDelayMs);
}

void ConsoleWindow::timerCallback()
{
    stopTimer();
    readyToQuit = true;
    if (auto* app = juce::JUCEApplication::getInstance())
        app->systemRequestedQuit();
}
