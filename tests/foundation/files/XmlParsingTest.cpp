#include "foundation/files/XmlParsing.h"
#include "support/ZLogCapture.h"
#include "support/ZTempFolder.h"

#include <gtest/gtest.h>

TEST(XmlParsing, OutsideBytesThatAreNotUTF8AreRefusedBeforeParsing)
{
    // A lead byte without its continuation bytes inside an entity that never ends: the
    // framework's parser would step past the end of the text here.
    const char broken[] = "<DEVICE NAME=\"&x\xe0\x41\x41 \"/>";
    ZLogCapture log;
    EXPECT_EQ(zparseXmlBytes(broken, sizeof(broken) - 1, "test"), nullptr);
    EXPECT_EQ(log.zmessages(), juce::StringArray("zparseXmlBytes: test: the text is not valid UTF-8"));

    const char good[] = "<DEVICE NAME=\"Hall \xc3\xa9\"/>";
    const auto element = zparseXmlBytes(good, sizeof(good) - 1, "test");
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->getStringAttribute("NAME"), juce::String::fromUTF8("Hall \xc3\xa9"));
    EXPECT_EQ(zparseXmlBytes(good, 0, "test"), nullptr);
}

TEST(XmlParsing, FilesAreReadThroughTheSameCheck)
{
    ZTempFolder folder;
    const juce::File file = folder.zgetFolder().getChildFile("Broken.xml");
    ASSERT_TRUE(file.replaceWithData("<A B=\"&\xf0\x41\"/>", 10));
    ZLogCapture log;
    EXPECT_EQ(zparseXmlFile(file, "test"), nullptr);
    EXPECT_EQ(log.zmessages().size(), 1);
    const char withMark[] = "\xef\xbb\xbf<A B=\"1\"/>";
    ASSERT_TRUE(file.replaceWithData(withMark, sizeof(withMark) - 1));
    const auto element = zparseXmlFile(file, "test");
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->getStringAttribute("B"), juce::String("1"));
    EXPECT_EQ(zparseXmlFile(folder.zgetFolder().getChildFile("Missing.xml"), "test"), nullptr);
}
