/*
 * Rewrites a file by way of a temporary copy. zprepareTempFile readies an empty temporary for the
 * caller to fill. zreplaceFileFromTemp then copies it to a ".new" sibling, forces that to disk and
 * renames it over the target. zkeepFileAside moves an unreadable file to a ".bad" name. Files are
 * opened and renamed by their full path through POSIX and C library calls.
 */
#include "foundation/files/ZFileReplace.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace
{
bool writeAllAndSync(const juce::File& file, const juce::MemoryBlock& data)
{
    const int fd = ::open(file.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const char* bytes = static_cast<const char*>(data.getData());
    size_t remaining = data.getSize();
    bool ok = true;
    while (remaining > 0)
    {
        // A write may store fewer bytes than asked for, so the loop advances by what was written;
        // a call interrupted by a signal is retried.
        const ssize_t written = ::write(fd, bytes, remaining);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
        {
            ok = false;
            break;
        }
        bytes += written;
        remaining -= static_cast<size_t>(written);
    }
    // fsync and close run even after a failed write, so the descriptor is released on every path
    // once it has been opened.
    ok = ::fsync(fd) == 0 && ok;
    return ::close(fd) == 0 && ok;
}
} // namespace

bool zprepareTempFile(const juce::File& temp)
{
    if (temp.getFullPathName().isEmpty())
        return false;
    if (temp.existsAsFile())
        temp.deleteFile();
    temp.create();
    return temp.existsAsFile();
}

bool zreplaceFileFromTemp(const juce::File& temp, const juce::File& target)
{
    juce::MemoryBlock content;
    if (!temp.existsAsFile() || !temp.loadFileAsData(content))
        return false;

    // The sibling lies in the target's folder, so the rename happens within one file system and
    // can replace the target in a single step.
    const juce::File sibling = target.getSiblingFile(target.getFileName() + ".new");
    if (!writeAllAndSync(sibling, content))
    {
        // The partial sibling is removed so that a failed attempt leaves no ".new" file behind.
        sibling.deleteFile();
        return false;
    }
    // rename() replaces the target atomically: readers see the old file or the new one.
    if (std::rename(sibling.getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8()) != 0)
    {
        sibling.deleteFile();
        return false;
    }
    return true;
}

juce::File zkeepFileAside(const juce::File& file)
{
    const juce::File aside = file.getSiblingFile(file.getFileName() + ".bad");
    if (std::rename(file.getFullPathName().toRawUTF8(), aside.getFullPathName().toRawUTF8()) != 0)
        return {};
    return aside;
}
