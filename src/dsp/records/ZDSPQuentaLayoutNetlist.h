#pragma once

#include "dsp/records/ZDSPKorvelNetlist.h"

#include <array>

// The buffer layout that the main and the third family share, for N cores (C = N x 8192): the
// core blocks, a permanent-id and a dynamic-id table of 2048 entries each, 64 action-trigger
// entries of 256 bytes, and a parameter text area of 1 MiB. Beside the buffer it keeps what the
// proxy sends with it: the network logic and voltage tables (64 entries of 12 bytes), the card
// configuration, the generic protocol definition data and the Lua driver text.
class ZDSPQuentaLayoutNetlist : public ZDSPKorvelNetlist
{
public:
    static constexpr std::size_t coreBlockSize = 8192;
    static constexpr std::size_t identityTableSize = 4096;
    static constexpr int identityTableEntries = 2048;
    static constexpr int actionTriggerCount = 64;
    static constexpr std::size_t actionTriggerSize = 256;
    static constexpr std::size_t parameterTextSize = 1048576;
    // From the end of the core blocks
    static constexpr std::size_t dynamicTableStart = identityTableSize;
    static constexpr std::size_t actionTriggerStart = 2 * identityTableSize;
    static constexpr std::size_t parameterTextStart = actionTriggerStart + actionTriggerCount * actionTriggerSize;
    static constexpr std::size_t familyAreaSize = parameterTextStart + parameterTextSize; // 0x106000
    static constexpr int networkEntryCount = 64;
    static constexpr std::size_t networkEntrySize = 12;
    static constexpr std::size_t networkTableSize = networkEntryCount * networkEntrySize; // 768
    static constexpr int maxCardConfig = 24;

    ~ZDSPQuentaLayoutNetlist() override;

    // More than 3 cores is refused with "<class>::ZinitializeNetlistHeader: exceed max number of
    // core" and changes nothing. The buffer is kept when its shape stays, else made afresh.
    void ZinitializeNetlistHeader(juce::uint32 deviceIdLow, juce::uint32 deviceIdHigh, int numCores) override;
    void ZallocateNetlistBuffer(int numCores) override;
    // The main family's debug file "DSP_paramDebug.txt".
    bool ZwriteParameterDebugFile() override;

    // One entry of a network table: the remote device's id and point, index 0 to 63.
    bool ZsetNetworkLogicConfig(int index, juce::uint64 remoteDeviceId, juce::uint32 remotePoint);
    bool ZsetNetworkVoltageConfig(int index, juce::uint64 remoteDeviceId, juce::uint32 remotePoint);
    const std::uint8_t* ZgetNetworkLogicConfig(std::size_t& size) const;
    const std::uint8_t* ZgetNetworkVoltageConfig(std::size_t& size) const;

    // Replaces the card configuration with the first count values; 0 and no change when count is
    // above 24 (or negative) or the list is shorter.
    int ZsetCardConfig(int count, const juce::Array<juce::uint32>& values);
    // Appends one value while fewer than 24 are held.
    bool ZaddCardConfig(juce::uint32 value);
    void ZclearCardConfig() { cardConfigCount = 0; }
    // The values and their size in bytes (count x 4).
    const juce::uint32* ZgetCardConfig(std::size_t& sizeInBytes) const;

    // A new owned block of that size (the old one freed), returned for filling.
    std::uint8_t* ZallocateGenericProtocolData(std::size_t size);
    void ZclearGenericProtocolData() { genericProtocolData.reset(); }
    const std::uint8_t* ZgetGenericProtocolData(std::size_t& size) const;

    void ZsetLuaDriverText(const juce::String& text) { luaDriverText = text; }
    const juce::String& ZgetLuaDriverText() const { return luaDriverText; }

    // Writes entry index: the kind in byte 0, the value big-endian in bytes 1-2, 0xFF after.
    bool ZinitActionTrigger(int index, juce::uint8 kind, juce::uint16 value);

protected:
    ZDSPQuentaLayoutNetlist();

    std::size_t zgetCoreBlockSize() const override { return coreBlockSize; }
    std::size_t zgetFamilyAreaSize() const override { return familyAreaSize; }
    // What the family resets on top of the shared layout at each initialisation.
    virtual void zresetFamilyData() {}

private:
    bool zsetNetworkEntry(std::array<std::uint8_t, networkTableSize>& table, const char* method, int index,
                          juce::uint64 remoteDeviceId, juce::uint32 remotePoint);

    std::array<juce::uint32, maxCardConfig> cardConfig{};
    int cardConfigCount = 0;
    juce::MemoryBlock genericProtocolData;
    juce::String luaDriverText;
    std::array<std::uint8_t, networkTableSize> networkLogicConfig{};
    std::array<std::uint8_t, networkTableSize> networkVoltageConfig{};
};
