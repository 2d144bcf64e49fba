// The DSP library's readers of outside bytes. The first byte chooses the reader; each reader
// takes the rest as the bytes it reads.
//
// Netlists read back from a unit or from a cache file: the first byte picks the family and the
// core count, the rest is loaded through ZloadFromMemoryBuffer (as it is, and padded with 0xFF to
// the smallest size a load takes) and, through a file in the data folder, ZloadFromCacheFile.
// Then everything that reads a loaded netlist runs over it: the maps, the hash, the debug dumps
// and, for the earlier family, the decoder over every index.
#include "addressing/parameters/ZDSPKorvelParameterID.h"
#include "dsp/records/ZDSPOstrelNetlist.h"
#include "dsp/records/ZDSPQuentaNetlist.h"
#include "dsp/records/ZDSPVendralNetlist.h"
#include "foundation/settings/ZSystemSettings.h"
#include "support/ZFuzzInput.h"

#include <memory>

namespace
{
enum Reader
{
    netlistMain1Core,
    netlistMain2Cores,
    netlistMain3Cores,
    netlistThird1Core,
    netlistThird2Cores,
    netlistThird3Cores,
    netlistEarlier,
    readerCount
};

constexpr juce::uint32 deviceIdLow = 1;

std::unique_ptr<ZDSPKorvelNetlist> makeNetlist(int reader, int& cores)
{
    if (reader == netlistEarlier)
    {
        cores = 1;
        return std::make_unique<ZDSPOstrelNetlist>();
    }
    cores = reader % 3 + 1;
    if (reader <= netlistMain3Cores)
        return std::make_unique<ZDSPQuentaNetlist>();
    return std::make_unique<ZDSPVendralNetlist>();
}

void readEverything(ZDSPKorvelNetlist& netlist)
{
    juce::uint16 dynamic = 0;
    netlist.zgetModulePosition(0, dynamic);
    netlist.ZgetHash();
    for (int core = 0; core < netlist.ZgetNumOfCore(); ++core)
        netlist.zwriteDSPDebugDump(core);
    netlist.ZwriteParameterDebugFile();
    if (auto* earlier = dynamic_cast<ZDSPOstrelNetlist*>(&netlist))
    {
        ZDSPKorvelParameterID id;
        for (int index = 0; index < ZDSPOstrelNetlist::maxTableEntries; ++index)
            earlier->ZobtainParamIDFromIndex(index, id);
    }
}

void loadNetlist(const ZFuzzInput& input)
{
    zgetSystemSettings().dataFolder = zgetFuzzDataFolder().getFullPathName();
    int cores = 0;
    auto netlist = makeNetlist(input.reader, cores);
    netlist->ZinitializeNetlistHeader(deviceIdLow, 0, cores);

    if (netlist->ZloadFromMemoryBuffer(input.bytes, input.length))
        readEverything(*netlist);
    // A short image padded the way a fresh buffer is, so that short inputs reach the readers too
    const std::size_t smallest = netlist->zgetCoreAreaSize();
    if (input.length < smallest)
    {
        juce::MemoryBlock padded(smallest);
        padded.fillWith(0xFF);
        padded.copyFrom(input.bytes, 0, input.length);
        if (netlist->ZloadFromMemoryBuffer(padded.getData(), padded.getSize()))
            readEverything(*netlist);
    }

    auto cached = makeNetlist(input.reader, cores);
    cached->ZinitializeNetlistHeader(deviceIdLow, 0, cores);
    const juce::File file = input.zwriteFile(juce::String(deviceIdLow) + ZDSPKorvelNetlist::cacheSuffix);
    if (cached->ZloadFromCacheFile())
        readEverything(*cached);
    file.deleteFile();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ZFuzzInput input(data, size, readerCount);
    if (!input.zisValid())
        return 0;
    switch (input.reader)
    {
    case netlistMain1Core:
    case netlistMain2Cores:
    case netlistMain3Cores:
    case netlistThird1Core:
    case netlistThird2Cores:
    case netlistThird3Cores:
    case netlistEarlier:
        loadNetlist(input);
        break;
    default:
        break;
    }
    return 0;
}
