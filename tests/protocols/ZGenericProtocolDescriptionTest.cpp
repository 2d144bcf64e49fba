/*
 * Tests how ZGenericProtocolDescription reads a DEFINITION element, writes it back, copies itself
 * and answers framing queries. describe loads text into a new description, and written wraps the
 * saved output in a DEFINITION element, so output can be compared with a golden file or read in
 * again. bytes prints byte lists as hex so they can be compared. The tests cover defaults,
 * byte-list parsing limits, handling of duplicates, copy independence and stopping on a failed
 * write.
 */
#include "support/ZFailingOutputStream.h"
#include "support/ZLogCapture.h"

#include "protocols/ZGenericProtocolDescription.h"

#include <gtest/gtest.h>

namespace
{
juce::File golden(const char* name)
{
    // Golden files are read from the directory given by ZPROTOCOLS_GOLDEN_DIR.
    return juce::File(ZPROTOCOLS_GOLDEN_DIR).getChildFile(name);
}

std::unique_ptr<ZGenericProtocolDescription> describe(const juce::String& definitionText)
{
    auto description = std::make_unique<ZGenericProtocolDescription>();
    const auto element = juce::parseXML(definitionText);
    // The load result is not checked, so the tests see whatever the load keeps of faulty input.
    description->ZloadXML(element.get());
    return description;
}

// The description as its protocol definition writes it, inside its DEFINITION element.
juce::String written(const ZGenericProtocolDescription& description)
{
    juce::MemoryOutputStream out;
    // ZsaveXML writes what follows the opening "<DEFINITION", so this wrapper must match the
    // golden file's layout for a byte-for-byte comparison.
    out << "<DEFINITION";
    EXPECT_TRUE(description.ZsaveXML(out));
    out << "\n</DEFINITION>\n";
    return out.toString();
}

juce::String bytes(const juce::MemoryBlock& block)
{
    // A group size of 0 gives the hex with no separators, e.g. bytes 0d and 0a print as "0d0a".
    return juce::String::toHexString(block.getData(), static_cast<int>(block.getSize()), 0);
}
} // namespace

TEST(ZGenericProtocolDescription, ReadsAndWritesBackByteForByte)
{
    const auto text = golden("ProtocolDescription.xml").loadFileAsString();
    auto description = describe(text);
    // Reading and writing back reproduce the golden text exactly.
    EXPECT_EQ(written(*description), text);
    EXPECT_EQ(description->ZgetNumMessages(), 3);
    EXPECT_EQ(description->ZgetProcessMessageIds(), juce::Array<int>({2}));
    EXPECT_TRUE(description->ZisQVSpecialHandle());
}

TEST(ZGenericProtocolDescription, ANewAndAnEmptyDescriptionDiffer)
{
    ZGenericProtocolDescription fresh;
    // A default-constructed description keeps the connection, uses IP framing and has length start
    // -1.
    EXPECT_TRUE(fresh.ZgetKeepConnection());
    EXPECT_EQ(fresh.ZgetFrameType(), ZGenericProtocolDescription::Z_USE_IP_FRAME);
    EXPECT_EQ(fresh.ZgetLengthStart(), -1);

    auto read = describe("<DEFINITION/>");
    // Reading an empty element gives TCP, zero ports, frame type 0, no keep flag and length start
    // 0, unlike a new object.
    EXPECT_EQ(read->ZgetTransport(), ZGenericProtocolDescription::Z_TRANSPORT_TCP);
    EXPECT_EQ(read->ZgetRemotePort(), 0);
    EXPECT_EQ(read->ZgetFrameType(), 0);
    EXPECT_FALSE(read->ZgetKeepConnection());
    EXPECT_EQ(read->ZgetStartBytes().getSize(), 0u);
    EXPECT_EQ(read->ZgetLengthStart(), 0);
    // Lowercase "true" does not set the keep flag; the uppercase "TRUE" used below does.
    EXPECT_FALSE(describe("<DEFINITION TCP_KEEP=\"true\"/>")->ZgetKeepConnection());
}

TEST(ZGenericProtocolDescription, ReadsStartAndStopByteLists)
{
    const struct
    {
        const char* attributes;
        const char* start;
        const char* stop;
    } cases[] = {
        {"START_BYTES=\"0d 0a\"", "0d0a", ""},
        {"STOP_BYTES=\"0d  0a\"", "", "0d0a"},
        {"STOP_BYTES=\"0x7e\"", "", "7e"},
        {"START_BYTES=\"1 2 3 4 5 6 7 8 9 a b c d e f \"", "0102030405060708090a0b0c0d0e0f", ""}, // 30 characters
        {"START_BYTES=\"1 2 3 4 5 6 7 8 9 a b c d e f 0\"", "", ""},                              // 31: ignored
    };
    // Tokens are split on whitespace, so doubled spaces are harmless; a 0x prefix and single hex
    // digits are accepted. A list longer than 30 characters is ignored entirely rather than cut
    // short.
    for (const auto& c : cases)
    {
        auto description = describe(juce::String("<DEFINITION ") + c.attributes + "/>");
        EXPECT_EQ(bytes(description->ZgetStartBytes()), juce::String(c.start)) << c.attributes;
        EXPECT_EQ(bytes(description->ZgetStopBytes()), juce::String(c.stop)) << c.attributes;
    }
}

TEST(ZGenericProtocolDescription, AByteAbove255EndsTheReading)
{
    auto description =
        describe("<DEFINITION REMOTE_PORT=\"7\" START_BYTES=\"02\" STOP_BYTES=\"0d0a\" FIXED_LENGTH=\"9\">"
                 "<KEY_PARAM_ID ID=\"0\"/><VALUE_TABLE TABLE_ID=\"1\"/><MSG ID=\"1\"/></DEFINITION>");
    EXPECT_EQ(description->ZgetRemotePort(), 7);
    EXPECT_EQ(bytes(description->ZgetStartBytes()), "02");
    EXPECT_EQ(description->ZgetStopBytes().getSize(), 0u);
    EXPECT_EQ(description->ZgetFixedLength(), 0);
    EXPECT_EQ(description->ZgetNumKeyParameters(), 0);
    EXPECT_EQ(description->ZgetNumValueTables(), 0);
    EXPECT_EQ(description->ZgetNumMessages(), 0);
}

TEST(ZGenericProtocolDescription, WritesOnlyTheByteListsItsFrameTypeUses)
{
    const struct
    {
        int frameType;
        bool start;
        bool stop;
    } cases[] = {{1, true, true}, {2, false, true}, {0, false, false}, {6, false, false}};
    for (const auto& c : cases)
    {
        auto description = describe("<DEFINITION FRAME_TYPE=\"" + juce::String(c.frameType) +
                                    "\" START_BYTES=\"0d 0a\" STOP_BYTES=\"03\"/>");
        const auto text = written(*description);
        EXPECT_EQ(text.contains("START_BYTES=\"0d 0a\""), c.start) << c.frameType;
        EXPECT_EQ(text.contains("STOP_BYTES=\"03\""), c.stop) << c.frameType;
    }
}

TEST(ZGenericProtocolDescription, AUDPProtocolWrittenAndReadAgainHasNoKeepFlag)
{
    auto description = describe("<DEFINITION TRANSPORT=\"1\" TCP_KEEP=\"TRUE\" LOCAL_UDP_PORT=\"3\" "
                                "UDP_SERVER_PORT=\"4\" NEED_UDP_SERVER=\"TRUE\"/>");
    // Reading keeps the keep flag for UDP, but the written text omits it, so the reread
    // description has none while the UDP ports and server flag survive.
    EXPECT_TRUE(description->ZgetKeepConnection());
    auto again = describe(written(*description));
    EXPECT_FALSE(again->ZgetKeepConnection());
    EXPECT_EQ(again->ZgetLocalUDPPort(), 3);
    EXPECT_EQ(again->ZgetUDPServerPort(), 4);
    EXPECT_TRUE(again->ZisNeedUDPServer());
}

TEST(ZGenericProtocolDescription, DropsDuplicateMessagesAndTablesWithTheirLines)
{
    ZLogCapture log;
    auto description =
        describe("<DEFINITION PROCESS_MESSAGE_ID_LIST=\"2 9\"><MSG ID=\"3\" NAME=\"first\"/>"
                 "<MSG ID=\"3\" NAME=\"second\"/><MSG NAME=\"none\"/><MSG ID=\"2\" IN_OUT=\"1\"/>"
                 "<VALUE_TABLE/><STRING_TO_INT_TABLE TABLE_ID=\"1\"/><STRING_TO_INT_TABLE TABLE_ID=\"1\"/>"
                 "<KEY_PARAM_ID ID=\"-1\"/><DEVICE_PARAM_ID/></DEFINITION>");
    ASSERT_NE(description->ZgetMessage(3), nullptr);
    // The first message with a given id wins.
    EXPECT_EQ(description->ZgetMessage(3)->getStringAttribute("NAME"), "first");
    EXPECT_EQ(description->ZgetNumMessages(), 2);
    // Only 2, the one message marked IN_OUT 1, stays in the process list; 9 names no message.
    EXPECT_EQ(description->ZgetProcessMessageIds(), juce::Array<int>({2}));
    EXPECT_EQ(description->ZgetNumValueTables(), 0);
    EXPECT_EQ(description->ZgetNumStringTables(), 1);
    EXPECT_EQ(description->ZgetNumKeyParameters(), 0);
    EXPECT_EQ(description->ZgetNumDeviceParameters(), 0);
    const auto lines = log.zmessages();
    EXPECT_TRUE(lines.contains("ZGenericProtocolDescription->ZloadXML: Duplicate message ID :3"));
    EXPECT_TRUE(lines.contains("ZGenericProtocolDescription->ZloadXML: Duplicate message ID :0"));
    EXPECT_TRUE(lines.contains("ZGenericProtocolDescription->ZloadXML: Duplicate value lookup table ID :-1"));
    EXPECT_TRUE(lines.contains("ZGenericProtocolDescription->ZloadXML: Duplicate string lookup table ID :1"));
}

TEST(ZGenericProtocolDescription, ACopyIsIndependentAndWritesTheSameBytes)
{
    auto source = describe(golden("ProtocolDescription.xml").loadFileAsString());
    auto target = describe("<DEFINITION><MSG ID=\"44\"/><VALUE_TABLE TABLE_ID=\"8\"/></DEFINITION>");
    // The copy replaces the target's content, so message 44 and table 8 disappear.
    source->ZcopyTo(target.get());
    EXPECT_EQ(written(*target), written(*source));
    EXPECT_EQ(target->ZgetMessage(44), nullptr);
    EXPECT_EQ(target->ZgetValueTable(8), nullptr);
    ASSERT_NE(target->ZgetValueTable(1), nullptr);
    // The target's value table is a separate object from the source's.
    EXPECT_NE(target->ZgetValueTable(1), source->ZgetValueTable(1));
    EXPECT_EQ(target->ZgetValueTable(1)->ZgetNumEntries(), 3);
    EXPECT_TRUE(target->ZisQVSpecialHandle());

    const auto copied = written(*target);
    source->ZloadXML(juce::parseXML("<DEFINITION/>").get());
    source.reset();
    // The copy does not change when its source is reloaded and then destroyed.
    EXPECT_EQ(written(*target), copied);

    target->ZcopyTo(nullptr); // nothing happens
}

TEST(ZGenericProtocolDescription, StopsAtTheFirstRefusedWrite)
{
    auto description = describe(golden("ProtocolDescription.xml").loadFileAsString());
    for (int accepted = 0; accepted < 20; ++accepted)
    {
        // The stream accepts the given number of writes and refuses the next one.
        ZFailingOutputStream out(accepted);
        EXPECT_FALSE(description->ZsaveXML(out)) << accepted;
        // Saving stops at the first refused write: exactly accepted + 1 attempts and a false
        // result, for every count up to 19.
        EXPECT_EQ(out.attempts, accepted + 1) << accepted;
    }
}

TEST(ZGenericProtocolDescription, AnswersTheFramingTheTransportsRead)
{
    auto description = describe("<DEFINITION TRANSPORT=\"1\" TCP_KEEP=\"TRUE\" FRAME_TYPE=\"1\" START_BYTES=\"02\" "
                                "STOP_BYTES=\"03 04\" UDP_SERVER_PORT=\"0\"/>");
    // The description is read through its ZProtocolFraming base, where TRANSPORT 1 answers
    // transportUDP and FRAME_TYPE 1 answers frameStartStop.
    const ZProtocolFraming& framing = *description;
    EXPECT_EQ(framing.ZgetTransport(), ZProtocolFraming::transportUDP);
    EXPECT_TRUE(framing.ZgetKeepConnection());
    EXPECT_EQ(framing.ZgetFrameType(), ZProtocolFraming::frameStartStop);
    EXPECT_EQ(bytes(framing.ZgetStartBytes()), "02");
    EXPECT_EQ(bytes(framing.ZgetStopBytes()), "0304");
    // A UDP server port of 0 is kept as 0 and is not replaced by a default.
    EXPECT_EQ(framing.ZgetUDPServerPort(), 0);
}

TEST(ZGenericProtocolDescription, ACopyWritesTheSameBytesWhateverTheIds)
{
    auto source = describe("<DEFINITION><MSG ID=\"203\"/><MSG ID=\"102\" IN_OUT=\"1\"/><MSG ID=\"1\" IN_OUT=\"1\"/>"
                           "<STRING_TO_INT_TABLE TABLE_ID=\"0\"><ENTRY DSP_STR=\"b\" DSP_INT=\"102\"/>"
                           "<ENTRY DSP_STR=\"a\" DSP_INT=\"1\"/></STRING_TO_INT_TABLE>"
                           "<VALUE_TABLE TABLE_ID=\"101\"><ENTRY DSP=\"102\"/><ENTRY DSP=\"1\" UI=\"1\"/></VALUE_TABLE>"
                           "<VALUE_TABLE TABLE_ID=\"0\"/></DEFINITION>");
    ZGenericProtocolDescription copy;
    source->ZcopyTo(&copy);
    const auto text = written(*source);
    EXPECT_EQ(written(copy), text);
    // The process list is written from the messages marked IN_OUT 1, in ascending id order,
    // whatever their order in the input.
    EXPECT_TRUE(text.contains("PROCESS_MESSAGE_ID_LIST=\"1 102\"")) << text;
    // Messages are written sorted by id, so message 1 comes before 203 although it was read after
    // it.
    EXPECT_LT(text.indexOf("<MSG ID=\"1\""), text.indexOf("<MSG ID=\"203\""));
}
