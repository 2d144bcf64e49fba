#pragma once

#include "ui/lookandfeel/FontSize.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The look-and-feel of every window of the program. It draws as the framework's third-generation
// style does; its business is text: it makes a typeface preferred for the interface language the
// default one, and owns the font scale behind the standard font heights (FontSize.h).
class ZLookAndFeel : public juce::LookAndFeel_V3
{
public:
    static constexpr int languageCount = 7;
    static constexpr int choicesPerLanguage = 3;

    // The typefaces tried per interface language, in order, and the size kind of each.
    static const char* const kPreferredFonts[languageCount][choicesPerLanguage];
    static const int kPreferredFontSizeKinds[languageCount][choicesPerLanguage];

    // Chooses among the typefaces installed on this machine.
    ZLookAndFeel();
    // Chooses among the given families, as if they were the installed ones.
    explicit ZLookAndFeel(const juce::StringArray& installedTypefaces);
    ~ZLookAndFeel() override;

    // Makes the first installed typeface of the current language's row the default one, with its
    // size kind; false, with nothing changed, when none is installed.
    bool zpickPerferredFonts();
    // Makes an installed typeface the default one; false, with nothing changed, otherwise.
    bool ZsetDefaultFontTypeFaceName(const juce::String& name);
    // Stores the size kind and rescales the standard heights (a kind outside 0 to 5 keeps the
    // scale); returns the kind.
    int ZsetFontSizeScale(int kind);

    int ZgetFontSizeKind() const { return fontSizeKind; }
    const juce::String& ZgetPreferredFontName() const { return preferredFontName; }
    const juce::StringArray& ZgetAvailableFontNames() const { return availableFontNames; }
    static float ZgetFontScale() { return gFontScale; }

    juce::Font getTextButtonFont(juce::TextButton&, int buttonHeight) override;
    juce::Font getPopupMenuFont() override;
    juce::Font getMenuBarFont(juce::MenuBarComponent& menuBar, int itemIndex, const juce::String& itemText) override;
    int getMenuBarItemWidth(juce::MenuBarComponent& menuBar, int itemIndex, const juce::String& itemText) override;
    juce::Font getComboBoxFont(juce::ComboBox& box) override;

private:
    juce::StringArray availableFontNames;
    juce::String preferredFontName;
    int fontSizeKind = 1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ZLookAndFeel)
};

// The start-up rule: brings the look-and-feel in line with the current language's saved typeface
// and size kind, storing back what it picks when nothing was saved or the saved face is gone.
void zapplySavedFontChoice(ZLookAndFeel& lookAndFeel);
