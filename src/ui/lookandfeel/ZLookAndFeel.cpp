#include "ui/lookandfeel/ZLookAndFeel.h"

#include "foundation/logs/ZSystemLog.h"
#include "foundation/settings/ZSystemSettings.h"
#include "ui/lookandfeel/TypefaceChoice.h"

const char* const ZLookAndFeel::kPreferredFonts[languageCount][choicesPerLanguage] = {
    {"Arial Unicode MS", "Arial", "Times New Roman"}, // English
    {"Arial Unicode MS", "Microsoft YaHei", "KaiTi"}, // Simplified Chinese
    {"Arial Unicode MS", "Microsoft YaHei", "KaiTi"}, // Traditional Chinese
    {"Arial", "Courier New", "Times New Roman"},      // German
    {"Arial", "Times New Roman", "Courier"},          // Italian
    {"Arial", "Times New Roman", "Courier"},          // French
    {"Arial", "Times New Roman", "Courier"},          // Spanish
};

// Every entry is kind 2 (scale 0.9), so any successful pick sets the scale to 0.9.
const int ZLookAndFeel::kPreferredFontSizeKinds[languageCount][choicesPerLanguage] = {
    {2, 2, 2}, {2, 2, 2}, {2, 2, 2}, {2, 2, 2}, {2, 2, 2}, {2, 2, 2}, {2, 2, 2},
};

namespace
{
int currentLanguage()
{
    // An out-of-range language is clamped, so -1 gives row 0 and 9 gives row 6; the table rows are
    // never overrun.
    return juce::jlimit(0, ZLookAndFeel::languageCount - 1, zgetSystemSettings().language);
}
} // namespace

ZLookAndFeel::ZLookAndFeel() : ZLookAndFeel(zgetInstalledTypefaces()) {}

ZLookAndFeel::ZLookAndFeel(const juce::StringArray& installedTypefaces) : availableFontNames(installedTypefaces)
{
    // When the pick fails, preferredFontName stays empty, fontSizeKind stays 1 and the framework's
    // default sans typeface is left as it was.
    if (!zpickPerferredFonts())
        zwriteSystemLog(ZLOG_WARNING, "ZLookAndFeel::ZLookAndFeel: Preferred font not found. Use system default font");
}

ZLookAndFeel::~ZLookAndFeel() = default;

bool ZLookAndFeel::zpickPerferredFonts()
{
    const int language = currentLanguage();
    juce::String family;
    const int choice =
        zfindFirstInstalledTypeface(kPreferredFonts[language], choicesPerLanguage, availableFontNames, family);
    if (choice < 0)
        return false;

    zwriteSystemLog(ZLOG_INFO, "ZLookAndFeel::zpickPerferredFonts: Pick preferred font for language :" +
                                   juce::String(language) + " Font name :" + family);
    preferredFontName = family;
    // Recomputes every gFontHeight value before the typeface changes.
    ZsetFontSizeScale(kPreferredFontSizeKinds[language][choice]);
    setDefaultSansSerifTypefaceName(preferredFontName);
    return true;
}

bool ZLookAndFeel::ZsetDefaultFontTypeFaceName(const juce::String& name)
{
    if (!availableFontNames.contains(name))
        return false;
    zwriteSystemLog(ZLOG_INFO, "ZLookAndFeel::ZsetDefaultFontTypeFaceName: Switching font for language :" +
                                   juce::String(zgetSystemSettings().language) + " Font name :" + name);
    preferredFontName = name;
    setDefaultSansSerifTypefaceName(preferredFontName);
    return true;
}

int ZLookAndFeel::ZsetFontSizeScale(int kind)
{
    fontSizeKind = kind;
    // An unknown kind keeps gFontScale but is still stored as fontSizeKind.
    zapplyFontScale(zgetFontScaleForKind(kind, gFontScale));
    return kind;
}

juce::Font ZLookAndFeel::getTextButtonFont(juce::TextButton&, int buttonHeight)
{
    // The scaled height is truncated before the 0.6 factor, and the result is capped at 15: height
    // 30 at scale 0.9 gives 27, then 16.2, so 15; height 20 gives 18, then 10.8.
    const int scaledHeight = (int)((float)buttonHeight * gFontScale);
    return juce::Font(juce::jmin(15.0f, (float)scaledHeight * 0.6f));
}

juce::Font ZLookAndFeel::getPopupMenuFont()
{
    return juce::Font(17.0f * gFontScale);
}

juce::Font ZLookAndFeel::getMenuBarFont(juce::MenuBarComponent& menuBar, int, const juce::String&)
{
    return juce::Font((float)menuBar.getHeight() * 0.7f * gFontScale);
}

int ZLookAndFeel::getMenuBarItemWidth(juce::MenuBarComponent& menuBar, int itemIndex, const juce::String& itemText)
{
    const float textWidth = getMenuBarFont(menuBar, itemIndex, itemText).getStringWidthFloat(itemText);
    // The width is the text width rounded up plus one bar height of padding, and never less than
    // 40.
    return juce::jmax(40, (int)std::ceil(textWidth) + menuBar.getHeight());
}

juce::Font ZLookAndFeel::getComboBoxFont(juce::ComboBox& box)
{
    // For example, a 25-pixel box at scale 0.9 gives a font 18 high.
    return juce::Font((float)box.getHeight() * 0.8f * gFontScale);
}

void zapplySavedFontChoice(ZLookAndFeel& lookAndFeel)
{
    auto& settings = zgetSystemSettings();
    const int language = currentLanguage();
    // These are references into the settings, so the assignments below change the stored choice.
    juce::String& savedFont = settings.selectedFont[(size_t)language];
    int& savedSizeKind = settings.fontSize[(size_t)language];

    // With nothing saved, the pick is stored; if the pick fails, both saved values stay as they
    // were.
    if (savedFont.isEmpty())
    {
        if (lookAndFeel.zpickPerferredFonts())
        {
            savedFont = lookAndFeel.ZgetPreferredFontName();
            savedSizeKind = lookAndFeel.ZgetFontSizeKind();
        }
        return;
    }

    // A saved face that is no longer installed gives way to the language's preferred one.
    if (savedFont != lookAndFeel.ZgetPreferredFontName() && !lookAndFeel.ZsetDefaultFontTypeFaceName(savedFont) &&
        lookAndFeel.zpickPerferredFonts())
        savedFont = lookAndFeel.ZgetPreferredFontName();

    // Also reached after a missing face was replaced; a saved kind outside 0 to 5 is stored, but
    // the scale is kept.
    if (savedSizeKind != lookAndFeel.ZgetFontSizeKind())
        lookAndFeel.ZsetFontSizeScale(savedSizeKind);
}
