/*
 * Reads recovery files into separate image blocks and turns them into the bytes that a unit is
 * sent. ZloadFile fills the images. ZprepareQuentaNetworkRecoveryBuffer packs the second and third
 * images into a package that is written to the data folder and read back.
 * ZprepareTolvaneNetworkRecoveryBuffer hands over the first image as it is.
 * ZreplaceRanvelFirmwareInfo patches the first image, so it has to run before the Tolvane buffer
 * is prepared, since that step empties the first image.
 */
#include "addressing/firmware/ZQuentaRecoveryFirmware.h"

#include "addressing/firmware/FirmwareFiles.h"
#include "addressing/firmware/FirmwareTables.h"
#include "foundation/files/PathFile.h"
#include "foundation/files/ZFileReplace.h"
#include "foundation/files/ZipArchive.h"
#include "foundation/logs/ZSystemLog.h"
#include "foundation/settings/ZSystemSettings.h"
#include "foundation/text/ByteFields.h"

namespace
{
// Four CRC-32 bytes, which are not checked here, followed by the two file-identifier bytes.
constexpr int fileHeaderSize = 6;

// Reads a big-endian length and then that many bytes, refusing a length beyond what the stream
// still holds (after it, reserve more bytes must follow) before anything is allocated.
bool readCountedImage(juce::InputStream& in, juce::int64 reserve, juce::MemoryBlock& image, const juce::String& path)
{
    std::uint8_t lengthBytes[4];
    if (in.read(lengthBytes, 4) != 4)
        return false;
    const std::uint32_t length = juce::ByteOrder::bigEndianInt(lengthBytes);
    // Both limits are tested before the allocation below. With 103 bytes left, a length of 100
    // with reserve 4 is refused, because the next length field would not fit.
    if (juce::int64(length) > zmaxFirmwareFileSize || juce::int64(length) + reserve > in.getNumBytesRemaining())
    {
        zwriteSystemLog(ZLOG_ERROR, "ZQuentaRecoveryFirmware::ZloadFile: image length " + juce::String(length) +
                                        " passes the end of the file:" + path);
        return false;
    }
    // An empty image is allowed, and then nothing is read.
    juce::MemoryBlock read(length, false);
    if (length > 0 && in.read(read.getData(), static_cast<int>(length)) != static_cast<int>(length))
        return false;
    image.swapWith(read);
    return true;
}

bool writeBlockToFile(const juce::File& file, const juce::MemoryBlock& content)
{
    if (!zprepareTempFile(file))
        return false;
    juce::FileOutputStream out(file);
    if (!out.openedOk() || !out.write(content.getData(), content.getSize()))
        return false;
    // The stream is flushed before its status is read, so a failed write shows up in the result.
    out.flush();
    return !out.getStatus().failed();
}

// Writes content through a "temp_" sibling that then replaces the target; leaves no temporary file.
bool writeThroughTemp(const juce::File& target, const juce::MemoryBlock& content)
{
    const juce::File temp = target.getSiblingFile("temp_" + target.getFileName());
    // The temporary file is removed whether the write and the replace succeeded or failed.
    const bool ok = writeBlockToFile(temp, content) && zreplaceFileFromTemp(temp, target);
    temp.deleteFile();
    return ok;
}
} // namespace

ZQuentaRecoveryFirmware::ZQuentaRecoveryFirmware(int kind) : recoveryKind(kind)
{
    firmwareType = 4;
}

bool ZQuentaRecoveryFirmware::ZloadFile(int loadMode, const juce::String& path)
{
    const juce::File file = zexistingFileAtPath(path);
    // A default File means the path gave no existing file.
    if (file == juce::File())
        return false;
    juce::FileInputStream in(file);
    if (!in.openedOk())
        return false;
    std::uint8_t header[fileHeaderSize];
    // Every form needs the header; the file identifier is stored only once the whole load has
    // succeeded.
    if (in.getTotalLength() < fileHeaderSize || in.read(header, fileHeaderSize) != fileHeaderSize)
        return false;

    if (loadMode == 4 && recoveryKind == 3)
    {
        // Read aside and kept only when whole, so a cut-short file never leaves half an image set.
        juce::MemoryBlock first, fixed, second, third;
        // The first image must leave room for the fixed block and the second image's length field.
        if (!readCountedImage(in, juce::int64(fixedBlockSize) + 4, first, path))
            return false;
        fixed.setSize(size_t(fixedBlockSize), false);
        if (in.read(fixed.getData(), fixedBlockSize) != fixedBlockSize)
            return false;
        // The second image reserves room for the third image's length field, and the third image
        // may end the file exactly.
        if (!readCountedImage(in, 4, second, path) || !readCountedImage(in, 0, third, path))
            return false;
        firstImage.swapWith(first);
        fixedBlock.swapWith(fixed);
        secondImage.swapWith(second);
        thirdImage.swapWith(third);
    }
    else
    {
        // In the plain form everything after the header is the one image.
        const juce::int64 length = in.getNumBytesRemaining();
        if (length > zmaxFirmwareFileSize)
        {
            zwriteSystemLog(ZLOG_ERROR, "ZQuentaRecoveryFirmware::ZloadFile: file too large:" + path);
            return false;
        }
        juce::MemoryBlock first(static_cast<size_t>(length), false);
        if (length > 0 && in.read(first.getData(), static_cast<int>(length)) != static_cast<int>(length))
            return false;
        firstImage.swapWith(first);
    }
    fileIdHigh = header[4];
    fileIdLow = header[5];
    return true;
}

bool ZQuentaRecoveryFirmware::ZprepareQuentaNetworkRecoveryBuffer()
{
    if (secondImage.isEmpty() || thirdImage.isEmpty())
    {
        zwriteSystemLog(ZLOG_ERROR,
                        "ZQuentaRecoveryFirmware::ZprepareQuentaNetworkRecoveryBuffer: Invalid data buffer");
        return false;
    }
    const auto l2 = static_cast<std::uint32_t>(secondImage.getSize());
    const auto l3 = static_cast<std::uint32_t>(thirdImage.getSize());
    // The block is zero-filled and holds l2 + l3 + 16 bytes. For example, l2 = 100 and l3 = 50
    // give 166 bytes, 158 in the field at byte 4, the third image's length at byte 112 and the
    // third image from byte 116.
    juce::MemoryBlock content(size_t(l2) + l3 + 16, true);
    auto* bytes = static_cast<std::uint8_t*>(content.getData());
    zwriteUInt32BE(bytes + 4, l2 + l3 + 8);
    zwriteUInt32BE(bytes + 8, l2);
    std::memcpy(bytes + 12, secondImage.getData(), l2);
    zwriteUInt32BE(bytes + 12 + l2, l3);
    std::memcpy(bytes + 16 + l2, thirdImage.getData(), l3);
    // The CRC-32 is computed last because it covers every byte after itself, the length fields
    // included.
    zwriteUInt32BE(bytes, zfirmwareCRC32(bytes + 4, content.getSize() - 4));

    const juce::String dataFolder = zgetSystemSettings().dataFolder;
    // An empty or relative setting is refused, so nothing is written relative to the working
    // directory.
    if (!juce::File::isAbsolutePath(dataFolder))
    {
        zwriteSystemLog(ZLOG_ERROR, "ZQuentaRecoveryFirmware::ZprepareQuentaNetworkRecoveryBuffer: no data folder");
        return false;
    }
    const juce::File folder(dataFolder);
    const juce::File zfw = folder.getChildFile("recovery.zfw");
    const juce::File zip = folder.getChildFile("recovery.zip");
    // An old package must never be sent in place of the new one.
    if ((zfw.exists() && !zfw.deleteFile()) || (zip.exists() && !zip.deleteFile()))
    {
        zwriteSystemLog(ZLOG_ERROR, "ZQuentaRecoveryFirmware::ZprepareQuentaNetworkRecoveryBuffer: cannot remove the "
                                    "old recovery files in " +
                                        folder.getFullPathName());
        return false;
    }
    // The folder is created only after the old files are removed; the writes below need it to
    // exist.
    folder.createDirectory();

    const juce::File tempZip = folder.getChildFile("temp_recovery.zip");
    bool ok = writeThroughTemp(zfw, content);
    // The zip is built from the newly written recovery.zfw into temp_recovery.zip, and only then
    // does it replace recovery.zip.
    ok = ok && zcreateZipWithFile(tempZip.getFullPathName(), zfw.getFullPathName()) &&
         zreplaceFileFromTemp(tempZip, zip);
    tempZip.deleteFile();
    juce::MemoryBlock package;
    // The zip is read back from disk, so data holds exactly what was written; an empty read counts
    // as a failure.
    ok = ok && zip.loadFileAsData(package) && !package.isEmpty();
    if (!ok)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZQuentaRecoveryFirmware::ZprepareQuentaNetworkRecoveryBuffer: cannot write the "
                                    "recovery files in " +
                                        folder.getFullPathName());
        zfw.deleteFile();
        zip.deleteFile();
        return false;
    }
    data.swapWith(package);
    return true;
}

bool ZQuentaRecoveryFirmware::ZprepareTolvaneNetworkRecoveryBuffer()
{
    if (firstImage.isEmpty())
    {
        zwriteSystemLog(ZLOG_ERROR,
                        "ZQuentaRecoveryFirmware::ZprepareTolvaneNetworkRecoveryBuffer: Invalid data buffer");
        return false;
    }
    // The swap moves the image without copying it. The reset then drops data's old bytes, so a
    // second call fails on the empty first image.
    data.swapWith(firstImage);
    firstImage.reset();
    return true;
}

bool ZQuentaRecoveryFirmware::ZreplaceRanvelFirmwareInfo(std::uint16_t bootId)
{
    // The bytes at 0x42000 and 0x42001 must both lie inside the image.
    if (firstImage.getSize() < size_t(ranvelBootIdOffset) + 2)
    {
        zwriteSystemLog(
            ZLOG_ERROR,
            "ZQuentaRecoveryFirmware::ZreplaceRanvelFirmwareInfo: Invalid data buffer : BootID segment not exists");
        return false;
    }
    auto* bytes = static_cast<std::uint8_t*>(firstImage.getData());
    // Boot id 0x7104, for example, writes 0x04 at the offset and 0x71 in the byte after it.
    bytes[ranvelBootIdOffset] = static_cast<std::uint8_t>(bootId & 0xFF);
    bytes[ranvelBootIdOffset + 1] = static_cast<std::uint8_t>(bootId >> 8);
    return true;
}
