/*
 * Gives each catalogue test its own data folder, with the system log written to file, and puts the
 * previous folder and log setting back when it leaves scope. zlog reads the log file from that
 * temporary folder.
 */
#pragma once

#include "foundation/logs/ZSystemLog.h"
#include "foundation/settings/ZSystemSettings.h"
#include "support/ZTempFolder.h"

// A temporary data folder with the system log on, for the catalogue tests; restores the settings.
class ZCatalogueFolder
{
public:
    ZCatalogueFolder()
    {
        auto& s = zgetSystemSettings();
        savedFolder = s.dataFolder;
        savedLogToFile = s.logToFile;
        s.dataFolder = temp.zgetFolder().getFullPathName();
        s.logToFile = true;
        // Called after each change of folder, so that the log lines a test checks are in the
        // current data folder.
        zforgetSystemLogFile();
    }
    ~ZCatalogueFolder()
    {
        auto& s = zgetSystemSettings();
        s.dataFolder = savedFolder;
        s.logToFile = savedLogToFile;
        zforgetSystemLogFile();
    }

    juce::File zwrite(const juce::String& relativePath, const juce::String& text) const
    {
        return temp.zwriteFile(relativePath, text);
    }
    juce::File zchild(const juce::String& relativePath) const { return temp.zgetChild(relativePath); }
    juce::String zlog() const { return temp.zgetChild("QuentaSystem.log").loadFileAsString(); }

private:
    // Declared before the saved settings, so the temporary folder exists when the constructor body
    // points the settings at it.
    ZTempFolder temp;
    juce::String savedFolder;
    bool savedLogToFile = false;
};
