#include "ConnectivityTestSupport.h"

#include "support/ZLogCapture.h"

namespace
{
// Three system components A (1), B (2) and C (3) in one container. Each has inputs 0 and 1
// (audio), input 2 (Ethernet, in-out) and outputs 0 and 1 (audio).
struct EditingFixture : ::testing::Test
{
    // Fresh components each test with comp ids 1, 2 and 3, the ids the link calls use; all take
    // the default system layout.
    void SetUp() override
    {
        a = zaddTestComponent(container, 1);
        b = zaddTestComponent(container, 2);
        c = zaddTestComponent(container, 3);
    }

    // Counts both kinds of arrival on every input-side point: a plain input's single link and an
    // in-out point's destination links. Example: A's output 0 into B's input 0 plus A's in-out
    // point into B's in-out point gives 2.
    int linksArrivingAt(ZConnectivityComponent* component)
    {
        int count = 0;
        for (int i = 0; i < component->ZgetNumInputPoints(); ++i)
        {
            auto* point = component->ZgetInputPoint(i);
            count += (point->ZgetInputLink() != nullptr ? 1 : 0) + point->ZgetInOutDestLinks().size();
        }
        return count;
    }

    TestContainer container;
    TestConnectivity* a = nullptr;
    TestConnectivity* b = nullptr;
    TestConnectivity* c = nullptr;
};
} // namespace

// Which wires can be drawn, by the directions of the two ends and whether the input is free.
TEST_F(EditingFixture, CreatingLinksFollowsTheDirectionsOfBothEnds)
{
    // One row per drawing attempt from A to B: inOutCreator picks the creator called,
    // independently of the source point, so the last two rows pair a point with the wrong creator;
    // destinationTaken first wires C's output 0 into the destination.
    struct Case
    {
        const char* name;
        bool fromInOut; // create from A's in-out point, else from A's output 0
        bool inOutCreator;
        int destinationIndex;
        bool destinationTaken;
        bool made;
    };
    // A plain input holds one wire, so a taken input refuses; outputs may feed in-out point 2;
    // in-out sources may feed in-out or plain inputs; the mismatched creator rows make nothing.
    const Case cases[] = {
        {"output to free input", false, false, 0, false, true},
        {"output to taken input", false, false, 0, true, false},
        {"output to in-out", false, false, 2, false, true},
        {"in-out to in-out", true, true, 2, false, true},
        {"in-out to free input", true, true, 1, false, true},
        {"output created as in-out source", false, true, 1, false, false},
        {"in-out created as output", true, false, 1, false, false},
    };
    for (const auto& k : cases)
    {
        SCOPED_TRACE(k.name);
        ZLink* blocker = nullptr;
        if (k.destinationTaken)
            blocker = c->ZgetOutputPoint(0)->ZcreateNewOutputLink(3, 0, 2, k.destinationIndex);

        auto* source = k.fromInOut ? a->ZgetInputPoint(2) : a->ZgetOutputPoint(0);
        // The source index passed must be the point's own index: 2 for A's in-out point, 0 for
        // output 0.
        const int sourceIndex = k.fromInOut ? 2 : 0;
        RecordingIOListener listener;
        source->ZaddIOListener(&listener);
        const int arrivingBefore = linksArrivingAt(b);

        auto* link = k.inOutCreator ? source->ZcreateNewInputAndOutputSourceLink(1, sourceIndex, 2, k.destinationIndex)
                                    : source->ZcreateNewOutputLink(1, sourceIndex, 2, k.destinationIndex);
        EXPECT_EQ(link != nullptr, k.made);
        // One creation event when made, none when refused, and B gains exactly one arriving link.
        EXPECT_EQ(listener.events.size(), k.made ? 1 : 0);
        EXPECT_EQ(linksArrivingAt(b), arrivingBefore + (k.made ? 1 : 0));
        if (k.made)
        {
            EXPECT_TRUE(source->zownsLink(link));
            EXPECT_EQ(link->zgetAttachedDestination(), b->ZgetInputPoint(k.destinationIndex));
            // Creating marks the source point as changed.
            EXPECT_TRUE(source->ZisChanged());
            // Deleting takes it off both ends and tells the listeners.
            k.inOutCreator ? source->ZdeleteInOutSourceLink(link) : source->ZdeleteOutputLink(link);
            // Creation plus deletion make two events.
            EXPECT_EQ(listener.events.size(), 2);
            EXPECT_EQ(linksArrivingAt(b), arrivingBefore);
            EXPECT_FALSE(source->zownsLink(link));
        }
        source->ZremoveIOListener(&listener);
        // The blocker is removed so the next row starts with B's inputs free again.
        if (blocker != nullptr)
            c->ZgetOutputPoint(0)->ZdeleteOutputLink(blocker);
    }
}

TEST_F(EditingFixture, ARefusedCreationLeavesNothingBehind)
{
    ZLogCapture log;
    // Source comp id 7 is not A's comp id 1, so nothing is made and one message is logged.
    EXPECT_EQ(a->ZgetOutputPoint(0)->ZcreateNewOutputLink(7, 0, 2, 0), nullptr);
    EXPECT_EQ(log.zmessages(), juce::StringArray("ZIO::ZcreateNewOutputLink: Cannot Add link. Expected Comp ID : 7"));

    // An input point cannot own wires: the wire it was asked for is taken off the destination again.
    EXPECT_EQ(a->ZgetInputPoint(0)->ZcreateNewOutputLink(1, 0, 2, 0), nullptr);
    EXPECT_EQ(b->ZgetInputPoint(0)->ZgetInputLink(), nullptr);
    EXPECT_FALSE(b->ZgetInputPoint(0)->ZisConnected());

    // Output 0 now fills B's input 0, so output 1's wire to the same input is refused without
    // keeping a link or telling its listener.
    ASSERT_NE(a->ZgetOutputPoint(0)->ZcreateNewOutputLink(1, 0, 2, 0), nullptr);
    RecordingIOListener listener;
    a->ZgetOutputPoint(1)->ZaddIOListener(&listener);
    EXPECT_EQ(a->ZgetOutputPoint(1)->ZcreateNewOutputLink(1, 1, 2, 0), nullptr);
    EXPECT_TRUE(a->ZgetOutputPoint(1)->ZgetOutputLinks().isEmpty());
    EXPECT_TRUE(listener.events.isEmpty());
    a->ZgetOutputPoint(1)->ZremoveIOListener(&listener);
}

TEST_F(EditingFixture, TheExistingPositionCreatorsCheckTheirLinkFirst)
{
    auto* output = a->ZgetOutputPoint(0);
    auto* inOut = a->ZgetInputPoint(2);
    // A plain component, so it is not a link when passed as the existing link.
    auto notALink = zmakeTestObject<ZComponent>(ModelTestIDs::component);
    struct Case
    {
        std::function<ZLink*()> create;
        const char* message;
    };
    // With a null link the output creator logs the comp-id message, while the in-out creator logs
    // that it cannot create the link object for both a null link and a non-link.
    const Case cases[] = {
        {[&] { return output->ZcreateNewOutputLinkWithExistingPosition(1, 0, 2, 0, nullptr, 0, 0); },
         "ZIO::ZcreateNewOutputLinkWithExistingPosition: Cannot Add link. Expected Comp ID : 1"},
        {[&] { return output->ZcreateNewOutputLinkWithExistingPosition(1, 0, 2, 0, notALink.get(), 0, 0); },
         "ZIO::ZcreateNewOutputLinkWithExistingPosition: Cannot create link object"},
        {[&] { return inOut->ZcreateNewInputAndOutputSourceLinkWithExistingPosition(1, 2, 2, 2, nullptr, 0, 0); },
         "ZIO::ZcreateNewInputAndOutputSourceLinkWithExistingPosition: Cannot create link object"},
        {[&]
         { return inOut->ZcreateNewInputAndOutputSourceLinkWithExistingPosition(1, 2, 2, 2, notALink.get(), 0, 0); },
         "ZIO::ZcreateNewInputAndOutputSourceLinkWithExistingPosition: Cannot create link object"},
    };
    for (const auto& k : cases)
    {
        ZLogCapture log;
        EXPECT_EQ(k.create(), nullptr);
        // Each case logs exactly its one message.
        EXPECT_EQ(log.zmessages(), juce::StringArray(k.message));
    }
}

TEST_F(EditingFixture, DeletingWhileUndoIsActiveKeepsTheLinkForUndo)
{
    auto* output = a->ZgetOutputPoint(0);
    auto* link = output->ZcreateNewOutputLink(1, 0, 2, 1);
    ASSERT_NE(link, nullptr);
    // A start point set so the kept link's geometry can be checked after deletion.
    link->ZsetStartPoint(3, 4);
    // Clearing the undo entries makes the count below reflect only the deletion.
    container.undoEntries.clear();
    link->ZremoveComponentDestroyedListener(&container);

    RecordingIOListener listener;
    output->ZaddIOListener(&listener);
    output->ZdeleteOutputLink(link);
    EXPECT_TRUE(link->ZisUndoCopy()); // alive, owned by the record
    EXPECT_EQ(link->ZgetStartX(), 3);
    // Deleting still detaches B's end while the undo record holds the link.
    EXPECT_EQ(b->ZgetInputPoint(1)->ZgetInputLink(), nullptr);
    ASSERT_EQ(container.znumUndoObjects(), 1);

    // Undo puts it back at both ends and tells the listeners as of a new link.
    EXPECT_TRUE(container.zundoLastGroup());
    EXPECT_TRUE(output->zownsLink(link));
    EXPECT_EQ(b->ZgetInputPoint(1)->ZgetInputLink(), link);
    EXPECT_FALSE(link->ZisUndoCopy());
    // The listener sees the delete and then a new-output event with ids 1:0->2:1, and the reported
    // link is the same object, not a copy.
    EXPECT_EQ(listener.events, juce::StringArray({"deleted output", "new output 1:0->2:1"}));
    EXPECT_EQ(listener.lastLink, link);
    output->ZremoveIOListener(&listener);

    // With recording suspended the link goes at once.
    {
        // The suspender lasts to the closing brace; a deletion inside it removes the link at once
        // and records nothing.
        ZUndoRecordingSuspender suspended(&container);
        output->ZdeleteOutputLink(link);
    }
    EXPECT_TRUE(output->ZgetOutputLinks().isEmpty());
    EXPECT_EQ(container.znumUndoObjects(), 0);
}

TEST_F(EditingFixture, UndoingAnAddDeletesTheLinkAgain)
{
    container.undoEntries.clear();
    // A's in-out point 2 to C's in-out point 2; adding records one undo object, and undoing it
    // clears both ends.
    auto* link = a->ZgetInputPoint(2)->ZcreateNewInputAndOutputSourceLink(1, 2, 3, 2);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(container.znumUndoObjects(), 1);
    EXPECT_TRUE(container.zundoLastGroup());
    EXPECT_TRUE(a->ZgetInputPoint(2)->ZgetInOutSourceLinks().isEmpty());
    EXPECT_TRUE(c->ZgetInputPoint(2)->ZgetInOutDestLinks().isEmpty());
    EXPECT_FALSE(c->ZgetInputPoint(2)->ZisConnected());
}

TEST_F(EditingFixture, PuttingBackALinkOfAnotherComponentIsRefused)
{
    // The link belongs to A's output; B's output refuses both ways of putting it back, logging one
    // message each, and A keeps it.
    auto* link = a->ZgetOutputPoint(0)->ZcreateNewOutputLink(1, 0, 2, 0);
    ZLogCapture log;
    EXPECT_EQ(b->ZgetOutputPoint(0)->ZreConnectRemovedOutputLink(link), nullptr);
    EXPECT_EQ(b->ZgetOutputPoint(0)->ZreConnectRemovedInputAndOutputLink(link), nullptr);
    EXPECT_EQ(log.zmessages(),
              juce::StringArray({"ZIO::ZreConnectRemovedOutputLink: Cannot Add link. Unexpected Comp ID ",
                                 "ZIO::ZreConnectRemovedInputAndOutputLink: Cannot Add link. Unexpected Comp ID "}));
    EXPECT_TRUE(a->ZgetOutputPoint(0)->zownsLink(link));
}

TEST_F(EditingFixture, AComponentThatGoesAwayTakesItsWiresOffBothEnds)
{
    // Wires into B, out of B, and one from B to itself.
    ASSERT_NE(a->ZgetOutputPoint(0)->ZcreateNewOutputLink(1, 0, 2, 0), nullptr);
    // Also B to C, B's output 1 to its own input 1, and C's in-out point into B's in-out point.
    ASSERT_NE(b->ZgetOutputPoint(0)->ZcreateNewOutputLink(2, 0, 3, 0), nullptr);
    ASSERT_NE(b->ZgetOutputPoint(1)->ZcreateNewOutputLink(2, 1, 2, 1), nullptr);
    ASSERT_NE(c->ZgetInputPoint(2)->ZcreateNewInputAndOutputSourceLink(3, 2, 2, 2), nullptr);
    container.undoEntries.clear();

    // Deleting B outright: nothing may keep pointing into it (the sanitizer run checks the rest).
    auto* gone = b;
    // B is deleted only once found among the children, after clearing its parent; its destructor
    // must take every wire off the other components.
    for (int i = 0; i < container.znumChildren(); ++i)
        if (container.zchild(i) == gone)
        {
            gone->ZsetParent(nullptr);
            delete gone;
            break;
        }
    // The container still lists it; take the stale entry out before anything else reads it.
    EXPECT_TRUE(a->ZgetOutputPoint(0)->ZgetOutputLinks().isEmpty());
    // A's output 0 is empty and no longer connected, and C's input 0 and in-out point lost their
    // links to B.
    EXPECT_FALSE(a->ZgetOutputPoint(0)->ZisConnected());
    EXPECT_EQ(c->ZgetInputPoint(0)->ZgetInputLink(), nullptr);
    EXPECT_TRUE(c->ZgetInputPoint(2)->ZgetInOutSourceLinks().isEmpty());
    container.zforgetChild(gone);
}

TEST_F(EditingFixture, ReleasingAComponentsLinksKeepsThemForUndo)
{
    auto* in = a->ZgetOutputPoint(0)->ZcreateNewOutputLink(1, 0, 2, 0);
    auto* out = b->ZgetOutputPoint(0)->ZcreateNewOutputLink(2, 0, 3, 0);
    container.undoEntries.clear();
    in->ZremoveComponentDestroyedListener(&container);
    out->ZremoveComponentDestroyedListener(&container);

    // Releasing B's links detaches the wire into it and the wire out of it at their other ends;
    // both stay alive as undo copies with one undo object each.
    b->ZreleaseLinks();
    EXPECT_TRUE(a->ZgetOutputPoint(0)->ZgetOutputLinks().isEmpty());
    EXPECT_EQ(c->ZgetInputPoint(0)->ZgetInputLink(), nullptr);
    EXPECT_TRUE(in->ZisUndoCopy());
    EXPECT_TRUE(out->ZisUndoCopy());
    EXPECT_EQ(container.znumUndoObjects(), 2);

    // Undo brings both back (each removal opened its own group).
    EXPECT_TRUE(container.zundoLastGroup());
    EXPECT_TRUE(container.zundoLastGroup());
    // After both undos B's input 0 holds the first link again and C's input 0 the second.
    EXPECT_EQ(b->ZgetInputPoint(0)->ZgetInputLink(), in);
    EXPECT_EQ(c->ZgetInputPoint(0)->ZgetInputLink(), out);
}

TEST_F(EditingFixture, ReconnectingAfterLoadingSkipsInputsAndReportsFailures)
{
    // An input point has no owned links to reconnect, so it reports success.
    EXPECT_TRUE(a->ZgetInputPoint(0)->ZreConnectIOLinks());

    auto* output = a->ZgetOutputPoint(0);
    // Two SA_LNK links (id 290004) made with A's output 0 as parent but not yet attached.
    auto* good = dynamic_cast<ZLink*>(ZBaseObject::ZcreateObject(290004, output));
    auto* bad = dynamic_cast<ZLink*>(ZBaseObject::ZcreateObject(290004, output));
    {
        // Recording is suspended while the links are read and added, as while loading.
        ZUndoRecordingSuspender loading(&container);
        good->ZsetDelegate(&container);
        bad->ZsetDelegate(&container);
        // As read from a file: ends known, nothing attached yet.
        juce::XmlElement g("SA_LNK"), k("SA_LNK");
        g.setAttribute("SRCID", 1);
        g.setAttribute("DSTID", 2);
        k.setAttribute("SRCID", 1);
        k.setAttribute("DSTID", 2);
        // Only the second link names destination index 9; B has inputs 0 to 2, so that end cannot
        // be found. The first link has no DSTIDX and ends on B's input 0.
        k.setAttribute("DSTIDX", 9);
        good->ZloadXML(g);
        bad->ZloadXML(k);
        output->ZaddOutputLink(good);
        output->ZaddOutputLink(bad);
    }
    ZLogCapture log;
    // The failure is reported at each level, from the link through the point (output link number
    // 1, the second) to the component (output point index 0), while the good link is still
    // connected.
    EXPECT_FALSE(a->ZreConnectComponentLinks());
    EXPECT_EQ(log.zmessages(),
              juce::StringArray(
                  {"ZLink::ZreConnectLinks: Cannot get point. Error connecting inputs for destination object :2",
                   "ZIO::ZreConnectIOLinks: Error reconnecting output link number:1",
                   "ZConnectivityComponent::ZreConnectComponentLinks: Error conencting Output Point index:0"}));
    EXPECT_EQ(b->ZgetInputPoint(0)->ZgetInputLink(), good);
}

TEST_F(EditingFixture, PastingKeepsTheWiresAmongThePastedComponentsOnly)
{
    // The copied component (id 5) feeds 9 at index 1, 4 at index 0 and 11, whose new id is missing.
    TestContainer copies;
    // The copied set: comp 5 with 9, 4 and 11 as destinations, in a separate container.
    auto* copied = zaddTestComponent(copies, 5);
    zaddTestComponent(copies, 9);
    zaddTestComponent(copies, 4);
    zaddTestComponent(copies, 11);
    auto* toNine = copied->ZgetOutputPoint(0)->ZcreateNewOutputLink(5, 0, 9, 1);
    ASSERT_NE(toNine, nullptr);
    // Start (10, 10) and route point (20, 30) are shifted by the paste offsets 100 and 50 below.
    toNine->ZsetStartPoint(10, 10);
    toNine->ZsetRoutePoint(0, 20, 30);
    toNine->ZsetRouteType(2);
    ASSERT_NE(copied->ZgetOutputPoint(0)->ZcreateNewOutputLink(5, 0, 4, 0), nullptr);
    ASSERT_NE(copied->ZgetOutputPoint(1)->ZcreateNewOutputLink(5, 1, 11, 0), nullptr);

    // The paste made A from 5 (as 12) and B from 9 (as 13).
    a->ZsetCompID(12);
    b->ZsetCompID(13);
    // Old ids pair with new ids by position: 5 becomes 12 and 9 becomes 13, while 11 has no
    // partner and 4 is not listed.
    const juce::Array<juce::uint16> oldIDs{5, 9, 11};
    const juce::Array<juce::uint16> newIDs{12, 13};
    ZLogCapture log;
    // Example: start x 10 + 100 = 110, route x 20 + 100 = 120, route y 30 + 50 = 80.
    EXPECT_TRUE(a->ZreConnectComponentLinksFromPastedObjects(copied, oldIDs, newIDs, 100, 50));
    EXPECT_TRUE(log.zmessages().isEmpty());

    const auto& links = a->ZgetOutputPoint(0)->ZgetOutputLinks();
    // Only the wire to 9 survives on output 0, since 4 is not among the old ids.
    ASSERT_EQ(links.size(), 1);
    EXPECT_TRUE(links[0]->ZisSameConnection(12, 0, 13, 1));
    EXPECT_EQ(links[0]->ZgetStartX(), 110);
    EXPECT_EQ(links[0]->ZgetRouteX()[0], 120);
    EXPECT_EQ(links[0]->ZgetRouteY()[0], 80);
    EXPECT_EQ(b->ZgetInputPoint(1)->ZgetInputLink(), links[0]);
    // The wire to 11 is not kept with a destination of 0: it is dropped.
    EXPECT_TRUE(a->ZgetOutputPoint(1)->ZgetOutputLinks().isEmpty());
    EXPECT_FALSE(a->ZgetOutputPoint(1)->ZisConnected());
}

TEST(LinkEditing, PastingWithoutACopiedPointOrParentFails)
{
    zregisterConnectivityTestRows();
    // A point with no component around it cannot paste its wires.
    auto loose = zmakeTestObject<ZIO>(280004);
    EXPECT_FALSE(loose->ZreConnectIOLinksFromPastedObjects(loose.get(), {}, {}, 0, 0));
    TestContainer container;
    auto* a = zaddTestComponent(container, 1);
    // A null copied point fails for an output point, while an input point given another input
    // point succeeds.
    EXPECT_FALSE(a->ZgetOutputPoint(0)->ZreConnectIOLinksFromPastedObjects(nullptr, {}, {}, 0, 0));
    EXPECT_TRUE(a->ZgetInputPoint(0)->ZreConnectIOLinksFromPastedObjects(a->ZgetInputPoint(1), {}, {}, 0, 0));
}

TEST_F(EditingFixture, DuplicateLinksAreRemovedKeepingTheFirst)
{
    auto* output = a->ZgetOutputPoint(0);
    juce::Array<ZLink*> made;
    {
        // Added directly, past the creators, with recording suspended.
        ZUndoRecordingSuspender loading(&container);
        for (int i = 0; i < 4; ++i)
        {
            auto* link = dynamic_cast<ZLink*>(ZBaseObject::ZcreateObject(290004, output));
            link->ZinitializeNewLink(false, 1, 0, 0, i == 3 ? 1 : 0); // three equal, one other
            output->ZaddOutputLink(link);
            made.add(link);
        }
    }
    // Output 1 has no links, so there is nothing to remove and it reports true.
    EXPECT_TRUE(a->ZgetOutputPoint(1)->ZremoveDuplicateOutputLinks());
    ZLogCapture log;
    // Finding duplicates returns false and logs two messages; the first of each equal group keeps
    // its place, so made[0] and made[3] remain in that order.
    EXPECT_FALSE(output->ZremoveDuplicateOutputLinks());
    EXPECT_EQ(log.zmessages().size(), 2);
    EXPECT_EQ(log.zmessages()[0], "ZIO::ZremoveDuplicateOutputLinks: Detected duplicate links! Removing duplicates");
    EXPECT_EQ(output->ZgetOutputLinks(), juce::Array<ZLink*>({made[0], made[3]}));
}

TEST_F(EditingFixture, ExistingLinksAreFoundOnOutputsAndInOutPoints)
{
    a->ZgetOutputPoint(0)->ZcreateNewOutputLink(1, 0, 2, 0);
    a->ZgetInputPoint(2)->ZcreateNewInputAndOutputSourceLink(1, 2, 2, 2);
    // A match needs all four ids equal; the in-out point and the component's ZfindInOutSourceLink
    // find the in-out link the same way.
    EXPECT_TRUE(a->ZgetOutputPoint(0)->ZcheckLinkAlreadyExists(1, 0, 2, 0));
    EXPECT_FALSE(a->ZgetOutputPoint(0)->ZcheckLinkAlreadyExists(1, 0, 2, 1));
    EXPECT_TRUE(a->ZgetInputPoint(2)->ZcheckLinkAlreadyExists(1, 2, 2, 2));
    EXPECT_EQ(a->ZfindInOutSourceLink(1, 2, 2, 2), a->ZgetInputPoint(2)->ZgetInOutSourceLinks()[0]);
    ZLogCapture log;
    // A source comp id that is not A's gives false and logs the expected-id message.
    EXPECT_FALSE(a->ZgetOutputPoint(0)->ZcheckLinkAlreadyExists(2, 0, 2, 0));
    EXPECT_EQ(log.zmessages(),
              juce::StringArray("ZIO::ZcheckLinkAlreadyExists: Cannot Add link. Expected Comp ID : 2"));
}

TEST_F(EditingFixture, LinkTagsAreSharedByAnOutputAndUniqueInTheDocument)
{
    auto* output = a->ZgetOutputPoint(0);
    auto* first = output->ZcreateNewOutputLink(1, 0, 2, 0);
    auto* second = output->ZcreateNewOutputLink(1, 0, 3, 0);
    auto* plain = output->ZcreateNewOutputLink(1, 0, 2, 1);
    // The wires from A's output 0 to B and to C are tagged Bus A; the wire to B's input 1 stays
    // untagged.
    first->ZsetLinkTag(true, "Bus A");
    second->ZsetLinkTag(true, "Bus A");

    juce::String name;
    EXPECT_TRUE(output->ZhasLinkTag(name));
    EXPECT_EQ(name, "Bus A");
    // Renaming through the output changes every tagged link on it, here second too, but leaves
    // plain untagged.
    EXPECT_TRUE(output->ZapplyLinkTagName("Bus B"));
    EXPECT_EQ(second->ZgetTagName(), "Bus B");
    EXPECT_FALSE(plain->ZisTagged());
    // The name check is false for the name the output's links now carry and true for a name that
    // differs only in case.
    EXPECT_FALSE(output->ZcheckLinkTagName("Bus B"));
    EXPECT_TRUE(output->ZcheckLinkTagName("bus b"));

    EXPECT_TRUE(first->ZhasSourceLinkTag(name));
    EXPECT_FALSE(b->ZgetOutputPoint(0)->ZhasLinkTag(name));
    // Unique in the document: taken by A's output, free when that output is the one asking.
    auto* other = b->ZgetOutputPoint(0)->ZcreateNewOutputLink(2, 0, 3, 1);
    // For another output in the document Bus B is taken; asked by a link of A's output, which
    // holds it, it counts as free.
    EXPECT_FALSE(other->ZcheckLinkTagNameInDocument("Bus B"));
    EXPECT_TRUE(first->ZcheckLinkTagNameInDocument("Bus B"));
    EXPECT_TRUE(other->ZcheckLinkTagNameInDocument("Bus C"));
    // Renaming through one link's source renames that link, first, to Bus C.
    EXPECT_TRUE(first->ZapplySourceLinkTagName("Bus C"));
    EXPECT_EQ(first->ZgetTagName(), "Bus C");

    ZLogCapture log;
    // Tag calls on an input point fail and each logs its own message.
    EXPECT_FALSE(a->ZgetInputPoint(0)->ZhasLinkTag(name));
    EXPECT_FALSE(a->ZgetInputPoint(0)->ZapplyLinkTagName("x"));
    EXPECT_FALSE(a->ZgetInputPoint(0)->ZcheckLinkTagName("x"));
    EXPECT_EQ(log.zmessages(),
              juce::StringArray({"ZIO::ZhasLinkTag: Trying to check name tag for an input point",
                                 "ZIO::ZapplyLinkTagName: Trying to modify name tag for an input point",
                                 "ZIO::ZcheckLinkTagName: Trying to check name tag for an input point"}));
}

TEST_F(EditingFixture, LoopsAreAskedOfTheDestination)
{
    TestContainer loops;
    auto* x = zaddTestComponent(loops, 1, ConnectivityTestIDs::loopCheckingComponent);
    auto* y = zaddTestComponent(loops, 2, ConnectivityTestIDs::loopCheckingComponent);
    // x (1) output 0 to y (2) input 0; both components check loops.
    auto* xy = x->ZgetOutputPoint(0)->ZcreateNewOutputLink(1, 0, 2, 0);
    // Does anything lead from the wire's destination back to x? Not yet.
    EXPECT_TRUE(xy->ZisLoopFree(x, 0, 0));
    ASSERT_NE(y->ZgetOutputPoint(0)->ZcreateNewOutputLink(2, 0, 1, 0), nullptr);
    // Once y feeds back to x the walk from y reaches x, so the link and x itself report a loop.
    EXPECT_FALSE(xy->ZisLoopFree(x, 0, 0));
    EXPECT_FALSE(x->ZisLoopFree(x, 0, 0));
    EXPECT_TRUE(xy->ZisLoopFree(a, 0, 0));

    // A propagated label goes round the ring once and stops.
    EXPECT_TRUE(x->ZgetOutputPoint(0)->ZeditLabel(1, "Ring", true));
    // y's input 0 receives the label sent from x's output 0.
    EXPECT_EQ(y->ZgetInputPoint(0)->ZgetLabel(), "Ring");
}

TEST_F(EditingFixture, ListenersAreToldFromTheLastAddedToTheFirst)
{
    // Records its own name into a log shared by both listeners, so the order of calls shows.
    struct Ordered : RecordingIOListener
    {
        Ordered(juce::StringArray& sharedLog, const char* listenerName) : log(sharedLog), name(listenerName) {}
        void ZIONewOutputSourceLinkCreatedHandler(ZLink*, juce::uint16, int, juce::uint16, int) override
        {
            log.add(name);
        }
        juce::StringArray& log;
        const char* name;
    };
    juce::StringArray order;
    Ordered first(order, "first"), second(order, "second");
    auto* output = a->ZgetOutputPoint(0);
    output->ZaddIOListener(&first);
    output->ZaddIOListener(&second);
    // Adding first a second time leaves a single entry, since first appears once per creation.
    output->ZaddIOListener(&first); // already there
    output->ZcreateNewOutputLink(1, 0, 2, 0);
    // Notified last-added first: second, then first.
    EXPECT_EQ(order, juce::StringArray({"second", "first"}));
    output->ZremoveIOListener(&second);
    // With second removed, only first hears the next creation.
    output->ZcreateNewOutputLink(1, 0, 2, 1);
    EXPECT_EQ(order, juce::StringArray({"second", "first", "first"}));
    output->ZremoveIOListener(&first);
}
