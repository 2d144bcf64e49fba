/*
 * Builds and reads the single-core netlist of the earlier family. After the core block come
 * per-parameter tables (module number, channel, aux, parameter number, module type, default
 * value), a fixed-width module name table, and the identity tables that the base class maps. The
 * compiler initialises the header, appends one entry to each table per parameter so the rows stay
 * aligned, then finalises. Finalising maps permanent ids to dynamic ids in the base and to names
 * here. ZobtainParamIDFromIndex reads one row back into a parameter ID, and the debug file dumps
 * every area in turn.
 */
#include "dsp/records/ZDSPOstrelNetlist.h"

#include "addressing/parameters/ZDSPKorvelParameterID.h"
#include "dsp/records/NetlistDebugText.h"
#include "dsp/records/RecordBytes.h"
#include "foundation/logs/ZSystemLog.h"
#include "foundation/text/ByteFields.h"
#include "foundation/text/ByteText.h"

#include <algorithm>

ZDSPOstrelNetlist::ZDSPOstrelNetlist() = default;

ZDSPOstrelNetlist::~ZDSPOstrelNetlist() = default;

void ZDSPOstrelNetlist::ZinitializeNetlistHeader(juce::uint32 deviceIdLow, juce::uint32 deviceIdHigh, int numCores)
{
    // This family has exactly one core, so any other count is refused before the buffer is
    // touched.
    if (numCores != 1)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZDSPOstrelNetlist::ZinitializeNetlistHeader: number of core must be 1");
        return;
    }
    zsetMaxModulesPerCore(512);
    // The buffer must exist before the base part zeroes the core header and places the write
    // position inside it.
    ZallocateNetlistBuffer(numCores);
    ZDSPKorvelNetlist::ZinitializeNetlistHeader(deviceIdLow, deviceIdHigh, numCores);
    // The whole image is sent, also when the kept buffer last held a shorter image from a unit.
    zsetDataSize(zgetBufferSize());
    // Table counts, the name position and the identity counts restart, so a second compile writes
    // every table again from its first entry.
    tableCounts.fill(0);
    moduleNamePosition = 0;
    zresetIdentityCounts();
}

void ZDSPOstrelNetlist::ZallocateNetlistBuffer(int numCores)
{
    // Only a freshly allocated buffer has its data size reset here; a kept buffer keeps the size
    // last recorded.
    if (zprepareBuffer(numCores))
        zsetDataSize(zgetBufferSize());
    // The identity tables sit after the core area, at the family's fixed offsets.
    zsetIdentityTables(zgetCoreAreaSize() + permanentTableStart, zgetCoreAreaSize() + dynamicTableStart,
                       identityTableEntries);
    zsetParameterTextArea(0, 0); // the family keeps its parameters in tables
}

bool ZDSPOstrelNetlist::zaddEntry(Table table, std::size_t start, int width, juce::uint32 value, const char* method)
{
    // Each table has its own count, and an entry lands at start plus count times width; for
    // example, the third module number (count 2, width 2) goes 4 bytes past its start.
    auto& count = tableCounts[table];
    if (zbuffer() == nullptr || count >= maxTableEntries)
    {
        zwriteSystemLog(ZLOG_ERROR, juce::String("ZDSPOstrelNetlist::") + method + ": table full");
        return false;
    }
    std::uint8_t* entry = zarea(start) + std::size_t(count) * std::size_t(width);
    // Width 1 stores the low byte, width 2 a big-endian 16-bit word, and any other width a
    // big-endian 32-bit word.
    if (width == 1)
        entry[0] = std::uint8_t(value);
    else if (width == 2)
        zstoreBE16(entry, juce::uint16(value));
    else
        zwriteUInt32BE(entry, value);
    ++count;
    return true;
}

bool ZDSPOstrelNetlist::ZaddModuleNumber(juce::uint16 value)
{
    return zaddEntry(moduleNumberTable, moduleNumberStart, 2, value, "ZaddModuleNumber");
}

bool ZDSPOstrelNetlist::ZaddChannelNumber(juce::uint16 value)
{
    return zaddEntry(channelTable, channelStart, 2, value, "ZaddChannelNumber");
}

bool ZDSPOstrelNetlist::ZaddAuxNumber(juce::uint16 value)
{
    return zaddEntry(auxTable, auxStart, 2, value, "ZaddAuxNumber");
}

bool ZDSPOstrelNetlist::ZaddParameterNumber(juce::uint16 value)
{
    return zaddEntry(parameterTable, parameterStart, 2, value, "ZaddParameterNumber");
}

bool ZDSPOstrelNetlist::ZaddModuleType(int value)
{
    // The module type table holds one byte per entry, so values outside 0 to 255 are refused
    // instead of cut.
    if (value < 0 || value > 255)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZDSPOstrelNetlist::ZaddModuleType: Invalid module type :" + juce::String(value));
        return false;
    }
    return zaddEntry(moduleTypeTable, moduleTypeStart, 1, juce::uint32(value), "ZaddModuleType");
}

bool ZDSPOstrelNetlist::ZaddDefaultValue(juce::int32 value)
{
    // The signed value is stored as its 32-bit two's-complement pattern, big-endian.
    return zaddEntry(defaultValueTable, defaultValueStart, 4, juce::uint32(value), "ZaddDefaultValue");
}

bool ZDSPOstrelNetlist::ZaddModuleName(const juce::String& name)
{
    // Names occupy fixed-width slots: the position advances by a whole slot each time, whatever
    // the name's length.
    if (zbuffer() == nullptr || moduleNamePosition >= moduleNameTableSize)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZDSPOstrelNetlist::ZaddModuleName: module name table full");
        return false;
    }
    zcopyStringToField(zarea(moduleNameStart) + moduleNamePosition, int(moduleNameSize), name);
    moduleNamePosition = juce::uint16(moduleNamePosition + moduleNameSize);
    return true;
}

juce::uint16 ZDSPOstrelNetlist::ZgetParameterCount() const
{
    // Sums the first big-endian 16-bit word of each core's header, capped at cores times modules
    // per core; with one core and the family's 512, the result is at most 512.
    juce::uint16 sum = 0;
    for (int core = 0; core < ZgetNumOfCore(); ++core)
        sum = juce::uint16(sum + zreadBE16(zbuffer() + std::size_t(core) * coreBlockSize));
    return juce::uint16(std::min(int(sum), ZgetNumOfCore() * int(zgetMaxModulesPerCore())));
}

void ZDSPOstrelNetlist::ZfinalizeNetlist(std::size_t dataSize)
{
    ZDSPKorvelNetlist::ZfinalizeNetlist(dataSize);
    if (zbuffer() == nullptr)
        return;
    // The walk stays inside the identity tables and the name table (512 entries each).
    const int entries = std::min(zgetMapWalkEntries(), int(moduleNameTableSize / moduleNameSize));
    for (int index = 0; index < entries; ++index)
    {
        // Row index in the permanent id table matches the slot in the name table, so the name at
        // that index belongs to this id.
        const juce::uint16 permanentId = zreadPermanentID(index);
        if (moduleNames.count(permanentId) != 0)
            continue; // the first occurrence wins
        // Names read back from a unit may be any bytes: damaged UTF-8 is kept byte by byte.
        moduleNames.emplace(permanentId,
                            zbytesToText(zarea(moduleNameStart) + std::size_t(index) * moduleNameSize, moduleNameSize));
    }
}

bool ZDSPOstrelNetlist::ZobtainParamIDFromIndex(int index, ZDSPKorvelParameterID& id) const
{
    // The unsigned compare also refuses negative indexes, because they convert to large values.
    if (juce::uint32(index) >= juce::uint32(maxTableEntries))
    {
        zwriteSystemLog(ZLOG_ERROR, "ZDSPOstrelNetlist->ZobtainParamIDFromIndex: Index out of range. Max number of "
                                    "module:" +
                                        juce::String(ZgetParameterCount()) + " index:" + juce::String(index));
        return false;
    }
    if (zbuffer() == nullptr)
        return false;
    const auto entry = std::size_t(index);
    const juce::uint16 moduleId = zreadBE16(zarea(moduleNumberStart) + entry * 2);
    // A module number still at 0xFFFF marks a row never written, since the buffer starts filled
    // with 0xFF.
    if (moduleId == 0xFFFF)
        return false;
    id.ZsetPhysicalDeviceID(juce::int64(ZgetDeviceID()));
    id.ZsetModuleID(moduleId);
    id.ZsetModuleType(zarea(moduleTypeStart)[entry]);
    // Channel, aux and parameter entries are big-endian 16-bit words, and only their low byte, at
    // offset +1, is taken.
    id.ZsetChannelID(zarea(channelStart)[entry * 2 + 1]);
    id.ZsetAuxID(zarea(auxStart)[entry * 2 + 1]);
    id.ZsetParamID(zarea(parameterStart)[entry * 2 + 1]);
    // Without a mapped name the ID must not keep the name of a module it held before.
    juce::String name;
    zgetModuleName(moduleId, name);
    id.ZsetModuleName(name);
    id.ZcomputeParameterKey();
    return true;
}

bool ZDSPOstrelNetlist::ZwriteParameterDebugFile()
{
    if (zbuffer() == nullptr)
        return false;
    struct Section
    {
        const char* heading;
        std::size_t start;
        std::size_t size;
        ZDebugDumpColumns columns;
    };
    // Sections are written in this fixed order, each under its heading. Default values are dumped
    // as signed words, names as characters, and the rest as bytes.
    const Section sections[] = {
        {"******** Module Number Section *********** \n", moduleNumberStart, moduleNumberSize,
         ZDebugDumpColumns::bytesOnly},
        {"\n\n******** Channel Number Section *********** \n", channelStart, channelSize, ZDebugDumpColumns::bytesOnly},
        {"\n\n******** Aux Number Section *********** \n", auxStart, auxSize, ZDebugDumpColumns::bytesOnly},
        {"\n\n******** Parameter Number Section *********** \n", parameterStart, parameterSize,
         ZDebugDumpColumns::bytesOnly},
        {"\n\n******** Mod Type Section *********** \n", moduleTypeStart, moduleTypeSize, ZDebugDumpColumns::bytesOnly},
        {"\n\n******** Default Value Section *********** \n", defaultValueStart, defaultValueSize,
         ZDebugDumpColumns::signedWords},
        {"\n\n******** Module Name Section *********** \n", moduleNameStart, moduleNameTableSize,
         ZDebugDumpColumns::characters},
        {"\n\n******** Network Config Section *********** \n", networkConfigStart, networkConfigSize,
         ZDebugDumpColumns::bytesOnly},
        {"\n\n******** Perm ID Section *********** \n", permanentTableStart, identityTableSize,
         ZDebugDumpColumns::bytesOnly},
        {"\n\n******** Dynamic ID Section *********** \n", dynamicTableStart, identityTableSize,
         ZDebugDumpColumns::bytesOnly},
    };
    std::string text;
    for (const auto& section : sections)
    {
        zappendDebugLine(text, section.heading);
        zappendDebugDump(text, zarea(section.start), section.size, section.columns);
    }
    return zwriteDataFolderFile("ZDSPOstrelNetlist::ZwriteParameterDebugFile", "DSP_paramDebug.txt", text);
}
