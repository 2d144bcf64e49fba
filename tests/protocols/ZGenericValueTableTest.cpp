/*
 * Tests the two XML-loaded lookup tables: a value table that links DSP values, UI values and
 * display text or numbers, and a text-to-integer table. Each table is filled by ZloadXML from a
 * parsed element. It is queried through bool-returning find methods that write an out parameter,
 * copied with ZcopyTo and written back with ZsaveXML. The copy tests compare saved text. Duplicate
 * entries are logged during the load and the load carries on, so the log capture is created before
 * each load it checks.
 */
#include "support/ZLogCapture.h"

#include "protocols/ZGenericStringToValueTable.h"
#include "protocols/ZGenericValueTable.h"

#include <gtest/gtest.h>

namespace
{
// The text must parse, because the parsed element is dereferenced directly with no null check.
std::unique_ptr<ZGenericValueTable> readTable(const juce::String& text)
{
    auto table = std::make_unique<ZGenericValueTable>();
    table->ZloadXML(*juce::parseXML(text));
    return table;
}

// A failed save is recorded as a test failure, but whatever text was written is still returned, so
// comparisons go on running.
juce::String written(const ZGenericValueTable& table)
{
    juce::MemoryOutputStream out;
    EXPECT_TRUE(table.ZsaveXML(out));
    return out.toString();
}
} // namespace

TEST(ZGenericValueTable, AnswersTheFourLookups)
{
    // Three entries with one decimal; the third has no DS attribute, so its display text comes
    // from its UI value.
    const auto tableHolder =
        readTable("<VALUE_TABLE TABLE_ID=\"2\" NUM_DECIMAL=\"1\"><ENTRY DSP=\"10\" UI=\"3\" DS=\"0.3\"/>"
                  "<ENTRY DSP=\"20\" UI=\"4\" DS=\"5\"/><ENTRY DSP=\"3\" UI=\"40\"/></VALUE_TABLE>");
    const auto& table = *tableHolder;
    int value = 0;
    juce::String text;
    EXPECT_TRUE(table.ZfindDSPValueForUIValue(3, value));
    EXPECT_EQ(value, 10);
    EXPECT_TRUE(table.ZfindUIValueForDSPValue(20, value));
    EXPECT_EQ(value, 4);
    EXPECT_TRUE(table.ZfindDisplayTextForDSPValue(3, text));
    EXPECT_EQ(text, "40"); // an empty DS is the UI value's text
    EXPECT_FALSE(table.ZfindUIValueForDSPValue(99, value));
    EXPECT_FALSE(table.ZfindDSPValueForUIValue(99, value));
    EXPECT_FALSE(table.ZfindDisplayTextForDSPValue(99, text));

    const struct
    {
        double display;
        bool found;
        int ui;
    } displays[] = {{0.3, true, 3}, {0.35, true, 3}, {0.0, true, 3}, {40.0, true, 40}, {7.5, false, 0}};
    for (const auto& d : displays)
    {
        // Reset before each case so a found case cannot pass on a value left by the case before
        // it.
        value = 0;
        EXPECT_EQ(table.ZfindUIValueForDisplayValue(d.display, value), d.found) << d.display;
        if (d.found)
            EXPECT_EQ(value, d.ui) << d.display;
    }
}

TEST(ZGenericValueTable, DecimalsAreAtMostFourAndDuplicatesAreLogged)
{
    // A NUM_DECIMAL of 7 reads back as 4, and a table with no TABLE_ID reads as -1.
    EXPECT_EQ(readTable("<VALUE_TABLE NUM_DECIMAL=\"7\"/>")->ZgetNumDecimals(), 4);
    EXPECT_EQ(readTable("<VALUE_TABLE/>")->ZgetTableID(), -1);

    ZLogCapture log;
    const auto tableHolder = readTable("<VALUE_TABLE TABLE_ID=\"1\"><ENTRY DSP=\"5\" UI=\"1\" DS=\"a\"/>"
                                       "<ENTRY DSP=\"5\" UI=\"2\" DS=\"9\"/></VALUE_TABLE>");
    const auto& table = *tableHolder;
    EXPECT_TRUE(log.zmessages().contains("ZGenericValueTable::ZloadXML: Duplicate table entry:5"));
    int value = 0;
    // The first entry with DSP 5 keeps the DSP-to-UI mapping; the later entry with UI 2 does not
    // replace it.
    EXPECT_TRUE(table.ZfindUIValueForDSPValue(5, value));
    EXPECT_EQ(value, 1);
    // The duplicate's UI value and display value still enter their indexes.
    EXPECT_TRUE(table.ZfindDSPValueForUIValue(2, value));
    EXPECT_EQ(value, 5);
    EXPECT_TRUE(table.ZfindUIValueForDisplayValue(9.0, value));
    EXPECT_EQ(value, 2);
}

TEST(ZGenericValueTable, ACopyKeepsEveryEntry)
{
    const auto sourceHolder =
        readTable("<VALUE_TABLE TABLE_ID=\"6\" NUM_DECIMAL=\"2\"><ENTRY DSP=\"1\" UI=\"0\" DS=\"x&amp;y\"/>"
                  "<ENTRY DSP=\"2\" UI=\"1\" DS=\"1.25\"/></VALUE_TABLE>");
    const auto& source = *sourceHolder;
    ZGenericValueTable copy;
    source.ZcopyTo(copy);
    // Comparing saved text checks that the ID, the decimals and every entry carry over to the
    // copy.
    EXPECT_EQ(written(copy), written(source));
    // The saved form starts with a newline, escapes & again and closes each ENTRY with an explicit
    // end tag.
    EXPECT_EQ(written(source),
              "\n<VALUE_TABLE TABLE_ID=\"6\" NUM_DECIMAL=\"2\">\n<ENTRY DSP=\"1\" UI=\"0\" "
              "DS=\"x&amp;y\"></ENTRY>\n<ENTRY DSP=\"2\" UI=\"1\" DS=\"1.25\"></ENTRY>\n</VALUE_TABLE>");
    int value = 0;
    // The copy also answers display lookups, so copying fills its indexes and not only the saved
    // attributes.
    EXPECT_TRUE(copy.ZfindUIValueForDisplayValue(1.25, value));
    EXPECT_EQ(value, 1);
}

TEST(ZGenericStringToValueTable, ANewTableHasIdMinusOneAndNoEntries)
{
    ZGenericStringToValueTable table;
    EXPECT_EQ(table.ZgetTableID(), -1);
    EXPECT_EQ(table.ZgetNumEntries(), 0);
}

TEST(ZGenericStringToValueTable, KeepsOneIntegerPerTextAndOneTextPerInteger)
{
    ZLogCapture log;
    ZGenericStringToValueTable table;
    // B reuses integer 0, so it is dropped and logged. The entry with empty text is dropped with
    // no log line. &lt;C&gt; is unescaped to <C> on load, which leaves two entries.
    table.ZloadXML(*juce::parseXML("<STRING_TO_INT_TABLE TABLE_ID=\"4\"><ENTRY DSP_STR=\"A\" DSP_INT=\"0\"/>"
                                   "<ENTRY DSP_STR=\"B\" DSP_INT=\"0\"/><ENTRY DSP_STR=\"\" DSP_INT=\"5\"/>"
                                   "<ENTRY DSP_STR=\"&lt;C&gt;\" DSP_INT=\"7\"/></STRING_TO_INT_TABLE>"));
    EXPECT_EQ(table.ZgetTableID(), 4);
    EXPECT_EQ(table.ZgetNumEntries(), 2);
    EXPECT_EQ(log.zmessages(), juce::StringArray("ZGenericStringToValueTable::ZloadXML: Duplicate table entry:B : 0"));
    int value = -1;
    EXPECT_TRUE(table.ZfindValueForText("<C>", value));
    EXPECT_EQ(value, 7);
    juce::String text;
    EXPECT_TRUE(table.ZfindTextForValue(0, text));
    EXPECT_EQ(text, "A");
    // B was never stored, so a lookup of its text misses.
    EXPECT_FALSE(table.ZfindValueForText("B", value));

    ZGenericStringToValueTable copy;
    table.ZcopyTo(copy);
    juce::MemoryOutputStream a, b;
    EXPECT_TRUE(table.ZsaveXML(a));
    EXPECT_TRUE(copy.ZsaveXML(b));
    EXPECT_EQ(a.toString(), b.toString());
    // Only the two kept entries are written, and <C> is escaped again on save.
    EXPECT_EQ(a.toString(),
              "\n<STRING_TO_INT_TABLE TABLE_ID=\"4\">\n<ENTRY DSP_STR=\"A\" DSP_INT=\"0\"></ENTRY>\n<ENTRY "
              "DSP_STR=\"&lt;C&gt;\" DSP_INT=\"7\"></ENTRY>\n</STRING_TO_INT_TABLE>");
}

TEST(ZGenericValueTable, AnswersThroughTheValueLookupInterface)
{
    const auto holder =
        readTable("<VALUE_TABLE TABLE_ID=\"1\" NUM_DECIMAL=\"1\"><ENTRY DSP=\"100\" UI=\"0\" DS=\"-2.5\"/>"
                  "<ENTRY DSP=\"200\" UI=\"1\" DS=\"Loud\"/></VALUE_TABLE>");
    // The table is used through a ZGenericValueLookup reference, so these calls go through that
    // interface.
    const ZGenericValueLookup& lookup = *holder;
    int value = 7;
    // A negative display value such as -2.5 finds its DSP value through the display index.
    EXPECT_TRUE(lookup.ZfindDSPValueForDisplayValue(-2.5, value));
    EXPECT_EQ(value, 100);
    EXPECT_TRUE(lookup.ZfindDSPValueForUIValue(1, value));
    EXPECT_EQ(value, 200);
    juce::String text;
    EXPECT_TRUE(lookup.ZfindDisplayTextForDSPValue(200, text));
    EXPECT_EQ(text, "Loud");
    value = 7;
    EXPECT_FALSE(lookup.ZfindDSPValueForDisplayValue(3.0, value));
    EXPECT_EQ(value, 7); // a miss leaves the value alone
}
