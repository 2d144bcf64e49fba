/*
 * Tests the top-level component's start and end. Building it prepares settings, region, edition,
 * look and feel and definitions, and shows a startup label. Destroying it writes the settings file
 * and drops its look and feel as the default. Both tests point XDG_DATA_HOME at a temporary folder
 * so settings are read from and written there, and they restore the variable at the end.
 */
#include "app/Zerazav.h"
#include "definitions/ZDefinitionLibraryManager.h"
#include "foundation/settings/ZEditionTables.h"
#include "foundation/settings/ZSystemSettings.h"
#include "localisation/TextTables.h"
#include "support/ZMessageLoop.h"
#include "support/ZScriptedPromptService.h"
#include "support/ZTempFolder.h"

#include <gtest/gtest.h>

// The top-level component prepares the application's environment before anything else runs, and
// leaves the settings written when it goes.
TEST(Zerazav, PreparesTheEnvironmentAndSavesTheSettingsWhenItGoes)
{
    // The data home is redirected so the component's data folder becomes "Tarnet" inside the
    // temporary folder.
    ZTempFolder home;
    const juce::String previousDataHome = juce::SystemStats::getEnvironmentVariable("XDG_DATA_HOME", {});
    setenv("XDG_DATA_HOME", home.zgetFolder().getFullPathName().toRawUTF8(), 1);
    const juce::File dataFolder = home.zgetChild("Tarnet");
    // A region saved by an earlier run never survives a start.
    home.zwriteFile("Tarnet/Settings.xml", "<KORVEL><SYSTEM_SETTINGS LANGUAGE=\"0\" REGION=\"5\"/></KORVEL>");

    // Declared outside the block so the file can be checked after the component is destroyed.
    juce::File settingsFile;
    {
        Zerazav component;
        const auto& settings = zgetSystemSettings();
        EXPECT_EQ(settings.dataFolder, dataFolder.getFullPathName());
        // The file on disk says region 5, but the started component reports 1, and 1 is what gets
        // saved.
        EXPECT_EQ(settings.region, 1);
        EXPECT_EQ(zgetEditionIndex(), 9);
        ASSERT_NE(settings.lookAndFeel, nullptr);
        // The component's look and feel becomes the desktop default while it lives; after it goes,
        // the default is another object.
        EXPECT_EQ(&juce::Desktop::getInstance().getDefaultLookAndFeel(), settings.lookAndFeel.get());
        EXPECT_NE(ZDefinitionLibraryManager::zgetInstance().ZgetDefinition(80001), nullptr);
        EXPECT_EQ(component.getWidth(), 800);
        EXPECT_EQ(component.getHeight(), 600);
        // Looks for the child label named "Startup" and checks that it is visible with message
        // text 20.
        bool shown = false;
        for (auto* child : component.getChildren())
            if (auto* label = dynamic_cast<juce::Label*>(child); label != nullptr && label->getName() == "Startup")
                shown = label->isVisible() && label->getText() == zgetMessageText(20);
        EXPECT_TRUE(shown);
        settingsFile = dataFolder.getChildFile("Settings.xml");
        // Deleting the file here means its existence after the block can only come from the
        // component writing it as it is destroyed.
        settingsFile.deleteFile();
    }
    EXPECT_TRUE(settingsFile.existsAsFile());
    EXPECT_TRUE(settingsFile.loadFileAsString().contains("REGION=\"1\""));
    EXPECT_NE(&juce::Desktop::getInstance().getDefaultLookAndFeel(), zgetSystemSettings().lookAndFeel.get());
    setenv("XDG_DATA_HOME", previousDataHome.toRawUTF8(), 1);
}

// Installed Lua drivers whose files cannot be loaded are named to the user in one warning.
TEST(Zerazav, NamesTheLuaDriversThatCouldNotBeLoaded)
{
    // The settings list two installed driver ids whose files cannot be loaded from the temporary
    // data folder.
    ZTempFolder home;
    const juce::String previousDataHome = juce::SystemStats::getEnvironmentVariable("XDG_DATA_HOME", {});
    setenv("XDG_DATA_HOME", home.zgetFolder().getFullPathName().toRawUTF8(), 1);
    home.zwriteFile("Tarnet/Settings.xml",
                    "<KORVEL><SYSTEM_SETTINGS LANGUAGE=\"0\" INSTALLED_DRIVERS=\"4500041 4500042\"/></KORVEL>");

    // Answers the first prompt with OK; the test waits up to 5000 ms for it to appear.
    ZScriptedPromptService prompts;
    prompts.zanswerButton("OK");
    {
        Zerazav component;
        EXPECT_TRUE(zrunMessageLoopUntil([&] { return !prompts.zgetPrompts().empty(); }, 5000));
    }
    // Both ids must appear in a single warning, not one prompt each.
    ASSERT_EQ(prompts.zgetPrompts().size(), 1u);
    const auto& warning = prompts.zgetPrompts().front();
    EXPECT_EQ(warning.icon, juce::MessageBoxIconType::WarningIcon);
    EXPECT_TRUE(warning.message.contains("Lua Driver ID : 4500041 "));
    EXPECT_TRUE(warning.message.contains("Lua Driver ID : 4500042 "));
    // Libraries and installed drivers are process-wide, so they are cleared to keep this test's
    // state out of later ones.
    ZDefinitionLibraryManager::zgetInstance().zclearAllLibraries();
    zgetSystemSettings().installedDrivers.clear();
    setenv("XDG_DATA_HOME", previousDataHome.toRawUTF8(), 1);
}
