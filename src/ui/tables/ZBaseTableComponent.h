#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class ZBaseTableScreen;

// A table cell that holds one widget and offers what the user does in it to the screen that owns
// the table. Cells draw a grey grid line along their bottom and right edges.
class ZBaseTableComponent : public juce::Component
{
public:
    static constexpr juce::uint32 gridColour = 0xFF808080;
    static constexpr int cellInset = 2;

    ZBaseTableComponent(int cellRow, int cellColumn, ZBaseTableScreen* screen);
    ~ZBaseTableComponent() override;

    // The widget inside the cell, for the screen to configure.
    virtual juce::Component* ZgetCellComponent() = 0;

    void paint(juce::Graphics& g) override;
    void resized() override;

protected:
    ZBaseTableScreen* owner; // not owned; may be null
    int row;
    int column;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ZBaseTableComponent)
};
