/*
 * Holds a schematic's bytes in one MemoryBlock, hashes them with MD5, and saves or restores them
 * byte for byte in a per-device "_Schematic.xml" cache file.
 */
#include "dsp/records/ZDSPKorvelSchematic.h"

#include "dsp/records/RecordCacheFiles.h"
#include "foundation/text/Hashes.h"

namespace
{
constexpr const char* className = "ZDSPKorvelSchematic";
constexpr const char* suffix = "_Schematic.xml";
} // namespace

void ZDSPKorvelSchematic::ZsetCacheKey(std::uint64_t deviceId, const juce::String& newKeyText, int newKeyNumber)
{
    ZsetDeviceID(deviceId);
    keyText = newKeyText;
    keyNumber = newKeyNumber;
}

std::uint8_t* ZDSPKorvelSchematic::ZallocateData(int size)
{
    // A negative size gives an empty block, and the fill is skipped because there are no bytes.
    data.setSize(size_t(juce::jmax(0, size)), false);
    if (!data.isEmpty())
        data.fillWith(0xFF);
    return static_cast<std::uint8_t*>(data.getData());
}

juce::String ZDSPKorvelSchematic::ZgetHash()
{
    hashText = zgetMD5HexString(data.getData(), data.getSize());
    return hashText;
}

bool ZDSPKorvelSchematic::ZwriteToCacheFile() const
{
    return zwriteCacheFile(className, suffix, "netlist", data.getData(), data.getSize());
}

bool ZDSPKorvelSchematic::ZloadFromCacheFile()
{
    auto stream = zopenCacheFile(className, suffix);
    if (stream == nullptr)
        return false;
    // Reading into a separate block and swapping only after success leaves the current data intact
    // when the file cannot be read or passes the record cache size limit.
    juce::MemoryBlock read;
    if (!zreadWholeCacheStream(*stream, zmaxRecordCacheFileSize, className, read))
        return false;
    data.swapWith(read);
    return true;
}
