/*
 * Keeps a fixed 15,360-byte area that starts as 0xFF and is reset to 0xFF. It tracks a size set by
 * the filling code and a size in use that a cache load can also set. The hash and the cache file
 * both cover the size in use rounded up to whole kilobytes, so the filler past the end is included
 * in them.
 */
#include "dsp/records/ZOstrelMiniPanelConfig.h"

#include "dsp/records/RecordCacheFiles.h"
#include "foundation/text/Hashes.h"

#include <cstring>

namespace
{
constexpr const char* className = "ZOstrelMiniPanelConfig";
constexpr const char* suffix = "_MiniPanel.dat";
} // namespace

ZOstrelMiniPanelConfig::ZOstrelMiniPanelConfig()
{
    std::memset(data, 0xFF, sizeof(data));
}

void ZOstrelMiniPanelConfig::ZsetDataSize(int size)
{
    // Loading changes only the size in use, so dataSize keeps the last value set here.
    dataSize = juce::jmax(0, size);
    dataSizeInUse = dataSize;
}

void ZOstrelMiniPanelConfig::ZresetData()
{
    dataSize = 0;
    dataSizeInUse = 0;
    std::memset(data, 0xFF, sizeof(data));
}

int ZOstrelMiniPanelConfig::ZgetPaddedSize() const
{
    // For example, 1,500 bytes in use gives (1500 + 1023) / 1024 * 1024 = 2,048. A set size of
    // 20,000 gives 20,480, which is cut to 15,360.
    const int padded = (dataSizeInUse + paddingUnit - 1) / paddingUnit * paddingUnit;
    return juce::jmin(padded, dataAreaSize);
}

std::uint8_t* ZOstrelMiniPanelConfig::ZgetData(int& paddedSize)
{
    paddedSize = ZgetPaddedSize();
    return data;
}

juce::String ZOstrelMiniPanelConfig::ZgetHash()
{
    hashText = zgetMD5HexString(data, size_t(ZgetPaddedSize()));
    return hashText;
}

bool ZOstrelMiniPanelConfig::ZwriteToCacheFile() const
{
    return zwriteCacheFile(className, suffix, "netlist", data, size_t(ZgetPaddedSize()));
}

bool ZOstrelMiniPanelConfig::ZloadFromCacheFile()
{
    auto stream = zopenCacheFile(className, suffix);
    if (stream == nullptr)
        return false;
    juce::MemoryBlock read;
    if (!zreadWholeCacheStream(*stream, dataAreaSize, className, read))
    {
        dataSizeInUse = 0;
        return false;
    }
    // Bytes past the file's length keep whatever the area held before.
    read.copyTo(data, 0, read.getSize());
    dataSizeInUse = static_cast<int>(read.getSize());
    return true;
}
