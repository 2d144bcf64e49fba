/*
 * Loads a plain firmware image whole into the record, checks the six-character tag at its end
 * against a unit's boot id and variant, and can rewrite the tag's boot-id digits. A load replaces
 * data and the kind only on success. The tag check and the rewrite both read whatever data holds
 * at that moment, so they belong after a good load.
 */
#include "addressing/firmware/ZKorvelFirmware.h"

#include "addressing/firmware/FirmwareFiles.h"
#include "addressing/firmware/FirmwareTables.h"
#include "foundation/logs/ZSystemLog.h"
#include "foundation/text/MessageTextLookup.h"

namespace
{
constexpr int tagLength = 6;

// The bytes as the framework's hex reading sees them: one character a byte.
juce::String tagText(const std::uint8_t* bytes, int count)
{
    // Each byte becomes one character, so the hex parse that follows sees the tag's digits as they
    // are written.
    juce::String textOfTag;
    for (int i = 0; i < count; ++i)
        textOfTag += juce::String::charToString(static_cast<juce::juce_wchar>(bytes[i]));
    return textOfTag;
}
} // namespace

bool ZKorvelFirmware::ZloadFirmwareFile(int kind, const juce::String& path, juce::String& errorText)
{
    juce::MemoryBlock read;
    // Every read result is handled here, and only ok falls through.
    switch (zreadFirmwareFileBytes(path, read))
    {
    case ZFirmwareFileRead::ok:
        break;
    case ZFirmwareFileRead::notFound:
    case ZFirmwareFileRead::notOpened:
        zwriteSystemLog(ZLOG_ERROR, "ZKorvelFirmware::ZloadFirmwareFile: cannot open firmware file:" + path);
        errorText = zlookupMessageText(ZFirmwareMessage::fileNotFound) + path;
        return false;
    case ZFirmwareFileRead::tooLarge:
    case ZFirmwareFileRead::shortRead:
        zwriteSystemLog(ZLOG_ERROR, "ZKorvelFirmware::ZloadFirmwareFile: invalid firmware size for file:" + path);
        errorText = zlookupMessageText(ZFirmwareMessage::invalidFileSize);
        return false;
    }
    // A read can succeed on an empty file, so the size is tested apart from the read result. This
    // log line names only the file name, not the full path.
    if (read.getSize() == 0)
    {
        zwriteSystemLog(ZLOG_ERROR, "ZKorvelFirmware::ZloadFirmwareFile: invalid firmware size for file:" +
                                        juce::File(path).getFileName());
        errorText = zlookupMessageText(ZFirmwareMessage::invalidFileSize);
        return false;
    }
    // The swap keeps the old image until the new one is known to be good.
    data.swapWith(read);
    firmwareType = kind;
    return true;
}

bool ZKorvelFirmware::ZcheckFirmwareFileType(std::uint16_t bootId, std::uint8_t variant, juce::String& errorText)
{
    const int size = ZgetFirmwareSize();
    if (size < tagLength)
        return false;
    // For a 1000-byte image the tag starts at byte 994: bytes 994 to 997 hold the boot-id digits,
    // and 998 and 999 hold the variant digits.
    const std::uint8_t* tag = ZgetFirmwareData() + size - tagLength;
    const juce::String variantDigits = tagText(tag + 4, 2);
    // The variant is compared first, so an image that is wrong in both reports the variant. For
    // example, the digits "04" parse to 4.
    if (variantDigits.getHexValue32() != variant)
    {
        errorText = zlookupMessageText(ZFirmwareMessage::invalidFileType) + "0x" + variantDigits + "->" +
                    juce::String::toHexString(static_cast<int>(variant));
        return false;
    }
    const juce::String bootIdDigits = tagText(tag, 4);
    if (bootIdDigits.getHexValue32() != bootId)
    {
        errorText = zlookupMessageText(ZFirmwareMessage::invalidFileType) + "0x" + bootIdDigits + "->" +
                    juce::String::toHexString(static_cast<int>(bootId));
        return false;
    }
    return true;
}

void ZKorvelFirmware::ZreplaceFirmwareModelCode(std::uint16_t bootId)
{
    const int size = ZgetFirmwareSize();
    if (size < tagLength)
        return;
    char digits[8] = {};
    // A 16-bit boot id needs at most four hex digits, so "%4x" writes exactly four characters
    // (space-padded below 0x1000, e.g. 0x7a gives "  7a") plus a terminator that the four-byte
    // copy leaves out.
    std::snprintf(digits, sizeof(digits), "%4x", static_cast<unsigned>(bootId));
    std::memcpy(static_cast<std::uint8_t*>(data.getData()) + size - tagLength, digits, 4);
}
