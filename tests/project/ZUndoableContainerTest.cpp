/*
 * Tests the undo record of TestUndoableContainer: which entries each change adds, how one undo
 * rolls back to the latest group start, and how removed children come back with their ids. zkinds
 * reads the record as kind numbers; these tests show 1 for an addition, 2 for a modification and 3
 * for a removal. Outside an explicit group, each addition or removal opens its own group start.
 * ZUndoRecordingSuspender turns recording off for its scope.
 */
#include "ProjectTestSupport.h"

#include "support/ZLogCapture.h"

#include <gtest/gtest.h>

namespace
{
struct UndoFixture : ::testing::Test
{
    void SetUp() override
    {
        zregisterProjectTestRows();
        container.reset(dynamic_cast<TestUndoableContainer*>(
            ZBaseObject::ZcreateObject(ProjectTestIDs::undoableContainer, nullptr)));
    }

    // The kinds in the record, oldest first (4 for a group start).
    juce::Array<int> zkinds() const
    {
        juce::Array<int> kinds;
        for (const auto& entry : container->zgetUndoEntries())
            kinds.add(static_cast<int>(entry.kind));
        return kinds;
    }

    std::unique_ptr<TestUndoableContainer> container;
};

TEST_F(UndoFixture, UndoingAnAdditionRemovesTheChild)
{
    // The addition records a group start followed by an added entry.
    auto* child = zmakeTestChild();
    container->ZaddChild(child);
    EXPECT_EQ(zkinds(), juce::Array<int>({4, 1}));
    // The first undo removes the child and its entry, leaving the start; the second undo clears
    // the start.
    container->ZperformUndoAction();
    EXPECT_EQ(container->ZgetNumChildren(), 0);
    EXPECT_EQ(zkinds(), juce::Array<int>({4}));
    container->ZperformUndoAction();
    EXPECT_TRUE(zkinds().isEmpty());
}

TEST_F(UndoFixture, UndoingARemovalPutsTheChildBackWithItsID)
{
    container->ZaddChild(zmakeTestChild(0, "A"));
    auto* second = zmakeTestChild(0, "B");
    container->ZaddChild(second);
    container->ZremoveChild(second);
    EXPECT_EQ(container->ZgetNumChildren(), 1);
    EXPECT_EQ(zkinds(), juce::Array<int>({4, 1, 4, 1, 4, 3}));
    // The removed child is kept as an undo copy instead of being destroyed.
    EXPECT_TRUE(second->ZisUndoCopy());
    container->ZperformUndoAction();
    // It returns at its old id 2 and is no longer marked as an undo copy.
    ASSERT_EQ(container->ZgetChild(2), second);
    EXPECT_FALSE(second->ZisUndoCopy());
    // Its id was taken back out of the freed ids: a new child gets the next one.
    auto* third = zmakeTestChild();
    container->ZaddChild(third);
    EXPECT_EQ(third->ZgetCompID(), 3);
}

TEST_F(UndoFixture, ConsecutiveChangesOfOneObjectRecordOneCopy)
{
    auto* a = zmakeTestChild();
    auto* b = zmakeTestChild();
    container->ZaddChild(a);
    container->ZaddChild(b);

    container->ZpushUndoStart();
    container->ZpushUndoBuffer(ZUndoKind::modified, a);
    a->ZsetPosition(10, 10);
    // A second push for the same object with nothing between the two adds no entry, so a has one
    // modified copy.
    container->ZpushUndoBuffer(ZUndoKind::modified, a);
    a->ZsetPosition(20, 20);
    EXPECT_EQ(zkinds(), juce::Array<int>({4, 1, 4, 1, 4, 2}));

    container->ZpushUndoBuffer(ZUndoKind::modified, b);
    // Pushing b in between breaks the run, so this push of a records a second copy.
    container->ZpushUndoBuffer(ZUndoKind::modified, a);
    a->ZsetPosition(30, 30);
    EXPECT_EQ(zkinds(), juce::Array<int>({4, 1, 4, 1, 4, 2, 2, 2}));

    // One undo rolls back to the explicit start, undoing the moves to 30 and 20 and the one to 10
    // as well.
    container->ZperformUndoAction();
    EXPECT_EQ(a->ZgetX(), 0); // the oldest copy is restored last
    EXPECT_EQ(container->ZgetNumChildren(), 2);
}

TEST_F(UndoFixture, ACopyWhoseObjectIsGoneIsDestroyed)
{
    ZLogCapture log;
    auto* a = zmakeTestChild();
    container->ZaddChild(a);
    container->ZpushUndoStart();
    // A modified copy of child 1 is recorded.
    container->ZpushUndoBuffer(ZUndoKind::modified, a);
    {
        ZUndoRecordingSuspender suspender(container.get());
        container->ZremoveChild(a); // not recorded, so destroyed
    }
    // The undo cannot find child 1 and writes the line checked below.
    container->ZperformUndoAction();
    EXPECT_TRUE(
        log.zmessages().contains("ZUndoableContainer::ZperformUndoAction: Cannot obtain object to undo. Object ID:1"));
    // The added entry let go of the destroyed child; the next undo meets nothing of it.
    container->ZperformUndoAction();
    EXPECT_EQ(container->ZgetNumChildren(), 0);
}

TEST_F(UndoFixture, AGroupUndoesTogether)
{
    auto* a = zmakeTestChild();
    auto* b = zmakeTestChild();
    container->ZaddChild(a);
    container->ZaddChild(b);
    // Inside one group both removals follow a single group start, as the lone 4 before the two 3s
    // shows.
    container->ZbeginUndoGroup();
    container->ZremoveChild(a);
    container->ZremoveChild(b);
    container->ZendUndoGroup();
    EXPECT_EQ(zkinds(), juce::Array<int>({4, 1, 4, 1, 4, 3, 3}));
    // One undo restores both children at their ids 1 and 2.
    container->ZperformUndoAction();
    EXPECT_EQ(container->ZgetNumChildren(), 2);
    EXPECT_EQ(container->ZgetChild(1), a);
    EXPECT_EQ(container->ZgetChild(2), b);
}

TEST_F(UndoFixture, LoadingRecordsNothing)
{
    auto element = juce::parseXML("<CONTAINER DEF_ID=\"7200004\"><COMPONENT DEF_ID=\"7200001\" COMP_ID=\"4\"/>"
                                  "<COMPONENT DEF_ID=\"7200001\"/></CONTAINER>");
    // Loading records nothing, though it adds two children.
    ASSERT_TRUE(container->ZloadXML(*element));
    EXPECT_EQ(container->ZgetNumChildren(), 2);
    EXPECT_TRUE(container->ZisUndoBufferEmpty());
    container->ZaddChild(zmakeTestChild());
    // After loading, recording works again: one addition gives a start and an added entry.
    EXPECT_EQ(zkinds(), juce::Array<int>({4, 1}));
}

TEST_F(UndoFixture, ARecordHoldingOnlyAGroupStartIsEmpty)
{
    container->ZpushUndoStart();
    EXPECT_EQ(zkinds(), juce::Array<int>({4}));
    // A record that holds only a group start counts as empty, and asking drops that start, as the
    // next line shows.
    EXPECT_TRUE(container->ZisUndoBufferEmpty());
    EXPECT_TRUE(zkinds().isEmpty());
}

TEST_F(UndoFixture, RemoveAllChildrenEmptiesTheRecord)
{
    container->ZaddChild(zmakeTestChild());
    container->ZaddChild(zmakeTestChild());
    // Removing all children clears the record instead of recording each removal.
    container->ZremoveAllChildren();
    EXPECT_EQ(container->ZgetNumChildren(), 0);
    EXPECT_TRUE(container->ZisUndoBufferEmpty());
}

TEST_F(UndoFixture, AnEmptyUndoStillTellsListenersAndRenumbers)
{
    {
        ZUndoRecordingSuspender suspender(container.get());
        // These additions are made with recording off, so the undo below finds an empty record.
        container->ZaddChild(zmakeTestChild());
        container->ZaddChild(zmakeTestChild());
    }
    container->ZgetChild(1)->ZsetDisplayOrder(9);
    RecordingContainerListener listener;
    container->ZaddContainerListener(&listener);
    container->ZperformUndoAction();
    EXPECT_EQ(listener.events, juce::StringArray({"undo started", "undo finished"}));
    // Renumbering keeps the relative order: child 1 had 9 and child 2 had 0, so child 2 becomes 0
    // and child 1 becomes 1.
    EXPECT_EQ(container->ZgetChild(1)->ZgetDisplayOrder(), 1);
    EXPECT_EQ(container->ZgetChild(2)->ZgetDisplayOrder(), 0);
}

TEST_F(UndoFixture, ChangesTravelUpTheTreeAndDownASubtree)
{
    auto* inner = dynamic_cast<TestUndoableContainer*>(
        ZBaseObject::ZcreateObject(ProjectTestIDs::undoableContainer, container.get()));
    container->ZaddChild(inner);
    container->ZmarkChangedDown(false);
    EXPECT_FALSE(container->ZisChanged());
    // Adding a child marks inner changed and, through its parent, the outer container too.
    inner->ZaddChild(zmakeTestChild());
    EXPECT_TRUE(inner->ZisChanged());
    EXPECT_TRUE(container->ZisChanged());
    container->ZmarkChangedDown(false);
    EXPECT_FALSE(inner->ZisChanged());
    // Clearing downward reaches every level, down to the inner container's own component.
    EXPECT_FALSE(dynamic_cast<ZComponent*>(inner->ZgetChild(1))->ZisChanged());
}
} // namespace
