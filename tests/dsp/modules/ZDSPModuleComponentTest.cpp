/*
 * Tests ZDSPModuleComponent by registering small XML module definitions in the DSP definition
 * library and building modules from them through the object factory. The tests cover XML round
 * trips and cloning, I/O buffer ids drawn from pools installed by ZCurrentIOBufferPools, point
 * labels, compile-time counters, property rows per definition, and band-count edits that notify
 * listeners. Definitions must be in the library before any module is created, so every helper that
 * creates a module registers them first. The helpers at the top do all object creation and XML
 * handling, and the tests only assert on what those helpers return.
 */
#include "compile/CompilableTestSupport.h"
#include "DSPTestSupport.h"
#include "ModelTestSupport.h"

#include "definitions/ZDefinitionLibraryManager.h"
#include "definitions/dsp/ZDSPModuleDefinition.h"
#include "addressing/properties/ZObjectPropertyTable.h"
#include "dsp/ZModuleComponentListener.h"
#include "dsp/compile/ZCompilableIO.h"
#include "dsp/modules/ZDSPCompilableComponent.h"
#include "dsp/modules/ZDSPComponentEditingAttributes.h"
#include "dsp/records/ZCurrentIOBufferPools.h"
#include "dsp/records/ZUniqueQuentaAudioIOBufferID.h"
#include "dsp/records/ZUniqueQuentaLogicIOBufferID.h"
#include "support/ZLogCapture.h"

#include <gtest/gtest.h>

namespace
{
// Two ids of the real DSP module rows, defined here by test definitions: 5 a signal source with
// one input and one output per group, 7 a multi-frequency module (choices 4 and 8).
const char* const definitions[] = {
    "<DEFINITION ID=\"5\" NAME=\"TestSource\" IS_SIGNAL_SOURCE=\"TRUE\">"
    "<IO G_1_T_0_IN=\"1\" G_2_T_0_OUT=\"1\"/>"
    "<DSP_PARAMETER ID=\"0\" NAME=\"Level\" VT=\"0\" DEFAULT=\"1\" DUPLICATE_POLICY=\"MODULE\"/>"
    "</DEFINITION>",
    "<DEFINITION ID=\"7\" NAME=\"TestEQ\" IS_MULTI_FREQUENCY=\"TRUE\" IS_SIGNAL_OUTPUT=\"TRUE\">"
    "<IO G_0_T_0_IN=\"1\" G_0_T_0_OUT=\"1\"/>"
    "<DSP_FREQUENCY FRQ_4=\"TRUE\" FRQ_8=\"TRUE\"/>"
    "<DSP_PARAMETER ID=\"0\" NAME=\"Level\" VT=\"0\" DEFAULT=\"1\" DUPLICATE_POLICY=\"MODULE\"/>"
    "</DEFINITION>",
};

// Runs zregisterCompilableTestRows on every call, but loads the definitions only once, through a
// function-local static whose lambda runs on first use. Each definition's id comes from its own
// XML. Any entry with that id is removed before the new one is added, so the test version replaces
// a definition already in the library instead of sitting beside it.
void defineModules()
{
    zregisterCompilableTestRows();
    static const bool defined = []
    {
        auto* library =
            ZDefinitionLibraryManager::zgetInstance().zgetLibrary(ZDefinitionLibraryManager::dspLibraryKind);
        for (const char* text : definitions)
        {
            auto element = juce::parseXML(juce::String(text));
            auto* definition = new ZDSPModuleDefinition();
            const int id = definition->ZloadXML(element.get());
            library->ZremoveDefinitionByID(id);
            library->zaddDefinition(definition);
        }
        return true;
    }();
    // Only marks the static as used. The one-time work happened in its initialiser.
    juce::ignoreUnused(defined);
}

// Calls defineModules first because ZcreateObject builds the module from its library definition.
// If the factory returns an object that is not a ZDSPCompilableComponent, that object is deleted
// and an empty pointer is returned, so callers check for null rather than owning a stray object.
std::unique_ptr<ZDSPCompilableComponent> makeModule(int objectID, ZBaseObject* parent = nullptr)
{
    defineModules();
    auto* object = ZBaseObject::ZcreateObject(objectID, parent);
    auto* module = dynamic_cast<ZDSPCompilableComponent*>(object);
    if (module == nullptr)
        delete object;
    return std::unique_ptr<ZDSPCompilableComponent>(module);
}

// Failure to save is recorded as a test failure, but the partial text is still returned so the
// caller's comparison also reports the difference.
juce::String save(ZDSPModuleComponent& module)
{
    juce::MemoryOutputStream out;
    EXPECT_TRUE(module.ZsaveXML(out, true, nullptr, nullptr));
    return out.toString();
}

// The object id read from the element decides which module type is built. A null module is
// returned as-is after the failed expectation, so callers still need ASSERT_NE before using it.
std::unique_ptr<ZDSPCompilableComponent> load(const juce::String& text)
{
    auto element = juce::parseXML(text);
    auto module = makeModule(ZgetXMLObjectID(*element));
    EXPECT_NE(module, nullptr);
    if (module != nullptr)
        EXPECT_TRUE(module->ZloadXML(*element));
    return module;
}
} // namespace

TEST(ZDSPModuleComponent, GoldenModuleSavesAndLoadsIdentically)
{
    // The trailing whitespace is trimmed because the saved text is compared exactly against this
    // string at the end of the test.
    const auto golden = zreadDSPGoldenFile("dsp_module.xml").trimEnd();
    auto module = load(golden);
    ASSERT_NE(module, nullptr);
    EXPECT_FALSE(module->ZisValid());
    EXPECT_EQ(module->ZgetFrequencyCount(), 4);
    EXPECT_EQ(module->ZgetBandCount(), 4);
    EXPECT_EQ(module->ZgetCore(), 1);
    EXPECT_DOUBLE_EQ(module->ZgetMIPSPercentage(), 12.5);
    EXPECT_DOUBLE_EQ(module->ZgetMemoryPercentage(2), 2.25);
    auto* attributes = dynamic_cast<ZDSPComponentEditingAttributes*>(module->ZgetEditingAttributes());
    ASSERT_NE(attributes, nullptr);
    EXPECT_DOUBLE_EQ(attributes->ZgetGraphMin(), -20.0);
    EXPECT_DOUBLE_EQ(attributes->ZgetGraphMax(), 40.0);
    EXPECT_EQ(attributes->ZgetShowPhase(), 1);
    // Saving the module loaded from the golden file must reproduce that file byte for byte.
    EXPECT_EQ(save(*module), golden);

    // A valid module never writes INVALID; a short Memory list fills the rest with 0.
    module->ZsetValid(true);
    EXPECT_FALSE(save(*module).contains("INVALID"));
    // The Memory values are split on the space, tab and newline, so index 0 holds 3 and index 1
    // holds 4. With no INVALID attribute, the module loads as valid.
    auto shortList = load("<COMPONENT DEF_ID=\"7\" Memory=\" 3\t4\n\"></COMPONENT>");
    EXPECT_DOUBLE_EQ(shortList->ZgetMemoryPercentage(1), 4.0);
    EXPECT_DOUBLE_EQ(shortList->ZgetMemoryPercentage(2), 0.0);
    EXPECT_TRUE(shortList->ZisValid());
}

TEST(ZDSPModuleComponent, InitialisationAndClone)
{
    auto eq = makeModule(7);
    ASSERT_NE(eq, nullptr);
    EXPECT_EQ(eq->ZgetFrequencyCount(), 4); // the first allowed count
    EXPECT_EQ(eq->ZgetDefinitionName(), "TestEQ");
    EXPECT_TRUE(eq->ZisSignalOutput());
    EXPECT_FALSE(eq->ZisSignalSource());
    EXPECT_EQ(eq->ZgetSignalSourceState(), 0);
    // Parameter 4 of the multi-frequency definition reports processor type 2, while parameter 1
    // reports 0.
    EXPECT_EQ(eq->ZgetParameterProcessorType(4), 2);
    EXPECT_EQ(eq->ZgetParameterProcessorType(1), 0);

    auto source = makeModule(5);
    EXPECT_TRUE(source->ZisSignalSource());
    EXPECT_EQ(source->ZgetSignalSourceState(), 1);
    // Definition 5 has no DSP_FREQUENCY element, so it starts with zero frequencies.
    EXPECT_EQ(source->ZgetFrequencyCount(), 0);

    eq->ZsetValid(false);
    eq->ZsetCore(2);
    // Memory index 6 is the last of the seven values, 1.5, which the clone check below reads back.
    eq->ZsetResourceFigures(10, {1, 2, 3, 4, 5, 6, 7}, 3.5, {0.5, 0, 0, 0, 0, 0, 1.5});
    auto target = makeModule(7);
    eq->ZobjectClone(target.get(), 0);
    EXPECT_FALSE(target->ZisValid());
    EXPECT_EQ(target->ZgetCore(), 2);
    EXPECT_DOUBLE_EQ(target->ZgetMIPSPercentage(), 3.5);
    EXPECT_DOUBLE_EQ(target->ZgetMemoryPercentage(6), 1.5);
    EXPECT_EQ(target->ZgetMIPSNeed(), 0u); // counts are the compile's, not copied

    // The capture collects log messages only while it exists, so it is created just before the
    // clone into a mismatched type.
    ZLogCapture log;
    ZDSPComponentEditingAttributes other;
    eq->ZobjectClone(&other, 0);
    EXPECT_TRUE(log.zmessages().contains("ZDSPModuleComponent::ZobjectClone: Invalid object type!"));

    // The editing attributes are made on first use with their own id.
    auto* attributes = eq->ZobtainEditingAttributes();
    ASSERT_NE(dynamic_cast<ZDSPComponentEditingAttributes*>(attributes), nullptr);
    // The second call returns the same object instead of making another.
    EXPECT_EQ(eq->ZobtainEditingAttributes(), attributes);
}

TEST(ZDSPModuleComponent, BufferGettersPerPointType)
{
    auto module = makeModule(5);
    ZUniqueQuentaAudioIOBufferID audio(100);
    ZUniqueQuentaLogicIOBufferID logic(200);
    // The guard makes these two pools current, and the module's buffer getters draw from them: the
    // audio pool has empty input 100, empty output 101 and general ids from 102, and the logic
    // pool is laid out the same way from 200.
    ZCurrentIOBufferPools pools(audio, logic);
    juce::uint16 highestAudio = 0, highestLogic = 0;
    struct Case
    {
        int pointType;
        juce::uint16 next, emptyIn, emptyOut;
    };
    // Point type 0 uses the audio pool, and types 1 and 6 both use the logic pool. The getter for
    // the next id runs first in each case, so type 1 takes 202 and type 6 takes 203, while both
    // report the same empty ids 200 and 201.
    for (const auto& c : std::vector<Case>{{0, 102, 100, 101}, {1, 202, 200, 201}, {6, 203, 200, 201}})
    {
        SCOPED_TRACE(c.pointType);
        EXPECT_EQ(module->ZgetNextIOBuffer(c.pointType, highestAudio, highestLogic), c.next);
        EXPECT_EQ(module->ZgetEmptyInputIOBuffer(c.pointType, highestAudio, highestLogic), c.emptyIn);
        EXPECT_EQ(module->ZgetEmptyOutputIOBuffer(c.pointType, highestAudio, highestLogic), c.emptyOut);
    }
    // The getters raise the two highest-id arguments to the largest id they handed out: 102 for
    // audio and 203 for logic.
    EXPECT_EQ(highestAudio, 102);
    EXPECT_EQ(highestLogic, 203);
    module->ZreleaseIOBuffer(0, 102);
    // The released id is the lowest free one, so it is handed out again.
    EXPECT_EQ(module->ZgetNextIOBuffer(0, highestAudio, highestLogic), 102);

    // Each unsupported point type returns 0 and logs one line that names the refusing getter.
    const std::vector<std::pair<std::function<void()>, const char*>> refusals = {
        {[&] { EXPECT_EQ(module->ZgetNextIOBuffer(17, highestAudio, highestLogic), 0); },
         "ZDSPModuleComponent::ZgetNextIOBuffer: Invalid point type!"},
        {[&] { EXPECT_EQ(module->ZgetEmptyInputIOBuffer(2, highestAudio, highestLogic), 0); },
         "ZDSPModuleComponent::ZgetEmptyInputIOBuffer: Invalid point type!"},
        {[&] { EXPECT_EQ(module->ZgetEmptyOutputIOBuffer(3, highestAudio, highestLogic), 0); },
         "ZDSPModuleComponent::ZgetEmptyOutputIOBuffer: Invalid point type!"},
        {[&] { module->ZreleaseIOBuffer(18, 5); }, "ZDSPModuleComponent::ZreleaseIOBuffer: Invalid point type!"},
    };
    for (const auto& [action, line] : refusals)
    {
        ZLogCapture log;
        action();
        EXPECT_TRUE(log.zmessages().contains(line)) << line;
    }
}

TEST(ZDSPModuleComponent, InputCardIdsAndPointLabels)
{
    // Only the ids listed here are accepted; the neighbouring values and ordinary ids below are
    // rejected.
    for (int id : {0xFFE3, 0xFFE5, 0xFFE7, 0xFFE9, 0xFFEB, 0xFFF1, 0xFFF3, 0xFFF5, 0xFFF7})
        EXPECT_TRUE(ZDSPModuleComponent::zisSpecialCardModuleID(id)) << id;
    for (int id : {0xFFE4, 0xFFF2, 0xFFF8, 5, 0})
        EXPECT_FALSE(ZDSPModuleComponent::zisSpecialCardModuleID(id)) << id;

    auto module = load("<COMPONENT DEF_ID=\"5\" NUM_IN=\"1\" NUM_OUT=\"1\"></COMPONENT>");
    // The counts from the XML only take effect once the points are rebuilt from the definition, so
    // the point getters are checked for null afterwards.
    ASSERT_TRUE(module->ZreConstructIOPointsFromDefinition());
    ASSERT_NE(module->ZgetInputPoint(0), nullptr);
    ASSERT_NE(module->ZgetOutputPoint(0), nullptr);
    module->ZsetInputPointLabel(0, "Mic");
    module->ZsetOutputPointLabel(0, "Out");
    module->ZsetOutputPointLabel(1, "None"); // beyond the points: nothing
    EXPECT_EQ(module->ZgetInputPoint(0)->ZgetLabel(), "Mic");
    EXPECT_EQ(module->ZgetOutputPoint(0)->ZgetLabel(), "Out");
    module->ZsetInputPointLabel(0, "   ");
    // A label of only spaces is stored as an empty label.
    EXPECT_EQ(module->ZgetInputPoint(0)->ZgetLabel(), "");
}

TEST(ZDSPModuleComponent, CompileInitialisationCounts)
{
    auto module = load("<COMPONENT DEF_ID=\"5\" NUM_IN=\"2\" NUM_OUT=\"3\"></COMPONENT>");
    ASSERT_TRUE(module->ZreConstructIOPointsFromDefinition());
    ASSERT_NE(module->ZgetCompilableOutput(2), nullptr);
    // The hop count and resource figures are set here so the test can show that compile
    // initialisation resets them.
    module->ZsetHopCount(4);
    module->ZsetResourceFigures(10, {}, 1.0, {});
    int modules = 2, points = 1;
    // The module counter goes up by one, from 2 to 3. The point counter goes up by 2 inputs plus 3
    // outputs plus 1 more, from 1 to 7.
    EXPECT_TRUE(module->ZcompileInitialization(modules, points));
    EXPECT_EQ(modules, 3);
    EXPECT_EQ(points, 1 + 2 + 3 + 1);
    EXPECT_EQ(module->ZgetHopCount(), -1);
    EXPECT_EQ(module->ZgetMIPSNeed(), 0u);
    // The last output's buffer id is reset to 0xFFFF, the same value the pool tests call none.
    EXPECT_EQ(module->ZgetCompilableOutput(2)->ZgetIOBuffer(), 0xFFFF);
}

namespace
{
// Records the value listeners' notices of a new number of frequencies.
class FrequencyListener : public ZModuleComponentListener
{
public:
    void ZcurrentValueUpdatedHandler(juce::uint32, bool) override {}
    // The counts are kept in the order they were reported, so the test can check both whether a
    // notice came and its value.
    void ZnumberOfFrequenciesChangedHandler(int frequencies) override { told.push_back(frequencies); }
    std::vector<int> told;
};

// Uses the same one-time register-and-replace pattern as defineModules, for two definitions that
// only the property-row tests need. It does not register the compilable test rows, so callers run
// defineModules as well.
void defineRowModules()
{
    static const bool defined = []
    {
        const char* const texts[] = {
            "<DEFINITION ID=\"66\" NAME=\"TestFIRC\" IS_MULTI_FREQUENCY=\"TRUE\" IS_USE_AUX=\"TRUE\">"
            "<IO G_1_T_0_IN=\"1\" G_2_T_0_OUT=\"1\"/><DSP_FREQUENCY FRQ_1=\"TRUE\" FRQ_2=\"TRUE\" FRQ_12=\"TRUE\"/>"
            "<DSP_PARAMETER ID=\"0\" NAME=\"Gain\" VT=\"0\" DEFAULT=\"0\" DUPLICATE_POLICY=\"CHANNEL\"/>"
            "<DSP_PARAMETER ID=\"6\" NAME=\"Coefficients\" VT=\"4\" DEFAULT=\"000000000000000000000000\" "
            "DUPLICATE_POLICY=\"MODULE\"/>"
            "</DEFINITION>",
            "<DEFINITION ID=\"151\" NAME=\"TestConfig\">"
            "<IO G_1_T_0_IN=\"1\" G_2_T_0_OUT=\"1\"/>"
            "<DSP_PARAMETER ID=\"0\" NAME=\"Gain\" VT=\"0\" DEFAULT=\"0\" DUPLICATE_POLICY=\"CHANNEL\"/>"
            "</DEFINITION>",
        };
        auto* library =
            ZDefinitionLibraryManager::zgetInstance().zgetLibrary(ZDefinitionLibraryManager::dspLibraryKind);
        for (const char* text : texts)
        {
            auto element = juce::parseXML(juce::String(text));
            auto* definition = new ZDSPModuleDefinition();
            const int id = definition->ZloadXML(element.get());
            library->ZremoveDefinitionByID(id);
            library->zaddDefinition(definition);
        }
        return true;
    }();
    juce::ignoreUnused(defined);
}
} // namespace

TEST(ZDSPModuleComponent, PropertyRowsPerDefinition)
{
    defineModules();
    defineRowModules();
    struct Case
    {
        int id;
        std::vector<int> rows;
        std::vector<int> absent;
    };
    const std::vector<Case> cases = {
        {7, {12, 60, 61, 62, 68}, {168, 180, 181, 182, 211}},
        {66, {180, 181, 182}, {12, 168, 211}},
        {151, {211}, {12, 168, 180}},
        {5, {60}, {12, 168, 180, 181, 182, 211}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.id);
        // Every case loads with one input, one output and CORE set to 2, so the only difference
        // between cases is the definition.
        auto module = load("<COMPONENT DEF_ID=\"" + juce::String(c.id) + "\" NUM_IN=\"1\" NUM_OUT=\"1\" CORE=\"2\"/>");
        ASSERT_NE(module, nullptr);
        module->ZreConstructIOPointsFromDefinition();
        ZObjectPropertyTable table;
        ASSERT_TRUE(module->ZgetObjectProperties(table, true, true));
        for (int row : c.rows)
            EXPECT_TRUE(table.ZhasValue(row)) << row;
        for (int row : c.absent)
            EXPECT_FALSE(table.ZhasValue(row)) << row;
        // Row 60 holds 3 with its flag set for each of the four definitions.
        EXPECT_EQ(static_cast<int>(table.ZgetProperty(60).ZgetValue()), 3);
        EXPECT_TRUE(table.ZgetProperty(60).ZgetFlag());
    }

    // Module 66: the frequency choices, editable only with both permissions; the block length in words.
    auto fir = load("<COMPONENT DEF_ID=\"66\" NUM_IN=\"1\" NUM_OUT=\"1\"/>");
    fir->ZreConstructIOPointsFromDefinition();
    ZObjectPropertyTable table;
    // The second flag is false here, unlike the editable table built below.
    fir->ZgetObjectProperties(table, true, false);
    // The choices are the definition's FRQ entries, 1, 2 and 12, in ascending order.
    EXPECT_EQ(table.ZgetProperty(180).ZgetChoiceValues(), juce::Array<int>({1, 2, 12}));
    EXPECT_TRUE(table.ZgetProperty(180).ZgetFlag());
    EXPECT_EQ(static_cast<int>(table.ZgetProperty(182).ZgetValue()), fir->ZgetDataBlockWordCount());
    EXPECT_GT(fir->ZgetDataBlockWordCount(), 0);
    ZObjectPropertyTable editable;
    fir->ZgetObjectProperties(editable, true, true);
    EXPECT_FALSE(editable.ZgetProperty(180).ZgetFlag());
}

TEST(ZDSPModuleComponent, BandCountEditRegeneratesAndTellsTheValueListeners)
{
    defineModules();
    defineRowModules();
    struct Case
    {
        int id, row;
        bool toldFrequencies;
    };
    for (const auto& c : std::vector<Case>{{66, 180, true}, {7, 12, false}})
    {
        SCOPED_TRACE(c.id);
        // Without output groups the aux count is the number of frequencies.
        auto module = load("<COMPONENT DEF_ID=\"" + juce::String(c.id) + "\" NUM_IN=\"1\" NUM_OUT=\"0\"/>");
        module->ZreConstructIOPointsFromDefinition();
        FrequencyListener listener;
        module->ZaddModuleComponentListener(&listener);
        ZObjectPropertyTable table;
        table.ZsetProperty(c.row, false, 2);
        // Definition 66 takes the count through row 180 and definition 7 through row 12. Both end
        // with two frequencies and two bands.
        ASSERT_TRUE(module->ZsetObjectProperty(c.row, table));
        EXPECT_EQ(module->ZgetFrequencyCount(), 2);
        EXPECT_EQ(module->ZgetBandCount(), 2);
        EXPECT_EQ(module->ZgetGeneratedAux(), 2);
        // Only the edit through row 180 notifies the listener. The row-12 edit changes the count
        // without any notice.
        EXPECT_EQ(listener.told, c.toldFrequencies ? std::vector<int>{2} : std::vector<int>{});
        // The listener is declared after the module, so it is destroyed first. Removing it here
        // keeps the module from holding a pointer to a listener that no longer exists.
        module->ZremoveModuleComponentListener(&listener);
    }
}
