#include "project/DataFolderFileWriting.h"

#include "foundation/files/ZFileReplace.h"
#include "foundation/settings/ZSystemSettings.h"

namespace
{
constexpr int lockWaitMs = 10000;

juce::String lockNameFor(const juce::File& file)
{
    // Named after the file; the path's hash keeps the name free of separators.
    return "Tarnet_" +
           file.getFileName().retainCharacters("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_.-") +
           "_" + juce::String::toHexString(file.getFullPathName().hashCode64());
}
} // namespace

juce::File zgetDataFolderFile(const juce::String& fileName)
{
    const auto folder = zgetSystemSettings().dataFolder;
    if (folder.isEmpty())
        return {};
    return juce::File(folder + "/" + fileName);
}

ZFileWriteResult zwriteFileThroughTemp(const juce::File& temp, const juce::File& target, bool keepTemp,
                                       const std::function<bool(juce::OutputStream&)>& write)
{
    if (target.getFullPathName().isEmpty())
        return ZFileWriteResult::cannotCreate;
    // The temporary file is the one thing every writer of the target shares (and several targets
    // may share one temporary file), so the lock is named after it.
    juce::InterProcessLock lock(lockNameFor(temp));
    if (!lock.enter(lockWaitMs))
        return ZFileWriteResult::cannotCreate;
    struct Exit
    {
        juce::InterProcessLock& lock;
        ~Exit() { lock.exit(); }
    } exit{lock};

    if (!zprepareTempFile(temp))
        return ZFileWriteResult::cannotCreate;
    bool written = false;
    {
        juce::FileOutputStream stream(temp, 32768);
        if (!stream.openedOk())
            return ZFileWriteResult::cannotCreate;
        try
        {
            written = write(stream);
        }
        catch (...)
        {
            written = false;
        }
        stream.flush();
        written = written && stream.getStatus().wasOk();
    }
    ZFileWriteResult result = ZFileWriteResult::written;
    if (!written)
        result = ZFileWriteResult::writeFailed;
    else if (!zreplaceFileFromTemp(temp, target))
        result = ZFileWriteResult::replaceFailed;
    if (!keepTemp)
        temp.deleteFile();
    return result;
}
