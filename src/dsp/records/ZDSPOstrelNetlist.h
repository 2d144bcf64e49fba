#pragma once

#include "dsp/records/ZDSPKorvelNetlist.h"

class ZDSPKorvelParameterID;

// The netlist of the earlier processor family: exactly one core of 4096 bytes, six parallel
// parameter tables (module number, channel, aux, parameter, module type, default value; entry i
// of each belongs to parameter i, at most 4094), an 8-byte name per module that finalising turns
// into a map from permanent module id to name, and 512-entry identity tables.
class ZDSPOstrelNetlist : public ZDSPKorvelNetlist
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<ZDSPOstrelNetlist>;

    static constexpr std::size_t coreBlockSize = 4096;
    static constexpr int maxTableEntries = 4094;
    static constexpr std::size_t moduleNameSize = 8;
    // Area offsets after the core block, and sizes
    static constexpr std::size_t moduleNumberStart = 0, moduleNumberSize = 8192;
    static constexpr std::size_t channelStart = 8192, channelSize = 8192;
    static constexpr std::size_t auxStart = 16384, auxSize = 8192;
    static constexpr std::size_t parameterStart = 24576, parameterSize = 8192;
    static constexpr std::size_t moduleTypeStart = 32768, moduleTypeSize = 4096;
    static constexpr std::size_t defaultValueStart = 36864, defaultValueSize = 16384;
    static constexpr std::size_t moduleNameStart = 53248, moduleNameTableSize = 4096;
    static constexpr std::size_t networkConfigStart = 57344, networkConfigSize = 1024;
    static constexpr std::size_t permanentTableStart = 58368, identityTableSize = 1024;
    static constexpr std::size_t dynamicTableStart = 59392;
    static constexpr std::size_t familyAreaSize = 61440;
    static constexpr int identityTableEntries = 512;

    ZDSPOstrelNetlist();
    ~ZDSPOstrelNetlist() override;

    // A core count other than 1 is refused with "ZDSPOstrelNetlist::ZinitializeNetlistHeader:
    // number of core must be 1" and changes nothing.
    void ZinitializeNetlistHeader(juce::uint32 deviceIdLow, juce::uint32 deviceIdHigh, int numCores) override;
    void ZallocateNetlistBuffer(int numCores) override;
    // The base steps, then the module name map from the identity and name tables.
    void ZfinalizeNetlist(std::size_t dataSize) override;
    // "DSP_paramDebug.txt": the ten areas after the core block.
    bool ZwriteParameterDebugFile() override;

    // One entry of a parameter table; false when it holds 4094 entries. A module type outside 0
    // to 255 is refused with an ERROR line.
    bool ZaddModuleNumber(juce::uint16 value);
    bool ZaddChannelNumber(juce::uint16 value);
    bool ZaddAuxNumber(juce::uint16 value);
    bool ZaddParameterNumber(juce::uint16 value);
    bool ZaddModuleType(int value);
    bool ZaddDefaultValue(juce::int32 value);
    // Appends an 8-byte name (cut at a UTF-8 character boundary, zero-padded); false after 512.
    bool ZaddModuleName(const juce::String& name);

    // The capped sum of the module counts in the core header: the number of parameter indexes.
    juce::uint16 ZgetParameterCount() const;

    // Rebuilds a parameter address from entry index of the tables and the name map. False for an
    // index of 4094 or more (ERROR line) and for an index without parameter (module id 0xFFFF).
    // The module name becomes the mapped name, or the empty text when the map lacks the module.
    bool ZobtainParamIDFromIndex(int index, ZDSPKorvelParameterID& id) const;

protected:
    std::size_t zgetCoreBlockSize() const override { return coreBlockSize; }
    std::size_t zgetFamilyAreaSize() const override { return familyAreaSize; }
    const char* zgetClassName() const override { return "ZDSPOstrelNetlist"; }

private:
    enum Table
    {
        moduleNumberTable,
        channelTable,
        auxTable,
        parameterTable,
        moduleTypeTable,
        defaultValueTable,
        tableCount
    };
    std::uint8_t* zarea(std::size_t start) { return zbuffer() + coreBlockSize + start; }
    const std::uint8_t* zarea(std::size_t start) const { return zbuffer() + coreBlockSize + start; }
    bool zaddWord(Table table, std::size_t start, juce::uint16 value, const char* method);

    std::array<juce::uint16, tableCount> tableCounts{};
    juce::uint16 moduleNamePosition = 0;
};
