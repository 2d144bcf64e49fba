/*
 * Checks the main window's setup and the rule for taking a project path from the command line. The
 * window builds its top-level component as content and hands it the window's command manager.
 * ZsetCommandLine passes an accepted path to that component, and the path can be read back there.
 */
#include "app/ConsoleWindow.h"
#include "app/Zerazav.h"
#include "support/ZTempFolder.h"

#include <gtest/gtest.h>

// The window is visible and resizable with a native title bar. Its content is the top-level
// component, which holds a pointer to the window's command manager. It is not ready to quit when
// new.
TEST(ConsoleWindow, WindowPropertiesAndSizeLimits)
{
    ConsoleWindow window;
    EXPECT_EQ(window.getName(), "Tarnet Zerazav");
    EXPECT_EQ(window.getBackgroundColour(), juce::Colour(0xffd3d3d3));
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.isResizable());
    EXPECT_TRUE(window.isUsingNativeTitleBar());
    ASSERT_NE(window.zgetTopLevelComponent(), nullptr);
    EXPECT_EQ(window.getContentComponent(), window.zgetTopLevelComponent());
    EXPECT_EQ(window.zgetTopLevelComponent()->commandManager, &window.zgetCommandManager());
    EXPECT_FALSE(window.zisReadyToQuit());

    // Full screen is left first so the requested bounds apply. The requested 100 by 50 grows to
    // the 400 by 300 minimum, and the constrainer caps both sides at 8192.
    window.setFullScreen(false);
    window.setBoundsConstrained({10, 10, 100, 50});
    EXPECT_EQ(window.getWidth(), 400);
    EXPECT_EQ(window.getHeight(), 300);

    auto* constrainer = window.getConstrainer();
    ASSERT_NE(constrainer, nullptr);
    EXPECT_EQ(constrainer->getMaximumWidth(), 8192);
    EXPECT_EQ(constrainer->getMaximumHeight(), 8192);
}

TEST(ConsoleWindow, CommandLineProjectRule)
{
    ZTempFolder temp;
    const juce::File project = temp.zwriteFile("site.pjxml", "<KORVEL/>");
    const juce::File backup = temp.zwriteFile("site.pjxml.bak", "<KORVEL/>");
    const juce::File other = temp.zwriteFile("site.xml", "<KORVEL/>");
    const juce::String missing = temp.zgetChild("sitee.pjxml").getFullPathName();

    // The return value says whether a path was stored, and the stored path is read from the
    // top-level component.
    struct Case { juce::StringArray args; bool stored; juce::String path; };
    // A path is taken only when it is the first argument, names an existing file, and contains
    // ".pjxml", matched case-sensitively. So "site.pjxml.bak" is accepted, while "sitee.pjxml"
    // does not exist and is refused.
    const Case cases[] = {
        {{}, false, {}},
        {{project.getFullPathName()}, true, project.getFullPathName()},
        {{missing}, false, {}},                                          // misspelt: not a file
        {{backup.getFullPathName()}, true, backup.getFullPathName()},   // ".pjxml" anywhere in the name
        {{other.getFullPathName()}, false, {}},                         // no ".pjxml"
        {{"-v", project.getFullPathName()}, false, {}},                 // only the first argument counts
        {{project.getFullPathName().replace(".pjxml", ".PJXML")}, false, {}},
    };
    for (const auto& c : cases)
    {
        ConsoleWindow window;
        EXPECT_EQ(window.zsetCommandLine(c.args), c.stored) << c.args.joinIntoString(" ");
        EXPECT_EQ(window.zgetTopLevelComponent()->commandLineProjectPath, c.path) << c.args.joinIntoString(" ");
    }
}
