// The firmware records' readers of outside bytes (image files, packages and recovery files chosen by
// the user or downloaded). Each reader takes the bytes as a file; what it loads is then checked and
// prepared as a device push would.
#include "addressing/firmware/FirmwareFiles.h"
#include "addressing/firmware/ZKorvelFirmware.h"
#include "addressing/firmware/ZQuentaFirmware.h"
#include "addressing/firmware/ZQuentaRecoveryFirmware.h"
#include "foundation/settings/ZSystemSettings.h"
#include "support/ZFuzzInput.h"

#include <cstdlib>

namespace
{
// readerCount is passed to ZFuzzInput as the number of readers, so it must stay last.
enum Reader
{
    plainImage,
    quentaImage,
    recoveryFile,
    firmwarePackage,
    readerCount
};

// Every boot id the package table and the type table tell apart.
const std::uint16_t bootIds[] = {0x3022, 0x5020, 0x5021, 0x6024, 0x6120, 0x6121, 0x6122,
                                 0x6123, 0x6124, 0x7100, 0x7103, 0x7105, 0x7106, 0x1234};

// Loads the input, written to a file, as a plain image; a failed load ends the run. The type check
// may fail and the model code is patched anyway, and the image size is compared before and after
// so that a patch which changes the length aborts.
void readPlainImage(const ZFuzzInput& input)
{
    const auto path = input.zwriteFile("image.bin").getFullPathName();
    ZKorvelFirmware::Ptr firmware = new ZKorvelFirmware();
    juce::String error;
    if (!firmware->ZloadFirmwareFile(1, path, error))
        return;
    const int size = firmware->ZgetFirmwareSize();
    firmware->ZcheckFirmwareFileType(0x6122, 0x03, error);
    firmware->ZreplaceFirmwareModelCode(0x6122);
    if (firmware->ZgetFirmwareSize() != size)
        std::abort(); // the patch never changes the image's length
}

// A loaded image is checked against every entry of bootIds with the same bytes; the errors are
// ignored.
void readQuentaImage(const ZFuzzInput& input)
{
    const auto path = input.zwriteFile("image.zfw").getFullPathName();
    ZQuentaFirmware::Ptr firmware = new ZQuentaFirmware();
    juce::String error;
    if (!firmware->ZloadFirmwareFile(4, path, error))
        return;
    for (const auto bootId : bootIds)
        firmware->ZcheckFirmwareFileType(bootId, 0, error);
}

void readRecoveryFile(const ZFuzzInput& input)
{
    // The settings' data folder is set to the fuzz data folder before any of the reads below.
    zgetSystemSettings().dataFolder = zgetFuzzDataFolder().getFullPathName();
    const auto path = input.zwriteFile("recovery-input.zfw").getFullPathName();
    zgetFirmwareFileID(path);
    struct Form
    {
        int kind, mode;
    };
    // Three kind and mode pairs are tried on the same file, and a pair whose load fails is
    // skipped. Only kind 3 with mode 4 prepares the Quenta buffer; the other two pairs prepare the
    // Tolvane one.
    for (const auto& form : {Form{3, 4}, Form{3, 5}, Form{4, 4}})
    {
        ZQuentaRecoveryFirmware::Ptr record = new ZQuentaRecoveryFirmware(form.kind);
        if (!record->ZloadFile(form.mode, path))
            continue;
        record->ZreplaceRanvelFirmwareInfo(0x6121);
        if (form.mode == 4 && form.kind == 3)
            record->ZprepareQuentaNetworkRecoveryBuffer();
        else
            record->ZprepareTolvaneNetworkRecoveryBuffer();
    }
}

// Each boot id gets a fresh firmware object, and both selection calls run on the same path
// whatever the first one reports.
void readPackage(const ZFuzzInput& input)
{
    const auto path = input.zwriteFile("package.zip").getFullPathName();
    for (const auto bootId : bootIds)
    {
        ZQuentaFirmware::Ptr firmware = new ZQuentaFirmware();
        juce::String error;
        firmware->zselectFirmwareFiles(bootId, path, error);
        firmware->zselectFirmwareFilesForFile(bootId, 4, 0, path);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ZFuzzInput input(data, size, readerCount);
    switch (input.reader)
    {
    case plainImage:
        readPlainImage(input);
        break;
    case quentaImage:
        readQuentaImage(input);
        break;
    case recoveryFile:
        readRecoveryFile(input);
        break;
    case firmwarePackage:
        readPackage(input);
        break;
    default:
        break;
    }
    return 0;
}
