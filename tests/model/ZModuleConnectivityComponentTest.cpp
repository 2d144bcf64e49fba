/*
 * Tests how a connectivity module builds its input and output points from a DSP catalogue entry,
 * and how it rebuilds them when its channel counts change. Each test first puts a catalogue entry
 * in place through defineModule, which also registers the factory rows once. It then adds a module
 * with addModule and changes the counts through the property-table path that setProperty wraps.
 * The checks follow points by object identity and by their links, so a wire must stay on the point
 * of its own group, channel, kind and number. Save, load and clone round trips must reproduce the
 * same text or counts.
 */
#include "ConnectivityTestSupport.h"

#include "addressing/properties/ZObjectPropertyTable.h"
#include "definitions/dsp/ZDSPModuleDefinition.h"
#include "definitions/ZDefinitionLibraryManager.h"
#include "model/ModelNameConstants.h"
#include "model/ZModuleConnectivityComponent.h"
#include "model/ZObjectFactory.h"
#include "support/ZLogCapture.h"

namespace
{
// Module ids of these tests; each gets its catalogue entry from the test that uses it.
constexpr int firstModuleID = 7100040;
// Used only by the per-type test; its factory row below creates TestPerTypeModule rather than
// TestModule.
constexpr int perTypeModuleID = 7100050;
// Has a factory row but is never given a catalogue entry, so a rebuild for this id finds no
// definition.
constexpr int noDefinitionModuleID = 7100051;

// A module reading and writing the DSP modules' point elements.
class TestModule : public ZModuleConnectivityComponent
{
public:
    // The base initialization runs before the point tags are set, so a subclass that overrides
    // this again must call this version first and set its own tags afterwards.
    void ZobjectInitialize() override
    {
        ZModuleConnectivityComponent::ZobjectInitialize();
        zsetPointTags(zDSPModulePointCodesIn, zDSPModulePointCodesOut, zDSPModulePointCodesInOut, 9);
    }
};

// A module with a free number of points per type, like the user-defined logic blocks.
class TestPerTypeModule : public TestModule
{
public:
    void ZobjectInitialize() override
    {
        TestModule::ZobjectInitialize();
        // Runs after TestModule's call, so these logic-block tags replace the DSP ones; with
        // per-type counts on, the per-type test shows the points then follow the counts given
        // through zsetCounts.
        zsetPointTags(zLogicBlockPointCodesIn, zLogicBlockPointCodesOut, zLogicBlockPointCodesInOut, 3);
        zsetPerTypeCounts(true);
    }
    // Exposes the protected per-kind count setter; the tests call
    // ZreConstructIOPointsFromDefinition afterwards to lay the points out.
    void zsetCounts(int kind, int inputs, int outputs) { zsetUserCounts(kind, inputs, outputs); }
};

void registerModules()
{
    // A function-local static runs its initializer once, so the many calls from helpers and tests
    // never add the factory rows twice.
    static const bool registered = []
    {
        zregisterConnectivityTestRows();
        // The first range ends at 7100049, so perTypeModuleID (7100050) is left free for its own
        // row below.
        zaddObjectFactoryRow({{firstModuleID, firstModuleID + 9}, {noDefinitionModuleID, noDefinitionModuleID}},
                             {"TestModule", zcreateObjectWithoutSource<TestModule>});
        zaddObjectFactoryRow({{perTypeModuleID, perTypeModuleID}},
                             {"TestPerTypeModule", zcreateObjectWithoutSource<TestPerTypeModule>});
        return true;
    }();
    juce::ignoreUnused(registered);
}

// Puts a DSP module entry read from the XML into the catalogue (replacing an earlier one of the id).
void defineModule(int id, const juce::String& ioAttributes, const juce::String& extra = {})
{
    registerModules();
    auto* library = ZDefinitionLibraryManager::zgetInstance().zgetLibrary(ZDefinitionLibraryManager::dspLibraryKind);
    // Removing first lets tests give the same id different layouts; firstModuleID + 1 is given
    // sideChainLayout by two tests.
    library->ZremoveDefinitionByID(id);
    // The XML is built by concatenation, so ioAttributes and extra must already be well-formed
    // attribute text with their quotes escaped.
    auto element = juce::parseXML("<DEFINITION ID=\"" + juce::String(id) + "\" NAME=\"TEST_MODULE_" + juce::String(id) +
                                  "\" DESC=\"Test module\"" + extra + "><IO " + ioAttributes + "/></DEFINITION>");
    auto* definition = new ZDSPModuleDefinition();
    // ASSERT_EQ returns only from this helper, not from the calling test, so a load failure shows
    // up as further failures in the test.
    ASSERT_EQ(definition->ZloadXML(element.get()), id);
    library->zaddDefinition(definition);
}

// A mixer: one "Mute All" logic input, per input channel an audio input and a control input, per
// output channel an audio output and a control input.
const juce::String mixerLayout = "G_0_T_1_IN=\"1\" G_0_T_1_IN_0=\"Mute All\" G_1_T_0_IN=\"1\" G_1_T_0_IN_0=\"In\" "
                                 "G_1_T_6_IN=\"1\" G_1_T_6_IN_0=\"Level\" G_2_T_0_OUT=\"1\" G_2_T_0_OUT_0=\"Out\" "
                                 "G_2_T_6_IN=\"1\" G_2_T_6_IN_0=\"Out Level\" IN_1_TO_64=\"TRUE\" OUT_1=\"TRUE\" "
                                 "OUT_2=\"TRUE\"";

// Per input channel an audio input; per output channel an audio side-chain input and an output:
// a position-only match would hand the side chain's wire to a new input channel.
const juce::String sideChainLayout = "G_1_T_0_IN=\"1\" G_1_T_0_IN_0=\"In\" G_2_T_0_IN=\"1\" "
                                     "G_2_T_0_IN_0=\"Side\" G_2_T_0_OUT=\"1\" G_2_T_0_OUT_0=\"Out\" "
                                     "IN_1_TO_64=\"TRUE\" OUT_1=\"TRUE\" OUT_2=\"TRUE\"";

TestModule* addModule(TestContainer& container, juce::uint16 compID, int objectID)
{
    registerModules();
    // Ownership leaves the unique_ptr because the module is handed to container.zadoptChild below.
    auto* module = zmakeTestObject<TestModule>(objectID, &container).release();
    // Set before any wiring, because ZcreateNewOutputLink names both ends by comp id (source 1 and
    // module 2 in the wiring tests).
    module->ZsetCompID(compID);
    // Builds the points from the catalogue entry, which defineModule must have put in place first.
    module->ZreConstructIOPointsFromDefinition();
    container.zadoptChild(module);
    return module;
}

// Goes the way the property sheet does: the value goes into a fresh table under its number and the
// object reads it back from there; the result tells whether the object took the change.
bool setProperty(ZBaseObject& object, int number, const juce::var& value)
{
    ZObjectPropertyTable table;
    table.ZsetProperty(number, false, value);
    return object.ZsetObjectProperty(number, table);
}

// Collects display labels in point order, so a comparison checks both the labels and the order the
// points were laid out in.
juce::StringArray inputLabels(ZConnectivityComponent& module)
{
    juce::StringArray labels;
    for (int i = 0; i < module.ZgetNumInputPoints(); ++i)
        labels.add(module.ZgetInputPoint(i)->ZgetDisplayLabel());
    return labels;
}
} // namespace

TEST(ZModuleConnectivityComponent, NewModulesTakeTheFirstChoicesAndLayTheirPointsOut)
{
    defineModule(firstModuleID, mixerLayout);
    TestContainer container;
    auto* mixer = addModule(container, 1, firstModuleID);
    EXPECT_EQ(mixer->ZgetNumInputs(), 1);
    EXPECT_EQ(mixer->ZgetNumOutputs(), 1);
    // With one channel the labels carry no number.
    EXPECT_EQ(inputLabels(*mixer), juce::StringArray({"Mute All", "In", "Level", "Out Level"}));
    // Mute All is the only group-0 input and comes before all channel points; the expected input
    // offset is 1.
    EXPECT_EQ(mixer->ZgetInputOffset(), 1);
    EXPECT_EQ(mixer->ZgetOutputOffset(), 0);
    EXPECT_TRUE(mixer->ZareChannelOffsetsApplied());

    // Property 10 is the input channel count here; going from 1 to 2 numbers the channel labels
    // and inserts In 2 and Level 2 before the group-2 point.
    EXPECT_TRUE(setProperty(*mixer, 10, 2));
    EXPECT_TRUE(mixer->ZisChanged());
    EXPECT_EQ(inputLabels(*mixer), juce::StringArray({"Mute All", "In 1", "Level 1", "In 2", "Level 2", "Out Level"}));
    // Index 5 is the last of six inputs: Mute All, In 1, Level 1, In 2, Level 2, Out Level.
    auto* side = mixer->ZgetInputPoint(5);
    EXPECT_EQ(side->ZgetPointGroup(), 2);
    EXPECT_EQ(side->ZgetPointKind(), 6);
    // Point 3 is In 2: its group instance is 1 and its stored index equals its position.
    EXPECT_EQ(mixer->ZgetInputPoint(3)->ZgetGroupInstance(), 1);
    EXPECT_EQ(mixer->ZgetInputPoint(3)->ZgetIndex(), 3);
    EXPECT_EQ(mixer->ZgetNumOutputPoints(), 1);
}

// When the channel counts change, every wire stays on the point of its own place (group,
// channel, kind, number); wires whose place is gone are removed and logged, never moved.
TEST(ZModuleConnectivityComponent, ChangingTheCountsKeepsEachWireOnItsOwnChannel)
{
    defineModule(firstModuleID + 1, sideChainLayout);
    TestContainer container;
    auto* source = zaddTestComponent(container, 1, ConnectivityTestIDs::dspModule);
    auto* module = addModule(container, 2, firstModuleID + 1);
    setProperty(*module, 10, 2);
    ASSERT_EQ(inputLabels(*module), juce::StringArray({"In 1", "In 2", "Side"}));

    // Source comp 1 point 0 goes to module comp 2 input 1, which is In 2.
    auto* toIn2 = source->ZgetOutputPoint(0)->ZcreateNewOutputLink(1, 0, 2, 1);
    auto* toSide = source->ZgetOutputPoint(1)->ZcreateNewOutputLink(1, 1, 2, 2);
    auto* sidePoint = module->ZgetInputPoint(2);
    // The user label marks the side point so the checks below can see that the same point object
    // survives both rebuilds.
    sidePoint->ZsetUserLabel("Ducking key");

    // A third input channel: the side chain's wire stays on the side chain, now at index 3.
    ZLogCapture quiet(2);
    // Three channels insert In 3 at index 2, moving the side point from 2 to 3 with its wire's
    // destination index; nothing may be logged.
    EXPECT_TRUE(setProperty(*module, 10, 3));
    EXPECT_TRUE(quiet.zmessages().isEmpty());
    ASSERT_EQ(inputLabels(*module), juce::StringArray({"In 1", "In 2", "In 3", "Ducking key"}));
    EXPECT_EQ(module->ZgetInputPoint(3), sidePoint);
    EXPECT_EQ(sidePoint->ZgetInputLink(), toSide);
    EXPECT_EQ(toSide->ZgetDestinationIndex(), 3);
    // The new In 3 takes the side chain's old index but gets no wire.
    EXPECT_FALSE(module->ZgetInputPoint(2)->ZisConnected());
    EXPECT_EQ(module->ZgetInputPoint(1)->ZgetInputLink(), toIn2);

    // Back to one channel: input 2 and its wire go (logged); the side chain keeps its wire.
    ZLogCapture log(2);
    // With one channel In 2 has no place, so its wire is removed and one log line names both of
    // its ends; the side chain's wire drops to index 1.
    EXPECT_TRUE(setProperty(*module, 10, 1));
    EXPECT_EQ(log.zmessages(), juce::StringArray("ZModuleConnectivityComponent::ZreConstructIOPointsFromDefinition: "
                                                 "Removing wire from component 1 point 0 to component 2 point 1: its "
                                                 "point no longer exists"));
    ASSERT_EQ(inputLabels(*module), juce::StringArray({"In", "Ducking key"}));
    EXPECT_EQ(sidePoint->ZgetInputLink(), toSide);
    EXPECT_EQ(toSide->ZgetDestinationIndex(), 1);
    // The removed wire is also gone from the source's output point.
    EXPECT_TRUE(source->ZgetOutputPoint(0)->ZgetOutputLinks().isEmpty());

    // Two output channels: the first output channel's points stay where their place is.
    EXPECT_TRUE(setProperty(*module, 11, 2));
    // Property 11 is the output channel count: the second output channel adds Side 2 after the
    // existing points, so the first side point stays at index 1.
    ASSERT_EQ(inputLabels(*module), juce::StringArray({"In", "Ducking key", "Side 2"}));
    EXPECT_EQ(module->ZgetInputPoint(1), sidePoint);
    EXPECT_EQ(module->ZgetNumOutputPoints(), 2);
}

TEST(ZModuleConnectivityComponent, RaisingTheInputCountMovesLaterGroupsWithTheirWires)
{
    defineModule(firstModuleID, mixerLayout);
    TestContainer container;
    auto* source = zaddTestComponent(container, 1, ConnectivityTestIDs::dspModule);
    auto* mixer = addModule(container, 2, firstModuleID);
    setProperty(*mixer, 10, 2);
    // Source point 0 is wired to mixer input 4, Level 2.
    auto* toLevel2 = source->ZgetOutputPoint(0)->ZcreateNewOutputLink(1, 0, 2, 4);
    auto* outLevel = mixer->ZgetInputPoint(5);
    auto* toOutLevel = source->ZgetOutputPoint(1)->ZcreateNewOutputLink(1, 1, 2, 5);
    ASSERT_NE(toOutLevel, nullptr);

    // A third channel inserts In 3 and Level 3 at 5 and 6, pushing Out Level from 5 to 7 together
    // with its wire.
    setProperty(*mixer, 10, 3);
    EXPECT_EQ(inputLabels(*mixer),
              juce::StringArray({"Mute All", "In 1", "Level 1", "In 2", "Level 2", "In 3", "Level 3", "Out Level"}));
    EXPECT_EQ(mixer->ZgetInputPoint(4)->ZgetInputLink(), toLevel2);
    EXPECT_EQ(mixer->ZgetInputPoint(7), outLevel);
    EXPECT_EQ(outLevel->ZgetInputLink(), toOutLevel);
    EXPECT_EQ(toOutLevel->ZgetDestinationIndex(), 7);
    // After the rebuild, every point's stored index must match its position.
    for (int i = 0; i < mixer->ZgetNumInputPoints(); ++i)
        EXPECT_EQ(mixer->ZgetInputPoint(i)->ZgetIndex(), i);
}

TEST(ZModuleConnectivityComponent, PointsOfFilesWithoutGroupsAreMatchedByPosition)
{
    // Written before points carried their group: read with the same counts, every point and wire stays.
    defineModule(firstModuleID + 1, sideChainLayout);
    registerModules();
    // The LA_IN entries carry no group, only an NU number; with NUM_IN 2 there are exactly three
    // inputs, so each entry falls on the point at its position: Kick on In 1, the unlabelled one
    // on In 2 and Key on Side.
    const juce::String text = "<COMPONENT DEF_ID=\"7100041\" COMP_ID=\"2\" NUM_IN=\"2\" NUM_OUT=\"1\">"
                              "<LA_IN DEF_ID=\"280000\" LBL=\"Kick\"/><LA_IN DEF_ID=\"280000\" NU=\"1\"/>"
                              "<LA_IN DEF_ID=\"280000\" NU=\"2\" LBL=\"Key\"/>"
                              "<LA_OUT DEF_ID=\"280000\" IO=\"1\"/></COMPONENT>";
    auto loaded = zloadElement(text);
    auto* module = dynamic_cast<TestModule*>(loaded.get());
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(inputLabels(*module), juce::StringArray({"Kick", "In 2", "Key"}));
    // Now the points know their places, so changing the counts keeps the key on the side chain.
    EXPECT_EQ(module->ZgetInputPoint(2)->ZgetPointGroup(), 2);
    setProperty(*module, 10, 3);
    EXPECT_EQ(inputLabels(*module), juce::StringArray({"Kick", "In 2", "In 3", "Key"}));
}

TEST(ZModuleConnectivityComponent, CountsAreWrittenOnlyWhenSetAndReadBack)
{
    defineModule(firstModuleID, mixerLayout);
    TestContainer container;
    auto* mixer = addModule(container, 1, firstModuleID);
    // A count of 0 leaves NUM_IN out of the file, while NUM_OUT is still written with the module's
    // 1.
    setProperty(*mixer, 10, 0);
    const auto text = zsaveElement(*mixer);
    EXPECT_FALSE(text.contains("NUM_IN="));
    EXPECT_TRUE(text.contains(" NUM_OUT=\"1\""));
    auto reread = zloadElement(text);
    auto* copy = dynamic_cast<TestModule*>(reread.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->ZgetNumInputs(), 0);
    // Saving the reloaded copy must give the same text, so a missing NUM_IN reads back as 0
    // inputs.
    EXPECT_EQ(zsaveElement(*copy), text);

    // The attribute writer must give up at the first stream write that fails rather than carry on
    // writing.
    zexpectStopsAtFirstRefusedWrite([&](juce::OutputStream& s)
                                    { return mixer->ZsaveXMLAttribute(s, nullptr, nullptr); });
}

TEST(ZModuleConnectivityComponent, PerTypeCountsLayOutSixKinds)
{
    defineModule(perTypeModuleID, "IN_1=\"TRUE\"");
    TestContainer container;
    registerModules();
    auto* block = zmakeTestObject<TestPerTypeModule>(perTypeModuleID, &container).release();
    block->ZsetCompID(1);
    container.zadoptChild(block);
    // Kind 17 gets 3 inputs and 1 output, kind 18 gets 1 input and 2 outputs: 4 input and 3 output
    // points in all.
    block->zsetCounts(17, 3, 1);
    block->zsetCounts(18, 1, 2);
    block->zsetCounts(4, 5, 5); // not a per-type kind: never laid out
    EXPECT_TRUE(block->ZreConstructIOPointsFromDefinition());
    EXPECT_EQ(block->ZgetNumInputPoints(), 4);
    EXPECT_EQ(block->ZgetNumOutputPoints(), 3);
    // Kind 17's three inputs come first, so index 3 is kind 18's one input; output 0 is kind 17's
    // one output.
    EXPECT_EQ(block->ZgetInputPoint(3)->ZgetPointKind(), 18);
    EXPECT_EQ(block->ZgetOutputPoint(0)->ZgetPointKind(), 17);

    const auto text = zsaveElement(*block);
    // The counts are saved as U_IN_ and U_OUT_ pairs for each laid-out kind, in kind order; kind 4
    // is not among them.
    EXPECT_TRUE(text.contains(" U_IN_17=\"3\" U_OUT_17=\"1\" U_IN_18=\"1\" U_OUT_18=\"2\""));
    EXPECT_FALSE(text.contains("U_IN_4"));
    auto reread = zloadElement(text);
    EXPECT_EQ(zsaveElement(*reread), text);

    ZObjectPropertyTable table;
    block->ZgetObjectProperties(table, true, true);
    // A per-type module offers no input count row on the sheet.
    EXPECT_FALSE(table.ZhasValue(10));

    // With every per-type count at zero no points are left, yet the rebuild still reports success.
    for (int kind : {17, 18})
        block->zsetCounts(kind, 0, 0);
    EXPECT_TRUE(block->ZreConstructIOPointsFromDefinition());
    EXPECT_EQ(block->ZgetNumInputPoints(), 0);
    EXPECT_EQ(block->ZgetNumOutputPoints(), 0);
}

TEST(ZModuleConnectivityComponent, WithoutADefinitionNothingChanges)
{
    registerModules();
    // No container and no catalogue entry: the rebuild returns false and logs one line.
    auto module = zmakeTestObject<TestModule>(noDefinitionModuleID);
    ZLogCapture log;
    EXPECT_FALSE(module->ZreConstructIOPointsFromDefinition());
    EXPECT_EQ(log.zmessages(), juce::StringArray("ZModuleConnectivityComponent::ZreConstructIOPointsFromDefinition: "
                                                 "no defintion found!"));
    ZObjectPropertyTable table;
    module->ZgetObjectProperties(table, true, true);
    // The input count row is still offered, but with no choices, since there is no definition to
    // take them from.
    EXPECT_FALSE(table.ZgetProperty(10).ZhasChoices());
    EXPECT_TRUE(table.ZhasValue(10));
}

TEST(ZModuleConnectivityComponent, TheSheetOffersTheDefinitionsChoices)
{
    defineModule(firstModuleID, mixerLayout);
    TestContainer container;
    auto* mixer = addModule(container, 1, firstModuleID);
    ZObjectPropertyTable table;
    mixer->ZgetObjectProperties(table, true, true);
    // IN_1_TO_64 gives 64 input choices; OUT_1 and OUT_2 give the texts 1 and 2, and a new module
    // shows 1.
    EXPECT_EQ(table.ZgetProperty(10).ZgetChoiceValues().size(), 64);
    EXPECT_EQ(table.ZgetProperty(11).ZgetChoiceTexts(), juce::StringArray({"1", "2"}));
    EXPECT_EQ(static_cast<int>(table.ZgetProperty(11).ZgetValue()), 1);
    // The flag is off while the module is editable and on after ZsetEditable(false), as checked
    // below.
    EXPECT_FALSE(table.ZgetProperty(10).ZgetFlag());

    mixer->ZsetEditable(false);
    ZObjectPropertyTable locked;
    mixer->ZgetObjectProperties(locked, true, true);
    EXPECT_TRUE(locked.ZgetProperty(10).ZgetFlag());
    // With editing off, the module refuses a write to property 12.
    EXPECT_FALSE(setProperty(*mixer, 12, 1));
}

TEST(ZModuleConnectivityComponent, AGroupZeroLessDefinitionStillSetsTheOffsets)
{
    // Only group 1 is defined and only two input channels are offered, so the module starts with 2
    // input points and nothing before them.
    defineModule(firstModuleID + 2, "G_1_T_0_IN=\"1\" IN_2=\"TRUE\"");
    TestContainer container;
    auto* module = addModule(container, 1, firstModuleID + 2);
    EXPECT_EQ(module->ZgetInputOffset(), 0);
    EXPECT_EQ(module->ZgetOutputOffset(), 0);
    EXPECT_TRUE(module->ZareChannelOffsetsApplied());
    EXPECT_EQ(module->ZgetNumInputPoints(), 2);
}

TEST(ZModuleConnectivityComponent, NoModuleHasMoreThan256PointsInASet)
{
    // Five inputs per channel over 64 channels would make 320 points; the rebuild stops at 256 and
    // logs once.
    defineModule(firstModuleID + 3, "G_1_T_0_IN=\"5\" IN_1_TO_64=\"TRUE\"");
    TestContainer container;
    auto* module = addModule(container, 1, firstModuleID + 3);
    ZLogCapture log(2);
    setProperty(*module, 10, 64);
    EXPECT_EQ(module->ZgetNumInputPoints(), 256);
    EXPECT_EQ(log.zmessages(), juce::StringArray("ZModuleConnectivityComponent::ZreConstructIOPointsFromDefinition: "
                                                 "More than 256 input points. Skipping the rest!"));
}

TEST(ZModuleConnectivityComponent, DantePointsAreNumberedSkippingOthers)
{
    // The kind-2 points at 0 and 2 are read as TestDantePoint; the kind-4 point between them does
    // not advance the numbering, so they get Dante channels 0 and 1.
    defineModule(firstModuleID + 4, "G_0_T_2_IN=\"1\" G_0_T_4_IN=\"1\" G_1_T_2_IN=\"1\" IN_1=\"TRUE\"");
    TestContainer container;
    auto* module = addModule(container, 1, firstModuleID + 4);
    ASSERT_EQ(module->ZgetNumInputPoints(), 3);
    EXPECT_EQ(dynamic_cast<TestDantePoint*>(module->ZgetInputPoint(0))->danteChannel, 0);
    EXPECT_EQ(dynamic_cast<TestDantePoint*>(module->ZgetInputPoint(2))->danteChannel, 1);
}

TEST(ZModuleConnectivityComponent, ACloneFollowsTheCopiedCounts)
{
    defineModule(firstModuleID, mixerLayout);
    TestContainer container;
    auto* mixer = addModule(container, 1, firstModuleID);
    setProperty(*mixer, 10, 4);
    mixer->ZgetInputPoint(2)->ZsetUserLabel("Vox");
    registerModules();
    auto copy = zmakeTestObject<TestModule>(firstModuleID);
    // The clone copies the input count of 4, rebuilds the copy's points to match and carries the
    // user label Vox over on point 2.
    mixer->ZobjectClone(copy.get(), 0);
    EXPECT_EQ(copy->ZgetNumInputs(), 4);
    EXPECT_EQ(copy->ZgetNumInputPoints(), mixer->ZgetNumInputPoints());
    EXPECT_EQ(copy->ZgetInputPoint(2)->ZgetLabel(), "Vox");

    auto notModule = zmakeTestObject<TestConnectivity>(ConnectivityTestIDs::dspModule);
    ZLogCapture log;
    // Cloning into an object that is not a module only logs the refusal.
    mixer->ZobjectClone(notModule.get(), 0);
    EXPECT_EQ(log.zmessages(), juce::StringArray("ZModuleConnectivityComponent::ZobjectClone: Invalid object type!"));
}

TEST(ZModuleConnectivityComponent, LabelsPropagateThroughModulesAndStopAfterARing)
{
    // A pass-through: input channel n feeds output channel n.
    defineModule(firstModuleID + 5, "G_1_T_0_IN=\"1\" G_1_T_0_OUT=\"1\" IN_1_TO_64=\"TRUE\"");
    // The same pass-through layout, but with SUPPORT_PROPAGATE off.
    defineModule(firstModuleID + 6,
                 "G_1_T_0_IN=\"1\" G_1_T_0_OUT=\"1\" IN_1_TO_64=\"TRUE\" SUPPORT_PROPAGATE=\"FALSE\"");
    TestContainer container;
    auto* x = addModule(container, 1, firstModuleID + 5);
    auto* y = addModule(container, 2, firstModuleID + 5);
    auto* z = addModule(container, 3, firstModuleID + 6);
    x->ZgetOutputPoint(0)->ZcreateNewOutputLink(1, 0, 2, 0);
    y->ZgetOutputPoint(0)->ZcreateNewOutputLink(2, 0, 3, 0);
    // The edit on x's output travels along the wire into y's input, through y to its output and
    // into z's input; z does not pass it on to its own output.
    EXPECT_TRUE(x->ZgetOutputPoint(0)->ZeditLabel(1, "Lectern", true));
    EXPECT_EQ(y->ZgetInputPoint(0)->ZgetLabel(), "Lectern");
    EXPECT_EQ(y->ZgetOutputPoint(0)->ZgetLabel(), "Lectern");
    EXPECT_EQ(z->ZgetInputPoint(0)->ZgetLabel(), "Lectern");
    EXPECT_EQ(z->ZgetOutputPoint(0)->ZgetLabel(), ""); // no propagation there

    // Close the ring: the request goes round once and stops.
    y->ZgetOutputPoint(0)->ZcreateNewOutputLink(2, 0, 1, 0);
    // With y's output wired back into x, the call must still return for the test to finish.
    EXPECT_TRUE(x->ZgetOutputPoint(0)->ZeditLabel(1, "Ring", true));
    EXPECT_EQ(x->ZgetInputPoint(0)->ZgetLabel(), "Ring");
    EXPECT_EQ(y->ZgetOutputPoint(0)->ZgetLabel(), "Ring");
}

TEST(ZModuleConnectivityComponent, AWiredModuleSavesLoadsAndSavesTheSame)
{
    defineModule(firstModuleID, mixerLayout);
    registerModules();
    auto document = zmakeTestObject<TestContainer>(ModelTestIDs::container);
    auto* source = zaddTestComponent(*document, 1, ConnectivityTestIDs::dspModule);
    auto* mixer = addModule(*document, 2, firstModuleID);
    setProperty(*mixer, 10, 3);
    setProperty(*mixer, 11, 2);
    // Source point 0 goes to mixer input 3 (In 2 of three channels), and mixer output 1 goes back
    // to the source's input 1.
    source->ZgetOutputPoint(0)->ZcreateNewOutputLink(1, 0, 2, 3);
    mixer->ZgetOutputPoint(1)->ZcreateNewOutputLink(2, 1, 1, 1);
    mixer->ZgetInputPoint(5)->ZsetUserLabel("Band");

    const auto first = zsaveElement(*document, "DOCUMENT");
    EXPECT_TRUE(first.contains(" NUM_IN=\"3\" NUM_OUT=\"2\""));
    auto loaded = zloadElement(first);
    auto* copy = dynamic_cast<TestContainer*>(loaded.get());
    ASSERT_NE(copy, nullptr);
    // zreconnectAll must succeed before the saved text can match and before the link on input 3 is
    // checked.
    EXPECT_TRUE(zreconnectAll(*copy));
    EXPECT_EQ(zsaveElement(*copy, "DOCUMENT"), first);
    auto* reread = dynamic_cast<TestModule*>(copy->zchild(1));
    ASSERT_NE(reread, nullptr);
    EXPECT_NE(reread->ZgetInputPoint(3)->ZgetInputLink(), nullptr);
    EXPECT_EQ(reread->ZgetInputPoint(5)->ZgetLabel(), "Band");
}
