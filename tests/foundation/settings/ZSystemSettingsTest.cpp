/*
 * Checks loading, saving and editing of the shared system settings object returned by
 * zgetSystemSettings. Each test starts from the fresh state set up by the ZFreshSettingsTest
 * fixture, with the settings stored as Settings.xml in its temp folder, and some tests reset that
 * state between cases with zresetSettingsToFreshStart. Saved files are compared byte for byte with
 * golden files, and loading is probed with hand-written SYSTEM_SETTINGS elements. Saving involves
 * temp_Settings.xml beside the target, and the tests check that a failed or concurrent save never
 * leaves the target missing, partial or changed.
 */
#include "foundation/settings/ZSystemSettings.h"
#include "foundation/settings/ZEditionTables.h"
#include "foundation/settings/ZLanguageChange.h"
#include "foundation/logs/ZSystemLog.h"
#include "support/ZFailingOutputStream.h"
#include "support/ZFreshSettings.h"
#include "support/ZTempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
juce::String golden(const char* name)
{
    // ZGOLDEN_DIR holds the expected files; a missing file reads as an empty string, which then
    // fails the comparison.
    return juce::File(ZGOLDEN_DIR).getChildFile(name).loadFileAsString();
}

class ZSystemSettingsTest : public ZFreshSettingsTest
{
protected:
    juce::File settingsFile() const { return temp.zgetChild("Settings.xml"); }
    juce::File tempFile() const { return temp.zgetChild("temp_Settings.xml"); }

    // Loads a SYSTEM_SETTINGS element with the given attributes through the settings file.
    void loadAttributes(const juce::String& attributes)
    {
        // The root element and SYSTEM_SETTINGS are written around the attributes, so only the
        // attribute text differs from case to case.
        temp.zwriteFile("Settings.xml", "<KORVEL><SYSTEM_SETTINGS " + attributes + "/></KORVEL>");
        ASSERT_TRUE(zgetSystemSettings().zloadSystemSettings()) << attributes;
    }
};

// Sets every stored field away from its default, including characters that need escaping in the
// recent paths and in the version text, so that a save followed by a load shows whether each field
// survives.
void fillEveryStoredField(ZSystemSettings& s)
{
    s.language = 3;
    s.region = 6;
    s.superUser = s.factoryMode = s.displayStartup = s.skipDante = s.logToFile = s.logDspDebug = true;
    s.lastUsedIp = "10.0.0.5";
    s.lastUsedMac = "00-00-00-00-00-65";
    s.lastControlWidth = 800;
    s.lastControlHeight = 600;
    s.editingSimplifyCount = 5;
    s.offlineTolerance = 6;
    s.fullParamRead = true;
    s.dspPeriodicRead = 10;
    s.dsp3rdPartyPeriodicRead = 30;
    s.selectedFont[0] = "Arial";
    s.fontSize[0] = 0;
    s.selectedFont[3] = "Times New Roman";
    s.fontSize[3] = 4;
    s.fontSize[2] = 5; // no typeface for language 2: not kept
    s.recentProjects[0] = "/p/a&b.pjxml";
    s.recentProjects[1] = "/p/\"q\" <1>.pjxml";
    s.displayNewVersionMessage = true;
    s.lastDetectedSwVersion = "4.12\" EVIL=\"1"; // as an update server might send it
    s.lastDetectedHelpVersion[1] = "2.0";
    s.installedDrivers = {4500001, 4500007};
    s.advanceProperty = true;
    // Five tree states; the reading tests show SYSTEM_OSTREL_TYPE_TREE filling slot 1 and CTL_TREE
    // filling slot 3.
    s.libraryTreeState = {"(Tarnet)", "(DSP->Mixer)", "(C)", "(D)", "(E)"};
}
} // namespace

TEST_F(ZSystemSettingsTest, FreshStartHasTheDefaults)
{
    auto& s = zgetSystemSettings();
    // With no file, loading returns false, keeps the defaults and creates no file.
    EXPECT_FALSE(s.zloadSystemSettings());
    EXPECT_TRUE(s.displayStartup);
    EXPECT_TRUE(s.fullParamRead);
    EXPECT_TRUE(s.displayNewVersionMessage);
    EXPECT_FALSE(s.logToFile);
    EXPECT_EQ(s.language, 0);
    EXPECT_EQ(s.region, 1);
    EXPECT_EQ(s.offlineTolerance, 3);
    EXPECT_EQ(s.dsp3rdPartyPeriodicRead, 5);
    EXPECT_EQ(s.appVersion, juce::String("4.11.1"));
    for (int size : s.fontSize)
        EXPECT_EQ(size, 1);
    EXPECT_EQ(s.lastFolder, juce::File::getSpecialLocation(juce::File::userHomeDirectory));
    EXPECT_EQ(s.systemDevice, nullptr);
    EXPECT_FALSE(settingsFile().exists());
}

TEST_F(ZSystemSettingsTest, DefaultFileIsWrittenByteForByteAndReadsBack)
{
    auto& s = zgetSystemSettings();
    // A successful save clears modified.
    s.modified = true;
    ASSERT_TRUE(s.zsaveSystemSettings());
    EXPECT_FALSE(s.modified);
    EXPECT_EQ(settingsFile().loadFileAsString(), golden("DefaultSettings.xml"));

    // Reading it back after changing everything gives the defaults again.
    fillEveryStoredField(s);
    // Loading sets every field from the file, so fields absent from the default file, such as the
    // driver list and the recent projects, come back empty rather than keeping the values just
    // filled in.
    ASSERT_TRUE(s.zloadSystemSettings());
    juce::MemoryOutputStream again;
    // zwriteSystemSettingsXML writes only the attribute text, each attribute preceded by a space,
    // in a fixed order.
    ASSERT_TRUE(s.zwriteSystemSettingsXML(again));
    EXPECT_EQ(again.toString(), juce::String(" LANGUAGE=\"0\" REGION=\"1\" DISPLAY_STARTUP=\"TRUE\" LAST_USED_IP=\"\" "
                                             "LAST_USED_MAC=\"\" CONSOLE_EDITING_SIMPLIFY_COUNT=\"0\" "
                                             "OFFLINE_TORANCE=\"3\" FULL_PARAM_READ=\"TRUE\" DSP_PERIODIC_READ=\"0\" "
                                             "DSP_3RD_PARTY_PERIODIC_READ=\"5\" DISPLAY_NEW_VERSION_MSG=\"TRUE\" "
                                             "LAST_DETECTED_SW_VERSION=\"\""));
    EXPECT_TRUE(s.installedDrivers.isEmpty());
    EXPECT_EQ(s.recentProjects[0], juce::String());
}

TEST_F(ZSystemSettingsTest, EveryStoredFieldIsWrittenInOrderEscapedAndReadBack)
{
    auto& s = zgetSystemSettings();
    fillEveryStoredField(s);
    ASSERT_TRUE(s.zsaveSystemSettings());
    EXPECT_EQ(settingsFile().loadFileAsString(), golden("FullSettings.xml"));

    // The state is reset before loading so that the values read cannot come from the object that
    // was just saved.
    zresetSettingsToFreshStart(temp.zgetFolder().getFullPathName());
    ASSERT_TRUE(s.zloadSystemSettings());
    ZSystemSettings expected;
    // The fresh state has every font size at 1, so the expected object starts the same way before
    // it is filled.
    expected.fontSize.fill(1);
    fillEveryStoredField(expected);
    expected.fontSize[2] = 1; // its size came without a typeface and was not written
    EXPECT_EQ(s.language, expected.language);
    EXPECT_EQ(s.region, expected.region);
    EXPECT_TRUE(s.superUser && s.factoryMode && s.displayStartup && s.skipDante && s.logToFile && s.logDspDebug);
    EXPECT_EQ(s.lastUsedIp, expected.lastUsedIp);
    EXPECT_EQ(s.lastUsedMac, expected.lastUsedMac);
    EXPECT_EQ(s.lastControlWidth, 800);
    EXPECT_EQ(s.lastControlHeight, 600);
    EXPECT_EQ(s.editingSimplifyCount, 5);
    EXPECT_EQ(s.offlineTolerance, 6);
    EXPECT_TRUE(s.fullParamRead);
    EXPECT_EQ(s.dspPeriodicRead, 10);
    EXPECT_EQ(s.dsp3rdPartyPeriodicRead, 30);
    EXPECT_EQ(s.selectedFont, expected.selectedFont);
    EXPECT_EQ(s.fontSize, expected.fontSize);
    EXPECT_EQ(s.recentProjects, expected.recentProjects);
    EXPECT_TRUE(s.displayNewVersionMessage);
    EXPECT_EQ(s.lastDetectedSwVersion, expected.lastDetectedSwVersion);
    EXPECT_EQ(s.lastDetectedHelpVersion, expected.lastDetectedHelpVersion);
    EXPECT_EQ(s.installedDrivers, expected.installedDrivers);
    EXPECT_TRUE(s.advanceProperty);
    EXPECT_EQ(s.libraryTreeState, expected.libraryTreeState);

    // The version text from outside added no attribute of its own.
    const auto document = juce::parseXML(settingsFile());
    ASSERT_NE(document, nullptr);
    EXPECT_FALSE(document->getChildByName("SYSTEM_SETTINGS")->hasAttribute("EVIL"));
}

TEST_F(ZSystemSettingsTest, ReadingQuirksOfTheFile)
{
    auto& s = zgetSystemSettings();
    struct Case
    {
        const char* attributes;
        std::function<void(const ZSystemSettings&)> check;
    };
    // Numbers read their leading digits after any leading space, and empty or non-numeric text
    // gives 0. An absent number keeps its default, but an absent flag reads false and an absent
    // region reads 0. Flags are true only for exactly TRUE. Attribute names match exactly, and
    // when a name repeats, the first one counts.
    const Case cases[] = {
        {"LANGUAGE=\"2\"", [](auto& r) { EXPECT_FALSE(r.displayStartup); }}, // absent flag: false
        {"OFFLINE_TORANCE=\"\"", [](auto& r) { EXPECT_EQ(r.offlineTolerance, 0); }},
        {"LANGUAGE=\"2\"", [](auto& r) { EXPECT_EQ(r.offlineTolerance, 3); }},
        {"OFFLINE_TORANCE=\" 12s\"", [](auto& r) { EXPECT_EQ(r.offlineTolerance, 12); }},
        {"DSP_3RD_PARTY_PERIODIC_READ=\"x\"", [](auto& r) { EXPECT_EQ(r.dsp3rdPartyPeriodicRead, 0); }},
        {"INSTALLED_DRIVERS=\"3  7\"",
         [](auto& r) {
             // Each whitespace character splits the list, so two spaces leave an empty item that
             // reads as 0.
             EXPECT_EQ(r.installedDrivers, juce::Array<int>({3, 0, 7}));
         }},
        {"INSTALLED_DRIVERS=\"4500001\"", [](auto& r) { EXPECT_EQ(r.installedDrivers, juce::Array<int>({4500001})); }},
        {"INSTALLED_DRIVERS=\"5&#10;9\"",
         [](auto& r) {
             // &#10; decodes to a newline, which splits the list just as a space does.
             EXPECT_EQ(r.installedDrivers, juce::Array<int>({5, 9}));
         }},
        {"INSTALLED_DRIVERS=\"\"", [](auto& r) { EXPECT_TRUE(r.installedDrivers.isEmpty()); }},
        {"SUPER_USER=\"true\" LOG_TO_FILE=\"True\" SKIP_DANTE=\"TRUE \"",
         [](auto& r) { EXPECT_FALSE(r.superUser || r.logToFile || r.skipDante); }},
        {"FONT_SIZE_2=\"4\"", [](auto& r) { EXPECT_EQ(r.fontSize[2], 4); }},
        {"FONT_SIZE_2=\"abc\" FONT_SIZE_3=\"-2\"",
         [](auto& r)
         {
             EXPECT_EQ(r.fontSize[2], 0);
             EXPECT_EQ(r.fontSize[3], -2);
             EXPECT_EQ(r.fontSize[4], 1);
         }},
        {"FONT_SIZE_2=\"3\" FONT_SIZE_2=\"5\"", [](auto& r) { EXPECT_EQ(r.fontSize[2], 3); }}, // first one counts
        {"font_size_2=\"3\"", [](auto& r) { EXPECT_EQ(r.fontSize[2], 1); }},                   // exact name only
        {"LAST_CONTROL_HEIGTH=\"600\" LAST_CONTROL_HEIGHT=\"700\"",
         [](auto& r) { EXPECT_EQ(r.lastControlHeight, 600); }},
        {"OFFLINE_TOLERANCE=\"9\"", [](auto& r) { EXPECT_EQ(r.offlineTolerance, 3); }}, // only the stored spelling
        {"LANGUAGE=\"9\" REGION=\"12\"",
         [](auto& r)
         {
             // Values above range are clamped to the last language, 6, and the last region, 7;
             // negative values become 0.
             EXPECT_EQ(r.language, 6);
             EXPECT_EQ(r.region, 7);
         }},
        {"LANGUAGE=\"-3\" REGION=\"-1\"",
         [](auto& r)
         {
             EXPECT_EQ(r.language, 0);
             EXPECT_EQ(r.region, 0);
         }},
        {"LANGUAGE=\"5\"", [](auto& r) { EXPECT_EQ(r.region, 0); }}, // absent region reads as 0
        {"RECENT_3=\"/p/x.pjxml\" SYSTEM_OSTREL_TYPE_TREE=\"(a)(b-&gt;c)\" CTL_TREE=\"(ctl)\"",
         [](auto& r)
         {
             // Tree attributes fill fixed slots, and entities such as &gt; are decoded.
             EXPECT_EQ(r.recentProjects[3], juce::String("/p/x.pjxml"));
             EXPECT_EQ(r.libraryTreeState[1], juce::String("(a)(b->c)"));
             EXPECT_EQ(r.libraryTreeState[3], juce::String("(ctl)"));
         }},
    };
    for (const auto& c : cases)
    {
        // Each case resets to the fresh state so that fields read in the previous case cannot
        // carry over.
        zresetSettingsToFreshStart(temp.zgetFolder().getFullPathName());
        loadAttributes(c.attributes);
        SCOPED_TRACE(c.attributes);
        c.check(s);
    }

    // The installed drivers 5 and 9 are written with one space between them.
    zresetSettingsToFreshStart(temp.zgetFolder().getFullPathName());
    s.installedDrivers = {5, 9};
    juce::MemoryOutputStream out;
    ASSERT_TRUE(s.zwriteSystemSettingsXML(out));
    EXPECT_TRUE(out.toString().contains(" INSTALLED_DRIVERS=\"5 9\""));
}

TEST_F(ZSystemSettingsTest, AFontSizeWithoutItsTypefaceReturnsToOneAfterASave)
{
    auto& s = zgetSystemSettings();
    // Font size 2 is read even without SELECTED_FONT_2, but the save skips any size whose typeface
    // is empty, so after the reload that size is back at 1.
    loadAttributes("FONT_SIZE_2=\"4\" SELECTED_FONT_5=\"Arial\" FONT_SIZE_5=\"3\"");
    EXPECT_EQ(s.fontSize[2], 4);
    ASSERT_TRUE(s.zsaveSystemSettings());
    const juce::String text = settingsFile().loadFileAsString();
    EXPECT_FALSE(text.contains("FONT_SIZE_2"));
    EXPECT_TRUE(text.contains(" SELECTED_FONT_5=\"Arial\" FONT_SIZE_5=\"3\""));
    ASSERT_TRUE(s.zloadSystemSettings());
    EXPECT_EQ(s.fontSize[2], 1);
    EXPECT_EQ(s.fontSize[5], 3);
}

TEST_F(ZSystemSettingsTest, RecentProjectsMoveToTheFront)
{
    auto& s = zgetSystemSettings();
    // Fills all ten slots, with path i in slot i.
    for (int i = 9; i >= 0; --i)
        s.recentProjects[static_cast<size_t>(i)] = "/p/" + juce::String(i) + ".pjxml"; // 0 is the newest

    // An existing path moves to slot 0 and the entries that were ahead of it shift down by one,
    // while entries behind it stay put. Adding a path also saves, which clears modified.
    s.zaddRecentProject("/p/2.pjxml"); // third in the list
    EXPECT_EQ(s.recentProjects[0], juce::String("/p/2.pjxml"));
    EXPECT_EQ(s.recentProjects[1], juce::String("/p/0.pjxml"));
    EXPECT_EQ(s.recentProjects[2], juce::String("/p/1.pjxml"));
    for (int i = 3; i < 10; ++i)
        EXPECT_EQ(s.recentProjects[static_cast<size_t>(i)], "/p/" + juce::String(i) + ".pjxml");
    EXPECT_TRUE(settingsFile().loadFileAsString().contains(" RECENT_0=\"/p/2.pjxml\""));
    EXPECT_FALSE(s.modified);

    s.zaddRecentProject("/p/new.pjxml"); // an eleventh path drops the oldest
    EXPECT_EQ(s.recentProjects[0], juce::String("/p/new.pjxml"));
    EXPECT_EQ(s.recentProjects[9], juce::String("/p/8.pjxml"));

    s.zaddRecentProject("/P/NEW.pjxml"); // letter case makes another entry
    EXPECT_EQ(s.recentProjects[1], juce::String("/p/new.pjxml"));

    // Empty slots move down like any other entry.
    s.recentProjects.fill({});
    s.recentProjects[2] = "/p/a.pjxml";
    // With only slot 2 set, everything shifts down by one: the empty slots 0 and 1 move to 1 and
    // 2, and the path in slot 2 moves to 3.
    s.zaddRecentProject("/p/b.pjxml");
    EXPECT_EQ(s.recentProjects[0], juce::String("/p/b.pjxml"));
    EXPECT_EQ(s.recentProjects[1], juce::String());
    EXPECT_EQ(s.recentProjects[3], juce::String("/p/a.pjxml"));
}

TEST_F(ZSystemSettingsTest, InstalledDriversAreAddedOnceAndSaved)
{
    auto& s = zgetSystemSettings();
    // Each add saves and returns the result of the save; a duplicate is not appended, but the call
    // still saves and returns true.
    EXPECT_TRUE(s.zaddInstalledDriver(4500001));
    EXPECT_TRUE(s.zaddInstalledDriver(4500009));
    EXPECT_TRUE(s.zaddInstalledDriver(4500001));
    EXPECT_EQ(s.installedDrivers, juce::Array<int>({4500001, 4500009}));
    EXPECT_TRUE(settingsFile().loadFileAsString().contains(" INSTALLED_DRIVERS=\"4500001 4500009\""));

    // Without a data folder nothing can be saved, but the list still changes.
    s.dataFolder = {};
    EXPECT_FALSE(s.zaddInstalledDriver(4500010));
    EXPECT_TRUE(s.modified);
    EXPECT_EQ(s.installedDrivers.getLast(), 4500010);
}

TEST_F(ZSystemSettingsTest, SavingLeavesTheTemporaryFileBesideTheSameTarget)
{
    auto& s = zgetSystemSettings();
    // Two saves in a row leave the target and the temporary file with the same content and leave
    // no .new file behind.
    ASSERT_TRUE(s.zsaveSystemSettings());
    const juce::String first = settingsFile().loadFileAsString();
    ASSERT_TRUE(s.zsaveSystemSettings());
    EXPECT_EQ(settingsFile().loadFileAsString(), first);
    EXPECT_EQ(tempFile().loadFileAsString(), first);
    EXPECT_FALSE(temp.zgetChild("Settings.xml.new").exists());
}

TEST_F(ZSystemSettingsTest, AFailedSaveLeavesThePreviousFile)
{
    auto& s = zgetSystemSettings();
    ASSERT_TRUE(s.zsaveSystemSettings());
    const juce::String previous = settingsFile().loadFileAsString();

    // A folder where the temporary file should go: it cannot be created.
    tempFile().deleteFile();
    ASSERT_TRUE(tempFile().createDirectory());
    s.language = 4;
    s.modified = true;
    // The failed save leaves modified set, so the change is still marked as unsaved.
    EXPECT_FALSE(s.zsaveSystemSettings());
    EXPECT_TRUE(s.modified);
    EXPECT_EQ(settingsFile().loadFileAsString(), previous);

    // A stream that refuses writes makes zwriteSystemSettingsXML return false, and the writer is
    // expected to make exactly four write calls on this stream before it gives up.
    ZFailingOutputStream refusing(3);
    EXPECT_FALSE(s.zwriteSystemSettingsXML(refusing));
    EXPECT_EQ(refusing.attempts, 4);
}

TEST_F(ZSystemSettingsTest, AnUnreadableFileIsKeptAsideAndLogged)
{
    auto& s = zgetSystemSettings();
    // Logging to file is turned on so that the refused file can be found in the log below.
    s.logToFile = true;
    zforgetSystemLogFile();
    // One text is cut short and the other has no SYSTEM_SETTINGS element; both count as
    // unreadable.
    for (const char* content : {"<KORVEL><SYSTEM_SETT", "<KORVEL><OTHER/></KORVEL>"})
    {
        temp.zwriteFile("Settings.xml", content);
        s.language = 5;
        EXPECT_FALSE(s.zloadSystemSettings()) << content;
        EXPECT_EQ(s.language, 5) << content; // nothing read
        // The unreadable file is moved to Settings.xml.bad, replacing any earlier one, as the
        // second round's content shows.
        EXPECT_FALSE(settingsFile().exists()) << content;
        EXPECT_EQ(temp.zgetChild("Settings.xml.bad").loadFileAsString(), juce::String(content));
    }
    const juce::String log = temp.zgetChild("QuentaSystem.log").loadFileAsString();
    EXPECT_TRUE(log.contains("*ERROR  * ZSystemSettings::zloadSystemSettings: Unreadable settings file "));
    EXPECT_TRUE(log.contains("Settings.xml.bad"));

    // The next save writes a complete file in its place.
    ASSERT_TRUE(s.zsaveSystemSettings());
    EXPECT_TRUE(s.zloadSystemSettings());
}

TEST_F(ZSystemSettingsTest, SavesFromTwoThreadsNeverLeaveTheFileMissingOrBroken)
{
    auto& s = zgetSystemSettings();
    ASSERT_TRUE(s.zsaveSystemSettings());
    const juce::String expected = settingsFile().loadFileAsString();

    // A failed save and any moment at which the reader sees other content both count as failures.
    std::atomic<int> failures{0};
    std::atomic<bool> saving{true};
    auto saver = [&]
    {
        for (int i = 0; i < 100; ++i)
            if (!zgetSystemSettings().zsaveSystemSettings())
                ++failures;
    };
    std::thread first(saver), second(saver);
    std::thread reader(
        [&]
        {
            // A reader looking at any moment finds the whole file.
            while (saving.load())
                if (settingsFile().loadFileAsString() != expected)
                    ++failures;
        });
    first.join();
    second.join();
    // The reader is stopped only after both savers have joined, so it watches every save.
    saving = false;
    reader.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(settingsFile().loadFileAsString(), expected);
}

TEST_F(ZSystemSettingsTest, DefaultsApplyTheLanguageToTheTextTables)
{
    std::vector<int> applied;
    zsetLanguageChangedHandler([&applied](int language) { applied.push_back(language); });
    // Setting the defaults applies language 0 through the handler, which records 0 before the
    // explicit 3; once the handler is cleared, applying 5 records nothing.
    zsetDefaultSystemSettings();
    zapplyLanguageToTextTables(3);
    zsetLanguageChangedHandler({});
    zapplyLanguageToTextTables(5);
    EXPECT_EQ(applied, std::vector<int>({0, 3}));
}
