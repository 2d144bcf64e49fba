/*
 * Builds a netlist image with one fixed-size block per core, followed by a family area. Each block
 * starts with a header of counts and then holds the 16-bit words appended for that core. Identity
 * tables and parameter text sit at offsets set by zsetIdentityTables and zsetParameterTextArea.
 * The per-core positions and module counts, the two id counts and the parameter text position are
 * the state these steps share. ZfinalizeHeader stamps each block's size word, and ZfinalizeNetlist
 * reads the module counts back from the headers and walks the identity tables, so it must come
 * after they are written. Loads replace the buffer whole and end in the same ZfinalizeNetlist.
 */
#include "dsp/records/ZDSPKorvelNetlist.h"

#include "dsp/records/NetlistDebugText.h"
#include "dsp/records/RecordBytes.h"
#include "foundation/logs/ZSystemLog.h"
#include "foundation/network/MessageSegments.h"
#include "foundation/text/ByteFields.h"
#include "foundation/text/Hashes.h"
#include "foundation/text/TextUtilities.h"

#include <algorithm>
#include <cstring>

namespace
{
// Header field offsets
constexpr int moduleCountField = 0;
constexpr int audioIOBufferField = 2;
constexpr int ioPinField = 4;
constexpr int iirField = 6;
constexpr int eqField = 8;
constexpr int bandField = 10;
// Offset 12 is not a named field here. The FIR count at 16 is 32 bits wide and takes bytes 16 to
// 19, and the sampling rate at 23 is a single byte.
constexpr int interCoreAudioField = 14;
constexpr int firField = 16;
constexpr int logicIOBufferField = 20;
constexpr int samplingRateField = 23;

// The extra map walk entries past the module bound.
constexpr int mapWalkExtra = 3;
} // namespace

ZDSPKorvelNetlist::ZDSPKorvelNetlist() = default;

ZDSPKorvelNetlist::~ZDSPKorvelNetlist() = default;

void ZDSPKorvelNetlist::ZinitializeNetlistHeader(juce::uint32 deviceIdLow, juce::uint32 deviceIdHigh, int cores)
{
    ZsetDeviceID(deviceIdLow, deviceIdHigh);
    // The core count is clamped to 0 through maxCores. Each core's write position starts just past
    // its header, so words appended later never overwrite the header fields.
    numCores = std::clamp(cores, 0, maxCores);
    for (int core = 0; core < numCores; ++core)
    {
        std::memset(zheader(core), 0, headerSize);
        positions[std::size_t(core)] = headerSize;
        moduleCounts[std::size_t(core)] = 0;
    }
}

bool ZDSPKorvelNetlist::zprepareBuffer(int cores)
{
    // The buffer holds one block per core and then the family area: two 4096-byte blocks and a
    // 1024-byte family area give 9216 bytes.
    const std::size_t blocks = std::size_t(std::clamp(cores, 0, maxCores)) * zgetCoreBlockSize();
    const std::size_t size = blocks + zgetFamilyAreaSize();
    // When the buffer already has this shape, it and its contents are kept, and false tells the
    // caller nothing was reset.
    if (buffer != nullptr && coreAreaSize == blocks && bufferSize == size)
        return false;
    buffer.reset(new std::uint8_t[size]);
    std::memset(buffer.get(), 0xFF, size);
    bufferSize = size;
    coreAreaSize = blocks;
    // A new buffer holds no data yet, so the cache file and ZgetNetlistData cover nothing until
    // the size is set again.
    dataSize = 0;
    return true;
}

void ZDSPKorvelNetlist::zsetIdentityTables(std::size_t permanentOffset, std::size_t dynamicOffset, int entries)
{
    permanentTableOffset = permanentOffset;
    dynamicTableOffset = dynamicOffset;
    identityTableEntries = entries;
}

void ZDSPKorvelNetlist::zsetParameterTextArea(std::size_t offset, std::size_t capacity)
{
    parameterTextOffset = offset;
    parameterTextCapacity = capacity;
}

void ZDSPKorvelNetlist::zresetIdentityCounts()
{
    permanentCount = 0;
    dynamicCount = 0;
}

bool ZDSPKorvelNetlist::zisValidCore(int core, const char* method) const
{
    if (zhasCore(core))
        return true;
    zwriteSystemLog(ZLOG_ERROR,
                    juce::String("ZDSPKorvelNetlist::") + method + ": Invalid core number :" + juce::String(core));
    return false;
}

void ZDSPKorvelNetlist::zsetHeaderWord(int core, int offset, juce::uint16 value, const char* method)
{
    // With no cores, every header setter does nothing and logs nothing. With cores, an
    // out-of-range core logs an ERROR line.
    if (numCores == 0 || !zisValidCore(core, method))
        return;
    zstoreBE16(zheader(core) + offset, value);
}

void ZDSPKorvelNetlist::ZsetHeaderSamplingRate(int core, juce::uint8 value)
{
    if (numCores == 0 || !zisValidCore(core, "ZsetHeaderSamplingRate"))
        return;
    zheader(core)[samplingRateField] = value;
}

void ZDSPKorvelNetlist::ZsetHeaderNumOfModule(int core, juce::uint16 value)
{
    zsetHeaderWord(core, moduleCountField, value, "ZsetHeaderNumOfModule");
}

void ZDSPKorvelNetlist::ZsetHeaderNumOfAudioIOBuffer(int core, juce::uint16 value)
{
    zsetHeaderWord(core, audioIOBufferField, value, "ZsetHeaderNumOfAudioIOBuffer");
}

void ZDSPKorvelNetlist::ZsetHeaderNumOfIOPin(int core, juce::uint16 value)
{
    zsetHeaderWord(core, ioPinField, value, "ZsetHeaderNumOfIOPin");
}

// The device takes no IIR, EQ, band or FIR counts from the netlist: the fields always hold 0.
void ZDSPKorvelNetlist::ZsetHeaderNumOfIIR(int core, juce::uint16)
{
    zsetHeaderWord(core, iirField, 0, "ZsetHeaderNumOfIIR");
}

void ZDSPKorvelNetlist::ZsetHeaderNumOfEQ(int core, juce::uint16)
{
    zsetHeaderWord(core, eqField, 0, "ZsetHeaderNumOfEQ");
}

void ZDSPKorvelNetlist::ZsetHeaderNumOfBand(int core, juce::uint16)
{
    zsetHeaderWord(core, bandField, 0, "ZsetHeaderNumOfBand");
}

void ZDSPKorvelNetlist::ZsetHeaderNumOfInterCoreAudioBuffer(int core, juce::uint16 value)
{
    zsetHeaderWord(core, interCoreAudioField, value, "ZsetHeaderNumOfInterCoreAudioBuffer");
}

void ZDSPKorvelNetlist::ZsetHeaderNumOfFIR(int core, juce::uint32)
{
    if (numCores == 0 || !zisValidCore(core, "ZsetHeaderNumOfFIR"))
        return;
    // The FIR count is the only 32-bit header field, and it is always written as four zero bytes.
    zwriteUInt32BE(zheader(core) + firField, 0);
}

void ZDSPKorvelNetlist::ZsetHeaderNumOfLogicIOBuffer(int core, juce::uint16 value)
{
    zsetHeaderWord(core, logicIOBufferField, value, "ZsetHeaderNumOfLogicIOBuffer");
}

bool ZDSPKorvelNetlist::ZwriteBinaryDataArray(int core, juce::uint16 word)
{
    // With no cores the word is dropped, but the call still reports success.
    if (numCores == 0)
        return true;
    if (!zisValidCore(core, "ZwriteBinaryDataArray"))
        return false;
    auto& position = positions[std::size_t(core)];
    // The last sizeWordBytes of each block are kept free for the size word that ZfinalizeHeader
    // writes, so appended words stop short of them.
    const auto limit = juce::uint16(zgetCoreBlockSize() - sizeWordBytes);
    // With a limit of 100, a word at position 98 fits and ends at 100. At position 99 it is
    // refused, and the position is pinned to 100.
    if (position + 2 > limit)
    {
        position = limit; // every later word for this core is refused too
        return false;
    }
    zstoreBE16(zheader(core) + position, word);
    position = juce::uint16(position + 2);
    return true;
}

juce::uint16 ZDSPKorvelNetlist::ZgetNetlistPos(int core)
{
    if (!zisValidCore(core, "ZgetNetlistPos"))
        return 0;
    // The position is the byte offset of the next word within the core's block, header included.
    return positions[std::size_t(core)];
}

const std::uint8_t* ZDSPKorvelNetlist::ZgetNetlistBuffer(std::size_t& size) const
{
    size = bufferSize;
    return buffer.get();
}

// This gives the same start as ZgetNetlistBuffer, but the size is only the filled part, not the
// whole buffer.
const std::uint8_t* ZDSPKorvelNetlist::ZgetNetlistData(std::size_t& size) const
{
    size = dataSize;
    return buffer.get();
}

bool ZDSPKorvelNetlist::zaddIdentity(std::size_t tableOffset, juce::uint16& count, juce::uint16 id)
{
    if (numCores == 0)
        return true;
    // A table takes no more ids than the smaller of numCores * maxModulesPerCore and
    // identityTableEntries. A full table answers false and stores nothing.
    if (int(count) >= numCores * maxModulesPerCore || int(count) >= identityTableEntries)
        return false;
    // Ids are two big-endian bytes each, so the fourth id lands at tableOffset + 6.
    zstoreBE16(buffer.get() + tableOffset + std::size_t(count) * 2, id);
    ++count;
    return true;
}

bool ZDSPKorvelNetlist::ZaddPermID(juce::uint16 id)
{
    return zaddIdentity(permanentTableOffset, permanentCount, id);
}

bool ZDSPKorvelNetlist::ZaddDynamicID(juce::uint16 id)
{
    return zaddIdentity(dynamicTableOffset, dynamicCount, id);
}

void ZDSPKorvelNetlist::ZfinalizeHeader()
{
    for (int core = 0; core < numCores; ++core)
    {
        // Each block ends with its size word: the core's final position, followed by a zero word.
        std::uint8_t* sizeWord = zheader(core) + zgetCoreBlockSize() - sizeWordBytes;
        zstoreBE16(sizeWord, positions[std::size_t(core)]);
        zstoreBE16(sizeWord + 2, 0);
    }
}

juce::uint16 ZDSPKorvelNetlist::zgetModuleCount(int core) const
{
    return zhasCore(core) ? moduleCounts[std::size_t(core)] : juce::uint16(0);
}

int ZDSPKorvelNetlist::zgetModuleBound() const
{
    juce::uint16 sum = 0; // 16-bit, as the device adds them
    for (int core = 0; core < numCores; ++core)
        sum = juce::uint16(sum + moduleCounts[std::size_t(core)]);
    // Module counts of 40000 and 30000 sum to 4464 after the 16-bit wrap, and the result never
    // exceeds numCores * maxModulesPerCore.
    return std::min(int(sum), numCores * maxModulesPerCore);
}

int ZDSPKorvelNetlist::zgetMapWalkEntries() const
{
    // Three entries past the module bound are read unless the tables are shorter, so a bound of 10
    // walks 13 entries.
    return std::min(zgetModuleBound() + mapWalkExtra, identityTableEntries);
}

juce::uint16 ZDSPKorvelNetlist::zreadPermanentID(int index) const
{
    // There is no range check here; ZfinalizeNetlist keeps the index below zgetMapWalkEntries.
    return zreadBE16(buffer.get() + permanentTableOffset + std::size_t(index) * 2);
}

juce::uint16 ZDSPKorvelNetlist::zreadDynamicID(int index) const
{
    return zreadBE16(buffer.get() + dynamicTableOffset + std::size_t(index) * 2);
}

void ZDSPKorvelNetlist::ZfinalizeNetlist(std::size_t size)
{
    // A size larger than the buffer is logged and cut down to the buffer's size.
    if (size > bufferSize)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZDSPKorvelNetlist::ZfinalizeNetlist: data size larger than buffer :" +
                                        juce::String(juce::uint64(size)));
        size = bufferSize;
    }
    dataSize = size;
    for (int core = 0; core < numCores; ++core)
        moduleCounts[std::size_t(core)] = zreadBE16(zheader(core) + moduleCountField);
    // Both maps are emptied, and only the position map is refilled below.
    moduleNames.clear();
    modulePositions.clear();
    // Without a buffer, both maps stay empty.
    if (buffer == nullptr)
        return;
    const int entries = zgetMapWalkEntries();
    for (int index = 0; index < entries; ++index)
        modulePositions.try_emplace(zreadPermanentID(index), zreadDynamicID(index)); // first occurrence wins
}

// Answers false, leaving dynamicId untouched, for an id that the last ZfinalizeNetlist did not
// map.
bool ZDSPKorvelNetlist::zgetModulePosition(juce::uint16 permanentId, juce::uint16& dynamicId) const
{
    const auto found = modulePositions.find(permanentId);
    if (found == modulePositions.end())
        return false;
    dynamicId = found->second;
    return true;
}

bool ZDSPKorvelNetlist::zgetModuleName(juce::uint16 permanentId, juce::String& name) const
{
    const auto found = moduleNames.find(permanentId);
    if (found == moduleNames.end())
        return false;
    name = found->second;
    return true;
}

juce::String ZDSPKorvelNetlist::ZgetHash()
{
    // The hash covers only the core blocks, not the family area, and is stored in hashText as well
    // as returned.
    hashText = zgetMD5HexString(buffer.get(), buffer != nullptr ? coreAreaSize : 0);
    return hashText;
}

bool ZDSPKorvelNetlist::ZwriteToCacheFile() const
{
    // Only the filled part, dataSize bytes, is saved.
    return zwriteCacheFile("ZDSPKorvelNetlist", cacheSuffix, "netlist", buffer.get(), buffer != nullptr ? dataSize : 0);
}

bool ZDSPKorvelNetlist::zcheckLoadSize(std::size_t length, const char* refusal) const
{
    const std::size_t blocks = std::size_t(numCores) * zgetCoreBlockSize();
    // The length must cover every core block and may go beyond them only into the family area;
    // with no cores nothing loads. Two 4096-byte blocks and a 1024-byte area accept 8192 to 9216
    // bytes.
    if (numCores > 0 && length >= blocks && length <= blocks + zgetFamilyAreaSize())
        return true;
    zwriteSystemLog(ZLOG_ERROR, refusal);
    return false;
}

bool ZDSPKorvelNetlist::ZloadFromCacheFile()
{
    auto stream = zopenCacheFile("ZDSPKorvelNetlist", cacheSuffix);
    if (stream == nullptr)
        return false;
    const juce::String name = stream->getFile().getFileName();
    const auto length = stream->getTotalLength();
    // The check uses the numCores already set, so the core count must be set through
    // ZinitializeNetlistHeader before a load.
    if (length < 0 ||
        !zcheckLoadSize(std::size_t(length), ("ZDSPKorvelNetlist->ZloadFromCacheFile: File data less than netlist size "
                                              "or larger than buffer. Invalid netlist file" +
                                              name)
                                                 .toRawUTF8()))
        return false;
    // Read whole before anything changes, so a short read leaves the netlist as it was.
    juce::MemoryBlock content;
    if (stream->readIntoMemoryBlock(content, length) != size_t(length))
    {
        zwriteSystemLog(ZLOG_ERROR, "ZDSPKorvelNetlist->ZloadFromCacheFile: Cannot read file " + name);
        return false;
    }
    // The file is closed before the buffer is rebuilt.
    stream.reset();
    ZallocateNetlistBuffer(numCores);
    std::memcpy(buffer.get(), content.getData(), content.getSize());
    // The data size becomes the file's length, and the id map is rebuilt from the loaded tables.
    ZfinalizeNetlist(content.getSize());
    return true;
}

bool ZDSPKorvelNetlist::ZloadFromMemoryBuffer(const void* data, std::size_t length)
{
    if (ZgetDeviceID() == 0)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZDSPKorvelNetlist->ZloadFromMemoryBuffer: Cannot load, device ID 0");
        return false;
    }
    // Null data with a non-zero length is refused without a log line.
    if ((data == nullptr && length > 0) ||
        !zcheckLoadSize(length, "ZDSPKorvelNetlist->ZloadFromMemoryBuffer: data less than netlist size or larger than "
                                "buffer."))
        return false;
    ZallocateNetlistBuffer(numCores);
    if (length > 0)
        std::memcpy(buffer.get(), data, length);
    ZfinalizeNetlist(length);
    return true;
}

bool ZDSPKorvelNetlist::zwriteDSPDebugDump(int core) const
{
    if (!zisValidCore(core, "zwriteDSPDebugDump"))
        return false;
    std::string text;
    // Each four bytes of the core's block become one "0x........," line in DSP_debug_<core>.txt.
    zappendWordDump(text, buffer.get() + std::size_t(core) * zgetCoreBlockSize(), zgetCoreBlockSize());
    return zwriteDataFolderFile("ZDSPKorvelNetlist::zwriteDSPDebugDump", "DSP_debug_" + juce::String(core) + ".txt",
                                text);
}

const std::uint8_t* ZDSPKorvelNetlist::zgetParameterText(std::size_t& length) const
{
    // The text runs from the area's offset for parameterTextPosition bytes. Without a buffer it is
    // null with length 0.
    length = buffer != nullptr ? std::size_t(parameterTextPosition) : 0;
    return buffer != nullptr ? buffer.get() + parameterTextOffset : nullptr;
}

bool ZDSPKorvelNetlist::zcheckParameterPath(const juce::String& path, const char* method) const
{
    // A separator in the path would end the segment early or forge another one.
    if (!path.containsAnyOf(":;\r\n"))
        return true;
    // The path is outside text: its line ends are shown escaped so that it stays one log line.
    zwriteSystemLog(ZLOG_ERROR, juce::String("ZDSPKorvelNetlist::") + method +
                                    ": Invalid parameter path:" + zescapeCarriageReturns(path).replace("\n", "\\n"));
    return false;
}

bool ZDSPKorvelNetlist::zappendSegment(const juce::String& path, const juce::String& value, bool isString)
{
    // When there is no buffer or no text area has been set, nothing is appended.
    if (buffer == nullptr || parameterTextCapacity == 0)
        return false;
    char* area = reinterpret_cast<char*>(buffer.get() + parameterTextOffset);
    const auto capacity = std::uint32_t(parameterTextCapacity);
    // String and numeric values go through different ZUtility calls, each given the area, its
    // capacity and the text position.
    const bool added =
        isString ? ZUtility::ZaddNextStringSegmentToBuffer(area, capacity, parameterTextPosition, path.toRawUTF8(),
                                                           int(path.getNumBytesAsUTF8()), value.toRawUTF8(),
                                                           int(value.getNumBytesAsUTF8()))
                 : ZUtility::ZaddNextNumericSegmentToBuffer(area, capacity, parameterTextPosition, path.toRawUTF8(),
                                                            int(path.getNumBytesAsUTF8()), value.toRawUTF8(),
                                                            int(value.getNumBytesAsUTF8()));
    if (added)
        dataSize = parameterTextOffset + std::size_t(parameterTextPosition);
    return added;
}

bool ZDSPKorvelNetlist::zaddNumericParamSegment(const juce::String& path, juce::int32 value)
{
    // The value is written as decimal text. The path check runs first, so a rejected path never
    // reaches the buffer.
    return zcheckParameterPath(path, "zaddNumericParamSegment") && zappendSegment(path, juce::String(value), false);
}

bool ZDSPKorvelNetlist::zaddStringParamSegment(const juce::String& path, const juce::String& text)
{
    // The carriage return ends a segment: a value carries it as the program's stored-text escape.
    return zcheckParameterPath(path, "zaddStringParamSegment") &&
           zappendSegment(path, zescapeCarriageReturns(text), true);
}
