/*
 * Tests ZModulePreset, a factory-built object holding a preset ID and ZKorvelModuleValue entries
 * looked up by packed key, along with the shared ZModuleParamCopyBuffer. Every preset comes from
 * makePreset, so each test runs against an object made by ZBaseObject::ZcreateObject from
 * ZModulePreset::objectIDValue. XML writing and reading go through the helpers below, and golden
 * text is compared exactly. Refused operations are checked through the exact lines captured by
 * ZLogCapture, which are usually compared in full.
 */
#include "DSPTestSupport.h"
#include "support/ZFailingOutputStream.h"
#include "support/ZLogCapture.h"

#include "definitions/dsp/ZDSPModuleDefinition.h"
#include "dsp/DSPObjectFactoryRows.h"
#include "dsp/values/ZModuleParamCopyBuffer.h"
#include "dsp/values/ZModulePreset.h"
#include "model/ZComponentEditingAttributes.h"

#include <gtest/gtest.h>

namespace
{
// If the factory returns something that is not a ZModulePreset, it is deleted here and null is
// returned, so nothing leaks.
std::unique_ptr<ZModulePreset> makePreset()
{
    zregisterDSPObjectFactoryRows();
    auto* object = ZBaseObject::ZcreateObject(ZModulePreset::objectIDValue, nullptr);
    auto* preset = dynamic_cast<ZModulePreset*>(object);
    EXPECT_NE(preset, nullptr);
    if (preset == nullptr)
        delete object;
    return std::unique_ptr<ZModulePreset>(preset);
}

juce::String savePreset(ZModulePreset& preset)
{
    juce::MemoryOutputStream out;
    EXPECT_TRUE(preset.ZsaveXML(out, true, nullptr, nullptr));
    return out.toUTF8();
}

// This returns null only when the factory fails. A parse failure leaves an empty preset.
std::unique_ptr<ZModulePreset> loadPreset(const juce::String& text)
{
    auto preset = makePreset();
    auto element = zparseTestXml(text);
    if (preset != nullptr && element != nullptr)
    {
        EXPECT_TRUE(preset->ZloadXML(*element));
    }
    return preset;
}

// Packs module type, channel, aux and parameter bytes from high to low, so key(0, 255, 0, 5) is
// 0x00FF0005.
juce::int32 key(int moduleType, int channel, int aux, int parameter)
{
    return ZKorvelModuleValue::zpackKey((juce::uint8)moduleType, (juce::uint8)channel, (juce::uint8)aux,
                                        (juce::uint8)parameter);
}

// A missing key fails the test, labelled with the key in hex, and returns a void var.
juce::var valueOf(const ZModulePreset& preset, juce::int32 k)
{
    juce::var v;
    EXPECT_TRUE(preset.ZgetValue(k, v)) << juce::String::toHexString(k);
    return v;
}
} // namespace

TEST(ZModulePreset, FactoryBuildsItUnderItsObjectID)
{
    auto preset = makePreset();
    ASSERT_NE(preset, nullptr);
    // A factory-built preset has object ID 230000, preset ID 0 and no view object.
    EXPECT_EQ(preset->ZgetObjectID(), 230000);
    EXPECT_EQ(preset->ZgetPresetID(), 0);
    EXPECT_EQ(preset->ZgetViewObjectID(), zNoObjectID);
}

// Written by hand: the values in the hash map's slot order (key modulo 101, the slot's chain
// newest first), module types 128 and 255 included.
TEST(ZModulePreset, GoldenPresetInHashMapOrder)
{
    auto preset = makePreset();
    ASSERT_TRUE(preset->ZsetPresetID(17));
    // A two-byte binary value, written as kind 4.
    juce::MemoryBlock beef("\xbe\xef", 2);
    ASSERT_TRUE(preset->ZsetValue(0, 255, 0, 5, 3));
    ASSERT_TRUE(preset->ZsetValue(128, 0, 0, 1, true));
    ASSERT_TRUE(preset->ZsetValue(255, 2, 3, 4, 1.5));
    ASSERT_TRUE(preset->ZsetValue(1, 0, 0, 2, "Hall & stage"));
    ASSERT_TRUE(preset->ZsetValue(0, 1, 2, 3, juce::var(beef)));
    ASSERT_TRUE(preset->ZsetValue(0, 0, 0, 1, false));
    // Key 102 falls in the same slot as key 1, since 102 mod 101 is 1. Because it is added last,
    // it is written before key 1.
    ASSERT_TRUE(preset->ZsetValue(0, 0, 0, 102, -7));

    const auto golden = zreadDSPGoldenFile("module_preset.xml");
    EXPECT_EQ(savePreset(*preset), golden);

    // Reloading must give the same ID and all seven values. Rewriting must reproduce the golden
    // text, so loading rebuilds the same slot chains.
    auto loaded = loadPreset(golden);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->ZgetPresetID(), 17);
    EXPECT_EQ(loaded->ZgetNumValues(), 7);
    EXPECT_EQ(valueOf(*loaded, key(128, 0, 0, 1)), juce::var(true));
    EXPECT_EQ(savePreset(*loaded), golden);
}

TEST(ZModulePreset, ReadingKeepsTheFirstOfARepeatedAddress)
{
    ZLogCapture log;
    // The second P="1" repeats key 1 and is refused. The long-form element has no module, channel
    // or aux attributes and PARAM_ID 1, and it is refused as well. The OTHER child is skipped
    // without a log line, so two messages are expected.
    auto preset = loadPreset("<PRESET DEF_ID=\"230000\" ID=\"3\"><DSP_V P=\"1\" V=\"10\"/><DSP_V P=\"1\" V=\"20\"/>"
                             "<DSP_V MOD_DEF_NAME=\"M\" PARAM_ID=\"1\" V=\"30\"/><OTHER P=\"2\"/></PRESET>");
    ASSERT_NE(preset, nullptr);
    EXPECT_EQ(preset->ZgetNumValues(), 1);
    EXPECT_EQ(valueOf(*preset, 1), juce::var(10));
    EXPECT_EQ(log.zmessages().size(), 2);
    EXPECT_TRUE(log.zmessages().contains("ZModulePreset::ZaddValue: Error adding DSP value to preset"));
}

TEST(ZModulePreset, ReadingTakesAnyIDAndNoChildren)
{
    // The ID is taken without DEF_ID, and a preset without children is empty.
    auto preset = loadPreset("<PRESET ID=\"4711\"/>");
    EXPECT_EQ(preset->ZgetPresetID(), 4711);
    EXPECT_TRUE(preset->ZisEmpty());
    auto noID = loadPreset("<PRESET/>");
    // A missing ID attribute leaves the preset ID at 0.
    EXPECT_EQ(noID->ZgetPresetID(), 0);
}

TEST(ZModulePreset, SetPresetID)
{
    auto preset = makePreset();
    struct Case
    {
        int id;
        bool accepted;
    };
    // These cases accept 0, 199, 1000 and 5 and refuse 200, 999 and -1. A refusal keeps the
    // previous ID, which is what expected tracks.
    const Case cases[] = {{0, true}, {199, true}, {200, false}, {1000, true}, {999, false}, {-1, false}, {5, true}};
    int expected = 0;
    for (const auto& c : cases)
    {
        // A new capture for each case, so each refusal must log exactly one line with the ID
        // appended.
        ZLogCapture log;
        EXPECT_EQ(preset->ZsetPresetID(c.id), c.accepted) << c.id;
        if (c.accepted)
            expected = c.id;
        EXPECT_EQ(preset->ZgetPresetID(), expected);
        if (!c.accepted)
        {
            EXPECT_EQ(log.zmessages(),
                      juce::StringArray("ZModulePreset::ZsetPresetID: Error Setting preset ID:" + juce::String(c.id)));
        }
    }
}

TEST(ZModulePreset, AddRemoveTakeAndLookUp)
{
    ZLogCapture log;
    auto preset = makePreset();
    // The heap value is handed to the preset and never freed by the test.
    EXPECT_TRUE(preset->ZaddValue(new ZKorvelModuleValue(1, 2, 3, 4, 5)));
    ZKorvelModuleValue duplicate(1, 2, 3, 4, 9);
    // A repeated key is refused. The rejected pointer stays with the caller, which is why a stack
    // object can be offered.
    EXPECT_FALSE(preset->ZaddValue(&duplicate));
    EXPECT_FALSE(preset->ZaddValue(nullptr));
    EXPECT_EQ(valueOf(*preset, key(1, 2, 3, 4)), juce::var(5));
    EXPECT_TRUE(preset->ZhasValueByParameter(1, 2, 3, 4));
    juce::var v;
    EXPECT_TRUE(preset->ZgetValueByParameter(1, 2, 3, 4, v));
    EXPECT_FALSE(preset->ZgetValueByParameter(1, 2, 3, 5, v));

    // Adding a copy goes through ZaddValue, so the refused copy logs the same ZaddValue line.
    EXPECT_TRUE(preset->ZaddValueCopy(duplicate) == false);
    EXPECT_TRUE(preset->ZaddValueCopy(ZKorvelModuleValue(9, 9, 9, 9, "copy")));
    EXPECT_EQ(valueOf(*preset, key(9, 9, 9, 9)), juce::var("copy"));

    // ZtakeValue removes the value and hands it to the caller, so the unique_ptr owns it. A second
    // take finds nothing.
    std::unique_ptr<ZKorvelModuleValue> taken(preset->ZtakeValue(9, 9, 9, 9));
    ASSERT_NE(taken, nullptr);
    EXPECT_FALSE(preset->ZhasValue(key(9, 9, 9, 9)));
    EXPECT_EQ(preset->ZtakeValue(9, 9, 9, 9), nullptr);

    EXPECT_TRUE(preset->ZremoveValue(key(1, 2, 3, 4)));
    EXPECT_FALSE(preset->ZremoveValue(key(1, 2, 3, 4)));
    EXPECT_TRUE(preset->ZisEmpty());
    // Three add refusals come from the duplicate, the null pointer and the duplicate copy. One
    // remove refusal comes from the second remove.
    EXPECT_EQ(log.zmessages(),
              juce::StringArray({"ZModulePreset::ZaddValue: Error adding DSP value to preset",
                                 "ZModulePreset::ZaddValue: Error adding DSP value to preset",
                                 "ZModulePreset::ZaddValue: Error adding DSP value to preset",
                                 "ZModulePreset::ZremoveValue: Error removing DSP value from preset"}));
}

TEST(ZModulePreset, SetAndUpdateAddOrReplace)
{
    auto preset = makePreset();
    EXPECT_TRUE(preset->ZsetValue(0, 255, 0, 5, 1));
    // ZsetValue replaces an existing key, and the new variant changes the kind.
    EXPECT_TRUE(preset->ZsetValue(0, 255, 0, 5, "now text"));
    EXPECT_EQ(preset->ZfindValue(0x00FF0005)->ZgetValueKind(), 3);
    EXPECT_TRUE(preset->ZupdateValue(0x00FF0005, 2.5));
    EXPECT_EQ(preset->ZfindValue(0x00FF0005)->ZgetValueKind(), 2);
    // ZupdateValue also adds a missing key, which leaves two values.
    EXPECT_TRUE(preset->ZupdateValue(key(200, 1, 1, 1), true));
    EXPECT_EQ(preset->ZfindValue(key(200, 1, 1, 1))->ZgetModuleType(), 200);
    EXPECT_EQ(preset->ZgetNumValues(), 2);
}

TEST(ZModulePreset, CopyMakesAnExactCopy)
{
    auto source = makePreset();
    auto target = makePreset();
    source->ZsetValue(0, 0, 0, 1, 10);
    source->ZsetValue(0, 0, 0, 2, 20);
    target->ZsetValue(0, 0, 0, 2, 99);
    target->ZsetValue(0, 0, 0, 3, 30);
    target->ZsetPresetID(7);
    // Copying replaces the whole value set: key 2 is overwritten and key 3 is dropped. The
    // target's preset ID of 7 is kept.
    target->ZcopyPreset(*source);
    EXPECT_EQ(target->ZgetNumValues(), 2);
    EXPECT_EQ(valueOf(*target, 1), juce::var(10));
    EXPECT_EQ(valueOf(*target, 2), juce::var(20));
    EXPECT_EQ(target->ZgetPresetID(), 7);

    auto empty = makePreset();
    // Copying from an empty preset clears the target.
    target->ZcopyPreset(*empty);
    EXPECT_TRUE(target->ZisEmpty());
}

TEST(ZModulePreset, ApplyChangesHeldKeysOnlyAndLogsTheOthers)
{
    auto preset = makePreset();
    auto current = makePreset();
    preset->ZsetValue(0x8a, 0, 0, 1, 1); // key A, not in the current values
    preset->ZsetValue(0, 0, 0, 2, 2);    // key B
    current->ZsetValue(0, 0, 0, 2, 0);   // B
    current->ZsetValue(0, 0, 0, 3, 7);   // C
    ZLogCapture log;
    // Only keys already held by current take the preset's values. Key C is left alone, and key A
    // is not added but logged with its key in hex.
    preset->ZapplyPreset(*current);
    EXPECT_EQ(valueOf(*current, 2), juce::var(2));
    EXPECT_EQ(valueOf(*current, 3), juce::var(7));
    EXPECT_FALSE(current->ZhasValue(key(0x8a, 0, 0, 1)));
    EXPECT_EQ(log.zmessages(),
              juce::StringArray("ZModulePreset::ZapplyPreset: Error applying preset value key:8a000001"));
}

TEST(ZModulePreset, RemoveKeysNotInAndCountSetValues)
{
    auto preset = makePreset();
    auto other = makePreset();
    for (int c = 0; c < 4; ++c)
        preset->ZsetValue(0, (juce::uint8)c, 0, 6, c % 2 == 0 ? juce::var(1) : juce::var(0));
    preset->ZsetValue(3, 9, 9, 6, true);
    preset->ZsetValue(0, 0, 0, 7, 1);
    // The count is 3 from channels 0 and 2 plus module 3's true. Zero values and parameter 7 are
    // not counted.
    EXPECT_EQ(preset->ZcountSetValues(6), 3);
    other->ZsetValue(0, 0, 0, 6, 0);
    other->ZsetValue(0, 0, 0, 7, 0);
    // Only keys 0x00000006 and 0x00000007 survive, leaving channel 0's parameter 6, with value 1,
    // and parameter 7.
    preset->ZremoveKeysNotIn(*other);
    EXPECT_EQ(preset->ZgetNumValues(), 2);
    EXPECT_EQ(preset->ZcountSetValues(6), 1);
}

TEST(ZModulePreset, CloneMakesTheTargetAnExactCopy)
{
    auto source = makePreset();
    source->ZsetPresetID(42);
    source->ZsetValue(0, 1, 0, 1, 5);
    source->ZsetValue(0, 2, 0, 1, "x");
    auto target = makePreset();
    target->ZsetValue(0, 1, 0, 1, 99);
    target->ZsetValue(0, 3, 0, 1, 98);
    {
        ZLogCapture log;
        // Cloning copies the ID and replaces the values exactly, logging nothing.
        source->ZobjectClone(target.get(), 0);
        EXPECT_TRUE(log.zmessages().isEmpty());
    }
    EXPECT_EQ(target->ZgetPresetID(), 42);
    EXPECT_EQ(target->ZgetNumValues(), 2);
    EXPECT_EQ(valueOf(*target, key(0, 1, 0, 1)), juce::var(5));
    EXPECT_EQ(valueOf(*target, key(0, 2, 0, 1)), juce::var("x"));

    ZLogCapture log;
    ZComponentEditingAttributes notAPreset;
    // A target of another object type is refused with a log line.
    source->ZobjectClone(&notAPreset, 0);
    EXPECT_EQ(log.zmessages(), juce::StringArray("ZModulePreset::ZobjectClone: Invalid object type!"));
}

TEST(ZModulePreset, WriterStopsAtTheFirstRefusedWrite)
{
    auto preset = makePreset();
    preset->ZsetValue(0, 0, 0, 1, 1);
    preset->ZsetValue(0, 0, 0, 2, "two");
    juce::MemoryOutputStream full;
    ASSERT_TRUE(preset->ZsaveXML(full, true, nullptr, nullptr));
    // Each refused save must stop at the first refused write. The first save that succeeds must
    // equal the full output, and the loop ends there.
    for (int accepted = 0; accepted < 40; ++accepted)
    {
        ZFailingOutputStream out(accepted);
        if (preset->ZsaveXML(out, true, nullptr, nullptr))
        {
            EXPECT_EQ(out.toString(), full.toString());
            break;
        }
        EXPECT_EQ(out.attempts, accepted + 1) << accepted;
    }
}

TEST(ZModulePreset, CollectValueListSortsAndFillsTheDisplayFields)
{
    auto element = zparseTestXml("<DEFINITION ID=\"7200900\" NAME=\"Listing\" IS_USE_AUX=\"TRUE\">"
                                 "<DSP_PARAMETER ID=\"1\" NAME=\"Gain\" UNIT=\"dB\" D_MIN=\"-100\" D_MAX=\"100\"/>"
                                 "<DSP_PARAMETER ID=\"2\" NAME=\"Meter\" MODTYPE=\"1\"/>"
                                 "<DSP_PARAMETER ID=\"3\" NAME=\"Link\" NO_PRESET=\"TRUE\"/>"
                                 "</DEFINITION>");
    ZDSPModuleDefinition definition;
    // ZloadXML returns the definition's ID.
    ASSERT_EQ(definition.ZloadXML(element.get()), 7200900);

    auto preset = makePreset();
    // Three Gain values are set, at channel 1 aux 0, channel 0 aux 2 and channel 0 aux 1. The
    // meter is set under module type 1.
    preset->ZsetValue(0, 1, 0, 1, 6);
    preset->ZsetValue(0, 0, 2, 1, -3);
    preset->ZsetValue(0, 0, 1, 1, 0);
    preset->ZsetValue(1, 0, 0, 2, 0);
    preset->ZsetValue(0, 0, 0, 3, 0);
    preset->ZsetValue(0, 0, 0, 9, 0); // unknown parameter

    const juce::String group("Group"), name("Module");
    // The list holds pointers to the presets' own values, which is why pointer identity is checked
    // below.
    juce::Array<ZKorvelModuleValue*> list;
    // Only Gain is listed, sorted by channel and then aux: (0, 1), (0, 2), (1, 0).
    preset->ZcollectValueList(list, &group, &name, definition);
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0]->ZgetKey(), key(0, 0, 1, 1));
    EXPECT_EQ(list[1]->ZgetKey(), key(0, 0, 2, 1));
    EXPECT_EQ(list[2]->ZgetKey(), key(0, 1, 0, 1));
    EXPECT_EQ(list[1]->ZgetValueText(), "-3dB");
    EXPECT_EQ(list[1]->ZgetDisplayAux(), 2);
    EXPECT_EQ(*list[2]->ZgetParameterName(), "Gain");
    // The meter and the non-preset values are described but not listed; the unknown one neither.
    EXPECT_TRUE(preset->ZfindValue(key(1, 0, 0, 2))->ZisDisplayFilled());
    EXPECT_FALSE(preset->ZfindValue(key(0, 0, 0, 9))->ZisDisplayFilled());

    // A second listing appends in order without filling again.
    auto other = makePreset();
    other->ZsetValue(0, 0, 1, 1, 2);
    other->ZcollectValueList(list, &group, &name, definition);
    ASSERT_EQ(list.size(), 4);
    // The new value has the same key as list[0] and lands at index 1, after the equal entry, so
    // the list stays sorted.
    EXPECT_EQ(list[1], other->ZfindValue(key(0, 0, 1, 1)));
}

TEST(ZModuleParamCopyBuffer, ClearKeepsTheSource)
{
    auto& buffer = zgetModuleParamCopyBuffer();
    // Every call returns the same shared buffer.
    EXPECT_EQ(&buffer, &zgetModuleParamCopyBuffer());
    buffer.ZsetSource("Mixer", 2, 3, 4);
    buffer.ZsetValue(0, 0, 0, 1, 1);
    // Clearing empties the values but keeps the source name and its three counts.
    zclearModuleParamCopyBuffer();
    EXPECT_TRUE(buffer.ZisEmpty());
    EXPECT_EQ(buffer.ZgetSourceName(), "Mixer");
    EXPECT_EQ(buffer.ZgetSourceNumInputs(), 2);
    EXPECT_EQ(buffer.ZgetSourceNumOutputs(), 3);
    EXPECT_EQ(buffer.ZgetSourceBandCount(), 4);
    // The empty source is restored so this test's source does not stay in the shared buffer.
    buffer.ZsetSource({}, 0, 0, 0);
}
