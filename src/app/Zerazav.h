#pragma once

#include <juce_gui_extra/juce_gui_extra.h>

// The one component that fills the main window. For now it prepares the application-wide
// environment, holds what the window hands it and agrees to every shut-down; views, panels,
// menus and the start-up sequence come later.
class Zerazav : public juce::Component, public juce::ApplicationCommandTarget
{
public:
    Zerazav();
    ~Zerazav() override;

    // Asked before the application quits; true when it may go on.
    bool zprepareShutdown();

    juce::MenuBarModel* zgetMenuBarModel() { return nullptr; }

    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands(juce::Array<juce::CommandID>&) override {}
    void getCommandInfo(juce::CommandID, juce::ApplicationCommandInfo&) override {}
    bool perform(const InvocationInfo&) override { return false; }

    void resized() override;

    juce::ApplicationCommandManager* commandManager = nullptr; // the main window's, not owned
    juce::Component* menuBarComponent = nullptr;               // the main window's menu bar, not owned
    juce::String commandLineProjectPath;                       // opened at the end of the start-up

private:
    std::unique_ptr<juce::Label> startupLabel;
    std::unique_ptr<juce::Label> shutdownLabel;
    std::unique_ptr<juce::TooltipWindow> tooltipWindow;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Zerazav)
};
