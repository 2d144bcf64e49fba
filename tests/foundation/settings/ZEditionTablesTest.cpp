/*
 * Checks the per-edition tables: names, logo and product texts, help files and archives, update
 * addresses, and which languages and regions each edition offers. Edition keys run from 0 to 11.
 * Key 12 is what an unknown brand name gives, and every keyed lookup treats it as out of range.
 * zselectEditionNine changes the global edition read by the getters that take no key.
 * zgetHelpFileName also reads the language from the shared system settings, so the help test saves
 * that language and puts it back.
 */
#include "foundation/settings/ZEditionTables.h"
#include "foundation/settings/ZSystemSettings.h"

#include <gtest/gtest.h>

TEST(ZEditionTables, EditionNineIsTheTarnetBrand)
{
    // This selects edition nine for the getters that take no key, and the choice is not undone
    // afterwards.
    zselectEditionNine();
    EXPECT_EQ(zgetEditionIndex(), 9);
    EXPECT_EQ(zgetEditionName(), juce::String("Tarnet"));
    EXPECT_EQ(zgetEditionLogoName(), juce::String("tarnetLogoWhiteOnBlack_png"));
    EXPECT_EQ(zgetEditionProductText(zproductControlTitle), juce::String("Tarnet Control"));
    EXPECT_TRUE(zgetEditionProductText(zproductNotice).isNotEmpty());
    EXPECT_EQ(zgetEditionProductText(zproductDesignerTitle), juce::String("Tarnet Zerazav"));
    // Index 3 is past the last product text and gives an empty string.
    EXPECT_EQ(zgetEditionProductText(3), juce::String());
    EXPECT_EQ(zgetEditionRecoveryText(zrecoveryUsbFirmware), juce::String("Ostrel"));
    EXPECT_EQ(zgetEditionRecoveryText(zrecoverySystemUpdate), juce::String("TORVA System (BIOS) Update"));

    // No help document, no help archive and no update list: nothing is announced or downloaded.
    EXPECT_EQ(zgetHelpFileName(9), juce::String());
    EXPECT_TRUE(zgetHelpArchiveAddress(9).isEmpty());
    for (auto list :
         {ZUpdateList::softwareVersions, ZUpdateList::firmware, ZUpdateList::designTemplates, ZUpdateList::luaDrivers})
        EXPECT_TRUE(zgetUpdateAddress(list, 9).isEmpty());

    // Six languages without Italian; the regions "Europe" to "Others".
    for (int language = 0; language < zlanguageCount; ++language)
        EXPECT_EQ(zisLanguageAvailable(9, language), language != 4) << language;
    for (int region = 0; region < zregionCount; ++region)
        EXPECT_EQ(zisRegionAvailable(9, region), region != 0) << region;
}

TEST(ZEditionTables, BrandNamesMapToEditionKeys)
{
    struct Case
    {
        const char* name;
        int key;
    };
    const Case cases[] = {{"Korvel", 0},   {"Drumvale", 1}, {"Orliva", 2},  {"Pendro", 3}, {"Caskel", 4},
                          {"Glimver", 5},  {"Yostrin", 6},  {"ZChina", 7},  {"Tamsin", 8}, {"Tarnet", 9},
                          {"Marrick", 10}, {" ", 11},       {"tarnet", 12}, {"", 12},      {"Nobody", 12}};
    for (const auto& c : cases)
        EXPECT_EQ(zgetEditionKeyForBrandName(c.name), c.key) << "'" << c.name << "'";
}

TEST(ZEditionTables, OtherEditionsAsFarAsTheyAreKnown)
{
    struct Case
    {
        int key;
        const char* helpFile;
        const char* softwareList; // file name at the end of the address, or empty
        bool italian;
        std::array<bool, zregionCount> regions;
    };
    // Each regions field lists zregionCount flags in the order used by zgetRegionName, starting
    // with All; none of these editions offers All.
    const Case cases[] = {
        {0, "QuentaHelp/QuentaHelp.pdf", "KorvelDesignerVersion.xml", false, {0, 1, 1, 1, 1, 1, 1, 1}},
        {1, "tessmark-designer-user-guide.pdf", "", false, {0, 0, 1, 0, 0, 0, 1, 1}},
        {2, "QuentaHelp.pdf", "", false, {0, 0, 0, 0, 0, 0, 1, 0}},
        {6, "QuentaHelp.pdf", "", false, {0, 0, 0, 0, 0, 0, 1, 0}},
        {7, "QuentaHelp/QuentaHelp.pdf", "KorvelDesignerChinaVersion.xml", false, {0, 0, 0, 0, 0, 0, 1, 0}},
        {8, "QuentaHelp/QuentaHelp.pdf", "TamsinDesignerVersion.xml", false, {0, 1, 1, 1, 1, 1, 1, 1}},
        {10, "", "", false, {0, 0, 0, 0, 0, 0, 0, 0}},
        {11, "", "", false, {0, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(zgetHelpFileName(c.key), juce::String(c.helpFile)) << c.key;
        const juce::URL& software = zgetUpdateAddress(ZUpdateList::softwareVersions, c.key);
        // An empty softwareList means the edition has no software list; only editions that have
        // one get their other three lists checked for their fixed file names.
        if (*c.softwareList == 0)
        {
            EXPECT_TRUE(software.isEmpty()) << c.key;
        }
        else
        {
            EXPECT_TRUE(software.toString(false).endsWith(juce::String("/designer/Software/") + c.softwareList))
                << c.key;
            EXPECT_TRUE(software.toString(false).startsWith("https://")) << c.key;
            EXPECT_TRUE(
                zgetUpdateAddress(ZUpdateList::firmware, c.key).toString(false).endsWith("/FirmwareVersion.xml"));
            EXPECT_TRUE(zgetUpdateAddress(ZUpdateList::designTemplates, c.key)
                            .toString(false)
                            .endsWith("/DSPTemplateList.xml"));
            EXPECT_TRUE(
                zgetUpdateAddress(ZUpdateList::luaDrivers, c.key).toString(false).endsWith("/LuaOfficalDriver.xml"));
        }
        EXPECT_EQ(zisLanguageAvailable(c.key, 4), c.italian) << c.key;
        for (int region = 0; region < zregionCount; ++region)
            EXPECT_EQ(zisRegionAvailable(c.key, region), c.regions[static_cast<size_t>(region)])
                << c.key << " region " << region;
    }
    // Editions 1 to 7 offer the three first languages only.
    for (int key = 1; key <= 7; ++key)
        for (int language = 0; language < zlanguageCount; ++language)
            EXPECT_EQ(zisLanguageAvailable(key, language), language < 3) << key << " language " << language;
    EXPECT_TRUE(zgetHelpArchiveAddress(1).toString(false).endsWith("/f/5009/tessmark-designer-user-guide.zip"));
    EXPECT_TRUE(zgetHelpArchiveAddress(3).toString(false).endsWith("/designer/KorvelDesignerHelp/QuentaHelp.zip"));
}

TEST(ZEditionTables, HelpFileFollowsTheSettingsLanguageAndChecksRanges)
{
    auto& settings = zgetSystemSettings();
    const int saved = settings.language;
    settings.language = 5;
    EXPECT_EQ(zgetHelpFileName(0), juce::String("QuentaHelp/QuentaHelp.pdf"));
    settings.language = 42; // set by hand out of range: no entry is read outside the table
    EXPECT_EQ(zgetHelpFileName(0), juce::String());
    settings.language = saved;
    // Keys below 0 or from 12 up fall outside the edition tables, and region 8 is one past the
    // last region, so these lookups give an empty text or false.
    EXPECT_EQ(zgetHelpFileName(-1), juce::String());
    EXPECT_EQ(zgetHelpFileName(12), juce::String());
    EXPECT_FALSE(zisLanguageAvailable(12, 0));
    EXPECT_FALSE(zisRegionAvailable(9, 8));
}

TEST(ZEditionTables, LanguageAndRegionNames)
{
    const char* languages[] = {"English", "Simplify Chinese", "Traditional Chinese", "German", "Italian",
                               "French",  "Spanish"};
    for (int i = 0; i < zlanguageCount; ++i)
        EXPECT_EQ(zgetLanguageName(i), juce::String(languages[i]));
    const char* regions[] = {"All",    "Europe",       "North_America", "South_America",
                             "Africa", "Asia_Pacific", "China",         "Others"};
    for (int i = 0; i < zregionCount; ++i)
        EXPECT_EQ(zgetRegionName(i), juce::String(regions[i]));
    // Indexes outside the name tables give an empty string.
    EXPECT_EQ(zgetLanguageName(7), juce::String());
    EXPECT_EQ(zgetRegionName(-1), juce::String());
}

TEST(ZEditionTables, ReleaseNotesHaveTheirSections)
{
    const juce::String notes = zgetReleaseNotes();
    juce::StringArray lines;
    // Trailing newlines are trimmed first so that empty lines at the end do not count toward the
    // 42.
    lines.addLines(notes.trimCharactersAtEnd("\n"));
    EXPECT_EQ(lines.size(), 42);
    EXPECT_EQ(lines[0], juce::String("Version 4.11.1"));
    for (const char* section : {"New Features:", "New Enhancements", "Bug fix:", "Known bugs:"})
        EXPECT_TRUE(lines.contains(section)) << section;
    for (const auto& line : lines)
    {
        // Headings end with a colon, except New Enhancements, which is matched by name. Every
        // other non-empty line below the version must be a dash item.
        if (line.isNotEmpty() && line != lines[0] && !line.endsWithChar(':') && line != "New Enhancements")
        {
            EXPECT_TRUE(line.startsWith(" - ")) << line;
        }
    }
}
