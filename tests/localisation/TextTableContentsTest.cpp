// Which cells of the three tables hold a text: the columns each table translates, and the ones
// left empty on purpose so that those rows show English. Wording is not checked here.
#include "localisation/TextTableCells.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace
{
enum Language
{
    english,
    simplifiedChinese,
    traditionalChinese,
    german,
    italian,
    french,
    spanish
};

struct TableCells
{
    const char* const* cells;
    int rowCount;

    bool filled(int row, int language) const { return cells[row * zlanguageCount + language][0] != 0; }
};

const TableCells labels{zlabelCells, zlabelRowCount};
const TableCells messages{zmessageCells, zmessageRowCount};
const TableCells tooltips{ztooltipCells, ztooltipRowCount};

std::set<int> range(int first, int last)
{
    std::set<int> rows;
    for (int row = first; row <= last; ++row)
        rows.insert(row);
    return rows;
}

std::set<int> unite(std::initializer_list<std::set<int>> parts)
{
    std::set<int> rows;
    for (const auto& part : parts)
        rows.insert(part.begin(), part.end());
    return rows;
}

// The rows (among those with an English text) where a column is empty.
std::set<int> rowsMissing(const TableCells& table, int language)
{
    std::set<int> rows;
    for (int row = 0; row < table.rowCount; ++row)
        if (table.filled(row, english) && !table.filled(row, language))
            rows.insert(row);
    return rows;
}

std::set<int> rowsWithoutEnglish(const TableCells& table)
{
    std::set<int> rows;
    for (int row = 0; row < table.rowCount; ++row)
        if (!table.filled(row, english))
            rows.insert(row);
    return rows;
}

// Share of the rows in [first, last] with an English text that have the column filled.
double filledShare(const TableCells& table, int language, int first, int last)
{
    int withEnglish = 0, withLanguage = 0;
    for (int row = first; row <= last; ++row)
        if (table.filled(row, english))
        {
            ++withEnglish;
            withLanguage += table.filled(row, language) ? 1 : 0;
        }
    return withEnglish == 0 ? 0.0 : double(withLanguage) / withEnglish;
}

void expectRowsWithoutEnglishAreEmpty(const TableCells& table, const char* name)
{
    for (int row : rowsWithoutEnglish(table))
        for (int language = 1; language < zlanguageCount; ++language)
            EXPECT_FALSE(table.filled(row, language)) << name << " row " << row << " language " << language;
}

std::vector<int> itemsOf(const std::set<int>& rows)
{
    return {rows.begin(), rows.end()};
}

// The described gaps name ranges of rows; rows without any text are not gaps of a column.
std::vector<int> gapsOf(const TableCells& table, const std::set<int>& describedRows)
{
    std::vector<int> rows;
    for (int row : describedRows)
        if (table.filled(row, english))
            rows.push_back(row);
    return rows;
}
} // namespace

TEST(TextTableContents, MessageTableFillsTheDescribedColumns)
{
    EXPECT_EQ(itemsOf(rowsWithoutEnglish(messages)), (std::vector<int>{171, 212, 219, 297, 438}));
    expectRowsWithoutEnglishAreEmpty(messages, "message");

    const auto chineseGaps = std::set<int>{23, 202, 203, 204, 217, 397};
    EXPECT_EQ(itemsOf(rowsMissing(messages, simplifiedChinese)), gapsOf(messages, chineseGaps));
    EXPECT_EQ(itemsOf(rowsMissing(messages, traditionalChinese)), gapsOf(messages, chineseGaps));

    const auto germanGaps = unite({{23},
                                   range(201, 204),
                                   {221},
                                   range(228, 231),
                                   {233, 235, 259, 290, 312, 313, 315},
                                   {360, 361},
                                   range(401, 495)});
    EXPECT_EQ(itemsOf(rowsMissing(messages, german)), gapsOf(messages, germanGaps));
    EXPECT_EQ(itemsOf(rowsMissing(messages, french)),
              gapsOf(messages, unite({range(201, 204), {221, 254}, range(281, 495)})));
    EXPECT_EQ(itemsOf(rowsMissing(messages, spanish)),
              gapsOf(messages, unite({range(201, 204), {221}, range(281, 495)})));

    for (int row = 0; row < messages.rowCount; ++row)
        EXPECT_FALSE(messages.filled(row, italian)) << "message row " << row;
}

TEST(TextTableContents, TooltipTableFillsTheDescribedColumns)
{
    EXPECT_TRUE(rowsWithoutEnglish(tooltips).empty());

    EXPECT_EQ(itemsOf(rowsMissing(tooltips, simplifiedChinese)), itemsOf(range(221, 236)));
    EXPECT_EQ(itemsOf(rowsMissing(tooltips, traditionalChinese)), itemsOf(unite({{38}, range(221, 236)})));

    const auto germanGaps =
        unite({{72, 115, 118, 143, 144}, range(157, 159), range(163, 166), {170, 179}, range(194, 236)});
    EXPECT_EQ(itemsOf(rowsMissing(tooltips, german)), itemsOf(germanGaps));
    EXPECT_EQ(itemsOf(rowsMissing(tooltips, french)), itemsOf(range(34, 236)));
    EXPECT_EQ(itemsOf(rowsMissing(tooltips, spanish)), itemsOf(range(34, 236)));

    for (int row = 0; row < tooltips.rowCount; ++row)
        EXPECT_FALSE(tooltips.filled(row, italian)) << "tooltip row " << row;
}

TEST(TextTableContents, LabelTableFillsTheDescribedColumns)
{
    // The rows named as holding nothing; rows no feature needs may be empty too.
    const auto named = unite({{108, 110, 125, 157, 158, 169, 303, 843, 951}, range(1003, 1009)});
    for (int row : named)
        EXPECT_FALSE(labels.filled(row, english)) << "label row " << row;
    expectRowsWithoutEnglishAreEmpty(labels, "label");

    // Chinese nearly everywhere: about fifteen rows with English lack it, among them these.
    for (int language : {simplifiedChinese, traditionalChinese})
    {
        const auto gaps = rowsMissing(labels, language);
        EXPECT_GE(gaps.size(), 5u) << language;
        EXPECT_LE(gaps.size(), 25u) << language;
        for (int row : {35, 103, 132, 133, 137})
            EXPECT_EQ(gaps.count(row), 1u) << "label row " << row << " language " << language;
    }

    // German in about three quarters of the rows, mostly missing from 844 on.
    EXPECT_GE(filledShare(labels, german, 0, 1009), 0.65);
    EXPECT_LE(filledShare(labels, german, 0, 1009), 0.85);
    EXPECT_GE(filledShare(labels, german, 0, 843), 0.8);
    EXPECT_LT(filledShare(labels, german, 844, 1009), 0.5);

    // French and Spanish in about two thirds, mostly missing from 712 on.
    for (int language : {french, spanish})
    {
        EXPECT_GE(filledShare(labels, language, 0, 1009), 0.55) << language;
        EXPECT_LE(filledShare(labels, language, 0, 1009), 0.78) << language;
        EXPECT_GE(filledShare(labels, language, 0, 711), 0.8) << language;
        EXPECT_LT(filledShare(labels, language, 712, 1009), 0.5) << language;
    }

    // Italian only in two rows.
    std::set<int> italianRows;
    for (int row = 0; row < labels.rowCount; ++row)
        if (labels.filled(row, italian))
            italianRows.insert(row);
    EXPECT_EQ(itemsOf(italianRows), (std::vector<int>{569, 997}));
}
