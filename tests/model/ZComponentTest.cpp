/*
 * Tests ZComponent's saving and loading, cloning, change flag and change messages, its passing of
 * requests and changed state up the parent chain, its property sheet, destroyed-listener
 * notification, bill-of-material numbering and project lookup. Small helper types stand in for
 * listeners and a parent device. Each one records what reached it, in a counter, a text or a
 * shared list, so the tests can check call counts, argument values and call order. Most tests
 * build components with zmakeTestObject and ModelTestIDs and compare saved XML with literal text
 * or golden files.
 */
#include "ModelTestSupport.h"

#include "addressing/properties/ZObjectPropertyTable.h"
#include "support/ZLogCapture.h"

namespace
{
// Counts callbacks so a test can see how many change messages were actually delivered after
// dispatching.
struct CountingListener : juce::ChangeListener
{
    void changeListenerCallback(juce::ChangeBroadcaster*) override { ++calls; }
    int calls = 0;
};

// Wraps a single value in a property table and returns whether the object accepted that property
// number.
bool setProperty(ZBaseObject& object, int number, const juce::var& value)
{
    ZObjectPropertyTable table;
    table.ZsetProperty(number, false, value);
    return object.ZsetObjectProperty(number, table);
}

// A parent that answers the requests a component passes up, as a designed device or the project does.
struct AnsweringParent : ZComponent
{
    // Each override appends a record to seen, so a test can check the exact arguments and order in
    // which forwarded requests arrived. The fixed answers 7 and 42 make forwarded results
    // recognisable.
    bool ZdeviceQueryByKey(int deviceID, const juce::String& value) override
    {
        seen << "byKey " << deviceID << " " << value << ";";
        return true;
    }
    int ZdeviceQuery(int deviceID) override
    {
        seen << "query " << deviceID << ";";
        return 7;
    }
    bool ZaddThirdPartyControlEntry(juce::int64 key, int deviceID, int module, const juce::String& name) override
    {
        seen << "add " << key << " " << deviceID << " " << module << " " << name << ";";
        return true;
    }
    bool ZremoveThirdPartyControlEntry(juce::int64 key, int deviceID, int module) override
    {
        seen << "remove " << key << " " << deviceID << " " << module << ";";
        return true;
    }
    bool ZaskAnyDevice(const juce::String& value, juce::String& message) override
    {
        message = "used by " + value;
        return true;
    }
    int ZgetOwningDeviceID() override { return 42; }
    juce::String seen;
};

// Adds its name to the shared order list when notified, and with removeSelf set it unregisters
// from inside the callback. order is held by reference, so the array must outlive every listener.
struct RemovingListener : ZComponentDestroyedListener
{
    void ZcomponentDestroyedCallback(ZComponent* component) override
    {
        order.add(name);
        if (removeSelf)
            component->ZremoveComponentDestroyedListener(this);
    }
    juce::String name;
    bool removeSelf = false;
    juce::StringArray& order;
    RemovingListener(const juce::String& n, bool r, juce::StringArray& o) : name(n), removeSelf(r), order(o) {}
};
} // namespace

TEST(ZComponent, FreshComponentWritesOnlyItsObjectId)
{
    auto component = zmakeTestObject<ZComponent>(ModelTestIDs::component);
    ASSERT_NE(component, nullptr);
    // 7100001 is the DEF_ID written for ModelTestIDs::component; nothing else is written while
    // every field holds its default.
    EXPECT_EQ(zsaveElement(*component), "\n<COMPONENT DEF_ID=\"7100001\">\n</COMPONENT>");
}

TEST(ZComponent, EveryAttributeSetSurvivesSaveAndLoad)
{
    auto component = zmakeTestObject<ZComponent>(ModelTestIDs::component);
    component->ZsetCompID(12);
    component->ZsetDisplayOrder(3);
    component->ZsetEditable(false);
    // The model text contains &, quotes and angle brackets, so the golden file checks escaping on
    // save and the reload checks unescaping.
    EXPECT_TRUE(setProperty(*component, 42, "Amp & \"Co\" <1>"));
    EXPECT_TRUE(setProperty(*component, 20, "Maker's"));

    const auto golden = zreadGoldenFile("component_full.xml");
    EXPECT_EQ(zsaveElement(*component), golden);

    auto loaded = zloadElement(golden);
    auto* again = dynamic_cast<ZComponent*>(loaded.get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->ZgetCompID(), 12);
    EXPECT_EQ(again->ZgetDisplayOrder(), 3);
    EXPECT_FALSE(again->ZisEditable());
    EXPECT_EQ(again->ZgetModelText(), "Amp & \"Co\" <1>");
    EXPECT_EQ(again->ZgetManufacturerText(), "Maker's");
    EXPECT_EQ(zsaveElement(*again), golden);

    zexpectStopsAtFirstRefusedWrite([&](juce::OutputStream& s)
                                    { return component->ZsaveXML(s, false, nullptr, nullptr); });
}

TEST(ZComponent, ReadingGivesMissingAttributesTheirDefaults)
{
    auto component = zmakeTestObject<ZComponent>(ModelTestIDs::component);
    component->ZsetCompID(3);
    // Loading resets every attribute missing from the element, so the comp id set just before
    // becomes 0 and the display order becomes -1.
    EXPECT_TRUE(component->ZloadXML(*juce::parseXML("<COMPONENT DEF_ID=\"7100001\" NON_EDITABLE=\"true\"/>")));
    EXPECT_EQ(component->ZgetCompID(), 0);
    EXPECT_EQ(component->ZgetDisplayOrder(), -1);
    EXPECT_TRUE(component->ZisEditable()); // only exactly "TRUE" protects it
    EXPECT_TRUE(component->ZgetModelText().isEmpty());
}

TEST(ZComponent, CloneCopiesTheComponentFieldsButNotTheObjectId)
{
    auto source = zmakeTestObject<ZComponent>(ModelTestIDs::component);
    source->ZsetObjectID(ModelTestIDs::named); // takes that id's catalogue entry
    ASSERT_NE(source->ZgetDefinition(), nullptr);
    source->ZsetCompID(8);
    source->ZsetDisplayOrder(2);
    source->ZsetEditable(false);
    setProperty(*source, 42, "Model");
    setProperty(*source, 20, "Maker");
    // The source is marked changed so the target's cleared flag shows that clone does not carry
    // it.
    source->zsetChanged(true);

    auto target = zmakeTestObject<ZComponent>(ModelTestIDs::component);
    source->ZobjectClone(target.get(), 0);
    // The target keeps its own object id but points to the source's definition.
    EXPECT_EQ(target->ZgetObjectID(), ModelTestIDs::component);
    EXPECT_EQ(target->ZgetDefinition(), source->ZgetDefinition());
    EXPECT_EQ(target->ZgetCompID(), 8);
    EXPECT_EQ(target->ZgetDisplayOrder(), 2);
    EXPECT_FALSE(target->ZisEditable());
    EXPECT_EQ(target->ZgetModelText(), "Model");
    EXPECT_EQ(target->ZgetManufacturerText(), "Maker");
    EXPECT_FALSE(target->ZisChanged());
}

TEST(ZComponent, CloneIntoAnotherClassCopiesTheBaseFieldsThenRefuses)
{
    auto source = zmakeTestObject<ZComponent>(ModelTestIDs::component);
    source->ZsetCompID(21);
    ZBaseObject other;
    ZLogCapture log;
    // The base fields are copied before the type check fails, so the comp id arrives even though
    // the clone is refused and logged.
    source->ZobjectClone(&other, 0);
    EXPECT_EQ(other.ZgetCompID(), 21);
    EXPECT_EQ(log.zmessages(), juce::StringArray("ZComponent::ZobjectClone: Invalid object type!"));
}

TEST(ZComponent, ChangeMessagesAreCoalescedAndOnlyForTrue)
{
    auto component = zmakeTestObject<ZComponent>(ModelTestIDs::component);
    CountingListener listener;

    // Without listeners nothing is posted at all.
    EXPECT_TRUE(component->zsetChanged(true));
    // Dispatching delivers pending messages at once, so the call count can be checked straight
    // after.
    component->dispatchPendingMessages();
    EXPECT_EQ(listener.calls, 0);

    component->addChangeListener(&listener);
    EXPECT_FALSE(component->zsetChanged(true)); // already set: no change, but still a message
    EXPECT_FALSE(component->zsetChanged(true));
    component->dispatchPendingMessages();
    // Two zsetChanged(true) calls before dispatch arrive as one callback.
    EXPECT_EQ(listener.calls, 1);

    // Clearing the flag returns true because the value changed, but no message is delivered for
    // false.
    EXPECT_TRUE(component->zsetChanged(false));
    EXPECT_FALSE(component->zsetChanged(false));
    component->dispatchPendingMessages();
    EXPECT_EQ(listener.calls, 1);
    component->removeChangeListener(&listener);
}

TEST(ZComponent, MarkChangedGoesUpOnlyWhenTheFlagChanged)
{
    TestContainer top, middle;
    middle.ZsetParent(&top);
    ZComponent child;
    child.ZsetParent(&middle);

    // The child's flag changes, so every ancestor up to top is marked as well.
    child.ZmarkChanged(true);
    EXPECT_TRUE(child.ZisChanged());
    EXPECT_TRUE(middle.ZisChanged());
    EXPECT_TRUE(top.ZisChanged());

    top.zsetChanged(false);
    child.ZmarkChanged(true); // already changed: the ancestors are not walked again
    EXPECT_FALSE(top.ZisChanged());

    // Returns true because the child's flag went from set to clear.
    EXPECT_TRUE(child.ZmarkChangedDown(false));
    EXPECT_FALSE(child.ZisChanged());
    EXPECT_TRUE(middle.ZisChanged()); // nothing goes up
}

TEST(ZComponent, RequestsArePassedUpUntilAnAncestorAnswers)
{
    // With no parent each request gives its fallback: false or 0, except ZnotifyPropagatedLabel,
    // which gives true.
    ZComponent lonely;
    juce::String message;
    EXPECT_FALSE(lonely.ZdeviceQueryByKey(0, "x"));
    EXPECT_EQ(lonely.ZdeviceQuery(0), 0);
    EXPECT_FALSE(lonely.ZaddThirdPartyControlEntry(1, 0, 2, "n"));
    EXPECT_FALSE(lonely.ZremoveThirdPartyControlEntry(1, 0, 2));
    EXPECT_FALSE(lonely.ZaskAnyDevice("10.0.0.1", message));
    EXPECT_FALSE(lonely.ZcheckPropagatedLabel(1, nullptr, nullptr, "t", message));
    EXPECT_FALSE(lonely.ZapplyPropagatedLabel(1, nullptr, nullptr, 0, "t"));
    EXPECT_TRUE(lonely.ZnotifyPropagatedLabel(1, nullptr, nullptr, "t"));
    EXPECT_EQ(lonely.ZgetOwningDeviceID(), 0);

    AnsweringParent device;
    ZComponent middle, leaf;
    middle.ZsetParent(&device);
    leaf.ZsetParent(&middle);
    // Neither leaf nor middle answers, so each request climbs to device with its arguments
    // unchanged, as the seen log shows.
    EXPECT_TRUE(leaf.ZdeviceQueryByKey(0, "Gain"));
    EXPECT_EQ(leaf.ZdeviceQuery(0), 7);
    EXPECT_TRUE(leaf.ZaddThirdPartyControlEntry(-1, 0, 5, "Level"));
    EXPECT_TRUE(leaf.ZremoveThirdPartyControlEntry(-1, 0, 0));
    EXPECT_TRUE(leaf.ZaskAnyDevice("10.0.0.1", message));
    EXPECT_EQ(message, "used by 10.0.0.1");
    EXPECT_EQ(device.seen, "byKey 0 Gain;query 0;add -1 0 5 Level;remove -1 0 0;");

    // A parent that is no component counts as none.
    ZBaseObject foreign;
    ZComponent orphan;
    orphan.ZsetParent(&foreign);
    // Behaves like the parentless component: 0 from the query and true from the notify.
    EXPECT_EQ(orphan.ZdeviceQuery(0), 0);
    EXPECT_TRUE(orphan.ZnotifyPropagatedLabel(0, nullptr, nullptr, "t"));

    // Once device is the delegate, ZgetOwningDeviceID returns its 42.
    leaf.ZsetDelegate(&device);
    EXPECT_EQ(leaf.ZgetOwningDeviceID(), 42);
}

TEST(ZComponent, ModelAndManufacturerProperties)
{
    auto component = zmakeTestObject<ZComponent>(ModelTestIDs::component);
    EXPECT_TRUE(setProperty(*component, 42, "X1"));
    EXPECT_TRUE(component->ZisChanged());
    component->zsetChanged(false);
    EXPECT_FALSE(setProperty(*component, 42, "X1")); // the same text: not taken, not changed
    EXPECT_FALSE(component->ZisChanged());
    // Only property numbers 42 and 20, the model and manufacturer texts, are taken here; 5 and 1
    // return false.
    EXPECT_FALSE(setProperty(*component, 5, 100));
    EXPECT_FALSE(setProperty(*component, 1, "name"));
}

TEST(ZComponent, PropertySheetShowsIdAndModelDescription)
{
    auto without = zmakeTestObject<ZComponent>(ModelTestIDs::component);
    without->ZsetCompID(4);
    ZObjectPropertyTable table;
    // Row 0 shows the comp id; row 2 shows the model description, which reads "Unknown" with its
    // flag set when no definition supplies one.
    EXPECT_TRUE(without->ZgetObjectProperties(table, true, true));
    EXPECT_EQ(static_cast<int>(table.ZgetProperty(0).ZgetValue()), 4);
    EXPECT_EQ(table.ZgetProperty(2).ZgetValue().toString(), "Unknown");
    EXPECT_TRUE(table.ZgetProperty(2).ZgetFlag());
    EXPECT_FALSE(table.ZgetProperty(0).ZisSetMoreThanOnce()); // one object fills each row once

    auto with = zmakeTestObject<ZComponent>(ModelTestIDs::component);
    // The sizable definition supplies both the description and the definition name, while a
    // component without one has an empty name.
    with->ZsetObjectID(ModelTestIDs::sizable);
    ZObjectPropertyTable other;
    with->ZgetObjectProperties(other, true, true);
    EXPECT_EQ(other.ZgetProperty(2).ZgetValue().toString(), "Test sizable");
    EXPECT_EQ(with->ZgetDefinitionName(), "TEST_SIZABLE");
    EXPECT_TRUE(without->ZgetDefinitionName().isEmpty());
}

TEST(ZComponent, MainFamilyOnlyMarkComesFromAControlDefinition)
{
    ZComponent component;
    EXPECT_TRUE(component.ZisQuentaOnly()); // no control definition
    // The sizable definition clears the mark and the dragable one sets it.
    component.ZsetObjectID(ModelTestIDs::sizable);
    EXPECT_FALSE(component.ZisQuentaOnly());
    component.ZsetObjectID(ModelTestIDs::dragable);
    EXPECT_TRUE(component.ZisQuentaOnly());
}

TEST(ZComponent, DestroyedListenersAreToldLastFirstAndMayLeave)
{
    juce::StringArray order;
    RemovingListener first("first", false, order), second("second", true, order), third("third", true, order);
    {
        ZComponent component;
        component.ZaddComponentDestroyedListener(&first);
        component.ZaddComponentDestroyedListener(&second);
        component.ZaddComponentDestroyedListener(&third);
        // Adding a listener that is already registered, or null, adds nothing, so three
        // notifications occur. On destruction they run from the last added to the first, and the
        // two that remove themselves during the callback do not cause first to be skipped.
        component.ZaddComponentDestroyedListener(&second); // already there
        component.ZaddComponentDestroyedListener(nullptr);
    }
    EXPECT_EQ(order, juce::StringArray({"third", "second", "first"}));
}

TEST(ZComponent, BillOfMaterialLineNumbering)
{
    ZComponent component;
    juce::Array<ZBOMItem*> list;
    bool added = true;
    int first = 0, second = 5;
    {
        ZLogCapture log;
        // A null item logs the message and sets added to false.
        component.ZfillBOMList(nullptr, true, added, list, true, first, second);
        EXPECT_FALSE(added);
        EXPECT_EQ(log.zmessages(), juce::StringArray("ZComponent::ZfillBOMList: null bomData"));
    }
    ZBOMItem device, cable;
    // With both flags true the first counter goes from 0 to 1, the item gets 1 and 5, added
    // becomes true and the item is appended to list.
    component.ZfillBOMList(&device, true, added, list, true, first, second);
    EXPECT_TRUE(added);
    EXPECT_EQ(device.firstLineNumber, 1);
    EXPECT_EQ(device.secondLineNumber, 5);
    added = false;
    // With both flags false the first number stays 1, the second becomes 6, added stays false and
    // list is not extended.
    component.ZfillBOMList(&cable, false, added, list, false, first, second);
    EXPECT_FALSE(added);
    EXPECT_EQ(cable.firstLineNumber, 1);
    EXPECT_EQ(cable.secondLineNumber, 6);
    EXPECT_EQ(list, juce::Array<ZBOMItem*>({&device}));
}

TEST(ZComponent, ProjectContainerIsFoundUpTheTree)
{
    // Only the container constructed with true counts as the project. The lookup walks up from
    // leaf, and the project finds itself.
    TestContainer project(true), schematic;
    schematic.ZsetParent(&project);
    ZComponent leaf;
    leaf.ZsetParent(&schematic);
    EXPECT_EQ(leaf.ZgetProjectContainer(), &project);
    EXPECT_EQ(project.ZgetProjectContainer(), &project);
    EXPECT_EQ(schematic.ZgetParentCompID(), project.ZgetCompID());

    ZComponent alone;
    // A parentless component has no project container and a parent comp id of 0.
    EXPECT_EQ(alone.ZgetProjectContainer(), nullptr);
    EXPECT_EQ(alone.ZgetParentCompID(), 0);
}

TEST(ZComponent, UnhandledActionsAreLogged)
{
    ZComponent component;
    ZLogCapture log;
    // An action string that is not recognised is logged with the text appended.
    component.actionListenerCallback("refresh");
    EXPECT_EQ(log.zmessages(), juce::StringArray("ZComponent::actionListenerCallback: Unhandled Action:refresh"));
}

TEST(ZComponent, ChangeFromAWatchedObjectMarksTheComponent)
{
    // watcher listens to watched: dispatching watched's message marks watcher changed, which in
    // turn sends one message to listener.
    ZComponent watched, watcher;
    CountingListener listener;
    watcher.addChangeListener(&listener);
    watched.addChangeListener(&watcher);
    watched.zsetChanged(true);
    watched.dispatchPendingMessages();
    EXPECT_TRUE(watcher.ZisChanged());
    watcher.dispatchPendingMessages();
    EXPECT_EQ(listener.calls, 1);
    watched.removeChangeListener(&watcher);
    watcher.removeChangeListener(&listener);
}
