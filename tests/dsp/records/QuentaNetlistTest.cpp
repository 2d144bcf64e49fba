/*
 * Checks the netlist buffers of the three families, which makeNetlist creates and
 * ZinitializeNetlistHeader shapes from a device id and a core count. In the main and third
 * families each core gets an 8192-byte block with a zeroed 24-byte header. The blocks are followed
 * by the permanent and dynamic identity tables, the action triggers and a 1048576-byte text area
 * of "path:value" segments. The earlier family has a single 4096-byte core in a 65536-byte buffer.
 * The tests write words, ids, triggers, network and card tables and segments, then compare them
 * with golden files, MD5 texts and debug dumps. Refused cores, indexes, paths and full areas are
 * checked for their log lines and for bytes left unchanged.
 */
#include "RecordTestSupport.h"

#include "dsp/records/ZDSPQuentaNetlist.h"
#include "foundation/text/Hashes.h"
#include "support/ZFreshSettings.h"
#include "support/ZLogCapture.h"

#include <memory>

namespace
{
// Only the pointer is returned; the size that ZgetNetlistBuffer reports is dropped.
const std::uint8_t* bufferOf(const ZDSPKorvelNetlist& netlist)
{
    std::size_t size = 0;
    return netlist.ZgetNetlistBuffer(size);
}

// Family 0 is the earlier family, 1 the main one, and any other number the third.
std::unique_ptr<ZDSPKorvelNetlist> makeNetlist(int family)
{
    switch (family)
    {
    case 0:
        return std::make_unique<ZDSPOstrelNetlist>();
    case 1:
        return std::make_unique<ZDSPQuentaNetlist>();
    default:
        return std::make_unique<ZDSPVendralNetlist>();
    }
}
} // namespace

using QuentaNetlist = ZFreshSettingsTest;

TEST_F(QuentaNetlist, InitialisationGivesEachFamilysShape)
{
    struct Case
    {
        int family; // 0 earlier, 1 main, 2 third
        int cores;
        std::size_t bufferSize, coreArea, dataSize, permTable, dynamicTable;
        int maxPerCore;
    };
    // Main family with two cores: the core area is 2 × 8192 = 16384 and holds the permanent
    // table's start. The dynamic table starts 4096 bytes later at 20480. Text starts at 16384 +
    // 24576 = 40960, and the buffer is 40960 + 1048576 = 1089536. The earlier family puts both
    // tables near the end of its 65536 bytes.
    const Case cases[] = {
        {1, 1, 1081344, 8192, 32768, 8192, 12288, 1024},   {1, 2, 1089536, 16384, 40960, 16384, 20480, 1024},
        {1, 3, 1097728, 24576, 49152, 24576, 28672, 1024}, {2, 1, 1081344, 8192, 32768, 8192, 12288, 1024},
        {2, 3, 1097728, 24576, 49152, 24576, 28672, 1024}, {0, 1, 65536, 4096, 65536, 62464, 63488, 512},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "family " << c.family << ", cores " << c.cores);
        auto netlist = makeNetlist(c.family);
        netlist->ZinitializeNetlistHeader(5, 0, c.cores);
        EXPECT_EQ(netlist->ZgetNumOfCore(), c.cores);
        EXPECT_EQ(netlist->zgetBufferSize(), c.bufferSize);
        EXPECT_EQ(netlist->zgetCoreAreaSize(), c.coreArea);
        EXPECT_EQ(netlist->zgetDataSize(), c.dataSize);
        EXPECT_EQ(netlist->zgetMaxModulesPerCore(), c.maxPerCore);
        for (int core = 0; core < c.cores; ++core)
            EXPECT_EQ(netlist->ZgetNetlistPos(core), 24);
        EXPECT_TRUE(netlist->ZaddPermID(0xBEEF));
        EXPECT_TRUE(netlist->ZaddDynamicID(0xCAFE));
        const auto* buffer = bufferOf(*netlist);
        // One id in each table lands in the table's first word, big-endian.
        EXPECT_EQ(zreadBE16(buffer + c.permTable), 0xBEEF);
        EXPECT_EQ(zreadBE16(buffer + c.dynamicTable), 0xCAFE);
        // Headers zeroed, the rest of a fresh buffer 0xFF
        const std::size_t block = c.coreArea / std::size_t(c.cores);
        for (int core = 0; core < c.cores; ++core)
            for (std::size_t i = 0; i < 24; ++i)
                ASSERT_EQ(buffer[std::size_t(core) * block + i], 0) << core << " " << i;
        // Byte 24 is the first byte core 0 has not written, so it still holds the 0xFF fill.
        EXPECT_EQ(buffer[24], 0xFF);
        EXPECT_EQ(buffer[c.bufferSize - 1], 0xFF);
    }
}

TEST_F(QuentaNetlist, AreasOfTheMainLayout)
{
    ZDSPQuentaNetlist netlist;
    netlist.ZinitializeNetlistHeader(1, 0, 2);
    // Trigger 0 sits at the start of the trigger area, 8192 bytes past the permanent table. It
    // holds byte 9, then 0x0102 big-endian, and the fourth byte is left at 0xFF.
    EXPECT_TRUE(netlist.ZinitActionTrigger(0, 9, 0x0102));
    EXPECT_TRUE(netlist.zaddNumericParamSegment("/DSP/A/1/1/0/0/0", 5));
    const auto* buffer = bufferOf(netlist);
    const std::uint8_t trigger[] = {9, 1, 2, 0xFF};
    EXPECT_EQ(std::memcmp(buffer + 16384 + 8192, trigger, 4), 0);
    // With two cores the text area starts at 40960. The numeric segment ends with a carriage
    // return and takes 19 bytes, which the data size grows by.
    EXPECT_EQ(std::memcmp(buffer + 40960, "/DSP/A/1/1/0/0/0:5\r", 19), 0);
    EXPECT_EQ(netlist.zgetDataSize(), 40960u + 19);
}

TEST_F(QuentaNetlist, InitialisingAgainKeepsOrRenewsTheBuffer)
{
    ZDSPQuentaNetlist netlist;
    netlist.ZinitializeNetlistHeader(1, 0, 2);
    EXPECT_TRUE(netlist.ZwriteBinaryDataArray(0, 0x1234));
    EXPECT_TRUE(netlist.ZaddPermID(3));
    const auto* first = bufferOf(netlist);

    // The core count is the same, so the same buffer is reused: the written word stays, and the
    // positions and the data size start again.
    netlist.ZinitializeNetlistHeader(1, 0, 2);
    EXPECT_EQ(bufferOf(netlist), first);
    EXPECT_EQ(zreadBE16(first + 24), 0x1234); // the bytes are kept
    EXPECT_EQ(netlist.ZgetNetlistPos(0), 24); // the writing starts afresh
    EXPECT_EQ(netlist.zgetDataSize(), 40960u);

    // A different core count gives a new, smaller buffer filled with 0xFF, so the words at 24 and
    // at 8192 are gone.
    netlist.ZinitializeNetlistHeader(1, 0, 1);
    const auto* buffer = bufferOf(netlist);
    EXPECT_EQ(netlist.zgetBufferSize(), 1081344u);
    EXPECT_EQ(zreadBE16(buffer + 24), 0xFFFF);
    EXPECT_EQ(zreadBE16(buffer + 8192), 0xFFFF);
}

TEST_F(QuentaNetlist, RefusedCoreCountsChangeNothing)
{
    struct Case
    {
        int family, cores;
        const char* line;
    };
    // The main and third families take at most three cores; the earlier family takes exactly one.
    const Case cases[] = {
        {1, 4, "ZDSPQuentaNetlist::ZinitializeNetlistHeader: exceed max number of core"},
        {2, 4, "ZDSPVendralNetlist::ZinitializeNetlistHeader: exceed max number of core"},
        {0, 2, "ZDSPOstrelNetlist::ZinitializeNetlistHeader: number of core must be 1"},
        {0, 0, "ZDSPOstrelNetlist::ZinitializeNetlistHeader: number of core must be 1"},
    };
    for (const auto& c : cases)
    {
        auto netlist = makeNetlist(c.family);
        netlist->ZinitializeNetlistHeader(7, 0, 1);
        // One 2-byte word moves core 0 to position 26, which the refused call must keep.
        EXPECT_TRUE(netlist->ZwriteBinaryDataArray(0, 0x4242));
        const auto* buffer = bufferOf(*netlist);
        const auto before = znetlistData(*netlist);
        ZLogCapture log;
        // The refused call brings device id 8, yet the id, core count, position, buffer and bytes
        // all stay as they were.
        netlist->ZinitializeNetlistHeader(8, 0, c.cores);
        EXPECT_EQ(log.zmessages(), juce::StringArray({c.line}));
        EXPECT_EQ(bufferOf(*netlist), buffer);
        EXPECT_EQ(netlist->ZgetNumOfCore(), 1);
        EXPECT_EQ(netlist->ZgetDeviceID(), 7u);
        EXPECT_EQ(netlist->ZgetNetlistPos(0), 26);
        EXPECT_EQ(znetlistData(*netlist), before);
    }
}

TEST_F(QuentaNetlist, TwoCoreNetlistMatchesItsGoldenFile)
{
    ZDSPQuentaNetlist netlist;
    // Builds the two-core netlist behind the golden file, the hash and the module map.
    zbuildQuentaGolden(netlist);
    const auto data = znetlistData(netlist);
    EXPECT_TRUE(zsameBytes(zreadGolden("QuentaNetlist2Cores.bin"), data.getData(), data.getSize()));
    // md5sum of the golden file's first 16384 bytes (the two core blocks)
    EXPECT_EQ(netlist.ZgetHash(), "7ccad0bc6dcb7069c223f2feaf094005");
    EXPECT_EQ(netlist.ZgetStoredHash(), "7ccad0bc6dcb7069c223f2feaf094005");
    // The first occurrence of a permanent id gives its dynamic id. The walk covers the module
    // count + 3 entries, so the unused entries' 0xFFFF maps too.
    EXPECT_EQ(netlist.zgetModulePositionCount(), 4u);
    for (auto [permanent, dynamic] : {std::pair<int, int>{10, 1}, {11, 2}, {12, 4}, {0xFFFF, 0xFFFF}})
    {
        juce::uint16 found = 0;
        EXPECT_TRUE(netlist.zgetModulePosition(juce::uint16(permanent), found));
        EXPECT_EQ(found, dynamic);
    }
    // Core 0 holds three modules and core 1 holds one.
    EXPECT_EQ(netlist.zgetModuleCount(0), 3);
    EXPECT_EQ(netlist.zgetModuleCount(1), 1);
}

TEST_F(QuentaNetlist, InvalidCoresAreRefusedWithTheirLines)
{
    ZDSPQuentaNetlist netlist;
    netlist.ZinitializeNetlistHeader(1, 0, 1);
    const auto before = znetlistData(netlist);
    ZLogCapture log;
    // With one core, only core 0 is valid, and negative numbers are refused too.
    EXPECT_FALSE(netlist.ZwriteBinaryDataArray(1, 5));
    EXPECT_FALSE(netlist.ZwriteBinaryDataArray(-1, 5));
    // An invalid core logs and reads as position 0.
    EXPECT_EQ(netlist.ZgetNetlistPos(3), 0);
    // The header setters return nothing, so the log lines are their only sign of refusal.
    netlist.ZsetHeaderSamplingRate(1, 2);
    netlist.ZsetHeaderNumOfModule(2, 2);
    netlist.ZsetHeaderNumOfFIR(1, 0);
    EXPECT_EQ(log.zmessages(), juce::StringArray({
                                   "ZDSPKorvelNetlist::ZwriteBinaryDataArray: Invalid core number :1",
                                   "ZDSPKorvelNetlist::ZwriteBinaryDataArray: Invalid core number :-1",
                                   "ZDSPKorvelNetlist::ZgetNetlistPos: Invalid core number :3",
                                   "ZDSPKorvelNetlist::ZsetHeaderSamplingRate: Invalid core number :1",
                                   "ZDSPKorvelNetlist::ZsetHeaderNumOfModule: Invalid core number :2",
                                   "ZDSPKorvelNetlist::ZsetHeaderNumOfFIR: Invalid core number :1",
                               }));
    EXPECT_EQ(znetlistData(netlist), before);

    // Without cores the writers do nothing and report success.
    ZDSPQuentaNetlist empty;
    // With zero cores the writers return true but write nothing.
    empty.ZinitializeNetlistHeader(1, 0, 0);
    EXPECT_TRUE(empty.ZwriteBinaryDataArray(0, 1));
    EXPECT_TRUE(empty.ZaddPermID(1));
}

TEST_F(QuentaNetlist, AFullCoreRefusesEveryLaterWord)
{
    ZDSPQuentaNetlist netlist;
    netlist.ZinitializeNetlistHeader(1, 0, 2);
    int written = 0;
    // Writes 2-byte words to core 1 until it refuses one.
    while (netlist.ZwriteBinaryDataArray(1, 0x1111))
        ++written;
    // Each word takes 2 bytes from 24 up to 8188, which is 4082 words. The block's last 4 bytes
    // are kept back.
    EXPECT_EQ(written, (8188 - 24) / 2);
    EXPECT_EQ(netlist.ZgetNetlistPos(1), 8188);
    EXPECT_FALSE(netlist.ZwriteBinaryDataArray(1, 0x2222));
    netlist.ZfinalizeHeader();
    const auto* buffer = bufferOf(netlist);
    const std::uint8_t sizeWord[] = {0x1F, 0xFC, 0, 0};
    // ZfinalizeHeader writes 0x1FFC = 8188, the position core 1 reached, into those 4 bytes,
    // followed by two zero bytes.
    EXPECT_EQ(std::memcmp(buffer + 8192 + 8188, sizeWord, 4), 0);
    EXPECT_TRUE(netlist.ZwriteBinaryDataArray(0, 0x3333)); // the other core goes on
}

TEST_F(QuentaNetlist, IdentityTablesStopAtTheCoresMaximumOrTheirSize)
{
    for (int cores : {1, 3})
    {
        ZDSPQuentaNetlist netlist;
        netlist.ZinitializeNetlistHeader(1, 0, cores);
        int added = 0;
        // The 5000 bound ends the loop if no limit is ever met.
        while (netlist.ZaddPermID(juce::uint16(added)) && added < 5000)
            ++added;
        // One core allows its 1024-module maximum. Three cores would allow 3072, but the 4096-byte
        // table holds only 2048 two-byte ids, so the table size wins.
        EXPECT_EQ(added, cores == 1 ? 1024 : 2048) << cores;
    }
}

TEST_F(QuentaNetlist, TheMapWalkStaysInsideTheIdentityTables)
{
    // Three full cores give a bound of 3072 + 3 entries; the tables hold 2048. The entries past
    // them (the dynamic table and the action triggers) must never be read as identities.
    ZDSPQuentaNetlist netlist;
    netlist.ZinitializeNetlistHeader(1, 0, 3);
    for (int i = 0; i < 2048; ++i)
    {
        ASSERT_TRUE(netlist.ZaddPermID(juce::uint16(i)));
        // The dynamic ids start at 5000, so none of them equals a permanent id.
        ASSERT_TRUE(netlist.ZaddDynamicID(juce::uint16(5000 + i)));
    }
    for (int core = 0; core < 3; ++core)
        netlist.ZsetHeaderNumOfModule(core, 1024);
    // Finalising builds the permanent-to-dynamic map from the identity tables.
    netlist.ZfinalizeNetlist(netlist.zgetDataSize());
    EXPECT_EQ(netlist.zgetModulePositionCount(), 2048u);
    juce::uint16 dynamic = 0;
    // 5000 is only a dynamic id; finding it as a permanent id would mean the walk read the dynamic
    // table.
    EXPECT_FALSE(netlist.zgetModulePosition(5000, dynamic));
    EXPECT_TRUE(netlist.zgetModulePosition(2047, dynamic));
    EXPECT_EQ(dynamic, 5000 + 2047);
}

TEST_F(QuentaNetlist, NetworkTablesMatchTheirGoldenFile)
{
    ZDSPQuentaNetlist netlist;
    netlist.ZinitializeNetlistHeader(1, 0, 1);
    EXPECT_TRUE(netlist.ZsetNetworkLogicConfig(0, 0x0000000100000002ull, 7));
    EXPECT_TRUE(netlist.ZsetNetworkLogicConfig(63, 0xFFEEDDCCBBAA9988ull, 0xDEADBEEF));
    EXPECT_TRUE(netlist.ZsetNetworkVoltageConfig(1, 5, 2));
    std::size_t logicSize = 0, voltageSize = 0;
    const auto* logic = netlist.ZgetNetworkLogicConfig(logicSize);
    const auto* voltage = netlist.ZgetNetworkVoltageConfig(voltageSize);
    // 768 bytes is 64 entries of 12 bytes, so valid indexes run from 0 to 63.
    ASSERT_EQ(logicSize, 768u);
    ASSERT_EQ(voltageSize, 768u);
    juce::MemoryBlock both(logic, logicSize);
    both.append(voltage, voltageSize);
    EXPECT_TRUE(zsameBytes(zreadGolden("QuentaNetworkTables.bin"), both.getData(), both.getSize()));
}

TEST_F(QuentaNetlist, NetworkIndexesOutOfRangeAreRefused)
{
    ZDSPQuentaNetlist quenta;
    ZDSPVendralNetlist vendral;
    ZLogCapture log;
    // Neither netlist is initialised; the network tables exist anyway and stay all zero after
    // these refusals.
    EXPECT_FALSE(quenta.ZsetNetworkLogicConfig(64, 1, 1));
    EXPECT_FALSE(quenta.ZsetNetworkVoltageConfig(-1, 1, 1));
    EXPECT_FALSE(vendral.ZsetNetworkLogicConfig(-1, 1, 1));
    EXPECT_FALSE(vendral.ZsetNetworkVoltageConfig(64, 1, 1));
    EXPECT_EQ(log.zmessages(), juce::StringArray({
                                   "ZDSPQuentaNetlist->ZsetNetworkLogicConfig: Invalid Index : 64",
                                   "ZDSPQuentaNetlist->ZsetNetworkVoltageConfig: Invalid Index : -1",
                                   "ZDSPVendralNetlist->ZsetNetworkLogicConfig: Invalid Index : -1",
                                   "ZDSPVendralNetlist->ZsetNetworkVoltageConfig: Invalid Index : 64",
                               }));
    std::size_t size = 0;
    const auto* table = quenta.ZgetNetworkLogicConfig(size);
    for (std::size_t i = 0; i < size; ++i)
        ASSERT_EQ(table[i], 0) << i;
}

TEST_F(QuentaNetlist, CardConfigurationHoldsAtMost24Values)
{
    ZDSPQuentaNetlist netlist;
    juce::Array<juce::uint32> values;
    for (juce::uint32 v = 1; v <= 25; ++v)
        values.add(v * 100);
    // Stores the first three values and returns how many it stored.
    EXPECT_EQ(netlist.ZsetCardConfig(3, values), 3);
    // More than 24 values is refused entirely and returns 0.
    EXPECT_EQ(netlist.ZsetCardConfig(25, values), 0);
    EXPECT_EQ(netlist.ZsetCardConfig(4, juce::Array<juce::uint32>{1, 2}), 0); // the list is shorter
    std::size_t size = 0;
    const auto* card = netlist.ZgetCardConfig(size);
    // The size is in bytes: three 4-byte values make 12.
    ASSERT_EQ(size, 12u);
    EXPECT_EQ(card[0], 100u);
    EXPECT_EQ(card[2], 300u);
    for (int i = 3; i < 24; ++i)
        EXPECT_TRUE(netlist.ZaddCardConfig(juce::uint32(i)));
    EXPECT_FALSE(netlist.ZaddCardConfig(99)); // the 25th
    netlist.ZgetCardConfig(size);
    // 24 values × 4 bytes = 96.
    EXPECT_EQ(size, 96u);
    // A new initialisation empties it.
    netlist.ZinitializeNetlistHeader(1, 0, 1);
    netlist.ZgetCardConfig(size);
    EXPECT_EQ(size, 0u);
    // ZclearCardConfig empties the card list just as initialising does.
    EXPECT_TRUE(netlist.ZaddCardConfig(5));
    netlist.ZclearCardConfig();
    netlist.ZgetCardConfig(size);
    EXPECT_EQ(size, 0u);
}

TEST_F(QuentaNetlist, ProtocolDataLuaTextAndActionTriggerIndexes)
{
    ZDSPQuentaNetlist netlist;
    netlist.ZinitializeNetlistHeader(1, 0, 1);
    // The netlist allocates the 3 bytes and the caller fills them through the returned pointer.
    std::uint8_t* block = netlist.ZallocateGenericProtocolData(3);
    ASSERT_NE(block, nullptr);
    block[2] = 0x42;
    std::size_t size = 0;
    EXPECT_EQ(netlist.ZgetGenericProtocolData(size)[2], 0x42);
    EXPECT_EQ(size, 3u);
    // After clearing, the data is null and its size 0.
    netlist.ZclearGenericProtocolData();
    EXPECT_EQ(netlist.ZgetGenericProtocolData(size), nullptr);
    EXPECT_EQ(size, 0u);
    netlist.ZsetLuaDriverText("driver.lua");
    EXPECT_EQ(netlist.ZgetLuaDriverText(), "driver.lua");

    ZLogCapture log;
    // Trigger indexes run from 0 to 63, so 64 and -1 are refused.
    EXPECT_FALSE(netlist.ZinitActionTrigger(64, 1, 1));
    EXPECT_FALSE(netlist.ZinitActionTrigger(-1, 1, 1));
    EXPECT_TRUE(netlist.ZinitActionTrigger(63, 1, 1));
}

TEST_F(QuentaNetlist, ParameterPathsThatWouldBreakSegmentsAreRefused)
{
    ZDSPQuentaNetlist netlist;
    netlist.ZinitializeNetlistHeader(1, 0, 1);
    const auto before = znetlistData(netlist);
    // Each path holds one of ':', ';', '\r' or '\n', and both segment adders refuse all four.
    const char* paths[] = {"/CTL/A:B/1/9/0/0/1", "/CTL/A;B/1/9/0/0/1", "/CTL/A\rB/1/9/0/0/1", "/CTL/A\nB/1/9/0/0/1"};
    ZLogCapture log;
    for (const char* path : paths)
    {
        EXPECT_FALSE(netlist.zaddStringParamSegment(path, "1")) << path;
        EXPECT_FALSE(netlist.zaddNumericParamSegment(path, 1)) << path;
    }
    // Each path logs two lines, the string refusal and then the numeric one, so index 4 belongs to
    // the third path and index 6 to the fourth.
    ASSERT_EQ(log.zmessages().size(), 8);
    EXPECT_EQ(log.zmessages()[0],
              "ZDSPKorvelNetlist::zaddStringParamSegment: Invalid parameter path:/CTL/A:B/1/9/0/0/1");
    EXPECT_EQ(log.zmessages()[1],
              "ZDSPKorvelNetlist::zaddNumericParamSegment: Invalid parameter path:/CTL/A:B/1/9/0/0/1");
    // Line ends in a refused path are logged escaped: one line per refusal.
    EXPECT_EQ(log.zmessages()[4],
              "ZDSPKorvelNetlist::zaddStringParamSegment: Invalid parameter path:/CTL/A\\rB/1/9/0/0/1");
    EXPECT_EQ(log.zmessages()[6],
              "ZDSPKorvelNetlist::zaddStringParamSegment: Invalid parameter path:/CTL/A\\nB/1/9/0/0/1");
    // No refused segment reached the text area.
    EXPECT_EQ(znetlistData(netlist), before);
}

TEST_F(QuentaNetlist, CarriageReturnsInStringValuesAreEscaped)
{
    ZDSPQuentaNetlist netlist;
    netlist.ZinitializeNetlistHeader(1, 0, 1);
    EXPECT_TRUE(netlist.zaddStringParamSegment("/CTL/LUA/1/9/0/0/0", "x\ry;z:w"));
    // The 18-byte path, a colon, the 8-byte value with its carriage return written as a backslash
    // and 'r', then a NUL and a carriage return: 29 bytes. The ';' and ':' inside the value stay
    // as they are.
    const char expected[] = "/CTL/LUA/1/9/0/0/0:x\\ry;z:w\0\r";
    const auto* area = bufferOf(netlist) + 32768;
    EXPECT_EQ(std::memcmp(area, expected, sizeof(expected) - 1), 0);
    // sizeof counts the literal's own closing NUL, so 1 is taken off to get the 29 bytes.
    EXPECT_EQ(netlist.zgetDataSize(), 32768 + sizeof(expected) - 1);
}

TEST_F(QuentaNetlist, AFullTextAreaRefusesTheSegmentAndKeepsTheData)
{
    ZDSPQuentaNetlist netlist;
    netlist.ZinitializeNetlistHeader(1, 0, 1);
    EXPECT_TRUE(netlist.zaddStringParamSegment("/CTL/A/1/9/0/0/0", juce::String::repeatedString("v", 1048000)));
    const auto size = netlist.zgetDataSize();
    // The first segment takes 16 + 1 + 1048000 + 2 = 1048019 bytes, leaving 557. This one needs
    // 1019 bytes, so it is refused and the data size stays the same.
    EXPECT_FALSE(netlist.zaddStringParamSegment("/CTL/B/1/9/0/0/0", juce::String::repeatedString("w", 1000)));
    EXPECT_EQ(netlist.zgetDataSize(), size);
    EXPECT_TRUE(netlist.zaddNumericParamSegment("/DSP/C/1/1/0/0/0", 1)); // a short one still fits
}

TEST_F(QuentaNetlist, DebugFilesMatchTheirGoldenTexts)
{
    ZDSPQuentaNetlist netlist;
    zbuildQuentaGolden(netlist);
    // Both files go into the fixture's temporary directory, and the core dump's file name carries
    // the core number.
    EXPECT_TRUE(netlist.ZwriteParameterDebugFile());
    EXPECT_TRUE(netlist.zwriteDSPDebugDump(1));
    const auto parameters = zfileBytes(temp.zgetChild("DSP_paramDebug.txt"));
    const auto core = zfileBytes(temp.zgetChild("DSP_debug_1.txt"));
    EXPECT_TRUE(zsameBytes(zreadGolden("QuentaParamDebug.txt"), parameters.getData(), parameters.getSize()));
    EXPECT_TRUE(zsameBytes(zreadGolden("QuentaCoreDump1.txt"), core.getData(), core.getSize()));

    ZLogCapture log;
    // The golden netlist has cores 0 and 1, so core 2 is refused with one line.
    EXPECT_FALSE(netlist.zwriteDSPDebugDump(2));
    EXPECT_EQ(log.zmessages(), juce::StringArray({"ZDSPKorvelNetlist::zwriteDSPDebugDump: Invalid core number :2"}));
}
