#include "app/ConsoleWindow.h"
#include "app/QuentaApplication.h"
#include "app/Zerazav.h"
#include "model/ZObjectFactory.h"
#include "support/ZMessageLoop.h"
#include "support/ZTempFolder.h"

#include <gtest/gtest.h>

namespace
{
// Records the quit instead of ending the test's message loop, and feeds chosen arguments.
class TestApplication : public QuentaApplication
{
public:
    int quitMessages = 0;
    juce::StringArray arguments;

protected:
    void zpostQuitMessage() override { ++quitMessages; }
    juce::StringArray zgetCommandLineArguments() const override { return arguments; }
};
} // namespace

TEST(QuentaApplication, NamesItselfAndAllowsSeveralInstances)
{
    TestApplication app;
    EXPECT_EQ(app.getApplicationName(), "Tarnet Zerazav");
    EXPECT_EQ(app.getApplicationVersion(), "4.11.1");
    EXPECT_TRUE(app.moreThanOneInstanceAllowed());
}

TEST(QuentaApplication, InitialiseMakesTheWindowFromTheArgumentList)
{
    ZTempFolder temp;
    const juce::File project = temp.zwriteFile("a.pjxml", "<KORVEL/>");
    TestApplication app;
    app.arguments = {project.getFullPathName()};
    // The single command-line text is ignored: only the argument list counts.
    app.initialise("/nonexistent/other.pjxml");
    ASSERT_NE(app.zgetMainWindow(), nullptr);
    EXPECT_EQ(app.zgetMainWindow()->zgetTopLevelComponent()->commandLineProjectPath, project.getFullPathName());
    app.shutdown();
    EXPECT_EQ(app.zgetMainWindow(), nullptr);
}

TEST(QuentaApplication, InitialiseRegistersTheLibrariesObjectRows)
{
    TestApplication app;
    app.initialise({});
    // One class of each registration: the container editing attributes and the project presets.
    for (int objectID : {231001, 78100, 78101})
        EXPECT_EQ(zclassifyObjectID(objectID), ZObjectIDKind::buildable) << objectID;
    std::unique_ptr<ZBaseObject> preset(ZBaseObject::ZcreateObject(78101, nullptr, {}));
    EXPECT_NE(preset, nullptr);
    app.shutdown();
}

TEST(QuentaApplication, QuitTakesTwoSteps)
{
    TestApplication app;
    app.initialise({});
    auto* window = app.zgetMainWindow();
    ASSERT_NE(window, nullptr);

    // First request: the top-level component prepares, the window's timer completes the quit.
    app.systemRequestedQuit();
    EXPECT_EQ(app.quitMessages, 0);
    EXPECT_FALSE(window->zisReadyToQuit());
    bool covered = false;
    for (auto* child : window->zgetTopLevelComponent()->getChildren())
        covered = covered || (child->getName() == "Shutdown" && child->isVisible());
    EXPECT_TRUE(covered);

    ASSERT_TRUE(zrunMessageLoopUntil([&] { return app.quitMessages > 0; }, 2000));
    EXPECT_TRUE(window->zisReadyToQuit());
    EXPECT_EQ(app.quitMessages, 1);

    // Once prepared, a further request quits at once without asking again.
    app.systemRequestedQuit();
    EXPECT_EQ(app.quitMessages, 2);
    app.shutdown();
}

TEST(QuentaApplication, CloseButtonStartsTheSameShutdown)
{
    TestApplication app;
    app.initialise({});
    app.zgetMainWindow()->closeButtonPressed();
    ASSERT_TRUE(zrunMessageLoopUntil([&] { return app.quitMessages == 1; }, 2000));
    EXPECT_TRUE(app.zgetMainWindow()->zisReadyToQuit());
    app.shutdown();
}
