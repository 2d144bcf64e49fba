// Undo of link edits between connectivity components, with the model tests' point, link and
// component stand-ins.
#include "ConnectivityTestSupport.h"
#include "ProjectTestSupport.h"

#include "model/ZIO.h"
#include "model/ZLink.h"

#include <gtest/gtest.h>

namespace
{
// Builds a container through the object factory and adds two connectivity components with ids 1
// and 2.
struct UndoLinkFixture : ::testing::Test
{
    void SetUp() override
    {
        zregisterProjectTestRows();
        zregisterConnectivityTestRows();
        container.reset(dynamic_cast<TestUndoableContainer*>(
            ZBaseObject::ZcreateObject(ProjectTestIDs::undoableContainer, nullptr)));
        a = zaddComponent(1);
        b = zaddComponent(2);
        container->ZupdateChildParentContainer();
    }

    TestConnectivity* zaddComponent(juce::uint16 compID)
    {
        // Each component is created with the container as its parent, and its IO points are
        // rebuilt from its definition before it is added, so output point 0 and input point 0
        // exist for the tests.
        auto* component = dynamic_cast<TestConnectivity*>(
            ZBaseObject::ZcreateObject(ConnectivityTestIDs::systemComponent, container.get()));
        component->ZsetCompID(compID);
        component->ZreConstructIOPointsFromDefinition();
        container->ZaddChild(component);
        return component;
    }

    // Counts the links that leave output point 0.
    int zlinksAt(TestConnectivity* component) const { return component->ZgetOutputPoint(0)->ZgetOutputLinks().size(); }

    std::unique_ptr<TestUndoableContainer> container;
    TestConnectivity* a = nullptr;
    TestConnectivity* b = nullptr;
};

TEST_F(UndoLinkFixture, UndoingANewLinkRemovesIt)
{
    auto* link = a->ZgetOutputPoint(0)->ZcreateNewOutputLink(1, 0, 2, 0);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(zlinksAt(a), 1);
    // One undo removes the new link from both of its ends, yet leaves both components in place.
    container->ZperformUndoAction();
    EXPECT_EQ(zlinksAt(a), 0);
    EXPECT_EQ(b->ZgetInputPoint(0)->ZgetInputLink(), nullptr);
    EXPECT_EQ(container->ZgetNumChildren(), 2);
}

TEST_F(UndoLinkFixture, ComponentsComeBackBeforeTheirLink)
{
    auto* link = a->ZgetOutputPoint(0)->ZcreateNewOutputLink(1, 0, 2, 0);
    ASSERT_NE(link, nullptr);
    // The link removal and both component removals are recorded as one group, so a single undo
    // restores all three.
    container->ZbeginUndoGroup();
    ASSERT_TRUE(a->ZgetOutputPoint(0)->ZremoveOutputLink(link));
    container->ZremoveChild(a);
    container->ZremoveChild(b);
    container->ZendUndoGroup();
    EXPECT_EQ(container->ZgetNumChildren(), 0);

    container->ZperformUndoAction();
    // The components come back at their old ids before the link is reattached, so the same link
    // object again joins output 0 of a to input 0 of b.
    ASSERT_EQ(container->ZgetChild(1), a);
    ASSERT_EQ(container->ZgetChild(2), b);
    ASSERT_EQ(zlinksAt(a), 1);
    EXPECT_EQ(a->ZgetOutputPoint(0)->ZgetOutputLinks()[0], link);
    EXPECT_EQ(b->ZgetInputPoint(0)->ZgetInputLink(), link);
}

TEST_F(UndoLinkFixture, ARemovedLinkIsDestroyedWithTheRecord)
{
    auto* link = a->ZgetOutputPoint(0)->ZcreateNewOutputLink(1, 0, 2, 0);
    ASSERT_NE(link, nullptr);
    // The removed link is kept in the undo record rather than destroyed at once.
    ASSERT_TRUE(a->ZgetOutputPoint(0)->ZremoveOutputLink(link));
    container->ZclearUndoBuffer(); // the leak checker sees whether the link went
    EXPECT_TRUE(container->ZisUndoBufferEmpty());
}
} // namespace
