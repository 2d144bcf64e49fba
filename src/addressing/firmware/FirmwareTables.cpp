/*
 * Looks up fixed tables keyed by ranges of boot ids: the version-key names that make up a model's
 * firmware images, and the image types that a boot id accepts. The first row whose range holds the
 * boot id decides the answer, and a boot id that no row covers falls back to a default. The
 * version helpers trim a main-board version and compare it with per-model thresholds.
 */
#include "addressing/firmware/FirmwareTables.h"

#include "foundation/time/TimeAndVersion.h"

namespace
{
// One row of the image-key table: an inclusive range of boot ids, and the key strings, the file
// extension and the optional flag that are copied into ZFirmwareImageKeys.
struct KeyRow
{
    std::uint16_t firstBootId;
    std::uint16_t lastBootId;
    const char* processorKey;
    const char* mainBoardKey;
    const char* thirdKey;
    const char* thirdExtension;
    bool thirdOptional;
};

constexpr KeyRow keyRows[] = {
    {0x5020, 0x5020, "quenta_unified_v", "quenta_vm_main_v", "", "", false},
    {0x5021, 0x5021, "quenta_unified_v", "quenta_kt1_v", "", "", false},
    {0x6120, 0x6120, "ranvel_v", "ranvel_mainboard_v", "", "", false},
    {0x6121, 0x6121, "pergo_v", "pergo_bt_mainboard_v", "bm83_v", ZFirmwareNames::binaryExtension, false},
    {0x6122, 0x6122, "pergo_v", "pergo_usb_mainboard_v", "pergo_usb_lpc_v", ZFirmwareNames::mainBoardExtension, true},
    {0x6123, 0x6123, "pergo_v", "", "", "", false},
    {0x6124, 0x6124, "vivra_v", "", "vivra_amp_v", ZFirmwareNames::binaryExtension, false},
    {0x7100, 0x7105, "sulkar_v", "", "", "", false},
    {0x7106, 0x7106, "jorra_v", "", "", "", false},
};

// Boot ids that accept one another's images; any other boot id accepts only its own two bytes.
struct TypeRow
{
    std::uint16_t firstBootId;
    std::uint16_t lastBootId;
    std::uint16_t acceptedTypes[5];
    int acceptedCount;
};

constexpr TypeRow typeRows[] = {
    {0x5020, 0x5021, {0x5020, 0x5021}, 2},
    {0x3022, 0x3022, {0x3022, 0x6024}, 2},
    {0x6024, 0x6024, {0x3022, 0x6024}, 2},
    {0x6120, 0x6124, {0x6120, 0x6121, 0x6122, 0x6123, 0x6124}, 5},
};
} // namespace

bool zgetFirmwareImageKeys(std::uint16_t bootId, ZFirmwareImageKeys& keys)
{
    // The keys are reset first, so a boot id that no row covers leaves them empty and returns
    // false.
    keys = {};
    for (const auto& row : keyRows)
        if (bootId >= row.firstBootId && bootId <= row.lastBootId)
        {
            keys.processorKey = row.processorKey;
            keys.mainBoardKey = row.mainBoardKey;
            keys.thirdKey = row.thirdKey;
            keys.thirdExtension = row.thirdExtension;
            keys.thirdOptional = row.thirdOptional;
            return true;
        }
    return false;
}

bool zisFirmwareTypeAccepted(std::uint16_t bootId, std::uint8_t typeByte1, std::uint8_t typeByte2)
{
    // The two bytes form the type high byte first: bytes 0x61 and 0x24 give 0x6124, which the row
    // covering 0x6122 accepts.
    const auto type = static_cast<std::uint16_t>((typeByte1 << 8) | typeByte2);
    for (const auto& row : typeRows)
        if (bootId >= row.firstBootId && bootId <= row.lastBootId)
        {
            for (int i = 0; i < row.acceptedCount; ++i)
                if (row.acceptedTypes[i] == type)
                    return true;
            // A matching row gives the answer by itself, so boot id 0x5020 refuses type 0x3022
            // without reaching the own-id check.
            return false;
        }
    // A boot id that no row covers accepts only the type equal to itself: 0x1234 accepts bytes
    // 0x12 and 0x34.
    return type == bootId;
}

juce::String zgetBaseMainBoardVersion(const juce::String& mainBoardVersion)
{
    // The text before the first '-' is kept, so "1.2.3-beta" gives "1.2.3"; a version without '-'
    // is returned whole.
    return mainBoardVersion.upToFirstOccurrenceOf("-", false, false);
}

bool zcheckMainBoardVersionForModel(std::uint16_t bootId, const juce::String& baseVersion)
{
    // Only these two boot ids have a threshold; every other boot id returns false.
    if (bootId == 0x5020)
        return zcompareVersionStrings(ZFirmwareNames::quentaMainBoardThreshold, baseVersion);
    if (bootId == 0x5021)
        return zcompareVersionStrings(ZFirmwareNames::kt1MainBoardThreshold, baseVersion);
    return false;
}

bool zcheckFirmwareNameForModel(std::uint16_t bootId, const juce::String& version)
{
    // The firmware name is checked by the same threshold rule as the main-board version.
    return zcheckMainBoardVersionForModel(bootId, version);
}

bool zcheckUpgradeCommandVersion(const juce::String& version)
{
    return zcompareVersionStrings(ZFirmwareNames::upgradeCommandThreshold, version);
}
