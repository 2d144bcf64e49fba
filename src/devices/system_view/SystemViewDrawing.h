#pragma once

#include <juce_core/juce_core.h>

// Places a built-in picture in the DXF drawing for the system-view objects: the picture is added to
// the drawing's image list and an IMAGE entity of the given width goes at (x, y). False when the
// stream refuses a write. An empty name draws nothing. Every call adds an entry to the list.
bool zwriteSystemViewPicture(juce::OutputStream& stream, int& handles, const juce::String& pictureName, int x, int y,
                             int width);
