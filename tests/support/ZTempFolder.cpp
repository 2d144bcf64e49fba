#include "support/ZTempFolder.h"

ZTempFolder::ZTempFolder()
    : folder(juce::File::getSpecialLocation(juce::File::tempDirectory)
                 .getNonexistentChildFile("zerazav_test_", {}, false))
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
