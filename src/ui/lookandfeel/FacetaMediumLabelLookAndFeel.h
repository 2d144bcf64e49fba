/*
 * Declares a touch-screen style whose only override is the label font, sized by labelFontHeight;
 * the start-up step makes one of them.
 */
#pragma once

#include "ui/lookandfeel/FacetaLookAndFeel.h"

// The touch-screen style with 24-point labels.
class FacetaMediumLabelLookAndFeel : public FacetaLookAndFeel
{
public:
    static constexpr float labelFontHeight = 24.0f;

    FacetaMediumLabelLookAndFeel();
    explicit FacetaMediumLabelLookAndFeel(const juce::StringArray& installedTypefaces);
    ~FacetaMediumLabelLookAndFeel() override;

    juce::Font getLabelFont(juce::Label&) override;
};
