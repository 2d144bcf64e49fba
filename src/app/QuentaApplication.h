#pragma once

#include <juce_gui_extra/juce_gui_extra.h>

class ConsoleWindow;

// The application object: creates the main window, allows several running instances, and turns
// a request to quit into the main window's orderly shut-down.
class QuentaApplication : public juce::JUCEApplication
{
public:
    QuentaApplication();
    ~QuentaApplication() override;

    const juce::String getApplicationName() override { return "Tarnet Zerazav"; }
    const juce::String getApplicationVersion() override { return "4.11.1"; }
    bool moreThanOneInstanceAllowed() override { return true; }

    void initialise(const juce::String& commandLine) override;
    void shutdown() override;
    void anotherInstanceStarted(const juce::String&) override {}
    void systemRequestedQuit() override;

    ConsoleWindow* zgetMainWindow() const { return mainWindow.get(); }

protected:
    // Ends the message loop; separate so that tests can watch it without stopping their loop.
    virtual void zpostQuitMessage();
    // The process's arguments, one entry per argument.
    virtual juce::StringArray zgetCommandLineArguments() const;

private:
    std::unique_ptr<ConsoleWindow> mainWindow;
};
