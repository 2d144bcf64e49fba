/*
 * Sets up and fills the buffer layout shared by the main and third family, and holds the side
 * tables sent with it. ZinitializeNetlistHeader checks the core count, lays out the buffer through
 * ZallocateNetlistBuffer, runs the base header step, then resets identity counts, parameter text,
 * card configuration and the family's own data. Network tables, card configuration, generic
 * protocol data and action triggers are filled by their setters afterwards.
 * ZwriteParameterDebugFile dumps the areas after the core blocks and the parameter text segments.
 */
#include "dsp/records/ZDSPQuentaLayoutNetlist.h"

#include "dsp/records/NetlistDebugText.h"
#include "dsp/records/RecordBytes.h"
#include "foundation/logs/ZSystemLog.h"
#include "foundation/network/MessageSegments.h"
#include "foundation/text/ByteFields.h"

#include <cstring>

ZDSPQuentaLayoutNetlist::ZDSPQuentaLayoutNetlist() = default;

ZDSPQuentaLayoutNetlist::~ZDSPQuentaLayoutNetlist() = default;

void ZDSPQuentaLayoutNetlist::ZinitializeNetlistHeader(juce::uint32 deviceIdLow, juce::uint32 deviceIdHigh,
                                                       int numCores)
{
    // Accepts 0 to maxCores; anything else logs an ERROR and leaves buffer and header as they
    // were.
    if (numCores > maxCores || numCores < 0)
    {
        zwriteSystemLog(ZLOG_ERROR,
                        juce::String(zgetClassName()) + "::ZinitializeNetlistHeader: exceed max number of core");
        return;
    }
    zsetMaxModulesPerCore(1024);
    ZallocateNetlistBuffer(numCores);
    ZDSPKorvelNetlist::ZinitializeNetlistHeader(deviceIdLow, deviceIdHigh, numCores);
    zresetIdentityCounts();
    zresetParameterText();
    // Data size is the core area plus 24,576 bytes (two 4,096-byte identity tables and 64 x 256
    // action-trigger bytes), so the parameter text area starts empty.
    zsetDataSize(zgetCoreAreaSize() + parameterTextStart);
    cardConfigCount = 0;
    // Called last, so a family override runs after the shared layout is set up.
    zresetFamilyData();
}

void ZDSPQuentaLayoutNetlist::ZallocateNetlistBuffer(int numCores)
{
    zprepareBuffer(numCores);
    // Zeroed here; ZinitializeNetlistHeader sets the data size again after the header step.
    zsetDataSize(0);
    const std::size_t blocks = zgetCoreAreaSize();
    // Both identity tables follow the core blocks: the permanent one at offset 0, the dynamic one
    // 4,096 bytes further, 2,048 entries each.
    zsetIdentityTables(blocks, blocks + dynamicTableStart, identityTableEntries);
    zsetParameterTextArea(blocks + parameterTextStart, parameterTextSize);
}

bool ZDSPQuentaLayoutNetlist::zsetNetworkEntry(std::array<std::uint8_t, networkTableSize>& table, const char* method,
                                               int index, juce::uint64 remoteDeviceId, juce::uint32 remotePoint)
{
    // Indexes 0 to 63 only; others log an ERROR naming the calling method and change no table.
    if (index < 0 || index >= networkEntryCount)
    {
        zwriteSystemLog(ZLOG_ERROR,
                        juce::String(zgetClassName()) + "->" + method + ": Invalid Index : " + juce::String(index));
        return false;
    }
    // Entry index begins at index x 12, e.g. index 5 at byte 60: device id big-endian in bytes 0
    // to 7, point big-endian in bytes 8 to 11.
    std::uint8_t* entry = table.data() + std::size_t(index) * networkEntrySize;
    zstoreBE64(entry, remoteDeviceId);
    zwriteUInt32BE(entry + 8, remotePoint);
    return true;
}

bool ZDSPQuentaLayoutNetlist::ZsetNetworkLogicConfig(int index, juce::uint64 remoteDeviceId, juce::uint32 remotePoint)
{
    return zsetNetworkEntry(networkLogicConfig, "ZsetNetworkLogicConfig", index, remoteDeviceId, remotePoint);
}

bool ZDSPQuentaLayoutNetlist::ZsetNetworkVoltageConfig(int index, juce::uint64 remoteDeviceId, juce::uint32 remotePoint)
{
    return zsetNetworkEntry(networkVoltageConfig, "ZsetNetworkVoltageConfig", index, remoteDeviceId, remotePoint);
}

const std::uint8_t* ZDSPQuentaLayoutNetlist::ZgetNetworkLogicConfig(std::size_t& size) const
{
    // The size is always the full 768 bytes; entries never set stay zero.
    size = networkTableSize;
    return networkLogicConfig.data();
}

const std::uint8_t* ZDSPQuentaLayoutNetlist::ZgetNetworkVoltageConfig(std::size_t& size) const
{
    size = networkTableSize;
    return networkVoltageConfig.data();
}

int ZDSPQuentaLayoutNetlist::ZsetCardConfig(int count, const juce::Array<juce::uint32>& values)
{
    if (count < 0 || count > maxCardConfig || values.size() < count)
        return 0;
    for (int i = 0; i < count; ++i)
        cardConfig[std::size_t(i)] = values[i];
    cardConfigCount = count;
    return count;
}

bool ZDSPQuentaLayoutNetlist::ZaddCardConfig(juce::uint32 value)
{
    if (cardConfigCount >= maxCardConfig)
        return false;
    // Writes at the old count, then raises it: the 24th value fills position 23 and the next call
    // is refused.
    cardConfig[std::size_t(cardConfigCount++)] = value;
    return true;
}

const juce::uint32* ZDSPQuentaLayoutNetlist::ZgetCardConfig(std::size_t& sizeInBytes) const
{
    // Example: 3 values give 12 bytes; the pointer is to the array even when the count is 0.
    sizeInBytes = std::size_t(cardConfigCount) * 4;
    return cardConfig.data();
}

std::uint8_t* ZDSPQuentaLayoutNetlist::ZallocateGenericProtocolData(std::size_t size)
{
    // The old block is freed first; setSize then makes a zero-filled block of the new size.
    genericProtocolData.reset();
    genericProtocolData.setSize(size, true);
    return static_cast<std::uint8_t*>(genericProtocolData.getData());
}

const std::uint8_t* ZDSPQuentaLayoutNetlist::ZgetGenericProtocolData(std::size_t& size) const
{
    size = genericProtocolData.getSize();
    // An empty block gives null with size 0.
    return size > 0 ? static_cast<const std::uint8_t*>(genericProtocolData.getData()) : nullptr;
}

bool ZDSPQuentaLayoutNetlist::ZinitActionTrigger(int index, juce::uint8 kind, juce::uint16 value)
{
    // A missing buffer is refused too, with the same Invalid Index message as a bad index.
    if (index < 0 || index >= actionTriggerCount || zbuffer() == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR,
                        juce::String(zgetClassName()) + "::ZinitActionTrigger: Invalid Index : " + juce::String(index));
        return false;
    }
    // Entry index lies 8,192 + index x 256 bytes after the core blocks; entry 2 starts at 8,704.
    std::uint8_t* entry = zbuffer() + zgetCoreAreaSize() + actionTriggerStart + std::size_t(index) * actionTriggerSize;
    // Bytes 3 to 255 become 0xFF; kind and value then fill bytes 0 to 2.
    std::memset(entry + 3, 0xFF, actionTriggerSize - 3);
    entry[0] = kind;
    zstoreBE16(entry + 1, value);
    return true;
}

bool ZDSPQuentaLayoutNetlist::ZwriteParameterDebugFile()
{
    if (zbuffer() == nullptr)
        return false;
    const std::uint8_t* areas = zbuffer() + zgetCoreAreaSize();
    std::string text;
    zappendDebugLine(text, "\n\n******** Perm ID Section *********** \n");
    zappendDebugDump(text, areas, identityTableSize, ZDebugDumpColumns::bytesOnly);
    zappendDebugLine(text, "\n\n******** Dynamic ID Section *********** \n");
    zappendDebugDump(text, areas + dynamicTableStart, identityTableSize, ZDebugDumpColumns::bytesOnly);
    zappendDebugLine(text, "******** Action Trigger section *********** \n");
    for (int entry = 0; entry < actionTriggerCount; ++entry)
    {
        zappendDebugLine(text, ("     * Channel : " + std::to_string(entry) + "\n").c_str());
        zappendDebugDump(text, areas + actionTriggerStart + std::size_t(entry) * actionTriggerSize, actionTriggerSize,
                         ZDebugDumpColumns::noOffsetIndent);
    }
    zappendDebugLine(text, "******** Parameter section *********** \n");
    std::size_t length = 0;
    const auto* segments = reinterpret_cast<const char*>(zgetParameterText(length));
    int position = 0;
    const char* path = nullptr;
    const char* value = nullptr;
    int pathLength = 0;
    int valueLength = 0;
    // The segment reader moves position on each call and returns false when the parameter text has
    // no further segment.
    while (zgetNextMessageSegment(segments, int(length), position, path, pathLength, value, valueLength))
    {
        // An empty path or value prints as Null Target or Null Data, so each segment still gives
        // one line.
        text += pathLength > 0 ? std::string(path, std::size_t(pathLength)) : std::string("Null Target");
        text += " : ";
        text += valueLength > 0 ? std::string(value, std::size_t(valueLength)) : std::string("Null Data");
        text += "\r\n";
    }
    return zwriteDataFolderFile("ZDSPQuentaNetlist::ZwriteParameterDebugFile", "DSP_paramDebug.txt", text);
}
