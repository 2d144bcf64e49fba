/*
 * Checks the ZIO connection point: which link places each direction accepts, adding and removing
 * links, undo recording, XML attributes, labels, bill of materials lines, cloning, and label edits
 * through properties and propagation to linked inputs. Many tests build a loose point with
 * makePoint, whose object ID is 280000 plus the point kind, and loose links the test owns in
 * unique_ptrs. Others place system components in a TestContainer so links join real points and
 * undo entries are recorded. Some link places own their links, so a test that still owns a link
 * detaches it before the link goes out of scope.
 */
#include "ConnectivityTestSupport.h"

#include "addressing/properties/ZObjectPropertyTable.h"
#include "localisation/TextTables.h"
#include "support/ZLogCapture.h"
#include "support/ZScriptedPromptService.h"

namespace
{
// The kind is added to 280000 to pick the class. For example, the default kind 4 gives 280004,
// which the save test shows as SA_OUT or SA_IN.
std::unique_ptr<ZIO> makePoint(int direction, int kind = 4)
{
    // The connectivity rows are registered before any object is made from its ID.
    zregisterConnectivityTestRows();
    auto point = zmakeTestObject<ZIO>(280000 + kind);
    point->ZsetDirection(direction);
    return point;
}

// Loose links use the plain link object ID and have no parent or container.
std::unique_ptr<ZLink> makeLink()
{
    zregisterConnectivityTestRows();
    return zmakeTestObject<ZLink>(ZIO::plainLinkObjectID);
}

// Which attach and detach operations each direction takes: the table of a point's four link places.
struct AttachCase
{
    // Label used in the trace so a failing row can be found.
    const char* operation;
    // Member pointers to the add and remove operations for this place, called on each point in
    // turn.
    bool (ZIO::*add)(ZLink*);
    bool (ZIO::*remove)(ZLink*);
    // Whether an input, output or in-out point accepts this place.
    bool takesInput, takesOutput, takesInOut;
    // The exact log line on refusal. The trailing 3 is the index the test gives each point.
    const char* refusal;
};

// Output links go only on output points. Input links go on input and in-out points. The in-out
// source and destination places go only on in-out points.
const AttachCase attachCases[] = {
    {"output", &ZIO::ZaddOutputLink, &ZIO::ZremoveOutputLink, false, true, false,
     "ZIO::ZaddOutputLink: Wrong point type cannot add output to input point: 3"},
    {"input", &ZIO::ZaddInputLink, &ZIO::ZremoveInputLink, true, false, true,
     "ZIO::ZaddInputLink: Wrong point type cannot add input link pointer to point: 3"},
    {"in-out source", &ZIO::ZaddInOutSourceLink, &ZIO::ZremoveInOutSourceLink, false, false, true,
     "ZIO::ZaddInOutSourceLink: Wrong point type cannot add INOUT link to point: 3"},
    {"in-out destination", &ZIO::ZaddInOutDestLink, &ZIO::ZremoveInOutDestLink, false, false, true,
     "ZIO::ZaddInOutDestLink: Wrong point type cannot add INOUT link to point: 3"},
};
} // namespace

TEST(ZIO, EachDirectionTakesOnlyItsOwnLinkPlaces)
{
    for (const auto& c : attachCases)
    {
        for (int direction : {ZIO::inputDirection, ZIO::outputDirection, ZIO::inOutDirection})
        {
            SCOPED_TRACE(juce::String(c.operation) + " on direction " + juce::String(direction));
            // The direction is compared directly with 0 and 1 to pick the row's flag. The save
            // test below shows an output point writing IO="1".
            const bool takes = direction == 0 ? c.takesInput : direction == 1 ? c.takesOutput : c.takesInOut;
            auto point = makePoint(direction);
            point->ZsetIndex(3);
            auto link = makeLink();

            ZLogCapture log;
            // Calls the row's add operation through the member pointer. The result and the
            // connected mark both follow whether this direction takes the place.
            EXPECT_EQ(((*point).*c.add)(link.get()), takes);
            EXPECT_EQ(point->ZisConnected(), takes);
            if (!takes)
            {
                // A refusal logs exactly one line and leaves nothing to remove.
                EXPECT_EQ(log.zmessages(), juce::StringArray(c.refusal));
                continue;
            }
            // With the only link removed, the connected mark clears.
            EXPECT_TRUE(((*point).*c.remove)(link.get()));
            EXPECT_FALSE(point->ZisConnected());
            // Removing again: the link is not there any more.
            EXPECT_FALSE(((*point).*c.remove)(link.get()));
            // Owned places must not delete a link the test still owns.
            point->zforgetLink(link.get());
        }
    }
}

TEST(ZIO, AnInputHoldsOneLinkAndAcceptsItAgain)
{
    auto point = makePoint(ZIO::inputDirection);
    auto a = makeLink();
    auto b = makeLink();
    EXPECT_TRUE(point->ZaddInputLink(a.get()));
    ZLogCapture log;
    // While a is held, another link is refused and logged. Adding a again returns true without a
    // second log line.
    EXPECT_FALSE(point->ZaddInputLink(b.get()));
    EXPECT_EQ(point->ZgetInputLink(), a.get());
    EXPECT_TRUE(point->ZaddInputLink(a.get()));
    EXPECT_EQ(log.zmessages(), juce::StringArray("ZIO::ZaddInputLink: Input alrady connected, cannot add link: 0"));

    // Removing a link the input does not hold fails and logs one entry at warning level.
    ZLogCapture warnings(2);
    EXPECT_FALSE(point->ZremoveInputLink(b.get()));
    EXPECT_EQ(warnings.zlevels(), juce::StringArray("WARNING"));
    EXPECT_TRUE(point->ZremoveInputLink(a.get()));
}

TEST(ZIO, AddingALinkTwiceWarnsKeepsOneEntryAndRecordsOnce)
{
    TestContainer container;
    auto* component = zaddTestComponent(container, 1);
    auto* output = component->ZgetOutputPoint(0);
    // The link is made by the factory with the output point as its parent but is not yet attached.
    auto* link = dynamic_cast<ZLink*>(ZBaseObject::ZcreateObject(290004, output));

    ZLogCapture log(2);
    EXPECT_TRUE(output->ZaddOutputLink(link));
    // Adding an already held link still returns true, but the point keeps one entry and undo is
    // recorded once. The duplicate is logged.
    EXPECT_TRUE(output->ZaddOutputLink(link));
    EXPECT_EQ(output->ZgetOutputLinks().size(), 1);
    EXPECT_EQ(container.znumUndoObjects(), 1);
    EXPECT_EQ(log.zmessages(),
              juce::StringArray("ZIO::ZaddOutputLink: IO point already has the link added to point: 0"));
}

TEST(ZIO, RemovingTheLastLinkClearsTheConnectedMark)
{
    auto point = makePoint(ZIO::inOutDirection);
    auto a = makeLink();
    auto b = makeLink();
    point->ZaddInOutDestLink(a.get());
    point->ZaddInOutDestLink(b.get());
    EXPECT_TRUE(point->ZremoveInOutDestLink(a.get()));
    EXPECT_TRUE(point->ZisConnected());
    EXPECT_TRUE(point->ZremoveInOutDestLink(b.get()));
    EXPECT_FALSE(point->ZisConnected());
}

TEST(ZIO, UndoIsRecordedOnTheSourceSideOnlyAndNotWhileLoading)
{
    TestContainer container;
    auto* component = zaddTestComponent(container, 1);
    auto* output = component->ZgetOutputPoint(0);
    auto* input = component->ZgetInputPoint(0);
    auto* link = dynamic_cast<ZLink*>(ZBaseObject::ZcreateObject(290004, output));

    // Attaching at the input records no undo. Only the output side records, as a group start
    // followed by an added entry that the record does not own.
    EXPECT_TRUE(input->ZaddInputLink(link));
    EXPECT_TRUE(container.undoEntries.empty());
    EXPECT_TRUE(output->ZaddOutputLink(link));
    ASSERT_EQ(container.undoEntries.size(), 2u);
    EXPECT_EQ(container.undoEntries[0].kind, ZUndoKind::groupStart);
    EXPECT_EQ(container.undoEntries[1].kind, ZUndoKind::added);
    EXPECT_FALSE(container.undoEntries[1].owned);
    EXPECT_TRUE(input->ZremoveInputLink(link));

    container.undoEntries.clear();
    link->ZremoveComponentDestroyedListener(&container);
    {
        // While this suspender is in scope, a removal and re-add record nothing, and the link is
        // not marked as an undo copy.
        ZUndoRecordingSuspender loading(&container);
        EXPECT_TRUE(output->ZremoveOutputLink(link));
        EXPECT_TRUE(output->ZaddOutputLink(link));
    }
    EXPECT_TRUE(container.undoEntries.empty());
    EXPECT_FALSE(link->ZisUndoCopy());

    // With recording on, a removed link passes to the record, which owns it from then on.
    EXPECT_TRUE(output->ZremoveOutputLink(link));
    ASSERT_EQ(container.undoEntries.size(), 2u);
    EXPECT_EQ(container.undoEntries[1].kind, ZUndoKind::deleted);
    EXPECT_TRUE(container.undoEntries[1].owned);
    // The link is now marked as an undo copy owned by the record, so the test never deletes it.
    EXPECT_TRUE(link->ZisUndoCopy());
}

TEST(ZIO, AttributesAreWrittenOnlyWhenSetAndAbsentOnesKeepTheClassValues)
{
    zregisterConnectivityTestRows();
    auto point = makePoint(ZIO::inputDirection, 0);
    juce::MemoryOutputStream plain;
    ASSERT_TRUE(point->ZsaveXML(plain, false, nullptr, nullptr));
    // A kind 0 input point with nothing set writes only its definition ID inside an LA_IN element.
    EXPECT_EQ(plain.toString(), "\n<LA_IN DEF_ID=\"280000\">\n</LA_IN>");

    auto full = makePoint(ZIO::outputDirection, 4);
    full->ZsetUserLabel("Lobby \"L\" <1>");
    full->ZsetBaseLabel("Audio & more");
    full->ZsetPointGroup(2);
    full->ZsetGroupInstance(3);
    full->ZsetIndex(7);
    // Traced from the setters: LBL holds the escaped quotes and angle brackets, BLBL the escaped
    // ampersand, GT the group 2, GI the instance 3, PT the kind 4, IO the output direction 1 and
    // NU the index 7.
    const juce::String text = "<SA_OUT DEF_ID=\"280004\" LBL=\"Lobby &quot;L&quot; &lt;1&gt;\" "
                              "BLBL=\"Audio &amp; more\" GT=\"2\" GI=\"3\" PT=\"4\" IO=\"1\" NU=\"7\">\n</SA_OUT>";
    juce::MemoryOutputStream stream;
    ASSERT_TRUE(full->ZsaveXML(stream, false, nullptr, nullptr));
    EXPECT_EQ(stream.toString(), "\n" + text);

    auto reread = zloadElement(text);
    auto* point2 = dynamic_cast<ZIO*>(reread.get());
    ASSERT_NE(point2, nullptr);
    EXPECT_EQ(point2->ZgetLabel(), full->ZgetLabel());
    EXPECT_EQ(point2->ZgetBaseLabel(), full->ZgetBaseLabel());
    EXPECT_EQ(point2->ZgetIndex(), 7);
    EXPECT_EQ(point2->ZgetGroupInstance(), 3);

    // PT 21 and IO 99 stand for "absent": the class's own values stay.
    auto absent = zloadElement("<SA_IN DEF_ID=\"280004\" PT=\"21\" IO=\"99\"/>");
    auto* point3 = dynamic_cast<ZIO*>(absent.get());
    ASSERT_NE(point3, nullptr);
    // The kind comes from the class behind definition ID 280004, and the direction stays input.
    EXPECT_EQ(point3->ZgetPointKind(), 4);
    EXPECT_EQ(point3->ZgetDirection(), ZIO::inputDirection);

    zexpectStopsAtFirstRefusedWrite([&](juce::OutputStream& s)
                                    { return full->ZsaveXMLAttribute(s, nullptr, nullptr); });
}

TEST(ZIO, LabelsOfBlanksFallBackToTheBaseLabel)
{
    auto point = makePoint(ZIO::inputDirection);
    point->ZsetBaseLabel("Mic 1");
    // A label of only whitespace reads back as empty, and the display label falls back to the base
    // label. A label with leading spaces and text is shown untrimmed.
    point->ZsetUserLabel("  \t ");
    EXPECT_EQ(point->ZgetLabel(), "");
    EXPECT_EQ(point->ZgetDisplayLabel(), "Mic 1");
    point->ZsetUserLabel("  Podium");
    EXPECT_EQ(point->ZgetDisplayLabel(), "  Podium");
}

TEST(ZIO, SettingTheSameIndexRenumbersNothing)
{
    TestContainer container;
    auto* a = zaddTestComponent(container, 1);
    auto* b = zaddTestComponent(container, 2);
    // Connects component 1 output 1 to component 2 input 1.
    auto* link = a->ZgetOutputPoint(1)->ZcreateNewOutputLink(1, 1, 2, 1);
    ASSERT_NE(link, nullptr);

    // Setting the index the output already has leaves the link's source index alone. Real changes
    // at either end, to 5 and then 4, are copied into the link.
    a->ZgetOutputPoint(1)->ZsetIndex(1);
    EXPECT_EQ(link->ZgetSourceIndex(), 1);
    b->ZgetInputPoint(1)->ZsetIndex(5);
    EXPECT_EQ(link->ZgetDestinationIndex(), 5);
    a->ZgetOutputPoint(1)->ZsetIndex(4);
    EXPECT_EQ(link->ZgetSourceIndex(), 4);
}

TEST(ZIO, BillOfMaterialsListsEachArrivingLinkWithTheKindName)
{
    // Every kind's name as the line shows it.
    const char* expected[21] = {"Audio",
                                "Logic",
                                "Dante",
                                "Net Logic",
                                "Audio",
                                "Logic",
                                "Control",
                                "Net Control",
                                "Control",
                                "Network",
                                "RS232",
                                "RS485",
                                "POT",
                                "Dante Detail",
                                "H/W Audio",
                                "H/W Logic",
                                "H/W Control",
                                "Controller Logic",
                                "Controller Numeric",
                                "Controller Byte Stream",
                                "USB"};
    // One pass per kind, 0 to 20, each with a single arriving link.
    for (int kind = 0; kind < 21; ++kind)
    {
        auto point = makePoint(ZIO::inputDirection, kind);
        // Index 2 is listed as Input 3, so line text is numbered from one.
        point->ZsetIndex(2);
        auto link = makeLink();
        point->ZaddInputLink(link.get());

        // The point allocates the item it appends, so the item is moved into an OwnedArray to be
        // deleted at the end of each pass.
        juce::OwnedArray<ZBOMItem> lines;
        juce::Array<ZBOMItem*> list;
        bool added = false;
        int first = 0, second = 0;
        // With no item passed in, the point appends a new line, counts it in the second counter (0
        // to 1), leaves the first counter and sets the added flag.
        point->ZfillBOMList(nullptr, true, added, list, true, first, second);
        ASSERT_EQ(list.size(), 1);
        lines.add(list[0]);
        EXPECT_EQ(list[0]->ioText, "Input 3(" + juce::String(expected[kind]) + ")");
        EXPECT_EQ(second, 1);
        EXPECT_EQ(first, 0);
        EXPECT_TRUE(added);
        point->ZremoveInputLink(link.get());
    }

    auto output = makePoint(ZIO::outputDirection);
    juce::Array<ZBOMItem*> list;
    bool added = false;
    int first = 0, second = 0;
    output->ZfillBOMList(nullptr, true, added, list, true, first, second);
    // An output point with no arriving link adds nothing.
    EXPECT_TRUE(list.isEmpty());

    ZBOMItem item;
    ZLogCapture log;
    // Passing an existing item to a point is refused with a log line.
    output->ZfillBOMList(&item, true, added, list, true, first, second);
    EXPECT_EQ(log.zmessages(), juce::StringArray("ZIO::ZfillBOMList: bomData should be null"));
}

TEST(ZIO, ShallowCloneCopiesTheMarkDeepCloneCopiesTheLinks)
{
    TestContainer container;
    auto* a = zaddTestComponent(container, 1);
    zaddTestComponent(container, 2);
    auto* output = a->ZgetOutputPoint(0);
    auto* first = output->ZcreateNewOutputLink(1, 0, 2, 0);
    auto* second = output->ZcreateNewOutputLink(1, 0, 2, 1);
    ASSERT_NE(second, nullptr);
    first->ZsetStartPoint(10, 20);
    output->ZsetUserLabel("Send");

    auto shallow = makePoint(ZIO::inputDirection);
    // Clone level 0 copies the connected mark, the label and the direction but no links, so the
    // clone reports connected while holding none.
    output->ZobjectClone(shallow.get(), 0);
    EXPECT_TRUE(shallow->ZisConnected());
    EXPECT_TRUE(shallow->ZgetOutputLinks().isEmpty());
    EXPECT_EQ(shallow->ZgetLabel(), "Send");
    EXPECT_EQ(shallow->ZgetDirection(), ZIO::outputDirection);

    auto deep = makePoint(ZIO::inputDirection);
    // Clone level 1 copies both links as new objects with the same connection and route start.
    // Each copy is parented to the deep point, and its destination component is left unresolved.
    output->ZobjectClone(deep.get(), 1);
    ASSERT_EQ(deep->ZgetOutputLinks().size(), 2);
    auto* copy = deep->ZgetOutputLinks()[0];
    EXPECT_NE(copy, first);
    EXPECT_TRUE(copy->ZisSameLink(first));
    EXPECT_EQ(copy->ZgetStartX(), 10);
    EXPECT_EQ(copy->ZgetParent(), deep.get()); // the copy belongs to the point that holds it
    EXPECT_EQ(copy->ZgetDestinationComponent(), nullptr);

    auto notAPoint = makeLink();
    ZLogCapture log;
    // Cloning into a link instead of a point is refused with a log line.
    output->ZobjectClone(notAPoint.get(), 0);
    EXPECT_EQ(log.zmessages(), juce::StringArray("ZIO::ZobjectClone: Invalid object type!"));
}

TEST(ZIO, TheLabelPropertyEditsAndRefusalsAreShown)
{
    TestContainer container;
    auto* a = zaddTestComponent(container, 1);
    auto* output = a->ZgetOutputPoint(0);

    ZObjectPropertyTable table;
    // The output point, asked with both arguments true, lists properties 73 and 74, and property
    // 73's flag is false.
    output->ZgetObjectProperties(table, true, true);
    EXPECT_TRUE(table.ZhasValue(73));
    EXPECT_TRUE(table.ZhasValue(74));
    EXPECT_FALSE(table.ZgetProperty(73).ZgetFlag());

    ZObjectPropertyTable input;
    // The input point, asked with the first argument false, lists property 73 only, and its flag
    // is true.
    a->ZgetInputPoint(0)->ZgetObjectProperties(input, false, true);
    EXPECT_TRUE(input.ZhasValue(73));
    EXPECT_FALSE(input.ZhasValue(74));
    EXPECT_TRUE(input.ZgetProperty(73).ZgetFlag());

    ZObjectPropertyTable edit;
    edit.ZsetProperty(73, false, "Main L");
    // Editing property 73 sets the label and the changed mark. Property 75 is not handled and
    // returns false.
    EXPECT_TRUE(output->ZsetObjectProperty(73, edit));
    EXPECT_EQ(output->ZgetLabel(), "Main L");
    EXPECT_TRUE(output->ZisChanged());
    EXPECT_FALSE(output->ZsetObjectProperty(75, edit));
}

// A component whose check refuses every label, with a reason.
class RefusingComponent : public TestConnectivity
{
public:
    // Refuses every label, counts each check and gives a message naming the text.
    bool ZcheckPropagatedLabel(int, ZIO*, ZIO*, const juce::String& text, juce::String& message) override
    {
        ++checks;
        message = "No label " + text;
        return false;
    }
    int checks = 0;
};

TEST(ZIO, APropagatedLabelChecksEveryDestinationBeforeChangingAny)
{
    TestContainer container;
    auto* a = zaddTestComponent(container, 1);
    zaddTestComponent(container, 2);
    // Created with new because the container takes ownership on adoption.
    auto* refusing = new RefusingComponent();
    refusing->ZsetObjectID(ConnectivityTestIDs::systemComponent); // builds the same points
    refusing->ZsetCompID(3);
    container.zadoptChild(refusing);

    auto* output = a->ZgetOutputPoint(0);
    ASSERT_NE(output->ZcreateNewOutputLink(1, 0, 2, 0), nullptr);
    ASSERT_NE(output->ZcreateNewOutputLink(1, 0, 2, 1), nullptr);
    // Three links from one output: to inputs 0 and 1 of component 2, and to input 0 of the
    // refusing component 3.
    ASSERT_NE(output->ZcreateNewOutputLink(1, 0, 3, 0), nullptr);

    ZScriptedPromptService prompts;
    // The scripted prompt answers with the button text of label table entry 79.
    prompts.zanswerButton(zgetLabelText(79));
    // The edit fails after one check, with one prompt showing the refusal. No label changed,
    // neither on the output nor on component 2's inputs, so the check runs on every destination
    // before any label is set.
    EXPECT_FALSE(output->ZeditLabel(1, "Zone", true));
    EXPECT_EQ(refusing->checks, 1);
    ASSERT_EQ(prompts.zgetPrompts().size(), 1u);
    EXPECT_EQ(prompts.zgetPrompts()[0].message, "No label Zone");
    EXPECT_EQ(output->ZgetLabel(), "");
    EXPECT_EQ(container.zchild(1) != nullptr, true);
    // Child 1 is read back as a connectivity component so its inputs can be inspected.
    auto* b = dynamic_cast<ZConnectivityComponent*>(container.zchild(1));
    EXPECT_EQ(b->ZgetInputPoint(0)->ZgetLabel(), "");
    EXPECT_EQ(b->ZgetInputPoint(1)->ZgetLabel(), "");

    // Without the refusing destination the label reaches every input the output feeds.
    output->ZdeleteOutputLink(output->ZgetOutputLinks()[2]);
    // With only component 2 left as a destination, the edit succeeds and both of its linked inputs
    // get the label.
    EXPECT_TRUE(output->ZeditLabel(1, "Zone", true));
    EXPECT_EQ(b->ZgetInputPoint(0)->ZgetLabel(), "Zone");
    EXPECT_EQ(b->ZgetInputPoint(1)->ZgetLabel(), "Zone");
}
