/*
 * Redirects the system log into a temporary folder for one capture's lifetime and reads it back
 * line by line. The constructor saves the data folder, file flag and threshold, then reopens the
 * log file in the new folder; the destructor closes the file before restoring them and deleting
 * the folder.
 */
#include "support/ZLogCapture.h"

#include "foundation/logs/ZSystemLog.h"
#include "foundation/settings/ZSystemSettings.h"

ZLogCapture::ZLogCapture(int threshold)
{
    auto& settings = zgetSystemSettings();
    savedDataFolder = settings.dataFolder;
    savedLogToFile = settings.logToFile;
    savedThreshold = zgetLogThreshold();

    // Time plus a random number keeps apart folders of captures made in the same millisecond.
    folder = juce::File::getSpecialLocation(juce::File::tempDirectory)
                 .getChildFile("zmodel_log_" + juce::String(juce::Time::currentTimeMillis()) + "_" +
                               juce::String(juce::Random::getSystemRandom().nextInt(1000000)));
    folder.createDirectory();
    settings.dataFolder = folder.getFullPathName();
    settings.logToFile = true;
    zsetLogThreshold(threshold);
    // Forgetting the open file first makes the reopen create it in the new folder instead of
    // writing to the old one.
    zforgetSystemLogFile();
    zopenSystemLogFile();
}

ZLogCapture::~ZLogCapture()
{
    auto& settings = zgetSystemSettings();
    // Closed before the folder goes and the old settings return, so nothing writes into a removed
    // folder.
    zforgetSystemLogFile();
    settings.dataFolder = savedDataFolder;
    settings.logToFile = savedLogToFile;
    zsetLogThreshold(savedThreshold);
    folder.deleteRecursively();
}

juce::StringArray ZLogCapture::zlines() const
{
    juce::StringArray lines;
    lines.addLines(folder.getChildFile("QuentaSystem.log").loadFileAsString());
    lines.removeEmptyStrings();
    return lines;
}

juce::StringArray ZLogCapture::zmessages() const
{
    juce::StringArray messages;
    for (const auto& line : zlines())
        messages.add(line.fromFirstOccurrenceOf("* ", false, false));
    return messages;
}

juce::StringArray ZLogCapture::zlevels() const
{
    juce::StringArray levels;
    for (const auto& line : zlines())
        levels.add(line.fromFirstOccurrenceOf("*", false, false).upToFirstOccurrenceOf("*", false, false));
    return levels;
}
