/*
 * Whole-file reads and a backup copy, all taking paths as text and resolving them through the path
 * helpers, so an empty or relative path is treated the same way by each. Each reader fills its
 * outputs only after the whole file has arrived, so a failed read leaves them as documented.
 */
#include "foundation/files/FileUtilities.h"

#include "foundation/text/MessageTextLookup.h"
#include "foundation/files/PathFile.h"

#include <limits>
#include <memory>

bool zreadFileToBuffer(std::int64_t& size, const juce::String& path, std::uint8_t*& buffer)
{
    size = 0;
    buffer = nullptr;
    const juce::File file = zexistingFileAtPath(path);
    if (file == juce::File())
        return false;
    juce::FileInputStream in(file);
    if (!in.openedOk())
        return false;
    const juce::int64 length = in.getTotalLength();
    // The length must fit an int because the stream's read takes an int count; an empty file is a
    // failure here, unlike in zloadFileToBlock, which accepts it.
    if (length <= 0 || length > std::numeric_limits<int>::max())
        return false;

    // The unique_ptr owns the array until the read succeeds, so each early return frees it;
    // release() then hands ownership to the caller.
    std::unique_ptr<std::uint8_t[]> data(new std::uint8_t[size_t(length)]);
    if (in.read(data.get(), int(length)) != int(length))
        return false;
    size = length;
    buffer = data.release();
    return true;
}

bool zloadFileToBlock(const juce::String& path, juce::MemoryBlock& block, juce::String& errorText)
{
    const juce::File file = path.isEmpty() ? juce::File() : zpathToFile(path);
    const auto cannotOpen = [&]
    {
        // For an empty path the file is juce::File(), whose full path is empty, so the message
        // carries no path.
        errorText = zlookupMessageText(ZUtilityMessage::cannotOpenFile) + file.getFullPathName();
        return false;
    };
    if (path.isEmpty() || !file.existsAsFile())
        return cannotOpen();
    juce::FileInputStream in(file);
    if (!in.openedOk())
        return cannotOpen();
    const juce::int64 length = in.getTotalLength();
    if (length > 0)
    {
        // The file is read into a separate block so that a short read leaves the caller's block
        // unchanged.
        juce::MemoryBlock content;
        if (juce::int64(in.readIntoMemoryBlock(content)) != length)
            return cannotOpen();
        block = std::move(content);
    }
    return true;
}

bool zbackupFile(const juce::String& path, const juce::String& suffix)
{
    const juce::File file = zexistingFileAtPath(path);
    if (file == juce::File())
        return false;
    return file.copyFileTo(zpathToFile(path + "_" + suffix));
}
