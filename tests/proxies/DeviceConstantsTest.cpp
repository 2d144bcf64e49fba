/*
 * Pins the contents of the device constant tables. These are the default texts, the child-tag list
 * of each device family, the attribute opening strings, and the style, script and page file lists
 * of the web pages. It also checks the table that maps an eight-byte maker id to an image name. A
 * ZConstantTextTable is read through size, indexing, zcontains and ztoStringArray. The maker image
 * rows must stay in step with a parallel list of image names.
 */
#include "proxies/DeviceConstants.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(DeviceConstants, DefaultTexts)
{
    EXPECT_EQ(zdefaultDeviceImageName(), "device_default_png");
    EXPECT_EQ(zmakerManufacturerName(), "Korvel");
    EXPECT_EQ(zunknownManufacturerName(), "Unknown");
    EXPECT_EQ(zfirstPageName(), "Page 1");
    // Every user reads the one text.
    EXPECT_EQ(&zdefaultDeviceImageName(), &zdefaultDeviceImageName());
}

TEST(DeviceConstants, ChildTagTables)
{
    // The whole list is compared as one joined string, so any added, dropped or reordered tag
    // fails the check.
    EXPECT_EQ(zbaseDeviceChildTags.ztoStringArray().joinIntoString(","),
              "SCHEMATIC,MINI_PANEL,TOUCH_PANEL,PC_PANEL,WEB_SERVER,THIRD_PARTY_CONTROL,SCHEDULER,QUENTA_PANEL,"
              "EXPANABLE_PANEL");
    // Two families share a list with one tag. Each case is checked whole in the same way.
    const std::pair<const ZConstantTextTable*, const char*> cases[] = {
        {&zquentaDSPDeviceChildTags, "SCHEMATIC"},
        {&zvendralDSPDeviceChildTags, "VENDRAL_SCHEMATIC,VENDRAL_WEB_SERVER"},
        {&zmurelDeviceChildTags, "MUREL_PANEL"},
        {&zkintoRanvelDeviceChildTags, "MUREL_PANEL"},
        {&zquentaControlDeviceChildTags, "QUENTA_PANEL"},
        {&zcamerixControlDeviceChildTags, "TOUCH_LED_PANEL,QUENTA_PANEL"},
        {&zostrelTouchDeviceChildTags, "TOUCH_PANEL"},
        {&zostrelPCDeviceChildTags, "PC_PANEL"},
        {&zostrelMiniDeviceChildTags, "MINI_PANEL"},
        {&zostrelDSPDeviceChildTags, "SCHEMATIC"},
        {&zostrelSMDeviceChildTags, "WEB_SERVER,SCHEDULER,THIRD_PARTY_CONTROL"},
    };
    for (const auto& [table, expected] : cases)
        EXPECT_EQ(table->ztoStringArray().joinIntoString(","), expected);
    EXPECT_TRUE(zquentaDSPDeviceChildTags.zcontains("SCHEMATIC"));
    EXPECT_FALSE(zquentaDSPDeviceChildTags.zcontains("MINI_PANEL"));
}

TEST(DeviceConstants, AttributeOpeners)
{
    const auto& openers = zdeviceAttributeOpeners();
    EXPECT_EQ(openers.password, " PASSWORD=\"");
    EXPECT_EQ(openers.accessTimeout, " ACCESS_TIMEOUT=\"");
    EXPECT_EQ(openers.logoData, " LOGO_DATA=\"");
    EXPECT_EQ(openers.facetaID, " FACETA_ID=\"");
}

TEST(DeviceConstants, WebFileTables)
{
    // The earlier style list has 24 files, ends with ZLed.css and does not include ZTextBox.css.
    EXPECT_EQ(zsiteManagerStyleFiles.size, 24);
    EXPECT_FALSE(zsiteManagerStyleFiles.zcontains("ZTextBox.css"));
    EXPECT_STREQ(zsiteManagerStyleFiles[23], "ZLed.css");
    EXPECT_EQ(zsiteManagerScriptFiles.size, 11);
    EXPECT_EQ(zsiteManagerServerPages.size, 5);
    // ASSERT, so the indexed reads below stay within the 25 entries.
    ASSERT_EQ(zvendralStyleFiles.size, 25);
    EXPECT_STREQ(zvendralStyleFiles[23], "ZTextBox.css");
    EXPECT_STREQ(zvendralStyleFiles[24], "ZLed.css");
    // The third family's styles are the earlier family's with one file added.
    auto vendral = zvendralStyleFiles.ztoStringArray();
    // Removing the one added file must leave exactly the earlier list in its order, because
    // StringArray equality compares position by position.
    vendral.removeString("ZTextBox.css");
    EXPECT_EQ(vendral, zsiteManagerStyleFiles.ztoStringArray());
    ASSERT_EQ(zvendralScriptFiles.size, 12);
    EXPECT_STREQ(zvendralScriptFiles[0], "ZVendralBaseCore.js");
    EXPECT_STREQ(zvendralScriptFiles[11], "ZTextBox.js");
    // Indices 1 to 10 must match the earlier list. Index 0 and the added index 11 are the only
    // positions not compared.
    for (int i = 1; i < 11; ++i)
        EXPECT_STREQ(zvendralScriptFiles[i], zsiteManagerScriptFiles[i]);
}

namespace
{
// Packs the eight bytes before the terminator into a 64-bit id, with bytes[0] as the lowest byte.
// The loop runs from index 7 down and shifts each value left, so bytes[7] ends in the top byte.
// For example, bytes {1,0,0,0,0,0,0,0} give 1 and bytes {0,1,0,...} give 256.
juce::int64 makerID(const char (&bytes)[9])
{
    juce::uint64 value = 0;
    for (int i = 7; i >= 0; --i)
        value = (value << 8) | static_cast<juce::uint8>(bytes[i]);
    return static_cast<juce::int64>(value);
}
} // namespace

TEST(DeviceConstants, DanteMakerImageTable)
{
    // Several rows share an image name, and some ids begin with zero bytes; every miss must give
    // empty text.
    const std::pair<juce::int64, const char*> cases[] = {
        {makerID("Korvel\0\0"), "device_korvel_png"},
        {makerID("\0\0\0ylhsA"), "device_ashley_png"},
        {makerID("Yamaha\0\0"), "device_yamaha_png"},
        {makerID("\0\0\0\0esoB"), "device_bose_png"},
        {makerID("RDL\0\0\0\0\0"), "device_rdl_png"},
        {makerID("Ashly\0\0\0"), "device_ashley_png"},
        {makerID("Powersft"), "device_powersoft_png"},
        {makerID("AtteroT\0"), "device_atterotech_png"},
        {makerID("\0\0yarrAK"), "device_karray_png"},
        // Only the whole id matches.
        {makerID("Korvel\0X"), ""},
        {makerID("Xorvel\0\0"), ""},
        {0, ""},
    };
    for (const auto& [id, image] : cases)
        EXPECT_EQ(zgetDanteMakerImageName(id), image) << image;
    // The counts must agree before the loop, so that each row's image name can be compared with
    // the parallel list entry at the same index.
    ASSERT_EQ(zdanteDeviceImageNames.size, zdanteMakerImageRowCount);
    for (int i = 0; i < zdanteMakerImageRowCount; ++i)
        EXPECT_STREQ(zdanteMakerImageRows[i].imageName, zdanteDeviceImageNames[i]);
}

TEST(DeviceConstants, EmptyLists)
{
    // Each empty-list accessor must return a list with nothing in it.
    EXPECT_TRUE(zemptySeriesModelList().isEmpty());
    EXPECT_TRUE(zemptyFoundDeviceList().isEmpty());
    EXPECT_TRUE(zemptyMappedDeviceList().isEmpty());
}
