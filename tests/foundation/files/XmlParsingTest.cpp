/*
 * Tests the two XML entry points, one for bytes in memory and one for files. Both check that the
 * text is UTF-8 before handing it to the framework parser, and both log a line naming the caller
 * when they refuse it. A case table shows which byte sequences are parsed and which are refused.
 * The file tests cover UTF-8 and UTF-16 text, a byte-order mark, a missing file and the size
 * limit.
 */
#include "foundation/files/XmlParsing.h"
#include "support/ZLogCapture.h"
#include "support/ZTempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
struct ParseCase
{
    const char* name;
    std::string bytes;
    const char* rootTag; // nullptr: refused
};

// Three bytes that never occur in UTF-8, placed inside a quoted attribute value.
const std::string quoteThenBadBytes = std::string("<R A=\"x") + "\xff\xff\xff" + "\"/>";

// Empty input and text that is not XML are refused as well as broken UTF-8. A leading byte-order
// mark is skipped, so the root is still found.
const ParseCase parseCases[] = {
    {"plain UTF-8", "<R A=\"1\"><C/></R>", "R"},
    {"UTF-8 mark skipped", "\xef\xbb\xbf<R/>", "R"},
    {"two-byte characters", "<R A=\"\xc3\xa9\"/>", "R"},
    {"bad bytes in a quoted value", quoteThenBadBytes, nullptr},
    {"lead byte cut at the end", "<R/>\xe2\x82", nullptr},
    {"lone continuation byte", "<R>\x80</R>", nullptr},
    {"empty", "", nullptr},
    {"not XML", "hello", nullptr},
};
} // namespace

TEST(XmlParsing, ParsesWellFormedTextAndRefusesTheRest)
{
    for (const auto& c : parseCases)
    {
        SCOPED_TRACE(c.name);
        const auto root = zparseXmlBytes(c.bytes.data(), c.bytes.size(), "XmlParsingTest");
        if (c.rootTag == nullptr)
            EXPECT_EQ(root, nullptr);
        else
        {
            ASSERT_NE(root, nullptr);
            EXPECT_EQ(root->getTagName(), c.rootTag);
        }
    }
}

TEST(XmlParsing, ReadsFilesInUTF8AndUTF16)
{
    ZTempFolder folder;
    const juce::File utf8 = folder.zgetFolder().getChildFile("a.xml");
    ASSERT_TRUE(utf8.replaceWithText(juce::String(juce::CharPointer_UTF8("<R A=\"\xc3\xa9\"/>"))));
    auto root = zparseXmlFile(utf8, "XmlParsingTest");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getStringAttribute("A"), juce::String(juce::CharPointer_UTF8("\xc3\xa9")));

    const juce::File utf16 = folder.zgetFolder().getChildFile("b.xml");
    // The text is written as UTF-16 with a byte-order mark, so the file reader has to accept
    // UTF-16, not only UTF-8.
    ASSERT_TRUE(utf16.replaceWithText("<R A=\"1\"/>", true, true));
    root = zparseXmlFile(utf16, "XmlParsingTest");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getIntAttribute("A"), 1);

    // A missing file gives null.
    EXPECT_EQ(zparseXmlFile(folder.zgetFolder().getChildFile("missing.xml"), "XmlParsingTest"), nullptr);
}

TEST(XmlParsing, OutsideBytesThatAreNotUTF8AreRefusedBeforeParsing)
{
    // A lead byte without its continuation bytes inside an entity that never ends: the
    // framework's parser would step past the end of the text here.
    const char broken[] = "<DEVICE NAME=\"&x\xe0\x41\x41 \"/>";
    ZLogCapture log;
    EXPECT_EQ(zparseXmlBytes(broken, sizeof(broken) - 1, "test"), nullptr);
    // A refusal logs exactly one line: the caller name given, then the reason.
    EXPECT_EQ(log.zmessages(), juce::StringArray("test: XML text is not UTF-8, not read"));

    const char good[] = "<DEVICE NAME=\"Hall \xc3\xa9\"/>";
    const auto element = zparseXmlBytes(good, sizeof(good) - 1, "test");
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->getStringAttribute("NAME"), juce::String::fromUTF8("Hall \xc3\xa9"));
    // A length of zero is refused even though the pointer is valid.
    EXPECT_EQ(zparseXmlBytes(good, 0, "test"), nullptr);
}

TEST(XmlParsing, FilesAreReadThroughTheSameCheckAndBounded)
{
    ZTempFolder folder;
    const juce::File file = folder.zgetFolder().getChildFile("Broken.xml");
    // Only 10 bytes are written. The file holds a lead byte followed by an ordinary letter and
    // stops before the element is closed.
    ASSERT_TRUE(file.replaceWithData("<A B=\"&\xf0\x41\"/>", 10));
    ZLogCapture log;
    EXPECT_EQ(zparseXmlFile(file, "test"), nullptr);
    // The file path goes through the same check, with one log line for the refusal.
    EXPECT_EQ(log.zmessages().size(), 1);
    const char withMark[] = "\xef\xbb\xbf<A B=\"1\"/>";
    ASSERT_TRUE(file.replaceWithData(withMark, sizeof(withMark) - 1));
    const auto element = zparseXmlFile(file, "test");
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->getStringAttribute("B"), juce::String("1"));
    EXPECT_EQ(zparseXmlFile(folder.zgetFolder().getChildFile("Missing.xml"), "test"), nullptr);

    // A file one byte larger than zmaxXmlFileSize is refused.
    juce::MemoryBlock huge(static_cast<size_t>(zmaxXmlFileSize) + 1, true);
    ASSERT_TRUE(file.replaceWithData(huge.getData(), huge.getSize()));
    EXPECT_EQ(zparseXmlFile(file, "test"), nullptr);
}
