/*
 * Stores the earlier family's presets as fixed 20,992-byte slot blocks. Byte 0 set to 0x00 marks a
 * present slot, the name fills bytes 1 to 32, the hash bytes 33 to 64 and the no-mute flag byte
 * 65. Values are appended cell by cell, counted in dataLengths; each cell has an enable byte at
 * cellFlagsOffset and a big-endian word at cellValuesOffset. ZenablePreset prepares a slot before
 * values are written, and ZgenerateHash runs after them so the stored hash covers the values. The
 * cache file is slotCount whole slots back to back, read again slot by slot.
 */
#include "dsp/records/ZDSPOstrelPreset.h"

#include "dsp/records/RecordBytes.h"
#include "foundation/logs/ZSystemLog.h"
#include "foundation/text/ByteFields.h"
#include "foundation/text/Hashes.h"
#include "foundation/text/TextUtilities.h"

#include <cstring>

namespace
{
constexpr const char* classWord = "ZDSPOstrelPreset";
constexpr const char* suffix = "_Preset.dat";
constexpr int nameOffset = 1;
constexpr int nameSize = 32;
constexpr int hashOffset = 33;
constexpr int hashSize = 32;
constexpr int noMuteOffset = 65;
// Slot count set at initialisation; a cache file written with it is 70 x 20,992 = 1,469,440 bytes.
constexpr juce::uint32 initializedSlotCount = 70;

// True only for a block at least one whole slot long; every offset used below, up to the last
// value cell ending at byte 20,984, lies inside such a block, so each method checks this before
// touching bytes.
bool isWhole(const juce::MemoryBlock* block)
{
    return block != nullptr && block->getSize() >= size_t(ZDSPOstrelPreset::slotBytes);
}
} // namespace

ZDSPOstrelPreset::ZDSPOstrelPreset() : ZDSPKorvelPreset(slotBytes) {}

void ZDSPOstrelPreset::ZinitializePreset(std::uint64_t deviceId)
{
    // The family's count and size are stored before the base initialisation is called, so they are
    // in place when it runs.
    slotCount = initializedSlotCount;
    slotSize = slotBytes;
    ZDSPKorvelPreset::ZinitializePreset(deviceId);
}

bool ZDSPOstrelPreset::ZenablePreset(juce::uint16 index, const juce::String& name, bool noMute)
{
    // The base step must succeed and leave a whole slot; otherwise nothing is written here.
    if (!ZDSPKorvelPreset::ZenablePreset(index, name, noMute) || !isWhole(zblock(index)))
        return false;
    auto* bytes = static_cast<std::uint8_t*>(zblock(index)->getData());
    // Byte 0 equal to 0x00 is what ZhasPreset and the cache loader take as a present slot.
    bytes[0] = 0x00;
    zcopyStringToField(bytes + nameOffset, nameSize, name);
    bytes[noMuteOffset] = noMute ? 0xFF : 0x00;
    return true;
}

bool ZDSPOstrelPreset::ZhasPreset(juce::uint16 index) const
{
    return ZDSPKorvelPreset::ZhasPreset(index) && isWhole(zblock(index)) &&
           static_cast<const std::uint8_t*>(zblock(index)->getData())[0] == 0x00;
}

int ZDSPOstrelPreset::ZgetFilledPresetSize(juce::uint16 index) const
{
    if (!zisValidSlot(index, nullptr, nullptr) || zblock(index) == nullptr)
        return 0;
    // The block size is capped at one slot, so a larger block still reports 20,992 bytes.
    return static_cast<int>(juce::jmin(zblock(index)->getSize(), size_t(slotBytes)));
}

bool ZDSPOstrelPreset::ZwriteNextPresetValue(juce::uint16 index, juce::int32 value)
{
    if (!zisValidSlot(index, nullptr, nullptr) || !isWhole(zblock(index)) || dataLengths[index] >= maxCells)
        return false;
    auto* bytes = static_cast<std::uint8_t*>(zblock(index)->getData());
    // The cell is the count before the increment. Example: the third value (count 2) gets flag
    // byte 512 + 2 = 514 and value bytes 4608 + 8 = 4616 to 4619.
    const int cell = dataLengths[index]++;
    // 0x00 in the flag byte enables the cell; ZgetPresetDataValue returns only such cells.
    bytes[cellFlagsOffset + cell] = 0x00;
    zwriteUInt32BE(bytes + cellValuesOffset + 4 * cell, static_cast<std::uint32_t>(value));
    return true;
}

bool ZDSPOstrelPreset::ZwriteNextDisabledPresetValue(juce::uint16 index)
{
    if (!zisValidSlot(index, nullptr, nullptr) || !isWhole(zblock(index)) || dataLengths[index] >= maxCells)
        return false;
    // Only the count moves: this cell's flag and value bytes keep what the block held, and the
    // next value lands one cell further on.
    ++dataLengths[index];
    return true;
}

juce::String ZDSPOstrelPreset::ZgenerateHash(juce::uint16 index)
{
    if (!zisValidSlot(index, classWord, "ZgenerateHash"))
        return {};
    auto* block = zblock(index);
    if (!isWhole(block))
    {
        // A slot without a whole block gets an empty hash.
        hashes[index].clear();
        return {};
    }
    auto* bytes = static_cast<std::uint8_t*>(block->getData());
    // The hash field is set to 0xFF before hashing, so the digest over the whole slot does not
    // depend on a hash stored earlier and repeats for the same content.
    std::memset(bytes + hashOffset, 0xFF, hashSize);
    hashes[index] = zgetMD5HexString(bytes, size_t(slotBytes));
    // The 32 hex characters of the digest are stored in the hash field with no terminator.
    std::memcpy(bytes + hashOffset, hashes[index].toRawUTF8(), hashSize);
    return hashes[index];
}

juce::String ZDSPOstrelPreset::ZgetPresetName(juce::uint16 index) const
{
    if (!zisValidSlot(index, classWord, "ZgetPresetName"))
        return {};
    const auto* block = zblock(index);
    // Only a status byte of 0xFF hides the name; any other status still returns the stored name.
    if (!isWhole(block) || static_cast<const std::uint8_t*>(block->getData())[0] == 0xFF)
        return {};
    return zstringFromBuffer(nameSize, static_cast<const std::uint8_t*>(block->getData()) + nameOffset);
}

bool ZDSPOstrelPreset::ZwriteToCacheFile() const
{
    juce::MemoryBlock file(size_t(slotCount) * slotBytes, false);
    // The file starts as 0xFF, so a slot without a block is written as 0xFF bytes, and each block
    // is copied at offset i x 20,992, at most one slot long.
    file.fillWith(0xFF);
    for (juce::uint32 i = 0; i < slotCount && i < juce::uint32(maxSlots); ++i)
        if (const auto* block = zblock(static_cast<juce::uint16>(i)))
            file.copyFrom(block->getData(), size_t(i) * slotBytes, juce::jmin(block->getSize(), size_t(slotBytes)));
    return zwriteCacheFile(classWord, suffix, "preset", file.getData(), file.getSize());
}

bool ZDSPOstrelPreset::ZloadFromCacheFile()
{
    auto stream = zopenCacheFile(classWord, suffix);
    if (stream == nullptr)
        return false;
    for (juce::uint32 i = 0; i < slotCount && i < juce::uint32(maxSlots); ++i)
    {
        const auto index = static_cast<juce::uint16>(i);
        hashes[index].clear();
        // The cell count is not stored in the file, so every slot read here starts with 0 cells
        // written.
        dataLengths[index] = 0;
        // Once less than a whole slot remains, this and each later slot get no block; moving the
        // stream to its end means the short tail is reported once only.
        if (stream->getNumBytesRemaining() < slotBytes)
        {
            if (stream->getNumBytesRemaining() > 0)
                zwriteSystemLog(ZLOG_ERROR, juce::String(classWord) +
                                                "->ZloadFromCacheFile: ignoring a short preset record at preset " +
                                                juce::String(index));
            zinstallBlock(index, nullptr);
            stream->setPosition(stream->getTotalLength());
            continue;
        }
        auto block = std::make_unique<juce::MemoryBlock>(size_t(slotBytes), false);
        // A failed read empties this slot but loading goes on with the next.
        if (stream->read(block->getData(), slotBytes) != slotBytes)
        {
            zinstallBlock(index, nullptr);
            continue;
        }
        // Only a record whose status byte is 0x00 keeps its block; the 0xFF filler of an empty
        // slot leaves the slot empty.
        const bool present = static_cast<const std::uint8_t*>(block->getData())[0] == 0x00;
        zinstallBlock(index, present ? std::move(block) : nullptr);
    }
    return true;
}

bool ZDSPOstrelPreset::ZgetPresetDataValue(juce::uint16 index, juce::uint32 cell, juce::int32& value) const
{
    if (!zisValidSlot(index, classWord, "ZgetPresetDataValue"))
        return false;
    if (cell >= juce::uint32(maxCells))
    {
        zwriteSystemLog(ZLOG_ERROR,
                        juce::String(classWord) + "->ZgetPresetDataValue: Invalid data index:" + juce::String(cell));
        return false;
    }
    // ZhasPreset also requires a whole block, so the reads below stay inside it.
    if (!ZhasPreset(index))
        return false;
    const auto* bytes = static_cast<const std::uint8_t*>(zblock(index)->getData());
    if (bytes[cellFlagsOffset + cell] != 0x00)
        return false;
    // Read big-endian and reinterpreted as signed: bytes FF FF FF FE give -2.
    value = static_cast<juce::int32>(zreadUInt32BE(bytes + cellValuesOffset + 4 * cell));
    return true;
}
