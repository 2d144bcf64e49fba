#pragma once

// Rounding of editor coordinates to the 10-unit grid. Divisions truncate toward zero, so negative
// values follow the same formulas: zsnapToNearestGrid of -7 is 0 and of -16 is -10.

// Each value v becomes v / 10 * 10.
void zsnapToGrid(int& x, int& y);
void zsnapRectangleToGrid(int& x, int& y, int& width, int& height);
// Each value v becomes (v + 5) / 10 * 10.
void zsnapToNearestGrid(int& x, int& y);
// Each value v becomes (v + 9) / 10 * 10.
void zsnapPointUpToGrid(int& x, int& y);
void zsnapRectangleUpToGrid(int& x, int& y, int& width, int& height);
