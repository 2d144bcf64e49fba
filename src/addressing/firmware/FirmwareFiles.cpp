/*
 * Reads a firmware file whole with its size checked first, computes the CRC-32 used by the
 * firmware formats and checks the CRC that leads a file. zgetFirmwareFileID combines the read and
 * the check before it takes the identifier that follows the CRC.
 */
#include "addressing/firmware/FirmwareFiles.h"

#include "addressing/firmware/FirmwareTables.h"
#include "foundation/files/PathFile.h"
#include "foundation/text/Hashes.h"

#include <memory>

ZFirmwareFileRead zreadFirmwareFileBytes(const juce::String& path, juce::MemoryBlock& bytes)
{
    const juce::File file = zexistingFileAtPath(path);
    if (file == juce::File())
        return ZFirmwareFileRead::notFound;
    juce::FileInputStream in(file);
    if (!in.openedOk())
        return ZFirmwareFileRead::notOpened;
    const juce::int64 length = in.getTotalLength();
    // A negative total length means the size is unknown, so it is refused like an oversized file
    // before anything is allocated.
    if (length < 0 || length > zmaxFirmwareFileSize)
        return ZFirmwareFileRead::tooLarge;
    juce::MemoryBlock read(static_cast<size_t>(length), false);
    if (length > 0 && in.read(read.getData(), static_cast<int>(length)) != static_cast<int>(length))
        return ZFirmwareFileRead::shortRead;
    // The data is read into a temporary block and swapped in only on success, so on any failure
    // the caller's bytes stay as they were; an empty file reads as ok.
    bytes.swapWith(read);
    return ZFirmwareFileRead::ok;
}

std::uint32_t zfirmwareCRC32(const void* bytes, std::size_t length)
{
    // The result of zupdateCRC32 is inverted here to give the final CRC value.
    return ~zupdateCRC32(bytes, static_cast<int>(length));
}

bool zhasLeadingCRC32(const std::uint8_t* bytes, std::size_t length)
{
    if (bytes == nullptr || length < 4)
        return false;
    // The stored CRC is read high byte first and compared with the CRC of every byte after the
    // first four.
    const std::uint32_t stored = juce::ByteOrder::bigEndianInt(bytes);
    return stored == zfirmwareCRC32(bytes + 4, length - 4);
}

std::uint16_t zgetFirmwareFileID(const juce::String& path)
{
    juce::MemoryBlock bytes;
    // Six bytes are needed: four for the CRC and two for the identifier. A stored identifier of 0
    // cannot be told apart from a failure.
    if (zreadFirmwareFileBytes(path, bytes) != ZFirmwareFileRead::ok || bytes.getSize() < 6)
        return 0;
    const auto* data = static_cast<const std::uint8_t*>(bytes.getData());
    if (!zhasLeadingCRC32(data, bytes.getSize()))
        return 0;
    return static_cast<std::uint16_t>((data[4] << 8) | data[5]);
}
