/*
 * Checks the table of embedded named resources and the lookup over it. The tests cover the name
 * hash, that every entry is found with its size, a zero byte after its data and strictly rising
 * hashes, and that unknown names give null and size zero. zgetNamedResource finds an entry by name
 * and returns a pointer into the embedded data, the same pointer on each call. A last test runs
 * the build tool on temporary files to check which sets of resource names it refuses.
 */
#include "foundation/resources/ZNamedResource.h"
#include "foundation/resources/ZNamedResourceTable.h"
#include "foundation/resources/ZResourceNameHash.h"
#include "support/ZTempFolder.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <cstring>

TEST(ZNamedResource, HashFollowsTheSignedByteRule)
{
    struct Case { const char* name; std::uint32_t hash; };
    // The hash multiplies by 31 and adds each char as a signed byte, so \x80 counts as -128. For
    // example, "Aa" gives 65 * 31 + 97 = 2112 and "BB" gives 66 * 31 + 66 = 2112.
    const Case cases[] = {
        {nullptr, 0u},
        {"", 0u},
        {"a", 97u},
        {"ab", 97u * 31u + 98u},
        {"\xff", 0xffffffffu},                          // 0xff counts as -1
        {"\x80" "a", static_cast<std::uint32_t>(-128 * 31 + 97)},
        {"Aa", 2112u}, {"BB", 2112u},                   // a classic collision of this hash
    };
    for (const auto& c : cases)
        EXPECT_EQ(zhashResourceName(c.name), c.hash) << (c.name ? c.name : "(null)");
}

TEST(ZNamedResource, EveryEmbeddedNameIsFoundWithItsSizeAndTrailingZero)
{
    ASSERT_GT(zres::entryCount, 0);
    for (int i = 0; i < zres::entryCount; ++i)
    {
        const auto& entry = zres::entries[i];
        int size = -1;
        const char* data = zgetNamedResource(entry.name, size);
        ASSERT_NE(data, nullptr) << entry.name;
        EXPECT_EQ(size, entry.size) << entry.name;
        // The zero after the data lets callers read a resource as a C string.
        EXPECT_EQ(data[size], 0) << entry.name;
        if (i > 0)
        {
            // Strictly rising hashes also mean that no two entries share a hash.
            EXPECT_LT(zres::entries[i - 1].hash, entry.hash) << "table not sorted at " << entry.name;
        }
    }
}

TEST(ZNamedResource, MissingNamesGiveNullAndSizeZero)
{
    const char* missing[] = {nullptr, "", "settings_xml", "SETTINGS_XML", "Settings_xm", "Settings_xml_",
                             "Settings.xml", "Korvel_NoSuchModule_xml",
                             "TFttings_xml"}; // hashes like "Settings_xml": the name decides
    // "TF" gives 84 * 31 + 70 and "Se" gives 83 * 31 + 101, both 2674, and the rest of the two
    // names is the same, so a lookup must compare names and not only hashes.
    ASSERT_EQ(zhashResourceName("TFttings_xml"), zhashResourceName("Settings_xml"));
    for (const char* name : missing)
    {
        // The size is seeded with 123 so the test can see it written back as zero on a miss.
        int size = 123;
        EXPECT_EQ(zgetNamedResource(name, size), nullptr) << (name ? name : "(null)");
        EXPECT_EQ(size, 0) << (name ? name : "(null)");
    }
}

TEST(ZNamedResource, SettingsReadsAsAZeroTerminatedDocument)
{
    int size = 0;
    const char* first = zgetNamedResource("Settings_xml", size);
    ASSERT_NE(first, nullptr);
    // The settings document is 367 bytes with no zero inside it, so strlen and the reported size
    // agree.
    EXPECT_EQ(std::strlen(first), 367u);
    EXPECT_EQ(size, 367);

    int sizeAgain = 0;
    EXPECT_EQ(zgetNamedResource("Settings_xml", sizeAgain), first);
    EXPECT_EQ(sizeAgain, size);

    auto xml = juce::parseXML(juce::String::fromUTF8(first, size));
    ASSERT_NE(xml, nullptr);
    EXPECT_TRUE(xml->hasTagName("KORVEL"));
    ASSERT_NE(xml->getChildByName("SYSTEM_SETTINGS"), nullptr);

    const char* device = zgetNamedResource("SystemDevice_xml", size);
    ASSERT_NE(device, nullptr);
    auto deviceXml = juce::parseXML(juce::String::fromUTF8(device, size));
    ASSERT_NE(deviceXml, nullptr);
    ASSERT_NE(deviceXml->getChildByName("DEVICE"), nullptr);
    EXPECT_EQ(deviceXml->getChildByName("DEVICE")->getStringAttribute("MODEL_NAME"), "QUENTA_CONSOLE");
}

// The build refuses resources whose names hash alike or repeat, and names that are not identifiers.
TEST(ZNamedResource, EmbeddingRefusesCollidingOrBadNames)
{
    struct Case { std::vector<const char*> files; bool accepted; };
    const Case cases[] = {
        {{"Aa.xml", "Cc.xml"}, true},
        {{"Aa.xml", "BB.xml"}, false},      // "Aa_xml" and "BB_xml" hash alike
        {{"one/Same.xml", "two/Same.xml"}, false},
        {{"bad-name.xml"}, false},
        {{"noextension"}, false},
    };
    for (const auto& c : cases)
    {
        ZTempFolder temp;
        // The tool takes the assembly output, then the C++ output, then each input file. A
        // resource's name comes from its file name with the dot turned into an underscore and the
        // folder dropped, so one/Same.xml and two/Same.xml collide.
        juce::StringArray args{ZRESGEN_PATH, temp.zgetChild("out.S").getFullPathName(),
                               temp.zgetChild("out.cpp").getFullPathName()};
        for (const char* f : c.files)
            args.add(temp.zwriteFile(f, "<x/>").getFullPathName());
        juce::ChildProcess tool;
        ASSERT_TRUE(tool.start(args));
        // The output is kept only to show alongside a failed expectation; an exit code of 0 means
        // the files were accepted.
        const juce::String output = tool.readAllProcessOutput();
        ASSERT_TRUE(tool.waitForProcessToFinish(10000));
        EXPECT_EQ(tool.getExitCode() == 0, c.accepted) << c.files.front() << ": " << output;
    }
}
