/*
 * Checks the main look-and-feel: its face choice per interface language, the size kinds that scale
 * the global standard heights, the fonts it gives widgets, how a saved face and size are applied
 * at start-up, and the helpers that map a preferred face to a substitute and find the first
 * installed choice. A successful pick also sets size kind 2 and a 0.9 scale; no pick leaves kind 1
 * and scale 1. gFontScale and the gFontHeight values are globals set through zapplyFontScale, so
 * the fixture resets them together with the settings' per-language face and size arrays.
 */
#include "widgets/WidgetTestSupport.h"
#include "ui/lookandfeel/TypefaceChoice.h"
#include "ui/lookandfeel/ZLookAndFeel.h"

#include <gtest/gtest.h>

namespace
{
// Each test starts from the settings' defaults and the unscaled heights, and leaves them so.
struct LookAndFeelTest : ::testing::Test
{
    ZLogCapture log;
    LookAndFeelTest() { reset(); }
    ~LookAndFeelTest() override { reset(); }
    static void reset()
    {
        // selectedFont and fontSize hold one slot per language; fill resets every slot, not just
        // the current language's.
        auto& s = zgetSystemSettings();
        s.language = 0;
        s.selectedFont.fill({});
        s.fontSize.fill(1);
        zapplyFontScale(1.0f);
    }
};

// Whether the typeface draws every character with a glyph of its own: not the missing-glyph box,
// and not a box standing in for it.
bool covers(const juce::String& family, const juce::String& text)
{
    // Asking for a family the system lacks yields some other typeface, so the name check rejects a
    // silently substituted face.
    auto typeface = juce::Font(family, 15.0f, juce::Font::plain).getTypefacePtr();
    if (typeface == nullptr || typeface->getName() != family)
        return false;
    juce::Array<int> glyphs;
    juce::Array<float> offsets;
    typeface->getGlyphPositions(text, glyphs, offsets);
    // A count mismatch means characters were merged or dropped, so not every character got a glyph
    // of its own.
    if (glyphs.size() != text.length())
        return false;
    // Glyph 0 is the missing-glyph glyph in font files; its outline is kept to catch faces that
    // map characters to a copy of it.
    juce::Path missing;
    typeface->getOutlineForGlyph(0, missing);
    for (int glyph : glyphs)
    {
        juce::Path outline;
        if (glyph == 0 || !typeface->getOutlineForGlyph(glyph, outline) || outline.isEmpty() ||
            outline.toString() == missing.toString())
            return false;
    }
    return true;
}
} // namespace

TEST_F(LookAndFeelTest, ChoosesThePreferredTypefaceOrItsStandIn)
{
    struct Case
    {
        int language;
        juce::StringArray installed;
        const char* chosen;
    };
    // Preference order comes first: the top choice's substitute beats a lower real choice (third
    // case), while within one choice the real face beats its substitute (fourth case).
    const Case cases[] = {
        {0, {"Times New Roman", "Arial"}, "Arial"},                        // the second choice
        {0, {"Liberation Serif", "Liberation Sans"}, "Liberation Sans"},   // the stand-in of the second
        {0, {"Arial", "Noto Sans CJK SC"}, "Noto Sans CJK SC"},            // the stand-in of the first
        {0, {"Arial Unicode MS", "Noto Sans CJK SC"}, "Arial Unicode MS"}, // the real face first
        {1, {"AR PL KaitiM GB"}, "AR PL KaitiM GB"},                       // the third choice, KaiTi
        {2, {"Microsoft YaHei", "KaiTi"}, "Microsoft YaHei"},
        {3, {"Courier New", "Times New Roman"}, "Courier New"},
        {6, {"Liberation Mono"}, "Liberation Mono"}, // Courier's stand-in
    };
    for (const auto& c : cases)
    {
        zgetSystemSettings().language = c.language;
        // A pick sets the scale to 0.9, so it is reset each round; otherwise the check below could
        // pass on a leftover from the previous case.
        zapplyFontScale(1.0f);
        ZLookAndFeel lf(c.installed);
        EXPECT_EQ(lf.ZgetPreferredFontName(), c.chosen) << c.language;
        EXPECT_EQ(lf.ZgetFontSizeKind(), 2);
        EXPECT_FLOAT_EQ(gFontScale, 0.9f);
        // The look-and-feel keeps the list it was given, unchanged and in order.
        EXPECT_EQ(lf.ZgetAvailableFontNames(), c.installed);
    }
}

TEST_F(LookAndFeelTest, PickLogsTheLanguageAndTheFace)
{
    ZLookAndFeel lf(juce::StringArray{"Arial"});
    EXPECT_EQ(lf.ZgetPreferredFontName(), "Arial");
    // The pick applies scale 0.9, so the 15-point standard height becomes 15 × 0.9 = 13.5.
    EXPECT_FLOAT_EQ(gFontHeight15, 13.5f);
    EXPECT_EQ(
        log.ztexts("INFO   "),
        juce::StringArray{"ZLookAndFeel::zpickPerferredFonts: Pick preferred font for language :0 Font name :Arial"});
}

TEST_F(LookAndFeelTest, NoPreferredFaceLeavesTheDefaultAtFullScale)
{
    ZLookAndFeel lf(juce::StringArray{"Some Other Face"});
    EXPECT_EQ(lf.ZgetPreferredFontName(), "");
    EXPECT_EQ(lf.ZgetFontSizeKind(), 1);
    EXPECT_FLOAT_EQ(gFontScale, 1.0f);
    // Calling the pick again with the same list also fails and reports false.
    EXPECT_FALSE(lf.zpickPerferredFonts());
    // A failed pick logs a WARNING, so the INFO filter below stays empty.
    EXPECT_EQ(log.ztexts("WARNING"),
              juce::StringArray{"ZLookAndFeel::ZLookAndFeel: Preferred font not found. Use system default font"});
    EXPECT_TRUE(log.ztexts("INFO   ").isEmpty());
}

// With the fonts the program installs, every interface language gets an installed face that has
// glyphs for its own script.
TEST_F(LookAndFeelTest, InstalledFacesCoverEveryInterfaceLanguage)
{
    // One sample per interface language, indexed by language number.
    const juce::String samples[] = {
        "Design Mode",                                                              // English
        juce::CharPointer_UTF8("\xe8\xae\xbe\xe8\xae\xa1\xe6\xa8\xa1\xe5\xbc\x8f"), // Simplified Chinese
        juce::CharPointer_UTF8("\xe8\xa8\xad\xe8\xa8\x88\xe6\xa8\xa1\xe5\xbc\x8f"), // Traditional Chinese
        juce::CharPointer_UTF8("Ger\xc3\xa4te \xc3\xbc\x62\x65rpr\xc3\xbc\x66\x65n \xc3\x9f"),
        juce::CharPointer_UTF8("Modalit\xc3\xa0 progettazione"),
        juce::CharPointer_UTF8("Mode cr\xc3\xa9\x61tion \xc3\xa0 \xc3\xa7\x61"),
        juce::CharPointer_UTF8("Dise\xc3\xb1o \xc2\xbf\x41\x63\x63i\xc3\xb3n?"),
    };
    // The real system's families, so this test needs the faces the program installs to be present.
    const juce::StringArray installed = zgetInstalledTypefaces();
    for (int language = 0; language < ZLookAndFeel::languageCount; ++language)
    {
        zgetSystemSettings().language = language;
        // Built without a list, so the look-and-feel reads the installed families itself.
        ZLookAndFeel lf;
        const juce::String face = lf.ZgetPreferredFontName();
        EXPECT_TRUE(installed.contains(face)) << language << " " << face;
        // Spaces are removed because a space has an empty outline, which covers counts as missing.
        EXPECT_TRUE(covers(face, samples[language].removeCharacters(" ?"))) << language << " " << face;
        // Text drawn in the default face comes out in the chosen one.
        EXPECT_EQ(lf.getTypefaceForFont(juce::Font(12.0f))->getName(), face) << language;
    }
}

TEST_F(LookAndFeelTest, SwitchingTheTypeface)
{
    ZLookAndFeel lf(juce::StringArray{"Arial", "Courier New"});
    // Counted after construction so only lines logged by the switch attempts matter.
    const int infoBefore = log.ztexts("INFO   ").size();
    // A custom scale set before switching shows that the switch keeps the size.
    zapplyFontScale(1.2f);
    // A face missing from the installed list is refused and the current face stays.
    EXPECT_FALSE(lf.ZsetDefaultFontTypeFaceName("Verdana"));
    EXPECT_EQ(lf.ZgetPreferredFontName(), "Arial");
    EXPECT_EQ(log.ztexts("INFO   ").size(), infoBefore); // a face that is not there is not logged

    // The switch logs the language read at call time, so changing it here shows up in the log
    // line.
    zgetSystemSettings().language = 3;
    EXPECT_TRUE(lf.ZsetDefaultFontTypeFaceName("Courier New"));
    EXPECT_EQ(lf.ZgetPreferredFontName(), "Courier New");
    EXPECT_FLOAT_EQ(gFontScale, 1.2f); // the size stays
    EXPECT_EQ(log.ztexts("INFO   ").strings.getLast(),
              "ZLookAndFeel::ZsetDefaultFontTypeFaceName: Switching font for language :3 Font name :Courier New");
}

TEST_F(LookAndFeelTest, SizeKindsScaleTheStandardHeights)
{
    ZLookAndFeel lf(juce::StringArray{});
    struct Case
    {
        int kind;
        float scale;
    };
    // Kinds are not ordered by size: 0 is the largest at 1.3 and 3 the smallest at 0.8.
    const Case cases[] = {{0, 1.3f}, {1, 1.0f}, {2, 0.9f}, {3, 0.8f}, {4, 1.2f}, {5, 1.1f}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(lf.ZsetFontSizeScale(c.kind), c.kind);
        EXPECT_EQ(lf.ZgetFontSizeKind(), c.kind);
        EXPECT_FLOAT_EQ(ZLookAndFeel::ZgetFontScale(), c.scale);
        // Every standard height is base × scale, e.g. kind 0 gives 30 × 1.3 = 39 and kind 3 gives
        // 15 × 0.8 = 12, checked again below.
        const float heights[] = {gFontHeight30, gFontHeight18, gFontHeight15,
                                 gFontHeight12, gFontHeight11, gFontHeight10};
        const float bases[] = {30, 18, 15, 12, 11, 10};
        for (int i = 0; i < 6; ++i)
            EXPECT_FLOAT_EQ(heights[i], bases[i] * c.scale) << c.kind;
    }
    lf.ZsetFontSizeScale(0);
    EXPECT_FLOAT_EQ(gFontHeight30, 39.0f);
    lf.ZsetFontSizeScale(3);
    EXPECT_FLOAT_EQ(gFontHeight15, 12.0f);
    // Kind 7 has no scale: it is returned and stored, but gFontScale keeps the last known value,
    // 0.8 from kind 3.
    EXPECT_EQ(lf.ZsetFontSizeScale(7), 7); // unknown: the scale stays, the kind is kept
    EXPECT_EQ(lf.ZgetFontSizeKind(), 7);
    EXPECT_FLOAT_EQ(gFontScale, 0.8f);
}

TEST_F(LookAndFeelTest, FontsOfTheWidgets)
{
    ZLookAndFeel lf(juce::StringArray{});
    juce::TextButton button;
    struct ButtonCase
    {
        int kind, height;
        float font;
    };
    // The scale alone does not set the button font: at button height 30 four kinds with different
    // scales all give 15, while shorter buttons give smaller fonts.
    const ButtonCase buttonCases[] = {{2, 30, 15.0f}, {1, 30, 15.0f}, {5, 30, 15.0f}, {0, 30, 15.0f},
                                      {3, 30, 14.4f}, {2, 25, 13.2f}, {1, 20, 12.0f}};
    for (const auto& c : buttonCases)
    {
        lf.ZsetFontSizeScale(c.kind);
        EXPECT_NEAR(lf.getTextButtonFont(button, c.height).getHeight(), c.font, 1e-4) << c.kind << " " << c.height;
    }

    lf.ZsetFontSizeScale(4);
    // Kind 4 scales by 1.2, so the popup font is 17 × 1.2 = 20.4.
    EXPECT_FLOAT_EQ(lf.getPopupMenuFont().getHeight(), 17.0f * 1.2f);
    juce::ComboBox box;
    box.setSize(100, 50);
    // The combo font is 0.8 of the box height times the scale: 50 × 0.8 × 1.2 = 48.
    EXPECT_FLOAT_EQ(lf.getComboBoxFont(box).getHeight(), 50 * 0.8f * 1.2f); // no upper limit

    juce::MenuBarComponent menuBar;
    menuBar.setSize(300, 24);
    // Menu bar font: 24 × 0.7 × 1.2 = 20.16.
    EXPECT_FLOAT_EQ(lf.getMenuBarFont(menuBar, 0, "File").getHeight(), 24 * 0.7f * 1.2f);
    // An empty title still gets a minimum width of 40.
    EXPECT_EQ(lf.getMenuBarItemWidth(menuBar, 0, ""), 40);
    const juce::String longText = "Device Maintenance";
    // A longer title gets its text width rounded up plus the bar height as padding; this title is
    // long enough to pass the minimum.
    const int expected =
        (int)std::ceil(lf.getMenuBarFont(menuBar, 0, longText).getStringWidthFloat(longText)) + menuBar.getHeight();
    EXPECT_EQ(lf.getMenuBarItemWidth(menuBar, 0, longText), expected);
    EXPECT_GT(expected, 40);
}

TEST_F(LookAndFeelTest, SavedChoiceAtStartUp)
{
    auto& s = zgetSystemSettings();
    const juce::StringArray installed{"Arial", "Courier New", "Times New Roman"};

    // Nothing saved: the picked face and its size kind are stored for the language.
    {
        // With no saved face the saved kind 0 is replaced by the pick's kind 2; in the next block
        // kind 0 beside a saved face is applied as 1.3.
        s.fontSize[0] = 0;
        ZLookAndFeel lf(installed);
        zapplySavedFontChoice(lf);
        EXPECT_EQ(s.selectedFont[0], "Arial");
        EXPECT_EQ(s.fontSize[0], 2);
    }
    // A saved face that is installed, with its size.
    {
        // The language is set before construction so the look-and-feel picks for it and
        // zapplySavedFontChoice uses slot 3.
        s.language = 3;
        s.selectedFont[3] = "Times New Roman";
        s.fontSize[3] = 0;
        ZLookAndFeel lf(installed);
        zapplySavedFontChoice(lf);
        EXPECT_EQ(lf.ZgetPreferredFontName(), "Times New Roman");
        EXPECT_FLOAT_EQ(gFontScale, 1.3f);
        EXPECT_EQ(s.selectedFont[3], "Times New Roman");
    }
    // A saved face that is gone gives way to the preferred one; the size is still applied.
    {
        // The missing face is replaced in the settings by the picked one, so the next start finds
        // an installed face.
        s.selectedFont[3] = "Gone Sans";
        s.fontSize[3] = 5;
        ZLookAndFeel lf(installed);
        zapplySavedFontChoice(lf);
        EXPECT_EQ(lf.ZgetPreferredFontName(), "Arial");
        EXPECT_EQ(s.selectedFont[3], "Arial");
        EXPECT_EQ(lf.ZgetFontSizeKind(), 5);
        EXPECT_FLOAT_EQ(gFontScale, 1.1f);
    }
    // The saved face is the preferred one already and so is the size: nothing changes.
    {
        s.selectedFont[3] = "Arial";
        s.fontSize[3] = 2;
        ZLookAndFeel lf(installed);
        zapplySavedFontChoice(lf);
        EXPECT_EQ(lf.ZgetPreferredFontName(), "Arial");
        EXPECT_FLOAT_EQ(gFontScale, 0.9f);
    }
}

TEST(TypefaceChoice, StandInsKeepTheRole)
{
    struct Case
    {
        const char* preferred;
        const char* standIn;
    };
    // Each substitute is a face of the same kind as the preferred one; a face with no substitute
    // maps to an empty string.
    const Case cases[] = {{"Arial", "Liberation Sans"},
                          {"Times New Roman", "Liberation Serif"},
                          {"Courier New", "Liberation Mono"},
                          {"Courier", "Liberation Mono"},
                          {"Microsoft YaHei", "Noto Sans CJK SC"},
                          {"Arial Unicode MS", "Noto Sans CJK SC"},
                          {"KaiTi", "AR PL KaitiM GB"},
                          {"Avenir", "Noto Sans"},
                          {"Tahoma", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(zgetTypefaceStandIn(c.preferred), c.standIn) << c.preferred;
    // Names must match case for case, and an empty request finds nothing even when the list holds
    // an empty name.
    EXPECT_EQ(zfindInstalledTypeface("Arial", {"arial"}), ""); // names match exactly
    EXPECT_EQ(zfindInstalledTypeface("", {""}), "");
}

TEST(TypefaceChoice, FirstInstalledChoiceInOrder)
{
    const char* const preferred[] = {"Avenir", "Arial", "Times New Roman"};
    struct Case
    {
        juce::StringArray installed;
        int choice;
        const char* family;
    };
    // The result is the index into preferred of the choice that matched, -1 for none; in the
    // second case the top choice matches through its substitute ahead of the third choice's
    // substitute.
    const Case cases[] = {{{"Times New Roman", "Arial"}, 1, "Arial"},
                          {{"Liberation Serif", "Noto Sans"}, 0, "Noto Sans"}, // a stand-in counts
                          {{"Liberation Serif"}, 2, "Liberation Serif"},
                          {{"Tahoma"}, -1, ""},
                          {{}, -1, ""}};
    for (const auto& c : cases)
    {
        // The family is seeded so a write on success is visible; after -1 it is not checked.
        juce::String family = "untouched";
        EXPECT_EQ(zfindFirstInstalledTypeface(preferred, 3, c.installed, family), c.choice)
            << c.installed.joinIntoString(",");
        if (c.choice >= 0)
        {
            EXPECT_EQ(family, c.family);
        }
    }
}
