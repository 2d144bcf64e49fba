#pragma once

class ZScrollWindow;

// Told when a scroll window is laid out again or its visible area moves.
class ZScrollWindowListener
{
public:
    virtual ~ZScrollWindowListener() = default;

    virtual void ZscrollWindowResizedHandler(ZScrollWindow* window) = 0;
    // x and y: the new top-left of the visible area within the viewed component.
    virtual void ZscrollWindowMovedHandler(ZScrollWindow* window, int x, int y) = 0;
};
