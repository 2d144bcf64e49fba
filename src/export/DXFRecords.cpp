/*
 * Turns drawing primitives into DXF group-code and value pairs: lines, polylines, rounded
 * rectangles, ellipses, multiline text and solid hatches, plus section and end-of-file markers.
 * Each writer builds its whole record in a DXFLines buffer and hands it to the stream in one
 * write, whose result becomes the call's result. Every entity takes the next handle from the
 * caller's counter, which must be carried across all records of one drawing so handles stay
 * distinct. Coordinates use y upwards: a box's top edge is y and its bottom edge is y - h.
 */
#include "export/DXFRecords.h"

#include <charconv>
#include <cmath>

namespace
{
// Collects the lines of one record and hands them to the stream in one write.
class DXFLines
{
public:
    // Every value is preceded by a line break, so the buffer holds alternating code and value
    // lines and successive writes continue the same stream with no trailing break.
    DXFLines& text(const juce::String& value)
    {
        lines << "\n" << value;
        return *this;
    }
    DXFLines& integer(int value) { return text(juce::String(value)); }
    // Floats go out with six significant digits through zformatDXFFloat.
    DXFLines& real(float value) { return text(zformatDXFFloat(static_cast<double>(value))); }
    DXFLines& pair(const char* code, const juce::String& value) { return text(code).text(value); }
    DXFLines& pair(const char* code, int value) { return text(code).integer(value); }
    DXFLines& realPair(const char* code, float value) { return text(code).real(value); }

    // Entity name, handle, colour and subclass marker: the head every record starts with.
    DXFLines& head(const char* entity, int& handles, juce::uint32 colour, const char* subclass)
    {
        // Each head uses up one handle from the counter, even if the later write fails.
        pair("0", entity).pair("5", handles++).pair("100", "AcDbEntity");
        // The true-colour group 420 is left out for dxfNoColour.
        if (colour != dxfNoColour)
            pair("420", static_cast<int>(colour));
        return pair("100", subclass);
    }

    // Written as UTF-8 without a byte order mark, with line breaks left as they are; false when
    // the stream refuses.
    bool writeTo(juce::OutputStream& stream) const { return stream.writeText(lines, false, false, nullptr); }

private:
    juce::String lines;
};

// The bulge of a 90 degree arc, tan(22.5 degrees); the minus sign makes the arc clockwise.
constexpr const char* quarterCircleBulge = "-0.4142135623730951";

// Axis end point and ratio shared by the ellipse outline and its fill.
struct EllipseAxes
{
    float centreX, centreY, axisX, axisY, ratio;
    bool wide;
};

// With w 40, h 20, x 0 and y 100, the centre is (20, 90), the major axis runs 20 horizontally from
// the centre and the ratio is 0.5. A square box takes the vertical branch with ratio 1. The unused
// axis field stays 0 from the value-initialisation.
EllipseAxes ellipseAxes(int w, int h, int x, int y)
{
    EllipseAxes axes{};
    axes.centreX = static_cast<float>(x + w * 0.5);
    axes.centreY = static_cast<float>(y - h * 0.5);
    axes.wide = w > h;
    if (axes.wide)
    {
        axes.axisX = axes.centreX - static_cast<float>(x);
        axes.ratio = static_cast<float>(static_cast<double>(h) / w);
    }
    else
    {
        axes.axisY = static_cast<float>(y) - axes.centreY;
        axes.ratio = static_cast<float>(static_cast<double>(w) / h);
    }
    return axes;
}

// Shared hatch head: zero elevation, extrusion along +z, the SOLID pattern with solid-fill flag 1,
// associativity 1, and one boundary path of edgeCount edges.
void hatchHead(DXFLines& lines, int& handles, juce::uint32 colour, int edgeCount)
{
    lines.head("HATCH", handles, colour, "AcDbHatch")
        .pair("10", "0.0")
        .pair("20", "0.0")
        .pair("30", "0.0")
        .pair("210", "0.0")
        .pair("220", "0.0")
        .pair("230", "1.0")
        .pair("2", "SOLID")
        .pair("70", "1")
        .pair("71", "1")
        .pair("91", "1")
        .pair("92", "1")
        .pair("93", edgeCount);
}

// Shared hatch tail after the boundary: pattern type, one seed point at the origin and the
// gradient groups; patternFlag fills group 452.
void hatchTailCommon(DXFLines& lines, const char* patternFlag)
{
    lines.pair("76", "1")
        .pair("98", "1")
        .pair("10", "0.0")
        .pair("20", "0.0")
        .pair("450", "0")
        .pair("451", "0")
        .pair("460", "0.0")
        .pair("461", "0.0")
        .pair("452", patternFlag)
        .pair("462", "1.0")
        .pair("453", "2")
        .pair("463", "0.0")
        .pair("463", "1.0")
        .pair("470", "LINEAR");
}

void lineEdge(DXFLines& lines, int startX, int startY, int endX, int endY)
{
    // Edge type 1, a straight segment in integer coordinates.
    lines.pair("72", "1").pair("10", startX).pair("20", startY).pair("11", endX).pair("21", endY);
}

void arcEdge(DXFLines& lines, int centreX, int centreY, int radius, int startAngle, int endAngle)
{
    // Edge type 2, a circular arc given by centre, radius and start and end angles in degrees,
    // with the counter-clockwise flag 0.
    lines.pair("72", "2")
        .pair("10", centreX)
        .pair("20", centreY)
        .pair("40", radius)
        .pair("50", startAngle)
        .pair("51", endAngle)
        .pair("73", "0");
}

void floatLineEdge(DXFLines& lines, float startX, float startY, float endX, float endY)
{
    lines.pair("72", "1").realPair("10", startX).realPair("20", startY).realPair("11", endX).realPair("21", endY);
}
} // namespace

juce::String zformatDXFFloat(double value)
{
    char buffer[64];
    // General format with six significant digits drops trailing zeros: 0.5 gives 0.5, 2.0 gives 2
    // and 1234567.0 gives 1.23457e+06; 64 bytes hold any double in this form.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::general, 6);
    return juce::String(buffer, static_cast<size_t>(result.ptr - buffer));
}

bool zwriteDXFText(juce::OutputStream& stream, const juce::String& text)
{
    // Single values go through the same buffer, so each is preceded by a line break just like
    // record lines.
    return DXFLines().text(text).writeTo(stream);
}

bool zwriteDXFInt(juce::OutputStream& stream, int value)
{
    return DXFLines().integer(value).writeTo(stream);
}

bool zwriteDXFFloat(juce::OutputStream& stream, float value)
{
    return DXFLines().real(value).writeTo(stream);
}

namespace
{
juce::String unicodeEscaped(const juce::String& text)
{
    juce::String escaped;
    // Every character is escaped, ASCII included, so A becomes \U+0041.
    for (auto p = text.getCharPointer(); !p.isEmpty();)
    {
        const auto code = static_cast<juce::uint32>(p.getAndAdvance());
        // U+1F600 gives offset 0xF600 and the halves D83D and DE00; surrogate halves always have
        // four hex digits, so they need no padding.
        if (code > 0xFFFF)
        {
            // Beyond the basic plane: the two UTF-16 halves, each in the four-digit form.
            const auto offset = code - 0x10000;
            escaped << "\\U+" << juce::String::toHexString(static_cast<int>(0xD800 + (offset >> 10))).toUpperCase();
            escaped << "\\U+" << juce::String::toHexString(static_cast<int>(0xDC00 + (offset & 0x3FF))).toUpperCase();
        }
        else
        {
            // Codes below 0x1000 are padded to four digits, e.g. 0xE9 becomes 00E9.
            escaped << "\\U+" << juce::String::toHexString(static_cast<int>(code)).paddedLeft('0', 4).toUpperCase();
        }
    }
    return escaped;
}
} // namespace

bool zwriteDXFUnicodeText(juce::OutputStream& stream, const juce::String& text)
{
    return DXFLines().text(unicodeEscaped(text)).writeTo(stream);
}

bool zwriteDXFEntitiesHeader(juce::OutputStream& stream)
{
    // Opens the ENTITIES section; zwriteDXFEndSection closes it and zwriteDXFEndOfFile ends the
    // file.
    return DXFLines().pair("0", "SECTION").pair("2", "ENTITIES").writeTo(stream);
}

bool zwriteDXFEndSection(juce::OutputStream& stream)
{
    return DXFLines().pair("0", "ENDSEC").writeTo(stream);
}

bool zwriteDXFEndOfFile(juce::OutputStream& stream)
{
    return DXFLines().pair("0", "EOF").writeTo(stream);
}

bool zwriteDXFLine(juce::OutputStream& stream, int& handles, int startX, int startY, int endX, int endY,
                   juce::uint32 colour)
{
    DXFLines lines;
    lines.head("LINE", handles, colour, "AcDbLine")
        .pair("10", startX)
        .pair("20", startY)
        .pair("11", endX)
        .pair("21", endY);
    return lines.writeTo(stream);
}

bool zwriteDXFRoundedRectOutline(juce::OutputStream& stream, int& handles, int x, int y, int w, int h,
                                 juce::uint16 radius, juce::uint32 colour)
{
    DXFLines lines;
    // Vertex count 4 or 8, closed flag 1, constant width 0.
    lines.head("LWPOLYLINE", handles, colour, "AcDbPolyline")
        .pair("90", radius == 0 ? 4 : 8)
        .pair("70", "1")
        .pair("43", "0.0");

    // Without a radius, the four corners run clockwise from the top-left.
    const int r = radius;
    if (r == 0)
    {
        lines.pair("10", x).pair("20", y);
        lines.pair("10", x + w).pair("20", y);
        lines.pair("10", x + w).pair("20", y - h);
        lines.pair("10", x).pair("20", y - h);
    }
    else
    {
        // With radius 5 on the box x 0, y 100, w 40, h 20, the walk starts at (0, 95) and arcs to
        // (5, 100). Each corner is cut back by r along both sides, and the closed flag joins the
        // last vertex back to the first with a straight side.
        const int vertices[8][2] = {{x, y - r},         {x + r, y},         {x + w - r, y}, {x + w, y - r},
                                    {x + w, y - h + r}, {x + w - r, y - h}, {x + r, y - h}, {x, y - h + r}};
        for (int i = 0; i < 8; ++i)
        {
            lines.pair("10", vertices[i][0]).pair("20", vertices[i][1]);
            // Even vertices start a quarter circle to the next one; the others start a straight side.
            if (i % 2 == 0)
                lines.pair("42", quarterCircleBulge);
        }
    }
    return lines.writeTo(stream);
}

bool zwriteDXFPolyline(juce::OutputStream& stream, int& handles, juce::Array<juce::Point<int>> points,
                       juce::uint32 colour)
{
    DXFLines lines;
    // An open polyline: no closed flag is written, and each point becomes one 10/20 pair.
    lines.head("LWPOLYLINE", handles, colour, "AcDbPolyline").pair("90", points.size());
    for (const auto& point : points)
        lines.pair("10", point.x).pair("20", point.y);
    return lines.writeTo(stream);
}

bool zwriteDXFEllipse(juce::OutputStream& stream, int& handles, int w, int h, juce::uint32 colour, int x, int y)
{
    const auto axes = ellipseAxes(w, h, x, y);
    DXFLines lines;
    lines.head("ELLIPSE", handles, colour, "AcDbEllipse").realPair("10", axes.centreX).realPair("20", axes.centreY);
    if (axes.wide)
        lines.realPair("11", axes.axisX).pair("21", "0.0");
    else
        lines.pair("11", "0.0").realPair("21", axes.axisY);

    char fullTurn[64];
    // The end parameter 2 pi is printed in shortest round-trip form rather than with six digits,
    // so the ellipse closes exactly.
    const auto end = std::to_chars(fullTurn, fullTurn + sizeof(fullTurn), 2.0 * juce::MathConstants<double>::pi);
    // Start parameter 0 and end 2 pi make a full ellipse; group 40 is the minor-to-major ratio.
    lines.realPair("40", axes.ratio)
        .pair("41", "0")
        .pair("42", juce::String(fullTurn, static_cast<size_t>(end.ptr - fullTurn)));
    return lines.writeTo(stream);
}

bool zwriteDXFMText(juce::OutputStream& stream, int& handles, const juce::String& text, int w, int h, float textHeight,
                    int attachment, juce::uint32 colour, int x, int y)
{
    // Attachment 5 anchors at the horizontal middle and 6 at the right edge; every other value
    // keeps the left edge x.
    int insertionX = x;
    if (attachment == 5)
        insertionX = x + w / 2;
    else if (attachment == 6)
        insertionX = x + w;

    // The vertical anchor is the box middle by integer division (h 15 gives y - 7). Group 41 is
    // the reference width w, groups 72 and 73 are fixed at 1, the spacing factor is 1.0, and the
    // text goes out fully escaped.
    DXFLines lines;
    lines.head("MTEXT", handles, colour, "AcDbMText")
        .pair("10", insertionX)
        .pair("20", y - h / 2)
        .realPair("40", textHeight)
        .pair("41", w)
        .pair("71", attachment)
        .pair("72", "1")
        .pair("1", unicodeEscaped(text))
        .pair("73", "1")
        .pair("44", "1.0");
    return lines.writeTo(stream);
}

bool zwriteDXFRoundedRectHatch(juce::OutputStream& stream, int& handles, int x, int y, int w, int h,
                               juce::uint16 radius, juce::uint32 colour)
{
    const int r = radius;
    DXFLines lines;
    // Eight edges, each a corner arc followed by the next side, starting at the top-left corner
    // and running round the box; a radius of 0 still writes zero-radius arcs.
    hatchHead(lines, handles, colour, 8);
    arcEdge(lines, x + r, y - r, r, 180, 270);
    lineEdge(lines, x + r, y, x + w - r, y);
    arcEdge(lines, x + w - r, y - r, r, 270, 360);
    lineEdge(lines, x + w, y - r, x + w, y - h + r);
    arcEdge(lines, x + w - r, y - h + r, r, 360, 450);
    lineEdge(lines, x + w - r, y - h, x + r, y - h);
    arcEdge(lines, x + r, y - h + r, r, 90, 180);
    lineEdge(lines, x, y - h + r, x, y - r);
    // No source boundary objects and hatch style 0, before the shared tail.
    lines.pair("97", "0").pair("75", "0");
    hatchTailCommon(lines, "1");
    return lines.writeTo(stream);
}

bool zwriteDXFRoundedRectHatchAt(juce::OutputStream& stream, int& handles, int w, int h, juce::uint32 colour, int x,
                                 int y)
{
    // The same fill with radius 0, for callers that pass the size before the position.
    return zwriteDXFRoundedRectHatch(stream, handles, x, y, w, h, 0, colour);
}

bool zwriteDXFTriangleHatch(juce::OutputStream& stream, int& handles, int w, int h, bool pointsLeft,
                            juce::uint32 colour, int x, int y)
{
    // Pointing left, the apex is (x, y - h/2) and the base is the right edge; otherwise the apex
    // is at the right middle and the base is the left edge. h is halved in floating point, so h 15
    // gives y - 7.5.
    const double half = h * 0.5;
    const auto middleY = static_cast<float>(y - half);
    const auto left = static_cast<float>(x), right = static_cast<float>(x + w);
    const auto top = static_cast<float>(y), bottom = static_cast<float>(y - h);

    float ax, ay, bx, by, cx, cy;
    if (pointsLeft)
    {
        ax = left, ay = middleY, bx = right, by = bottom, cx = right, cy = top;
    }
    else
    {
        ax = left, ay = top, bx = right, by = middleY, cx = left, cy = bottom;
    }

    DXFLines lines;
    // Three straight edges in floating-point coordinates close the triangle from A to B to C and
    // back to A.
    hatchHead(lines, handles, colour, 3);
    floatLineEdge(lines, ax, ay, bx, by);
    floatLineEdge(lines, bx, by, cx, cy);
    floatLineEdge(lines, cx, cy, ax, ay);
    lines.pair("97", "0").pair("75", "0");
    hatchTailCommon(lines, "1");
    return lines.writeTo(stream);
}

bool zwriteDXFEllipseHatch(juce::OutputStream& stream, int& handles, int sourceHandle, int w, int h,
                           juce::uint32 colour, int x, int y)
{
    const auto axes = ellipseAxes(w, h, x, y);
    DXFLines lines;
    hatchHead(lines, handles, colour, 1);
    // Edge type 3, an elliptic arc with the same centre, axis end point and ratio that ellipseAxes
    // gives the ELLIPSE, running 0 to 360 degrees counter-clockwise.
    lines.pair("72", "3").realPair("10", axes.centreX).realPair("20", axes.centreY);
    if (axes.wide)
        lines.realPair("11", axes.axisX).pair("21", "0.0");
    else
        lines.pair("11", "0.0").realPair("21", axes.axisY);
    lines.realPair("40", axes.ratio).pair("50", "0.0").pair("51", "360").pair("73", "1");
    // One source boundary object: group 330 links the hatch to the ellipse entity through
    // sourceHandle, with hatch style 1.
    lines.pair("97", "1").pair("330", sourceHandle).pair("75", "1");
    // Pattern flag 0 here, against 1 for the straight-edged hatches.
    hatchTailCommon(lines, "0");
    return lines.writeTo(stream);
}
