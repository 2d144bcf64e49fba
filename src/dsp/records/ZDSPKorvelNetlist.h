#pragma once

#include "dsp/records/ZDSPDeviceRecord.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

// The compiled image of one designed DSP device, of every processor family: one byte buffer
// (filled with 0xFF when allocated, every value big-endian) holding one block per DSP core (a
// 24-byte header, the modules' words, a size word in the block's last four bytes), then the
// family's areas: the two module identity tables and what the family adds. It is written by the
// compiler on the message thread, finalised, hashed, cached per device and loaded back from the
// cache or from a unit's bytes; proxies read it afterwards under their own lock.
class ZDSPKorvelNetlist : public ZDSPDeviceRecord
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<ZDSPKorvelNetlist>;

    static constexpr int maxCores = 3;
    static constexpr int headerSize = 24;
    static constexpr int sizeWordBytes = 4;
    static constexpr const char* cacheSuffix = "_Netlist.dat";

    ~ZDSPKorvelNetlist() override;

    // The family checks the core count and allocates; the base part stores the device id and the
    // core count, zeroes every core's header and puts every write position after its header.
    virtual void ZinitializeNetlistHeader(juce::uint32 deviceIdLow, juce::uint32 deviceIdHigh, int numCores);
    // (Re)allocates the buffer when its size must change, fills it with 0xFF and points the areas.
    virtual void ZallocateNetlistBuffer(int numCores) = 0;
    // Writes every core's write position into its size word.
    virtual void ZfinalizeHeader();
    // Records the data size (at most the buffer) and rebuilds the module position map from the
    // identity tables: the first occurrence of a permanent id wins.
    virtual void ZfinalizeNetlist(std::size_t dataSize);
    // The MD5 text of the core blocks, stored and returned.
    virtual juce::String ZgetHash();
    virtual bool ZwriteParameterDebugFile() = 0;

    // Header fields of one core (big-endian); refused with an ERROR line for a core not below the
    // core count, nothing done without cores. The IIR, EQ, band and FIR setters always store 0.
    void ZsetHeaderSamplingRate(int core, juce::uint8 value);
    void ZsetHeaderNumOfModule(int core, juce::uint16 value);
    void ZsetHeaderNumOfAudioIOBuffer(int core, juce::uint16 value);
    void ZsetHeaderNumOfIOPin(int core, juce::uint16 value);
    void ZsetHeaderNumOfIIR(int core, juce::uint16 value);
    void ZsetHeaderNumOfEQ(int core, juce::uint16 value);
    void ZsetHeaderNumOfBand(int core, juce::uint16 value);
    void ZsetHeaderNumOfInterCoreAudioBuffer(int core, juce::uint16 value);
    void ZsetHeaderNumOfFIR(int core, juce::uint32 value);
    void ZsetHeaderNumOfLogicIOBuffer(int core, juce::uint16 value);

    // Appends one big-endian word at the core's write position. True without cores; false for an
    // invalid core, and for a word that would reach the size word, which pins the position there.
    bool ZwriteBinaryDataArray(int core, juce::uint16 word);
    // The core's write position; 0 with an ERROR line for an invalid core.
    juce::uint16 ZgetNetlistPos(int core);
    int ZgetNumOfCore() const { return numCores; }

    // The buffer with its size, and with its data size (what is sent and cached).
    const std::uint8_t* ZgetNetlistBuffer(std::size_t& size) const;
    const std::uint8_t* ZgetNetlistData(std::size_t& size) const;

    // One big-endian entry of the permanent-id or dynamic-id table; true without cores, false when
    // the table or the cores' module maximum is full.
    bool ZaddPermID(juce::uint16 id);
    bool ZaddDynamicID(juce::uint16 id);

    // Saves the first data-size bytes as "<device id>_Netlist.dat" in the data folder.
    bool ZwriteToCacheFile() const;
    // Restores the netlist from its cache file / from a unit's bytes, for the current core count;
    // the size must lie between the core area size and the buffer size. A refusal changes nothing.
    bool ZloadFromCacheFile();
    bool ZloadFromMemoryBuffer(const void* data, std::size_t length);

    // "DSP_debug_<core>.txt" in the data folder: "0x%02x%02x%02x%02x," per four bytes of the block.
    bool zwriteDSPDebugDump(int core) const;

    // Parameter segments of the text area (families without one refuse them). The path must not
    // hold ":", ";", CR or LF; a CR in a string value is written as backslash and "r".
    bool zaddNumericParamSegment(const juce::String& path, juce::int32 value);
    bool zaddStringParamSegment(const juce::String& path, const juce::String& text);

    std::size_t zgetDataSize() const { return dataSize; }
    std::size_t zgetBufferSize() const { return bufferSize; }
    std::size_t zgetCoreAreaSize() const { return coreAreaSize; }
    juce::uint16 zgetMaxModulesPerCore() const { return maxModulesPerCore; }
    juce::uint16 zgetModuleCount(int core) const;
    const juce::String& ZgetStoredHash() const { return hashText; }
    // The dynamic id of a permanent module id after finalising; false when it has none.
    bool zgetModulePosition(juce::uint16 permanentId, juce::uint16& dynamicId) const;
    std::size_t zgetModulePositionCount() const { return modulePositions.size(); }
    // The name of a permanent module id (earlier family); false when it has none.
    bool zgetModuleName(juce::uint16 permanentId, juce::String& name) const;

protected:
    ZDSPKorvelNetlist();

    // The family's fixed shape: the bytes of one core block and of the areas after the blocks.
    virtual std::size_t zgetCoreBlockSize() const = 0;
    virtual std::size_t zgetFamilyAreaSize() const = 0;
    // The class name that starts the family's own log lines.
    virtual const char* zgetClassName() const = 0;

    // Allocates numCores blocks and the family areas, filled with 0xFF, unless the buffer already
    // has that shape; true when it was allocated afresh. Points every core's header and size word.
    bool zprepareBuffer(int numCores);
    // Where the family keeps its identity tables and its parameter text area (none: capacity 0).
    void zsetIdentityTables(std::size_t permanentOffset, std::size_t dynamicOffset, int entries);
    void zsetParameterTextArea(std::size_t offset, std::size_t capacity);
    void zresetIdentityCounts();
    void zresetParameterText() { parameterTextPosition = 0; }
    // Entries of the identity tables that the map walks read: bound + 3, at most the tables.
    int zgetMapWalkEntries() const;
    // The capped sum of the cores' module counts (the counts read back from the headers).
    int zgetModuleBound() const;
    // The parameter text written so far and its area offset.
    const std::uint8_t* zgetParameterText(std::size_t& length) const;
    std::uint8_t* zbuffer() { return buffer.get(); }
    const std::uint8_t* zbuffer() const { return buffer.get(); }
    juce::uint16 zreadPermanentID(int index) const;
    juce::uint16 zreadDynamicID(int index) const;
    void zsetDataSize(std::size_t size) { dataSize = size; }
    void zsetMaxModulesPerCore(juce::uint16 maximum) { maxModulesPerCore = maximum; }
    void zsetHash(const juce::String& hash) { hashText = hash; }

    std::unordered_map<juce::uint16, juce::String> moduleNames;

private:
    bool zisValidCore(int core, const char* method) const;
    bool zhasCore(int core) const { return core >= 0 && core < numCores; }
    std::uint8_t* zheader(int core) { return buffer.get() + std::size_t(core) * zgetCoreBlockSize(); }
    void zsetHeaderWord(int core, int offset, juce::uint16 value, const char* method);
    bool zaddIdentity(std::size_t tableOffset, juce::uint16& count, juce::uint16 id);
    bool zcheckLoadSize(std::size_t length, const char* refusal) const;
    bool zcheckParameterPath(const juce::String& path, const char* method) const;
    bool zappendSegment(const juce::String& path, const juce::String& value, bool isString);

    juce::String hashText;
    std::unique_ptr<std::uint8_t[]> buffer;
    std::size_t bufferSize = 0;
    std::size_t dataSize = 0;
    std::size_t coreAreaSize = 0;
    int numCores = 0;
    juce::uint16 maxModulesPerCore = 1024;
    std::array<juce::uint16, maxCores> positions{headerSize, headerSize, headerSize};
    std::size_t permanentTableOffset = 0;
    std::size_t dynamicTableOffset = 0;
    int identityTableEntries = 0;
    std::size_t parameterTextOffset = 0;
    std::size_t parameterTextCapacity = 0;
    int parameterTextPosition = 0;
    std::array<juce::uint16, maxCores> moduleCounts{};
    std::unordered_map<juce::uint16, juce::uint16> modulePositions;
    juce::uint16 permanentCount = 0;
    juce::uint16 dynamicCount = 0;
};
