/*
 * Tests writing and reading the XML header element that opens the application's files, with the
 * edition taken from the edition tables. It also covers escaping of attribute text and the UTF-8
 * check that guards parsing. The writer's output is compared byte for byte, and a stream that
 * refuses writes shows that the writer stops at the first failure. A case table of file contents
 * gives the type, application, version and edition the reader must report. A round trip ties
 * writer and reader together, and broken byte sequences show that the reader and both parse
 * functions refuse text that is not UTF-8.
 */
#include "foundation/files/XmlFileHeader.h"
#include "foundation/files/XmlParsing.h"
#include "foundation/settings/ZEditionTables.h"
#include "support/ZFailingOutputStream.h"
#include "support/ZTempFolder.h"

#include <gtest/gtest.h>

namespace
{
// The writer's output for type 4 under edition nine. The header element is already closed here, so
// the footer only adds the root's closing tag, and the finished text ends in both closing tags.
const char* const headerOfKind4 = "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n"
                                  "<KORVEL>\n"
                                  "  <KORVEL_HEADER XML_TYPE=\"4\" XML_CONSOLE_APP=\"QuentaConsole\" "
                                  "XML_APP_VERSION=\"4.11.1\" XML_OEM_ID=\"9\"></KORVEL_HEADER>";
} // namespace

TEST(XmlFileHeader, WritesTheHeaderAndFooterByteForByte)
{
    // The expected texts rely on this edition giving XML_OEM_ID 9.
    zselectEditionNine();
    juce::MemoryOutputStream out;
    ASSERT_TRUE(zwriteXMLFileHeader(out, 4));
    EXPECT_EQ(out.toString(), juce::String(headerOfKind4));
    ASSERT_TRUE(zwriteXMLFileFooter(out));
    EXPECT_TRUE(out.toString().endsWith("</KORVEL_HEADER></KORVEL>"));
    // Line ends are bare newlines, and the edition is written only as an id, never as a name
    // attribute.
    EXPECT_FALSE(out.toString().contains("\r"));
    EXPECT_FALSE(out.toString().contains("XML_OEM="));

    juce::MemoryOutputStream other;
    ASSERT_TRUE(zwriteXMLFileHeader(other, 15));
    // The type number is written as given, with no check against known kinds.
    EXPECT_TRUE(other.toString().contains(" XML_TYPE=\"15\" "));
}

TEST(XmlFileHeader, StopsAtTheFirstRefusedWrite)
{
    zselectEditionNine();
    // The stream accepts two writes and refuses the third. The header therefore gives up after
    // three attempts, with only the declaration line and the root tag written.
    ZFailingOutputStream out(2);
    EXPECT_FALSE(zwriteXMLFileHeader(out, 4));
    EXPECT_EQ(out.attempts, 3);
    EXPECT_EQ(out.toString(), juce::String("<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<KORVEL>\n"));

    ZFailingOutputStream footer(0);
    // With no write allowed, the footer fails at its first write.
    EXPECT_FALSE(zwriteXMLFileFooter(footer));
}

TEST(XmlFileHeader, EscapesTheFiveSpecialCharacters)
{
    // Each of the five characters becomes its entity. An existing entity is escaped again because
    // its ampersand is escaped.
    EXPECT_EQ(zescapeXMLString("a&b<c>d\"e'f"), juce::String("a&amp;b&lt;c&gt;d&quot;e&apos;f"));
    EXPECT_EQ(zescapeXMLString("&amp;"), juce::String("&amp;amp;"));
    EXPECT_EQ(zescapeXMLString("plain text"), juce::String("plain text"));
    // Multi-byte characters pass through unchanged while the special characters between them are
    // escaped.
    EXPECT_EQ(zescapeXMLString(juce::String(juce::CharPointer_UTF8("\xc3\xa4&\"\xe2\x82\xac"))),
              juce::String(juce::CharPointer_UTF8("\xc3\xa4&amp;&quot;\xe2\x82\xac")));
}

TEST(XmlFileHeader, EscapingTextFromBytesThatAreNotUtf8LeavesNoSpecialCharacter)
{
    // A lead byte without its continuation bytes, as a damaged file or a device may send.
    const char bytes[] = "a\xf4l &b \"q\" <c>\xe2\x82 'd'";
    const juce::String text = juce::String::fromUTF8(bytes, static_cast<int>(sizeof(bytes) - 1));
    const juce::String escaped = zescapeXMLString(text);
    // Whatever the decoder makes of the broken sequence, the escaped text must hold no quote or
    // angle bracket. Only then can it sit inside a double-quoted attribute and parse as exactly
    // one attribute.
    for (const char* special : {"\"", "'", "<", ">"})
        EXPECT_FALSE(escaped.contains(special)) << escaped;
    const auto element = juce::parseXML("<E A=\"" + escaped + "\"/>");
    ASSERT_NE(element, nullptr) << escaped;
    EXPECT_EQ(element->getNumAttributes(), 1);
}

TEST(XmlFileHeader, ReadsTheHeadersOfFiles)
{
    struct Case
    {
        const char* name;
        const char* content; // null: no file
        int type;
        const char* app;
        const char* version;
        int edition; // -1: outputs untouched
    };
    // Only a root named exactly KORVEL with a KORVEL_HEADER child is read, and anything else gives
    // 0 with the outputs untouched. An application name other than QuentaConsole, compared with
    // case, or Palimar, or none, turns the type into 99. A known edition name wins over
    // XML_OEM_ID, and a blank name maps to 11. Missing attributes give 0 or empty text, so "no
    // type" returns 0 yet still sets the outputs.
    const Case cases[] = {
        {"own file",
         "<KORVEL><KORVEL_HEADER XML_TYPE=\"4\" XML_CONSOLE_APP=\"QuentaConsole\" XML_APP_VERSION=\"4.11.1\" "
         "XML_OEM_ID=\"9\"/><BODY/></KORVEL>",
         4, "QuentaConsole", "4.11.1", 9},
        {"earlier application", "<KORVEL><KORVEL_HEADER XML_TYPE=\"4\" XML_CONSOLE_APP=\"Palimar\"/></KORVEL>", 4,
         "Palimar", "", 0},
        {"no application named", "<KORVEL><KORVEL_HEADER XML_TYPE=\"1\" XML_MOD_TIME=\"x\"/></KORVEL>", 1, "", "", 0},
        {"application in lower case",
         "<KORVEL><KORVEL_HEADER XML_TYPE=\"4\" XML_CONSOLE_APP=\"quentaconsole\"/></KORVEL>", 99, "quentaconsole", "",
         0},
        {"another application", "<KORVEL><KORVEL_HEADER XML_TYPE=\"4\" XML_CONSOLE_APP=\"Other\"/></KORVEL>", 99,
         "Other", "", 0},
        {"edition by name", "<KORVEL><KORVEL_HEADER XML_TYPE=\"4\" XML_OEM=\"Pendro\" XML_OEM_ID=\"7\"/></KORVEL>", 4,
         "", "", 3},
        {"unknown edition name", "<KORVEL><KORVEL_HEADER XML_TYPE=\"4\" XML_OEM=\"Nobody\" XML_OEM_ID=\"7\"/></KORVEL>",
         4, "", "", 7},
        {"empty edition name", "<KORVEL><KORVEL_HEADER XML_TYPE=\"4\" XML_OEM=\"\" XML_OEM_ID=\"8\"/></KORVEL>", 4, "",
         "", 8},
        {"blank brand of edition 11", "<KORVEL><KORVEL_HEADER XML_TYPE=\"4\" XML_OEM=\" \"/></KORVEL>", 4, "", "", 11},
        {"no type", "<KORVEL><KORVEL_HEADER XML_CONSOLE_APP=\"QuentaConsole\"/></KORVEL>", 0, "QuentaConsole", "", 0},
        {"attributes in any order",
         "<KORVEL><KORVEL_HEADER XML_OEM_ID=\"2\" XML_APP_VERSION=\"1.0\" XML_TYPE=\"12\"/></KORVEL>", 12, "", "1.0",
         2},
        {"other root", "<SETTINGS><KORVEL_HEADER XML_TYPE=\"4\"/></SETTINGS>", 0, "", "", -1},
        {"root in lower case", "<korvel><KORVEL_HEADER XML_TYPE=\"4\"/></korvel>", 0, "", "", -1},
        {"no header", "<KORVEL><BODY XML_TYPE=\"4\"/></KORVEL>", 0, "", "", -1},
        {"not XML", "this is not a document", 0, "", "", -1},
        {"missing file", nullptr, 0, "", "", -1},
    };

    ZTempFolder temp;
    for (const auto& c : cases)
    {
        // Null content writes no file, so the reader is given a path that does not exist.
        const juce::File file = c.content != nullptr ? temp.zwriteFile(juce::String(c.name) + ".xml", c.content)
                                                     : temp.zgetChild("missing.xml");
        // Marker values let the failure cases prove that nothing was written, as distinct from
        // cases that set empty text or edition 0.
        juce::String app = "untouched", version = "untouched";
        int edition = -1;
        EXPECT_EQ(zreadXMLFileHeader(file, app, version, edition), c.type) << c.name;
        if (c.edition < 0)
        {
            EXPECT_EQ(app, juce::String("untouched")) << c.name;
            EXPECT_EQ(edition, -1) << c.name;
            continue;
        }
        EXPECT_EQ(app, juce::String(c.app)) << c.name;
        EXPECT_EQ(version, juce::String(c.version)) << c.name;
        EXPECT_EQ(edition, c.edition) << c.name;
    }

    juce::String app, version;
    int edition = 0;
    // A default-constructed file and a folder both read as type 0.
    EXPECT_EQ(zreadXMLFileHeader(juce::File(), app, version, edition), 0);
    EXPECT_EQ(zreadXMLFileHeader(temp.zgetFolder(), app, version, edition), 0);
}

TEST(XmlFileHeader, ReadsWhatTheWriterWrites)
{
    zselectEditionNine();
    ZTempFolder temp;
    const juce::File file = temp.zgetChild("Written.xml");
    {
        // The stream is destroyed at the end of this block, which writes its data to the file
        // before the reader opens it.
        juce::FileOutputStream out(file);
        ASSERT_TRUE(zwriteXMLFileHeader(out, 6));
        ASSERT_TRUE(out.writeText("\n<MINI_PANEL/>\n", false, false, nullptr));
        ASSERT_TRUE(zwriteXMLFileFooter(out));
    }
    juce::String app, version;
    int edition = 0;
    // The type, application, version and edition written by the header come back unchanged. The
    // body element between header and footer does not disturb reading.
    EXPECT_EQ(zreadXMLFileHeader(file, app, version, edition), 6);
    EXPECT_EQ(app, juce::String("QuentaConsole"));
    EXPECT_EQ(version, juce::String("4.11.1"));
    EXPECT_EQ(edition, 9);
}

TEST(XmlFileHeader, ReadsTheLuaVersionOfDriverFiles)
{
    ZTempFolder temp;
    const juce::File driver = temp.zwriteFile(
        "Lua_4500001.xml",
        "<KORVEL><KORVEL_HEADER XML_TYPE=\"15\" XML_CONSOLE_APP=\"Other\" XML_LUA_VERSION=\"1.2\"/></KORVEL>");
    juce::String luaVersion = "untouched";
    EXPECT_EQ(zreadLuaXMLFileHeader(driver, luaVersion), 15); // the application is not looked at
    EXPECT_EQ(luaVersion, juce::String("1.2"));

    const juce::File noVersion = temp.zwriteFile("Plain.xml", "<KORVEL><KORVEL_HEADER XML_TYPE=\"4\"/></KORVEL>");
    // A header without XML_LUA_VERSION sets the version to empty rather than keeping the earlier
    // value.
    EXPECT_EQ(zreadLuaXMLFileHeader(noVersion, luaVersion), 4);
    EXPECT_EQ(luaVersion, juce::String());

    const juce::File foreign = temp.zwriteFile("Foreign.xml", "<LUA><KORVEL_HEADER XML_TYPE=\"15\"/></LUA>");
    luaVersion = "untouched";
    // The root must be KORVEL. Any other root gives 0 and leaves the version as it was.
    EXPECT_EQ(zreadLuaXMLFileHeader(foreign, luaVersion), 0);
    EXPECT_EQ(luaVersion, juce::String("untouched"));
}

// Text that is not valid UTF-8 is refused before it is parsed (the parser would read past its end);
// a UTF-8 byte-order mark is allowed.
TEST(XmlFileHeader, RefusesFilesThatAreNotUTF8)
{
    ZTempFolder temp;
    // Bytes 0xFF never occur in UTF-8, so the whole file is refused and reads as type 0.
    const char broken[] = "<KORVEL><KORVEL_HEADER XML^TYPE=\"2\"/><LIBRARY><DEFINITION ID=\"1\"/></LI\xff\xff_TYPE=\"Korve</KORVEL>";
    auto file = temp.zgetChild("broken.xml");
    ASSERT_TRUE(file.replaceWithData(broken, sizeof(broken) - 1));
    juce::String app, version;
    int edition = 0;
    EXPECT_EQ(zreadXMLFileHeader(file, app, version, edition), 0);

    // The same kind of header behind a UTF-8 byte-order mark reads normally.
    const char marked[] = "\xef\xbb\xbf<KORVEL><KORVEL_HEADER XML_TYPE=\"4\"/></KORVEL>";
    ASSERT_TRUE(file.replaceWithData(marked, sizeof(marked) - 1));
    EXPECT_EQ(zreadXMLFileHeader(file, app, version, edition), 4);
}

// Bytes that are not UTF-8 are refused before the parser sees them: it reads a broken sequence on
// past the end of its text.
TEST(XmlFileHeader, RefusesBrokenSequencesAnywhere)
{
    ZTempFolder temp;
    // A complete, well-formed file. Each broken variant either appends bytes at the end or inserts
    // them at character 60, inside the header element.
    const std::string valid = std::string(headerOfKind4) + "</KORVEL>";
    const std::string broken[] = {
        valid + "\xec",                                      // a lead byte with nothing after it
        valid.substr(0, 60) + "\xf0\x9f" + valid.substr(60), // a sequence cut short
        valid.substr(0, 60) + "\x80" + valid.substr(60),     // a continuation byte alone
    };
    // Every variant must be refused by the file parser, the byte parser and the header reader. The
    // reader must also leave its outputs untouched.
    for (const auto& bytes : broken)
    {
        const juce::File file = temp.zgetChild("broken.xml");
        ASSERT_TRUE(file.replaceWithData(bytes.data(), bytes.size()));
        EXPECT_EQ(zparseXmlFile(file, "test"), nullptr);
        EXPECT_EQ(zparseXmlBytes(bytes.data(), bytes.size(), "text"), nullptr);
        juce::String app = "untouched", version;
        int edition = -1;
        EXPECT_EQ(zreadXMLFileHeader(file, app, version, edition), 0);
        EXPECT_EQ(app, juce::String("untouched"));
    }
    const juce::File file = temp.zgetChild("valid.xml");
    ASSERT_TRUE(file.replaceWithData(valid.data(), valid.size()));
    EXPECT_NE(zparseXmlFile(file, "test"), nullptr);
}

TEST(XmlParsing, RefusesProcessingInstructionsPastTheDeclaration)
{
    // Only the leading declaration may be a processing instruction. A later one, even a whole one,
    // or a declaration that is never closed gets the text refused.
    const std::string refused[] = {
        "<KORVEL><A>x<?xml ?>\n\"A\" N=\"",                 // cut short after one
        "<?xml version=\"1.0\"?><KORVEL><?pi x?></KORVEL>", // a second one, whole
        "<?xml version=\"1.0\"",                            // a declaration never closed
    };
    for (const auto& text : refused)
        EXPECT_EQ(zparseXmlBytes(text.data(), text.size(), "text"), nullptr) << text;
    const std::string accepted = std::string(headerOfKind4) + "</KORVEL>";
    EXPECT_NE(zparseXmlBytes(accepted.data(), accepted.size(), "text"), nullptr);
}
