/*
 * Keeps the colours, text, turn and justification of a label that draws itself. resized turns the
 * current size into a transform, so a new rotation takes effect on the next resize. paint fills
 * the background and fits the text inside the unturned bounds.
 */
#include "ui/widgets/ZRotatableLabel.h"

ZRotatableLabel::ZRotatableLabel() = default;

ZRotatableLabel::ZRotatableLabel(juce::Colour background, juce::Colour textColourToUse)
    : textColour(textColourToUse), backgroundColour(background)
{
}

void ZRotatableLabel::ZsetColours(juce::Colour background, juce::Colour textColourToUse)
{
    backgroundColour = background;
    textColour = textColourToUse;
}

void ZRotatableLabel::ZsetRotation(int newRotation, int newJustification)
{
    rotation = newRotation;
    justification = newJustification;
}

// 0 gives centred, 1 gives left, and any other value gives right; all three are top-aligned.
juce::Justification ZRotatableLabel::zgetJustification() const
{
    if (justification == 0)
        return juce::Justification::centredTop;
    if (justification == 1)
        return juce::Justification::topLeft;
    return juce::Justification::topRight;
}

void ZRotatableLabel::resized()
{
    const float w = (float)getWidth();
    const float h = (float)getHeight();
    // Each transform maps the label's own coordinates into its parent's.
    switch (rotation)
    {
    // With w = 100, the label's (0,0) maps to (0,100) and (100,0) maps to (0,0), so its top edge
    // runs up the parent's left side.
    case 1: // (x, y) -> (y, w - x)
        setTransform(juce::AffineTransform(0.0f, 1.0f, 0.0f, -1.0f, 0.0f, w));
        break;
    case 2: // (x, y) -> (w - x, h - y)
        // Both axes are mirrored and shifted back by the size, so the label occupies the same
        // rectangle upside down.
        setTransform(juce::AffineTransform(-1.0f, 0.0f, w, 0.0f, -1.0f, h));
        break;
    case 3: // (x, y) -> (w - y, x)
        setTransform(juce::AffineTransform(0.0f, -1.0f, w, 1.0f, 0.0f, 0.0f));
        break;
    default:
        break;
    }
}

void ZRotatableLabel::paint(juce::Graphics& g)
{
    g.fillAll(backgroundColour);
    g.setFont(fontHeight);
    g.setColour(textColour);
    // Nothing is drawn for empty text or zero-sized bounds; up to 100 lines may be used to fit the
    // text.
    if (text.isNotEmpty() && !getLocalBounds().isEmpty())
        g.drawFittedText(text, 0, 0, getWidth(), getHeight(), zgetJustification(), 100, 0.0f);
}
