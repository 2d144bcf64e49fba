/*
 * Exercises a base container built by the object factory: handing out and reusing component ids,
 * name uniqueness, display order, listener calls, undo-copy removal, XML save and reload, copying,
 * and the calls that refuse. Each test makes its own container from rows that SetUp registers,
 * adds children from zmakeTestChild and reads the result back through ZgetNextChild, ZgetChild or
 * the saved XML. Log lines are checked through a ZLogCapture made before the calls whose output
 * matters.
 */
#include "ProjectTestSupport.h"

#include "project/ZContainerEditingAttributes.h"
#include "support/ZLogCapture.h"

#include <gtest/gtest.h>

namespace
{
struct ContainerFixture : ::testing::Test
{
    // zmakeContainer creates through ZBaseObject::ZcreateObject, which needs these rows to exist
    // first.
    void SetUp() override { zregisterProjectTestRows(); }

    // The dynamic_cast gives null if the id builds something other than a TestBaseContainer; the
    // caller owns the result.
    std::unique_ptr<TestBaseContainer> zmakeContainer(int id = ProjectTestIDs::container)
    {
        return std::unique_ptr<TestBaseContainer>(
            dynamic_cast<TestBaseContainer*>(ZBaseObject::ZcreateObject(id, nullptr)));
    }

    // Writes the size attributes and the children inside one CONTAINER element, the same split
    // that ZloadContainerSizeXML and ZloadContainerXML read back, so a reload can be compared as
    // plain text. Both writes are checked to succeed.
    static juce::String zsave(TestBaseContainer& container)
    {
        juce::MemoryOutputStream stream;
        // The size attributes must come between "<CONTAINER" and ">", so the tag is closed only
        // after they are written.
        stream << "<CONTAINER";
        EXPECT_TRUE(container.ZwriteContainerSizeXML(stream));
        stream << ">";
        EXPECT_TRUE(container.ZwriteChildrenXML(stream, false, nullptr, nullptr));
        stream << "\n</CONTAINER>";
        return stream.toString();
    }

    // Gives ids in list order, not display order; the loop relies on ZgetNextChild moving index on
    // and returning null after the last child.
    static juce::Array<int> zcompIDs(const TestBaseContainer& container)
    {
        juce::Array<int> ids;
        int index = 0;
        while (auto* child = container.ZgetNextChild(index))
            ids.add(child->ZgetCompID());
        return ids;
    }

    // Same walk as zcompIDs, so position i in both arrays is the same child.
    static juce::Array<int> zdisplayOrders(const TestBaseContainer& container)
    {
        juce::Array<int> orders;
        int index = 0;
        while (auto* child = container.ZgetNextChild(index))
            orders.add(child->ZgetDisplayOrder());
        return orders;
    }
};

// Each step adds a child with the given id (remove: false) or removes the child added at that step.
struct IdStep
{
    // When remove is set, value indexes the vector of children added so far, which counts add
    // steps only; otherwise it is the id asked for, and 0 lets the container hand one out.
    bool remove;
    int value;
};

struct IdCase
{
    const char* what;
    std::vector<IdStep> steps;
    std::vector<int> expectedIDs; // of the children left, in list order
};

TEST_F(ContainerFixture, HandsOutAndReusesComponentIDs)
{
    // Trace of the fourth case: the adds get 1 and 2, removing the first frees 1, asking for 1
    // takes it back out, so the next handed-out id is 3 and the list reads 2, 1, 3. In the
    // duplicate case, removing the second 5 frees nothing, or the last add would get 5 instead of
    // 6. After 65534 the next id is 1, not 65535.
    const IdCase cases[] = {
        {"new ids count up from 1", {{false, 0}, {false, 0}}, {1, 2}},
        {"a freed id comes back", {{false, 0}, {false, 0}, {true, 0}, {false, 0}}, {2, 1}},
        {"an explicit id raises the last id", {{false, 7}, {false, 0}}, {7, 8}},
        {"an explicit id takes a freed one out",
         {{false, 0}, {false, 0}, {true, 0}, {false, 1}, {false, 0}},
         {2, 1, 3}},
        {"a duplicate keeps its id and frees nothing", {{false, 5}, {false, 5}, {true, 1}, {false, 0}}, {5, 6}},
        {"past the top the lowest free id is taken", {{false, 65534}, {false, 0}}, {65534, 1}},
    };
    for (const auto& testCase : cases)
    {
        SCOPED_TRACE(testCase.what);
        ZLogCapture log;
        auto container = zmakeContainer();
        std::vector<ZBaseObject*> added;
        for (const auto& step : testCase.steps)
        {
            if (step.remove)
                container->ZremoveChild(added[static_cast<size_t>(step.value)]);
            else
            {
                added.push_back(zmakeTestChild(static_cast<juce::uint16>(step.value)));
                container->ZaddChild(added.back());
            }
        }
        // The expected vector is copied into a juce::Array from its data and size so EXPECT_EQ can
        // compare like types.
        EXPECT_EQ(zcompIDs(*container),
                  juce::Array<int>(testCase.expectedIDs.data(), (int)testCase.expectedIDs.size()));
    }
}

TEST_F(ContainerFixture, DuplicateIDIsLoggedAndLookupKeepsTheFirst)
{
    ZLogCapture log;
    auto container = zmakeContainer();
    auto* first = zmakeTestChild(4);
    auto* second = zmakeTestChild(4);
    container->ZaddChild(first);
    // The second child is still kept, so there are two children; the duplicate is only logged.
    container->ZaddChild(second);
    EXPECT_EQ(container->ZgetNumChildren(), 2);
    EXPECT_EQ(container->ZgetChild(4), first);
    EXPECT_TRUE(log.zmessages().contains("ZBaseContainer::ZaddChild: duplicate child compID :4"));
    // Removing the duplicate must leave lookup of id 4 on the first child, so this removal does
    // not drop the entry that the other child holds.
    container->ZremoveChild(second);
    EXPECT_EQ(container->ZgetChild(4), first);
}

TEST_F(ContainerFixture, EveryIDTakenLeavesZero)
{
    ZLogCapture log;
    auto container = zmakeContainer();
    // Takes every id from 1 to 65534 explicitly, the whole range the id cases show being handed
    // out, so the next automatic id finds nothing free.
    for (int i = 1; i < 65535; ++i)
        container->ZaddChild(zmakeTestChild(static_cast<juce::uint16>(i)));
    auto* last = zmakeTestChild();
    container->ZaddChild(last);
    EXPECT_EQ(last->ZgetCompID(), 0);
}

TEST_F(ContainerFixture, NameRegistryKeepsNamesUnique)
{
    auto plain = zmakeContainer();
    auto named = zmakeContainer(ProjectTestIDs::namedContainer);
    ASSERT_TRUE(named->ZhasNameRegistry());
    ASSERT_FALSE(plain->ZhasNameRegistry());

    named->ZaddChild(zmakeTestChild(0, "Gain"));
    // "GAIN" clashes with "Gain" regardless of case, so the registry renames this child; the test
    // checks only that the new name differs, not its form.
    auto* second = zmakeTestChild(0, "GAIN");
    named->ZaddChild(second);
    EXPECT_NE(second->ZgetName().toUpperCase(), "GAIN");
    // Reserving "gain" fails because "Gain" is held, again without regard to case.
    EXPECT_FALSE(named->ZreserveChildName("gain"));
    // A release succeeds once; releasing a name that is not held returns false, and the name can
    // then be reserved again even though the first child still carries it.
    EXPECT_TRUE(named->ZreleaseChildName("Gain"));
    EXPECT_FALSE(named->ZreleaseChildName("Gain"));
    EXPECT_TRUE(named->ZreserveChildName("Gain"));

    // Without a registry names go unchecked: the twin keeps "Gain", reserving succeeds and
    // ZgetUniqueChildName hands back its input.
    plain->ZaddChild(zmakeTestChild(0, "Gain"));
    auto* twin = zmakeTestChild(0, "Gain");
    plain->ZaddChild(twin);
    EXPECT_EQ(twin->ZgetName(), "Gain");
    EXPECT_TRUE(plain->ZreserveChildName("Gain"));
    EXPECT_EQ(plain->ZgetUniqueChildName("Gain"), "Gain");
}

TEST_F(ContainerFixture, DisplayOrderOperations)
{
    auto container = zmakeContainer();
    for (int i = 0; i < 4; ++i)
        container->ZaddChild(zmakeTestChild());
    EXPECT_EQ(zdisplayOrders(*container), juce::Array<int>({0, 1, 2, 3}));

    // Ids 1 to 4 got orders 0 to 3; bringing id 1 to the front gives it the highest order plus
    // one, 4, so the argument is a component id.
    container->ZbringChildToFront(1);
    EXPECT_EQ(zdisplayOrders(*container), juce::Array<int>({4, 1, 2, 3}));
    // Sending id 3 to the back sets it to 0 and raises every other order by one: 4, 1, 3 become 5,
    // 2, 4.
    container->ZsendChildToBack(3);
    EXPECT_EQ(zdisplayOrders(*container), juce::Array<int>({5, 2, 0, 4}));
    // Removing id 2 renumbers the rest densely in their old relative order: 5, 0, 4 for ids 1, 3,
    // 4 become 2, 0, 1.
    container->ZremoveChildByID(2);
    EXPECT_EQ(zdisplayOrders(*container), juce::Array<int>({2, 0, 1}));
    EXPECT_EQ(container->ZgetHighestDisplayOrder(), 2);

    // Giving id 4 order 0 pushes the others up by one: 2, 0, 1 become 3, 1, 0.
    container->ZsetChildDisplayOrder(container->ZgetChild(4), 0);
    EXPECT_EQ(zdisplayOrders(*container), juce::Array<int>({3, 1, 0}));

    // ZgetChildByDisplayOrder returns the child holding that order and advances the in/out
    // argument by one whether or not a child is found: 1 finds id 3 and becomes 2, 9 finds none
    // and becomes 10.
    int order = 1;
    EXPECT_EQ(container->ZgetChildByDisplayOrder(order), container->ZgetChild(3));
    EXPECT_EQ(order, 2);
    order = 9;
    EXPECT_EQ(container->ZgetChildByDisplayOrder(order), nullptr);
    EXPECT_EQ(order, 10);

    // ZmoveChild changes list position only: the entry at index 2, id 4, moves to index 0.
    container->ZmoveChild(2, 0);
    EXPECT_EQ(zcompIDs(*container), juce::Array<int>({4, 1, 3}));

    container->ZremoveAllChildren();
    EXPECT_EQ(container->ZgetNumChildren(), 0);
}

TEST_F(ContainerFixture, ListenersAreToldLastRegisteredFirst)
{
    auto container = zmakeContainer();
    juce::StringArray order;
    struct OrderListener : RecordingContainerListener
    {
        OrderListener(juce::StringArray& o, juce::String n) : orderOut(o), name(n) {}
        void ZcontainerResized(int, int) override { orderOut.add(name); }
        juce::StringArray& orderOut;
        juce::String name;
    } first(order, "first"), second(order, "second");
    container->ZaddContainerListener(&first);
    container->ZaddContainerListener(&second);
    container->ZaddContainerListener(&second);
    // No resize call is expected for 3000 by 2000, while 400 by 300 calls each registered
    // listener.
    container->ZsetContainerSize(3000, 2000);
    EXPECT_TRUE(order.isEmpty());
    container->ZsetContainerSize(400, 300);
    // Listeners are called from the last registered to the first, and registering second twice
    // still gives one call.
    EXPECT_EQ(order, juce::StringArray({"second", "first"}));

    RecordingContainerListener removal;
    container->ZaddRemovalListener(&removal);
    container->ZaddChild(zmakeTestChild());
    // OrderListener keeps the event recording of RecordingContainerListener, so first also hears
    // the addition.
    EXPECT_TRUE(first.events.contains("added 1"));
    container->ZremoveChildByID(1);
    // A listener added only through ZaddRemovalListener hears the removal but not the addition.
    EXPECT_EQ(removal.events, juce::StringArray({"removed 1"}));
}

TEST_F(ContainerFixture, UndoCopyOutlivesItsRemoval)
{
    auto container = zmakeContainer();
    auto* child = zmakeTestChild();
    container->ZaddChild(child);
    // Set before ZremoveChild, so the removal takes the child out of the list but leaves freeing
    // it to the test.
    child->ZsetUndoCopy(true);
    container->ZremoveChild(child);
    EXPECT_EQ(container->ZgetNumChildren(), 0);
    delete child; // still alive: the undo record owns it
}

TEST_F(ContainerFixture, SaveLoadSaveGivesIdenticalXML)
{
    auto container = zmakeContainer();
    container->ZsetContainerSize(1200, 800);
    container->ZaddChild(zmakeTestChild(0, "Mixer"));
    // An explicit id 9 beside a handed-out 1 checks that both kinds of id survive the round trip.
    container->ZaddChild(zmakeTestChild(9, "Gate"));
    container->ZgetEditingAttributes()->ZsetScale(2.0);
    const auto saved = zsave(*container);

    auto element = juce::parseXML(saved);
    ASSERT_NE(element, nullptr);
    auto reloaded = zmakeContainer();
    // Size comes from the element's attributes and children from its child elements, in two calls
    // matching the two writes in zsave.
    reloaded->ZloadContainerSizeXML(*element);
    ASSERT_TRUE(reloaded->ZloadContainerXML(*element));
    // Saving the reloaded container must give exactly the same text.
    EXPECT_EQ(zsave(*reloaded), saved);
    EXPECT_EQ(reloaded->ZgetChildName(9), "Gate");
    // An id with no child gives an empty name.
    EXPECT_EQ(reloaded->ZgetChildName(77), "");
    ASSERT_NE(reloaded->ZpeekEditingAttributes(), nullptr);
    EXPECT_DOUBLE_EQ(reloaded->ZpeekEditingAttributes()->ZgetScale(), 2.0);
}

TEST_F(ContainerFixture, LoadSkipsAndRewritesClassIDs)
{
    struct LoadCase
    {
        const char* what;
        const char* childXml;
        bool loads;
        int children;
        const char* logged; // a part of a logged line, or empty
    };
    // The two old receiver and transmitter ids are expected to appear rewritten in the log while
    // the load still fails; ids of other containers or of editing attributes are logged and
    // skipped without failing.
    const LoadCase cases[] = {
        {"a plain child", "<COMPONENT DEF_ID=\"7200001\" COMP_ID=\"3\"/>", true, 1, ""},
        {"another tag is skipped", "<OTHER DEF_ID=\"7200001\"/>", true, 0, ""},
        {"no class id is skipped", "<COMPONENT COMP_ID=\"3\"/>", true, 0, ""},
        {"the none id is skipped", "<COMPONENT DEF_ID=\"9999999\"/>", true, 0, ""},
        {"a container of another kind is skipped", "<COMPONENT DEF_ID=\"7200002\"/>", true, 0,
         "object ID 7200002 does not belong"},
        {"an editing-attributes object is skipped", "<COMPONENT DEF_ID=\"231001\"/>", true, 0,
         "object ID 231001 does not belong"},
        {"an old receiver id is rewritten", "<COMPONENT DEF_ID=\"70015\" DEF_NAME=\"SYSTEM_DANTE_IO_RECEIVER\"/>",
         false, 0, "70020"},
        {"an old transmitter id is rewritten", "<COMPONENT DEF_ID=\"70016\" DEF_NAME=\"SYSTEM_DANTE_IO_TRANSMITTER\"/>",
         false, 0, "70019"},
        {"an unknown id fails the load", "<COMPONENT DEF_ID=\"7299999\"/>", false, 0, "7299999"},
    };
    for (const auto& testCase : cases)
    {
        SCOPED_TRACE(testCase.what);
        ZLogCapture log;
        // Each child is wrapped in a C element because ZloadContainerXML reads the children of the
        // element it is given.
        auto element = juce::parseXML(juce::String("<C>") + testCase.childXml + "</C>");
        auto container = zmakeContainer();
        EXPECT_EQ(container->ZloadContainerXML(*element), testCase.loads);
        EXPECT_EQ(container->ZgetNumChildren(), testCase.children);
        // An empty logged text skips the log check for that case.
        if (*testCase.logged != 0)
            EXPECT_TRUE(log.zmessages().joinIntoString("\n").contains(testCase.logged));
    }
}

TEST_F(ContainerFixture, CopyChildrenToContainer)
{
    auto source = zmakeContainer();
    source->ZsetContainerSize(500, 600);
    source->ZaddChild(zmakeTestChild(0, "One"));
    source->ZaddChild(zmakeTestChild(0, "Two"));
    auto target = zmakeContainer();
    ASSERT_TRUE(source->ZcopyChildrenToContainer(target.get()));
    EXPECT_EQ(target->ZgetContainerWidth(), 500);
    EXPECT_EQ(target->ZgetContainerHeight(), 600);
    // The target gets the same size attributes and children XML as the source.
    EXPECT_EQ(zsave(*target), zsave(*source));
    // Child 1 in the target is a separate object with the same content, not a pointer shared with
    // the source.
    EXPECT_NE(target->ZgetChild(1), source->ZgetChild(1));
}

TEST_F(ContainerFixture, FailingStubsLogAndRefuse)
{
    ZLogCapture log;
    auto container = zmakeContainer();
    EXPECT_FALSE(container->ZloadContainerXMLFromResource("x"));
    EXPECT_FALSE(container->ZloadContainerXMLFromDataBuffer({}));
    int panelType = 0;
    juce::Array<ZBaseObject*> editors;
    EXPECT_FALSE(container->ZcreateObjectEditor(nullptr, panelType, editors));
    EXPECT_TRUE(editors.isEmpty());
    EXPECT_FALSE(container->ZcreateObjectControlPanel());
    EXPECT_EQ(container->ZcreateObjectEditorForChild(nullptr, nullptr), nullptr);
    EXPECT_EQ(container->ZcreateDefaultChild(), nullptr);
    container->ZaddChild(nullptr);
    container->ZremoveChild(nullptr);
    // Exactly seven logged lines are expected from the eight calls above.
    EXPECT_EQ(log.zmessages().size(), 7);
}
} // namespace
