/*
 * Loads main-family firmware in two ways: as a single image file, unpacked and header-checked by
 * zunpackImage, or as a model's entries from a firmware package. The package path needs two calls
 * in order. zselectFirmwareFiles lists the package and stores the version texts of the model's
 * entries; zselectFirmwareFilesForFile then builds the exact entry names from those versions and
 * reads them. The type bytes taken from the processor image are what ZcheckFirmwareFileType later
 * tests against a unit's boot id. zreadFirmwareFile and zreadFirmwareImageFile store raw bytes
 * with a number and do no unpacking.
 */
#include "addressing/firmware/ZQuentaFirmware.h"

#include "addressing/firmware/FirmwareFiles.h"
#include "addressing/firmware/FirmwareTables.h"
#include "foundation/files/ZipArchive.h"
#include "foundation/logs/ZSystemLog.h"
#include "foundation/text/MessageTextLookup.h"

namespace
{
// The CRC-32 fills bytes 0 to 3 and the length field bytes 4 to 7. The type bytes follow at 8 and
// 9.
constexpr int headerSize = 8;

bool isSulkar(std::uint16_t bootId)
{
    return bootId >= 0x7100 && bootId <= 0x7105;
}

juce::String notFoundText(const juce::String& path)
{
    return zlookupMessageText(ZFirmwareMessage::fileNotFound) + path;
}

bool isUsablePath(const juce::String& path)
{
    // A relative path is resolved against the current working directory for the folder test.
    return path.isNotEmpty() && !juce::File::getCurrentWorkingDirectory().getChildFile(path).isDirectory();
}
} // namespace

ZQuentaFirmware::ZQuentaFirmware()
{
    firmwareType = 4;
}

ZQuentaFirmware::ImageCheck ZQuentaFirmware::zunpackImage(const juce::MemoryBlock& packed, juce::MemoryBlock& unpacked,
                                                          bool checkHeader) const
{
    juce::MemoryBlock result;
    // An unpacked result of eight bytes or fewer has nothing after the header. It counts as
    // unreadable, the same as a failed unpack.
    if (!zdecompressData(packed.getData(), packed.getSize(), result) || result.getSize() <= size_t(headerSize))
        return ImageCheck::unreadable;
    if (checkHeader)
    {
        const auto* bytes = static_cast<const std::uint8_t*>(result.getData());
        if (!zhasLeadingCRC32(bytes, result.getSize()))
            return ImageCheck::badCRC;
        // The length field counts the bytes after the header: a 1000-byte unpacked image needs 992
        // here.
        if (juce::ByteOrder::bigEndianInt(bytes + 4) != result.getSize() - headerSize)
            return ImageCheck::badLength;
    }
    // The caller's block is written only on ok, so a failed check leaves it as it was.
    unpacked.swapWith(result);
    return ImageCheck::ok;
}

bool ZQuentaFirmware::ZloadFirmwareFile(int kind, const juce::String& path, juce::String& errorText)
{
    juce::MemoryBlock read;
    switch (zreadFirmwareFileBytes(path, read))
    {
    case ZFirmwareFileRead::ok:
        break;
    case ZFirmwareFileRead::notFound:
        errorText = notFoundText(path);
        return false;
    // notOpened, tooLarge and shortRead land here; they are logged, and errorText is left
    // unchanged.
    default:
        zwriteSystemLog(ZLOG_ERROR, "ZQuentaFirmware::ZloadFirmwareFile: cannot read firmware file:" + path);
        return false;
    }
    data.swapWith(read);

    juce::MemoryBlock unpacked;
    switch (zunpackImage(data, unpacked, true))
    {
    case ImageCheck::ok:
        break;
    // An unpack that fails gives false with no errorText.
    case ImageCheck::unreadable:
        return false;
    case ImageCheck::badCRC:
        errorText = "Invalid CRC32 checksum";
        return false;
    case ImageCheck::badLength:
        errorText = "Detected invalid Quenta DSP fimware file!";
        return false;
    }
    // The image, the type bytes and the kind change only after every check has passed.
    image.swapWith(unpacked);
    typeByte1 = static_cast<const std::uint8_t*>(image.getData())[8];
    typeByte2 = static_cast<const std::uint8_t*>(image.getData())[9];
    firmwareType = kind;
    return true;
}

bool ZQuentaFirmware::ZcheckFirmwareFileType(std::uint16_t bootId, std::uint8_t, juce::String& errorText)
{
    if (zisFirmwareTypeAccepted(bootId, typeByte1, typeByte2))
        return true;
    // Each type byte is printed with "%2x", space-padded, so 0x5 and 0x20 give " 520".
    errorText = zlookupMessageText(ZFirmwareMessage::invalidFileType) +
                juce::String::formatted("%2x%2x", static_cast<unsigned>(typeByte1), static_cast<unsigned>(typeByte2)) +
                "->" + juce::String::toHexString(static_cast<int>(bootId));
    return false;
}

bool ZQuentaFirmware::zselectFirmwareFiles(std::uint16_t bootId, const juce::String& packagePath,
                                           juce::String& errorText)
{
    if (!isUsablePath(packagePath))
    {
        errorText = notFoundText(packagePath);
        return false;
    }
    // The versions are cleared before the model test, so a failed selection never leaves versions
    // from an earlier package.
    version1.clear();
    version2.clear();
    version3.clear();
    ZFirmwareImageKeys keys;
    if (!zgetFirmwareImageKeys(bootId, keys))
    {
        errorText = zlookupMessageText(ZFirmwareMessage::unsupportedBootId) +
                    juce::String::formatted("0x%04x", static_cast<unsigned>(bootId));
        return false;
    }

    struct Wanted
    {
        const juce::String& key;
        juce::String extension;
        juce::String& version;
        bool found;
    };
    // The entries hold references, so setting w.version writes version1 to version3 directly.
    Wanted wanted[] = {{keys.processorKey, ZFirmwareNames::processorExtension, version1, false},
                       {keys.mainBoardKey, ZFirmwareNames::mainBoardExtension, version2, false},
                       {keys.thirdKey, keys.thirdExtension, version3, false}};
    // For each entry the first name that starts with its key wins, and one name may serve more
    // than one key. The version is the rest of the name up to the extension: key "K_" and entry
    // "K_2.1.zip" give "2.1".
    for (const auto& name : zlistZipEntryNames(packagePath))
        for (auto& w : wanted)
            if (w.key.isNotEmpty() && !w.found && name.startsWith(w.key))
            {
                w.found = true;
                const juce::String rest = name.substring(w.key.length());
                w.version = rest.upToFirstOccurrenceOf(w.extension, false, false);
            }

    // The processor entry is always needed, so an empty processor key also fails here.
    if (!wanted[0].found)
    {
        errorText = zlookupMessageText(ZFirmwareMessage::noProcessorImage);
        return false;
    }
    if (keys.mainBoardKey.isNotEmpty() && !wanted[1].found)
    {
        errorText = zlookupMessageText(ZFirmwareMessage::noMainBoardImage);
        return false;
    }
    // A missing third entry is reported with the front-panel message.
    if (keys.thirdKey.isNotEmpty() && !wanted[2].found && !keys.thirdOptional)
    {
        errorText = zlookupMessageText(ZFirmwareMessage::noFrontPanelImage);
        return false;
    }
    return true;
}

bool ZQuentaFirmware::zselectFirmwareFilesForFile(std::uint16_t bootId, int kind, int, const juce::String& packagePath)
{
    ZFirmwareImageKeys keys;
    if (!zgetFirmwareImageKeys(bootId, keys))
        return false;
    // The whole package is read into memory, and each entry is then looked up by its exact name.
    juce::MemoryBlock package;
    if (zreadFirmwareFileBytes(packagePath, package) != ZFirmwareFileRead::ok)
        return false;

    juce::MemoryBlock entry;
    if (!zreadZipEntry(package.getData(), package.getSize(),
                       keys.processorKey + version1 + ZFirmwareNames::processorExtension, entry))
        return false;
    // Sulkar images carry no CRC and length header; their type bytes are the boot id's own.
    juce::MemoryBlock unpacked;
    // For boot ids 0x7100 to 0x7105 the header check is skipped and the type bytes are taken from
    // the boot id; 0x7103 gives 0x71 and 0x03.
    if (zunpackImage(entry, unpacked, !isSulkar(bootId)) != ImageCheck::ok)
        return false;
    if (isSulkar(bootId))
    {
        typeByte1 = static_cast<std::uint8_t>(bootId >> 8);
        typeByte2 = static_cast<std::uint8_t>(bootId & 0xFF);
    }
    else
    {
        typeByte1 = static_cast<const std::uint8_t*>(unpacked.getData())[8];
        typeByte2 = static_cast<const std::uint8_t*>(unpacked.getData())[9];
    }
    firmwareType = kind;
    // Sulkar and Jorra units take the unpacked image, the others the entry as packed.
    data = (bootId >= 0x7100 && bootId <= 0x7106) ? unpacked : entry;
    // data is copied before this swap, because swapping first would leave data as an empty block
    // for the units that take the unpacked image. The range on the line above also takes 0x7106,
    // whose image is still header-checked.
    image.swapWith(unpacked);

    // From here a failed read returns false with the processor image, type bytes, kind and data
    // already stored.
    if (keys.mainBoardKey.isNotEmpty())
    {
        juce::MemoryBlock mainBoard;
        if (!zreadZipEntry(package.getData(), package.getSize(),
                           keys.mainBoardKey + version2 + ZFirmwareNames::mainBoardExtension, mainBoard))
            return false;
        mainBoardImage.swapWith(mainBoard);
    }
    if (keys.thirdKey.isNotEmpty())
    {
        juce::MemoryBlock third;
        // An optional third entry that cannot be read empties thirdImage, so no image from an
        // earlier package stays behind.
        if (zreadZipEntry(package.getData(), package.getSize(), keys.thirdKey + version3 + keys.thirdExtension, third))
            thirdImage.swapWith(third);
        else if (keys.thirdOptional)
            thirdImage.reset();
        else
            return false;
    }
    return true;
}

bool ZQuentaFirmware::zreadFirmwareFile(const juce::String& path, int newNumber, juce::String& errorText)
{
    juce::MemoryBlock read;
    switch (zreadFirmwareFileBytes(path, read))
    {
    case ZFirmwareFileRead::ok:
        break;
    case ZFirmwareFileRead::notFound:
        errorText = notFoundText(path);
        return false;
    case ZFirmwareFileRead::notOpened:
        // An unopened file gives false with no errorText.
        return false;
    case ZFirmwareFileRead::tooLarge:
    case ZFirmwareFileRead::shortRead:
        errorText = "Cannot read fimware file!";
        return false;
    }
    data.swapWith(read);
    number = newNumber;
    return true;
}

bool ZQuentaFirmware::zreadFirmwareImageFile(int newNumber, const juce::String& path)
{
    juce::MemoryBlock read;
    if (zreadFirmwareFileBytes(path, read) != ZFirmwareFileRead::ok)
        return false;
    // The bytes go to extraImage, so data and the last load's image stay as they were.
    extraImage.swapWith(read);
    number = newNumber;
    return true;
}
