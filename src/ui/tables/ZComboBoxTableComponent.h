#pragma once

#include "ui/tables/ZBaseTableComponent.h"

// A table cell holding a combo box. A choice the screen refuses, and any choice of the reserved
// item, goes back to the last accepted item.
class ZComboBoxTableComponent : public ZBaseTableComponent, public juce::ComboBox::Listener
{
public:
    // Can be shown but never chosen.
    static constexpr int reservedItemId = 9999;

    ZComboBoxTableComponent(int cellRow, int cellColumn, ZBaseTableScreen* screen);
    ~ZComboBoxTableComponent() override;

    // Items with an empty text or an id of 0 are left out.
    void ZsetItems(const juce::String texts[], const int ids[], int count);
    // Selects without telling anyone.
    void ZsetSelectedId(int id);
    juce::Component* ZgetCellComponent() override { return &comboBox; }

    void comboBoxChanged(juce::ComboBox* box) override;

private:
    juce::ComboBox comboBox{juce::String()};
    int currentId = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ZComboBoxTableComponent)
};
