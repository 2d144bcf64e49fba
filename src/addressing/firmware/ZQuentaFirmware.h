#pragma once

#include "addressing/firmware/ZKorvelFirmware.h"

// The main family's firmware: a gzip or zip image whose unpacked bytes start with a CRC-32 of the
// rest, the length of the bytes after the length field and two type bytes; and the firmware
// packages (zip archives) that bundle a model's processor, main-board and third images, each entry
// named key + version + extension (FirmwareTables.h).
class ZQuentaFirmware : public ZKorvelFirmware
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<ZQuentaFirmware>;

    ZQuentaFirmware();
    ~ZQuentaFirmware() override = default;

    // Reads the file whole as the data, unpacks it and checks its CRC-32 and length field; on
    // success takes the type bytes and the kind. Error texts: "File not found : " + path,
    // "Invalid CRC32 checksum", "Detected invalid Quenta DSP fimware file!"; other failures have none.
    bool ZloadFirmwareFile(int kind, const juce::String& path, juce::String& errorText) override;
    // Whether the type bytes suit a unit of the boot id; the variant is not used.
    bool ZcheckFirmwareFileType(std::uint16_t bootId, std::uint8_t variant, juce::String& errorText) override;

    // Finds the versions of the model's entries in the package (version texts 1 to 3); false, with a
    // localised errorText, when the package is missing, the model unknown or a needed entry absent.
    bool zselectFirmwareFiles(std::uint16_t bootId, const juce::String& packagePath, juce::String& errorText);
    // Loads the entries whose versions zselectFirmwareFiles found: the processor image (unpacked
    // and checked), the main-board image and the third image. The third argument is not used.
    bool zselectFirmwareFilesForFile(std::uint16_t bootId, int kind, int unused, const juce::String& packagePath);

    // Reads the file whole as the data and stores the number.
    bool zreadFirmwareFile(const juce::String& path, int newNumber, juce::String& errorText);
    // Reads the file whole as the extra image and stores the number; true when all of it was read.
    bool zreadFirmwareImageFile(int newNumber, const juce::String& path);

    std::uint8_t ZgetTypeByte1() const { return typeByte1; }
    std::uint8_t ZgetTypeByte2() const { return typeByte2; }
    // The unpacked processor image of the last load.
    const juce::MemoryBlock& ZgetImage() const { return image; }
    const juce::MemoryBlock& ZgetMainBoardImage() const { return mainBoardImage; }
    const juce::MemoryBlock& ZgetExtraImage() const { return extraImage; }
    const juce::MemoryBlock& ZgetThirdImage() const { return thirdImage; }
    const juce::String& ZgetVersion1() const { return version1; }
    const juce::String& ZgetVersion2() const { return version2; }
    const juce::String& ZgetVersion3() const { return version3; }
    int ZgetNumber() const { return number; }

private:
    enum class ImageCheck
    {
        ok,
        unreadable,
        badCRC,
        badLength
    };
    // Unpacks the bytes (gzip or the first zip entry) and checks the header; on ok image holds it.
    ImageCheck zunpackImage(const juce::MemoryBlock& packed, juce::MemoryBlock& unpacked, bool checkHeader) const;

    std::uint8_t typeByte1 = 0;
    std::uint8_t typeByte2 = 0;
    juce::MemoryBlock image;
    int number = 1;
    juce::String version1, version2, version3;
    juce::MemoryBlock mainBoardImage;
    juce::MemoryBlock extraImage;
    juce::MemoryBlock thirdImage;
};
