/*
 * Checks the touch-panel look-and-feel and its variants: the colour table the base style installs,
 * which face it picks from a given list of installed families and what it logs, the font heights
 * of the label-size variants and the _V2 variant, where combo box text goes, and how toggle
 * buttons, popup items, combo boxes, text editors and text buttons are drawn. Drawing checks
 * render a real widget into an image through paintWith and compare single pixels with near, so
 * each assertion pins one spot of the drawn shape rather than the whole picture. The fixture
 * resets the shared settings' language before and after each test because the face choice depends
 * on it.
 */
#include "widgets/WidgetTestSupport.h"
#include "ui/lookandfeel/FacetaLargeLabelLookAndFeel.h"
#include "ui/lookandfeel/FacetaLookAndFeel_V2.h"
#include "ui/lookandfeel/FacetaMediumLabelLookAndFeel.h"
#include "ui/lookandfeel/FacetaSmallLabelLookAndFeel.h"
#include "ui/lookandfeel/FontSize.h"

#include <gtest/gtest.h>

namespace
{
// Reference colours for the pixel checks; they equal the ScrollBar thumb, the PopupMenu and
// TextButton background, and the ComboBox background entries of the colour table below.
const juce::Colour frameGreen(0xFF38A401), fieldGreen(0xFF1B4201), black(0xFF000000);

struct FacetaTest : ::testing::Test
{
    // Collects log entries for the test's lifetime; tests read them back filtered by level tag
    // through ztexts.
    ZLogCapture log;
    // Language 0 is the one whose face list the English test expects; resetting at both ends keeps
    // one test's language out of the next.
    FacetaTest() { zgetSystemSettings().language = 0; }
    ~FacetaTest() override { zgetSystemSettings().language = 0; }
};

// The look-and-feel is attached only for the snapshot and detached again, so the component never
// keeps a pointer to a look-and-feel that lives on the caller's stack; at scale 1 image pixels
// equal component coordinates.
juce::Image paintWith(juce::LookAndFeel& lf, juce::Component& c)
{
    c.setLookAndFeel(&lf);
    const juce::Image image = c.createComponentSnapshot(c.getLocalBounds(), true, 1.0f);
    c.setLookAndFeel(nullptr);
    return image;
}

// Compares every channel, alpha included; the default tolerance of 3 absorbs rounding on solid
// areas, and text checks pass a wider one for antialiased edges.
bool near(juce::Colour a, juce::Colour b, int tolerance = 3)
{
    return std::abs(a.getRed() - b.getRed()) <= tolerance && std::abs(a.getGreen() - b.getGreen()) <= tolerance &&
           std::abs(a.getBlue() - b.getBlue()) <= tolerance && std::abs(a.getAlpha() - b.getAlpha()) <= tolerance;
}
} // namespace

TEST_F(FacetaTest, SetsTheTouchColours)
{
    // An empty installed list means no face is picked, which colours do not depend on.
    FacetaLookAndFeel lf(juce::StringArray{});
    const std::pair<int, juce::uint32> colours[] = {
        {juce::ComboBox::backgroundColourId, 0xFF000000},
        {juce::ComboBox::outlineColourId, 0xFF000000},
        {juce::ComboBox::focusedOutlineColourId, 0xFF000000},
        {juce::ComboBox::arrowColourId, 0xFF019B08},
        {juce::ComboBox::textColourId, 0xFFFFFFFF},
        {juce::PopupMenu::backgroundColourId, 0xFF1B4201},
        {juce::PopupMenu::textColourId, 0xFFFFFFFF},
        {juce::TextButton::buttonColourId, 0xFF1B4201},
        {juce::TextButton::textColourOnId, 0xFFFFFFFF},
        {juce::TextButton::textColourOffId, 0xFFFFFFFF},
        {juce::TextEditor::backgroundColourId, 0xFF000000},
        {juce::TextEditor::outlineColourId, 0xFF000000},
        {juce::TextEditor::focusedOutlineColourId, 0xFF000000},
        {juce::TextEditor::highlightColourId, 0xFFFFFFFF},
        {juce::TextEditor::highlightedTextColourId, 0xFF019B08},
        {juce::TextEditor::textColourId, 0xFFFFFFFF},
        {juce::CaretComponent::caretColourId, 0xFFFFFFFF},
        {juce::ToggleButton::tickColourId, 0xFFFFFFFF},
        {juce::ToggleButton::textColourId, 0xFFFFFFFF},
        {juce::Slider::thumbColourId, 0xFF019B08},
        {juce::Slider::trackColourId, 0xFF1B4201},
        {juce::ScrollBar::thumbColourId, 0xFF38A401},
    };
    // On failure the id is printed in hex to show which entry differs.
    for (const auto& [id, argb] : colours)
        EXPECT_EQ(lf.findColour(id), juce::Colour(argb)) << std::hex << id;
    // Everything else is the third-generation style's.
    juce::LookAndFeel_V3 v3;
    // Label text colour is outside the table, so it must equal what a plain V3 look-and-feel
    // gives.
    EXPECT_EQ(lf.findColour(juce::Label::textColourId), v3.findColour(juce::Label::textColourId));
}

TEST_F(FacetaTest, EnglishPrefersAvenirThenArialUnicodeThenArial)
{
    struct Case
    {
        juce::StringArray installed;
        const char* chosen;
    };
    // The order of the installed list does not matter, only the order of preference: the first
    // case lists the top choice last and still gets it. The last case holds none of the three
    // choices, and the top choice's substitute is taken ahead of the other installed family.
    const Case cases[] = {{{"Arial", "Avenir", "Arial Unicode MS"}, "Avenir"},
                          {{"Arial", "Arial Unicode MS"}, "Arial Unicode MS"},
                          {{"Arial"}, "Arial"},
                          {{"Noto Sans", "Liberation Sans"}, "Noto Sans"}}; // Avenir's stand-in
    for (const auto& c : cases)
    {
        FacetaLookAndFeel lf(c.installed);
        EXPECT_EQ(lf.zgetPreferredFontName(), c.chosen);
    }
    // Each construction logs one INFO line naming language and face, in construction order; the
    // level tag is padded to the width the log uses.
    EXPECT_EQ(log.ztexts("INFO   "),
              (juce::StringArray{
                  "FacetaLookAndFeel::FacetaLookAndFeel: Pick preferred font for language :0 Font name :Avenir",
                  "FacetaLookAndFeel::FacetaLookAndFeel: Pick preferred font for language :0 Font name "
                  ":Arial Unicode MS",
                  "FacetaLookAndFeel::FacetaLookAndFeel: Pick preferred font for language :0 Font name :Arial",
                  "FacetaLookAndFeel::FacetaLookAndFeel: Pick preferred font for language :0 Font name "
                  ":Noto Sans"}));
}

TEST_F(FacetaTest, NoPreferredFaceLogsNothingAndUsesTheDefault)
{
    // Language 3 has its own preference list, and the one installed family is not on it, so
    // nothing matches.
    zgetSystemSettings().language = 3;
    // Read before construction to prove the touch style leaves the global scale alone, whereas a
    // successful pick by the main look-and-feel changes it.
    const float scale = gFontScale;
    FacetaLookAndFeel lf(juce::StringArray{"Avenir"}); // not in the German row
    EXPECT_EQ(lf.zgetPreferredFontName(), "");
    // A failed pick leaves the log completely empty, not even a warning.
    EXPECT_TRUE(log.zentries().isEmpty());
    juce::Label label;
    // With no pick the label font falls back to the framework's default sans-serif face.
    EXPECT_EQ(lf.getLabelFont(label).getTypefaceName(), juce::Font::getDefaultSansSerifFontName());
    EXPECT_FLOAT_EQ(gFontScale, scale); // the font scale is not the touch style's business
}

TEST_F(FacetaTest, FontHeightsOfTheStyles)
{
    // One family that every style here picks, so typeface names can be compared across styles.
    const juce::StringArray installed{"Liberation Sans"};
    FacetaLookAndFeel base(installed);
    FacetaSmallLabelLookAndFeel small(installed);
    FacetaMediumLabelLookAndFeel medium(installed);
    FacetaLargeLabelLookAndFeel large(installed);
    FacetaLookAndFeel_V2 v2(installed);
    juce::Label label;
    juce::TextButton button;
    juce::ComboBox box;
    box.setSize(200, 40);

    EXPECT_FLOAT_EQ(base.getLabelFont(label).getHeight(), 28.0f);
    EXPECT_FLOAT_EQ(small.getLabelFont(label).getHeight(), 20.0f);
    EXPECT_FLOAT_EQ(medium.getLabelFont(label).getHeight(), 24.0f);
    EXPECT_FLOAT_EQ(large.getLabelFont(label).getHeight(), 28.0f);
    EXPECT_FLOAT_EQ(v2.getLabelFont(label).getHeight(), 18.0f);
    // The label-size variants differ only in label height: their button, popup and combo fonts
    // stay at the base 28. The casts give the initialiser list a single pointer type.
    for (FacetaLookAndFeel* lf : {&base, (FacetaLookAndFeel*)&small, (FacetaLookAndFeel*)&medium})
    {
        EXPECT_FLOAT_EQ(lf->getTextButtonFont(button, 30).getHeight(), 28.0f);
        EXPECT_FLOAT_EQ(lf->getPopupMenuFont().getHeight(), 28.0f);
        EXPECT_FLOAT_EQ(lf->getComboBoxFont(box).getHeight(), 28.0f);
        EXPECT_EQ(lf->getLabelFont(label).getTypefaceName(), "Liberation Sans");
    }
    // The _V2 variant uses 20 for buttons and 18 for popup and combo text, below the base style's
    // 28.
    EXPECT_FLOAT_EQ(v2.getTextButtonFont(button, 30).getHeight(), 20.0f);
    EXPECT_FLOAT_EQ(v2.getPopupMenuFont().getHeight(), 18.0f);
    EXPECT_FLOAT_EQ(v2.getComboBoxFont(box).getHeight(), 18.0f);
}

TEST_F(FacetaTest, ComboTextPlacement)
{
    FacetaLookAndFeel lf(juce::StringArray{});
    FacetaLookAndFeel_V2 v2(juce::StringArray{});
    juce::ComboBox box;
    box.setSize(200, 40);
    juce::Label label;
    // An 11-point font is set first so the checks can tell whether a style rewrites the label's
    // font.
    label.setFont(juce::Font(11.0f));
    lf.positionComboBoxText(box, label);
    // The base style leaves 40 pixels at each side: 40 + 120 + 40 = 200, at full height.
    EXPECT_EQ(label.getBounds(), juce::Rectangle<int>(40, 0, 120, 40));
    EXPECT_FLOAT_EQ(label.getFont().getHeight(), 11.0f); // left as it was
    v2.positionComboBoxText(box, label);
    // The variant starts at 10 and stops at 160, leaving the last 40 pixels to the arrow, and sets
    // its own 18-point font.
    EXPECT_EQ(label.getBounds(), juce::Rectangle<int>(10, 0, 150, 40));
    EXPECT_FLOAT_EQ(label.getFont().getHeight(), 18.0f);
}

TEST_F(FacetaTest, ToggleButtonIsAFilledFrameWithoutTickBox)
{
    FacetaLookAndFeel lf(juce::StringArray{});
    juce::ToggleButton button;
    button.setSize(120, 40);
    button.setToggleState(true, juce::dontSendNotification);
    juce::Image on = paintWith(lf, button);
    // Where the framework would draw its tick box there is only the fill.
    EXPECT_TRUE(near(on.getPixelAt(14, 20), fieldGreen));
    // (60, 0) is on the top edge, which carries the frame in both states; only the fill changes
    // with the toggle state.
    EXPECT_TRUE(near(on.getPixelAt(60, 0), frameGreen));
    button.setToggleState(false, juce::dontSendNotification);
    juce::Image off = paintWith(lf, button);
    EXPECT_TRUE(near(off.getPixelAt(14, 20), black));
    EXPECT_TRUE(near(off.getPixelAt(60, 0), frameGreen));

    // Searching a 40 by 30 block avoids depending on where the glyphs land, and tolerance 40 lets
    // an antialiased glyph pixel count as white.
    button.setButtonText("ON");
    juce::Image text = paintWith(lf, button);
    bool white = false;
    for (int x = 40; x < 80; ++x)
        for (int y = 5; y < 35; ++y)
            white |= near(text.getPixelAt(x, y), juce::Colours::white, 40);
    EXPECT_TRUE(white);

    FacetaLookAndFeel_V2 v2(juce::StringArray{});
    button.setButtonText({});
    button.setToggleState(true, juce::dontSendNotification);
    // The _V2 variant fills a toggled-on button with its frame colour at alpha 37; the snapshot
    // has no background under the button, so the fill pixel keeps that low alpha, hence tolerance
    // 10.
    juce::Image violet = paintWith(v2, button);
    EXPECT_TRUE(near(violet.getPixelAt(60, 20), juce::Colour(0xFF9090FF).withAlpha((juce::uint8)37), 10));
    EXPECT_TRUE(near(violet.getPixelAt(60, 0), juce::Colour(0xFF9090FF)));
}

TEST_F(FacetaTest, TickedPopupItemLooksUnticked)
{
    FacetaLookAndFeel lf(juce::StringArray{});
    // Arguments after the bounds are separator, active, highlighted, ticked and has-submenu, so
    // only the ticked flag differs between the two images.
    auto draw = [&](bool ticked)
    {
        juce::Image image(juce::Image::ARGB, 200, 30, true);
        juce::Graphics g(image);
        lf.drawPopupMenuItem(g, {0, 0, 200, 30}, false, true, false, ticked, false, "Preset 1", {}, nullptr, nullptr);
        return image;
    };
    const juce::Image ticked = draw(true), plain = draw(false);
    // Every pixel must match, so no tick mark is drawn anywhere; ASSERT stops at the first
    // difference instead of reporting thousands.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 200; ++x)
            ASSERT_EQ(ticked.getPixelAt(x, y), plain.getPixelAt(x, y)) << x << "," << y;
}

TEST_F(FacetaTest, ComboFramesEnabledAndDisabled)
{
    FacetaLookAndFeel lf(juce::StringArray{});
    juce::ComboBox box;
    box.setSize(200, 40);
    // (100, 0) is on the top edge of the 200 by 40 box: the frame colour when enabled, a dark grey
    // when disabled.
    EXPECT_TRUE(near(paintWith(lf, box).getPixelAt(100, 0), frameGreen));
    box.setEnabled(false);
    EXPECT_TRUE(near(paintWith(lf, box).getPixelAt(100, 0), juce::Colour(0xFF303030)));

    // The variant keeps its grey frame and dims its chevron to 30 %.
    FacetaLookAndFeel_V2 v2(juce::StringArray{});
    box.setEnabled(true);
    const juce::Image enabled = paintWith(v2, box);
    box.setEnabled(false);
    const juce::Image disabled = paintWith(v2, box);
    EXPECT_TRUE(near(enabled.getPixelAt(100, 0), juce::Colour(0xFF505050)));
    EXPECT_TRUE(near(disabled.getPixelAt(100, 0), juce::Colour(0xFF505050)));
    // The arrow area is the last 40 pixels; a point on the chevron's left arm.
    const int px = 160 + (int)(0.425f * 40), py = (int)(0.5f * 40);
    // The enabled pixel must be bright (green above 100) so the ratio is not ruled by rounding of
    // a dark value; 0.3 ± 0.06 then accepts the dimmed chevron.
    const float ratio = (float)disabled.getPixelAt(px, py).getGreen() / (float)enabled.getPixelAt(px, py).getGreen();
    EXPECT_GT(enabled.getPixelAt(px, py).getGreen(), 100);
    EXPECT_NEAR(ratio, 0.3f, 0.06f);
}

TEST_F(FacetaTest, TextEditorOutlineOnlyWhileEnabled)
{
    FacetaLookAndFeel lf(juce::StringArray{});
    juce::TextEditor editor;
    editor.setSize(200, 40);
    // Enabled, the top edge carries the frame colour and the inside the background; disabled, the
    // edge is background too, so no outline is drawn.
    EXPECT_TRUE(near(paintWith(lf, editor).getPixelAt(100, 0), frameGreen));
    EXPECT_TRUE(near(paintWith(lf, editor).getPixelAt(100, 20), black));
    editor.setEnabled(false);
    EXPECT_TRUE(near(paintWith(lf, editor).getPixelAt(100, 0), black));

    FacetaLookAndFeel_V2 v2(juce::StringArray{});
    editor.setEnabled(true);
    // A colour unlike any table entry shows the variant draws whatever outline colour the editor
    // carries.
    editor.setColour(juce::TextEditor::outlineColourId, juce::Colour(0xFFFF00FF));
    EXPECT_TRUE(near(paintWith(v2, editor).getPixelAt(100, 0), juce::Colour(0xFFFF00FF)));
    EXPECT_TRUE(near(paintWith(v2, editor).getPixelAt(100, 1), black)); // one pixel wide without focus
}

TEST_F(FacetaTest, ButtonBackgroundIsTheGivenColourInAGreenFrame)
{
    FacetaLookAndFeel lf(juce::StringArray{});
    juce::TextButton button;
    button.setSize(120, 40);
    // A fill distinct from every table colour proves the background comes from the button's own
    // colour id.
    button.setColour(juce::TextButton::buttonColourId, juce::Colour(0xFF0000FF));
    const juce::Image image = paintWith(lf, button);
    EXPECT_TRUE(near(image.getPixelAt(60, 20), juce::Colour(0xFF0000FF)));
    EXPECT_TRUE(near(image.getPixelAt(60, 0), frameGreen));
    EXPECT_EQ(image.getPixelAt(0, 0).getAlpha(), 0); // rounded corners
}
