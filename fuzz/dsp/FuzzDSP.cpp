// The DSP library's readers of outside bytes. The first byte chooses the reader; each reader
// takes the rest as the bytes it reads.
//
// Netlists read back from a unit or from a cache file: the first byte picks the family and the
// core count, the rest is loaded through ZloadFromMemoryBuffer (as it is, and padded with 0xFF to
// the smallest size a load takes) and, through a file in the data folder, ZloadFromCacheFile.
// Then everything that reads a loaded netlist runs over it: the maps, the hash, the debug dumps
// and, for the earlier family, the decoder over every index.
//
// Preset cache files of the three families (the next byte picks the family) and the schematic and
// mini-panel caches (the next byte picks which): loaded from the data folder, then every slot is
// read as a push and an export would.
//
// Compilable modules are read through the object factory as a project file reads them, with their
// PRESET, DSP_V and EDIT_ATTR children; a module parameter file (*.dspxml) is imported into a module
// of the DSP tests' fixed test definition. The concrete module kinds come with later work; the DSP
// tests' module kind takes their place. Compilable point elements of the six kinds are read with
// their wires.

#include "CompilableTestSupport.h"
#include "ConnectivityTestSupport.h"

#include "addressing/parameters/ZDSPKorvelParameterID.h"
#include "dsp/compile/ZCompilableIO.h"
#include "dsp/records/ZDSPKorvelSchematic.h"
#include "dsp/records/ZDSPOstrelNetlist.h"
#include "dsp/records/ZDSPOstrelPreset.h"
#include "dsp/records/ZDSPQuentaNetlist.h"
#include "dsp/records/ZDSPQuentaPreset.h"
#include "dsp/records/ZDSPVendralNetlist.h"
#include "dsp/records/ZDSPVendralPreset.h"
#include "dsp/records/ZOstrelMiniPanelConfig.h"
#include "foundation/files/XmlParsing.h"
#include "foundation/settings/ZSystemSettings.h"
#include "model/ZObjectFactory.h"
#include "support/ZFuzzInput.h"

#include <cstdlib>
#include <cstring>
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
    presetCache,
    recordCache,
    compilableModuleElement,
    moduleParameterFile,
    compilablePointElement,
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

constexpr std::uint64_t fuzzDeviceId = 7;

// The settings byte and the bytes after it, the latter written as the device's cache file.
struct CacheInput
{
    int setting = 0;
    juce::MemoryBlock file;
};

CacheInput splitCacheInput(const ZFuzzInput& input, const char* suffix)
{
    CacheInput split;
    if (input.length > 0)
    {
        split.setting = input.bytes[0];
        split.file = juce::MemoryBlock(input.bytes + 1, input.length - 1);
    }
    zgetSystemSettings().dataFolder = zgetFuzzDataFolder().getFullPathName();
    const juce::File file = zgetFuzzDataFolder().getChildFile(juce::String(fuzzDeviceId) + suffix);
    file.deleteFile();
    file.create();
    file.appendData(split.file.getData(), split.file.getSize());
    return split;
}

// Reads every slot as a push and an export would: filled bytes, name, hash, and the values.
void walkSlots(ZDSPKorvelPreset& preset)
{
    for (juce::uint32 i = 0; i < preset.ZgetSlotCount(); ++i)
    {
        const auto index = static_cast<juce::uint16>(i);
        int size = 0;
        if (preset.ZgetFilledPresetBuffer(index, size) == nullptr)
            continue;
        int blockSize = 0;
        preset.ZgetEntirePresetBuffer(index, blockSize);
        if (size < 0 || size > blockSize)
            std::abort(); // never reported beyond the block
        preset.ZgetPresetName(index);
        preset.ZgenerateHash(index);
    }
}

void readPresetCache(const ZFuzzInput& input)
{
    const auto split = splitCacheInput(input, "_Preset.dat");
    switch (split.setting % 3)
    {
    case 0:
    case 1:
    {
        ZDSPQuentaPreset::Ptr preset = split.setting % 3 == 0 ? new ZDSPQuentaPreset() : new ZDSPVendralPreset();
        preset->ZinitializePreset(fuzzDeviceId);
        preset->ZloadFromCacheFile();
        walkSlots(*preset);
        ZDSPKorvelParameterID id;
        id.ZsetDSPType(1);
        for (juce::uint16 index = 0; index < ZDSPKorvelPreset::maxSlots; ++index)
        {
            int position = 0;
            juce::int32 value = 0;
            for (int entries = 0; preset->ZobtainParamIDAndDateFromBuffer(index, position, id, value); ++entries)
                if (entries > ZDSPQuentaPreset::textCapacity)
                    std::abort(); // every entry moves the position on
        }
        break;
    }
    default:
    {
        ZDSPOstrelPreset::Ptr preset = new ZDSPOstrelPreset();
        preset->ZinitializePreset(fuzzDeviceId);
        preset->ZloadFromCacheFile();
        preset->ZupdateAllHashes();
        walkSlots(*preset);
        for (juce::uint16 index = 0; index < preset->ZgetSlotCount(); ++index)
            for (juce::uint32 cell = 0; cell < juce::uint32(ZDSPOstrelPreset::maxCells); ++cell)
            {
                juce::int32 value = 0;
                preset->ZgetPresetDataValue(index, cell, value);
            }
        break;
    }
    }
}

void readRecordCache(const ZFuzzInput& input)
{
    if (input.length > 0 && input.bytes[0] % 2 == 0)
    {
        const auto split = splitCacheInput(input, "_Schematic.xml");
        ZDSPKorvelSchematic::Ptr schematic = new ZDSPKorvelSchematic();
        schematic->ZsetCacheKey(fuzzDeviceId, {}, 1000);
        if (!schematic->ZloadFromCacheFile())
            return;
        const auto size = size_t(schematic->ZgetDataSize());
        if (size != split.file.getSize() ||
            (size > 0 && std::memcmp(schematic->ZgetData(), split.file.getData(), size) != 0))
            std::abort(); // a schematic cache loads whole
        schematic->ZgetHash();
        return;
    }
    splitCacheInput(input, "_MiniPanel.dat");
    ZOstrelMiniPanelConfig::Ptr mini = new ZOstrelMiniPanelConfig();
    mini->ZsetDeviceID(fuzzDeviceId);
    mini->ZloadFromCacheFile();
    int padded = 0;
    mini->ZgetData(padded);
    if (padded < 0 || padded > ZOstrelMiniPanelConfig::dataAreaSize)
        std::abort();
    mini->ZgetHash();
    mini->ZwriteToCacheFile();
}

bool isTestModuleID(int objectID)
{
    return objectID == CompilableTestIDs::module || objectID == CompilableTestIDs::definedModule ||
           objectID == CompilableTestIDs::noPresetModule || objectID == CompilableTestIDs::goldenModule ||
           objectID == CompilableTestIDs::withoutDefinition;
}

// Read, write, clone and check for loops, as a schematic does with a module it read.
void readModule(const juce::XmlElement& element)
{
    const int objectID = ZgetXMLObjectID(element);
    std::unique_ptr<ZCompilableComponent> module;
    ZObjectFactoryRow row;
    if (zfindObjectFactoryRow(objectID, row) && row.className == "ZDSPCompilableComponent")
    {
        // A DSP module of the real rows (its definition need not be in the catalogue).
        std::unique_ptr<ZBaseObject> object(ZBaseObject::ZcreateObject(objectID, nullptr));
        if (auto* dspModule = dynamic_cast<ZCompilableComponent*>(object.get()))
        {
            object.release();
            module.reset(dspModule);
        }
    }
    else
        module = zmakeTestModule(isTestModuleID(objectID) ? objectID : CompilableTestIDs::module);
    if (module == nullptr || !module->ZloadXML(element))
        return;
    juce::MemoryOutputStream out;
    module->ZsaveXML(out, true, nullptr, nullptr);
    auto clone = zmakeTestModule(CompilableTestIDs::module);
    if (clone != nullptr)
        module->ZobjectClone(clone.get(), 0);
    module->ZcheckNoFeedbackPath(module.get());
    int modules = 0, points = 0;
    module->ZcompileInitialization(modules, points);
    module->zreGenerateCurrentValueList(false, false, 0, 0);
}

// The parameter file's content as the file import reads it after its header check; the file path
// itself (size limit, header) on a copy written to the data folder.
void importParameterFile(const ZFuzzInput& input, const juce::XmlElement* root)
{
    auto module = zmakeBuiltTestModule(2, 0, 0);
    if (module == nullptr)
        return;
    juce::String message;
    if (root != nullptr)
        module->ZimportCurrentValueFromElement(*root, message);
    module->ZimportCurrentValueFromFile(input.zwriteFile("fuzz.dspxml"), message);
}
// A point element of one of the compilable point kinds (by its DEF_ID; others read as a local audio
// point) with its wires, written again and reset for a compile.
void readPoint(const juce::XmlElement& element)
{
    int objectID = ZgetXMLObjectID(element);
    ZObjectFactoryRow row;
    const bool isPoint = (objectID == 80001 || objectID == 80003 || (objectID >= 280000 && objectID <= 280019)) &&
                         zfindObjectFactoryRow(objectID, row) && row.className.contains("IO");
    std::unique_ptr<ZBaseObject> object(ZBaseObject::ZcreateObject(isPoint ? objectID : 280000, nullptr));
    auto* point = dynamic_cast<ZCompilableIO*>(object.get());
    if (point == nullptr || !point->ZloadXML(element))
        return;
    juce::MemoryOutputStream out;
    point->ZsaveXML(out, true, nullptr, nullptr);
    point->ZcompileInitialization();
    point->ZisAllOutputLinkReleased();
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
    case presetCache:
        readPresetCache(input);
        break;
    case recordCache:
        readRecordCache(input);
        break;
    case compilableModuleElement:
    case moduleParameterFile:
    {
        zregisterCompilableTestRows();
        // Parsed from a copy: files and resources arrive in buffers of their own, aligned, never at
        // the odd address after the reader byte.
        const auto copy = input.zasBlock();
        const auto element = zparseXmlBytes(copy.getData(), copy.getSize(), "the fuzz input");
        if (input.reader == moduleParameterFile)
            importParameterFile(input, element.get());
        else if (element != nullptr)
            readModule(*element);
        break;
    }
    case compilablePointElement:
    {
        zregisterCompilableTestRows();
        const auto copy = input.zasBlock();
        if (const auto element = zparseXmlBytes(copy.getData(), copy.getSize(), "the fuzz input"))
            readPoint(*element);
        break;
    }
    default:
        break;
    }
    return 0;
}
