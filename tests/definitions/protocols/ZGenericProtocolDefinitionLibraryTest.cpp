/*
 * Tests the generic protocol definition library. It covers reading the custom protocol file and
 * rewriting it against a golden copy, setting aside a file with an unreadable entry, refusing a
 * duplicate id, exporting one record between header and footer, copying a definition, and
 * round-tripping the built-in protocols. The fixture resets the definition id marks before and
 * after each test and clears the library in TearDown, so ids and names from one test are gone by
 * the next. Most checks load, save, reload and save again, and then compare the two texts byte for
 * byte.
 */
#include "DefinitionTestSupport.h"
#include "support/ZFailingOutputStream.h"
#include "support/ZLogCapture.h"

#include "definitions/core/DefinitionIds.h"
#include "definitions/protocols/ZGenericProtocolDefinition.h"
#include "definitions/protocols/ZGenericProtocolDefinitionLibrary.h"
#include "foundation/files/XmlFileHeader.h"
#include "foundation/settings/ZSystemSettings.h"

#include <gtest/gtest.h>

namespace
{
// Reads a reference file from the golden folder fixed at build time by ZDEFINITIONS_GOLDEN_DIR. A
// missing file gives an empty string, so a comparison against it fails instead of passing
// silently.
juce::String golden(const char* name)
{
    return juce::File(ZDEFINITIONS_GOLDEN_DIR).getChildFile(name).loadFileAsString();
}

// Each test has a data folder of its own (through the log capture) and fresh id marks.
class ProtocolLibrary : public ::testing::Test
{
protected:
    void SetUp() override { zresetDefinitionIDMarks(); }
    void TearDown() override
    {
        // Clears the definitions this test loaded, then resets the marks so a highest custom id
        // raised here is not seen by the next test.
        library.ZclearLibrary();
        zresetDefinitionIDMarks();
    }

    juce::File customFile() const { return ZGenericProtocolDefinitionLibrary::zgetCustomFile(); }
    void writeCustomFile(const juce::String& text) const
    {
        // The parent folder may not exist yet in a fresh data folder, and creating it first lets
        // replaceWithText write the file.
        customFile().getParentDirectory().createDirectory();
        customFile().replaceWithText(text);
    }

    ZLogCapture log;
    ZGenericProtocolDefinitionLibrary library;
};

// Three entries: a custom one whose name uses the quote and ampersand escapes, a custom one with a
// lower id, and one with no CUSTOM attribute.
const char* customFileText = R"(<?xml version="1.0" encoding="utf-8" ?>
<KORVEL><KORVEL_HEADER XML_TYPE="4"/><LIBRARY>
<DEFINITION ID="2500007" NAME="Say &quot;Hi&quot; &amp; go" CUSTOM="TRUE" TRANSPORT="1" FRAME_TYPE="2" STOP_BYTES="0a"/>
<DEFINITION ID="2500003" NAME="Lower" CUSTOM="TRUE"/>
<DEFINITION ID="2500009" NAME="NotCustom"/>
</LIBRARY></KORVEL>)";
} // namespace

TEST_F(ProtocolLibrary, TheCustomFileIsRewrittenAndReadBackByteForByte)
{
    writeCustomFile(customFileText);
    ASSERT_TRUE(library.zloadCustomProtocolFile());
    // All three entries load, including the one not marked custom; it only disappears when the
    // file is rewritten, as the reload below shows.
    EXPECT_EQ(library.ZgetDefinitionIDList().size(), 3);
    // Custom ids raise the mark; a lower one does not lower it.
    EXPECT_EQ(zgetHighestCustomProtocolID(), 2500007);
    // The cast reaches the protocol-specific type, and the name check shows the &quot; and &amp;
    // escapes were decoded on load.
    auto* quoted = dynamic_cast<ZGenericProtocolDefinition*>(library.ZfindDefinition(2500007));
    ASSERT_NE(quoted, nullptr);
    EXPECT_EQ(quoted->ZgetName(), "Say \"Hi\" & go");

    ASSERT_TRUE(library.ZupdateCustomGenericProtocolXML());
    const auto written = customFile().loadFileAsString();
    // Only the text after the header element is compared with the golden file, so the header
    // itself is not checked here.
    EXPECT_EQ(written.fromFirstOccurrenceOf("</KORVEL_HEADER>", false, false),
              golden("CustomGenericProtocolConf.xml").fromFirstOccurrenceOf("</KORVEL_HEADER>", false, false));
    // Rewriting the custom file also leaves a temp_ sibling of it on disk.
    EXPECT_TRUE(customFile().getSiblingFile("temp_CustomGenericProtocolConf.xml").existsAsFile());

    // Read back: the protocol not marked custom is gone, the others write the same bytes again.
    ZGenericProtocolDefinitionLibrary again;
    ASSERT_TRUE(again.zloadCustomProtocolFile());
    EXPECT_EQ(again.ZgetDefinitionIDList().size(), 2);
    ASSERT_TRUE(again.ZupdateCustomGenericProtocolXML());
    // A second load-and-save cycle yields exactly the bytes of the first rewrite.
    EXPECT_EQ(customFile().loadFileAsString(), written);
    // Cleared by hand, because the fixture's TearDown only clears its own library member.
    again.ZclearLibrary();
}

TEST_F(ProtocolLibrary, WithNoCustomProtocolTheFileHoldsAnEmptyLibrary)
{
    // With nothing loaded, the update still succeeds and writes the header followed by an empty
    // LIBRARY element.
    ASSERT_TRUE(library.ZupdateCustomGenericProtocolXML());
    const auto text = customFile().loadFileAsString();
    EXPECT_TRUE(text.endsWith("</KORVEL_HEADER>\n<LIBRARY>\n\n</LIBRARY>\n</KORVEL>")) << text;
}

TEST_F(ProtocolLibrary, AnUnreadableEntryIsSkippedAndTheOldFileKeptAsideOnce)
{
    writeCustomFile(
        "<?xml version=\"1.0\"?><KORVEL><KORVEL_HEADER XML_TYPE=\"4\"/><LIBRARY>"
        "<DEFINITION NAME=\"NoId\" CUSTOM=\"TRUE\"/><DEFINITION ID=\"2500001\" NAME=\"Kept\" CUSTOM=\"TRUE\"/>"
        "</LIBRARY></KORVEL>");
    // The entry with no ID is skipped while the load still reports success, and the entry after it
    // is kept.
    ASSERT_TRUE(library.zloadCustomProtocolFile());
    EXPECT_NE(library.ZfindDefinition(2500001), nullptr);
    // The first rewrite after reading a file with an unreadable entry keeps the old text beside it
    // as a .bad file.
    ASSERT_TRUE(library.ZupdateCustomGenericProtocolXML());
    const auto bad = customFile().getSiblingFile("CustomGenericProtocolConf.xml.bad");
    ASSERT_TRUE(bad.existsAsFile());
    EXPECT_TRUE(bad.loadFileAsString().contains("NoId"));
    bad.deleteFile();
    // Once the .bad file is deleted, a further rewrite does not create it again.
    ASSERT_TRUE(library.ZupdateCustomGenericProtocolXML());
    EXPECT_FALSE(bad.existsAsFile());
}

TEST_F(ProtocolLibrary, ADuplicateIdIsRefusedAndItsNameNotRegistered)
{
    const auto first = zparseElement("<DEFINITION ID=\"2000000\" NAME=\"Built In\"/>");
    const auto second = zparseElement("<DEFINITION ID=\"2000000\" NAME=\"Intruder\" CUSTOM=\"TRUE\"/>");
    ASSERT_TRUE(library.zloadComponentDefinition(first.get()));
    // Loading a second definition with a used id still returns true, but the first definition
    // stays in place under that id.
    EXPECT_TRUE(library.zloadComponentDefinition(second.get()));
    EXPECT_EQ(library.ZfindDefinition(2000000)->ZgetName(), "Built In");
    EXPECT_TRUE(library.ZisProtocolNameUsed("Built In"));
    EXPECT_FALSE(library.ZisProtocolNameUsed("Intruder"));
    // A used name gets some other name back; its exact form is not checked, only that it differs.
    EXPECT_NE(library.ZgetUniqueProtocolName("Built In"), "Built In");
    EXPECT_EQ(library.ZgetUniqueProtocolName("Fresh"), "Fresh");

    // Removing the definition also releases its name.
    library.ZremoveDefinitionByID(2000000);
    EXPECT_FALSE(library.ZisProtocolNameUsed("Built In"));
}

TEST_F(ProtocolLibrary, TheExportWritesExactlyTheProtocolRecord)
{
    const auto element = zparseElement("<DEFINITION ID=\"2500002\" NAME=\"P\" CUSTOM=\"TRUE\" REMOTE_PORT=\"23\"/>");
    ASSERT_TRUE(library.zloadComponentDefinition(element.get()));
    juce::MemoryOutputStream record;
    ASSERT_TRUE(library.ZfindDefinition(2500002)->ZsaveXMLAttribute(record));
    // Attributes missing from the element are still written, as empty text or zero, in this fixed
    // order, with TRANSPORT and FRAME_TYPE after REMOTE_PORT.
    EXPECT_EQ(record.toString(),
              "\n<DEFINITION ID=\"2500002\" NAME=\"P\" DESC=\"\" CAT1=\"\" CAT2=\"\" MANUFACTURER=\"\" "
              "OEM=\"\" REGION=\"\" CUSTOM=\"TRUE\" REMOTE_PORT=\"23\" TRANSPORT=\"0\" "
              "FRAME_TYPE=\"0\">\n</DEFINITION>");

    juce::MemoryOutputStream out;
    ASSERT_TRUE(library.ZexportGenericProtocolXMLHeader(&out));
    // The header's length is recorded so the exported record can be cut out and compared with the
    // direct save above.
    const auto headerLength = out.getDataSize();
    ASSERT_TRUE(library.ZexportGenericProtocolXML(&out, 2500002));
    EXPECT_EQ(out.toString().substring(static_cast<int>(headerLength)), record.toString());
    // An unknown id and a null stream both make the export return false.
    EXPECT_FALSE(library.ZexportGenericProtocolXML(&out, 12345)); // no such protocol
    EXPECT_FALSE(library.ZexportGenericProtocolXML(nullptr, 2500002));
    ASSERT_TRUE(library.ZexportGenericProtocolXMLFooter(&out));
    EXPECT_TRUE(out.toString().endsWith("\n</LIBRARY>\n</KORVEL>"));

    // A failing footer leaves the stream to its owner.
    ZFailingOutputStream failing(0);
    // A footer whose write fails returns false, as does a null stream.
    EXPECT_FALSE(library.ZexportGenericProtocolXMLFooter(&failing));
    EXPECT_FALSE(library.ZexportGenericProtocolXMLFooter(nullptr));
}

TEST_F(ProtocolLibrary, ACopyCarriesTheDescriptionAndTheCustomFlag)
{
    // The source has framing bytes, a special-handling flag and a value table with one entry, so
    // the copy has more than the common attributes to carry.
    const auto element = zparseElement(
        "<DEFINITION ID=\"2500004\" NAME=\"Src\" CUSTOM=\"TRUE\" FRAME_TYPE=\"1\" START_BYTES=\"02\" "
        "STOP_BYTES=\"03\" QV_SPECIAL_HANDLE=\"TRUE\"><VALUE_TABLE TABLE_ID=\"1\"><ENTRY DSP=\"1\" UI=\"0\" "
        "DS=\"A\"/></VALUE_TABLE></DEFINITION>");
    ZGenericProtocolDefinition source;
    ASSERT_EQ(source.ZloadXML(element.get()), 2500004);
    ZGenericProtocolDefinition copy;
    // Copies into a default definition, and the saved texts of the two are then compared in full.
    source.ZcopyDefinition(&copy);
    juce::MemoryOutputStream a, b;
    ASSERT_TRUE(source.ZsaveXMLAttribute(a));
    ASSERT_TRUE(copy.ZsaveXMLAttribute(b));
    EXPECT_EQ(a.toString(), b.toString());
    EXPECT_TRUE(copy.ZisCustom());
    ASSERT_NE(copy.ZgetProtocolDescription().ZgetValueTable(1), nullptr);
    EXPECT_EQ(copy.ZgetProtocolDescription().ZgetValueTable(1)->ZgetNumEntries(), 1);
}

TEST_F(ProtocolLibrary, TheBuiltInProtocolsLoadAndWriteBackStably)
{
    // Loads the built-in protocol list by its resource name.
    ASSERT_TRUE(library.ZloadLibraryXML("KorvelGenericProtocolConf_xml"));
    // Any log message during this load fails the test, and the messages are printed with the
    // failure.
    EXPECT_TRUE(log.zmessages().isEmpty()) << log.zmessages().joinIntoString("\n");
    // Expected id, name, transport, frame type and message count of each built-in protocol.
    const struct
    {
        int id;
        const char* name;
        int transport;
        int frameType;
        int messages;
    } protocols[] = {{2000000, "GENERIC_ASCII_CONTROL", 0, 2, 4}, {2000001, "GENERIC_BINARY_CONTROL", 1, 1, 3}};
    for (const auto& p : protocols)
    {
        auto* protocol = dynamic_cast<ZGenericProtocolDefinition*>(library.ZfindDefinitionByName(p.name));
        ASSERT_NE(protocol, nullptr) << p.name;
        EXPECT_EQ(protocol->ZgetID(), p.id);
        EXPECT_FALSE(protocol->ZisCustom());
        const auto& description = protocol->ZgetProtocolDescription();
        EXPECT_EQ(description.ZgetTransport(), p.transport);
        EXPECT_EQ(description.ZgetFrameType(), p.frameType);
        EXPECT_EQ(description.ZgetNumMessages(), p.messages);
        EXPECT_GT(description.ZgetNumValueTables(), 0);

        // Save, parse into a fresh definition, save again: the two texts must match, and the
        // reload must report the same id.
        juce::MemoryOutputStream first;
        ASSERT_TRUE(protocol->ZsaveXMLAttribute(first));
        ZGenericProtocolDefinition again;
        ASSERT_EQ(again.ZloadXML(zparseElement(first.toString()).get()), p.id);
        juce::MemoryOutputStream second;
        ASSERT_TRUE(again.ZsaveXMLAttribute(second));
        EXPECT_EQ(second.toString(), first.toString());
    }
}
