#pragma once

#include "addressing/firmware/ZKorvelFirmware.h"

// The image set that brings a main-family unit back from recovery, over the network (the unit's
// own recovery mode or the Tolvane mode) or over its USB console. A recovery file is a CRC-32, a
// two-byte file identifier and a payload: either one image (the plain form) or, for the network
// recovery of a record of kind 3, a first image, a fixed 32 MiB block and a second and third image,
// each image after its big-endian length (the structured form). The loader checks sizes only.
class ZQuentaRecoveryFirmware : public ZKorvelFirmware
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<ZQuentaRecoveryFirmware>;

    static constexpr int fixedBlockSize = 33554432;
    // The 16-bit boot id of a Ranvel image sits here in the first image, low byte first.
    static constexpr int ranvelBootIdOffset = 0x42000;

    explicit ZQuentaRecoveryFirmware(int kind);
    ~ZQuentaRecoveryFirmware() override = default;

    // Reads a recovery file: the structured form for load mode 4 on a record of kind 3, the plain
    // form otherwise. False for an unusable path, a file too short, a length that passes the end of
    // the file (refused before anything is allocated) or a structured file that ends inside an
    // image; the images are then those of the last good load.
    bool ZloadFile(int loadMode, const juce::String& path);

    // Writes "recovery.zfw" (CRC-32, L2 + L3 + 8, L2, the second image, L3, the third image) and
    // "recovery.zip" holding it into the data folder, each through a temporary sibling, and reads
    // the zip as the bytes to send. False, with neither file left, when an image is missing or a
    // write fails.
    bool ZprepareQuentaNetworkRecoveryBuffer();
    // Moves the first image into the bytes to send.
    bool ZprepareTolvaneNetworkRecoveryBuffer();

    // Writes the boot id, low byte first, at ranvelBootIdOffset of the first image; false with an
    // ERROR line when the first image does not reach past those two bytes.
    bool ZreplaceRanvelFirmwareInfo(std::uint16_t bootId);

    std::uint8_t ZgetFileIdHigh() const { return fileIdHigh; }
    std::uint8_t ZgetFileIdLow() const { return fileIdLow; }
    int ZgetRecoveryKind() const { return recoveryKind; }
    const juce::MemoryBlock& ZgetFirstImage() const { return firstImage; }
    const juce::MemoryBlock& ZgetFixedBlock() const { return fixedBlock; }
    const juce::MemoryBlock& ZgetSecondImage() const { return secondImage; }
    const juce::MemoryBlock& ZgetThirdImage() const { return thirdImage; }

private:
    int recoveryKind = 0;
    juce::MemoryBlock firstImage;
    juce::MemoryBlock fixedBlock;
    juce::MemoryBlock secondImage;
    juce::MemoryBlock thirdImage;
    std::uint8_t fileIdHigh = 0;
    std::uint8_t fileIdLow = 0;
};
