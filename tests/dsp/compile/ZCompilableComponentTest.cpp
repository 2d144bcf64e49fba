/*
 * Checks a compilable module's XML saving and loading, its preset store, the shared parameter copy
 * buffer, cloning, the feedback path check and parameter queries. Modules come from the test
 * factory, and XML is read back through the object id of the parsed element, so a loaded module
 * has the type that was saved. Preset ids of 200 and over are refused; 1000 names the
 * current-value set, and so does 70 when read for a module of DSP type 0. Listeners hear changes
 * newest first, and the parent is marked changed with them.
 */
#include "CompilableTestSupport.h"
#include "ConnectivityTestSupport.h"
#include "DSPTestSupport.h"
#include "support/ZLogCapture.h"

#include "dsp/values/ZModuleParamCopyBuffer.h"
#include "dsp/values/ZModulePreset.h"
#include "model/ZComponentEditingAttributes.h"

#include <gtest/gtest.h>

namespace
{
// Packs module type, channel, aux and parameter, each cut to one byte, into a value key.
juce::int32 key(int moduleType, int channel, int aux, int parameter)
{
    return ZKorvelModuleValue::zpackKey((juce::uint8)moduleType, (juce::uint8)channel, (juce::uint8)aux,
                                        (juce::uint8)parameter);
}

// ZsaveXML writes from just after the tag name, with its attributes and any content, so the helper
// adds the opening and the closing tag around it. withDependents decides whether presets and other
// content follow the base element.
juce::String saveModule(ZCompilableComponent& module, bool withDependents = true)
{
    juce::MemoryOutputStream out;
    out << "\n<COMPONENT";
    EXPECT_TRUE(module.ZsaveXML(out, withDependents, nullptr, nullptr));
    out << "\n</COMPONENT>";
    return out.toUTF8();
}

// Parses the text, makes a module of the type the element's object id names and loads it. The
// module is returned even when loading fails as expected, so callers can inspect what was kept;
// null comes back only for unparsable text or an id the factory does not make.
std::unique_ptr<TestCompilableModule> loadModule(const juce::String& text, bool expectSuccess = true)
{
    auto element = zparseTestXml(text);
    if (element == nullptr)
        return nullptr;
    auto module = zmakeTestModule(ZgetXMLObjectID(*element));
    if (module == nullptr)
        return nullptr;
    // A load whose result differs from expectSuccess fails the test and prints the input text.
    EXPECT_EQ(module->ZloadXML(*element), expectSuccess) << text;
    return module;
}

juce::var current(const ZCompilableComponent& module, juce::int32 k)
{
    juce::var v;
    EXPECT_TRUE(module.ZgetCurrentValue(k, v)) << juce::String::toHexString(k);
    return v;
}

// A two-input module element with the given attributes and children, so a loaded module generates
// two channels.
juce::String moduleText(const juce::String& attributes, const juce::String& children)
{
    return "<COMPONENT DEF_ID=\"7200001\" NUM_IN=\"2\" " + attributes + ">" + children + "</COMPONENT>";
}
} // namespace

// Written by hand from the element layouts: current values, presets 0 and 5 and the editing
// attributes after the base element; saved, read and saved again gives the same bytes.
TEST(ZCompilableComponent, GoldenModuleRoundTrip)
{
    // The name holds an ampersand, which the XML must carry escaped, so the byte comparison covers
    // escaping too.
    auto module = zmakeBuiltTestModule(1, 0, 0, CompilableTestIDs::goldenModule);
    ASSERT_NE(module, nullptr);
    module->ZsetCompID(4);
    module->ZsetName("Golden & co");
    module->ZsetDSPType(1);
    ASSERT_TRUE(module->ZsetCurrentValue(key(0, 255, 0, 0), 7));
    // Preset 0 gets a copy of the current values, including the 7 just set.
    ASSERT_TRUE(module->ZsetCurrentValueToPreset(0));
    ASSERT_TRUE(module->ZsetPresetValueByParameter(5, 0, 255, 0, 0, -3));
    auto* attributes = dynamic_cast<ZComponentEditingAttributes*>(module->ZobtainEditingAttributes());
    ASSERT_NE(attributes, nullptr);
    attributes->ZsetPosition(3, 4);

    // Saving must match the file byte for byte, and so must saving what was loaded from it.
    const auto golden = zreadDSPGoldenFile("compilable_module.xml");
    EXPECT_EQ(saveModule(*module), golden);

    auto loaded = loadModule(golden);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->ZgetDSPType(), 1);
    EXPECT_TRUE(loaded->ZhasPreset(5));
    EXPECT_EQ(loaded->ZgetGeneratedChannels(), 1);
    EXPECT_EQ(loaded->ZgetGeneratedAux(), 1);
    // The golden module defines three parameters.
    EXPECT_EQ(loaded->ZgetGeneratedParameterCount(), 3);
    EXPECT_EQ(saveModule(*loaded), golden);

    // Without the content flag only the base element is written.
    EXPECT_FALSE(saveModule(*module, false).contains("<PRESET"));
}

TEST(ZCompilableComponent, ReadingPresetsByID)
{
    struct Case
    {
        const char* name;
        int dspType;
        const char* presets;
        int currentFive; // the current value of parameter 0, -1 when generated
        juce::Array<int> presetNumbers;
    };
    // DSP type decides what preset id 70 means: with type 0 it is read as the current values, with
    // type 1 as an ordinary preset.
    const Case cases[] = {
        {"older layout: 70 is the current values",
         0,
         "<PRESET ID=\"70\"><DSP_V C=\"255\" P=\"0\" V=\"9\"/></PRESET>",
         9,
         {}},
        {"newer layout: 70 is a preset", 1, "<PRESET ID=\"70\"><DSP_V C=\"255\" P=\"0\" V=\"9\"/></PRESET>", -1, {70}},
        {"1000 is the current values", 1, "<PRESET ID=\"1000\"><DSP_V C=\"255\" P=\"0\" V=\"8\"/></PRESET>", 8, {}},
        {"a second preset 5 replaces the first",
         1,
         "<PRESET ID=\"5\"><DSP_V P=\"1\" V=\"1\"/></PRESET><PRESET ID=\"5\"><DSP_V P=\"2\" V=\"2\"/></PRESET>",
         -1,
         {5}},
        {"no presets: generated", 1, "", -1, {}},
    };
    for (const auto& c : cases)
    {
        auto module = loadModule(moduleText("DSP_TYPE=\"" + juce::String(c.dspType) + "\"", c.presets));
        ASSERT_NE(module, nullptr) << c.name;
        ASSERT_NE(module->ZgetCurrentValues(), nullptr) << c.name;
        EXPECT_EQ(module->ZgetCurrentValues()->ZgetPresetID(), 1000) << c.name;
        // A case with -1 expects the generated default, 5.
        EXPECT_EQ(current(*module, key(0, 255, 0, 0)), juce::var(c.currentFive < 0 ? 5 : c.currentFive)) << c.name;
        // Every id below 200 is checked, so a stray preset fails the case as well as a missing
        // one.
        for (int n = 0; n < 200; ++n)
            EXPECT_EQ(module->ZhasPreset(n), c.presetNumbers.contains(n)) << c.name << " preset " << n;
        EXPECT_EQ(module->ZgetGeneratedChannels(), 2) << c.name;
    }
    // The duplicate case again: the second preset 5, with its value on parameter 2, replaced the
    // first, with parameter 1, instead of being merged into it.
    auto replaced = loadModule(moduleText("DSP_TYPE=\"1\"", cases[3].presets));
    EXPECT_TRUE(replaced->ZpresetHasValue(5, 2));
    EXPECT_FALSE(replaced->ZpresetHasValue(5, 1));
}

TEST(ZCompilableComponent, ReadingRefusesAnIDOutOfRange)
{
    ZLogCapture log;
    // 200 lies outside the accepted preset range, so the load fails and logs the id.
    auto module = loadModule(moduleText("DSP_TYPE=\"1\"", "<PRESET ID=\"200\"/>"), false);
    ASSERT_NE(module, nullptr);
    EXPECT_TRUE(log.zmessages().contains("ZCompilableComponent->ZloadXML: Invalid Preset id:200"));
}

TEST(ZCompilableComponent, ReadingEditingAttributesThroughTheFactory)
{
    auto module =
        loadModule(moduleText("", "<EDIT_ATTR DEF_ID=\"231000\" X=\"1\"/><EDIT_ATTR DEF_ID=\"231000\" X=\"2\"/>"));
    ASSERT_NE(module, nullptr);
    auto* attributes = dynamic_cast<ZComponentEditingAttributes*>(module->ZgetEditingAttributes());
    ASSERT_NE(attributes, nullptr);
    EXPECT_EQ(attributes->ZgetX(), 2);

    ZLogCapture log;
    // Without DEF_ID the factory makes no attributes; the load fails and the module keeps none.
    auto refused = loadModule(moduleText("", "<EDIT_ATTR X=\"1\"/>"), false);
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->ZgetEditingAttributes(), nullptr);
    EXPECT_TRUE(log.zmessages().contains("ZCompilableComponent->ZloadXML: Error loading Editing Attriubte!"));
}

TEST(ZCompilableComponent, ReadingValuesKeepsTheFirstOfAnAddressAndTheLongForm)
{
    ZLogCapture log;
    // Three values in preset 3: a short form for channel 0, parameter 6; a long form naming the
    // definition and PARAM_ID 6, which resolves to the same address; and a long form with MOD_TYPE
    // 1 and parameter 5.
    auto module = loadModule(moduleText("DSP_TYPE=\"1\"", "<PRESET ID=\"3\"><DSP_V P=\"6\" V=\"4\"/>"
                                                          "<DSP_V MOD_DEF_NAME=\"TestModule\" PARAM_ID=\"6\" V=\"5\"/>"
                                                          "<DSP_V MOD_DEF_NAME=\"TestModule\" MOD_TYPE=\"1\" "
                                                          "PARAM_ID=\"5\" MT=\"0\" V=\"6\"/></PRESET>"));
    ASSERT_NE(module, nullptr);
    auto* preset = module->ZgetPreset(3);
    ASSERT_NE(preset, nullptr);
    juce::var v;
    EXPECT_TRUE(preset->ZgetValue(key(0, 0, 0, 6), v));
    // The first value at an address is kept; the second is refused with a log line.
    EXPECT_EQ(v, juce::var(4));
    EXPECT_TRUE(preset->ZhasValue(key(1, 0, 0, 5)));
    EXPECT_TRUE(log.zmessages().contains("ZModulePreset::ZaddValue: Error adding DSP value to preset"));
}

// The preset operations of the module, each case from a module with current values and presets 1
// (two values) and 2 (empty), then checked.
TEST(ZCompilableComponent, PresetOperations)
{
    // Each case runs one operation on a fresh module, then checks its result, which preset ids
    // below 200 exist, and either the exact log lines or that nothing was logged.
    struct Case
    {
        const char* name;
        std::function<bool(TestCompilableModule&)> run;
        bool result;
        juce::Array<int> presetsAfter;
        const char* log;
    };
    // Addresses of the two values in preset 1: channel 0's mute and the module-wide level.
    const juce::int32 mute0 = key(0, 0, 0, 1);
    const juce::int32 level = key(0, 255, 0, 0);
    // Rules the table sets down: ids of 200 and over are refused, with a log line only where a
    // preset would be created; removing the last value of a preset deletes it; copying from an
    // empty, absent or invalid source deletes the destination and still answers true; storing an
    // unknown key creates no preset.
    const Case cases[] = {
        {"create 7",
         [](auto& m)
         {
             m.zcreateEmptyPreset(7);
             return m.ZhasPreset(7);
         },
         true,
         {1, 2, 7},
         nullptr},
        {"create 200",
         [](auto& m)
         {
             m.zcreateEmptyPreset(200);
             return m.ZhasPreset(200);
         },
         false,
         {1, 2},
         "ZCompilableComponent::zcreateEmptyPreset: Invalid Preset ID:200"},
        {"create replaces 1",
         [](auto& m)
         {
             // Creating an id that already exists replaces that preset with an empty one.
             m.zcreateEmptyPreset(1);
             return m.ZgetPreset(1)->ZisEmpty();
         },
         true,
         {1, 2},
         nullptr},
        {"delete 1", [](auto& m) { return m.ZdeletePreset(1); }, true, {2}, nullptr},
        {"delete absent 9", [](auto& m) { return m.ZdeletePreset(9); }, false, {1, 2}, nullptr},
        {"delete 250", [](auto& m) { return m.ZdeletePreset(250); }, false, {1, 2}, nullptr},
        {"remove 1",
         [](auto& m)
         {
             // ZremovePreset answers nothing, so the case reports whether preset 1 is gone.
             m.ZremovePreset(1);
             return !m.ZhasPreset(1);
         },
         true,
         {2},
         nullptr},
        {"has -1", [](auto& m) { return m.ZhasPreset(-1); }, false, {1, 2}, nullptr},
        {"has value", [&](auto& m) { return m.ZpresetHasValue(1, mute0); }, true, {1, 2}, nullptr},
        {"remove one of two values", [&](auto& m) { return m.ZremovePresetValue(1, mute0); }, true, {1, 2}, nullptr},
        {"remove the last value deletes the preset",
         [&](auto& m) { return m.ZremovePresetValue(1, mute0) && m.ZremovePresetValue(1, level); },
         true,
         {2},
         nullptr},
        {"remove an absent value", [&](auto& m) { return m.ZremovePresetValue(2, mute0); }, false, {1, 2}, nullptr},
        {"store a current value",
         [&](auto& m) { return m.ZstoreCurrentValueInPreset(9, level); },
         true,
         {1, 2, 9},
         nullptr},
        {"store an absent key",
         [](auto& m) { return m.ZstoreCurrentValueInPreset(9, 0x7f7f7f7f); },
         false,
         {1, 2},
         nullptr},
        {"store into 200",
         [&](auto& m) { return m.ZstoreCurrentValueInPreset(200, level); },
         false,
         {1, 2},
         "ZCompilableComponent::zcreateEmptyPreset: Invalid Preset ID:200"},
        {"set by parameter",
         [](auto& m) { return m.ZsetPresetValueByParameter(11, 0, 255, 0, 0, 2); },
         true,
         {1, 2, 11},
         nullptr},
        {"set by parameter into 200",
         [](auto& m) { return m.ZsetPresetValueByParameter(200, 0, 255, 0, 0, 2); },
         false,
         {1, 2},
         "ZCompilableComponent::zcreateEmptyPreset: Invalid Preset ID:200"},
        {"copy 1 to 3",
         [](auto& m) { return m.ZcopyPreset(1, 3) && m.ZgetPreset(3)->ZgetNumValues() == 2; },
         true,
         {1, 2, 3},
         nullptr},
        {"copy to 200", [](auto& m) { return m.ZcopyPreset(1, 200); }, false, {1, 2}, nullptr},
        {"copy empty 2 deletes 1", [](auto& m) { return m.ZcopyPreset(2, 1); }, true, {2}, nullptr},
        {"copy absent 9 deletes 2", [](auto& m) { return m.ZcopyPreset(9, 2); }, true, {1}, nullptr},
        {"copy invalid 300 deletes 1", [](auto& m) { return m.ZcopyPreset(300, 1); }, true, {2}, nullptr},
        {"current values to 4",
         [](auto& m) {
             // Preset 4 must hold as many values as the current set.
             return m.ZsetCurrentValueToPreset(4) &&
                    m.ZgetPreset(4)->ZgetNumValues() == m.ZgetCurrentValues()->ZgetNumValues();
         },
         true,
         {1, 2, 4},
         nullptr},
        {"current values to 200",
         [](auto& m) { return m.ZsetCurrentValueToPreset(200); },
         false,
         {1, 2},
         "ZCompilableComponent::ZsetCurrentValueToPreset: Error copying Preset ID:200"},
        {"current values missing",
         [](auto& m)
         {
             // With the current set deleted there is nothing to copy, so no preset 4 is made.
             m.ZdeleteCurrentValueList();
             return m.ZsetCurrentValueToPreset(4);
         },
         false,
         {1, 2},
         "ZCompilableComponent::ZsetCurrentValueToPreset: Current value does not exists!"},
    };

    for (const auto& c : cases)
    {
        // Setup: preset 1 with mute false and level 4, and an empty preset 2.
        auto module = zmakeBuiltTestModule(2, 0, 0);
        ASSERT_NE(module, nullptr);
        ASSERT_TRUE(module->ZsetPresetValueByParameter(1, 0, 0, 0, 1, false));
        ASSERT_TRUE(module->ZsetPresetValueByParameter(1, 0, 255, 0, 0, 4));
        module->zcreateEmptyPreset(2);

        // The capture starts after setup, so only the operation's own lines are compared.
        ZLogCapture log;
        EXPECT_EQ(c.run(*module), c.result) << c.name;
        for (int n = 0; n < 200; ++n)
            EXPECT_EQ(module->ZhasPreset(n), c.presetsAfter.contains(n)) << c.name << " preset " << n;
        if (c.log != nullptr)
            EXPECT_EQ(log.zmessages(), juce::StringArray(c.log)) << c.name;
        else
            EXPECT_TRUE(log.zmessages().isEmpty()) << c.name << ": " << log.zmessages().joinIntoString("|");
    }
}

TEST(ZCompilableComponent, PresetOperationsWithAFailingFactoryOrNoDefinition)
{
    struct Case
    {
        const char* name;
        std::function<bool(TestCompilableModule&)> run;
        const char* log;
    };
    // With failPresets set, every path that creates or copies a preset fails and logs, and a
    // preset element in XML fails the whole load.
    const Case failing[] = {
        {"create",
         [](auto& m)
         {
             m.zcreateEmptyPreset(3);
             return m.ZhasPreset(3);
         },
         "ZCompilableComponent::zcreateEmptyPreset: Error creating Preset ID:3"},
        {"copy", [](auto& m) { return m.ZcopyPreset(1, 4); },
         "ZDSPModuleComponent::ZcopyPreset: Error copying Preset to ID:4"},
        {"current values", [](auto& m) { return m.ZsetCurrentValueToPreset(4); },
         "ZCompilableComponent::ZsetCurrentValueToPreset: Error copying Preset ID:4"},
        {"set by parameter", [](auto& m) { return m.ZsetPresetValueByParameter(4, 0, 255, 0, 0, 1); },
         "ZCompilableComponent::zcreateEmptyPreset: Error creating Preset ID:4"},
        {"read a preset",
         [](auto& m)
         {
             auto element = juce::parseXML("<COMPONENT DEF_ID=\"7200001\"><PRESET ID=\"2\"/></COMPONENT>");
             return m.ZloadXML(*element);
         },
         "ZCompilableComponent->ZloadXML: Error loading Preset data!"},
    };
    for (const auto& c : failing)
    {
        auto module = zmakeBuiltTestModule(1, 0, 0);
        // Preset 1 exists before presets start failing, so the copy case has a source.
        ASSERT_TRUE(module->ZsetPresetValueByParameter(1, 0, 255, 0, 0, 4));
        module->failPresets = true;
        ZLogCapture log;
        EXPECT_FALSE(c.run(*module)) << c.name;
        EXPECT_TRUE(log.zmessages().contains(c.log)) << c.name << ": " << log.zmessages().joinIntoString("|");
        // No failing case may leave a preset 4 behind.
        EXPECT_FALSE(module->ZhasPreset(4)) << c.name;
        // A rebuild that cannot make its new set keeps the old one.
        auto* before = module->ZgetCurrentValues();
        module->zsetCounts(2, 0, 0);
        module->zreGenerateCurrentValueList(false, false, 0, 0);
        EXPECT_EQ(module->ZgetCurrentValues(), before) << c.name;
    }

    // A module without a DSP module definition stores nothing from its current values.
    auto plain = zmakeTestModule(CompilableTestIDs::withoutDefinition);
    ASSERT_NE(plain, nullptr);
    // Answers true even though no preset appears.
    EXPECT_TRUE(plain->ZsetCurrentValueToPreset(3));
    EXPECT_FALSE(plain->ZhasPreset(3));
    EXPECT_FALSE(plain->ZisPresetSupported());
    EXPECT_FALSE(plain->ZcopyCurrentValuesToCopyBuffer());

    auto noPreset = zmakeBuiltTestModule(1, 0, 0, CompilableTestIDs::noPresetModule);
    // The no-preset module answers the same way: success, no preset and no preset support.
    EXPECT_TRUE(noPreset->ZsetCurrentValueToPreset(3));
    EXPECT_FALSE(noPreset->ZhasPreset(3));
    EXPECT_FALSE(noPreset->ZisPresetSupported());
}

TEST(ZCompilableComponent, RecallAndPasteTellTheListenersLastFirst)
{
    TestContainer parent;
    auto module = zmakeBuiltTestModule(2, 0, 0);
    module->ZsetParent(&parent);
    juce::StringArray log;
    RecordingModuleListener first(log, "first"), second(log, "second"), third(log, "third");
    module->ZaddModuleComponentListener(&first);
    module->ZaddModuleComponentListener(&second);
    module->ZaddModuleComponentListener(&third);
    // Adding a listener already present, or null, changes nothing.
    module->ZaddModuleComponentListener(&first); // once only
    module->ZaddModuleComponentListener(nullptr);
    // The last one removes itself during its call; the others are still told once each.
    third.removeFrom = module.get();

    ASSERT_TRUE(module->ZsetPresetValueByParameter(1, 0, 255, 0, 0, -2));
    // Recall copies preset 1 into the current values and sends one whole-module notification to
    // each listener, newest first.
    module->ZrecallPreset(1);
    EXPECT_EQ(current(*module, key(0, 255, 0, 0)), juce::var(-2));
    EXPECT_EQ(log, juce::StringArray({"third 0 all", "second 0 all", "first 0 all"}));
    // Both the module and its parent are marked changed.
    EXPECT_TRUE(module->ZisChanged());
    EXPECT_TRUE(parent.ZisChanged());

    log.clear();
    module->ZrecallPreset(9); // absent: nothing
    EXPECT_TRUE(log.isEmpty());

    // A listener that removes another one during its call: that one is not told.
    second.removeFrom = module.get();
    // third removed itself during the recall, leaving second and first; second now removes first
    // before first is reached.
    second.toRemove = &first;
    ASSERT_TRUE(module->ZsetCurrentValue(key(0, 0, 0, 1), false));
    // Only second hears the mute change on channel 0, whose key prints as 1.
    EXPECT_EQ(log, juce::StringArray({"second 1"}));
}

TEST(ZCompilableComponent, CopyBufferCompatibilityAndPaste)
{
    auto source = zmakeBuiltTestModule(2, 0, 3);
    ASSERT_TRUE(source->ZsetCurrentValue(key(0, 255, 0, 0), 9));
    // The copy buffer is global: it holds the source module's name and all its current values
    // until it is cleared at the end of the test.
    ASSERT_TRUE(source->ZcopyCurrentValuesToCopyBuffer());
    const auto& buffer = zgetModuleParamCopyBuffer();
    EXPECT_EQ(buffer.ZgetSourceName(), "TestModule");
    EXPECT_EQ(buffer.ZgetNumValues(), source->ZgetCurrentValues()->ZgetNumValues());

    struct Case
    {
        int objectID;
        int inputs;
        int outputs;
        int bands;
        bool compatible;
    };
    // Only the same module type with the same input, output and band counts is compatible; another
    // type, or a module without a definition, never is.
    const Case cases[] = {
        {CompilableTestIDs::module, 2, 0, 3, true},        {CompilableTestIDs::module, 3, 0, 3, false},
        {CompilableTestIDs::module, 2, 1, 3, false},       {CompilableTestIDs::module, 2, 0, 4, false},
        {CompilableTestIDs::goldenModule, 2, 0, 3, false}, {CompilableTestIDs::withoutDefinition, 2, 0, 3, false},
    };
    for (const auto& c : cases)
    {
        // Each target is built bare and its points rebuilt from its own counts, so compatibility
        // is judged on those counts.
        auto target = zmakeTestModule(c.objectID);
        target->zsetCounts(c.inputs, c.outputs, c.bands);
        target->ZreConstructIOPointsFromDefinition();
        EXPECT_EQ(target->ZisCopyBufferCompatible(), c.compatible) << c.objectID << " " << c.inputs;
        juce::StringArray log;
        RecordingModuleListener listener(log, "l");
        target->ZaddModuleComponentListener(&listener);
        // Pasting needs both a compatible buffer and a current-value set on the target.
        EXPECT_EQ(target->ZpasteCopyBuffer(), c.compatible && target->ZgetCurrentValues() != nullptr);
        if (c.compatible)
        {
            EXPECT_EQ(current(*target, key(0, 255, 0, 0)), juce::var(9));
            // A paste notifies once for the whole module.
            EXPECT_EQ(log, juce::StringArray("l 0 all"));
        }
    }
    // Cleared so the global buffer does not carry into later tests.
    zclearModuleParamCopyBuffer();
}

TEST(ZCompilableComponent, CloneCopiesValuesAndPresets)
{
    auto source = zmakeBuiltTestModule(2, 0, 0);
    source->ZsetDSPType(2);
    source->ZsetBandCount(4);
    ASSERT_TRUE(source->ZsetCurrentValue(key(0, 255, 0, 0), 1));
    ASSERT_TRUE(source->ZsetPresetValueByParameter(3, 0, 255, 0, 0, 6));
    source->ZobtainEditingAttributes();

    auto target = zmakeBuiltTestModule(2, 0, 0);
    // The target's own preset 8 must not survive the clone.
    ASSERT_TRUE(target->ZsetPresetValueByParameter(8, 0, 255, 0, 0, 6));
    // The clone copies DSP type, band count, current values and presets, replacing the target's
    // presets, but not the editing attributes.
    source->ZobjectClone(target.get(), 0);
    EXPECT_EQ(target->ZgetDSPType(), 2);
    EXPECT_EQ(target->ZgetBandCount(), 4);
    EXPECT_EQ(current(*target, key(0, 255, 0, 0)), juce::var(1));
    EXPECT_TRUE(target->ZhasPreset(3));
    EXPECT_FALSE(target->ZhasPreset(8));
    // The copied preset keeps its id 3.
    EXPECT_EQ(target->ZgetPreset(3)->ZgetPresetID(), 3);
    EXPECT_EQ(target->ZgetEditingAttributes(), nullptr);

    auto withoutValues = zmakeTestModule();
    auto clone = zmakeBuiltTestModule(2, 0, 0);
    // Cloning from a module with no current values leaves the target with none either.
    withoutValues->ZobjectClone(clone.get(), 0);
    EXPECT_EQ(clone->ZgetCurrentValues(), nullptr);

    ZLogCapture log;
    ZComponentEditingAttributes other;
    // Cloning into an object that is not a compilable module is refused with a log line.
    source->ZobjectClone(&other, 0);
    EXPECT_TRUE(log.zmessages().contains("ZCompilableComponent::ZobjectClone: Invalid object type!"));
}

TEST(ZCompilableComponent, FeedbackPathCheck)
{
    zregisterCompilableTestRows();
    TestContainer container;
    // Adds a test module with the given COMP_ID to the container, which takes ownership.
    auto add = [&](juce::uint16 compID)
    {
        auto* module = zmakeTestModule(CompilableTestIDs::module, &container).release();
        module->ZsetCompID(compID);
        module->ZreConstructIOPointsFromDefinition();
        container.zadoptChild(module);
        return module;
    };
    auto* a = add(1);
    auto* b = add(2);
    auto* c = add(3);
    auto* d = add(4);
    ASSERT_NE(a->ZgetOutputPoint(0)->ZcreateNewOutputLink(1, 0, 2, 0), nullptr);
    // Wires a to b and b to c; d stays unwired.
    ASSERT_NE(b->ZgetOutputPoint(0)->ZcreateNewOutputLink(2, 0, 3, 0), nullptr);

    // A wire from c back to a would close a loop: a reaches c.
    EXPECT_FALSE(a->ZcheckNoFeedbackPath(c));
    EXPECT_FALSE(a->ZcheckNoFeedbackPath(a));
    // A wire from a to d, or from c to d, closes nothing.
    EXPECT_TRUE(d->ZcheckNoFeedbackPath(a));
    EXPECT_TRUE(c->ZcheckNoFeedbackPath(a));
    // One mark per check: a second check with a fresh mark walks again.
    const int mark = ZCompilableComponent::ZnewTraversalMark();
    // Each call answers a new mark, so no visited flag left by an earlier check is taken as part
    // of a new one.
    EXPECT_NE(mark, ZCompilableComponent::ZnewTraversalMark());
    EXPECT_FALSE(a->ZisLoopFree(c, 0, mark));
    EXPECT_TRUE(a->ZisLoopFree(c, 0, mark)); // a is marked: visited in this check
}

TEST(ZCompilableComponent, ParameterQueries)
{
    auto module = zmakeBuiltTestModule(3, 0, 0);
    // Mute (LIMIT) defaults to true on each of the three channels.
    EXPECT_EQ(module->ZcountSetFlaggedParameters(), 3);
    ASSERT_TRUE(module->ZsetCurrentValue(key(0, 1, 0, 1), false));
    // Clearing one channel's mute drops the count to 2.
    EXPECT_EQ(module->ZcountSetFlaggedParameters(), 2);

    double max = 1, min = 1;
    int rawMax = 1, rawMin = 1;
    juce::String unit("x");
    // Parameter 0 has a raw range of -10 to 10, shown as -1.0 to 1.0 in dB.
    module->ZgetParameterRange(0, max, min, rawMax, rawMin, unit);
    EXPECT_EQ(rawMax, 10);
    EXPECT_EQ(rawMin, -10);
    EXPECT_DOUBLE_EQ(max, 1.0);
    EXPECT_DOUBLE_EQ(min, -1.0);
    EXPECT_EQ(unit, "dB");
    // For an unknown parameter the outputs checked are cleared: rawMax and min to 0 and the unit
    // to empty, overwriting the values passed in.
    module->ZgetParameterRange(99, max, min, rawMax, rawMin, unit);
    EXPECT_EQ(rawMax, 0);
    EXPECT_DOUBLE_EQ(min, 0.0);
    EXPECT_TRUE(unit.isEmpty());
    EXPECT_EQ(module->ZgetParameterName(3), "Label");
    EXPECT_TRUE(module->ZgetParameterName(99).isEmpty());
    EXPECT_TRUE(module->ZisPresetSupported());
    EXPECT_FALSE(module->ZisExportConfigSupported());
    // The test module reports no definition name.
    EXPECT_TRUE(module->ZgetDefinitionName().isEmpty());
}
