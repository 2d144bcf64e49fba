/*
 * Tests the preset list container made by the factory: its choice texts and values, the refusals
 * it logs, a stray child it cannot drop, and how it notifies listeners. The fixture builds a fresh
 * container for each test. The tests also save the list to XML, compare it with a golden file and
 * reload it, read defaults from sparse elements and mark the list changed. Each refusal is checked
 * by capturing exactly the log lines it produces.
 */
#include "ProjectTestSupport.h"

#include "project/ZProjectPreset.h"
#include "project/ZProjectPresetContainer.h"
#include "project/ZProjectPresetContainerListener.h"
#include "support/ZLogCapture.h"

#include <gtest/gtest.h>

namespace
{
struct PresetFixture : ::testing::Test
{
    void SetUp() override
    {
        zregisterProjectTestRows();
        // The container comes from the factory by definition number and is cast; null here means
        // the row registration above did not supply that type.
        presets.reset(dynamic_cast<ZProjectPresetContainer*>(ZBaseObject::ZcreateObject(78100, nullptr)));
        ASSERT_NE(presets, nullptr);
    }

    // Uses EXPECT rather than ASSERT, so a failed save still returns whatever text reached the
    // stream.
    static juce::String zsave(ZProjectPresetContainer& container)
    {
        juce::MemoryOutputStream stream;
        EXPECT_TRUE(container.ZsaveXML(stream, false, nullptr, nullptr));
        return stream.toString();
    }

    std::unique_ptr<ZProjectPresetContainer> presets;
};

// Counts notifications; when container is set, it unregisters itself inside the callback, which
// checks that the container's walk over its listeners survives a removal partway through.
struct CountingListener : ZProjectPresetContainerListener
{
    void ZprojectPresetsChanged(ZBaseObject*) override
    {
        ++calls;
        if (container != nullptr)
            container->ZremovePresetListener(this);
    }
    int calls = 0;
    ZProjectPresetContainer* container = nullptr; // set: removes itself when told
};

TEST_F(PresetFixture, ChoicesFollowThePresets)
{
    // A new list holds only the built-in "Last Power Off Value" entry, whose value is 201.
    EXPECT_EQ(presets->ZgetPresetChoiceTexts(), juce::StringArray({"Last Power Off Value"}));
    EXPECT_EQ(presets->ZgetPresetChoiceValues(), juce::Array<int>({201}));
    ASSERT_TRUE(presets->ZaddProjectPresetData(3, "Day", true));
    ASSERT_TRUE(presets->ZaddProjectPresetData(0, "Night", false));
    EXPECT_EQ(presets->ZgetPresetChoiceTexts(), juce::StringArray({"Last Power Off Value", "Day", "Night"}));
    // Each value is the preset number plus one (Day 3 gives 4, Night 0 gives 1), listed after the
    // built-in entry in the order the presets were added.
    EXPECT_EQ(presets->ZgetPresetChoiceValues(), juce::Array<int>({201, 4, 1}));
    ASSERT_TRUE(presets->ZmodifyProjectPresetName(0, "Late"));
    EXPECT_EQ(presets->ZgetPresetName(0), "Late");
    EXPECT_EQ(presets->ZgetPresetNumber("Day"), 3);
    // The built-in name and an unknown name both map to 1000.
    EXPECT_EQ(presets->ZgetPresetNumber("Last Power Off Value"), 1000);
    EXPECT_EQ(presets->ZgetPresetNumber("Nobody"), 1000);
    ASSERT_TRUE(presets->ZremoveProjectPresetData(3));
    EXPECT_EQ(presets->ZgetPresetChoiceValues(), juce::Array<int>({201, 1}));
    // Removing preset 3 also drops its name-table entry, while number 0 still resolves to the same
    // object ZgetProjectPreset returns.
    EXPECT_EQ(presets->zgetNameTableEntry(3), nullptr);
    EXPECT_EQ(presets->zgetNameTableEntry(0), presets->ZgetProjectPreset(0));
}

TEST_F(PresetFixture, RefusalsAreLogged)
{
    ASSERT_TRUE(presets->ZaddProjectPresetData(3, "Day", true));
    struct Refusal
    {
        std::function<bool()> call;
        const char* logged;
    };
    // Each call returns false and logs exactly one line. The cases are an out-of-range number, an
    // empty name, a taken name with a new number, a taken number with a new name, and unknown
    // numbers given to rename and remove.
    const Refusal refusals[] = {
        {[&] { return presets->ZaddProjectPresetData(200, "X", true); },
         "ZProjectPresetContainer::ZaddProjectPresetData: Invalid preset ID:200"},
        {[&] { return presets->ZaddProjectPresetData(4, "", true); },
         "ZProjectPresetContainer::ZaddProjectPresetData: Preset name cannot be empty string."},
        {[&] { return presets->ZaddProjectPresetData(5, "Day", true); },
         "ZProjectPresetContainer::ZaddProjectPresetData: Duplicate ID or name"},
        {[&] { return presets->ZaddProjectPresetData(3, "Dusk", true); },
         "ZProjectPresetContainer::ZaddProjectPresetData: Duplicate ID or name"},
        {[&] { return presets->ZmodifyProjectPresetName(9, "X"); },
         "ZProjectPresetContainer::ZmodifyProjectPresetName: Cannot locate preset:9"},
        {[&] { return presets->ZremoveProjectPresetData(9); },
         "ZProjectPresetContainer::ZremoveProjectPresetData: Cannot locate preset:9"},
    };
    for (const auto& refusal : refusals)
    {
        // A fresh capture for each case, so the expected list holds only that call's message.
        ZLogCapture log;
        EXPECT_FALSE(refusal.call());
        EXPECT_EQ(log.zmessages(), juce::StringArray({refusal.logged}));
    }
    ZLogCapture log;
    // Numbers 200 and 1000 both read as the built-in name without logging; only the unknown 7 logs
    // a line and reads as "Invalid Preset".
    EXPECT_EQ(presets->ZgetPresetName(200), "Last Power Off Value");
    EXPECT_EQ(presets->ZgetPresetName(1000), "Last Power Off Value");
    EXPECT_EQ(presets->ZgetPresetName(7), "Invalid Preset");
    EXPECT_EQ(log.zmessages(), juce::StringArray({"ZProjectPresetContainer::ZgetPresetName: Cannot locate preset:7"}));
    // None of the refused calls added a child, so only Day remains.
    EXPECT_EQ(presets->ZgetNumChildren(), 1);
}

TEST_F(PresetFixture, AnInvalidChildStaysButIsNeverRemoved)
{
    ZLogCapture log;
    // The child is made with the container as its parent but is given number 200, which the
    // container treats as invalid.
    auto* stray = dynamic_cast<ZProjectPreset*>(ZBaseObject::ZcreateObject(78101, presets.get()));
    stray->ZsetNumber(200);
    presets->ZaddChild(stray);
    presets->ZremoveChild(stray);
    // The add logs a line but keeps the child, and the remove logs a line and refuses, so the
    // count stays at one.
    EXPECT_EQ(presets->ZgetNumChildren(), 1);
    EXPECT_EQ(log.zmessages(), juce::StringArray({"ZProjectPresetContainer::ZaddChild: Invalid preset ID or name",
                                                  "ZProjectPresetContainer::ZremoveChild: Invalid preset ID"}));
}

TEST_F(PresetFixture, ListenersAreToldAndMayLeaveDuringTheWalk)
{
    CountingListener first, leaving, last;
    leaving.container = presets.get();
    presets->ZaddPresetListener(&first);
    presets->ZaddPresetListener(&leaving);
    presets->ZaddPresetListener(&last);
    // The second registration of last and the null registration add no extra call; the counts of
    // one below show each listener is told once.
    presets->ZaddPresetListener(&last);
    presets->ZaddPresetListener(nullptr);
    ASSERT_TRUE(presets->ZaddProjectPresetData(1, "A", true));
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(leaving.calls, 1);
    EXPECT_EQ(last.calls, 1);
    ASSERT_TRUE(presets->ZmodifyProjectPresetName(1, "B"));
    EXPECT_EQ(first.calls, 2);
    // leaving removed itself during the first walk and is not called again, while last, registered
    // after it, is still reached.
    EXPECT_EQ(leaving.calls, 1);
    EXPECT_EQ(last.calls, 2);
}

TEST_F(PresetFixture, TheListRoundTrips)
{
    ASSERT_TRUE(presets->ZaddProjectPresetData(3, "Day & night", true));
    ASSERT_TRUE(presets->ZaddProjectPresetData(0, "Night", false));
    // Only the online preset is set, so the reloaded list reports 1000 for offline.
    presets->ZsetLastOnlinePreset(3);
    const auto saved = zsave(*presets);
    const auto goldenFile = juce::File(ZPROJECT_GOLDEN_DIR).getChildFile("preset_list.xml");
    // When the golden file is missing it is written from this run, and later runs are compared
    // with it.
    if (!goldenFile.existsAsFile())
        goldenFile.replaceWithText(saved, false, false, nullptr);
    EXPECT_EQ(saved, goldenFile.loadFileAsString());

    // The saved text is parsed and loaded into a second container, and saving that container must
    // reproduce the text exactly.
    auto element = juce::parseXML(saved);
    ASSERT_NE(element, nullptr);
    std::unique_ptr<ZProjectPresetContainer> reloaded(
        dynamic_cast<ZProjectPresetContainer*>(ZBaseObject::ZcreateObject(78100, nullptr)));
    ASSERT_TRUE(reloaded->ZloadXML(*element));
    EXPECT_EQ(zsave(*reloaded), saved);
    EXPECT_EQ(reloaded->ZgetPresetChoiceValues(), juce::Array<int>({201, 4, 1}));
    EXPECT_EQ(reloaded->ZgetLastOnlinePreset(), 3);
    EXPECT_EQ(reloaded->ZgetLastOfflinePreset(), 1000);
}

TEST_F(PresetFixture, ElementDefaults)
{
    // One preset with a number and a name, one preset with no attributes, and a COMPONENT element
    // of another definition.
    auto element = juce::parseXML("<PROJECT_PRESET_LIST DEF_ID=\"78100\"><PROJECT_PRESET DEF_ID=\"78101\" ID=\"2\" "
                                  "NAME=\"Show\"/><PROJECT_PRESET DEF_ID=\"78101\"/><COMPONENT DEF_ID=\"7200001\"/>"
                                  "</PROJECT_PRESET_LIST>");
    ZLogCapture log;
    ASSERT_TRUE(presets->ZloadXML(*element));
    // With no last-online or last-offline attributes in the element, both read as 200.
    EXPECT_EQ(presets->ZgetLastOnlinePreset(), 200);
    EXPECT_EQ(presets->ZgetLastOfflinePreset(), 200);
    ASSERT_NE(presets->ZgetProjectPreset(2), nullptr);
    // A missing NOMUTE attribute reads as false.
    EXPECT_FALSE(presets->ZgetProjectPreset(2)->ZgetNoMute());
    // The preset with no attributes takes number 200.
    auto* unnumbered = presets->ZgetProjectPreset(200);
    ASSERT_NE(unnumbered, nullptr);
    juce::MemoryOutputStream stream;
    // Saving that default preset writes no NAME or NOMUTE attribute.
    ASSERT_TRUE(unnumbered->ZsaveXMLAttribute(stream, nullptr, nullptr));
    EXPECT_FALSE(stream.toString().contains("ID=\"") && stream.toString().contains(" ID="));
    EXPECT_FALSE(stream.toString().contains("NAME"));
    EXPECT_FALSE(stream.toString().contains("NOMUTE"));
}

TEST_F(PresetFixture, ALastOfflineChangeMarksTheListChanged)
{
    // Clears the flag first. Setting offline to its current value, 1000, leaves the list
    // unchanged, while a different value marks it changed.
    presets->ZmarkChangedDown(false);
    presets->ZsetLastOfflinePreset(1000);
    EXPECT_FALSE(presets->ZisChanged());
    presets->ZsetLastOfflinePreset(4);
    EXPECT_TRUE(presets->ZisChanged());
    // The container type bit is bit 2; bit 0 is not set.
    EXPECT_TRUE(presets->ZisContainerTypeInMask(1u << 2));
    EXPECT_FALSE(presets->ZisContainerTypeInMask(1u));
}
} // namespace
