#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

// How the maker names and marks firmware: the package entry keys per device model (boot id) with
// their extensions, the type bytes a main-family image may carry for a model, and the version
// thresholds that firmware loads compare with. The firmware records and the firmware screens read
// them from here only.

namespace ZFirmwareNames
{
inline constexpr const char* processorExtension = ".zip";
inline constexpr const char* mainBoardExtension = ".zfw";
inline constexpr const char* binaryExtension = ".bin";

// A 0x5020 unit takes a main-board image only from main-board version 6.0 on, a 0x5021 unit from 4.1.
inline constexpr const char* quentaMainBoardThreshold = "6.0";
inline constexpr const char* kt1MainBoardThreshold = "4.1";
// Units from this version on are sent the upgrade command before a firmware upload.
inline constexpr const char* upgradeCommandThreshold = "4.1.0";

// The maker's name, as the found IP-to-RS-232 adapters report their vendor.
inline constexpr const char* makerName = "Korvel";
} // namespace ZFirmwareNames

// The localised messages of the firmware checks.
namespace ZFirmwareMessage
{
inline constexpr int invalidFileSize = 211;
inline constexpr int invalidFileType = 213;
inline constexpr int fileNotFound = 450;
inline constexpr int noProcessorImage = 451;
inline constexpr int noMainBoardImage = 452;
inline constexpr int unsupportedBootId = 453;
inline constexpr int noFrontPanelImage = 475;
} // namespace ZFirmwareMessage

// The largest firmware file or image read into memory (the size of an image is a signed 32-bit
// number); anything larger is refused before it is read.
inline constexpr std::int64_t zmaxFirmwareFileSize = std::int64_t(512) * 1024 * 1024;

// The entries of a firmware package for one model: each entry is named key + version + extension.
// An empty key means the package has no such entry for the model.
struct ZFirmwareImageKeys
{
    juce::String processorKey; // extension ".zip"
    juce::String mainBoardKey; // extension ".zfw"
    juce::String thirdKey;     // extension thirdExtension
    juce::String thirdExtension;
    bool thirdOptional = false; // a package without the third entry is still complete
};

// The keys of the model; false, with the keys emptied, for a boot id the packages do not serve.
bool zgetFirmwareImageKeys(std::uint16_t bootId, ZFirmwareImageKeys& keys);

// Whether a main-family image with these type bytes may be loaded into a unit of the boot id.
bool zisFirmwareTypeAccepted(std::uint16_t bootId, std::uint8_t typeByte1, std::uint8_t typeByte2);

// The part of a main-board version text before the first "-" (the whole text without one).
juce::String zgetBaseMainBoardVersion(const juce::String& mainBoardVersion);

// Whether a unit of the boot id may take a main-board image with the base version given: 0x5020
// from "6.0", 0x5021 from "4.1"; never for another boot id.
bool zcheckMainBoardVersionForModel(std::uint16_t bootId, const juce::String& baseVersion);
// The same test, as the package upgrade asks it of a found unit.
bool zcheckFirmwareNameForModel(std::uint16_t bootId, const juce::String& version);

// Whether a unit of that firmware version is sent the upgrade command before an upload.
bool zcheckUpgradeCommandVersion(const juce::String& version);
