#include "localisation/TextTables.h"

#include "localisation/TextTableCells.h"

#include <atomic>

namespace
{
// One table as the program reads it: the cells made once into framework strings, so that a
// lookup hands out a reference and callers copy cheaply.
template <int Rows> struct TextTable
{
    explicit TextTable(const char* const (&utf8Cells)[Rows * zlanguageCount])
    {
        for (int i = 0; i < Rows * zlanguageCount; ++i)
            cells[i] = juce::String(juce::CharPointer_UTF8(utf8Cells[i]));
    }

    juce::String cells[Rows * zlanguageCount];
};

// Built during static initialisation, each table followed by its out-of-range text; nothing
// changes them afterwards, so any thread reads them without a lock.
const TextTable<zlabelRowCount> labelTable{zlabelCells};
const juce::String unknownLabel{"*** Unknown ***"};
const TextTable<zmessageRowCount> messageTable{zmessageCells};
const juce::String unknownMessage{"*** Unknown Message ***"};
const TextTable<ztooltipRowCount> tooltipTable{ztooltipCells};
const juce::String unknownTooltip{"*** Unknown Message ***"};

// Written on the message thread, read from any thread; a reader racing a change sees either the
// old or the new language.
std::atomic<int> labelLanguage{0};
std::atomic<int> messageLanguage{0};
std::atomic<int> tooltipLanguage{0};

template <int Rows>
const juce::String& lookUp(const TextTable<Rows>& table, const juce::String& unknown, int textId,
                           const std::atomic<int>& languageIndex)
{
    // A negative id is answered like one past the end rather than reading before the table.
    if (textId < 0 || textId >= Rows)
        return unknown;

    int language = languageIndex.load(std::memory_order_relaxed);
    if (language < 0 || language >= zlanguageCount)
        language = 0;

    const juce::String& english = table.cells[textId * zlanguageCount];
    const juce::String& cell = table.cells[textId * zlanguageCount + language];
    return cell.isEmpty() ? english : cell;
}
} // namespace

const juce::String& zgetLabelText(int textId)
{
    return lookUp(labelTable, unknownLabel, textId, labelLanguage);
}

const juce::String& zgetMessageText(int textId)
{
    return lookUp(messageTable, unknownMessage, textId, messageLanguage);
}

const juce::String& zgetTooltipText(int textId)
{
    return lookUp(tooltipTable, unknownTooltip, textId, tooltipLanguage);
}

void zsetLabelLanguage(int languageIndex)
{
    labelLanguage.store(languageIndex, std::memory_order_relaxed);
}

void zsetMessageLanguage(int languageIndex)
{
    messageLanguage.store(languageIndex, std::memory_order_relaxed);
}

void zsetTooltipLanguage(int languageIndex)
{
    tooltipLanguage.store(languageIndex, std::memory_order_relaxed);
}
