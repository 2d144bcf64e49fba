/*
 * Exercises ZQuentaRecoveryFirmware and the free functions zgetFirmwareFileID and zfirmwareCRC32.
 * A recovery file starts with a CRC-32 and a two-byte identifier. In the plain form a single image
 * follows; in the structured form a length-prefixed first image, a fixed block of fixedBlockSize
 * bytes and two more length-prefixed images follow. Loaded records are turned into send buffers:
 * the Tolvane buffer takes over the first image, while the Quenta buffer writes recovery.zfw, zips
 * it into recovery.zip in the data folder and uses that archive as the data. The fixture starts
 * each test from fresh settings.
 */
#include "addressing/firmware/ZQuentaRecoveryFirmware.h"
#include "addressing/firmware/FirmwareFiles.h"

#include "firmware/FirmwareTestSupport.h"
#include "foundation/files/ZipArchive.h"
#include "support/ZFreshSettings.h"
#include "support/ZLogCapture.h"

#include <gtest/gtest.h>

using namespace firmware_test;

namespace
{
constexpr int fixedSize = ZQuentaRecoveryFirmware::fixedBlockSize;

// Byte i is seed + 13 * i, wrapped to a byte; seed 1 gives 1, 14, 27 and so on. Parts made with
// different seeds therefore differ, and misplaced bytes show up.
juce::MemoryBlock pattern(int size, int seed)
{
    juce::MemoryBlock block(size_t(size), false);
    for (int i = 0; i < size; ++i)
        static_cast<std::uint8_t*>(block.getData())[i] = std::uint8_t(seed + i * 13);
    return block;
}

// Writes four bytes, big-endian. The cast to int keeps the bit pattern, so 0xFFFFFFFF is written
// as four 0xFF bytes.
void appendLength(juce::MemoryOutputStream& out, std::uint32_t length)
{
    out.writeIntBigEndian(int(length));
}

// CRC-32 (computed by the test's own loop), file identifier, payload.
juce::MemoryBlock recoveryFile(std::uint8_t idHigh, std::uint8_t idLow, const juce::MemoryBlock& payload)
{
    juce::MemoryOutputStream body;
    body.writeByte(char(idHigh));
    body.writeByte(char(idLow));
    body << payload;
    juce::MemoryOutputStream out;
    // The CRC covers everything after itself (the two identifier bytes and the payload), so
    // changing any byte from offset 4 on makes it wrong.
    out.writeIntBigEndian(int(referenceCRC32(body.getData(), body.getDataSize())));
    out << body.getMemoryBlock();
    return out.getMemoryBlock();
}

class ZQuentaRecoveryFirmwareTest : public ZFreshSettingsTest
{
protected:
    // The prepared recovery files are also read from this folder, so the tests expect the
    // fixture's data folder to be the temporary folder.
    juce::File dataFile(const juce::String& name) const { return temp.zgetChild(name); }

    // A structured recovery file with its 32 MiB fixed block left as a hole of a sparse file. cut
    // shortens the file by that many bytes; l2Declared and l3Declared replace the lengths written.
    juce::File structuredFile(const juce::MemoryBlock& first, const juce::MemoryBlock& second,
                              const juce::MemoryBlock& third, int cut = 0, std::int64_t l2Declared = -1,
                              std::int64_t l3Declared = -1)
    {
        const juce::File file = dataFile("structured.zfw");
        file.deleteFile();
        juce::MemoryOutputStream head;
        head.writeIntBigEndian(0); // CRC: the loader does not check it
        head.writeByte(0x61);
        head.writeByte(0x45);
        appendLength(head, std::uint32_t(first.getSize()));
        head << first;
        juce::MemoryOutputStream tail;
        // A negative l2Declared or l3Declared writes the true size. Any other value replaces the
        // size, while the image bytes are still written unchanged.
        appendLength(tail, std::uint32_t(l2Declared < 0 ? second.getSize() : size_t(l2Declared)));
        tail << second;
        appendLength(tail, std::uint32_t(l3Declared < 0 ? third.getSize() : size_t(l3Declared)));
        tail << third;
        {
            juce::FileOutputStream out(file);
            out.write(head.getData(), head.getDataSize());
            out.setPosition(juce::int64(head.getDataSize()) + fixedSize); // leaves the fixed block as a hole
            // cut drops bytes only from the end of the tail, so the head and the fixed block stay
            // whole.
            out.write(tail.getData(), tail.getDataSize() - size_t(cut));
        }
        return file;
    }
};
} // namespace

TEST_F(ZQuentaRecoveryFirmwareTest, FileIdentifierNeedsTheRightCRC)
{
    auto bytes = recoveryFile(0x61, 0x45, pattern(100, 1));
    const auto good = writeFile(temp.zgetFolder(), "good.zfw", bytes);
    EXPECT_EQ(zgetFirmwareFileID(good.getFullPathName()), 0x6145);

    // Offsets 4 and 5 are the identifier, 50 is a payload byte and the last offset is the final
    // payload byte. One flipped bit at any of them breaks the CRC, and the function answers 0.
    for (size_t at : {size_t(4), size_t(5), size_t(50), bytes.getSize() - 1})
    {
        auto changed = bytes;
        static_cast<std::uint8_t*>(changed.getData())[at] ^= 0x01;
        EXPECT_EQ(zgetFirmwareFileID(writeFile(temp.zgetFolder(), "bad.zfw", changed).getFullPathName()), 0) << at;
    }
    // A CRC and an identifier with no payload still check; five bytes hold no identifier.
    EXPECT_EQ(zgetFirmwareFileID(writeFile(temp.zgetFolder(), "six.zfw", recoveryFile(1, 2, {})).getFullPathName()),
              0x0102);
    EXPECT_EQ(
        zgetFirmwareFileID(writeFile(temp.zgetFolder(), "five.zfw", juce::MemoryBlock(5, true)).getFullPathName()), 0);
    EXPECT_EQ(zgetFirmwareFileID(""), 0);
    EXPECT_EQ(zgetFirmwareFileID(temp.zgetFolder().getFullPathName()), 0);
    // "123456789" giving 0xCBF43926 is the standard CRC-32 check value, which ties the program's
    // CRC to the test's own loop.
    EXPECT_EQ(zfirmwareCRC32("123456789", 9), 0xCBF43926u);
}

TEST_F(ZQuentaRecoveryFirmwareTest, PlainFormAndTolvaneBuffer)
{
    const auto payload = pattern(1000, 9);
    const auto path = writeFile(temp.zgetFolder(), "plain.zfw", recoveryFile(0x50, 0x20, payload)).getFullPathName();
    struct Case
    {
        int kind, mode;
    };
    // For these kind and mode pairs, ZloadFile reads the plain form: the payload becomes the first
    // image, and the fixed block and second image stay empty.
    for (const auto& c : {Case{3, 5}, Case{2, 4}, Case{4, 4}})
    {
        ZQuentaRecoveryFirmware::Ptr record = new ZQuentaRecoveryFirmware(c.kind);
        EXPECT_EQ(record->ZgetFirmwareType(), 4);
        ASSERT_TRUE(record->ZloadFile(c.mode, path));
        EXPECT_EQ(record->ZgetFirstImage(), payload);
        EXPECT_TRUE(record->ZgetFixedBlock().isEmpty());
        EXPECT_TRUE(record->ZgetSecondImage().isEmpty());
        EXPECT_EQ(record->ZgetFileIdHigh(), 0x50);
        EXPECT_EQ(record->ZgetFileIdLow(), 0x20);

        // The Tolvane buffer moves the first image into the data to send and leaves the first
        // image empty. A second call therefore finds no image and fails with one log line.
        ASSERT_TRUE(record->ZprepareTolvaneNetworkRecoveryBuffer());
        EXPECT_EQ(juce::MemoryBlock(record->ZgetFirmwareData(), size_t(record->ZgetFirmwareSize())), payload);
        EXPECT_TRUE(record->ZgetFirstImage().isEmpty());
        ZLogCapture log;
        EXPECT_FALSE(record->ZprepareTolvaneNetworkRecoveryBuffer());
        EXPECT_EQ(
            log.zmessages(),
            juce::StringArray("ZQuentaRecoveryFirmware::ZprepareTolvaneNetworkRecoveryBuffer: Invalid data buffer"));
    }
}

TEST_F(ZQuentaRecoveryFirmwareTest, UnusableOrShortFilesAreRefused)
{
    ZQuentaRecoveryFirmware::Ptr record = new ZQuentaRecoveryFirmware(3);
    // An empty path, a folder and a missing file are refused, and five bytes cannot hold both the
    // CRC and the identifier.
    EXPECT_FALSE(record->ZloadFile(4, ""));
    EXPECT_FALSE(record->ZloadFile(4, temp.zgetFolder().getFullPathName()));
    EXPECT_FALSE(record->ZloadFile(4, dataFile("missing").getFullPathName()));
    EXPECT_FALSE(
        record->ZloadFile(5, writeFile(temp.zgetFolder(), "five", juce::MemoryBlock(5, true)).getFullPathName()));
    // Six bytes: a plain file with an empty image; a structured one needs its first length.
    EXPECT_TRUE(record->ZloadFile(5, writeFile(temp.zgetFolder(), "six", recoveryFile(1, 2, {})).getFullPathName()));
    EXPECT_FALSE(record->ZloadFile(4, dataFile("six").getFullPathName()));
}

// With kind 3 and mode 4 the file is read in the structured form. The fixed block comes back at
// its full size even though it was written as a hole, which reads as zeros.
TEST_F(ZQuentaRecoveryFirmwareTest, StructuredFormReadsAllFourParts)
{
    const auto first = pattern(300, 1), second = pattern(3, 2), third = pattern(5, 3);
    const auto file = structuredFile(first, second, third);
    ZQuentaRecoveryFirmware::Ptr record = new ZQuentaRecoveryFirmware(3);
    ASSERT_TRUE(record->ZloadFile(4, file.getFullPathName()));
    EXPECT_EQ(record->ZgetFirstImage(), first);
    EXPECT_EQ(record->ZgetFixedBlock().getSize(), size_t(fixedSize));
    EXPECT_EQ(record->ZgetSecondImage(), second);
    EXPECT_EQ(record->ZgetThirdImage(), third);
    EXPECT_EQ(record->ZgetFileIdHigh(), 0x61);
    EXPECT_EQ(record->ZgetFileIdLow(), 0x45);
}

TEST_F(ZQuentaRecoveryFirmwareTest, StructuredFilesCutShortOrOverlongAreRefused)
{
    const auto first = pattern(30, 1), second = pattern(3, 2), third = pattern(5, 3);
    struct Case
    {
        const char* what;
        int cut;
        std::int64_t l2, l3;
        bool logs;
    };
    // The tail holds 4 + 3 + 4 + 5 = 16 bytes. Cutting 2 ends inside the third image; cutting 11
    // (the third image, its length and 2 bytes of the second) ends inside the second; cutting 7
    // ends inside the third length. Declared lengths of 0x7FFFFFF0 or 0xFFFFFFFF run past the end
    // of the file.
    const Case cases[] = {
        {"ends inside the third image", 2, -1, -1, true},
        {"ends inside the second image", 5 + 4 + 2, -1, -1, true},
        {"ends inside the third length", 5 + 2, -1, -1, true},
        {"second length past the end", 0, 0x7FFFFFF0, -1, true},
        {"third length past the end", 0, -1, 0xFFFFFFFF, true},
    };
    for (const auto& c : cases)
    {
        const auto file = structuredFile(first, second, third, c.cut, c.l2, c.l3);
        ZQuentaRecoveryFirmware::Ptr record = new ZQuentaRecoveryFirmware(3);
        ZLogCapture log;
        EXPECT_FALSE(record->ZloadFile(4, file.getFullPathName())) << c.what;
        EXPECT_EQ(log.zmessages().size(), c.logs ? 1 : 0) << c.what;
        if (c.logs)
        {
            // The single log line ends with the file's name.
            EXPECT_TRUE(log.zmessages()[0].endsWith("structured.zfw")) << log.zmessages()[0];
        }
        // Nothing of a refused file is kept.
        EXPECT_TRUE(record->ZgetFirstImage().isEmpty()) << c.what;
        EXPECT_TRUE(record->ZgetFixedBlock().isEmpty()) << c.what;
    }

    // A first length beyond the file is refused before the fixed block is allocated.
    juce::MemoryOutputStream out;
    // The first length of 100 matches the 100 bytes that follow, but the file ends there, so the
    // fixed block lies wholly beyond the end. The load fails with one log line and keeps no first
    // image.
    out.writeIntBigEndian(0);
    out.writeShortBigEndian(0x6145);
    out.writeIntBigEndian(100);
    out << pattern(100, 4);
    ZQuentaRecoveryFirmware::Ptr record = new ZQuentaRecoveryFirmware(3);
    ZLogCapture log;
    EXPECT_FALSE(
        record->ZloadFile(4, writeFile(temp.zgetFolder(), "short.zfw", out.getMemoryBlock()).getFullPathName()));
    EXPECT_EQ(log.zmessages().size(), 1);
    EXPECT_TRUE(record->ZgetFirstImage().isEmpty());
}

TEST_F(ZQuentaRecoveryFirmwareTest, NetworkRecoveryPackageLayout)
{
    ZQuentaRecoveryFirmware::Ptr record = new ZQuentaRecoveryFirmware(3);
    ASSERT_TRUE(record->ZloadFile(4, structuredFile(pattern(10, 1), pattern(3, 2), pattern(5, 3)).getFullPathName()));
    ASSERT_TRUE(record->ZprepareQuentaNetworkRecoveryBuffer());

    juce::MemoryBlock zfw;
    ASSERT_TRUE(dataFile("recovery.zfw").loadFileAsData(zfw));
    // recovery.zfw is 24 bytes: the CRC, a big-endian word pinned as 0x10, the second length 3 at
    // offset 8, the second image at 12, the third length at 15 and the third image at 19. Neither
    // the first image nor the fixed block is in it, and the CRC covers bytes 4 to 23.
    ASSERT_EQ(zfw.getSize(), 24u);
    const auto* b = static_cast<const std::uint8_t*>(zfw.getData());
    const std::uint8_t lengths[] = {0, 0, 0, 0x10, 0, 0, 0, 3};
    EXPECT_EQ(juce::MemoryBlock(b + 4, 8), juce::MemoryBlock(lengths, 8));
    EXPECT_EQ(juce::MemoryBlock(b + 12, 3), pattern(3, 2));
    EXPECT_EQ(juce::ByteOrder::bigEndianInt(b + 15), 5u);
    EXPECT_EQ(juce::MemoryBlock(b + 19, 5), pattern(5, 3));
    EXPECT_EQ(juce::ByteOrder::bigEndianInt(b), referenceCRC32(b + 4, 20));

    // The bytes to send are "recovery.zip", which holds "recovery.zfw" under its plain name.
    juce::MemoryBlock zip;
    ASSERT_TRUE(dataFile("recovery.zip").loadFileAsData(zip));
    EXPECT_EQ(juce::MemoryBlock(record->ZgetFirmwareData(), size_t(record->ZgetFirmwareSize())), zip);
    EXPECT_EQ(zlistZipEntryNames(dataFile("recovery.zip").getFullPathName()), juce::StringArray("recovery.zfw"));
    juce::MemoryBlock entry;
    ASSERT_TRUE(zreadZipEntry(zip.getData(), zip.getSize(), "recovery.zfw", entry));
    EXPECT_EQ(entry, zfw);
    // The temporary files used while building the package are gone afterwards.
    EXPECT_FALSE(dataFile("temp_recovery.zfw").exists());
    EXPECT_FALSE(dataFile("temp_recovery.zip").exists());
}

TEST_F(ZQuentaRecoveryFirmwareTest, FailedWritesLeaveNoRecoveryFile)
{
    // Each run puts a folder in place of one of the two temporary files, so writing that file
    // fails.
    for (const char* blocker : {"temp_recovery.zfw", "temp_recovery.zip"})
    {
        ZQuentaRecoveryFirmware::Ptr record = new ZQuentaRecoveryFirmware(3);
        ASSERT_TRUE(
            record->ZloadFile(4, structuredFile(pattern(10, 1), pattern(3, 2), pattern(5, 3)).getFullPathName()));
        ZLogCapture log; // its own folder becomes the data folder
        const juce::File folder(zgetSystemSettings().dataFolder);
        // Old files from an earlier build must go, and a folder in the temporary file's place makes the
        // write fail.
        writeFile(folder, "recovery.zfw", juce::MemoryBlock("old", 3));
        writeFile(folder, "recovery.zip", juce::MemoryBlock("old", 3));
        ASSERT_TRUE(folder.getChildFile(blocker).getChildFile("in the way").create());
        // The refused build leaves neither output file and no data to send (size 0), and logs
        // exactly one line.
        EXPECT_FALSE(record->ZprepareQuentaNetworkRecoveryBuffer()) << blocker;
        EXPECT_FALSE(folder.getChildFile("recovery.zfw").exists()) << blocker;
        EXPECT_FALSE(folder.getChildFile("recovery.zip").exists()) << blocker;
        EXPECT_EQ(record->ZgetFirmwareSize(), 0);
        EXPECT_EQ(log.zmessages().size(), 1);
    }
}

TEST_F(ZQuentaRecoveryFirmwareTest, MissingImagesRefuseTheNetworkPackage)
{
    // With nothing loaded, the Quenta buffer fails at once with a log line and writes no archive.
    ZQuentaRecoveryFirmware::Ptr record = new ZQuentaRecoveryFirmware(3);
    ZLogCapture log;
    EXPECT_FALSE(record->ZprepareQuentaNetworkRecoveryBuffer());
    EXPECT_EQ(log.zmessages(),
              juce::StringArray("ZQuentaRecoveryFirmware::ZprepareQuentaNetworkRecoveryBuffer: Invalid data buffer"));
    EXPECT_FALSE(dataFile("recovery.zip").exists());
}

TEST_F(ZQuentaRecoveryFirmwareTest, RanvelBootIdPatchAtTheEndOfItsBlock)
{
    const int offset = ZQuentaRecoveryFirmware::ranvelBootIdOffset;
    struct Case
    {
        int imageSize;
        bool patched;
    };
    // The patch needs at least ranvelBootIdOffset + 2 bytes in the first image. With offset or
    // offset + 1 bytes it refuses and logs; with offset + 2 bytes or more it writes.
    for (const auto& c :
         {Case{offset, false}, Case{offset + 1, false}, Case{offset + 2, true}, Case{offset + 100, true}})
    {
        const auto path = writeFile(temp.zgetFolder(), "ranvel.zfw", recoveryFile(0x61, 0x20, pattern(c.imageSize, 0)))
                              .getFullPathName();
        ZQuentaRecoveryFirmware::Ptr record = new ZQuentaRecoveryFirmware(4);
        ASSERT_TRUE(record->ZloadFile(4, path));
        ZLogCapture log;
        EXPECT_EQ(record->ZreplaceRanvelFirmwareInfo(0x6123), c.patched) << c.imageSize;
        const auto* b = static_cast<const std::uint8_t*>(record->ZgetFirstImage().getData());
        if (c.patched)
        {
            // The boot id is written low byte first, so 0x6123 becomes 0x23 followed by 0x61.
            EXPECT_EQ(b[offset], 0x23);
            EXPECT_EQ(b[offset + 1], 0x61);
            EXPECT_TRUE(log.zmessages().isEmpty());
        }
        else
        {
            // A refused patch leaves the image byte for byte as it was loaded.
            EXPECT_EQ(record->ZgetFirstImage(), pattern(c.imageSize, 0));
            EXPECT_EQ(log.zmessages(), juce::StringArray("ZQuentaRecoveryFirmware::ZreplaceRanvelFirmwareInfo: Invalid "
                                                         "data buffer : BootID segment not exists"));
        }
    }
}
