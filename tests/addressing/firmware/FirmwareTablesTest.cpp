/*
 * Tests the firmware tables keyed by a 16-bit boot id: which image keys and extensions each model
 * uses, which type-byte pairs a boot id accepts, the minimum versions per model and for the
 * upgrade command, and the packed byte layout of a new network configuration record. Each lookup
 * is a free function, so every case is independent.
 */
#include "addressing/firmware/FirmwareTables.h"
#include "addressing/firmware/ZKorvelNetworkConfig.h"

#include <gtest/gtest.h>

TEST(FirmwareTables, KeysPerModelCodeWithTheirExtensions)
{
    struct Case
    {
        std::uint16_t bootId;
        const char *processor, *mainBoard, *third, *thirdExtension;
        bool optional;
    };
    // An empty main-board key means the model has no main-board image; of these cases only 0x6122
    // marks its third image optional.
    const Case cases[] = {
        {0x5020, "quenta_unified_v", "quenta_vm_main_v", "", "", false},
        {0x5021, "quenta_unified_v", "quenta_kt1_v", "", "", false},
        {0x6120, "ranvel_v", "ranvel_mainboard_v", "", "", false},
        {0x6121, "pergo_v", "pergo_bt_mainboard_v", "bm83_v", ".bin", false},
        {0x6122, "pergo_v", "pergo_usb_mainboard_v", "pergo_usb_lpc_v", ".zfw", true},
        {0x6123, "pergo_v", "", "", "", false},
        {0x6124, "vivra_v", "", "vivra_amp_v", ".bin", false},
        {0x7100, "sulkar_v", "", "", "", false},
        {0x7105, "sulkar_v", "", "", "", false},
        {0x7106, "jorra_v", "", "", "", false},
    };
    for (const auto& c : cases)
    {
        ZFirmwareImageKeys keys;
        ASSERT_TRUE(zgetFirmwareImageKeys(c.bootId, keys)) << c.bootId;
        EXPECT_EQ(keys.processorKey, c.processor) << c.bootId;
        EXPECT_EQ(keys.mainBoardKey, c.mainBoard) << c.bootId;
        EXPECT_EQ(keys.thirdKey, c.third) << c.bootId;
        EXPECT_EQ(keys.thirdExtension, c.thirdExtension) << c.bootId;
        EXPECT_EQ(keys.thirdOptional, c.optional) << c.bootId;
    }
    EXPECT_STREQ(ZFirmwareNames::processorExtension, ".zip");
    EXPECT_STREQ(ZFirmwareNames::mainBoardExtension, ".zfw");
    EXPECT_STREQ(ZFirmwareNames::makerName, "Korvel");
}

TEST(FirmwareTables, UnknownModelCodesAreRefused)
{
    for (std::uint16_t bootId : {0x0000, 0x5022, 0x6125, 0x70FF, 0x7107, 0xFFFF})
    {
        ZFirmwareImageKeys keys;
        // A refused lookup also empties the keys, so a leftover value cannot pass for a result.
        keys.processorKey = "left over";
        EXPECT_FALSE(zgetFirmwareImageKeys(bootId, keys)) << bootId;
        EXPECT_TRUE(keys.processorKey.isEmpty());
    }
}

TEST(FirmwareTables, AcceptedTypeBytesPerBootId)
{
    struct Case
    {
        std::uint16_t bootId;
        std::uint8_t type1, type2;
        bool accepted;
    };
    // A pair matches when it forms the boot id itself, high byte first, so the swapped 0x7103 pair
    // fails; some boot ids also accept a partner's pair in both directions, such as 0x5020 with
    // 0x5021 and 0x3022 with 0x6024, while 0x6122 and 0x6125 do not.
    const Case cases[] = {
        {0x5020, 0x50, 0x20, true},  {0x5020, 0x50, 0x21, true},  {0x5021, 0x50, 0x20, true},
        {0x5021, 0x50, 0x22, false}, {0x5020, 0x61, 0x20, false}, {0x3022, 0x60, 0x24, true},
        {0x6024, 0x30, 0x22, true},  {0x6024, 0x60, 0x25, false}, {0x6120, 0x61, 0x24, true},
        {0x6124, 0x61, 0x20, true},  {0x6122, 0x61, 0x25, false}, {0x6125, 0x61, 0x25, true},
        {0x6125, 0x61, 0x24, false}, {0x7103, 0x71, 0x03, true},  {0x7103, 0x03, 0x71, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zisFirmwareTypeAccepted(c.bootId, c.type1, c.type2), c.accepted)
            << std::hex << c.bootId << " " << int(c.type1) << " " << int(c.type2);
}

TEST(FirmwareTables, VersionGates)
{
    struct Case
    {
        std::uint16_t bootId;
        const char* version;
        bool passes;
    };
    // Versions compare by number, so 10.0 passes a 4.1 minimum while 5.9.9 fails against 6.0 and
    // an empty string fails; for 0x6120 and 0x6121 the shown versions all fail.
    const Case cases[] = {{0x5020, "6.0", true},  {0x5020, "5.9.9", false}, {0x5020, "6.0.1", true},
                          {0x5020, "", false},    {0x5021, "4.1", true},    {0x5021, "4.0.9", false},
                          {0x5021, "10.0", true}, {0x6120, "9.9", false},   {0x6121, "6.0", false}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(zcheckFirmwareNameForModel(c.bootId, c.version), c.passes) << c.bootId << " " << c.version;
        EXPECT_EQ(zcheckMainBoardVersionForModel(c.bootId, c.version), c.passes) << c.bootId << " " << c.version;
    }
    // Only the leading version numbers are kept, so "6.1-rc2-x" becomes "6.1" and a suffixed 6.0
    // still passes the 0x5020 gate.
    EXPECT_EQ(zgetBaseMainBoardVersion("6.1-rc2-x"), "6.1");
    EXPECT_EQ(zgetBaseMainBoardVersion("4.1"), "4.1");
    EXPECT_TRUE(zcheckMainBoardVersionForModel(0x5020, zgetBaseMainBoardVersion("6.0-beta")));
    // The upgrade command needs at least 4.1; 4.0.99 is below it.
    EXPECT_TRUE(zcheckUpgradeCommandVersion("4.1.0"));
    EXPECT_TRUE(zcheckUpgradeCommandVersion("4.2"));
    EXPECT_FALSE(zcheckUpgradeCommandVersion("4.0.99"));
    EXPECT_FALSE(zcheckUpgradeCommandVersion(""));
}

TEST(ZKorvelNetworkConfig, NewRecordHoldsOnlyZeroBytesInPackedFields)
{
    ZKorvelNetworkConfig::Ptr config = new ZKorvelNetworkConfig();
    const auto* first = config->ipAddress;
    const auto* end = config->danteDhcp + 2;
    // The offsets pin the packed layout, since any padding between fields would move them, and the
    // loop checks that every byte of the span, not only each field, is zero in a new record.
    ASSERT_EQ(size_t(end - first), ZKorvelNetworkConfig::fieldBytes);
    EXPECT_EQ(&config->dhcp - first, 12);
    EXPECT_EQ(&config->danteIpAddress[1][0] - first, 21);
    EXPECT_EQ(config->danteDhcp - first, 41);
    for (const auto* b = first; b != end; ++b)
        EXPECT_EQ(*b, 0) << (b - first);
}
