/*
 * A button cell: the constructor captions the button and listens to it. Each click is passed to
 * owner with the cell's row, column and tag, and the handler's answer is ignored.
 */
#include "ui/tables/ZButtonTableComponent.h"

#include "ui/tables/ZBaseTableScreen.h"

ZButtonTableComponent::ZButtonTableComponent(int cellRow, int cellColumn, ZBaseTableScreen* screen,
                                             const juce::String& caption, int buttonTag)
    : ZBaseTableComponent(cellRow, cellColumn, screen), tag(buttonTag)
{
    button.setButtonText(caption);
    button.addListener(this);
    addAndMakeVisible(button);
}

ZButtonTableComponent::~ZButtonTableComponent()
{
    button.removeListener(this);
}

void ZButtonTableComponent::ZsetButtonColour(juce::Colour colour)
{
    button.setColour(juce::TextButton::buttonColourId, colour);
}

void ZButtonTableComponent::buttonClicked(juce::Button* clicked)
{
    // With no owner, the click is dropped.
    if (clicked == &button && owner != nullptr)
        owner->ZtableButtonClickedHandler(row, column, tag);
}
