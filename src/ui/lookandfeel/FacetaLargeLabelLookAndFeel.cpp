/*
 * Touch-screen style whose labels use the chosen typeface at labelFontHeight; everything else
 * comes from FacetaLookAndFeel.
 */
#include "ui/lookandfeel/FacetaLargeLabelLookAndFeel.h"

FacetaLargeLabelLookAndFeel::FacetaLargeLabelLookAndFeel() = default;

FacetaLargeLabelLookAndFeel::FacetaLargeLabelLookAndFeel(const juce::StringArray& installedTypefaces)
    : FacetaLookAndFeel(installedTypefaces)
{
}

FacetaLargeLabelLookAndFeel::~FacetaLargeLabelLookAndFeel() = default;

juce::Font FacetaLargeLabelLookAndFeel::getLabelFont(juce::Label&)
{
    return zmakeFont(labelFontHeight);
}
