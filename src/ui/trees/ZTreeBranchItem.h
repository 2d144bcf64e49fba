#pragma once

#include "ui/trees/ZTreeItemListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

// A category row of the program's trees: always has sub-items, draws its text in a colour and
// size chosen by its level (0 to 3), and may accept dropped items of the tree-drop kind.
class ZTreeBranchItem : public juce::TreeViewItem
{
public:
    static constexpr int levelCount = 4;
    static constexpr float kLevelFontFactors[levelCount] = {0.9f, 0.8f, 0.8f, 0.7f};

    ZTreeBranchItem();
    ~ZTreeBranchItem() override;

    // The text colour of every branch of a level, from its next paint on.
    static void ZsetTextColour(int level, juce::Colour colour);
    static juce::Colour ZgetTextColour(int level);

    void ZsetText(const juce::String& newText) { text = newText; }
    const juce::String& ZgetText() const { return text; }
    void ZsetTag(int newTag) { tag = newTag; }
    int ZgetTag() const { return tag; }
    void ZsetLevel(int newLevel) { level = newLevel; }
    int ZgetLevel() const { return level; }
    void ZsetAcceptsDrops() { acceptsDrops = true; }
    bool ZgetAcceptsDrops() const { return acceptsDrops; }
    void ZaddListener(ZTreeItemListener* listener);
    void ZremoveListener(ZTreeItemListener* listener) { listeners.removeFirstMatchingValue(listener); }

    bool mightContainSubItems() override { return true; }
    int getItemWidth() const override { return -1; }
    int getItemHeight() const override { return 18; }
    void paintItem(juce::Graphics& g, int width, int height) override;
    bool isInterestedInDragSource(const juce::DragAndDropTarget::SourceDetails& details) override;
    void itemDropped(const juce::DragAndDropTarget::SourceDetails& details, int insertIndex) override;

    juce::String text;
    int tag = 0;
    int level = 0;
    bool acceptsDrops = false;

private:
    juce::Array<ZTreeItemListener*> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ZTreeBranchItem)
};
