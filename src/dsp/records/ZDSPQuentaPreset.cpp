/*
 * Stores the main family's presets as variable-length slots: a header with the slot index (16-bit
 * big-endian), the text length (32-bit big-endian), the no-mute byte, a 32-byte name and a 32-byte
 * hash, followed by text segments of parameter path and value. dataLengths holds each slot's text
 * length and mirrors the header length field, which the cache writer and loader use to frame
 * records. ZenablePreset writes the header, ZwriteNextPresetValue appends segments, ZgenerateHash
 * digests header plus text, and ZobtainParamIDAndDateFromBuffer walks the segments back into
 * parameter ids and values.
 */
#include "dsp/records/ZDSPQuentaPreset.h"

#include "addressing/parameters/ZDSPKorvelParameterID.h"
#include "dsp/records/PresetText.h"
#include "dsp/records/RecordBytes.h"
#include "foundation/logs/ZSystemLog.h"
#include "foundation/network/MessageSegments.h"
#include "foundation/text/ByteFields.h"
#include "foundation/text/ByteText.h"
#include "foundation/text/Hashes.h"
#include "foundation/text/TextUtilities.h"

#include <cstring>

namespace
{
constexpr int nameOffset = 7;
constexpr int nameSize = 32;
constexpr int hashOffset = 39;
constexpr int hashSize = 32;
// Slots are 1 MiB at construction; ZinitializePreset raises the size to 1,048,656 and the count to
// maxSlots.
constexpr juce::uint32 constructionSlotSize = 1048576;
constexpr juce::uint32 initializedSlotSize = 1048656;
constexpr const char* suffix = "_Preset.dat";
} // namespace

ZDSPQuentaPreset::ZDSPQuentaPreset() : ZDSPKorvelPreset(constructionSlotSize) {}

void ZDSPQuentaPreset::ZinitializePreset(std::uint64_t deviceId)
{
    slotCount = maxSlots;
    slotSize = initializedSlotSize;
    ZDSPKorvelPreset::ZinitializePreset(deviceId);
}

// Room for text: block size minus the header, capped at textCapacity; 0 without a block or with
// one shorter than the header.
int ZDSPQuentaPreset::ztextCapacity(juce::uint16 index) const
{
    const auto* block = zblock(index);
    if (block == nullptr || block->getSize() < size_t(headerSize))
        return 0;
    return static_cast<int>(juce::jmin(size_t(textCapacity), block->getSize() - headerSize));
}

bool ZDSPQuentaPreset::ZenablePreset(juce::uint16 index, const juce::String& name, bool noMute)
{
    if (!ZDSPKorvelPreset::ZenablePreset(index, name, noMute))
        return false;
    auto* bytes = static_cast<std::uint8_t*>(zblock(index)->getData());
    // A block too short for the header is refused here, after the base step has already run.
    if (zblock(index)->getSize() < size_t(headerSize))
        return false;
    // The index and a zero text length come first, so the slot holds no data until values are
    // appended.
    zstoreBE16(bytes, index);
    zwriteUInt32BE(bytes + 2, 0);
    bytes[6] = noMute ? 0xFF : 0x00;
    zcopyStringToField(bytes + nameOffset, nameSize, name);
    return true;
}

bool ZDSPQuentaPreset::ZhasPreset(juce::uint16 index) const
{
    // A slot counts as present only once text has been appended or loaded; an enabled slot without
    // values does not.
    return ZDSPKorvelPreset::ZhasPreset(index) && dataLengths[index] > 0;
}

int ZDSPQuentaPreset::ZgetFilledPresetSize(juce::uint16 index) const
{
    if (!zisValidSlot(index, nullptr, nullptr) || zblock(index) == nullptr)
        return 0;
    // Header plus the text length capped at the block's text room.
    return juce::jmin(dataLengths[index], ztextCapacity(index)) + headerSize;
}

bool ZDSPQuentaPreset::ZwriteNextPresetValue(juce::uint16 index, const juce::String& path, juce::int32 value)
{
    if (!zisValidSlot(index, zclassWord(), "ZwriteNextPresetValue"))
        return false;
    if (zblock(index) == nullptr || !zisPresetPathUsable(path, zclassWord()))
        return false;
    auto* bytes = static_cast<std::uint8_t*>(zblock(index)->getData());
    // Appending starts at the current text length. On failure the local position is dropped, so
    // dataLengths and the header keep their old length.
    int position = dataLengths[index];
    // The value is written as decimal text, e.g. -12 as the three characters -12.
    const juce::String valueText(value);
    if (!ZUtility::ZaddNextNumericSegmentToBuffer(
            reinterpret_cast<char*>(bytes + headerSize), std::uint32_t(ztextCapacity(index)), position,
            path.toRawUTF8(), int(path.getNumBytesAsUTF8()), valueText.toRawUTF8(), int(valueText.getNumBytesAsUTF8())))
        return false;
    dataLengths[index] = position;
    // The header length must equal dataLengths, because the cache writer frames each record by it.
    zwriteUInt32BE(bytes + 2, std::uint32_t(position));
    return true;
}

juce::String ZDSPQuentaPreset::ZgenerateHash(juce::uint16 index)
{
    if (!zisValidSlot(index, zclassWord(), "ZgenerateHash"))
        return {};
    auto* block = zblock(index);
    // No block or no text gives an empty hash, so an enabled slot without values has none.
    if (block == nullptr || dataLengths[index] <= 0)
    {
        hashes[index].clear();
        return {};
    }
    auto* bytes = static_cast<std::uint8_t*>(block->getData());
    // 0xFF in the hash field during hashing makes the digest independent of an earlier hash; it
    // covers only header plus text, through ZgetFilledPresetSize.
    std::memset(bytes + hashOffset, 0xFF, hashSize);
    hashes[index] = zgetMD5HexString(bytes, size_t(ZgetFilledPresetSize(index)));
    // The 32 hex characters go into the header field with no terminator.
    std::memcpy(bytes + hashOffset, hashes[index].toRawUTF8(), hashSize);
    return hashes[index];
}

juce::String ZDSPQuentaPreset::ZgetPresetName(juce::uint16 index) const
{
    if (!zisValidSlot(index, zclassWord(), "ZgetPresetName"))
        return {};
    const auto* block = zblock(index);
    // The name is returned even for a slot with no text, as long as the header fits.
    if (block == nullptr || block->getSize() < size_t(headerSize))
        return {};
    return zstringFromBuffer(nameSize, static_cast<const std::uint8_t*>(block->getData()) + nameOffset);
}

bool ZDSPQuentaPreset::ZwriteToCacheFile() const
{
    juce::MemoryOutputStream file;
    for (juce::uint32 i = 0; i < slotCount && i < juce::uint32(maxSlots); ++i)
    {
        const auto index = static_cast<juce::uint16>(i);
        const auto* block = zblock(index);
        if (block == nullptr || block->getSize() < size_t(headerSize))
            continue;
        const auto* bytes = static_cast<const std::uint8_t*>(block->getData());
        const std::uint32_t length = zreadUInt32BE(bytes + 2);
        // A block whose stored index differs from its slot, or whose text is empty, is left out of
        // the file.
        if (zreadBE16(bytes) != index || length == 0)
            continue;
        // A length past the block or past textCapacity is logged and the slot skipped, so no bytes
        // beyond the block are copied.
        if (length > block->getSize() - headerSize || length > std::uint32_t(textCapacity))
        {
            zwriteSystemLog(ZLOG_ERROR, juce::String(zclassWord()) + "->ZwriteToCacheFile: preset " +
                                            juce::String(index) + " header length passes its buffer");
            continue;
        }
        // Each record is the header plus exactly length text bytes, e.g. 40 text bytes give
        // headerSize + 40.
        file.write(bytes, headerSize + length);
    }
    return zwriteCacheFile(zclassWord(), suffix, "preset", file.getData(), file.getDataSize());
}

bool ZDSPQuentaPreset::ZloadFromCacheFile()
{
    auto stream = zopenCacheFile(zclassWord(), suffix);
    if (stream == nullptr)
        return false;
    const juce::String word(zclassWord());
    // Records are read until the stream ends or a record cannot be framed; slots absent from the
    // file are not touched.
    for (;;)
    {
        std::uint8_t header[headerSize];
        if (stream->read(header, headerSize) != headerSize)
            break;
        const juce::uint16 index = zreadBE16(header);
        const std::uint32_t length = zreadUInt32BE(header + 2);
        if (length > std::uint32_t(textCapacity))
        {
            // Past the limit the records that follow cannot be framed.
            zwriteSystemLog(ZLOG_ERROR,
                            word + "->ZloadFromCacheFile: data segment size too large :" + juce::String(length));
            break;
        }
        // A length beyond the rest of the file marks a truncated record, and loading stops.
        if (juce::int64(length) > stream->getNumBytesRemaining())
        {
            zwriteSystemLog(ZLOG_ERROR, "Cannot read in full data segment of size :" + juce::String(length));
            break;
        }
        // A record for an invalid slot is skipped by its length, so the next record stays aligned.
        if (!zisValidSlot(index, nullptr, nullptr))
        {
            stream->skipNextBytes(length);
            continue;
        }
        // The block holds length plus a full textCapacity, filled with 0xFF, so appends after
        // loading have room; the header goes in as read.
        auto block = std::make_unique<juce::MemoryBlock>(size_t(length) + textCapacity, false);
        block->fillWith(0xFF);
        block->copyFrom(header, 0, headerSize);
        if (length > 0 &&
            stream->read(static_cast<std::uint8_t*>(block->getData()) + headerSize, int(length)) != int(length))
        {
            zwriteSystemLog(ZLOG_ERROR, "Cannot read in full data segment of size :" + juce::String(length));
            break;
        }
        zinstallBlock(index, std::move(block));
        // Restoring the length lets ZhasPreset, hashing and appends continue after the loaded
        // text; the hash is then recomputed.
        dataLengths[index] = int(length);
        ZgenerateHash(index);
    }
    return true;
}

bool ZDSPQuentaPreset::ZobtainParamIDAndDateFromBuffer(juce::uint16 index, int& position, ZDSPKorvelParameterID& id,
                                                       juce::int32& value)
{
    const juce::String word(zclassWord());
    if (!zisValidSlot(index, zclassWord(), "ZobtainParamIDAndDateFromBuffer"))
        return false;
    // position must be 0 to textCapacity - 1 and below slotSize; otherwise an ERROR line and
    // false.
    if (position < 0 || position >= textCapacity || juce::uint32(position) >= slotSize)
    {
        zwriteSystemLog(ZLOG_ERROR, word + "->ZobtainParamIDAndDateFromBuffer: BufferIndex out of range." +
                                        " Max size of buffer:" + juce::String(textCapacity) +
                                        " pointer:" + juce::String(position));
        return false;
    }
    const auto* block = zblock(index);
    // Reading stops at the smaller of text length and text room; a slot with no text gives false.
    const int end = juce::jmin(dataLengths[index], ztextCapacity(index));
    if (block == nullptr || end < 1)
        return false;
    const char* text = static_cast<const char*>(block->getData()) + headerSize;
    const char* pathStart = nullptr;
    const char* valueStart = nullptr;
    int pathLength = 0, valueLength = 0;
    // The caller's position goes to the segment reader by reference, so the next call continues
    // from where this one left it; a segment without path gives false.
    if (!zgetNextMessageSegment(text, end, position, pathStart, pathLength, valueStart, valueLength) || pathLength <= 0)
        return false;
    // An empty value text yields 0.
    value = valueLength > 0 ? zreadPresetValueText(valueStart, valueLength) : 0;
    id.ZsetPhysicalDeviceID(static_cast<juce::int64>(ZgetDeviceID()));
    // A reused ID must never keep the module name of an earlier entry.
    id.ZsetModuleName({});
    const juce::String path = zbytesToText(pathStart, size_t(pathLength));
    // A path that cannot be parsed is only logged: the key is still computed and the call returns
    // true.
    if (!id.ZparseParameterPath(path))
        zwriteSystemLog(ZLOG_ERROR, word + "->ZobtainParamIDAndDateFromBuffer: Cannot decode target : " + path);
    id.ZcomputeParameterKey();
    return true;
}
