#pragma once

#include "ui/tables/ZBaseTableComponent.h"

// A table cell holding a text button; a click is offered to the screen with the cell's tag.
class ZButtonTableComponent : public ZBaseTableComponent, public juce::Button::Listener
{
public:
    ZButtonTableComponent(int cellRow, int cellColumn, ZBaseTableScreen* screen, const juce::String& caption,
                          int buttonTag);
    ~ZButtonTableComponent() override;

    void ZsetButtonColour(juce::Colour colour);
    juce::Component* ZgetCellComponent() override { return &button; }

    void buttonClicked(juce::Button* clicked) override;

private:
    juce::TextButton button;
    int tag;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ZButtonTableComponent)
};
