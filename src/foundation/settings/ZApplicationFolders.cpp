#include "foundation/settings/ZApplicationFolders.h"

juce::String zgetApplicationDataFolder(const juce::String& firmName)
{
    // A relative XDG_DATA_HOME is invalid and ignored, as the XDG base directory rules say.
    const juce::String xdgDataHome = juce::SystemStats::getEnvironmentVariable("XDG_DATA_HOME", {});
    const juce::File base =
        juce::File::isAbsolutePath(xdgDataHome)
            ? juce::File(xdgDataHome)
            : juce::File::getSpecialLocation(juce::File::userHomeDirectory).getChildFile(".local/share");
    return base.getChildFile(firmName).getFullPathName();
}
