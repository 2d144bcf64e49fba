/*
 * Applies the three grid formulas on a step of 10; each rectangle function rounds its size with
 * the same formula as its position.
 */
#include "foundation/layout/GridSnapping.h"

namespace
{
constexpr int gridStep = 10;

int down(int v)
{
    return v / gridStep * gridStep;
}

int nearest(int v)
{
    return (v + gridStep / 2) / gridStep * gridStep;
}

int up(int v)
{
    return (v + gridStep - 1) / gridStep * gridStep;
}
} // namespace

void zsnapToGrid(int& x, int& y)
{
    x = down(x);
    y = down(y);
}

void zsnapRectangleToGrid(int& x, int& y, int& width, int& height)
{
    zsnapToGrid(x, y);
    // The size is rounded down like a position, so a width of 7 becomes 0 and a width of 19
    // becomes 10.
    zsnapToGrid(width, height);
}

void zsnapToNearestGrid(int& x, int& y)
{
    x = nearest(x);
    y = nearest(y);
}

void zsnapPointUpToGrid(int& x, int& y)
{
    x = up(x);
    y = up(y);
}

void zsnapRectangleUpToGrid(int& x, int& y, int& width, int& height)
{
    zsnapPointUpToGrid(x, y);
    // A width of 1 becomes 10 and a width of 0 stays 0.
    zsnapPointUpToGrid(width, height);
}
