/*
 * Presents a bool as the choices True (id 1) and False (id 2) after the mixed item, so each menu
 * position equals its id.
 */
#include "ui/widgets/ZBooleanComboBox.h"

namespace
{
constexpr int trueId = 1;
constexpr int falseId = 2;

const juce::StringArray& sharedTexts()
{
    static const juce::StringArray texts{"True", "False"};
    return texts;
}

const juce::Array<int>& sharedIds()
{
    static const juce::Array<int> ids{trueId, falseId};
    return ids;
}
} // namespace

ZBooleanComboBox::ZBooleanComboBox()
{
    ZsetItems(sharedTexts(), sharedIds());
    value = false;
    // Position 2 is False; its asynchronous echo is ignored.
    ZselectIndex(falseId);
}

ZBooleanComboBox::~ZBooleanComboBox() = default;

void ZBooleanComboBox::ZselectionChanged(juce::ComboBox& box)
{
    // The mixed item or an empty pick yields no text and reports nothing.
    if (zpickedText(box).has_value())
        zreportPick(value, box.getSelectedId() == trueId);
}

void ZBooleanComboBox::ZsetValue(bool newValue)
{
    if (!ztakePushedValue(value, newValue))
        return;
    ZselectIndex(newValue ? trueId : falseId);
}
