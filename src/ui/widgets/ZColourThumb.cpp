/*
 * Sets up the swatch drawable: its rectangle, a solid fill, and a zero stroke so no outline is
 * drawn.
 */
#include "ui/widgets/ZColourThumb.h"

ZColourThumb::ZColourThumb(juce::Colour colour)
{
    setRectangle(juce::Parallelogram<float>({0.0f, 0.0f}, {350.0f, 0.0f}, {0.0f, 150.0f}));
    setFill(juce::FillType(colour));
    setStrokeThickness(0.0f);
}

ZColourThumb::~ZColourThumb() = default;
