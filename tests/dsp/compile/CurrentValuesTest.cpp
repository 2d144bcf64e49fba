/*
 * Checks how a module builds, resizes, resets and fills its set of current values, the set whose
 * preset id is 1000. Which addresses exist follows from the test catalogue's value policies and
 * the module's channel and aux counts; expectedKeys spells those addresses out, so each test can
 * compare whole key sets. Further tests read values from live device parameters through an
 * installed proxy lookup, reset single channels, and check that setters notify the module's
 * listeners and mark its parent changed.
 */
#include "CompilableTestSupport.h"
#include "ConnectivityTestSupport.h"
#include "support/ZLogCapture.h"

#include "dsp/values/ZModulePreset.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
// Packs the four address bytes into one value key; each argument is cast to a byte, so only its
// low 8 bits count.
juce::int32 key(int moduleType, int channel, int aux, int parameter)
{
    return ZKorvelModuleValue::zpackKey((juce::uint8)moduleType, (juce::uint8)channel, (juce::uint8)aux,
                                        (juce::uint8)parameter);
}

// Key set of a preset, so two sets compare regardless of order or values.
std::set<juce::int32> keysOf(const ZModulePreset& preset)
{
    std::set<juce::int32> keys;
    for (auto* value : preset.zgetValuesInOrder())
        keys.insert(value->ZgetKey());
    return keys;
}

// The addresses the test catalogue's policies name for C channels and A aux positions.
std::set<juce::int32> expectedKeys(int channels, int auxCount)
{
    // For C channels and A aux positions the set has 1 + C × (3 + A) + 2 × A keys; for 2 channels
    // and 1 aux that is 1 + 8 + 2 = 11.
    std::set<juce::int32> keys{key(0, 255, 0, 0)}; // MODULE
    for (int c = 0; c < channels; ++c)
    {
        keys.insert(key(0, c, 0, 1)); // CHANNEL
        keys.insert(key(1, c, 0, 5)); // CHANNEL, meter
        keys.insert(key(0, c, 0, 6)); // CHANNEL, no preset
        for (int a = 0; a < auxCount; ++a)
            keys.insert(key(130, c, a, 4)); // CHANNEL_AUX
    }
    for (int a = 0; a < auxCount; ++a)
    {
        keys.insert(key(0, 255, a, 2)); // AUX
        keys.insert(key(0, 0, a, 3));   // AUX_CHNL0
    }
    return keys;
}

// Reads one current value and fails the test, naming the key in hex, when the module has no value
// at that address; the var returned is then void.
juce::var current(const ZCompilableComponent& module, juce::int32 k)
{
    juce::var v;
    EXPECT_TRUE(module.ZgetCurrentValue(k, v)) << juce::String::toHexString(k);
    return v;
}
} // namespace

TEST(CurrentValues, AddressesByPolicyForChannelAndAuxCounts)
{
    // Module shape as input, output and band counts, and the channel and aux counts it must
    // produce.
    struct Case
    {
        int inputs, outputs, bands;
        int channels, auxCount;
    };
    // The rows fit one rule: channels follow the input count, aux positions follow the output
    // count or else the band count, and a zero count becomes 1; so (1, 2, 5) gives one channel and
    // two aux positions.
    const Case cases[] = {
        {0, 0, 0, 1, 1}, {2, 0, 0, 2, 1}, {2, 3, 0, 2, 3}, {0, 0, 4, 1, 4}, {1, 2, 5, 1, 2}, {3, 0, 2, 3, 2},
    };
    for (const auto& c : cases)
    {
        auto module = zmakeBuiltTestModule(c.inputs, c.outputs, c.bands);
        ASSERT_NE(module->ZgetCurrentValues(), nullptr);
        EXPECT_EQ(keysOf(*module->ZgetCurrentValues()), expectedKeys(c.channels, c.auxCount))
            << c.inputs << "/" << c.outputs << "/" << c.bands;
        EXPECT_EQ(module->ZgetGeneratedChannels(), c.channels);
        EXPECT_EQ(module->ZgetGeneratedAux(), c.auxCount);
        // The parameter count stays 9 whatever the channel and aux counts.
        EXPECT_EQ(module->ZgetGeneratedParameterCount(), 9);
        EXPECT_EQ(module->ZgetCurrentValues()->ZgetPresetID(), 1000);
    }

    // Defaults of each value type.
    auto module = zmakeBuiltTestModule(1, 0, 0);
    // One default per value type: integer 5, bool true, double 0.5, string "Hi", and kind 4 for
    // the channel-aux value, whose value is not compared.
    EXPECT_EQ(current(*module, key(0, 255, 0, 0)), juce::var(5));
    EXPECT_EQ(current(*module, key(0, 0, 0, 1)), juce::var(true));
    EXPECT_EQ(current(*module, key(0, 255, 0, 2)), juce::var(0.5));
    EXPECT_EQ(current(*module, key(0, 0, 0, 3)), juce::var("Hi"));
    EXPECT_EQ(module->ZgetCurrentValues()->ZfindValue(key(130, 0, 0, 4))->ZgetValueKind(), 4);
}

TEST(CurrentValues, UnchangedSizesChangeNothing)
{
    auto module = zmakeBuiltTestModule(2, 0, 0);
    // A changed value, which a rebuild with unchanged sizes must keep.
    ASSERT_TRUE(module->ZsetCurrentValue(key(0, 255, 0, 0), -4));
    auto* set = module->ZgetCurrentValues();
    auto* value = set->ZfindValue(key(0, 1, 0, 1));
    // Same counts and no reset: the set object and each value object stay in place instead of
    // being rebuilt.
    module->zreGenerateCurrentValueList(false, false, 0, 0);
    EXPECT_EQ(module->ZgetCurrentValues(), set);
    EXPECT_EQ(set->ZfindValue(key(0, 1, 0, 1)), value);
    EXPECT_EQ(current(*module, key(0, 255, 0, 0)), juce::var(-4));
    EXPECT_EQ(keysOf(*set), expectedKeys(2, 1));

    // A value that went missing is added again in place; reset mode gives every value its default.
    set->ZremoveValue(key(0, 0, 0, 6));
    // Only the missing address is restored, with its default 3.
    module->zreGenerateCurrentValueList(false, false, 0, 0);
    EXPECT_EQ(current(*module, key(0, 0, 0, 6)), juce::var(3));
    // Even reset mode keeps the set object itself.
    module->zreGenerateCurrentValueList(true, false, 0, 0);
    EXPECT_EQ(module->ZgetCurrentValues(), set);
    EXPECT_EQ(current(*module, key(0, 255, 0, 0)), juce::var(5));
}

TEST(CurrentValues, GrowingKeepsKnownValuesAndShrinkingPrunesPresets)
{
    auto module = zmakeBuiltTestModule(2, 0, 0);
    ASSERT_TRUE(module->ZsetCurrentValue(key(0, 1, 0, 1), false));
    // Growing from two to four channels adds channels 2 and 3 with defaults and keeps channel 1's
    // false.
    module->zsetCounts(4, 0, 0);
    module->zreGenerateCurrentValueList(false, false, 0, 0);
    EXPECT_EQ(keysOf(*module->ZgetCurrentValues()), expectedKeys(4, 1));
    EXPECT_EQ(current(*module, key(0, 1, 0, 1)), juce::var(false));
    EXPECT_EQ(current(*module, key(0, 3, 0, 1)), juce::var(true));

    // Preset 3 copies every current value; preset 4 gets a single value on channel 3, which the
    // shrink below removes.
    ASSERT_TRUE(module->ZsetCurrentValueToPreset(3));
    ASSERT_TRUE(module->ZsetPresetValueByParameter(4, 0, 3, 0, 6, 1));
    module->zsetCounts(2, 0, 0);
    module->zreGenerateCurrentValueList(false, false, 0, 0);
    EXPECT_EQ(keysOf(*module->ZgetCurrentValues()), expectedKeys(2, 1));
    // Shrinking prunes presets too: preset 3 loses its channel 2 and 3 addresses, and preset 4,
    // which held only a channel 3 value, is left empty but still present.
    EXPECT_EQ(keysOf(*module->ZgetPreset(3)), expectedKeys(2, 1));
    EXPECT_TRUE(module->ZgetPreset(4)->ZisEmpty());
    EXPECT_EQ(current(*module, key(0, 1, 0, 1)), juce::var(false));

    // A rebuild in reset mode gives the kept values their defaults.
    module->zsetCounts(2, 2, 0);
    // Two outputs change the aux count, so this rebuild also changes size; in reset mode channel
    // 1's mute returns to true.
    module->zreGenerateCurrentValueList(true, false, 0, 0);
    EXPECT_EQ(current(*module, key(0, 1, 0, 1)), juce::var(true));
}

TEST(CurrentValues, WithoutADefinitionNothingIsGenerated)
{
    ZLogCapture log;
    auto module = zmakeTestModule(CompilableTestIDs::withoutDefinition);
    // Both forms of the rebuild log once each and build nothing.
    module->zreGenerateCurrentValueList(true, false, 0, 0);
    module->zreGenerateCurrentValueList(0);
    EXPECT_EQ(module->ZgetCurrentValues(), nullptr);
    EXPECT_EQ(log.zmessages(),
              juce::StringArray({"ZCompilableComponent::zreGenerateCurrentValueList: Module definition not found",
                                 "ZCompilableComponent::zreGenerateCurrentValueList: Module definition not found"}));
    juce::var v;
    // With no set, both reading and writing a value fail.
    EXPECT_FALSE(module->ZgetCurrentValue(0, v));
    EXPECT_FALSE(module->ZsetCurrentValue(0, 1));
}

TEST(CurrentValues, DeviceModeTakesTheLiveValuesUnderTheProxyLock)
{
    auto module = zmakeBuiltTestModule(2, 0, 0);
    // COMP_ID and DSP type are passed on in every proxy lookup, as the loop at the end checks.
    module->ZsetCompID(12);
    module->ZsetDSPType(1);
    // Parameter 6 has no live parameter below, so this value must survive the device read.
    ASSERT_TRUE(module->ZsetCurrentValue(key(0, 0, 0, 6), 8));

    TestLiveParameter level(juce::var(-7)), meter(juce::var(99)), curve(juce::var("beef"));
    TestProxyLookup lookup;
    // Live parameters by parameter number: 0 backs the module level, 5 the meter and 4 the
    // channel-aux value.
    lookup.byParameter = {{0, &level}, {5, &meter}, {4, &curve}};
    {
        // The lookup is installed only for this scope, which the device read runs inside.
        ScopedProxyLookup installed(&lookup);
        ASSERT_TRUE(module->ZreadCurrentValuesFromDevice(3, 0x1122334455LL));
    }

    EXPECT_EQ(current(*module, key(0, 255, 0, 0)), juce::var(-7));
    EXPECT_EQ(current(*module, key(130, 1, 0, 4)), juce::var("beef"));
    // Module type 1 is never asked for; values without a proxy keep theirs.
    EXPECT_EQ(current(*module, key(1, 0, 0, 5)), juce::var(0));
    EXPECT_EQ(current(*module, key(0, 0, 0, 6)), juce::var(8));
    // Each address is read once under the proxy lock: level backs one address, and curve backs the
    // two channel-aux addresses of two channels with one aux.
    EXPECT_EQ(level.readsUnderLock, 1);
    EXPECT_EQ(curve.readsUnderLock, 2);
    EXPECT_EQ(level.readsWithoutLock + curve.readsWithoutLock + meter.readsWithoutLock + meter.readsUnderLock, 0);

    // Every address is asked for except the two meter addresses of module type 1.
    ASSERT_EQ(lookup.lookups.size(), expectedKeys(2, 1).size() - 2);
    for (const auto& asked : lookup.lookups)
    {
        EXPECT_NE(asked.moduleType, 1);
        EXPECT_EQ(asked.deviceID, 3);
        EXPECT_EQ(asked.physicalDeviceID, 0x1122334455LL);
        EXPECT_EQ(asked.moduleID, 12);
        EXPECT_EQ(asked.dspType, 1);
        EXPECT_EQ(asked.moduleName, "TestModule");
        // Lookups for parameter 4, the channel-aux value, carry processor type 2; all others carry
        // 0.
        EXPECT_EQ(asked.processorType, asked.parameter == 4 ? 2 : 0);
    }
}

TEST(CurrentValues, DeviceModeWithoutLookupOrIdsOrInResetKeepsValues)
{
    auto module = zmakeBuiltTestModule(1, 0, 0);
    ASSERT_TRUE(module->ZsetCurrentValue(key(0, 255, 0, 0), 2));
    // The set value 2 survives.
    module->zreGenerateCurrentValueList(false, true, 1, 1); // nothing installed
    EXPECT_EQ(current(*module, key(0, 255, 0, 0)), juce::var(2));

    TestLiveParameter level(juce::var(-7));
    TestProxyLookup lookup;
    lookup.byParameter = {{0, &level}};
    ScopedProxyLookup installed(&lookup);
    module->zreGenerateCurrentValueList(false, true, 0, 0); // no device
    // Reset mode reads nothing from the device and gives the default 5, even with ids and a lookup
    // in place.
    module->zreGenerateCurrentValueList(true, true, 1, 1);  // reset wins
    EXPECT_TRUE(lookup.lookups.empty());
    EXPECT_EQ(current(*module, key(0, 255, 0, 0)), juce::var(5));

    // The schematic's form names the physical device only.
    module->zreGenerateCurrentValueList(false, true, (juce::int64)77);
    ASSERT_FALSE(lookup.lookups.empty());
    // The int64 form passes 77 as the physical device id of each lookup and reads the live -7.
    EXPECT_EQ(lookup.lookups.front().physicalDeviceID, 77);
    EXPECT_EQ(current(*module, key(0, 255, 0, 0)), juce::var(-7));
}

TEST(CurrentValues, ChannelFormResetsTheNonPresetChannelParameters)
{
    auto module = zmakeBuiltTestModule(2, 0, 0);
    // Parameter 6 on both channels and the mute on channel 1 are changed; of these, only channel
    // 1's parameter 6 is reset below.
    ASSERT_TRUE(module->ZsetCurrentValue(key(0, 1, 0, 6), 9));
    ASSERT_TRUE(module->ZsetCurrentValue(key(0, 0, 0, 6), 9));
    ASSERT_TRUE(module->ZsetCurrentValue(key(0, 1, 0, 1), false));
    juce::StringArray log;
    RecordingModuleListener listener(log, "l");
    module->ZaddModuleComponentListener(&listener);
    module->ZresetChannelValues(1);
    EXPECT_EQ(current(*module, key(0, 1, 0, 6)), juce::var(3));
    EXPECT_EQ(current(*module, key(0, 0, 0, 6)), juce::var(9));
    EXPECT_EQ(current(*module, key(0, 1, 0, 1)), juce::var(false));
    // One whole-module notification, not one per reset value.
    EXPECT_EQ(log, juce::StringArray("l 0 all"));
}

TEST(CurrentValues, SettersTellTheListeners)
{
    TestContainer parent;
    auto module = zmakeBuiltTestModule(2, 0, 0);
    // A parent is set so the test can see that a value change marks it changed.
    module->ZsetParent(&parent);
    juce::StringArray log;
    RecordingModuleListener listener(log, "l");
    module->ZaddModuleComponentListener(&listener);

    EXPECT_TRUE(module->ZsetCurrentValue(key(0, 1, 0, 1), false));
    EXPECT_TRUE(module->ZsetModuleWideValue(5, 4));
    EXPECT_EQ(current(*module, 0x00FF0005), juce::var(4));
    // One notification per setter, naming the key in hex: key(0, 1, 0, 1) prints as 10001 and
    // module-wide parameter 5 as ff0005.
    EXPECT_EQ(log, juce::StringArray({"l 10001", "l ff0005"}));
    EXPECT_TRUE(parent.ZisChanged());

    juce::var v;
    EXPECT_TRUE(module->ZgetCurrentValueByParameter(0, 1, 7, 1, v)); // aux 0 whatever is passed
    EXPECT_EQ(v, juce::var(false));

    log.clear();
    // Resetting every value notifies once for the whole module.
    module->ZresetCurrentValuesToDefault();
    EXPECT_EQ(current(*module, key(0, 1, 0, 1)), juce::var(true));
    EXPECT_EQ(log, juce::StringArray("l 0 all"));

    // Once the set is deleted, setters have nowhere to store and fail.
    module->ZdeleteCurrentValueList();
    EXPECT_EQ(module->ZgetCurrentValues(), nullptr);
    EXPECT_FALSE(module->ZsetCurrentValue(key(0, 1, 0, 1), false));
}

TEST(CurrentValues, BuiltInParameterSetOfADefinedModule)
{
    zregisterCompilableTestRows();
    // The defined module's built-in parameter XML gives channel 255, parameter 0 the value 42 in
    // preset 1000, the current-values id.
    zsetTestParameterResource("TestDefinedModule_Param_xml",
                              "<KORVEL><DSP_PARAMETER DSP_DEF_NAME=\"TestDefinedModule\" NUM_IN_GROUP=\"1\">"
                              "<PRESET ID=\"1000\"><DSP_V C=\"255\" P=\"0\" V=\"42\"/></PRESET>"
                              "</DSP_PARAMETER></KORVEL>");
    auto module = zmakeBuiltTestModule(1, 0, 0, CompilableTestIDs::definedModule);
    EXPECT_EQ(current(*module, key(0, 255, 0, 0)), juce::var(42));
    ASSERT_TRUE(module->ZsetCurrentValue(key(0, 255, 0, 0), 1));
    // Reset restores the built-in 42, not the catalogue default 5.
    module->ZresetCurrentValuesToDefault();
    EXPECT_EQ(current(*module, key(0, 255, 0, 0)), juce::var(42));
    // Resources are cleared so later tests see no built-in parameter set.
    zclearTestParameterResources();
}

// Counts read from a file are bounded by the address bytes: 255 channels (255 is the whole module)
// and 256 aux positions.
TEST(CurrentValues, CountsAreBoundedByTheAddressBytes)
{
    auto module = zmakeTestModule();
    // 100000 inputs cap at 255 channels, and the negative band count falls back to one aux
    // position.
    module->zsetCounts(100000, 0, -5);
    module->zreGenerateCurrentValueList(true, false, 0, 0);
    EXPECT_EQ(module->ZgetGeneratedChannels(), 255);
    EXPECT_EQ(module->ZgetGeneratedAux(), 1);
    EXPECT_EQ(keysOf(*module->ZgetCurrentValues()), expectedKeys(255, 1));
    // A negative input count gives one channel; 300 outputs cap at 256 aux positions.
    module->zsetCounts(-3, 300, 0);
    module->zreGenerateCurrentValueList(true, false, 0, 0);
    EXPECT_EQ(module->ZgetGeneratedChannels(), 1);
    EXPECT_EQ(module->ZgetGeneratedAux(), 256);
}
