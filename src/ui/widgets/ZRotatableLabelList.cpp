/*
 * Stores pointers to caller-owned arrays and paints one band and one line of text per row. Rows
 * are rowHeight apart from the top, and unlike the base label, the area below the last row is not
 * filled.
 */
#include "ui/widgets/ZRotatableLabelList.h"

ZRotatableLabelList::ZRotatableLabelList(juce::Colour background, juce::Colour textColourToUse)
    : ZRotatableLabel(background, textColourToUse)
{
}

void ZRotatableLabelList::ZsetTexts(const juce::String* texts, int count)
{
    rowTexts = texts;
    rowCount = count;
}

void ZRotatableLabelList::ZsetDisplayTexts(const juce::String* texts, int count)
{
    // A mismatched count is ignored and the previous display pointer is kept.
    if (count == rowCount)
        rowDisplayTexts = texts;
}

void ZRotatableLabelList::paint(juce::Graphics& g)
{
    if (rowTexts == nullptr || rowCount <= 0)
        return;

    const int w = getWidth();
    const int r = rowHeight;
    g.setColour(backgroundColour);
    for (int i = 0; i < rowCount; ++i)
        g.fillRect(1, i * r, w - 2, r - 1); // a one-pixel gap below each row

    // The font is as tall as a row.
    g.setFont((float)r);
    g.setColour(textColour);
    for (int i = 0; i < rowCount; ++i)
    {
        const juce::String& shown =
            rowDisplayTexts != nullptr && rowDisplayTexts[i].isNotEmpty() ? rowDisplayTexts[i] : rowTexts[i];
        // The text is inset 5 px on each side, and text too long for the row ends in an ellipsis.
        g.drawText(shown, 5, i * r, w - 10, r, zgetJustification(), true);
    }
}
