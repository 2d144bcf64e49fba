/*
 * FacetaLookAndFeel subclass overriding only getLabelFont.
 */
#pragma once

#include "ui/lookandfeel/FacetaLookAndFeel.h"

// The touch-screen style with 28-point labels.
class FacetaLargeLabelLookAndFeel : public FacetaLookAndFeel
{
public:
    static constexpr float labelFontHeight = 28.0f;

    FacetaLargeLabelLookAndFeel();
    // Hands the families to the base's typeface choice.
    explicit FacetaLargeLabelLookAndFeel(const juce::StringArray& installedTypefaces);
    ~FacetaLargeLabelLookAndFeel() override;

    juce::Font getLabelFont(juce::Label&) override;
};
