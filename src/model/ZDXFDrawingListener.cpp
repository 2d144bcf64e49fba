/*
 * Keeps the one registered drawing listener in a file-level pointer; setting again replaces it,
 * and null clears it.
 */
#include "model/ZDXFDrawingListener.h"

namespace
{
ZDXFDrawingListener* drawingListener = nullptr;
}

void zsetDXFDrawingListener(ZDXFDrawingListener* listener)
{
    drawingListener = listener;
}

ZDXFDrawingListener* zgetDXFDrawingListener()
{
    return drawingListener;
}
