/*
 * Splits each fuzz input into a reader number and the bytes after it. On first use it gives the
 * process a temporary data folder, named through XDG_DATA_HOME and deleted at exit, and makes the
 * calling thread the message thread.
 */
#include "support/ZFuzzInput.h"

#include <cstdlib>
#include <juce_events/juce_events.h>

namespace
{
juce::File& dataFolder()
{
    static juce::File folder;
    return folder;
}

void removeDataFolder()
{
    dataFolder().deleteRecursively();
}

void setUpOnce()
{
    // The lambda runs once per process, however many inputs follow.
    static const bool done = []
    {
        dataFolder() = juce::File::createTempFile("zerazav_fuzz");
        dataFolder().createDirectory();
        setenv("XDG_DATA_HOME", dataFolder().getFullPathName().toRawUTF8(), 1);
        std::atexit(removeDataFolder);
        juce::MessageManager::getInstance()->setCurrentThreadAsMessageThread();
        return true;
    }();
    (void)done;
}
} // namespace

ZFuzzInput::ZFuzzInput(const uint8_t* data, size_t size, int readerCount)
{
    setUpOnce();
    // An empty input leaves reader at -1, so zisValid is false and bytes stays null.
    if (size == 0 || readerCount <= 0)
        return;
    // With readerCount 2 and a first byte of 7, reader is 1 and the remaining size - 1 bytes
    // follow.
    reader = data[0] % readerCount;
    bytes = data + 1;
    length = size - 1;
}

juce::String ZFuzzInput::zasText() const
{
    return juce::String::fromUTF8(reinterpret_cast<const char*>(bytes), static_cast<int>(length));
}

juce::File ZFuzzInput::zwriteFile(const juce::String& fileName) const
{
    const juce::File file = dataFolder().getChildFile(fileName);
    file.replaceWithData(bytes, length);
    return file;
}

juce::File zgetFuzzDataFolder()
{
    setUpOnce();
    return dataFolder();
}
