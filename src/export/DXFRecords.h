#pragma once

#include <juce_core/juce_core.h>
#include <juce_graphics/juce_graphics.h>

// The entity records of a DXF drawing (AC1018 text form), written by the design objects while they
// draw themselves. Every value goes on a line of its own, introduced by a line feed. Coordinates
// are drawing units with y growing upwards; a box given by its top-left corner (x, y), width w and
// height h covers x..x+w and y-h..y. The handle counter is the export's: each record takes its
// value and advances it. A colour is 0x00RRGGBB; dxfNoColour writes no colour and leaves the
// layer's. Each writer returns false as soon as the stream refuses a write.

constexpr juce::uint32 dxfNoColour = 0xFF000000;

// Line writers.
bool zwriteDXFText(juce::OutputStream& stream, const juce::String& text);
bool zwriteDXFInt(juce::OutputStream& stream, int value);
bool zwriteDXFFloat(juce::OutputStream& stream, float value);
bool zwriteDXFUnicodeText(juce::OutputStream& stream, const juce::String& text);

// The number text of a float as the drawing writes it: six significant digits, shortest form.
juce::String zformatDXFFloat(double value);

bool zwriteDXFEntitiesHeader(juce::OutputStream& stream);
bool zwriteDXFEndSection(juce::OutputStream& stream);
bool zwriteDXFEndOfFile(juce::OutputStream& stream);

// Lines, outlines, ellipses and text.
bool zwriteDXFLine(juce::OutputStream& stream, int& handles, int startX, int startY, int endX, int endY,
                   juce::uint32 colour);
bool zwriteDXFRoundedRectOutline(juce::OutputStream& stream, int& handles, int x, int y, int w, int h,
                                 juce::uint16 radius, juce::uint32 colour);
bool zwriteDXFPolyline(juce::OutputStream& stream, int& handles, juce::Array<juce::Point<int>> points,
                       juce::uint32 colour);
bool zwriteDXFEllipse(juce::OutputStream& stream, int& handles, int w, int h, juce::uint32 colour, int x, int y);
// Attachment 4 middle left, 5 middle centre, 6 middle right.
bool zwriteDXFMText(juce::OutputStream& stream, int& handles, const juce::String& text, int w, int h, float textHeight,
                    int attachment, juce::uint32 colour, int x, int y);

// Solid fills.
bool zwriteDXFRoundedRectHatch(juce::OutputStream& stream, int& handles, int x, int y, int w, int h,
                               juce::uint16 radius, juce::uint32 colour);
bool zwriteDXFRoundedRectHatchAt(juce::OutputStream& stream, int& handles, int w, int h, juce::uint32 colour, int x,
                                 int y);
bool zwriteDXFTriangleHatch(juce::OutputStream& stream, int& handles, int w, int h, bool pointsLeft,
                            juce::uint32 colour, int x, int y);
// The fill of an ellipse whose outline record carries sourceHandle.
bool zwriteDXFEllipseHatch(juce::OutputStream& stream, int& handles, int sourceHandle, int w, int h,
                           juce::uint32 colour, int x, int y);
