/*
 * Draws each cell's bottom and right grid lines and keeps the subclass's widget filling the cell,
 * less a 2-pixel inset. Subclasses supply the widget and pass user actions to owner with the
 * cell's row and column.
 */
#include "ui/tables/ZBaseTableComponent.h"

ZBaseTableComponent::ZBaseTableComponent(int cellRow, int cellColumn, ZBaseTableScreen* screen)
    : owner(screen), row(cellRow), column(cellColumn)
{
}

ZBaseTableComponent::~ZBaseTableComponent() = default;

void ZBaseTableComponent::paint(juce::Graphics& g)
{
    const float w = (float)getWidth();
    const float h = (float)getHeight();
    g.setColour(juce::Colour(gridColour));
    // Drawing only the bottom and right edges lets neighbouring cells in a grid share one line.
    g.drawLine(0.0f, h, w, h);
    g.drawLine(w, 0.0f, w, h);
}

void ZBaseTableComponent::resized()
{
    // With no widget, the layout is left alone.
    if (auto* inner = ZgetCellComponent())
        inner->setBounds(getLocalBounds().reduced(cellInset));
}
