#pragma once

#include "ui/trees/ZTreeItemListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

// A leaf row of the program's trees: its own colours, a tooltip from the tooltip table, an
// opaque pointer to the owner's object for the row, and a drag kind that makes it draggable
// (a disabled leaf drags with kind 0, which no branch accepts).
class ZTreeLeafItem : public juce::TreeViewItem
{
public:
    static constexpr juce::uint32 selectionColour = 0x4C0000FF;
    static constexpr int dragAutoRepeatMs = 50;

    ZTreeLeafItem(int leafDragKind, int leafTooltipId);
    ~ZTreeLeafItem() override;

    void ZsetItemText(const juce::String& newText) { text = newText; }
    const juce::String& ZgetItemText() const { return text; }
    void ZsetUserData(void* data) { userData = data; }
    void* ZgetUserData() const { return userData; }
    void ZsetNotifyDoubleClick(bool shouldNotify) { notifyDoubleClick = shouldNotify; }
    void ZsetTooltipId(int id) { tooltipId = id; }
    int ZgetTooltipId() const { return tooltipId; }
    void ZsetEnabled(bool shouldBeEnabled) { enabled = shouldBeEnabled; }
    bool ZisEnabled() const { return enabled; }
    void ZsetColours(juce::Colour enabledText, juce::Colour disabledText);
    void ZaddListener(ZTreeItemListener* listener);
    void ZremoveListener(ZTreeItemListener* listener) { listeners.removeFirstMatchingValue(listener); }

    bool mightContainSubItems() override { return false; }
    int getItemWidth() const override { return -1; }
    int getItemHeight() const override { return 16; }
    void paintItem(juce::Graphics& g, int width, int height) override;
    void itemDoubleClicked(const juce::MouseEvent&) override;
    void itemSelectionChanged(bool isNowSelected) override;
    juce::String getTooltip() override;
    juce::var getDragSourceDescription() override;

    juce::String text;
    juce::Colour textColour{0xFFFFFFFF};
    juce::Colour disabledTextColour{0xFF808080};
    int tooltipId;
    void* userData = nullptr;
    bool enabled = true;
    bool notifyDoubleClick = false;
    int dragKind;

private:
    juce::Array<ZTreeItemListener*> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ZTreeLeafItem)
};
