/*
 * Gives labels the 24-point height of labelFontHeight through zmakeFont; the constructors only
 * forward to the base style, the second one with the typeface list.
 */
#include "ui/lookandfeel/FacetaMediumLabelLookAndFeel.h"

FacetaMediumLabelLookAndFeel::FacetaMediumLabelLookAndFeel() = default;

FacetaMediumLabelLookAndFeel::FacetaMediumLabelLookAndFeel(const juce::StringArray& installedTypefaces)
    : FacetaLookAndFeel(installedTypefaces)
{
}

FacetaMediumLabelLookAndFeel::~FacetaMediumLabelLookAndFeel() = default;

juce::Font FacetaMediumLabelLookAndFeel::getLabelFont(juce::Label&)
{
    return zmakeFont(labelFontHeight);
}
