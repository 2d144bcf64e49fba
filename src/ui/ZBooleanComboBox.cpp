/*
 * A true/false combo box whose item ids, 1 for true and 2 for false, are also their positions in
 * itemTexts, so id k reads its text at k - 1. A choice is reported when it changes the value or
 * ends a mixed state.
 */
#include "ui/ZBooleanComboBox.h"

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
    // The box starts at false with the false item shown, before any value is pushed.
    value = false;
    ZselectIndex(falseId);
}

ZBooleanComboBox::~ZBooleanComboBox() = default;

void ZBooleanComboBox::ZselectionChanged(juce::ComboBox& box)
{
    const int k = box.getSelectedId();
    if (k < 1 || k > itemTexts.size() || itemTexts[k - 1] == mixedValueMark)
        return;
    const bool candidate = k == trueId;
    // Leaving the mixed state notifies listeners even when the choice equals the held value.
    if (candidate != value || zisMixed())
    {
        value = candidate;
        ZnotifyListeners(juce::var(candidate));
    }
}

void ZBooleanComboBox::ZsetValue(bool newValue)
{
    if (zisMixed())
    {
        ZshowMixedValue();
        return;
    }
    if (newValue == value && zshowsChoice())
        return;
    value = newValue;
    ZselectIndex(newValue ? trueId : falseId);
}
