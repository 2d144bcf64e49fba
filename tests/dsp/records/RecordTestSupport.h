/*
 * Shared helpers for the record tests: they load golden files, compare byte buffers and build the
 * three netlist families through their public calls. Each zbuild function follows the same order:
 * initialise the header with the golden device ID and core count, write the data and IDs, set the
 * per-core header fields, finalise the header, then finalise the netlist with its own data size.
 * znetlistData works on the common ZDSPKorvelNetlist base, so one copy step serves every family.
 * The EXPECT checks inside the builders report a refused write in the calling test without
 * stopping it.
 */
#pragma once

#include "dsp/records/RecordBytes.h"
#include "dsp/records/ZDSPOstrelNetlist.h"
#include "dsp/records/ZDSPQuentaLayoutNetlist.h"
#include "dsp/records/ZDSPVendralNetlist.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <cstring>

// The golden files of the records' tests (built by tests/dsp/golden/MakeRecordGoldens.py from the
// layout tables) and the steps that build the same records through the program.

inline juce::MemoryBlock zreadGolden(const char* name)
{
    juce::MemoryBlock block;
    // A missing or unreadable file records a non-fatal failure naming it and returns an empty
    // block, so the later comparison then fails on size.
    EXPECT_TRUE(juce::File(ZDSP_GOLDEN_DIR).getChildFile(name).loadFileAsData(block)) << name;
    return block;
}

// Equal bytes, or the first offset where they differ.
inline ::testing::AssertionResult zsameBytes(const juce::MemoryBlock& expected, const void* data, std::size_t size)
{
    // A null pointer with size 0 passes on: nothing is compared and only the size check can fail.
    if (data == nullptr && size > 0)
        return ::testing::AssertionFailure() << "no data";
    const auto* a = static_cast<const std::uint8_t*>(expected.getData());
    const auto* b = static_cast<const std::uint8_t*>(data);
    // The shared prefix is checked before the sizes, so a short buffer whose bytes all match
    // reports its size, e.g. 8 equal bytes against a 10-byte golden gives "size 8, expected 10".
    const std::size_t common = std::min(expected.getSize(), size);
    for (std::size_t i = 0; i < common; ++i)
        if (a[i] != b[i])
            return ::testing::AssertionFailure()
                   << "bytes differ at offset " << i << ": expected " << int(a[i]) << ", got " << int(b[i]);
    if (expected.getSize() != size)
        return ::testing::AssertionFailure() << "size " << size << ", expected " << expected.getSize();
    return ::testing::AssertionSuccess();
}

inline juce::MemoryBlock zfileBytes(const juce::File& file)
{
    juce::MemoryBlock block;
    // The load result is ignored: a missing file gives an empty block, which a comparison against
    // a non-empty golden rejects.
    file.loadFileAsData(block);
    return block;
}

constexpr juce::uint32 goldenDeviceLow = 2;
constexpr juce::uint32 goldenDeviceHigh = 1; // device id 0x0000000100000002

// The two-core main-family netlist of QuentaNetlist2Cores.bin.
inline void zbuildQuentaGolden(ZDSPQuentaLayoutNetlist& netlist)
{
    netlist.ZinitializeNetlistHeader(goldenDeviceLow, goldenDeviceHigh, 2);
    // Core 0 gets three words and core 1 one word, so both cores' data areas appear in the golden.
    for (juce::uint16 word : {0xABCD, 0x0001, 0x1002})
        EXPECT_TRUE(netlist.ZwriteBinaryDataArray(0, word));
    EXPECT_TRUE(netlist.ZwriteBinaryDataArray(1, 0x5555));
    // ID 10 is added twice and each add must still succeed.
    for (juce::uint16 id : {10, 11, 10, 12})
        EXPECT_TRUE(netlist.ZaddPermID(id));
    for (juce::uint16 id : {1, 2, 3, 4})
        EXPECT_TRUE(netlist.ZaddDynamicID(id));
    EXPECT_TRUE(netlist.ZinitActionTrigger(5, 2, 0x1234));
    EXPECT_TRUE(netlist.ZinitActionTrigger(63, 7, 1));
    EXPECT_TRUE(netlist.zaddNumericParamSegment("/DSP/MIX/5/1/0/0/3", -12));
    // The string value holds ';' and ':', which the golden bytes fix as written.
    EXPECT_TRUE(netlist.zaddStringParamSegment("/CTL/LOGIC/7/9/0/0/1", "a;b:c"));
    EXPECT_TRUE(netlist.zaddNumericParamSegment("/DSP/GAIN/2/1/1/0/0", 0));
    netlist.ZsetHeaderSamplingRate(0, 2);
    netlist.ZsetHeaderNumOfModule(0, 3);
    netlist.ZsetHeaderNumOfAudioIOBuffer(0, 0x1234);
    netlist.ZsetHeaderNumOfIOPin(0, 5);
    netlist.ZsetHeaderNumOfIIR(0, 7);
    netlist.ZsetHeaderNumOfEQ(0, 5);
    netlist.ZsetHeaderNumOfBand(0, 9);
    netlist.ZsetHeaderNumOfInterCoreAudioBuffer(0, 6);
    netlist.ZsetHeaderNumOfFIR(0, 99);
    netlist.ZsetHeaderNumOfLogicIOBuffer(0, 0x0102);
    // Core 1 sets only six of the ten header fields; the other four keep what initialisation gave
    // them.
    netlist.ZsetHeaderSamplingRate(1, 1);
    netlist.ZsetHeaderNumOfModule(1, 1);
    netlist.ZsetHeaderNumOfAudioIOBuffer(1, 4);
    netlist.ZsetHeaderNumOfIOPin(1, 0);
    netlist.ZsetHeaderNumOfInterCoreAudioBuffer(1, 2);
    netlist.ZsetHeaderNumOfLogicIOBuffer(1, 3);
    // The header is finalised before the netlist, which is then given the size reported by
    // zgetDataSize.
    netlist.ZfinalizeHeader();
    netlist.ZfinalizeNetlist(netlist.zgetDataSize());
}

// The one-core third-family netlist of VendralNetlist1Core.bin and VendralParameters.json.
inline void zbuildVendralGolden(ZDSPVendralNetlist& netlist)
{
    netlist.ZinitializeNetlistHeader(goldenDeviceLow, goldenDeviceHigh, 1);
    EXPECT_TRUE(netlist.ZwriteBinaryDataArray(0, 0x0A0B));
    EXPECT_TRUE(netlist.ZaddPermID(4));
    EXPECT_TRUE(netlist.ZaddPermID(5));
    EXPECT_TRUE(netlist.ZaddDynamicID(0));
    EXPECT_TRUE(netlist.ZaddDynamicID(1));
    EXPECT_TRUE(netlist.zaddNumericParamSegment("/DSP/GAIN/2/1/1/0/0", -6));
    // The parameter entries feed VendralParameters.json; the first names the same path as the
    // numeric segment above it.
    EXPECT_TRUE(netlist.zaddParameterEntry("Gain", "Main gain", "/DSP/GAIN/2/1/1/0/0", 0, "0", "-80", "12"));
    EXPECT_TRUE(netlist.zaddParameterEntry("Mute", "Mute all", "/DSP/MUTE/3/1/0/0/0", 5, "0", "0", "1"));
    netlist.ZsetHeaderNumOfModule(0, 2);
    netlist.ZsetHeaderNumOfAudioIOBuffer(0, 1);
    netlist.ZsetHeaderSamplingRate(0, 3);
    netlist.ZfinalizeHeader();
    netlist.ZfinalizeNetlist(netlist.zgetDataSize());
}

// The earlier-family netlist of OstrelNetlist.bin.
inline void zbuildOstrelGolden(ZDSPOstrelNetlist& netlist)
{
    netlist.ZinitializeNetlistHeader(goldenDeviceLow, goldenDeviceHigh, 1);
    EXPECT_TRUE(netlist.ZwriteBinaryDataArray(0, 0x0102));
    EXPECT_TRUE(netlist.ZwriteBinaryDataArray(0, 0x0304));
    struct Parameter
    {
        juce::uint16 module, channel, aux, parameter;
        int type;
        juce::int32 value;
    };
    // The third row uses 255 for the type and the largest 32-bit value, and the second a negative
    // value, so the field widths show in the golden bytes.
    const Parameter parameters[] = {{7, 0, 0, 1, 1, 100}, {9, 1, 0, 2, 2, -1}, {7, 2, 1, 3, 255, 0x7FFFFFFF}};
    for (const auto& p : parameters)
    {
        // For each parameter the six fields are added in the same order: module, channel, aux,
        // parameter, type, default value.
        EXPECT_TRUE(netlist.ZaddModuleNumber(p.module));
        EXPECT_TRUE(netlist.ZaddChannelNumber(p.channel));
        EXPECT_TRUE(netlist.ZaddAuxNumber(p.aux));
        EXPECT_TRUE(netlist.ZaddParameterNumber(p.parameter));
        EXPECT_TRUE(netlist.ZaddModuleType(p.type));
        EXPECT_TRUE(netlist.ZaddDefaultValue(p.value));
    }
    for (const char* name : {"GAIN", "MIX", "OTHERNAME1"})
        EXPECT_TRUE(netlist.ZaddModuleName(name));
    // The PermIDs repeat the module numbers of the three parameters in order.
    for (juce::uint16 id : {7, 9, 7})
        EXPECT_TRUE(netlist.ZaddPermID(id));
    for (juce::uint16 id : {0, 1, 2})
        EXPECT_TRUE(netlist.ZaddDynamicID(id));
    netlist.ZsetHeaderNumOfModule(0, 3);
    netlist.ZsetHeaderNumOfAudioIOBuffer(0, 8);
    netlist.ZsetHeaderNumOfLogicIOBuffer(0, 2);
    netlist.ZsetHeaderSamplingRate(0, 1);
    netlist.ZfinalizeHeader();
    netlist.ZfinalizeNetlist(netlist.zgetDataSize());
}

inline juce::MemoryBlock znetlistData(const ZDSPKorvelNetlist& netlist)
{
    std::size_t size = 0;
    // The size comes back through the reference; the bytes are copied into a block the caller
    // owns.
    const auto* data = netlist.ZgetNetlistData(size);
    return juce::MemoryBlock(data, size);
}
