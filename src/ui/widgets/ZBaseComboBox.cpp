/*
 * Keeps a drop-down whose first item is the disabled mixed item, followed by the owner's choices.
 * selectedPosition records the last position selected or id handled. Because of that, the
 * asynchronous change callback that follows a selection made in code is ignored, and only a user's
 * new pick reaches ZselectionChanged.
 */
#include "ui/widgets/ZBaseComboBox.h"

ZBaseComboBox::ZBaseComboBox()
{
    comboBox.addListener(this);
}

ZBaseComboBox::~ZBaseComboBox()
{
    comboBox.removeListener(this);
}

void ZBaseComboBox::ZsetEnabled(bool shouldBeEnabled)
{
    comboBox.setEnabled(shouldBeEnabled);
    comboBox.setColour(juce::ComboBox::backgroundColourId,
                       juce::Colour(shouldBeEnabled ? enabledColour : disabledColour));
}

void ZBaseComboBox::ZshowMixedValue()
{
    selectedPosition = 0;
    comboBox.setSelectedId(unsetValue, juce::sendNotificationAsync);
}

std::optional<juce::String> ZBaseComboBox::zpickedText(const juce::ComboBox& box) const
{
    const int k = box.getSelectedId();
    if (k < 1 || k > itemTexts.size() || itemTexts[k - 1] == mixedValueMark)
        return std::nullopt;
    return itemTexts[k - 1];
}

void ZBaseComboBox::zaddMixedItem()
{
    comboBox.addItem(mixedValueMark, unsetValue);
}

void ZBaseComboBox::ZsetItems(const juce::StringArray& texts, const juce::Array<int>& ids)
{
    if (texts == itemTexts && ids == itemIds)
        return;

    comboBox.clear(juce::dontSendNotification);
    itemTexts = texts;
    itemIds = ids;
    zaddMixedItem();
    for (int i = 0; i < texts.size(); ++i)
    {
        const int id = ids[i];
        if (texts[i].isNotEmpty() && id != 0)
            comboBox.addItem(texts[i], id);
    }
    comboBox.setItemEnabled(unsetValue, false);

    // Nothing shows until the next value.
    comboBox.setSelectedId(0, juce::sendNotificationAsync);
    selectedPosition = 0;
}

void ZBaseComboBox::ZselectIndex(int position)
{
    if (zisMixed())
    {
        ZshowMixedValue();
        return;
    }
    if (position == selectedPosition)
        return;
    selectedPosition = position;
    // Position and id coincide when the choices are numbered from 1 in order. In a menu of mixed,
    // id 1, id 2, position 2 selects id 2; the callback then sees id 2 equal to selectedPosition
    // and returns.
    comboBox.setSelectedId(comboBox.getItemId(position), juce::sendNotificationAsync);
}

void ZBaseComboBox::comboBoxChanged(juce::ComboBox*)
{
    const int id = comboBox.getSelectedId();
    // Id 0 is the empty selection that ZsetItems leaves behind.
    if (id == 0 || id == selectedPosition)
        return;
    selectedPosition = id;
    ZselectionChanged(comboBox);
}
