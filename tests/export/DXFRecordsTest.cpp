/*
 * Checks the text that the DXF record writers put on a stream. Each record is a run of group-code
 * and value lines, and the tests compare them line by line or joined with spaces, often only the
 * part after the subclass marker. Every writer takes a shared handle counter, writes its current
 * value as group 5 and then advances it. Each writer returns whether every write to the stream
 * succeeded. Colour is a 32-bit value, and dxfNoColour means no true-colour pair is written.
 */
#include "export/DXFRecords.h"

#include <gtest/gtest.h>

namespace
{
// The lines a writer produced, without the line feed that starts the first one.
juce::StringArray linesOf(const juce::MemoryOutputStream& out)
{
    // The writers start every record, the first one included, with a line feed, so the first token
    // would be empty unless it is dropped here.
    const auto text = out.toUTF8();
    EXPECT_TRUE(text.startsWithChar('\n'));
    return juce::StringArray::fromTokens(text.substring(1), "\n", "");
}

juce::StringArray lines(std::initializer_list<const char*> texts)
{
    juce::StringArray result;
    for (auto* text : texts)
        result.add(text);
    return result;
}

int countOf(const juce::StringArray& all, const juce::String& line)
{
    int count = 0;
    for (const auto& l : all)
        count += l == line ? 1 : 0;
    return count;
}
} // namespace

TEST(DXFRecords, FloatsHaveSixSignificantDigits)
{
    // The cases match printf's %g with six significant digits, trailing zeros dropped. The
    // exponent form is used once the exponent reaches 6 or falls below -4, so 1234.5678 gives
    // 1234.57, 1000000 gives 1e+06 and 0.00001 gives 1e-05.
    const std::pair<double, const char*> cases[] = {
        {12.5, "12.5"}, {1234.5678, "1234.57"},     {1000000.0, "1e+06"}, {0.00001, "1e-05"},        {0.0, "0"},
        {43.5, "43.5"}, {1234567.0, "1.23457e+06"}, {-2.0, "-2"},         {0.333333343, "0.333333"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(zformatDXFFloat(value), text) << value;
}

TEST(DXFRecords, Line)
{
    juce::MemoryOutputStream out;
    int handles = 1000;
    // The line runs from (10,20) to (30,20), with the start in groups 10/20 and the end in 11/21.
    // Handle 1000 is written and the counter then moves to 1001.
    EXPECT_TRUE(zwriteDXFLine(out, handles, 10, 20, 30, 20, dxfNoColour));
    EXPECT_EQ(linesOf(out), lines({"0", "LINE", "5", "1000", "100", "AcDbEntity", "100", "AcDbLine", "10", "10", "20",
                                   "20", "11", "30", "21", "20"}));
    EXPECT_EQ(handles, 1001);
}

TEST(DXFRecords, ColourPairs)
{
    // Group 420 holds the whole 32-bit word, alpha included, read as a signed integer. So
    // 0x00FF0000 gives 16711680, and 0xFF6060FF, whose top bit is set, gives -10460929.
    const std::pair<juce::uint32, const char*> cases[] = {{0x00FF0000, "16711680"}, {0xFF6060FF, "-10460929"}};
    for (const auto& [colour, text] : cases)
    {
        juce::MemoryOutputStream out;
        int handles = 1;
        zwriteDXFLine(out, handles, 0, 0, 1, 1, colour);
        const auto all = linesOf(out);
        // Index 6 is right after AcDbEntity, so the colour pair comes before the AcDbLine subclass
        // marker.
        EXPECT_EQ(all[6], "420");
        EXPECT_EQ(all[7], text);
    }
}

TEST(DXFRecords, OutlinesWithAndWithoutRoundedCorners)
{
    juce::MemoryOutputStream square;
    int handles = 1;
    // The arguments are left 0, top 100, width 40, height 20 and radius 0. The vertices come out
    // as (0,100), (40,100), (40,80), (0,80), so the rectangle extends downward from y. Group 70 1
    // closes the polyline.
    zwriteDXFRoundedRectOutline(square, handles, 0, 100, 40, 20, 0, dxfNoColour);
    auto all = linesOf(square);
    EXPECT_EQ(all.joinIntoString(" ").fromFirstOccurrenceOf("AcDbPolyline ", false, false),
              "90 4 70 1 43 0.0 10 0 20 100 10 40 20 100 10 40 20 80 10 0 20 80");

    juce::MemoryOutputStream rounded;
    // With radius 5, each corner becomes two vertices, eight in all. The vertex before each corner
    // carries bulge 42 of -tan(pi/8), which is a clockwise quarter circle, so the first corner
    // runs from (0,95) to (5,100).
    zwriteDXFRoundedRectOutline(rounded, handles, 0, 100, 40, 20, 5, dxfNoColour);
    all = linesOf(rounded);
    EXPECT_EQ(countOf(all, "10"), 8);
    EXPECT_EQ(countOf(all, "42"), 4);
    EXPECT_EQ(all.joinIntoString(" ").fromFirstOccurrenceOf("AcDbPolyline ", false, false),
              "90 8 70 1 43 0.0 10 0 20 95 42 -0.4142135623730951 10 5 20 100 10 35 20 100 42 -0.4142135623730951 "
              "10 40 20 95 10 40 20 85 42 -0.4142135623730951 10 35 20 80 10 5 20 80 42 -0.4142135623730951 10 0 "
              "20 85");
}

TEST(DXFRecords, OpenPolylineOfNoPoints)
{
    juce::MemoryOutputStream out;
    int handles = 1;
    zwriteDXFPolyline(out, handles, {}, dxfNoColour);
    EXPECT_EQ(linesOf(out).joinIntoString(" "), "0 LWPOLYLINE 5 1 100 AcDbEntity 100 AcDbPolyline 90 0");
}

TEST(DXFRecords, Ellipses)
{
    juce::MemoryOutputStream square;
    int handles = 1;
    // A 40 by 40 ellipse at (100,200) is centred at (120,180), half the size to the right and
    // down. When width equals height, the major axis is vertical, (0,20), with ratio 1. Parameters
    // 41 and 42 span the full turn from 0 to 2 pi.
    zwriteDXFEllipse(square, handles, 40, 40, dxfNoColour, 100, 200);
    EXPECT_EQ(linesOf(square).joinIntoString(" ").fromFirstOccurrenceOf("AcDbEllipse ", false, false),
              "10 120 20 180 11 0.0 21 20 40 1 41 0 42 6.283185307179586");

    juce::MemoryOutputStream wide;
    // A 60 by 20 ellipse at the origin is centred at (30,-10). Its major axis turns horizontal at
    // (30,0), and the ratio 20/60 is printed to six digits.
    zwriteDXFEllipse(wide, handles, 60, 20, dxfNoColour, 0, 0);
    EXPECT_EQ(linesOf(wide).joinIntoString(" ").fromFirstOccurrenceOf("AcDbEllipse ", false, false),
              "10 30 20 -10 11 30 21 0.0 40 0.333333 41 0 42 6.283185307179586");
}

TEST(DXFRecords, MultiLineText)
{
    juce::MemoryOutputStream out;
    int handles = 1;
    // This is "AB" in a 61 by 21 box at (100,50), with height 7 and attachment 5. The insertion
    // point is (100+30, 50-10), with the halves taken as whole numbers. Group 41 repeats the box
    // width, and each character becomes a \U+XXXX escape.
    zwriteDXFMText(out, handles, "AB", 61, 21, 7.0f, 5, dxfNoColour, 100, 50);
    EXPECT_EQ(linesOf(out).joinIntoString(" ").fromFirstOccurrenceOf("AcDbMText ", false, false),
              "10 130 20 40 40 7 41 61 71 5 72 1 1 \\U+0041\\U+0042 73 1 44 1.0");

    const std::pair<const char*, const char*> texts[] = {
        {"", ""}, {"a\nb", "\\U+0061\\U+000A\\U+0062"}, {"\xc3\xa9", "\\U+00E9"}};
    for (const auto& [text, escaped] : texts)
    {
        juce::MemoryOutputStream one;
        // Empty text writes an empty value line. A line feed is escaped as U+000A like any other
        // character, and é becomes U+00E9.
        zwriteDXFMText(one, handles, juce::String::fromUTF8(text), 10, 6, 5.0f, 4, dxfNoColour, 0, 0);
        const auto all = linesOf(one);
        const int textCode = all.indexOf("72") + 2; // the text follows the direction pair
        EXPECT_EQ(all[textCode], "1");
        EXPECT_EQ(all[textCode + 1], juce::String(escaped));
    }
}

TEST(DXFRecords, RoundedRectangleFill)
{
    juce::MemoryOutputStream out;
    int handles = 1000;
    // The boundary is one path of eight edges, alternating a corner arc (72 2: centre, radius,
    // start and end angle) with a side (72 1). The corners are centred top-left, top-right,
    // bottom-right, then bottom-left. The fill is SOLID, and its gradient groups are zero with the
    // LINEAR type.
    zwriteDXFRoundedRectHatch(out, handles, 0, 100, 40, 20, 4, dxfNoColour);
    const auto text = linesOf(out).joinIntoString(" ");
    EXPECT_TRUE(text.startsWith("0 HATCH 5 1000 100 AcDbEntity 100 AcDbHatch 10 0.0 20 0.0 30 0.0 210 0.0 220 0.0 230 "
                                "1.0 2 SOLID 70 1 71 1 91 1 92 1 93 8 "));
    EXPECT_TRUE(text.contains("72 2 10 4 20 96 40 4 50 180 51 270 73 0 72 1 10 4 20 100 11 36 21 100 "
                              "72 2 10 36 20 96 40 4 50 270 51 360 73 0 72 1 10 40 20 96 11 40 21 84 "
                              "72 2 10 36 20 84 40 4 50 360 51 450 73 0 72 1 10 36 20 80 11 4 21 80 "
                              "72 2 10 4 20 84 40 4 50 90 51 180 73 0 72 1 10 0 20 84 11 0 21 96 "));
    EXPECT_TRUE(text.endsWith("97 0 75 0 76 1 98 1 10 0.0 20 0.0 450 0 451 0 460 0.0 461 0.0 452 1 462 1.0 453 2 463 "
                              "0.0 463 1.0 470 LINEAR"));
    EXPECT_FALSE(text.contains(" 420 "));

    juce::MemoryOutputStream square;
    // This variant takes width and height before colour and position. It writes its arcs with
    // radius 0, so there are still eight edges. Colour 0x808080 is written as 8421504.
    zwriteDXFRoundedRectHatchAt(square, handles, 40, 20, 0x808080, 0, 100);
    const auto squareLines = linesOf(square);
    EXPECT_EQ(countOf(squareLines, "72"), 8);
    EXPECT_TRUE(squareLines.joinIntoString(" ").contains("72 2 10 0 20 100 40 0 50 180 51 270"));
    EXPECT_TRUE(squareLines.joinIntoString(" ").contains("420 8421504"));
}

TEST(DXFRecords, TriangleAndEllipseFills)
{
    juce::MemoryOutputStream triangle;
    int handles = 1;
    // Width 6 and height 13 at (10,50) give three line edges: a point at (10,43.5), halfway down,
    // and a base at x 16 running from y 37 to 50.
    zwriteDXFTriangleHatch(triangle, handles, 6, 13, true, dxfNoColour, 10, 50);
    EXPECT_TRUE(linesOf(triangle).joinIntoString(" ").contains(
        "93 3 72 1 10 10 20 43.5 11 16 21 37 72 1 10 16 20 37 11 16 21 50 72 1 10 16 20 50 11 10 21 43.5 97 0"));

    juce::MemoryOutputStream ellipse;
    // The single edge is of type 3, with the outline's centre and axis, and ends with 73 1. It
    // names 1007 under 330 as its one source object. Here 452 is 0, where the rectangle fill
    // writes 1.
    zwriteDXFEllipseHatch(ellipse, handles, 1007, 40, 40, dxfNoColour, 100, 200);
    const auto text = linesOf(ellipse).joinIntoString(" ");
    EXPECT_TRUE(text.contains("93 1 72 3 10 120 20 180 11 0.0 21 20 40 1 50 0.0 51 360 73 1 97 1 330 1007 75 1 76 1"));
    EXPECT_TRUE(text.contains("452 0 462 1.0"));
}

TEST(DXFRecords, ARefusedWriteIsReported)
{
    struct Refusing : juce::OutputStream
    {
        bool write(const void*, size_t) override { return false; }
        void flush() override {}
        juce::int64 getPosition() override { return 0; }
        bool setPosition(juce::int64) override { return false; }
    } refusing;
    int handles = 1;
    // A stream that refuses every write makes each writer return false.
    EXPECT_FALSE(zwriteDXFLine(refusing, handles, 0, 0, 1, 1, dxfNoColour));
    EXPECT_FALSE(zwriteDXFRoundedRectHatch(refusing, handles, 0, 0, 1, 1, 0, dxfNoColour));
    EXPECT_FALSE(zwriteDXFMText(refusing, handles, "x", 1, 1, 1.0f, 5, dxfNoColour, 0, 0));
}
