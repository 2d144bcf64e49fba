/*
 * Each default handler refuses by returning false, so cells whose handler is not overridden roll
 * back text and combo-box edits.
 */
#include "ui/tables/ZBaseTableScreen.h"

ZBaseTableScreen::ZBaseTableScreen() = default;
ZBaseTableScreen::~ZBaseTableScreen() = default;

bool ZBaseTableScreen::ZtableTextChangedHandler(int, int, const juce::String&)
{
    return false;
}

bool ZBaseTableScreen::ZtableComboBoxChangedHandler(int, int, int)
{
    return false;
}

bool ZBaseTableScreen::ZtableButtonClickedHandler(int, int, int)
{
    return false;
}
