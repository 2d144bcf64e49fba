/*
 * Gives labels the 20-point height of labelFontHeight through zmakeFont; the constructors only
 * forward to the base style, the second one with the typeface list.
 */
#include "ui/lookandfeel/FacetaSmallLabelLookAndFeel.h"

FacetaSmallLabelLookAndFeel::FacetaSmallLabelLookAndFeel() = default;

FacetaSmallLabelLookAndFeel::FacetaSmallLabelLookAndFeel(const juce::StringArray& installedTypefaces)
    : FacetaLookAndFeel(installedTypefaces)
{
}

FacetaSmallLabelLookAndFeel::~FacetaSmallLabelLookAndFeel() = default;

juce::Font FacetaSmallLabelLookAndFeel::getLabelFont(juce::Label&)
{
    return zmakeFont(labelFontHeight);
}
