/*
 * Checks the Ostrel netlist: its bytes and hash against golden files, the size limits of its fixed
 * tables and names, and the decoder that turns a table index back into a parameter ID.
 * expectGoldenIDs walks the indexes until the decoder refuses, comparing each ID and its key with
 * the golden list. It runs on a built netlist and on one loaded from the golden bytes, so building
 * and loading must agree. The other tests craft small netlists by hand: header first, then tables,
 * then the module count and finalize.
 */
#include "RecordTestSupport.h"

#include "addressing/parameters/ZDSPKorvelParameterID.h"
#include "support/ZFreshSettings.h"
#include "support/ZLogCapture.h"

using OstrelNetlist = ZFreshSettingsTest;

namespace
{
// One expected decoded parameter: module id and name, then module type, channel, aux and parameter
// number.
struct ExpectedID
{
    juce::uint16 module;
    const char* name;
    juce::uint8 type, channel, aux, parameter;
};

// The golden netlist's three parameters, index by index.
const ExpectedID goldenIDs[] = {{7, "GAIN", 1, 0, 0, 1}, {9, "MIX", 2, 1, 0, 2}, {7, "GAIN", 255, 2, 1, 3}};

void expectGoldenIDs(const ZDSPOstrelNetlist& netlist)
{
    ZDSPKorvelParameterID id; // one ID reused across the indexes, as the export does
    int index = 0;
    // The loop ends at the first index the decoder refuses, which for the golden netlist must be
    // 3.
    for (; netlist.ZobtainParamIDFromIndex(index, id); ++index)
    {
        // An ASSERT inside this void helper returns from the helper only; here it keeps goldenIDs
        // from being read past its three entries.
        ASSERT_LT(index, 3);
        const auto& e = goldenIDs[index];
        // Every parameter carries the same 64-bit physical device id, the golden device's.
        EXPECT_EQ(id.ZgetPhysicalDeviceID(), 0x0000000100000002);
        EXPECT_EQ(id.ZgetModuleID(), e.module);
        EXPECT_EQ(id.ZgetModuleName(), e.name);
        EXPECT_EQ(id.ZgetModuleType(), e.type);
        EXPECT_EQ(id.ZgetChannelID(), e.channel);
        EXPECT_EQ(id.ZgetAuxID(), e.aux);
        EXPECT_EQ(id.ZgetParamID(), e.parameter);
        // The key is the one a fresh ID with the same parts computes.
        ZDSPKorvelParameterID fresh;
        fresh.ZsetModuleID(e.module);
        fresh.ZsetModuleName(e.name);
        fresh.ZsetModuleType(e.type);
        fresh.ZsetChannelID(e.channel);
        fresh.ZsetAuxID(e.aux);
        fresh.ZsetParamID(e.parameter);
        EXPECT_EQ(id.ZgetParameterKey(), fresh.ZcomputeParameterKey());
    }
    EXPECT_EQ(index, 3); // index 3 holds no parameter (module id 0xFFFF)
}
} // namespace

TEST_F(OstrelNetlist, NetlistMatchesItsGoldenFile)
{
    ZDSPOstrelNetlist netlist;
    zbuildOstrelGolden(netlist);
    const auto data = znetlistData(netlist);
    EXPECT_TRUE(zsameBytes(zreadGolden("OstrelNetlist.bin"), data.getData(), data.getSize()));
    // md5sum of the golden file's first 4096 bytes (the core block)
    EXPECT_EQ(netlist.ZgetHash(), "69d6e3505f4dbaef55591bbe588b854f");
    // Three parameters, one for each goldenIDs entry.
    EXPECT_EQ(netlist.ZgetParameterCount(), 3);
    // First occurrences: 7 -> GAIN at dynamic 0, 9 -> MIX at dynamic 1
    juce::String name;
    juce::uint16 dynamic = 0;
    EXPECT_TRUE(netlist.zgetModuleName(7, name));
    EXPECT_EQ(name, "GAIN");
    EXPECT_TRUE(netlist.zgetModuleName(9, name));
    EXPECT_EQ(name, "MIX");
    EXPECT_TRUE(netlist.zgetModulePosition(7, dynamic));
    EXPECT_EQ(dynamic, 0);
    EXPECT_TRUE(netlist.zgetModulePosition(9, dynamic));
    EXPECT_EQ(dynamic, 1);
}

// Fills every table to 4094 entries and the names to 512. One more of each must then be refused
// with one log line apiece, seven in all, and no byte may change.
TEST_F(OstrelNetlist, TablesAndNamesStopAtTheirSize)
{
    ZDSPOstrelNetlist netlist;
    // Device id parts 1 and 0 and one core; the header must exist before anything is added.
    netlist.ZinitializeNetlistHeader(1, 0, 1);
    for (int i = 0; i < 4094; ++i)
    {
        ASSERT_TRUE(netlist.ZaddModuleNumber(1));
        ASSERT_TRUE(netlist.ZaddChannelNumber(1));
        ASSERT_TRUE(netlist.ZaddAuxNumber(1));
        ASSERT_TRUE(netlist.ZaddParameterNumber(1));
        ASSERT_TRUE(netlist.ZaddModuleType(1));
        ASSERT_TRUE(netlist.ZaddDefaultValue(1));
    }
    for (int i = 0; i < 512; ++i)
        ASSERT_TRUE(netlist.ZaddModuleName("M"));
    const auto before = znetlistData(netlist);
    ZLogCapture log;
    EXPECT_FALSE(netlist.ZaddModuleNumber(1));
    EXPECT_FALSE(netlist.ZaddChannelNumber(1));
    EXPECT_FALSE(netlist.ZaddAuxNumber(1));
    EXPECT_FALSE(netlist.ZaddParameterNumber(1));
    EXPECT_FALSE(netlist.ZaddModuleType(1));
    EXPECT_FALSE(netlist.ZaddDefaultValue(1));
    EXPECT_FALSE(netlist.ZaddModuleName("M"));
    EXPECT_EQ(znetlistData(netlist), before);
    EXPECT_EQ(log.zmessages().size(), 7);
}

TEST_F(OstrelNetlist, ModuleTypesOutside0To255AreRefused)
{
    ZDSPOstrelNetlist netlist;
    netlist.ZinitializeNetlistHeader(1, 0, 1);
    ZLogCapture log;
    // 256 and -1 lie just outside the byte range and are refused; 255 is the largest value
    // accepted.
    EXPECT_FALSE(netlist.ZaddModuleType(256));
    EXPECT_FALSE(netlist.ZaddModuleType(-1));
    EXPECT_TRUE(netlist.ZaddModuleType(255));
    EXPECT_EQ(log.zmessages(), juce::StringArray({"ZDSPOstrelNetlist::ZaddModuleType: Invalid module type :256",
                                                  "ZDSPOstrelNetlist::ZaddModuleType: Invalid module type :-1"}));
    std::size_t size = 0;
    // Offset 36864 holds the first module-type entry, so finding 255 there proves the two refused
    // types wrote nothing.
    EXPECT_EQ(netlist.ZgetNetlistBuffer(size)[36864], 255); // the first entry is the accepted one
}

TEST_F(OstrelNetlist, ModuleNamesAreCutAtACharacterBoundary)
{
    ZDSPOstrelNetlist netlist;
    netlist.ZinitializeNetlistHeader(1, 0, 1);
    EXPECT_TRUE(netlist.ZaddModuleName(juce::String::fromUTF8("EQ-B\xc3\xa4ND")));  // 8 bytes: kept whole
    EXPECT_TRUE(netlist.ZaddModuleName(juce::String::fromUTF8("EQ-BAND\xc3\xa4"))); // the character is cut off
    // Perm ids 1 and 2 pair with the two names in order, so module 1 gets the first name and
    // module 2 the second.
    EXPECT_TRUE(netlist.ZaddPermID(1));
    EXPECT_TRUE(netlist.ZaddPermID(2));
    netlist.ZsetHeaderNumOfModule(0, 2);
    netlist.ZfinalizeNetlist(netlist.zgetDataSize());
    juce::String name;
    EXPECT_TRUE(netlist.zgetModuleName(1, name));
    EXPECT_EQ(name, juce::String::fromUTF8("EQ-B\xc3\xa4ND"));
    EXPECT_TRUE(netlist.zgetModuleName(2, name));
    // Nine bytes (7 for EQ-BAND, 2 for the a-umlaut) exceed the 8-byte name, and cutting at 8
    // would split the character, so only the 7 ASCII bytes remain.
    EXPECT_EQ(name, "EQ-BAND");
}

// Decoding must give the same IDs whether the netlist was built in memory or loaded from the
// golden file's bytes.
TEST_F(OstrelNetlist, DecoderRebuildsIDsFromTheGoldenAndFromLoadedBytes)
{
    ZDSPOstrelNetlist built;
    zbuildOstrelGolden(built);
    expectGoldenIDs(built);

    const auto golden = zreadGolden("OstrelNetlist.bin");
    ZDSPOstrelNetlist loaded;
    loaded.ZinitializeNetlistHeader(goldenDeviceLow, goldenDeviceHigh, 1);
    ASSERT_TRUE(loaded.ZloadFromMemoryBuffer(golden.getData(), golden.getSize()));
    expectGoldenIDs(loaded);
}

TEST_F(OstrelNetlist, DecoderRefusals)
{
    ZDSPOstrelNetlist netlist;
    zbuildOstrelGolden(netlist);
    ZDSPKorvelParameterID id;
    ZLogCapture log;
    // 4094 is one past the last table index and -1 is below the first; both log a range error
    // quoting the header's module count of 3.
    EXPECT_FALSE(netlist.ZobtainParamIDFromIndex(4094, id));
    EXPECT_FALSE(netlist.ZobtainParamIDFromIndex(-1, id));
    EXPECT_FALSE(netlist.ZobtainParamIDFromIndex(4093, id)); // no parameter there: no line
    EXPECT_EQ(log.zmessages(), juce::StringArray({"ZDSPOstrelNetlist->ZobtainParamIDFromIndex: Index out of range. "
                                                  "Max number of module:3 index:4094",
                                                  "ZDSPOstrelNetlist->ZobtainParamIDFromIndex: Index out of range. "
                                                  "Max number of module:3 index:-1"}));
}

// Two parameters: module 7 has a name and perm/dynamic entries, while module 20 has neither.
// Decoding index 1 into the same ID object must clear the name left over from index 0.
TEST_F(OstrelNetlist, AnIDReusedAcrossIndexesNeverKeepsThePreviousModulesName)
{
    ZDSPOstrelNetlist netlist;
    netlist.ZinitializeNetlistHeader(1, 0, 1);
    for (juce::uint16 module : {7, 20}) // module 20 has no name in the map
    {
        netlist.ZaddModuleNumber(module);
        netlist.ZaddChannelNumber(0);
        netlist.ZaddAuxNumber(0);
        netlist.ZaddParameterNumber(4);
        netlist.ZaddModuleType(1);
        netlist.ZaddDefaultValue(0);
    }
    netlist.ZaddModuleName("GAIN");
    netlist.ZaddPermID(7);
    netlist.ZaddDynamicID(0);
    // Module count 2 in the header, covering both table rows.
    netlist.ZsetHeaderNumOfModule(0, 2);
    netlist.ZfinalizeNetlist(netlist.zgetDataSize());

    ZDSPKorvelParameterID id;
    ASSERT_TRUE(netlist.ZobtainParamIDFromIndex(0, id));
    EXPECT_EQ(id.ZgetModuleName(), "GAIN");
    ASSERT_TRUE(netlist.ZobtainParamIDFromIndex(1, id));
    EXPECT_EQ(id.ZgetModuleID(), 20);
    EXPECT_EQ(id.ZgetModuleName(), "");
    ZDSPKorvelParameterID fresh;
    fresh.ZsetModuleID(20);
    fresh.ZsetModuleType(1);
    fresh.ZsetParamID(4);
    // The key matches a fresh ID given only module 20, type 1 and parameter 4, so nothing of
    // module 7 remains in it.
    EXPECT_EQ(id.ZgetParameterKey(), fresh.ZcomputeParameterKey());
}

TEST_F(OstrelNetlist, TheMapWalksStayInsideTheTables)
{
    // A unit's header may claim any module count: the walks stop at the 512 entries of the
    // identity and name tables and never read the reserved area after them.
    auto bytes = zreadGolden("OstrelNetlist.bin");
    auto* raw = static_cast<std::uint8_t*>(bytes.getData());
    // Header module count 0xFFFF, far above the 512 entries the tables hold.
    raw[0] = 0xFF;
    raw[1] = 0xFF;
    for (int i = 0; i < 512; ++i)
    {
        // Both 512-entry tables hold big-endian 16-bit values, 1024 bytes each: 62464 + 1024 =
        // 63488, and 63488 + 1024 = 64512, where the reserved area begins.
        zstoreBE16(raw + 62464 + 2 * i, juce::uint16(i));
        zstoreBE16(raw + 63488 + 2 * i, juce::uint16(i));
    }
    for (int i = 0; i < 512; ++i)
        raw[64512 + 2 * i + 1] = juce::uint8(i); // the reserved area after the dynamic table
    ZDSPOstrelNetlist netlist;
    netlist.ZinitializeNetlistHeader(1, 0, 1);
    ASSERT_TRUE(netlist.ZloadFromMemoryBuffer(bytes.getData(), bytes.getSize()));
    // The counts stop at 512 despite the header's claim of 65535.
    EXPECT_EQ(netlist.ZgetParameterCount(), 512);
    EXPECT_EQ(netlist.zgetModulePositionCount(), 512u);
    juce::String name;
    EXPECT_TRUE(netlist.zgetModuleName(511, name));
    // Module ids in the rewritten table run from 0 to 511, so 512 has no name.
    EXPECT_FALSE(netlist.zgetModuleName(512, name));
}

TEST_F(OstrelNetlist, DebugFileMatchesItsGoldenText)
{
    ZDSPOstrelNetlist netlist;
    zbuildOstrelGolden(netlist);
    // The debug text is written as DSP_paramDebug.txt into the fixture's data folder.
    EXPECT_TRUE(netlist.ZwriteParameterDebugFile());
    const auto text = zfileBytes(temp.zgetChild("DSP_paramDebug.txt"));
    EXPECT_TRUE(zsameBytes(zreadGolden("OstrelParamDebug.txt"), text.getData(), text.getSize()));
}

TEST_F(OstrelNetlist, HasNoParameterTextArea)
{
    ZDSPOstrelNetlist netlist;
    netlist.ZinitializeNetlistHeader(1, 0, 1);
    const auto before = znetlistData(netlist);
    // This family refuses the parameter text segment the main family accepts, and the refusal
    // leaves every byte as it was.
    EXPECT_FALSE(netlist.zaddNumericParamSegment("/DSP/A/1/1/0/0/0", 1));
    EXPECT_EQ(znetlistData(netlist), before);
}
