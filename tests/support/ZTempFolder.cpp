#include "support/ZTempFolder.h"

#include <unistd.h>

ZTempFolder::ZTempFolder()
    // The process id keeps test binaries that run at the same time out of each other's folders.
    : folder(
          juce::File::getSpecialLocation(juce::File::tempDirectory)
              .getNonexistentChildFile("zerazav_test_" + juce::String(static_cast<int>(::getpid())) + "_", {}, false))
{
    folder.createDirectory();
}

ZTempFolder::~ZTempFolder()
{
    folder.deleteRecursively();
}

juce::File ZTempFolder::zwriteFile(const juce::String& relativePath, const juce::String& text) const
{
    const juce::File file = folder.getChildFile(relativePath);
    file.getParentDirectory().createDirectory();
    file.replaceWithText(text, false, false, "\n");
    return file;
}
