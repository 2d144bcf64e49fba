#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The touch-screen drawing style: black fields, dark green buttons and menus, green rounded
// outlines, white text and 28-point fonts in a typeface chosen per interface language. Its label
// subclasses differ only in the label font.
class FacetaLookAndFeel : public juce::LookAndFeel_V3
{
public:
    static constexpr int languageCount = 7;
    static constexpr int choicesPerLanguage = 3;
    static const char* const kFacetaPreferredFonts[languageCount][choicesPerLanguage];

    static constexpr juce::uint32 frameColour = 0xFF38A401;
    static constexpr juce::uint32 fieldColour = 0xFF1B4201;
    static constexpr juce::uint32 accentColour = 0xFF019B08;
    static constexpr float cornerRadius = 10.0f;
    static constexpr float frameThickness = 2.0f;

    // Chooses among the typefaces installed on this machine.
    FacetaLookAndFeel();
    // Chooses among the given families, as if they were the installed ones.
    explicit FacetaLookAndFeel(const juce::StringArray& installedTypefaces);
    ~FacetaLookAndFeel() override;

    const juce::String& zgetPreferredFontName() const { return preferredFontName; }

    void drawButtonBackground(juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                              bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    juce::Font getTextButtonFont(juce::TextButton&, int buttonHeight) override;
    void drawToggleButton(juce::Graphics&, juce::ToggleButton&, bool shouldDrawButtonAsHighlighted,
                          bool shouldDrawButtonAsDown) override;
    void drawTickBox(juce::Graphics&, juce::Component&, float x, float y, float w, float h, bool ticked, bool isEnabled,
                     bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void fillTextEditorBackground(juce::Graphics&, int width, int height, juce::TextEditor&) override;
    void drawTextEditorOutline(juce::Graphics&, int width, int height, juce::TextEditor&) override;
    void drawPopupMenuItem(juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                           bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                           const juce::String& shortcutKeyText, const juce::Drawable* icon,
                           const juce::Colour* textColour) override;
    juce::Font getPopupMenuFont() override;
    void drawComboBox(juce::Graphics&, int width, int height, bool isButtonDown, int buttonX, int buttonY, int buttonW,
                      int buttonH, juce::ComboBox&) override;
    juce::Font getComboBoxFont(juce::ComboBox&) override;
    void positionComboBoxText(juce::ComboBox&, juce::Label&) override;
    juce::Font getLabelFont(juce::Label&) override;

protected:
    // A font of the chosen typeface (the default sans-serif one when none was chosen).
    juce::Font zmakeFont(float height) const;
    // The component's rounded frame: its whole area with corners of radius 10.
    static juce::Rectangle<float> zframeArea(const juce::Component& c) { return c.getLocalBounds().toFloat(); }
    // The component's frame, filled and outlined.
    static void zdrawFramed(juce::Graphics&, const juce::Component&, juce::Colour fill, juce::Colour frame);
    // Shared by the toggle buttons of both touch styles.
    void zdrawToggle(juce::Graphics&, juce::ToggleButton&, juce::Colour onFill, juce::Colour frame, float textHeight);

    juce::String preferredFontName;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FacetaLookAndFeel)
};
