/*
 * Checks the built-in seed schematics that DSP device definitions name, the import of AW modules
 * from a found-devices JSON list, and the PURE_AW attribute of ZVendralSchematicContainer. The
 * catalogue tests load the built-in definition libraries into the shared ZDefinitionLibraryManager
 * and clear them again afterwards, so each test starts and ends with empty libraries. Resources
 * are fetched by name and parsed with zparseXmlBytes.
 */
#include "SchematicTestDoubles.h"

#include "definitions/ZDefinitionLibraryManager.h"
#include "foundation/files/XmlParsing.h"
#include "foundation/resources/ZNamedResource.h"
#include "project/ZSchematicContainer.h"
#include "project/ZVendralSchematicContainer.h"
#include "support/ZLogCapture.h"

#include <gtest/gtest.h>

namespace
{
// Returns null when no resource has that name; otherwise the size filled in by zgetNamedResource
// bounds the parse.
std::unique_ptr<juce::XmlElement> parseResource(const juce::String& name)
{
    int size = 0;
    const char* data = zgetNamedResource(name.toRawUTF8(), size);
    return data != nullptr ? zparseXmlBytes(data, static_cast<size_t>(size), "test") : nullptr;
}

class WithCatalogues : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zregisterSchematicTestRows();
        // Clearing before loading removes whatever an earlier test left, so definitions come only
        // from the built-in catalogues.
        manager.zclearAllLibraries();
        // The catalogues load while this ZLogCapture is alive, so their log messages go to the
        // capture, which is discarded at the end of SetUp.
        ZLogCapture quiet;
        manager.zloadBuiltInCatalogues();
    }
    // The manager is a shared singleton, so it must be emptied for the next test.
    void TearDown() override { manager.zclearAllLibraries(); }

    ZDefinitionLibraryManager& manager = ZDefinitionLibraryManager::zgetInstance();
};
} // namespace

// Every DSP device entry of the device catalogues names a built-in seed schematic that parses,
// carries the system-module groups and names only ids the catalogues hold.
TEST_F(WithCatalogues, EverySeedSchematicParsesAndNamesKnownIds)
{
    juce::StringArray seeds;
    // A definition counts as a DSP device when PROCESSOR is set to anything other than
    // NO_PROCESSOR, and its CHILD attribute names the seed.
    for (const char* catalogue : {"KorvelQuentaDeviceComponentConf_xml", "KorvelOstrelDeviceComponentConf_xml"})
    {
        auto root = parseResource(catalogue);
        ASSERT_NE(root, nullptr) << catalogue;
        for (auto* library : root->getChildWithTagNameIterator("LIBRARY"))
            for (auto* entry : library->getChildWithTagNameIterator("DEFINITION"))
            {
                const auto processor = entry->getStringAttribute("PROCESSOR");
                if (processor.isNotEmpty() && processor != "NO_PROCESSOR")
                    seeds.addIfNotAlreadyThere(entry->getStringAttribute("CHILD"));
            }
    }
    // addIfNotAlreadyThere drops repeats, so four is the number of distinct seeds across both
    // catalogues; the names are printed on failure.
    EXPECT_EQ(seeds.size(), 4) << seeds.joinIntoString(" ");
    for (const auto& seed : seeds)
    {
        // A seed's resource name is its CHILD value with the _xml suffix.
        auto root = parseResource(seed + "_xml");
        ASSERT_NE(root, nullptr) << seed;
        auto* schematic = root->getChildByName("SCHEMATIC");
        ASSERT_NE(schematic, nullptr) << seed;
        // All three groups must sit directly under SCHEMATIC.
        for (const char* group : {"CPU_COMP", "HW_COMP", "SYS_COMP"})
            EXPECT_NE(schematic->getChildByName(group), nullptr) << seed << " " << group;
        int components = 0;
        // The visitor recurses into every descendant, so COMPONENT elements nested inside the
        // groups are counted and checked too; a missing DEF_ID reads as -1.
        std::function<void(const juce::XmlElement&)> visit = [&](const juce::XmlElement& element)
        {
            for (auto* child : element.getChildIterator())
            {
                if (child->hasTagName("COMPONENT"))
                {
                    ++components;
                    const int id = child->getIntAttribute("DEF_ID", -1);
                    EXPECT_NE(manager.ZgetDefinition(id), nullptr) << seed << " names unknown id " << id;
                }
                visit(*child);
            }
        };
        visit(*schematic);
        // The count covers the whole seed, not each group.
        EXPECT_GE(components, 3) << seed;

        // The schematic finds the seed by the name the device definition gives.
        ZSchematicContainer loaded;
        // The load is given the plain CHILD name without the _xml suffix and must find the
        // hardware system module afterwards.
        EXPECT_TRUE(loaded.ZloadContainerXMLFromResource(seed)) << seed;
        EXPECT_NE(loaded.ZgetSystemModule(ZSchematicContainer::hardwareRole), nullptr) << seed;
    }
}

TEST_F(WithCatalogues, AudioWeaverModulesFromAFoundDevicesList)
{
    // Each case gives the JSON text, the expected return value and how many children the schematic
    // must hold afterwards.
    struct Case
    {
        const char* what;
        const char* json;
        bool result;
        int modules;
    };
    // A failed import keeps the modules added before the failure: the last case adds Gain, stops
    // at class 0x1 and leaves one child. Mute's classID has no 0x prefix and is still expected to
    // import, and an object at the top level returns true with nothing added.
    const Case cases[] = {
        {"not JSON", "[{", false, 0},
        {"an integer longer than 64 bits is refused",
         "[{\"mod_name\":\"a\",\"classID\":\"0xBEEF0809\",\"x\":"
         "5555555555555555555555}]",
         false, 0},
        {"nesting deeper than the JSON reader takes is refused",
         "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
         "]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]",
         false, 0},
        {"an object is accepted and adds nothing", "{\"mod_name\":\"x\"}", true, 0},
        {"elements without both keys are skipped", "[{\"mod_name\":\"a\"},{\"classID\":\"0xBEEF0809\"}]", true, 0},
        {"three modules",
         "[{\"mod_name\":\"Gain\",\"classID\":\"0xBEEF0809\",\"ctrlList\":[{\"ctrl_name\":\"0xBEEF0809\",\"size\":"
         "\"0x4\"},"
         "{\"ctrl_name\":\"other\",\"size\":\"0x9\"}]},{\"mod_name\":\"Mute\",\"classID\":\"BEEF0813\"},"
         "{\"mod_name\":\"Meter\",\"classID\":\"0xBEEF0814\",\"ctrlList\":[{\"ctrl_name\":\"nothing\",\"size\":\"2\"}]}"
         "]",
         true, 3},
        {"a class that is no Audio Weaver module stops the import",
         "[{\"mod_name\":\"Gain\",\"classID\":\"0xBEEF0809\"},{\"mod_name\":\"Level\",\"classID\":\"0x1\"},"
         "{\"mod_name\":\"Mute\",\"classID\":\"0xBEEF0813\"}]",
         false, 1},
    };
    for (const auto& c : cases)
    {
        ZVendralSchematicContainer schematic;
        ZLogCapture quiet;
        // Each case uses a fresh schematic, and the text is passed with its strlen length.
        EXPECT_EQ(schematic.ZloadAWModulesFromJSON(c.json, std::strlen(c.json)), c.result) << c.what;
        EXPECT_EQ(schematic.ZgetNumChildren(), c.modules) << c.what;
        // Only the three-module case goes on to check layout and channel counts.
        if (juce::String(c.what) != "three modules")
            continue;
        const int expectedChannels[] = {4, 0, 0};
        int index = 0;
        for (int i = 0; i < 3; ++i)
        {
            // The loop never changes index, so ZgetNextChild must advance it for the three lookups
            // to return different modules.
            auto* module = dynamic_cast<TestAWModule*>(schematic.ZgetNextChild(index));
            ASSERT_NE(module, nullptr);
            EXPECT_EQ(module->ZgetX(), 10);
            // Modules are stacked at x 10, each 100 by 60 and 70 apart, so y is 10, 80 and 150.
            EXPECT_EQ(module->ZgetY(), 10 + 70 * i);
            EXPECT_EQ(module->ZgetWidth(), 100);
            EXPECT_EQ(module->ZgetHeight(), 60);
            // numChannels starts at -1 in TestAWModule, so 0 shows the import set it. Only Gain
            // gets 4, from its "0x4" size entry whose ctrl_name equals its classID; the "other"
            // and "nothing" entries give no channels.
            EXPECT_EQ(module->numChannels, expectedChannels[i]) << i;
        }
    }
}

TEST(VendralSchematic, PureAWIsWrittenOnlyWhenSet)
{
    zregisterSchematicTestRows();
    // Both values are written; PURE_AW must appear only when set, and then right after a FILE_HASH
    // of 32 blanks.
    for (bool pure : {false, true})
    {
        ZVendralSchematicContainer schematic;
        schematic.ZsetPureAW(pure);
        juce::MemoryOutputStream stream;
        ASSERT_TRUE(schematic.ZsaveXML(stream, true, nullptr, nullptr));
        const auto text = stream.toString();
        EXPECT_TRUE(text.startsWith("\n<VENDRAL_SCHEMATIC"));
        EXPECT_EQ(text.contains("FILE_HASH=\"" + juce::String::repeatedString(" ", 32) + "\" PURE_AW=\"TRUE\""), pure);
        EXPECT_EQ(text.contains("PURE_AW"), pure);
    }
    ZVendralSchematicContainer reader;
    // Reading is case-sensitive: lowercase true leaves the flag off, and only TRUE sets it on the
    // same reader.
    auto lower = juce::parseXML("<VENDRAL_SCHEMATIC PURE_AW=\"true\"/>");
    ASSERT_TRUE(reader.ZloadXMLAttribute(*lower));
    EXPECT_FALSE(reader.ZisPureAW());
    auto upper = juce::parseXML("<VENDRAL_SCHEMATIC PURE_AW=\"TRUE\"/>");
    ASSERT_TRUE(reader.ZloadXMLAttribute(*upper));
    EXPECT_TRUE(reader.ZisPureAW());
}
