#pragma once

#include "foundation/settings/ZEditionTables.h"
#include "foundation/logs/ZSystemLog.h"
#include "foundation/settings/ZSystemSettings.h"
#include "support/ZTempFolder.h"

#include <gtest/gtest.h>

// Puts the settings back to the defaults with the given data folder, and every field the defaults
// leave alone to its process-start value as well, so that a test starts from a fresh start of the
// program.
inline void zresetSettingsToFreshStart(const juce::String& dataFolder)
{
    zsetDefaultSystemSettings();
    auto& s = zgetSystemSettings();
    s.dataFolder = dataFolder;
    s.modified = false;
    s.lastUsedIp = {};
    s.lastUsedMac = {};
    s.lastControlWidth = 0;
    s.lastControlHeight = 0;
    s.localAddresses.clear();
    s.installedDrivers.clear();
}

// A test on fresh settings whose data folder is a temporary folder; the settings are put back and
// the log file forgotten afterwards.
class ZFreshSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zselectEditionNine(); // as the program does before any file is written
        zresetSettingsToFreshStart(temp.zgetFolder().getFullPathName());
    }
    void TearDown() override
    {
        zresetSettingsToFreshStart({});
        zforgetSystemLogFile();
    }

    ZTempFolder temp;
};
