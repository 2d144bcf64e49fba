/*
 * Checks the firmware catalogue read from FirmwareVersion.xml. FIRMWARE elements for this edition
 * become version lists keyed by boot id, and their files resolve into the FirmwareCache subfolder.
 * VERSION_DESC elements become named release notes. Lookups return copies inside an optional, so a
 * caller keeps a whole list while another thread reloads or clears the catalogue. The global
 * catalogue is one object.
 */
#include "foundation/catalogues/ZDeviceFirmwareInfo.h"
#include "catalogues/CatalogueTestSupport.h"
#include "foundation/settings/ZEditionTables.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
juce::String firmwareList(const juce::String& body)
{
    return "<FIRMWARE_LIST FIRMWARE_FILE_VERSION=\"7\">" + body + "</FIRMWARE_LIST>";
}

juce::String firmware(const juce::String& name, const juce::String& bootId, const juce::String& versions,
                      const juce::String& oem = {})
{
    // OEM defaults to the edition name, so an entry is kept unless a test names another owner.
    return "<FIRMWARE NAME=\"" + name + "\" BOOT_ID=\"" + bootId + "\" OEM=\"" +
           (oem.isEmpty() ? zgetEditionName() : oem) + "\">" + versions + "</FIRMWARE>";
}

juce::String version(const juce::String& v, const juce::String& file, const juce::String& unzip = {},
                     const juce::String& desc = {})
{
    return "<VERSION FW_VERSION=\"" + v + "\" FW_FILE=\"" + file + "\" FW_URL=\"http://x/" + file + "\" UNZIP=\"" +
           unzip + "\" FW_DESC_NAME=\"" + desc + "\"/>";
}
} // namespace

TEST(ZDeviceFirmwareInfo, MissingListIsLoggedAndLeavesTheCatalogueEmpty)
{
    ZCatalogueFolder folder;
    ZDeviceFirmwareInfo catalogue;
    // A missing file still returns true and logs an error, leaving no boot ids.
    EXPECT_TRUE(catalogue.ZloadFirmwareListFromFile());
    EXPECT_FALSE(catalogue.ZfindFirmwareList(1).has_value());
    EXPECT_TRUE(catalogue.ZgetBootIds().isEmpty());
    EXPECT_TRUE(folder.zlog().contains("*ERROR  * ZDeviceFirmwareInfo::ZloadFirmwareListFromFile: File not found"));
}

TEST(ZDeviceFirmwareInfo, ReadsVersionsPerBootId)
{
    ZCatalogueFolder folder;
    folder.zwrite("FirmwareCache/dsp_2.bin", "x");
    // Boot ids are read as hex, with or without 0x, so "0x1A2B" is 0x1A2B and "0001" is 1. Entries
    // are skipped if they have no name, a boot id that reads as 0 such as "xyz", or another
    // edition. That leaves 0x1A2B and 1, in file order. Unpack is set only by exactly "TRUE", and
    // cached only when the file is already in FirmwareCache.
    folder.zwrite("FirmwareVersion.xml", firmwareList(firmware("DSP", "0x1A2B",
                                                               version("1.0", "dsp_1.bin", "true", "N1") +
                                                                   version("2.0", "dsp_2.bin", "TRUE", "N2")) +
                                                      firmware("Card", "0001", version("3.1", "card.bin")) +
                                                      firmware("", "0002", version("1", "x.bin")) +    // no name
                                                      firmware("Zero", "xyz", version("1", "z.bin")) + // boot id 0
                                                      firmware("Other", "0003", version("1", "o.bin"), "SomeoneElse")));
    ZDeviceFirmwareInfo catalogue;
    catalogue.ZloadFirmwareListFromFile();
    EXPECT_EQ(catalogue.ZgetListVersion(), "7");
    if (zgetEditionName().isNotEmpty())
        EXPECT_EQ(catalogue.ZgetBootIds(), (juce::Array<juce::uint16>{0x1A2B, 1}));

    const auto dsp = catalogue.ZfindFirmwareList(0x1A2B);
    ASSERT_TRUE(dsp.has_value());
    ASSERT_EQ(dsp->size(), 2);
    EXPECT_EQ((*dsp)[0].name, "DSP");
    EXPECT_EQ((*dsp)[0].version, "1.0");
    EXPECT_FALSE((*dsp)[0].unpack); // "true" is not "TRUE"
    EXPECT_FALSE((*dsp)[0].cached);
    EXPECT_TRUE((*dsp)[1].unpack);
    EXPECT_TRUE((*dsp)[1].cached);
    EXPECT_EQ((*dsp)[1].localPath, folder.zchild("FirmwareCache/dsp_2.bin").getFullPathName());
    EXPECT_EQ((*dsp)[1].url, "http://x/dsp_2.bin");
    EXPECT_EQ((*dsp)[1].descriptionName, "N2");
    EXPECT_TRUE(catalogue.ZfindFirmwareList(1).has_value());
    EXPECT_FALSE(catalogue.ZfindFirmwareList(2).has_value());
    EXPECT_FALSE(catalogue.ZfindFirmwareList(0).has_value());
}

TEST(ZDeviceFirmwareInfo, EntriesForOtherEditionsAreSkipped)
{
    ASSERT_TRUE(zgetEditionName().isNotEmpty());
    ZCatalogueFolder folder;
    // An OEM value that holds the edition name inside longer text is accepted. One without it is
    // skipped.
    folder.zwrite("FirmwareVersion.xml",
                  firmwareList(firmware("Mine", "10", version("1", "a.bin"), "OEM_" + zgetEditionName() + "_ALL") +
                               firmware("Theirs", "11", version("1", "b.bin"), "Somebody")));
    ZDeviceFirmwareInfo catalogue;
    catalogue.ZloadFirmwareListFromFile();
    EXPECT_TRUE(catalogue.ZfindFirmwareList(0x10).has_value());
    EXPECT_FALSE(catalogue.ZfindFirmwareList(0x11).has_value());
}

TEST(ZDeviceFirmwareInfo, LaterListOfTheSameBootIdReplacesTheEarlier)
{
    ZCatalogueFolder folder;
    folder.zwrite("FirmwareVersion.xml",
                  firmwareList(firmware("A", "5", version("1", "a.bin")) +
                               firmware("B", "5", version("2", "b.bin") + version("3", "c.bin"))));
    ZDeviceFirmwareInfo catalogue;
    catalogue.ZloadFirmwareListFromFile();
    EXPECT_EQ(catalogue.ZgetBootIds(), (juce::Array<juce::uint16>{5}));
    ASSERT_EQ(catalogue.ZfindFirmwareList(5)->size(), 2);
    EXPECT_EQ((*catalogue.ZfindFirmwareList(5))[0].name, "B");
}

TEST(ZDeviceFirmwareInfo, DescriptionsAreTheirLinesEachEndedByALineBreak)
{
    ZCatalogueFolder folder;
    folder.zwrite("FirmwareVersion.xml",
                  firmwareList("<VERSION_DESC DESC_NAME=\"N1\"><DESC TEXT=\"A\"/><DESC TEXT=\"B\"/></VERSION_DESC>"
                               "<VERSION_DESC DESC_NAME=\"N2\"><DESC TEXT=\"old\"/></VERSION_DESC>"
                               "<VERSION_DESC DESC_NAME=\"N2\"><DESC TEXT=\"new\"/></VERSION_DESC>"));
    ZDeviceFirmwareInfo catalogue;
    catalogue.ZloadFirmwareListFromFile();
    EXPECT_EQ(catalogue.ZgetVersionDescription("N1"), "A\nB\n");
    EXPECT_EQ(catalogue.ZgetVersionDescription("N2"), "new\n");
    EXPECT_EQ(catalogue.ZgetVersionDescription("N3"), "");
}

// File names in a downloaded list must stay inside the firmware cache.
TEST(ZDeviceFirmwareInfo, FileNamesWithPathsAreRefused)
{
    ZCatalogueFolder folder;
    folder.zwrite(
        "FirmwareVersion.xml",
        firmwareList(firmware("DSP", "7",
                              version("1", "../../.bashrc") + version("2", "sub/x.bin") + version("3", "..\\x.bin") +
                                  version("4", "/etc/passwd") + version("5", "good.bin"))));
    ZDeviceFirmwareInfo catalogue;
    catalogue.ZloadFirmwareListFromFile();
    const auto list = catalogue.ZfindFirmwareList(7);
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 1);
    EXPECT_EQ((*list)[0].version, "5");
    const juce::String log = folder.zlog();
    for (const char* name : {"../../.bashrc", "sub/x.bin", "..\\x.bin", "/etc/passwd"})
        EXPECT_TRUE(
            log.contains(juce::String("ZDeviceFirmwareInfo::ZloadFirmwareListFromFile: File name refused: ") + name))
            << name;
}

// A screen keeps what it was handed while the version checker reloads the catalogue.
TEST(ZDeviceFirmwareInfo, CopiesStayWholeWhileAnotherThreadReloads)
{
    ZCatalogueFolder folder;
    folder.zwrite("FirmwareVersion.xml",
                  firmwareList(firmware("DSP", "7", version("1", "a.bin", {}, "N") + version("2", "b.bin", {}, "N")) +
                               "<VERSION_DESC DESC_NAME=\"N\"><DESC TEXT=\"notes\"/></VERSION_DESC>"));
    ZDeviceFirmwareInfo catalogue;
    catalogue.ZloadFirmwareListFromFile();
    // Taken before the reloader starts, this copy must still show its own paths after all the
    // reloads.
    const auto held = catalogue.ZfindFirmwareList(7);

    std::atomic<bool> stop{false};
    // The reloader alternates a full load with a clear, so a lookup may find no list but never a
    // partial one. A found list has both versions, and the notes are either empty or complete.
    std::thread reloader(
        [&]
        {
            while (!stop)
            {
                catalogue.ZloadFirmwareListFromFile();
                catalogue.ZclearFirmwareList();
            }
        });
    int seen = 0;
    const auto until = juce::Time::getMillisecondCounter() + 300;
    while (juce::Time::getMillisecondCounter() < until)
    {
        if (const auto list = catalogue.ZfindFirmwareList(7))
        {
            ASSERT_EQ(list->size(), 2);
            EXPECT_EQ((*list)[1].version, "2");
            ++seen;
        }
        const juce::String notes = catalogue.ZgetVersionDescription("N");
        EXPECT_TRUE(notes.isEmpty() || notes == "notes\n");
    }
    stop = true;
    reloader.join();
    // At least one lookup must have found the list during the 300 ms run, so the test cannot pass
    // only by never seeing it.
    EXPECT_GT(seen, 0);
    ASSERT_TRUE(held.has_value());
    EXPECT_EQ((*held)[0].localPath, folder.zchild("FirmwareCache/a.bin").getFullPathName());
    EXPECT_EQ(&zgetFirmwareCatalogue(), &zgetFirmwareCatalogue());
}
