#pragma once

// The raw cells of the three text tables as zero-terminated UTF-8, row after row with one cell
// per language; an empty cell has no translation. Written at build time from the tables' .tsv
// sources (tables/), and only read through the lookups of TextTables.h, apart from checks of the
// tables' contents.
inline constexpr int zlanguageCount = 7;
inline constexpr int zlabelRowCount = 1010;
inline constexpr int zmessageRowCount = 496;
inline constexpr int ztooltipRowCount = 237;

extern const char* const zlabelCells[zlabelRowCount * zlanguageCount];
extern const char* const zmessageCells[zmessageRowCount * zlanguageCount];
extern const char* const ztooltipCells[ztooltipRowCount * zlanguageCount];
