#pragma once

#include <juce_graphics/juce_graphics.h>

// Told by a drawing page, before it draws its children into the DXF drawing, where the page lies in
// drawing space (the drawing writer keeps it for the wires, which hold page coordinates).
class ZDXFDrawingListener
{
public:
    virtual ~ZDXFDrawingListener() = default;

    virtual void ZdocumentOriginChanged(int originX, int originY) = 0;

    // The origin the writer draws wires at: x is added to every x, y is the base every y is
    // subtracted from.
    virtual juce::Point<int> ZgetDocumentOrigin() const = 0;
};

// The drawing writer registers itself while it exists (not owned; null for none). Message thread.
void zsetDXFDrawingListener(ZDXFDrawingListener* listener);
ZDXFDrawingListener* zgetDXFDrawingListener();
