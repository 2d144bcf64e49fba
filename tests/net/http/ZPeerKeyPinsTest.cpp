/*
 * Tests the pin file logic. Parsing keeps only lines that name a peer and give a 64-character hex
 * digest, and formatting then parsing gives the same map back. A check pins an unknown peer,
 * matches a known key and reports a changed one. A file that cannot be written gives zpinFailed
 * with one log line, and a file with bytes that are not text can still be read.
 */
#include "net/http/ZPeerKeyPins.h"

#include "support/ZLogCapture.h"
#include "support/ZTempFolder.h"

#include <gtest/gtest.h>

namespace
{
// Two different 64-character hex digests.
const juce::String keyA = juce::String::repeatedString("ab", 32);
const juce::String keyB = juce::String::repeatedString("01", 32);
} // namespace

TEST(ZPeerKeyPins, ParsesOnlyWellFormedLines)
{
    // The text mixes one comment, two good lines (one padded with spaces and ending in CRLF), a
    // short digest, a line with no digest, a non-hex digest and a blank line. Only the two good
    // lines should survive.
    const juce::String text = "# comment\n"
                              "127.0.0.1:443 " +
                              keyA +
                              "\n"
                              "  key:42   " +
                              keyB.toUpperCase() +
                              "  \r\n"
                              "short 1234\n"
                              "nodigest\n"
                              "bad " +
                              keyA.replace("a", "g") +
                              "\n"
                              "\n";
    const auto pins = ZPeerKeyPins::zparsePins(text);
    ASSERT_EQ(pins.size(), 2u);
    EXPECT_EQ(pins.at("127.0.0.1:443"), keyA);
    EXPECT_EQ(pins.at("key:42"), keyB);
    EXPECT_EQ(ZPeerKeyPins::zparsePins(ZPeerKeyPins::zformatPins(pins)), pins);
}

TEST(ZPeerKeyPins, PinsOnFirstUseAndRefusesAChangedKey)
{
    ZTempFolder temp;
    const juce::File file = temp.zgetChild("PeerKeyPins.txt");
    EXPECT_EQ(ZPeerKeyPins::zcheckPeerKey(file, "key:7", keyA), ZPeerKeyPins::zkeyPinned);
    EXPECT_EQ(ZPeerKeyPins::zcheckPeerKey(file, "key:7", keyA), ZPeerKeyPins::zkeyMatches);
    EXPECT_EQ(ZPeerKeyPins::zcheckPeerKey(file, "key:7", keyB), ZPeerKeyPins::zkeyChanged);
    EXPECT_EQ(ZPeerKeyPins::zcheckPeerKey(file, "10.0.0.2:443", keyB), ZPeerKeyPins::zkeyPinned);
    // Saving pins leaves no temp-named file next to the pin file.
    EXPECT_FALSE(temp.zgetChild("temp_PeerKeyPins.txt").exists());

    // An installer removes the unit's line: its next key is accepted.
    juce::StringArray lines;
    lines.addLines(file.loadFileAsString());
    // This relies on pins being written as the peer, one space, then the digest.
    lines.removeString("key:7 " + keyA);
    file.replaceWithText(lines.joinIntoString("\n"));
    EXPECT_EQ(ZPeerKeyPins::zcheckPeerKey(file, "key:7", keyB), ZPeerKeyPins::zkeyPinned);
    EXPECT_EQ(ZPeerKeyPins::zcheckPeerKey(file, "10.0.0.2:443", keyB), ZPeerKeyPins::zkeyMatches);

    // Each of the two failed writes below should log exactly one message.
    const ZLogCapture log;
    EXPECT_EQ(ZPeerKeyPins::zcheckPeerKey(juce::File(), "key:7", keyA), ZPeerKeyPins::zpinFailed);
    // A regular file sits where a folder is needed, so the pin file cannot be created.
    const juce::File underAFile = temp.zwriteFile("blocker", "x").getChildFile("pins.txt");
    EXPECT_EQ(ZPeerKeyPins::zcheckPeerKey(underAFile, "key:7", keyA), ZPeerKeyPins::zpinFailed);
    EXPECT_EQ(log.zmessages().size(), 2);
}

TEST(ZPeerKeyPins, ReadsAFileWithBytesThatAreNotText)
{
    ZTempFolder temp;
    const juce::File file = temp.zgetChild("PeerKeyPins.txt");
    // The second peer name and the last line hold bytes that are not valid UTF-8. The file must
    // still be read, and the lines that are well formed must still be kept.
    const std::string bytes =
        "key:1 " + keyA.toStdString() + "\nkey:\xd3\xca\x80 " + keyB.toStdString() + "\n\xa0\xff\n";
    file.replaceWithData(bytes.data(), bytes.size());
    const auto pins = ZPeerKeyPins::zreadPinFile(file);
    ASSERT_EQ(pins.size(), 2u);
    EXPECT_EQ(pins.at("key:1"), keyA);
    EXPECT_EQ(ZPeerKeyPins::zcheckPeerKey(file, "key:1", keyA), ZPeerKeyPins::zkeyMatches);
    // A missing file reads as no pins.
    EXPECT_TRUE(ZPeerKeyPins::zreadPinFile(temp.zgetChild("missing.txt")).empty());
}
