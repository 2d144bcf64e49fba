#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The swatch of one colour in the colour combo box: a 350 x 150 rectangle of that colour,
// without outline.
class ZColourThumb : public juce::DrawableRectangle
{
public:
    explicit ZColourThumb(juce::Colour colour);
    ~ZColourThumb() override;
};
