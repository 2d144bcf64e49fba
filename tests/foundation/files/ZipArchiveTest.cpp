/*
 * Tests the archive helpers on archives built in memory with the framework's zip builder. The
 * helpers check validity, unpack the first entry, read an entry by exact name, list the entry
 * names of an archive file and create a one-entry archive. Damaged archives are made by rewriting
 * the sizes the central directory declares, and spoiled gzip streams by flipping bytes of their
 * trailer. Every failure case also checks that the caller's block keeps its earlier bytes.
 */
#include "foundation/files/ZipArchive.h"

#include "support/ZTempFolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
struct Entry
{
    juce::String name;
    juce::String content;
};

// An archive in memory, its entries stored (level 0) or deflated (level 9).
juce::MemoryBlock makeZip(const std::vector<Entry>& entries, int level)
{
    juce::ZipFile::Builder builder;
    for (const auto& e : entries)
        builder.addEntry(new juce::MemoryInputStream(e.content.toRawUTF8(), e.content.getNumBytesAsUTF8(), true), level,
                         e.name, juce::Time());
    juce::MemoryOutputStream out;
    builder.writeToStream(out, nullptr);
    return out.getMemoryBlock();
}

juce::MemoryBlock blockOf(const char* text)
{
    // The block holds the text's bytes without a terminator, so toString gives back just those
    // characters.
    return juce::MemoryBlock(text, std::strlen(text));
}

// Changes the sizes that the central directory declares for the first entry, as a damaged or
// cut-short archive would.
void declareFirstEntrySizes(juce::MemoryBlock& zip, std::uint32_t compressedSize, std::uint32_t uncompressedSize)
{
    auto* bytes = static_cast<std::uint8_t*>(zip.getData());
    // Stores a 32-bit value lowest byte first, the little-endian layout of zip fields.
    const auto put = [](std::uint8_t* at, std::uint32_t value)
    {
        for (int b = 0; b < 4; ++b)
            at[b] = std::uint8_t(value >> (8 * b));
    };
    // Scans for the central directory header signature and stops 46 bytes before the end, the
    // fixed size of that header. The size fields at offsets 20 and 24 therefore always lie inside
    // the block, and only the first header is changed.
    for (size_t i = 0; i + 46 <= zip.getSize(); ++i)
        if (bytes[i] == 0x50 && bytes[i + 1] == 0x4b && bytes[i + 2] == 0x01 && bytes[i + 3] == 0x02)
        {
            put(bytes + i + 20, compressedSize);
            put(bytes + i + 24, uncompressedSize);
            return;
        }
    // Reached only when no header was found. The test fails rather than running on an unchanged
    // archive.
    FAIL() << "no central directory";
}

// Reads back the first entry's compressed size, so a caller can keep it while changing only the
// uncompressed size. Returns 0 when no header is found.
std::uint32_t declaredCompressedSize(const juce::MemoryBlock& zip)
{
    const auto* bytes = static_cast<const std::uint8_t*>(zip.getData());
    for (size_t i = 0; i + 46 <= zip.getSize(); ++i)
        if (bytes[i] == 0x50 && bytes[i + 1] == 0x4b && bytes[i + 2] == 0x01 && bytes[i + 3] == 0x02)
            return juce::ByteOrder::littleEndianInt(bytes + i + 20);
    return 0;
}
} // namespace

TEST(ZipArchive, ReadsEntriesIntoTheBlock)
{
    const juce::String big = juce::String::repeatedString("firmware ", 5000);
    // Level 0 stores the data and level 9 deflates it, so both ways of reading an entry are
    // covered.
    for (int level : {0, 9})
    {
        const auto zip = makeZip({{"image.bin", big}, {"notes.txt", "hello"}}, level);
        SCOPED_TRACE(level);
        EXPECT_TRUE(zisValidZipData(zip.getData(), zip.getSize()));

        juce::MemoryBlock first;
        // The first entry, the large image, is the one zdecompressData unpacks.
        ASSERT_TRUE(zdecompressData(zip.getData(), zip.getSize(), first));
        EXPECT_EQ(first.toString(), big);

        struct Case
        {
            const char* name;
            bool found;
        };
        // Names must match exactly: case matters, a name without its extension is not found, and
        // an empty name finds nothing. On a miss the block keeps "old".
        const Case cases[] = {{"notes.txt", true}, {"NOTES.TXT", false}, {"notes", false}, {"", false}};
        for (const auto& c : cases)
        {
            juce::MemoryBlock block = blockOf("old");
            EXPECT_EQ(zreadZipEntry(zip.getData(), zip.getSize(), c.name, block), c.found) << c.name;
            EXPECT_EQ(block.toString(), c.found ? "hello" : "old") << c.name;
        }
    }
}

TEST(ZipArchive, ABlockIsEnlargedButNeverShrunk)
{
    const auto zip = makeZip({{"a.txt", "abc"}}, 9);
    juce::MemoryBlock larger = blockOf("0123456");
    // The block is written from its start and grown when needed but never cut. "0123456" receives
    // "abc" and keeps "3456", while "z" grows to three bytes.
    ASSERT_TRUE(zdecompressData(zip.getData(), zip.getSize(), larger));
    EXPECT_EQ(larger.toString(), "abc3456");

    juce::MemoryBlock smaller = blockOf("z");
    ASSERT_TRUE(zdecompressData(zip.getData(), zip.getSize(), smaller));
    EXPECT_EQ(smaller.toString(), "abc");
}

// A failure leaves the caller's block exactly as it was.
TEST(ZipArchive, FailuresLeaveTheBlockUntouched)
{
    // Each declares more data than the archive holds; the tail of an archive (central directory and
    // end record) is shorter than the 100 bytes claimed in excess.
    const juce::String content = juce::String::repeatedString("0123456789abcdef", 4000);
    auto storedCut = makeZip({{"image.bin", content}}, 0);
    // The 64000 bytes of content are declared as 64100 in both sizes, so reading them would run
    // past the end of the archive.
    declareFirstEntrySizes(storedCut, 64000 + 100, 64000 + 100);
    auto deflatedCut = makeZip({{"image.bin", content}}, 9);
    // Keeps the real compressed size but claims 100 bytes more output than deflating yields.
    declareFirstEntrySizes(deflatedCut, declaredCompressedSize(deflatedCut), 64000 + 100);
    auto hugeDeclared = makeZip({{"image.bin", "abc"}}, 0);
    // Three stored bytes are declared to unpack to nearly 4 GiB. The call must fail and leave the
    // block as it was.
    declareFirstEntrySizes(hugeDeclared, 3, 0xFFFFFFF0u);

    struct Case
    {
        const char* what;
        juce::MemoryBlock zip;
    };
    // An empty first entry also fails even though b.txt follows it, because only the first entry
    // is unpacked.
    const Case cases[] = {
        {"first entry empty", makeZip({{"empty.bin", ""}, {"b.txt", "b"}}, 9)},
        {"no archive", blockOf("this is no zip archive at all")},
        {"archive without entries", makeZip({}, 0)},
        {"stored data cut short", storedCut},
        {"deflated data shorter than declared", deflatedCut},
        {"implausible declared size", hugeDeclared},
    };
    for (const auto& c : cases)
    {
        juce::MemoryBlock block = blockOf("keep me");
        EXPECT_FALSE(zdecompressData(c.zip.getData(), c.zip.getSize(), block)) << c.what;
        EXPECT_EQ(block.toString(), "keep me") << c.what;
    }
    juce::MemoryBlock block = blockOf("keep me");
    EXPECT_FALSE(zdecompressData(nullptr, 0, block));
    EXPECT_FALSE(zisValidZipData(nullptr, 0));
    // Two bytes are too short to be an archive, and an archive without entries is not valid.
    EXPECT_FALSE(zisValidZipData("PK", 2));
    const auto empty = makeZip({}, 0);
    EXPECT_FALSE(zisValidZipData(empty.getData(), empty.getSize()));
}

TEST(ZipArchive, ListsEntryNamesOfArchiveFiles)
{
    ZTempFolder temp;
    // Names come back in archive order, not sorted, and a name keeps its folder part.
    const auto zip = makeZip({{"b.txt", "1"}, {"a/c.txt", "2"}, {"a.txt", "3"}}, 9);
    const juce::File zipFile = temp.zgetChild("pack.zip");
    ASSERT_TRUE(zipFile.replaceWithData(zip.getData(), zip.getSize()));
    const juce::File notZip = temp.zwriteFile("plain.txt", "not a zip");

    struct Case
    {
        juce::String path;
        juce::StringArray names;
    };
    // Any path that is not a readable archive gives an empty list: a plain file, a folder, a
    // missing file or an empty path.
    const Case cases[] = {
        {zipFile.getFullPathName(), {"b.txt", "a/c.txt", "a.txt"}},
        {notZip.getFullPathName(), {}},
        {temp.zgetFolder().getFullPathName(), {}},
        {temp.zgetChild("missing.zip").getFullPathName(), {}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zlistZipEntryNames(c.path), c.names) << c.path;
}

TEST(ZipArchive, CreatesAnArchiveNamedAfterTheFileItself)
{
    ZTempFolder temp;
    const juce::File plain = temp.zwriteFile("sub/firmware.bin", "payload");
    // A name written with a backslash, as a path from another platform would carry.
    const juce::File backslashed = temp.zwriteFile("dir\\image.bin", "other");

    struct Case
    {
        juce::File file;
        const char* entryName;
        const char* content;
    };
    // The entry is named after the file alone, without its folders. A backslash also counts as a
    // separator, so "dir\\image.bin" is stored as image.bin.
    const Case cases[] = {{plain, "firmware.bin", "payload"}, {backslashed, "image.bin", "other"}};
    for (const auto& c : cases)
    {
        // Both cases write to the same archive path, so the second case also replaces an existing
        // archive.
        const juce::File zipFile = temp.zgetChild("out.zip");
        ASSERT_TRUE(zcreateZipWithFile(zipFile.getFullPathName(), c.file.getFullPathName()));
        EXPECT_EQ(zlistZipEntryNames(zipFile.getFullPathName()), juce::StringArray(c.entryName));

        juce::MemoryBlock zip;
        ASSERT_TRUE(zipFile.loadFileAsData(zip));
        juce::MemoryBlock content;
        ASSERT_TRUE(zreadZipEntry(zip.getData(), zip.getSize(), c.entryName, content));
        EXPECT_EQ(content.toString(), c.content);
    }
}

TEST(ZipArchive, CreatingReplacesAnOlderArchive)
{
    ZTempFolder temp;
    const juce::File zipFile = temp.zgetChild("out.zip");
    const auto older = makeZip({{"old1.txt", "x"}, {"old2.txt", "y"}}, 0);
    ASSERT_TRUE(zipFile.replaceWithData(older.getData(), older.getSize()));
    const juce::File file = temp.zwriteFile("new.txt", "fresh");

    ASSERT_TRUE(zcreateZipWithFile(zipFile.getFullPathName(), file.getFullPathName()));
    // Creating replaces the whole archive: the two older entries are gone and only new.txt
    // remains.
    EXPECT_EQ(zlistZipEntryNames(zipFile.getFullPathName()), juce::StringArray("new.txt"));

    juce::MemoryBlock zip;
    ASSERT_TRUE(zipFile.loadFileAsData(zip));
    juce::MemoryBlock content;
    ASSERT_TRUE(zdecompressData(zip.getData(), zip.getSize(), content));
    EXPECT_EQ(content.toString(), "fresh");

    // Nothing to pack: false, and the archive stays.
    EXPECT_FALSE(zcreateZipWithFile(zipFile.getFullPathName(), temp.zgetChild("missing.txt").getFullPathName()));
    // A folder and an empty path are refused just like a missing file.
    EXPECT_FALSE(zcreateZipWithFile(zipFile.getFullPathName(), temp.zgetFolder().getFullPathName()));
    EXPECT_FALSE(zcreateZipWithFile(zipFile.getFullPathName(), ""));
    EXPECT_EQ(zlistZipEntryNames(zipFile.getFullPathName()), juce::StringArray("new.txt"));
}

TEST(ZipArchive, GzipStreamsUnpackOnlyWhenTheirTrailerMatches)
{
    juce::MemoryBlock original;
    for (int i = 0; i < 5000; ++i)
        original.append("gzip test data ", 15);
    juce::MemoryOutputStream out;
    {
        // The compressor completes its stream, trailer included, when it is destroyed at the end
        // of this block, before out's data is taken.
        juce::GZIPCompressorOutputStream gz(out, 9, 15 + 16); // the gzip wrapper
        gz.write(original.getData(), original.getSize());
    }
    const juce::MemoryBlock gzip = out.getMemoryBlock();
    juce::MemoryBlock unpacked;
    ASSERT_TRUE(zdecompressData(gzip.getData(), gzip.getSize(), unpacked));
    EXPECT_EQ(unpacked, original);

    juce::MemoryBlock badCrc = gzip, badSize = gzip, cut = gzip;
    // The gzip trailer is the CRC-32 of the data followed by its length, four bytes each. These
    // flips spoil one or the other, and cut drops the trailer along with part of the data.
    static_cast<std::uint8_t*>(badCrc.getData())[gzip.getSize() - 8] ^= 1;
    static_cast<std::uint8_t*>(badSize.getData())[gzip.getSize() - 4] ^= 1;
    cut.setSize(gzip.getSize() - 20);
    for (const auto* spoiled : {&badCrc, &badSize, &cut})
    {
        juce::MemoryBlock block = blockOf("keep me");
        // Each spoiled stream must fail and leave the block's text as it was.
        EXPECT_FALSE(zdecompressData(spoiled->getData(), spoiled->getSize(), block));
        EXPECT_EQ(block.toString(), "keep me");
    }
}
