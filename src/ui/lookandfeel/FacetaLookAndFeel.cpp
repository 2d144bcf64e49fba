/*
 * Draws the touch-screen widgets. The constructor sets the colour scheme and picks a typeface from
 * a per-language preference table. Every font getter then goes through zmakeFont so text shares
 * that typeface, and zdrawFramed gives buttons, toggles, combo boxes and enabled text editors the
 * same rounded fill and frame. Subclasses reuse zmakeFont and zdrawToggle and may replace the
 * label font.
 */
#include "ui/lookandfeel/FacetaLookAndFeel.h"

#include "foundation/logs/ZSystemLog.h"
#include "foundation/settings/ZSystemSettings.h"
#include "ui/lookandfeel/TypefaceChoice.h"

// Rows follow the language index from system settings; within a row the earlier family wins when
// installed.
const char* const FacetaLookAndFeel::kFacetaPreferredFonts[languageCount][choicesPerLanguage] = {
    {"Avenir", "Arial Unicode MS", "Arial"},          // English
    {"Arial Unicode MS", "Microsoft YaHei", "KaiTi"}, // Simplified Chinese
    {"Arial Unicode MS", "Microsoft YaHei", "KaiTi"}, // Traditional Chinese
    {"Arial", "Courier New", "Times New Roman"},      // German
    {"Arial", "Times New Roman", "Courier"},          // Italian
    {"Arial", "Times New Roman", "Courier"},          // French
    {"Arial", "Times New Roman", "Courier"},          // Spanish
};

namespace
{
// Point size for button, combo box, popup menu, label and toggle text.
constexpr float touchFontHeight = 28.0f;
constexpr juce::uint32 disabledComboFrame = 0xFF303030;
constexpr juce::uint32 disabledToggleText = 0xFF555555;
} // namespace

// Delegates with this machine's installed families, so tests can pass their own list to the other
// constructor.
FacetaLookAndFeel::FacetaLookAndFeel() : FacetaLookAndFeel(zgetInstalledTypefaces()) {}

FacetaLookAndFeel::FacetaLookAndFeel(const juce::StringArray& installedTypefaces)
{
    using juce::Colour;
    // Fields are given a single colour for background and both outlines, so focus does not change
    // how they look.
    setColour(juce::ComboBox::backgroundColourId, Colour(0xFF000000));
    setColour(juce::ComboBox::outlineColourId, Colour(0xFF000000));
    setColour(juce::ComboBox::focusedOutlineColourId, Colour(0xFF000000));
    setColour(juce::ComboBox::arrowColourId, Colour(accentColour));
    setColour(juce::ComboBox::textColourId, Colour(0xFFFFFFFF));
    setColour(juce::PopupMenu::backgroundColourId, Colour(fieldColour));
    setColour(juce::PopupMenu::textColourId, Colour(0xFFFFFFFF));
    setColour(juce::TextButton::buttonColourId, Colour(fieldColour));
    setColour(juce::TextButton::textColourOnId, Colour(0xFFFFFFFF));
    setColour(juce::TextButton::textColourOffId, Colour(0xFFFFFFFF));
    setColour(juce::TextEditor::backgroundColourId, Colour(0xFF000000));
    setColour(juce::TextEditor::outlineColourId, Colour(0xFF000000));
    setColour(juce::TextEditor::focusedOutlineColourId, Colour(0xFF000000));
    setColour(juce::TextEditor::highlightColourId, Colour(0xFFFFFFFF));
    setColour(juce::TextEditor::highlightedTextColourId, Colour(accentColour));
    setColour(juce::TextEditor::textColourId, Colour(0xFFFFFFFF));
    setColour(juce::CaretComponent::caretColourId, Colour(0xFFFFFFFF));
    setColour(juce::ToggleButton::tickColourId, Colour(0xFFFFFFFF));
    setColour(juce::ToggleButton::textColourId, Colour(0xFFFFFFFF));
    setColour(juce::Slider::thumbColourId, Colour(accentColour));
    setColour(juce::Slider::trackColourId, Colour(fieldColour));
    setColour(juce::ScrollBar::thumbColourId, Colour(frameColour));

    // Clamps an out-of-range setting into the table. For example, language 9 becomes 6 and -1
    // becomes 0.
    const int language = juce::jlimit(0, languageCount - 1, zgetSystemSettings().language);
    juce::String family;
    const int choice =
        zfindFirstInstalledTypeface(kFacetaPreferredFonts[language], choicesPerLanguage, installedTypefaces, family);
    // A non-negative choice means one of the row's families was found. It is logged, kept for
    // zmakeFont and made the default sans-serif typeface. Otherwise preferredFontName stays empty.
    if (choice >= 0)
    {
        zwriteSystemLog(ZLOG_INFO, "FacetaLookAndFeel::FacetaLookAndFeel: Pick preferred font for language :" +
                                       juce::String(language) + " Font name :" + family);
        preferredFontName = family;
        setDefaultSansSerifTypefaceName(preferredFontName);
    }
}

FacetaLookAndFeel::~FacetaLookAndFeel() = default;

// With no preferred family the font takes the default typeface at the given height.
juce::Font FacetaLookAndFeel::zmakeFont(float height) const
{
    if (preferredFontName.isEmpty())
        return juce::Font(height);
    return juce::Font(preferredFontName, height, juce::Font::plain);
}

void FacetaLookAndFeel::drawButtonBackground(juce::Graphics& g, juce::Button& button,
                                             const juce::Colour& backgroundColour, bool, bool)
{
    // Highlighted and pressed look the same as normal on a touch screen.
    zdrawFramed(g, button, backgroundColour, juce::Colour(frameColour));
}

juce::Font FacetaLookAndFeel::getTextButtonFont(juce::TextButton&, int)
{
    return zmakeFont(touchFontHeight);
}

// Fills and outlines the whole component bounds with corner radius 10 and a 2-pixel line.
void FacetaLookAndFeel::zdrawFramed(juce::Graphics& g, const juce::Component& c, juce::Colour fill, juce::Colour frame)
{
    const auto area = zframeArea(c);
    g.setColour(fill);
    g.fillRoundedRectangle(area, cornerRadius);
    g.setColour(frame);
    g.drawRoundedRectangle(area, cornerRadius, frameThickness);
}

// The off state is filled black, so only the on state shows onFill; disabled buttons get a
// separate text colour.
void FacetaLookAndFeel::zdrawToggle(juce::Graphics& g, juce::ToggleButton& button, juce::Colour onFill,
                                    juce::Colour frame, float textHeight)
{
    zdrawFramed(g, button, button.getToggleState() ? onFill : juce::Colour(0xFF000000), frame);

    g.setFont(textHeight);
    g.setColour(button.isEnabled() ? juce::Colour(0xFFFFFFFF) : juce::Colour(disabledToggleText));
    // Text is centred over the full bounds, with no tick area reserved.
    g.drawText(button.getButtonText(), button.getLocalBounds(), juce::Justification::centred, true);
}

// Highlight and press states are ignored; the fill follows only the toggle state.
void FacetaLookAndFeel::drawToggleButton(juce::Graphics& g, juce::ToggleButton& button, bool, bool)
{
    zdrawToggle(g, button, juce::Colour(fieldColour), juce::Colour(frameColour), touchFontHeight);
}

// Left empty because drawToggleButton draws the whole toggle itself.
void FacetaLookAndFeel::drawTickBox(juce::Graphics&, juce::Component&, float, float, float, float, bool, bool, bool,
                                    bool)
{
}

void FacetaLookAndFeel::fillTextEditorBackground(juce::Graphics& g, int, int, juce::TextEditor& editor)
{
    // Uses the editor's own background colour, so one set on a single editor, as the dialogs do,
    // wins over the scheme's.
    g.fillAll(editor.findColour(juce::TextEditor::backgroundColourId));
}

void FacetaLookAndFeel::drawTextEditorOutline(juce::Graphics& g, int, int, juce::TextEditor& editor)
{
    // Disabled editors get no frame.
    if (!editor.isEnabled())
        return;
    g.setColour(juce::Colour(frameColour));
    g.drawRoundedRectangle(zframeArea(editor), cornerRadius, frameThickness);
}

void FacetaLookAndFeel::drawPopupMenuItem(juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                                          bool isActive, bool isHighlighted, bool, bool hasSubMenu,
                                          const juce::String& text, const juce::String& shortcutKeyText,
                                          const juce::Drawable* icon, const juce::Colour* textColour)
{
    // No item ever shows a tick.
    juce::LookAndFeel_V3::drawPopupMenuItem(g, area, isSeparator, isActive, isHighlighted, false, hasSubMenu, text,
                                            shortcutKeyText, icon, textColour);
}

juce::Font FacetaLookAndFeel::getPopupMenuFont()
{
    return zmakeFont(touchFontHeight);
}

// The framework draws the box first, then the rounded frame is laid on top, in a separate colour
// when the box is disabled.
void FacetaLookAndFeel::drawComboBox(juce::Graphics& g, int width, int height, bool isButtonDown, int buttonX,
                                     int buttonY, int buttonW, int buttonH, juce::ComboBox& box)
{
    juce::LookAndFeel_V3::drawComboBox(g, width, height, isButtonDown, buttonX, buttonY, buttonW, buttonH, box);
    g.setColour(juce::Colour(box.isEnabled() ? frameColour : disabledComboFrame));
    g.drawRoundedRectangle(zframeArea(box), cornerRadius, frameThickness);
}

juce::Font FacetaLookAndFeel::getComboBoxFont(juce::ComboBox&)
{
    return zmakeFont(touchFontHeight);
}

void FacetaLookAndFeel::positionComboBoxText(juce::ComboBox& box, juce::Label& label)
{
    // The text sits between two square margins as wide as the box is high. For example, a 300 x 50
    // box gets a label at x 50 that is 200 wide.
    const int h = box.getHeight();
    label.setBounds(h, 0, box.getWidth() - 2 * h, h);
}

juce::Font FacetaLookAndFeel::getLabelFont(juce::Label&)
{
    return zmakeFont(touchFontHeight);
}
