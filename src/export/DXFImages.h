#pragma once

#include "export/ZDXFImageEntry.h"

#include <juce_graphics/juce_graphics.h>

// The pictures of a DXF drawing: each IMAGE entity in the ENTITIES section refers by handle to an
// IMAGEDEF record in the OBJECTS section, which names a picture file written into the folder
// "<base name>_images" beside the drawing. The picture list belongs to the drawing being written
// (one export at a time, on the message thread) and is emptied at the end of every export.

// Appends a new entry with the next handle (also for a name already registered) and returns it;
// the list keeps it. A caller that supplies the bytes sets the entry's data afterwards.
ZDXFImageEntry* zregisterDXFImage(const juce::String& name, int& handles);
// How many entries the list holds.
int zgetDXFImageCount();
// Deletes every entry.
void zclearDXFImages();

// Writes the IMAGE record of the entry into the box (x, y, w, h), top-left corner with y upwards:
// the picture is shrunk (never enlarged) to the box width, centred across it and hangs from its
// top edge. h is not used.
bool zwriteDXFImage(juce::OutputStream& stream, int& handles, int w, int h, ZDXFImageEntry entry, int x, int y);
// Writes one IMAGEDEF record with that relative picture path.
bool zwriteDXFImageDef(juce::OutputStream& stream, int pixelWidth, int pixelHeight, ZDXFImageEntry entry,
                       const juce::String& path);
// Writes the IMAGEDEF record and the picture file of every entry with bytes, in order of
// registration, for the drawing written to dxfFile. A picture file that cannot be written is not
// reported.
bool zwriteDXFImageDefinitions(juce::OutputStream& stream, const juce::File& dxfFile);

// The pixel size of picture bytes; 0 x 0 when they cannot be decoded.
juce::Point<int> zgetDXFPicturePixelSize(const void* data, size_t size);
