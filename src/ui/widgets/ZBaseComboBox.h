#pragma once

#include "ui/widgets/ZPropertyInputBox.h"

#include <optional>

// The choice branch of the property input boxes: a drop-down whose menu starts with the disabled
// mixed item ("<-->") followed by the owner's choices. Unchanged choice lists leave the menu and
// its selection alone, so owners may push them on every refresh.
class ZBaseComboBox : public ZPropertyInputBox, public juce::ComboBox::Listener
{
public:
    ZBaseComboBox();
    ~ZBaseComboBox() override;

    void ZsetEnabled(bool shouldBeEnabled) override;
    juce::Component* ZgetComponent() override { return &comboBox; }
    void ZshowMixedValue() override;

    // Handles a new pick, told once per pick.
    virtual void ZselectionChanged(juce::ComboBox& box) = 0;

    // Replaces the choices; a choice with an empty text or an id of 0 is left out of the menu.
    void ZsetItems(const juce::StringArray& texts, const juce::Array<int>& ids);
    // Selects the menu item at this position (0: the mixed item).
    void ZselectIndex(int position);

    juce::ComboBox& zgetComboBox() { return comboBox; }

    void comboBoxChanged(juce::ComboBox* box) override;

protected:
    // Adds the disabled mixed item that heads every menu.
    void zaddMixedItem();
    // Whether the menu shows one of the choices (not nothing, not the mixed item), so that a push
    // of the value already held may be skipped.
    bool zshowsChoice() const { return selectedPosition != 0 && selectedPosition != unsetValue; }
    // The text of the picked item, or nothing when the pick is no choice (out of range, the mixed item).
    std::optional<juce::String> zpickedText(const juce::ComboBox& box) const;

    // Keeps and reports a picked value that differs from the one held; any pick ends a mixed state.
    template <typename Value> void zreportPick(Value& held, const Value& picked)
    {
        if (picked != held || zisMixed())
        {
            held = picked;
            ZnotifyListeners(juce::var(picked));
        }
    }

    // Takes a value pushed by the owner. False when there is nothing more to show: the mixed item
    // was shown instead, or the value is held and shown already.
    template <typename Value> bool ztakePushedValue(Value& held, const Value& pushed)
    {
        if (zisMixed())
        {
            ZshowMixedValue();
            return false;
        }
        if (pushed == held && zshowsChoice())
            return false;
        held = pushed;
        return true;
    }

    juce::ComboBox comboBox{juce::String()};
    int selectedPosition = 0; // also the item id last handled by the change callback
    juce::StringArray itemTexts;
    juce::Array<int> itemIds;
};
