/*
 * Declares the second touch-screen style, a FacetaLookAndFeel subclass that overrides the drawing
 * and fonts of buttons, toggles, text editors, combo boxes, popup menus and labels. It publishes
 * its violet frame colour. Both constructors forward to the base, the second one with the typeface
 * list it chooses from.
 */
#pragma once

#include "ui/lookandfeel/FacetaLookAndFeel.h"

// A variant of the touch-screen style with violet outlines, a chevron combo box and smaller
// fonts.
class FacetaLookAndFeel_V2 : public FacetaLookAndFeel
{
public:
    // An opaque ARGB value; it is used at full alpha for frames and at alpha 37 for the toggle
    // fill.
    static constexpr juce::uint32 violet = 0xFF9090FF;

    FacetaLookAndFeel_V2();
    explicit FacetaLookAndFeel_V2(const juce::StringArray& installedTypefaces);
    ~FacetaLookAndFeel_V2() override;

    void drawButtonBackground(juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                              bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    juce::Font getTextButtonFont(juce::TextButton&, int buttonHeight) override;
    void drawToggleButton(juce::Graphics&, juce::ToggleButton&, bool shouldDrawButtonAsHighlighted,
                          bool shouldDrawButtonAsDown) override;
    void drawTextEditorOutline(juce::Graphics&, int width, int height, juce::TextEditor&) override;
    juce::Font getPopupMenuFont() override;
    void drawComboBox(juce::Graphics&, int width, int height, bool isButtonDown, int buttonX, int buttonY, int buttonW,
                      int buttonH, juce::ComboBox&) override;
    juce::Font getComboBoxFont(juce::ComboBox&) override;
    void positionComboBoxText(juce::ComboBox&, juce::Label&) override;
    juce::Font getLabelFont(juce::Label&) override;
};
