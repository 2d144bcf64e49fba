/*
 * Declares a touch-screen style whose only override is the label font, sized by labelFontHeight;
 * the start-up step makes one of them.
 */
#pragma once

#include "ui/lookandfeel/FacetaLookAndFeel.h"

// The touch-screen style with 20-point labels.
class FacetaSmallLabelLookAndFeel : public FacetaLookAndFeel
{
public:
    static constexpr float labelFontHeight = 20.0f;

    FacetaSmallLabelLookAndFeel();
    explicit FacetaSmallLabelLookAndFeel(const juce::StringArray& installedTypefaces);
    ~FacetaSmallLabelLookAndFeel() override;

    juce::Font getLabelFont(juce::Label&) override;
};
