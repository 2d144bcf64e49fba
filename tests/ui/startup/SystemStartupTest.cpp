/*
 * Runs the system start-up, zinitialiseSystem, in a temporary home folder and checks what it
 * creates and loads: the data folder and its working subfolders, product names and flags in the
 * shared settings, the main and four touch-panel look-and-feels, the face and size kind for the
 * language, and on later runs the saved settings, language texts, log file and the firmware and
 * design catalogues. It returns true on a first run, when the data folder did not exist, and false
 * on later ones. Start-up changes process-wide state (environment, settings object, the
 * framework's default look-and-feel, log threshold, text tables, catalogues), so the fixture's
 * destructor resets each of these.
 */
#include "ui/startup/SystemStartup.h"
#include "widgets/WidgetTestSupport.h"
#include "foundation/catalogues/ZDSPDesignInfo.h"
#include "foundation/catalogues/ZDeviceFirmwareInfo.h"
#include "foundation/settings/ZEditionTables.h"
#include "foundation/settings/ZLanguageChange.h"
#include "localisation/TextTables.h"
#include "ui/lookandfeel/FacetaLargeLabelLookAndFeel.h"
#include "ui/lookandfeel/FacetaMediumLabelLookAndFeel.h"
#include "ui/lookandfeel/FacetaSmallLabelLookAndFeel.h"
#include "ui/lookandfeel/ZLookAndFeel.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
// Runs the start-up in an empty home folder: HOME and XDG_DATA_HOME point into a temporary folder,
// the text tables follow the settings' language as the application arranges, and everything the
// start-up touched is put back afterwards.
struct StartupFixture : ::testing::Test
{
    ZTempFolder home;
    // Member initialisers run before the constructor body changes the environment, so these hold
    // the caller's values.
    juce::String savedHome = juce::SystemStats::getEnvironmentVariable("HOME", {});
    juce::String savedXdg = juce::SystemStats::getEnvironmentVariable("XDG_DATA_HOME", {});
    // Tells an unset variable from an empty one, which the string returned by
    // getEnvironmentVariable cannot.
    bool hadXdg = std::getenv("XDG_DATA_HOME") != nullptr;
    int savedThreshold = zgetLogThreshold();

    StartupFixture()
    {
        setenv("HOME", home.zgetFolder().getFullPathName().toRawUTF8(), 1);
        setenv("XDG_DATA_HOME", home.zgetChild("data").getFullPathName().toRawUTF8(), 1);
        // Each language change switches all three text tables, so the label, message and tooltip
        // checks see the loaded language.
        zsetLanguageChangedHandler(
            [](int language)
            {
                zsetLabelLanguage(language);
                zsetMessageLanguage(language);
                zsetTooltipLanguage(language);
            });
        // Lets the look-and-feels' INFO pick lines reach the log file checked below.
        zsetLogThreshold(ZLOG_INFO);
        // Drops any log file opened by an earlier test so this test's start-up opens one in its
        // own data folder.
        zforgetSystemLogFile();
    }
    ~StartupFixture() override
    {
        auto& s = zgetSystemSettings();
        // The framework's default is cleared before the look-and-feels are destroyed so it holds
        // no pointer to a deleted one.
        juce::Desktop::getInstance().setDefaultLookAndFeel(nullptr);
        s.lookAndFeel.reset();
        s.touchLookAndFeel.reset();
        s.touchSmallLabelLookAndFeel.reset();
        s.touchMediumLabelLookAndFeel.reset();
        s.touchLargeLabelLookAndFeel.reset();
        s.dataFolder = {};
        s.productName = s.productTitle = {};
        s.nativeControlStringEnabled = false;
        zsetDefaultSystemSettings();
        s.logToFile = false;
        zforgetSystemLogFile();
        zsetLogThreshold(savedThreshold);
        zsetLanguageChangedHandler({});
        zsetLabelLanguage(0);
        zsetMessageLanguage(0);
        zsetTooltipLanguage(0);
        zapplyFontScale(1.0f);
        zgetFirmwareCatalogue().ZclearFirmwareList();
        zgetDesignCatalogue().ZclearDesignList();
        setenv("HOME", savedHome.toRawUTF8(), 1);
        if (hadXdg)
            setenv("XDG_DATA_HOME", savedXdg.toRawUTF8(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }

    // The data folder is the product name under XDG_DATA_HOME.
    juce::File dataFolder() const { return home.zgetChild("data/Tarnet"); }
};
} // namespace

TEST_F(StartupFixture, FirstRunMakesTheFoldersAndTheLookAndFeels)
{
    ASSERT_FALSE(dataFolder().exists());
    // True: the folder was absent, so this is the first run.
    EXPECT_TRUE(zinitialiseSystem("Tarnet", "Tarnet Zerazav"));

    auto& s = zgetSystemSettings();
    EXPECT_EQ(s.dataFolder, dataFolder().getFullPathName());
    EXPECT_TRUE(dataFolder().isDirectory());
    for (const char* name : {"FirmwareCache", "DSPDesignTemplate", "LuaDriverCache"})
        EXPECT_TRUE(dataFolder().getChildFile(name).isDirectory()) << name;
    EXPECT_EQ(s.productName, "Tarnet");
    EXPECT_EQ(s.productTitle, "Tarnet Zerazav");
    EXPECT_FALSE(s.webBrowserEnabled);
    EXPECT_TRUE(s.nativeControlStringEnabled);
    EXPECT_FALSE(s.modified);
    EXPECT_FALSE(dataFolder().getChildFile("Settings.xml").exists()); // read, not written

    auto* lookAndFeel = dynamic_cast<ZLookAndFeel*>(s.lookAndFeel.get());
    ASSERT_NE(lookAndFeel, nullptr);
    EXPECT_NE(dynamic_cast<FacetaLookAndFeel*>(s.touchLookAndFeel.get()), nullptr);
    EXPECT_NE(dynamic_cast<FacetaSmallLabelLookAndFeel*>(s.touchSmallLabelLookAndFeel.get()), nullptr);
    EXPECT_NE(dynamic_cast<FacetaMediumLabelLookAndFeel*>(s.touchMediumLabelLookAndFeel.get()), nullptr);
    EXPECT_NE(dynamic_cast<FacetaLargeLabelLookAndFeel*>(s.touchLargeLabelLookAndFeel.get()), nullptr);

    // No saved typeface for English: the picked one and its size kind are stored.
    EXPECT_EQ(lookAndFeel->ZgetPreferredFontName(), "Noto Sans CJK SC");
    EXPECT_EQ(s.selectedFont[0], "Noto Sans CJK SC");
    EXPECT_EQ(s.fontSize[0], 2);
    EXPECT_FLOAT_EQ(gFontScale, 0.9f);
    // Label 89 in English confirms the tables were set for language 0.
    EXPECT_EQ(zgetLabelText(89), "Delete");
}

TEST_F(StartupFixture, LaterRunLoadsSettingsLanguageFontsAndCatalogues)
{
    ASSERT_TRUE(zinitialiseSystem("Tarnet", "Tarnet Zerazav"));
    auto& s = zgetSystemSettings();
    auto* first = s.lookAndFeel.get();
    // The first main look-and-feel becomes the framework default so the second start-up must move
    // the default to its new one.
    juce::Desktop::getInstance().setDefaultLookAndFeel(first);

    // Settings choose language 3, logging to file, and for language 3 a saved face with size kind
    // 0.
    dataFolder()
        .getChildFile("Settings.xml")
        .replaceWithText(
            "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<KORVEL>\n<SYSTEM_SETTINGS LANGUAGE=\"3\" REGION=\"2\" "
            "LOG_TO_FILE=\"TRUE\" SELECTED_FONT_3=\"Liberation Serif\" FONT_SIZE_3=\"0\">\n</SYSTEM_SETTINGS>\n"
            "</KORVEL>");
    // The firmware list uses this build's edition name as OEM, and the design list holds one
    // design for model M1; the next start-up reads both.
    dataFolder()
        .getChildFile("FirmwareVersion.xml")
        .replaceWithText("<FIRMWARE_LIST><FIRMWARE NAME=\"DSP\" BOOT_ID=\"0x21\" OEM=\"" + zgetEditionName() +
                         "\"><VERSION FW_VERSION=\"2.0\" FW_FILE=\"dsp.bin\"/></FIRMWARE></FIRMWARE_LIST>");
    dataFolder()
        .getChildFile("DSPTemplateList.xml")
        .replaceWithText(
            "<L><DESIGN_LIST><DESIGN NAME=\"Hall (M1)\" SUPPORTED_MODEL=\"(M1)\" DESIGN_CACHE_LOCATION=\"h.xml\" "
            "IMAGE_CACHE_LOCATION=\"h.png\"/></DESIGN_LIST></L>");
    // Set so the test shows that loading clears it.
    s.modified = true;

    // False: the data folder exists, so this run is not the first.
    EXPECT_FALSE(zinitialiseSystem("Tarnet", "Tarnet Zerazav"));
    EXPECT_FALSE(s.modified);
    EXPECT_EQ(s.language, 3);
    EXPECT_TRUE(s.logToFile);

    // The look-and-feels are new, and the framework's default moved to the new main one.
    auto* lookAndFeel = dynamic_cast<ZLookAndFeel*>(s.lookAndFeel.get());
    ASSERT_NE(lookAndFeel, nullptr);
    EXPECT_EQ(&juce::Desktop::getInstance().getDefaultLookAndFeel(), lookAndFeel);

    // German texts, the saved German typeface and its size.
    EXPECT_EQ(zgetLabelText(89), juce::String(juce::CharPointer_UTF8("L\xc3\xb6schen")));
    EXPECT_EQ(zgetMessageText(7),
              juce::String(juce::CharPointer_UTF8("Bitte w\xc3\xa4hlen Sie die Eigenschaftsdatei aus.")));
    EXPECT_EQ(zgetTooltipText(37), juce::String(juce::CharPointer_UTF8("Fenster schlie\xc3\x9f\x65n")));
    EXPECT_EQ(lookAndFeel->ZgetPreferredFontName(), "Liberation Serif");
    EXPECT_EQ(lookAndFeel->ZgetFontSizeKind(), 0);
    // Kind 0 scales by 1.3: 30 × 1.3 = 39.
    EXPECT_FLOAT_EQ(gFontScale, 1.3f);
    EXPECT_FLOAT_EQ(gFontHeight30, 39.0f);

    // Each touch-panel look-and-feel logs its own pick.
    juce::StringArray lines;
    // The touch look-and-feels pick from their own list and ignore the saved face, so their lines
    // name a different face from the main one's.
    lines.addLines(dataFolder().getChildFile("QuentaSystem.log").loadFileAsString());
    int picks = 0;
    for (const auto& line : lines)
        picks += line.endsWith(
            "*INFO   * FacetaLookAndFeel::FacetaLookAndFeel: Pick preferred font for language :3 Font name "
            ":Liberation Sans");
    EXPECT_EQ(picks, 4);

    // 0x21 is the boot id written above; the design's model is written in parentheses and the
    // lookup by bare name still finds it.
    ASSERT_TRUE(zgetFirmwareCatalogue().ZfindFirmwareList(0x21).has_value());
    EXPECT_TRUE(zgetDesignCatalogue().ZhasDesignForModel("M1"));

    // A working folder that went missing is made again; the run is still not the first.
    dataFolder().getChildFile("LuaDriverCache").deleteRecursively();
    EXPECT_FALSE(zinitialiseSystem("Tarnet", "Tarnet Zerazav"));
    EXPECT_TRUE(dataFolder().getChildFile("LuaDriverCache").isDirectory());
}

TEST_F(StartupFixture, DataFolderFollowsTheHomeFolderWithoutXdgSetting)
{
    // Without XDG_DATA_HOME the data folder falls under .local/share in HOME.
    unsetenv("XDG_DATA_HOME");
    EXPECT_TRUE(zinitialiseSystem("Tarnet", "Tarnet Zerazav"));
    EXPECT_TRUE(home.zgetChild(".local/share/Tarnet/FirmwareCache").isDirectory());
}

TEST_F(StartupFixture, FileInPlaceOfTheFolderCountsAsThere)
{
    // A plain file at the data folder path makes the run count as a later one.
    home.zwriteFile("data/Tarnet", "not a folder");
    EXPECT_FALSE(zinitialiseSystem("Tarnet", "Tarnet Zerazav"));
    EXPECT_TRUE(dataFolder().existsAsFile()); // left as it was; later reads and writes fail and log
    // Start-up still builds the look-and-feels even though the data folder is unusable.
    EXPECT_NE(zgetSystemSettings().lookAndFeel, nullptr);
}
