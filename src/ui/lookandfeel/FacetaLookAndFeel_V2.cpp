/*
 * Overrides of the touch-screen style that the framework calls when it paints or lays out a
 * widget; they keep no state. Buttons and toggles get violet frames through zdrawFramed and
 * zdrawToggle. Text editors are outlined only when enabled. Combo boxes are drawn as a filled box
 * with a two-stroke chevron and a rounded grey frame. Text buttons get 20-point fonts and labels,
 * popup menus and combo boxes 18-point ones, all made by zmakeFont.
 */
#include "ui/lookandfeel/FacetaLookAndFeel_V2.h"

namespace
{
// Also passed to zdrawToggle as the height of the toggle's text.
constexpr float buttonFontHeight = 20.0f;
constexpr float textFontHeight = 18.0f;
constexpr juce::uint32 comboFrame = 0xFF505050;
} // namespace

FacetaLookAndFeel_V2::FacetaLookAndFeel_V2() = default;

FacetaLookAndFeel_V2::FacetaLookAndFeel_V2(const juce::StringArray& installedTypefaces)
    : FacetaLookAndFeel(installedTypefaces)
{
}

FacetaLookAndFeel_V2::~FacetaLookAndFeel_V2() = default;

void FacetaLookAndFeel_V2::drawButtonBackground(juce::Graphics& g, juce::Button& button,
                                                const juce::Colour& backgroundColour, bool, bool)
{
    // The highlighted and down flags are ignored, so hovering or pressing looks like the resting
    // state; only the fill follows backgroundColour.
    zdrawFramed(g, button, backgroundColour, juce::Colour(violet));
}

juce::Font FacetaLookAndFeel_V2::getTextButtonFont(juce::TextButton&, int)
{
    return zmakeFont(buttonFontHeight);
}

void FacetaLookAndFeel_V2::drawToggleButton(juce::Graphics& g, juce::ToggleButton& button, bool, bool)
{
    // The fill is violet at alpha 37 of 255, about 15 percent, behind a full violet frame.
    zdrawToggle(g, button, juce::Colour(violet).withAlpha((juce::uint8)37), juce::Colour(violet), buttonFontHeight);
}

void FacetaLookAndFeel_V2::drawTextEditorOutline(juce::Graphics& g, int width, int height, juce::TextEditor& editor)
{
    // A disabled editor gets no outline at all.
    if (!editor.isEnabled())
        return;
    // Only an editable editor with focus gets the 2-pixel focused outline; a focused read-only
    // editor keeps the plain 1-pixel one.
    if (editor.hasKeyboardFocus(true) && !editor.isReadOnly())
    {
        g.setColour(editor.findColour(juce::TextEditor::focusedOutlineColourId));
        g.drawRect(0, 0, width, height, 2);
    }
    else
    {
        g.setColour(editor.findColour(juce::TextEditor::outlineColourId));
        g.drawRect(0, 0, width, height, 1);
    }
}

juce::Font FacetaLookAndFeel_V2::getPopupMenuFont()
{
    return zmakeFont(textFontHeight);
}

void FacetaLookAndFeel_V2::drawComboBox(juce::Graphics& g, int width, int height, bool, int buttonX, int buttonY,
                                        int buttonW, int buttonH, juce::ComboBox& box)
{
    g.fillAll(box.findColour(juce::ComboBox::backgroundColourId));

    juce::Colour arrow = box.findColour(juce::ComboBox::arrowColourId);
    if (!box.isEnabled())
        arrow = arrow.withAlpha((juce::uint8)juce::jmin(255, juce::roundToInt(arrow.getAlpha() * 0.3)));
    g.setColour(arrow);

    const float bx = (float)buttonX, by = (float)buttonY, bw = (float)buttonW, bh = (float)buttonH;
    // The tip sits at half the button width and 60 percent of its height, and the arms rise to 35
    // and 65 percent of the width at 40 percent of the height: a 20 by 20 button at 0,0 gives a
    // tip at (10,12) and arm ends at (7,8) and (13,8).
    const float tipX = bx + 0.5f * bw, tipY = by + 0.6f * bh;
    g.drawLine(tipX, tipY, bx + 0.35f * bw, by + 0.4f * bh, 2.0f);
    g.drawLine(tipX, tipY, bx + 0.65f * bw, by + 0.4f * bh, 2.0f);

    g.setColour(juce::Colour(comboFrame));
    // Drawn last, so the frame lies over the fill; the corner radius is 4 and the line is 2 thick.
    g.drawRoundedRectangle(0.0f, 0.0f, (float)width, (float)height, 4.0f, 2.0f);
}

juce::Font FacetaLookAndFeel_V2::getComboBoxFont(juce::ComboBox&)
{
    return zmakeFont(textFontHeight);
}

void FacetaLookAndFeel_V2::positionComboBoxText(juce::ComboBox& box, juce::Label& label)
{
    const int h = box.getHeight();
    // The label starts 10 pixels in and leaves a square the height of the box for the arrow: a 120
    // by 30 box gives a label at 10,0 that is 80 by 30.
    label.setBounds(10, 0, box.getWidth() - h - 10, h);
    label.setFont(getComboBoxFont(box));
}

juce::Font FacetaLookAndFeel_V2::getLabelFont(juce::Label&)
{
    return zmakeFont(textFontHeight);
}
