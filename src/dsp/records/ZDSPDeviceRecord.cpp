/*
 * Implements the device id and the cache-file steps every record uses. The id is split into and
 * rebuilt from its 32-bit halves, and cache paths are built from it under the data folder setting.
 * Writes go through a temporary sibling that then replaces the target, and loads open a stream for
 * the caller to read. Each failure path logs one ERROR line prefixed with the caller's class and
 * method.
 */
#include "dsp/records/ZDSPDeviceRecord.h"

#include "foundation/files/ZFileReplace.h"
#include "foundation/logs/ZSystemLog.h"
#include "foundation/settings/ZSystemSettings.h"

namespace
{
juce::File dataFolderFile(const juce::String& fileName)
{
    const juce::String& folder = zgetSystemSettings().dataFolder;
    // A relative or empty setting gives an empty File, which every caller here tests for to report
    // a missing data folder.
    if (!juce::File::isAbsolutePath(folder))
        return {};
    return juce::File(folder + "/" + fileName);
}
} // namespace

ZDSPDeviceRecord::~ZDSPDeviceRecord() = default;

void ZDSPDeviceRecord::ZsetDeviceID(juce::uint32 low, juce::uint32 high)
{
    deviceIdLow = low;
    deviceIdHigh = high;
}

void ZDSPDeviceRecord::ZsetDeviceID(std::uint64_t deviceId)
{
    // The low half is the value's bottom 32 bits: 0x100000002 sets low 2 and high 1, and
    // ZgetDeviceID rebuilds 0x100000002 from them.
    ZsetDeviceID(juce::uint32(deviceId), juce::uint32(deviceId >> 32));
}

std::uint64_t ZDSPDeviceRecord::ZgetDeviceID() const
{
    return (std::uint64_t(deviceIdHigh) << 32) | deviceIdLow;
}

juce::File ZDSPDeviceRecord::zgetCacheFile(const char* suffix) const
{
    // The id is printed unsigned, so 0x100000002 with "_Netlist.dat" names
    // "4294967298_Netlist.dat".
    return dataFolderFile(juce::String(juce::uint64(ZgetDeviceID())) + suffix);
}

bool ZDSPDeviceRecord::zwriteCacheFile(const char* className, const char* suffix, const char* oldFileWord,
                                       const void* data, std::size_t size) const
{
    const juce::String method = juce::String(className) + "->ZwriteToCacheFile: ";
    if (ZgetDeviceID() == 0)
    {
        zwriteSystemLog(ZLOG_ERROR, method + "Cannot read, device ID 0");
        return false;
    }
    const juce::File target = zgetCacheFile(suffix);
    if (target == juce::File())
    {
        zwriteSystemLog(ZLOG_ERROR, method + "No data folder");
        return false;
    }
    const juce::File temp = target.getSiblingFile("temp_" + target.getFileName());
    // The parent folder is created first, and zprepareTempFile must also succeed before anything
    // is written.
    bool written = target.getParentDirectory().createDirectory().wasOk() && zprepareTempFile(temp);
    if (written)
    {
        // The stream lives in this block, so the temporary file is closed before it replaces the
        // target.
        juce::FileOutputStream stream(temp);
        // An empty record skips the write and still counts as written once the stream has opened.
        written = stream.openedOk() && (size == 0 || stream.write(data, size));
        if (written)
        {
            stream.flush();
            written = !stream.getStatus().failed();
        }
    }
    if (!written)
    {
        temp.deleteFile();
        zwriteSystemLog(ZLOG_ERROR, method + "Error writing temporary file:" + temp.getFileName());
        return false;
    }
    const bool replaced = zreplaceFileFromTemp(temp, target);
    // The temporary file is deleted whether or not the replacement worked.
    temp.deleteFile();
    if (!replaced)
    {
        zwriteSystemLog(ZLOG_ERROR, method + "error removing old " + oldFileWord + " File:" + target.getFileName());
        return false;
    }
    return true;
}

std::unique_ptr<juce::FileInputStream> ZDSPDeviceRecord::zopenCacheFile(const char* className, const char* suffix) const
{
    const juce::String method = juce::String(className) + "->ZloadFromCacheFile: ";
    if (ZgetDeviceID() == 0)
    {
        zwriteSystemLog(ZLOG_ERROR, method + "Cannot load, device ID 0");
        return nullptr;
    }
    const juce::File file = zgetCacheFile(suffix);
    if (file == juce::File() || !file.existsAsFile())
    {
        // With no data folder there is no file name, so the line names the id and suffix instead.
        zwriteSystemLog(ZLOG_ERROR, method + "File Not Found" +
                                        (file == juce::File() ? juce::String(juce::uint64(ZgetDeviceID())) + suffix
                                                              : file.getFileName()));
        return nullptr;
    }
    auto stream = std::make_unique<juce::FileInputStream>(file);
    if (!stream->openedOk())
    {
        zwriteSystemLog(ZLOG_ERROR, method + "Cannot open file " + file.getFileName());
        return nullptr;
    }
    return stream;
}

bool ZDSPDeviceRecord::zwriteDataFolderFile(const char* method, const juce::String& fileName, const std::string& bytes)
{
    const juce::File file = dataFolderFile(fileName);
    if (file == juce::File())
    {
        zwriteSystemLog(ZLOG_ERROR, juce::String(method) + ": No data folder");
        return false;
    }
    // An existing file is deleted first, because a JUCE FileOutputStream opened on an existing
    // file appends to it.
    if (file.existsAsFile())
        file.deleteFile();
    bool written = false;
    {
        // The stream is closed at the end of this block, before the result is logged and returned.
        juce::FileOutputStream stream(file);
        if (stream.openedOk())
        {
            written = bytes.empty() || stream.write(bytes.data(), bytes.size());
            stream.flush();
            written = written && !stream.getStatus().failed();
        }
    }
    if (!written)
        zwriteSystemLog(ZLOG_ERROR, juce::String(method) + ": Cannot write " + file.getFileName());
    return written;
}
