/*
 * Checks the hash helpers: a CRC-32 without its final inversion, lower-case MD5 hex digests of
 * bytes, texts and files, and 32- and 64-bit hash codes derived from that hex text. It also checks
 * a file checksum that embeds an MD5 digest in a FILE_HASH field. File cases are written into a
 * ZTempFolder.
 */
#include "foundation/text/Hashes.h"

#include "support/ZTempFolder.h"

#include <gtest/gtest.h>

#include <string>

TEST(Hashes, CrcIsTheUninvertedCrc32)
{
    struct Case
    {
        std::string bytes;
        int length;
        std::uint32_t crc;
    };
    // Each expected value is the CRC register before the final inversion. Empty input, or a length
    // of 0 or below, therefore leaves the initial 0xFFFFFFFF. The single zero byte shows that the
    // length decides what is hashed, not a terminator.
    const Case cases[] = {
        {"123456789", 9, 0x340BC6D9u}, // the complement of the standard check value 0xCBF43926
        {"abc", 3, 0xCADBBE3Du},
        {"", 0, 0xFFFFFFFFu},
        {"abc", 0, 0xFFFFFFFFu},
        {"abc", -1, 0xFFFFFFFFu},
        {std::string(1, '\0'), 1, 0x2DFD1072u},
    };
    // The lookup table is built before any update call.
    zinitCRC32Table();
    for (const auto& c : cases)
        EXPECT_EQ(zupdateCRC32(c.bytes.data(), c.length), c.crc) << c.bytes << " " << c.length;
    // Inverting the result gives back the standard CRC-32 check value.
    EXPECT_EQ(~zupdateCRC32("123456789", 9), 0xCBF43926u);
}

TEST(Hashes, Md5TextIsLowerCaseHex)
{
    struct Case
    {
        std::string bytes;
        const char* md5;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(zgetMD5HexString(c.bytes.data(), c.bytes.size()), c.md5) << c.bytes;
        EXPECT_EQ(zgetTextMD5String(juce::String(c.bytes)), c.md5) << c.bytes;
    }
    // A null pointer with length 0 digests like empty input.
    EXPECT_EQ(zgetMD5HexString(nullptr, 0), "d41d8cd98f00b204e9800998ecf8427e");
    // A text is digested as its UTF-8 bytes.
    const char eAcute[] = "\xc3\xa9";
    EXPECT_EQ(zgetTextMD5String(juce::String::fromUTF8(eAcute)), zgetMD5HexString(eAcute, 2));
}

TEST(Hashes, HashCodesAreTheStringHashesOfTheMd5Text)
{
    const std::string abc = "abc";
    EXPECT_EQ(zhashBytes32(abc.data(), abc.size()), -195536357);
    EXPECT_EQ(zhashBytes64(abc.data(), abc.size()), -8151216275415673461LL);

    const juce::MemoryBlock block(abc.data(), abc.size());
    EXPECT_EQ(zhashBlock32(block), -195536357);
    EXPECT_EQ(zhashBlock64(block), -8151216275415673461LL);

    // The codes are juce's String hashCode and hashCode64 of the MD5 hex text, so they follow the
    // digest rather than the raw bytes.
    const juce::String md5Text = zgetMD5HexString(abc.data(), abc.size());
    EXPECT_EQ(zhashBytes32(abc.data(), abc.size()), md5Text.hashCode());
    EXPECT_EQ(zhashBytes64(abc.data(), abc.size()), md5Text.hashCode64());
}

TEST(Hashes, FileMd5NeedsAReadableNonEmptyFile)
{
    ZTempFolder temp;
    const juce::File content = temp.zwriteFile("content.txt", "abc");
    const juce::File empty = temp.zwriteFile("empty.txt", "");
    struct Case
    {
        juce::String path;
        const char* md5;
    };
    // An empty path, a folder, a missing file and an empty file all give empty text; only a
    // readable file with content yields a digest.
    const Case cases[] = {
        {"", ""},
        {temp.zgetFolder().getFullPathName(), ""},
        {temp.zgetChild("missing.txt").getFullPathName(), ""},
        {empty.getFullPathName(), ""},
        {content.getFullPathName(), "900150983cd24fb0d6963f7d28e17f72"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zgetFileMD5String(c.path), c.md5) << c.path;
}

namespace
{
const juce::String blankField = juce::String::repeatedString(" ", 32);

// Writes the text with the digest of its blank-field form put into the first marker's field.
juce::String withDigest(const juce::String& text)
{
    // Adding 11 skips the nine letters of FILE_HASH, the '=' and the opening quote, so field is
    // the index of the first of the 32 blank characters.
    const int field = text.indexOf("FILE_HASH") + 11;
    // The digest covers the text while the field is still blank. A file passes only if its text,
    // with that field blanked again, hashes to the stored value.
    return text.replaceSection(field, 32, zgetTextMD5String(text));
}
} // namespace

TEST(Hashes, FileChecksumMatchesOnlyTheUntouchedFile)
{
    const juce::String template_ = "<KORVEL FILE_HASH=\"" + blankField + "\">\n<DATA A=\"1\"/>\n</KORVEL>\n";
    const juce::String good = withDigest(template_);
    const int field = good.indexOf("FILE_HASH") + 11;

    // Only the first marker receives the digest. The second marker's "0123" stays ordinary hashed
    // text, and the row expects the file to pass.
    const juce::String twoMarkers = withDigest("FILE_HASH=\"" + blankField + "\" FILE_HASH=\"0123\" tail\n");

    struct Case
    {
        const char* what;
        juce::String text;
        bool valid;
    };
    // Changing the two characters before the digest from =" to =' fails. So do an upper-case copy
    // of the digest and a marker followed by fewer than 32 characters.
    const Case cases[] = {
        {"untouched", good, true},
        {"a byte changed outside the field", good.replace("A=\"1\"", "A=\"2\""), false},
        {"the characters between marker and digest changed", good.replaceSection(field - 2, 2, "=\'"), false},
        {"digest in upper case", good.replaceSection(field, 32, good.substring(field, field + 32).toUpperCase()),
         false},
        {"no marker", good.replace("FILE_HASH", "FILE_HASX"), false},
        {"marker too near the end", "xyz FILE_HASH=\"0123456789abcdef0123456789abcde", false},
        {"second marker hashed as text", twoMarkers, true},
    };
    ZTempFolder temp;
    for (const auto& c : cases)
    {
        const juce::File file = temp.zgetChild("checked.xml");
        ASSERT_TRUE(file.replaceWithText(c.text, false, false, nullptr));
        EXPECT_EQ(zcheckFileChecksum(file), c.valid) << c.what;
    }
    // A missing file, a folder and a default-constructed File all fail the check.
    EXPECT_FALSE(zcheckFileChecksum(temp.zgetChild("missing.xml")));
    EXPECT_FALSE(zcheckFileChecksum(temp.zgetFolder()));
    EXPECT_FALSE(zcheckFileChecksum(juce::File()));
}
