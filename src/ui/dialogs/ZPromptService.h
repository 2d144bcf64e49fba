#pragma once

#include <juce_gui_extra/juce_gui_extra.h>

// Every question the program puts to the user in a blocking box or a file chooser goes through
// this service, so that it can be answered without a person (tests, scripted runs). The default
// service shows the framework's own boxes and choosers. Message thread only.
class ZPromptService
{
public:
    virtual ~ZPromptService() = default;

    // Shows a box with the buttons in order; returns the index of the chosen button, or -1 when
    // the box was dismissed without one.
    virtual int zshowMessageBox(juce::MessageBoxIconType icon, const juce::String& title, const juce::String& message,
                                const juce::StringArray& buttons) = 0;

    // Asks for one line of text; true with the entered text in text when confirmed, otherwise
    // false with text unchanged. A password field shows bullets only.
    virtual bool zaskForText(const juce::String& title, const juce::String& message, const juce::String& okButton,
                             const juce::String& cancelButton, juce::String& text, bool isPassword) = 0;

    // Lets the user pick a file to open or a file to save (patterns like "*.pjxml"); an empty
    // File when cancelled.
    virtual juce::File zchooseFile(const juce::String& title, const juce::File& initialLocation,
                                   const juce::String& patterns, bool forSaving) = 0;

    // Lets the user pick a folder; an empty File when cancelled.
    virtual juce::File zchooseFolder(const juce::String& title, const juce::File& initialLocation) = 0;
};

// The service in force: the one installed with zsetPromptService, else the default one.
ZPromptService& zgetPromptService();

// Installs a service (not owned); null restores the default one.
void zsetPromptService(ZPromptService* service);
