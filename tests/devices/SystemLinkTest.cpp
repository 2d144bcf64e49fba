/*
 * Exercises ZSystemLink cables loaded from their XML elements. It checks which cable attributes
 * are saved and in what order, how numbered property rows edit the texts and colour, and how
 * cloning behaves for ordinary and Dante connection detail cables. It also checks the DXF label,
 * colour and output against a golden file, and the bill of materials entries. Every cable is
 * parsed from text through zloadOwnElementAs after SetUp has registered the device test rows.
 */
#include "DevicesTestSupport.h"

#include "addressing/properties/ZObjectPropertyTable.h"
#include "devices/system_view/ZSystemDanteConnectionDetailLink.h"
#include "devices/system_view/ZSystemLink.h"
#include "model/ZBOMItem.h"
#include "support/ZLogCapture.h"

#include <gtest/gtest.h>

namespace
{
class SystemLinkTest : public ::testing::Test
{
protected:
    void SetUp() override { zregisterDevicesTestRows(); }

    std::unique_ptr<ZSystemLink> load(const juce::String& text) { return zloadOwnElementAs<ZSystemLink>(text); }

    // Puts the text into a fresh table at the same row number that is then applied, and expects
    // the cable to accept that row; the refused row is checked separately.
    void setRow(ZSystemLink& link, int row, const juce::String& text)
    {
        ZObjectPropertyTable table;
        table.ZsetProperty(row, false, text);
        EXPECT_TRUE(link.ZsetObjectProperty(row, table));
    }
};
} // namespace

TEST_F(SystemLinkTest, TextsAreWrittenEscapedInOrderAndOnlyWhenSet)
{
    struct Case
    {
        juce::String source;
        juce::String attributes; // what follows the link attributes
    };
    // The third case gives the texts out of order, with one attribute in single quotes holding raw
    // quotes and escaped entities. The save puts them in the fixed order CABLE, CABLE_TYPE,
    // CABLE_LENGTH, CABLE_DESC, CABLE_COLOR and writes the quotes as &quot;, keeping &amp; and
    // &lt; escaped.
    const Case cases[] = {
        {"<SA_LNK DEF_ID=\"290004\"/>", ""},
        {"<SA_LNK DEF_ID=\"290004\" CABLE_LENGTH=\"12 m\"/>", " CABLE_LENGTH=\"12 m\""},
        {"<SA_LNK DEF_ID=\"290004\" CABLE_COLOR=\"red\" CABLE_DESC='a \"b\" &amp; &lt;c&gt;' CABLE_LENGTH=\"1\" "
         "CABLE_TYPE=\"CAT6\" CABLE=\"7\"/>",
         " CABLE=\"7\" CABLE_TYPE=\"CAT6\" CABLE_LENGTH=\"1\" CABLE_DESC=\"a &quot;b&quot; &amp; &lt;c&gt;\" "
         "CABLE_COLOR=\"red\""},
    };
    for (const auto& c : cases)
    {
        auto link = load(c.source);
        ASSERT_NE(link, nullptr);
        // Whatever the source tag's form, the save is an opening tag with DEF_ID first, then only
        // the texts that were set, then a separate closing tag.
        EXPECT_EQ(zsaveOwnElement(*link), "\n<SA_LNK DEF_ID=\"290004\"" + c.attributes + ">\n</SA_LNK>");
    }
}

TEST_F(SystemLinkTest, PropertyRowsSetTheTextsAndDefaultColourWordsClearTheColour)
{
    auto link = load("<NA_LNK DEF_ID=\"290002\" CABLE_COLOR=\"blue\"/>");
    ASSERT_NE(link, nullptr);
    setRow(*link, 34, "A1");
    setRow(*link, 38, "CAT6");
    setRow(*link, 39, "5m");
    setRow(*link, 40, "rack");
    // Row edits count as changes, so the cable reports ZisChanged after them.
    EXPECT_TRUE(link->ZisChanged());

    ZObjectPropertyTable table;
    ASSERT_TRUE(link->ZgetObjectProperties(table, true, true));
    EXPECT_EQ(table.ZgetProperty(34).ZgetValue().toString(), "A1");
    // Row 41 reports the colour loaded from CABLE_COLOR, while row 34 returns the text just set.
    EXPECT_EQ(table.ZgetProperty(41).ZgetValue().toString(), "blue");

    // Each word is tried from a set colour, green, so clearing is seen against a cable that would
    // otherwise save CABLE_COLOR.
    for (const auto* word : {"DEFAULT", "TransparentBlack"})
    {
        setRow(*link, 41, "green");
        EXPECT_EQ(link->ZgetCableColour(), "green");
        setRow(*link, 41, word);
        EXPECT_FALSE(zsaveOwnElement(*link).contains("CABLE_COLOR"));
    }
    ZObjectPropertyTable other;
    other.ZsetProperty(99, false, "x");
    // A row the cable does not handle makes ZsetObjectProperty return false.
    EXPECT_FALSE(link->ZsetObjectProperty(99, other));
}

TEST_F(SystemLinkTest, CloneCopiesTheTextsAndConnectionDetailCablesRefuse)
{
    auto link = load("<SE_LNK DEF_ID=\"290009\" SRCID=\"4\" CABLE=\"9\" CABLE_DESC=\"d\"/>");
    auto copy = zmakeTestObject<ZSystemLink>(290009);
    // The clone copies the cable number, description and source component id into the copy made
    // from the same DEF_ID.
    link->ZobjectClone(copy.get(), 0);
    EXPECT_EQ(copy->ZgetCableID(), "9");
    EXPECT_EQ(copy->ZgetCableDescription(), "d");
    EXPECT_EQ(copy->ZgetSourceCompID(), 4);

    auto detail = load("<DD_LNK DEF_ID=\"290013\" CABLE=\"9\"/>");
    ASSERT_NE(detail, nullptr);
    auto detailCopy = zmakeTestObject<ZSystemLink>(290013);
    ZLogCapture log;
    // A DD_LNK element with DEF_ID 290013 loads as the Dante connection detail cable. Its clone
    // logs a refusal and copies nothing, so the copy keeps an empty cable id and stays not
    // editable.
    detail->ZobjectClone(detailCopy.get(), 0);
    EXPECT_TRUE(log.zmessages().contains("ZSystemDanteConnectionDetailLink::ZobjectClone: Does NOT support object "
                                         "clone for Dante Connection Detail Link!"));
    EXPECT_TRUE(detailCopy->ZgetCableID().isEmpty());
    EXPECT_FALSE(detailCopy->ZisEditable());
}

TEST_F(SystemLinkTest, DrawingLabelsColoursAndBoxesMatchTheGoldenSnippets)
{
    struct Case
    {
        const char* name;
        juce::String source;
        juce::String label;
        juce::uint32 colour;
    };
    // Cases cover the fallback colour when CABLE_COLOR is absent, a colour name in another letter
    // case, one padded with spaces, and an unknown name, which yields 0. The label joins the cable
    // type and "ID:" with the number, each part only when present.
    const Case cases[] = {
        {"no label", "<SA_LNK DEF_ID=\"290004\" SX=\"10\" SY=\"10\" EX=\"90\" EY=\"10\"/>", "", 0xFF2020A0},
        {"type and id, to the right",
         "<SA_LNK DEF_ID=\"290004\" SX=\"10\" SY=\"10\" EX=\"90\" EY=\"40\" T=\"2\" "
         "P0X=\"50\" P0Y=\"10\" CABLE_TYPE=\"CAT6\" CABLE=\"12\" CABLE_COLOR=\"Red\"/>",
         "CAT6 ID:12", 0xFFFF0000},
        {"id only, to the left",
         "<SA_LNK DEF_ID=\"290004\" SX=\"90\" SY=\"10\" EX=\"10\" EY=\"10\" CABLE=\"7\" "
         "CABLE_COLOR=\" lightblue \"/>",
         "ID:7", 0xFFADD8E6},
        {"unknown colour",
         "<SA_LNK DEF_ID=\"290004\" SX=\"10\" SY=\"10\" EX=\"90\" EY=\"10\" CABLE_TYPE=\"XLR\" "
         "CABLE_COLOR=\"nosuchcolour\"/>",
         "XLR", 0x00000000},
    };
    // All snippets are joined with a "# name" line before each, so one golden file holds every
    // case in order.
    juce::String all;
    for (const auto& c : cases)
    {
        auto link = load(c.source);
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->ZgetDrawingLabel(), c.label) << c.name;
        EXPECT_EQ(link->ZgetDrawingColour(), c.colour) << c.name;
        juce::MemoryOutputStream stream;
        juce::Point<int> origin;
        // The handle counter starts at a fixed value so the handles written into the DXF are the
        // same on every run.
        int handles = 0x200;
        EXPECT_TRUE(link->ZwriteDXFEntity(stream, origin, {}, handles, 0xFF000000));
        all << "\n# " << c.name << stream.toUTF8();
        // The lambda sets up its own origin and handle counter, so the refused run starts from the
        // same state as the one just written.
        zexpectStopsAtFirstRefusedWrite(
            [&](juce::OutputStream& refusing)
            {
                juce::Point<int> o;
                int h = 0x200;
                return link->ZwriteDXFEntity(refusing, o, {}, h, 0xFF000000);
            });
    }
    zexpectMatchesDevicesGolden("cable_labels.dxf", all);
}

TEST_F(SystemLinkTest, BillOfMaterialsRecordsRefersToTheTextsAndNumbers)
{
    auto link = load("<SC_LNK DEF_ID=\"290008\" CABLE=\"K1\" CABLE_TYPE=\"2x0.75\" CABLE_LENGTH=\"20m\" "
                     "CABLE_DESC=\"to amp\"/>");
    ASSERT_NE(link, nullptr);
    juce::Array<ZBOMItem*> list;
    // With the list flag false the texts go into the item but nothing is appended. With the last
    // flag false the item keeps first number 3 and takes second number 8, one past the 7 given;
    // with that flag true the listed item's first number becomes 4.
    int first = 3, second = 7;
    bool added = false;
    ZBOMItem item;
    link->ZfillBOMList(&item, false, added, list, false, first, second);
    EXPECT_TRUE(added);
    EXPECT_EQ(ZBOMItem::ztextOf(item.cableID), "K1");
    EXPECT_EQ(ZBOMItem::ztextOf(item.wireType), "2x0.75");
    EXPECT_EQ(ZBOMItem::ztextOf(item.cableLength), "20m");
    EXPECT_EQ(ZBOMItem::ztextOf(item.description), "to amp");
    EXPECT_EQ(item.firstLineNumber, 3);
    EXPECT_EQ(item.secondLineNumber, 8);
    EXPECT_TRUE(list.isEmpty());

    auto* listed = new ZBOMItem();
    link->ZfillBOMList(listed, true, added, list, true, first, second);
    EXPECT_EQ(list.size(), 1);
    EXPECT_EQ(listed->firstLineNumber, 4);
    delete listed;

    ZLogCapture log;
    added = false;
    // A null item makes the call log and leaves added false.
    link->ZfillBOMList(nullptr, true, added, list, true, first, second);
    EXPECT_FALSE(added);
    EXPECT_TRUE(log.zmessages().contains("ZSystemLink::ZfillBOMList: null bomData"));
}
