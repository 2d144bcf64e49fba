/*
 * Exercises ZQuentaFirmware in three areas. First, it loads a gzip- or zip-packed image whose
 * header holds a CRC-32, a length and two type bytes. Second, it covers raw reads that only store
 * bytes and a number. Third, it covers packages: zip files whose entry names zselectFirmwareFiles
 * matches per boot id to up to three versions, before zselectFirmwareFilesForFile loads the
 * entries with exactly those names. Images come from makeImage and are packed with the framework's
 * writers, so the loader's unpacking and CRC are checked against independent code. Every case
 * builds a fresh object.
 */
#include "addressing/firmware/ZQuentaFirmware.h"

#include "firmware/FirmwareTestSupport.h"
#include "support/ZLogCapture.h"
#include "support/ZTempFolder.h"

#include <gtest/gtest.h>

using namespace firmware_test;

namespace
{
// Writes the bytes under the given name in the temporary folder, replacing any earlier file of
// that name, and returns the full path for the loaders.
class ZQuentaFirmwareTest : public ::testing::Test
{
protected:
    juce::String file(const juce::String& name, const juce::MemoryBlock& bytes)
    {
        return writeFile(temp.zgetFolder(), name, bytes).getFullPathName();
    }

    RealMessageTexts texts;
    ZTempFolder temp;
};

// Packs one image as the single entry "image.bin" of a zip archive.
juce::MemoryBlock zipImage(const juce::MemoryBlock& image)
{
    return zipOf({{"image.bin", image}});
}
} // namespace

TEST_F(ZQuentaFirmwareTest, CompressedImagesWithGoodAndBadHeaders)
{
    struct Case
    {
        const char* what;
        juce::MemoryBlock packed;
        bool loads;
        const char* error;
    };
    // A CRC that is off by 1 or by the top bit gives the CRC text. A length field one off in
    // either direction gives the invalid-file text. An 8-byte image, or a file that is neither
    // gzip nor zip, fails with no text at all.
    const Case cases[] = {
        {"gzip", gzipOf(makeImage(0x50, 0x21, 100)), true, ""},
        {"zip", zipImage(makeImage(0x61, 0x22, 3000)), true, ""},
        {"gzip, bad CRC", gzipOf(makeImage(0x50, 0x21, 100, 1)), false, "Invalid CRC32 checksum"},
        {"zip, bad CRC", zipImage(makeImage(0x50, 0x21, 100, 0x80000000u)), false, "Invalid CRC32 checksum"},
        {"gzip, length one more", gzipOf(makeImage(0x50, 0x21, 100, 0, 1)), false,
         "Detected invalid Quenta DSP fimware file!"},
        {"zip, length one less", zipImage(makeImage(0x50, 0x21, 100, 0, -1)), false,
         "Detected invalid Quenta DSP fimware file!"},
        {"image of 8 bytes", gzipOf(juce::MemoryBlock(8, true)), false, ""},
        {"neither gzip nor zip", makeImage(0x50, 0x21, 100), false, ""},
    };
    for (const auto& c : cases)
    {
        ZQuentaFirmware::Ptr firmware = new ZQuentaFirmware();
        EXPECT_EQ(firmware->ZgetFirmwareType(), 4);
        juce::String error;
        EXPECT_EQ(firmware->ZloadFirmwareFile(6, file("fw.bin", c.packed), error), c.loads) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
        // The type passed to the load (6) is stored only on success; a failed load keeps the
        // default 4 checked above.
        EXPECT_EQ(firmware->ZgetFirmwareType(), c.loads ? 6 : 4) << c.what;
        // The data is the file as read, whether or not it unpacked.
        EXPECT_EQ(juce::MemoryBlock(firmware->ZgetFirmwareData(), size_t(firmware->ZgetFirmwareSize())), c.packed);
    }
}

// The type bytes are bytes 8 and 9 of the unpacked image. The check passes for 0x6103, which is
// those two bytes as high and low byte, and fails for 0x6122. The failure text lists the type
// bytes in unpadded hex, so 0x61 and 0x03 print as "61 3".
TEST_F(ZQuentaFirmwareTest, LoadedImageGivesTypeBytesForTheCheck)
{
    ZQuentaFirmware::Ptr firmware = new ZQuentaFirmware();
    juce::String error;
    ASSERT_TRUE(firmware->ZloadFirmwareFile(4, file("fw.gz", gzipOf(makeImage(0x61, 0x03, 20))), error));
    EXPECT_EQ(firmware->ZgetTypeByte1(), 0x61);
    EXPECT_EQ(firmware->ZgetTypeByte2(), 0x03);
    EXPECT_EQ(firmware->ZgetImage(), makeImage(0x61, 0x03, 20));
    EXPECT_FALSE(firmware->ZcheckFirmwareFileType(0x6122, 0, error));
    EXPECT_EQ(error, "Invalid Firmware File Type. (Expected->Actual) : 61 3->6122");
    error.clear();
    EXPECT_TRUE(firmware->ZcheckFirmwareFileType(0x6103, 0, error));
    EXPECT_TRUE(error.isEmpty());
}

// An empty path, a folder and a missing file fail alike in all three readers, and the stored
// number keeps its initial value of 1.
TEST_F(ZQuentaFirmwareTest, MissingFilesAreNotFound)
{
    for (const juce::String& path :
         {juce::String(), temp.zgetFolder().getFullPathName(), temp.zgetChild("none.gz").getFullPathName()})
    {
        ZQuentaFirmware::Ptr firmware = new ZQuentaFirmware();
        juce::String error;
        EXPECT_FALSE(firmware->ZloadFirmwareFile(4, path, error));
        EXPECT_EQ(error, "File not found : " + path);
        error.clear();
        // zreadFirmwareFile reports the same text as the load does; zreadFirmwareImageFile has no
        // error output and only answers false.
        EXPECT_FALSE(firmware->zreadFirmwareFile(path, 3, error));
        EXPECT_EQ(error, "File not found : " + path);
        EXPECT_FALSE(firmware->zreadFirmwareImageFile(3, path));
        EXPECT_EQ(firmware->ZgetNumber(), 1);
    }
}

// Neither raw read checks or unpacks anything. The first keeps its bytes as the firmware data, the
// second keeps them as the extra image, and each stores the number it is given.
TEST_F(ZQuentaFirmwareTest, RawReadsKeepTheNumber)
{
    ZQuentaFirmware::Ptr firmware = new ZQuentaFirmware();
    juce::String error;
    const juce::MemoryBlock bytes("raw bytes", 9);
    ASSERT_TRUE(firmware->zreadFirmwareFile(file("a.bin", bytes), 2, error));
    EXPECT_EQ(firmware->ZgetNumber(), 2);
    EXPECT_EQ(juce::MemoryBlock(firmware->ZgetFirmwareData(), 9), bytes);
    ASSERT_TRUE(firmware->zreadFirmwareImageFile(5, file("b.bin", juce::MemoryBlock("extra", 5))));
    EXPECT_EQ(firmware->ZgetNumber(), 5);
    EXPECT_EQ(firmware->ZgetExtraImage(), juce::MemoryBlock("extra", 5));
}

namespace
{
// A package as the maker builds it: processor entries are themselves packed images.
juce::MemoryBlock package(const std::vector<std::pair<juce::String, juce::MemoryBlock>>& entries)
{
    return zipOf(entries);
}
} // namespace

TEST_F(ZQuentaFirmwareTest, VersionSelectionOverTheKeyTable)
{
    const juce::MemoryBlock any("x", 1);
    struct Case
    {
        const char* what;
        std::uint16_t bootId;
        std::vector<juce::String> names;
        bool selects;
        const char *v1, *v2, *v3, *error;
    };
    // An entry name is a key, then "_v", then a version, and the boot id decides which keys fill
    // which version. For 0x5020, "quenta_unified" fills Version1 and "quenta_vm_main" fills
    // Version2, while a name such as "readme.txt" is skipped. As the expected values of the
    // failing cases show, a failed selection still keeps the versions it found before the missing
    // entry.
    const Case cases[] = {
        {"5020",
         0x5020,
         {"readme.txt", "quenta_unified_v6.1.2.zip", "quenta_vm_main_v6.0.3.zfw"},
         true,
         "6.1.2",
         "6.0.3",
         "",
         ""},
        {"first entry of a key wins",
         0x5021,
         {"quenta_kt1_v4.1.zfw", "quenta_unified_v1.zip", "quenta_unified_v2.zip"},
         true,
         "1",
         "4.1",
         "",
         ""},
        {"no extension: the rest is the version", 0x6123, {"pergo_v7.7"}, true, "7.7", "", "", ""},
        {"6121 needs its third entry",
         0x6121,
         {"pergo_v1.zip", "pergo_bt_mainboard_v2.zfw"},
         false,
         "1",
         "2",
         "",
         "Firmware file does not contain Front Panel firmware data."},
        {"6121 whole", 0x6121, {"pergo_v1.zip", "pergo_bt_mainboard_v2.zfw", "bm83_v3.bin"}, true, "1", "2", "3", ""},
        {"6122 third entry optional", 0x6122, {"pergo_v1.zip", "pergo_usb_mainboard_v2.zfw"}, true, "1", "2", "", ""},
        {"6122 with third",
         0x6122,
         {"pergo_usb_lpc_v9.zfw", "pergo_v1.zip", "pergo_usb_mainboard_v2.zfw"},
         true,
         "1",
         "2",
         "9",
         ""},
        {"no processor entry",
         0x5020,
         {"quenta_vm_main_v6.zfw"},
         false,
         "",
         "6",
         "",
         "Firmware file does not contain CPU firmware data."},
        {"no main-board entry",
         0x6120,
         {"ranvel_v3.zip"},
         false,
         "3",
         "",
         "",
         "Firmware file does not contain Main board firmware data."},
        {"unknown model", 0x1234, {"quenta_unified_v1.zip"}, false, "", "", "", "Unsupported device bootID : 0x1234"},
    };
    // Every entry holds the same one byte, because selection is decided by names alone.
    // "pergo_v7.7" shows that a trailing ".7" stays in the version, while ".zip" and ".zfw" are
    // cut off.
    for (const auto& c : cases)
    {
        std::vector<std::pair<juce::String, juce::MemoryBlock>> entries;
        for (const auto& n : c.names)
            entries.emplace_back(n, any);
        ZQuentaFirmware::Ptr firmware = new ZQuentaFirmware();
        juce::String error;
        EXPECT_EQ(firmware->zselectFirmwareFiles(c.bootId, file("package.zip", package(entries)), error), c.selects)
            << c.what;
        EXPECT_EQ(error, c.error) << c.what;
        EXPECT_EQ(firmware->ZgetVersion1(), c.v1) << c.what;
        EXPECT_EQ(firmware->ZgetVersion2(), c.v2) << c.what;
        EXPECT_EQ(firmware->ZgetVersion3(), c.v3) << c.what;
    }
    ZQuentaFirmware::Ptr firmware = new ZQuentaFirmware();
    juce::String error;
    // An empty package path fails with the not-found text and nothing after the colon.
    EXPECT_FALSE(firmware->zselectFirmwareFiles(0x5020, "", error));
    EXPECT_EQ(error, "File not found : ");
}

// The load takes only entries whose whole name equals the selected one, so the ".old" entry with
// the same start is passed over.
TEST_F(ZQuentaFirmwareTest, PackageImagesAreLoadedByExactlyTheSelectedNames)
{
    const auto processor = makeImage(0x50, 0x21, 64);
    const auto packedProcessor = zipImage(processor);
    const juce::MemoryBlock mainBoard("main board image", 16);
    // A decoy whose name only starts like the selected one must not be taken.
    const auto path = file("package.zip", package({{"quenta_unified_v4.2.zip", packedProcessor},
                                                   {"quenta_unified_v4.2.zip.old", gzipOf(makeImage(1, 2, 3))},
                                                   {"quenta_kt1_v4.1.zfw", mainBoard}}));
    ZQuentaFirmware::Ptr firmware = new ZQuentaFirmware();
    juce::String error;
    ASSERT_TRUE(firmware->zselectFirmwareFiles(0x5021, path, error)) << error;
    // Loaded as type 8, the processor entry is unpacked into the image and the type bytes, and the
    // main-board entry is kept byte for byte.
    ASSERT_TRUE(firmware->zselectFirmwareFilesForFile(0x5021, 8, 0, path));
    EXPECT_EQ(firmware->ZgetFirmwareType(), 8);
    EXPECT_EQ(firmware->ZgetImage(), processor);
    // The unit gets the processor entry as packed.
    EXPECT_EQ(juce::MemoryBlock(firmware->ZgetFirmwareData(), size_t(firmware->ZgetFirmwareSize())), packedProcessor);
    EXPECT_EQ(firmware->ZgetMainBoardImage(), mainBoard);
    EXPECT_EQ(firmware->ZgetTypeByte1(), 0x50);
    EXPECT_EQ(firmware->ZgetTypeByte2(), 0x21);
    EXPECT_TRUE(firmware->ZcheckFirmwareFileType(0x5021, 0, error));

    // Versions that name no entry load nothing.
    ZQuentaFirmware::Ptr unselected = new ZQuentaFirmware();
    // A fresh object has had no selection, so the same package fails to load here.
    EXPECT_FALSE(unselected->zselectFirmwareFilesForFile(0x5021, 8, 0, path));
}

TEST_F(ZQuentaFirmwareTest, PackageLoadsPerBootId)
{
    const auto good = makeImage(0x61, 0x22, 40);
    const auto badCrc = makeImage(0x61, 0x22, 40, 5);
    const juce::MemoryBlock lpc("lpc", 3), bm("bm83", 4);
    struct Case
    {
        const char* what;
        std::uint16_t bootId;
        std::vector<std::pair<juce::String, juce::MemoryBlock>> entries;
        bool loads;
    };
    // 0x6121 needs its third entry while 0x6122 accepts it missing. The CRC of the unpacked
    // processor image is checked for 0x6123 and 0x7106 but not for 0x7103.
    const Case cases[] = {
        {"6122 without its optional third",
         0x6122,
         {{"pergo_v1.zip", gzipOf(good)}, {"pergo_usb_mainboard_v2.zfw", lpc}},
         true},
        {"6122 with third",
         0x6122,
         {{"pergo_v1.zip", gzipOf(good)}, {"pergo_usb_mainboard_v2.zfw", lpc}, {"pergo_usb_lpc_v3.zfw", lpc}},
         true},
        {"6121 without its third", 0x6121, {{"pergo_v1.zip", gzipOf(good)}, {"pergo_bt_mainboard_v2.zfw", lpc}}, false},
        {"6121 whole",
         0x6121,
         {{"pergo_v1.zip", gzipOf(good)}, {"pergo_bt_mainboard_v2.zfw", lpc}, {"bm83_v3.bin", bm}},
         true},
        {"bad CRC", 0x6123, {{"pergo_v1.zip", gzipOf(badCrc)}}, false},
        {"jorra checks the CRC", 0x7106, {{"jorra_v1.zip", gzipOf(badCrc)}}, false},
        {"sulkar skips the CRC", 0x7103, {{"sulkar_v1.zip", gzipOf(badCrc)}}, true},
    };
    for (const auto& c : cases)
    {
        const auto path = file("package.zip", package(c.entries));
        ZQuentaFirmware::Ptr firmware = new ZQuentaFirmware();
        juce::String error;
        // The selection's answer is not checked; the load's answer is, so a selection that lacked
        // an entry shows up as a failed load.
        firmware->zselectFirmwareFiles(c.bootId, path, error);
        EXPECT_EQ(firmware->zselectFirmwareFilesForFile(c.bootId, 4, 0, path), c.loads) << c.what;
    }

    // Sulkar units: type bytes from the boot id, the unpacked image as the data.
    const auto path = file("sulkar.zip", package({{"sulkar_v2.zip", gzipOf(badCrc)}}));
    // The type bytes 0x71 and 0x03 come from boot id 0x7103, although bytes 8 and 9 of the image
    // hold 0x61 and 0x22. Unlike the processor entries above, the data to send is the unpacked
    // image, CRC error included.
    ZQuentaFirmware::Ptr sulkar = new ZQuentaFirmware();
    juce::String error;
    ASSERT_TRUE(sulkar->zselectFirmwareFiles(0x7103, path, error));
    ASSERT_TRUE(sulkar->zselectFirmwareFilesForFile(0x7103, 4, 0, path));
    EXPECT_EQ(sulkar->ZgetTypeByte1(), 0x71);
    EXPECT_EQ(sulkar->ZgetTypeByte2(), 0x03);
    EXPECT_EQ(juce::MemoryBlock(sulkar->ZgetFirmwareData(), size_t(sulkar->ZgetFirmwareSize())), badCrc);
    EXPECT_TRUE(sulkar->ZgetMainBoardImage().isEmpty());

    // 6122 without the optional entry empties a third image left from before.
    const auto withThird = file(
        "with.zip",
        package({{"pergo_v1.zip", gzipOf(good)}, {"pergo_usb_mainboard_v2.zfw", lpc}, {"pergo_usb_lpc_v3.zfw", lpc}}));
    const auto without =
        file("without.zip", package({{"pergo_v1.zip", gzipOf(good)}, {"pergo_usb_mainboard_v2.zfw", lpc}}));
    ZQuentaFirmware::Ptr pergo = new ZQuentaFirmware();
    ASSERT_TRUE(pergo->zselectFirmwareFiles(0x6122, withThird, error));
    ASSERT_TRUE(pergo->zselectFirmwareFilesForFile(0x6122, 4, 0, withThird));
    // After the first package, the third image holds the lpc entry's bytes as stored in the
    // package.
    EXPECT_EQ(pergo->ZgetThirdImage(), lpc);
    ASSERT_TRUE(pergo->zselectFirmwareFiles(0x6122, without, error));
    ASSERT_TRUE(pergo->zselectFirmwareFilesForFile(0x6122, 4, 0, without));
    EXPECT_TRUE(pergo->ZgetThirdImage().isEmpty());
}
