// The foundation's readers of outside bytes: the settings file, the XML file headers, zip archives,
// the USB firmware text image and FIR coefficient files.
#include "foundation/files/CoefficientFiles.h"
#include "foundation/files/UsbFirmwareImage.h"
#include "foundation/files/XmlFileHeader.h"
#include "foundation/files/ZipArchive.h"
#include "foundation/settings/ZEditionTables.h"
#include "foundation/settings/ZSystemSettings.h"
#include "support/ZFuzzInput.h"

#include <vector>

namespace
{
// The values are the reader indices that input.reader is switched on, and readerCount must stay
// last because it is passed to ZFuzzInput as the number of readers; adding a reader anywhere but
// just before it shifts which inputs reach which reader.
enum Reader
{
    settingsFile,
    xmlFileHeader,
    luaFileHeader,
    zipArchive,
    usbFirmwareImage,
    coefficientFile,
    readerCount
};

void readSettingsFile(const ZFuzzInput& input)
{
    // Every input starts from the defaults, so one input's settings never shape the next run.
    zselectEditionNine();
    zsetDefaultSystemSettings();
    auto& settings = zgetSystemSettings();
    settings.dataFolder = zgetFuzzDataFolder().getFullPathName();
    input.zwriteFile("Settings.xml");
    settings.zloadSystemSettings();
    // Defaults are restored after the load as well, so the loaded values do not stay in the
    // process-wide settings once this input is done.
    zsetDefaultSystemSettings();
}

void readFileHeaders(const ZFuzzInput& input, bool lua)
{
    const juce::File file = input.zwriteFile("header.xml");
    // Both header readers take the same written file; the flag picks the Lua header reader, which
    // fills only a version string.
    if (lua)
    {
        juce::String luaVersion;
        zreadLuaXMLFileHeader(file, luaVersion);
        return;
    }
    juce::String consoleApp, appVersion;
    int edition = 0;
    // The out values are discarded and edition starts at zero; only the reading itself is
    // exercised.
    zreadXMLFileHeader(file, consoleApp, appVersion, edition);
}

void readZipArchive(const ZFuzzInput& input)
{
    // Bytes that fail the zip check never reach the decompressor, entry reader or lister below.
    if (!zisValidZipData(input.bytes, input.length))
        return;
    // first starts as 16 zero bytes and named starts empty; both only receive output.
    juce::MemoryBlock first(16, true), named;
    zdecompressData(input.bytes, input.length, first);
    zreadZipEntry(input.bytes, input.length, "firmware.bin", named);
    // The entry lister takes a path, so the same bytes are also written out as a file for it.
    zlistZipEntryNames(input.zwriteFile("archive.zip").getFullPathName());
}

void readUsbFirmwareImage(const ZFuzzInput& input)
{
    // The image is patched in place, as the sender does with its own copy.
    std::vector<char> image(input.bytes, input.bytes + input.length);
    const int size = static_cast<int>(image.size());
    std::uint16_t recordCount = 0, recordLength = 0;
    std::uint8_t firstValue = 0, secondValue = 0;
    // The patch runs only when the header fields parse, since their record count and length drive
    // it.
    if (!zgetHexPairFields(image.data(), size, recordCount, recordLength, firstValue, secondValue))
        return;
    zpatchFirmwareTextImage(image.data(), size, recordCount, recordLength, "DEVICE-A", "DEVICE-B");
}

void readCoefficientFile(const ZFuzzInput& input)
{
    juce::MemoryBlock coefficients;
    juce::String errorText;
    zloadFIRCoefficientFile(input.zwriteFile("coefficients.txt").getFullPathName(), coefficients, 1024, errorText);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // ZFuzzInput is told how many readers exist so it can choose one of them for this input.
    const ZFuzzInput input(data, size, readerCount);
    switch (input.reader)
    {
    case settingsFile:
        readSettingsFile(input);
        break;
    case xmlFileHeader:
        readFileHeaders(input, false);
        break;
    case luaFileHeader:
        readFileHeaders(input, true);
        break;
    case zipArchive:
        readZipArchive(input);
        break;
    case usbFirmwareImage:
        readUsbFirmwareImage(input);
        break;
    case coefficientFile:
        readCoefficientFile(input);
        break;
    default:
        break;
    }
    return 0;
}
