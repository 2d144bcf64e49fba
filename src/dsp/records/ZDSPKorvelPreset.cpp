/*
 * Keeps the slot table shared by every preset family. Each slot may own a MemoryBlock of the slot
 * size and has a hash text and a data length, all three indexed by the same slot number. Blocks
 * are created lazily as 0xFF bytes, either when a slot is enabled for compiling or when a device's
 * preset is read into it. Only clearing frees them. Every public entry checks the index first, so
 * an index at or beyond the slot count or the array size leaves all three arrays untouched. The
 * base value writers only log a program error; the families supply the layout, hashing and cache
 * handling.
 */
#include "dsp/records/ZDSPKorvelPreset.h"

#include "foundation/logs/ZSystemLog.h"

namespace
{
constexpr const char* baseWord = "ZDSPKorvelPreset";

// Backs the base writers that a family must override: it logs and returns false, so a caller
// reaching the base version sees a failed write.
bool programError(const char* method)
{
    zwriteSystemLog(ZLOG_ERROR, juce::String(baseWord) + "::" + method + ": Program error, should not be called");
    return false;
}
} // namespace

ZDSPKorvelPreset::ZDSPKorvelPreset(juce::uint32 initialSlotSize) : slotSize(initialSlotSize) {}

ZDSPKorvelPreset::~ZDSPKorvelPreset() = default;

bool ZDSPKorvelPreset::zisValidSlot(juce::uint16 index, const char* classWord, const char* method) const
{
    // Both limits are checked, so a slot count above 200 still never indexes past the arrays; for
    // example, with 250 slots, index 220 is refused.
    if (index < slotCount && index < maxSlots)
        return true;
    // A null class word makes the check silent, as ZgetDataLength uses it.
    if (classWord != nullptr)
        zwriteSystemLog(ZLOG_ERROR,
                        juce::String(classWord) + "->" + method + ": Invalid preset ID:" + juce::String(index));
    return false;
}

juce::MemoryBlock& ZDSPKorvelPreset::zensureBlock(juce::uint16 index)
{
    // An existing block is returned as it is, with its bytes and data length kept; only a new
    // block starts as 0xFF with length 0.
    if (blocks[index] == nullptr)
    {
        blocks[index] = std::make_unique<juce::MemoryBlock>(slotSize, false);
        blocks[index]->fillWith(0xFF);
        dataLengths[index] = 0;
    }
    return *blocks[index];
}

void ZDSPKorvelPreset::zinstallBlock(juce::uint16 index, std::unique_ptr<juce::MemoryBlock> block)
{
    // Any previous block is freed by the unique_ptr; the data length is left for the caller to
    // set.
    blocks[index] = std::move(block);
}

void ZDSPKorvelPreset::ZinitializePreset(std::uint64_t deviceId)
{
    ZsetDeviceID(deviceId);
    // Blocks are kept rather than freed and only refilled with 0xFF, so the next compile reuses
    // them.
    for (juce::uint32 i = 0; i < slotCount && i < juce::uint32(maxSlots); ++i)
    {
        hashes[i].clear();
        if (blocks[i] != nullptr)
            blocks[i]->fillWith(0xFF);
        dataLengths[i] = 0;
    }
}

bool ZDSPKorvelPreset::ZenablePreset(juce::uint16 index, const juce::String&, bool)
{
    if (!zisValidSlot(index, baseWord, "ZenablePreset"))
        return false;
    // The name and mute flag are not used by this base version; the hash and length restart so the
    // old hash does not stand for the new content.
    zensureBlock(index);
    hashes[index].clear();
    dataLengths[index] = 0;
    return true;
}

bool ZDSPKorvelPreset::ZhasPreset(juce::uint16 index) const
{
    return zisValidSlot(index, baseWord, "ZhasPreset") && blocks[index] != nullptr;
}

bool ZDSPKorvelPreset::ZwriteNextPresetValue(juce::uint16, const juce::String&, juce::int32)
{
    return programError("ZwriteNextPresetValue");
}

bool ZDSPKorvelPreset::ZwriteNextPresetValue(juce::uint16, juce::int32)
{
    return programError("ZwriteNextPresetValue");
}

bool ZDSPKorvelPreset::ZwriteNextDisabledPresetValue(juce::uint16)
{
    return programError("ZwriteNextDisabledPresetValue");
}

std::uint8_t* ZDSPKorvelPreset::ZgetEntirePresetBuffer(juce::uint16 index, int& size)
{
    size = 0;
    // On a refused index the caller gets null and size 0 and must not write.
    if (!zisValidSlot(index, baseWord, "ZgetEntirePresetBuffer"))
        return nullptr;
    auto& block = zensureBlock(index);
    size = static_cast<int>(block.getSize());
    return static_cast<std::uint8_t*>(block.getData());
}

void ZDSPKorvelPreset::ZupdatePresetDataSize(juce::uint16 index, int size)
{
    if (!zisValidSlot(index, baseWord, "ZupdatePresetDataSize"))
        return;
    // A negative size is stored as 0.
    dataLengths[index] = juce::jmax(0, size);
}

const std::uint8_t* ZDSPKorvelPreset::ZgetFilledPresetBuffer(juce::uint16 index, int& size)
{
    size = 0;
    if (!zisValidSlot(index, baseWord, "ZgetFilledPresetBuffer"))
        return nullptr;
    if (blocks[index] == nullptr)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZDSPKorvelPreset->ZgetFilledPresetBuffer: Null buffer detected");
        return nullptr;
    }
    // The filled size is the family's ZgetFilledPresetSize, not the stored data length.
    size = ZgetFilledPresetSize(index);
    return static_cast<const std::uint8_t*>(blocks[index]->getData());
}

void ZDSPKorvelPreset::ZclearPreset(juce::uint16 index)
{
    if (!zisValidSlot(index, baseWord, "ZclearPreset"))
        return;
    blocks[index].reset();
    hashes[index].clear();
    dataLengths[index] = 0;
}

void ZDSPKorvelPreset::ZclearAllPresets()
{
    // ZclearPreset checks each index again, but the loop bound keeps every index valid, so no
    // error line is logged.
    for (juce::uint32 i = 0; i < slotCount && i < juce::uint32(maxSlots); ++i)
        ZclearPreset(static_cast<juce::uint16>(i));
}

juce::String ZDSPKorvelPreset::ZgetHash(juce::uint16 index) const
{
    if (!zisValidSlot(index, baseWord, "ZgetHash"))
        return {};
    return hashes[index];
}

void ZDSPKorvelPreset::ZupdateAllHashes()
{
    // Each slot's hash is rebuilt through the family's ZgenerateHash.
    for (juce::uint32 i = 0; i < slotCount && i < juce::uint32(maxSlots); ++i)
        ZgenerateHash(static_cast<juce::uint16>(i));
}

int ZDSPKorvelPreset::ZgetDataLength(juce::uint16 index) const
{
    // A silent check: an invalid index reads as length 0 without a log line.
    return zisValidSlot(index, nullptr, nullptr) ? dataLengths[index] : 0;
}
