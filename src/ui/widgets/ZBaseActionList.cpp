/*
 * Shows a caller-owned array of values as grey rows, each with a pink Delete button to its right,
 * and reports the row index when a button is clicked. ZsetItems decides how many buttons are
 * children, sets their enabled state and lays them out. Paint and resized both stop at the smaller
 * of the item count and 32. The array must stay alive while it is shown. With ZsetKeepLastItem,
 * the button of a lone remaining entry is disabled.
 */
#include "ui/widgets/ZBaseActionList.h"

#include "localisation/TextTables.h"
#include "ui/lookandfeel/FontSize.h"

namespace
{
constexpr int deleteLabelId = 89; // "Delete"
constexpr int rowPitch = 35;
constexpr int firstRowY = 18;
} // namespace

ZBaseActionList::ZBaseActionList()
{
    for (auto& b : deleteButtons)
    {
        b.setButtonText(zgetLabelText(deleteLabelId));
        b.setColour(juce::TextButton::buttonColourId, juce::Colour(deleteColour));
        b.addListener(this);
    }
}

ZBaseActionList::~ZBaseActionList()
{
    for (auto& b : deleteButtons)
        b.removeListener(this);
}

void ZBaseActionList::zcolourButton(juce::TextButton& b, bool enabled)
{
    b.setEnabled(enabled);
    b.setColour(juce::TextButton::buttonColourId, juce::Colour(enabled ? deleteColour : disabledColour));
}

void ZBaseActionList::ZsetEnabled(bool shouldBeEnabled)
{
    // With one item and the keep-last flag, every button is disabled, so the only entry cannot be
    // deleted even when the row is enabled.
    const bool buttonsEnabled = shouldBeEnabled && !(itemCount == 1 && keepLastItem);
    for (auto& b : deleteButtons)
        zcolourButton(b, buttonsEnabled);
}

void ZBaseActionList::ZshowMixedValue()
{
    items = nullptr;
    itemCount = 0;
    repaint();
}

void ZBaseActionList::ZsetItems(const juce::Array<juce::var>* newItems)
{
    items = newItems;
    itemCount = newItems != nullptr ? newItems->size() : 0;

    for (int i = 0; i < maxRows; ++i)
    {
        auto& b = deleteButtons[(size_t)i];
        if (i < itemCount)
        {
            if (b.getParentComponent() != this)
                addAndMakeVisible(b);
        }
        else if (b.getParentComponent() == this)
        {
            removeChildComponent(&b);
        }
    }
    for (int i = 0; i < maxRows; ++i)
        zcolourButton(deleteButtons[(size_t)i], !(i == 0 && itemCount == 1 && keepLastItem));

    resized();
    repaint();
}

void ZBaseActionList::paint(juce::Graphics& g)
{
    if (items == nullptr || itemCount <= 0)
        return;

    const int w = getWidth();
    const int rows = juce::jmin(itemCount, maxRows);
    g.setFont(juce::Font(gFontHeight12));
    for (int i = 0; i < rows; ++i)
    {
        // Rows sit 35 pixels apart, starting at y 18: row 2 starts at 18 + 70 = 88. The text takes
        // the width less 36, which leaves room for the 30-wide button placed at width − 32.
        const int rowY = firstRowY + rowPitch * i;
        g.setColour(juce::Colour(disabledColour));
        g.fillRect(2, rowY, w - 36, 28);
        g.setColour(juce::Colours::black);
        g.drawFittedText((*items)[i].toString(), 2, rowY, w - 36, 18, juce::Justification::left, 2, 0.0f);
    }
}

void ZBaseActionList::resized()
{
    const int w = getWidth();
    const int rows = juce::jmin(itemCount, maxRows);
    for (int i = 0; i < rows; ++i)
        deleteButtons[(size_t)i].setBounds(w - 32, firstRowY + rowPitch * i, 30, 18);
}

void ZBaseActionList::buttonClicked(juce::Button* clicked)
{
    const int rows = juce::jmin(itemCount, maxRows);
    for (int i = 0; i < rows; ++i)
    {
        if (clicked == &deleteButtons[(size_t)i])
        {
            // Only the index is reported; the shown items change only through another ZsetItems.
            ZnotifyListeners(juce::var(i));
            return;
        }
    }
}
