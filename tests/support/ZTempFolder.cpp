#include "support/ZTempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

ZTempFolder::ZTempFolder()
{
    // Test binaries run side by side: the name carries the process id and a random part, and
    // mkdir itself decides who owns a name.
    const juce::File base = juce::File::getSpecialLocation(juce::File::tempDirectory);
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        const auto name = "zerazav_test_" + juce::String(static_cast<int>(getpid())) + "_" +
                          juce::String::toHexString(juce::Random::getSystemRandom().nextInt64());
        folder = base.getChildFile(name);
        if (::mkdir(folder.getFullPathName().toRawUTF8(), 0700) == 0)
            return;
    }
    ADD_FAILURE() << "cannot make a temporary folder under " << base.getFullPathName();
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
