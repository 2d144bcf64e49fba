/*
 * Exercises the two third-party control config records: a 131072-byte Quenta buffer with a
 * two-byte entry count and an 8192-byte Ostrel buffer with a one-byte count, both starting as 0xFF
 * free space. Entries written one after another are compared byte for byte with golden files and
 * by MD5 hash, then checked against the entry limits, the one-byte field ranges, name cutting and
 * reinitialisation. The cache-file test writes the whole buffer under a name built from the device
 * ID, which must be set first.
 */
#include "RecordTestSupport.h"

#include "dsp/records/ZDSPOstrel3rdPartyControlConfig.h"
#include "dsp/records/ZDSPQuenta3rdPartyControlConfig.h"
#include "foundation/text/Hashes.h"
#include "support/ZFreshSettings.h"
#include "support/ZLogCapture.h"

namespace
{
juce::MemoryBlock configBytes(const ZDSPKorvel3rdPartyControlConfig& config)
{
    std::size_t size = 0;
    // The buffer and its size come back through the reference; the block copies them, so a later
    // write cannot change what a test holds.
    const auto* data = config.ZgetConfigData(size);
    return juce::MemoryBlock(data, size);
}

void fillQuenta(ZDSPQuenta3rdPartyControlConfig& config)
{
    EXPECT_TRUE(config.ZwriteQuentaNextConfigValue("Volume", 0x15, 2, 1, 10, -800, 120, "/DSP/GAIN/2/1/1/0/0"));
    // This entry's name and path are longer than the first entry's, so the golden shows how such
    // values are laid out.
    EXPECT_TRUE(config.ZwriteQuentaNextConfigValue("A name of exactly thirty-three ch", 0, 0, 0, 1, 0, 1,
                                                   "/DSP/" + juce::String::repeatedString("P", 70)));
}

void fillOstrel(ZDSPOstrel3rdPartyControlConfig& config)
{
    EXPECT_TRUE(config.ZwriteOstrelNextConfigValue("Volume", 0x11, 0, 2, 100, -1000, 1000, 7, 1, 0, 3));
    EXPECT_TRUE(config.ZwriteOstrelNextConfigValue("Mute", 1, 1, 0, 1, 0, 1, 9, 0, 0, 0));
}
} // namespace

using ThirdPartyControlConfig = ZFreshSettingsTest;

TEST_F(ThirdPartyControlConfig, FreshRecordsHoldAZeroCountAndFreeSpace)
{
    ZDSPQuenta3rdPartyControlConfig quenta;
    ZDSPOstrel3rdPartyControlConfig ostrel;
    const auto q = configBytes(quenta);
    const auto o = configBytes(ostrel);
    // These ASSERTs stop the test here, so the byte loops below never index past a short buffer.
    ASSERT_EQ(q.getSize(), 131072u);
    ASSERT_EQ(o.getSize(), 8192u);
    EXPECT_EQ(q[0], 0);
    EXPECT_EQ(q[1], 0);
    EXPECT_EQ(o[0], 0);
    // Quenta's count takes bytes 0 and 1 and Ostrel's only byte 0, so free space starts at offsets
    // 2 and 1.
    for (std::size_t i = 2; i < q.getSize(); ++i)
        ASSERT_EQ(std::uint8_t(q[i]), 0xFF) << i;
    for (std::size_t i = 1; i < o.getSize(); ++i)
        ASSERT_EQ(std::uint8_t(o[i]), 0xFF) << i;
    EXPECT_EQ(quenta.ZgetConfigCount(), 0);
    EXPECT_EQ(ostrel.ZgetConfigCount(), 0);
}

TEST_F(ThirdPartyControlConfig, EntriesMatchTheGoldenLayoutsAndHashes)
{
    ZDSPQuenta3rdPartyControlConfig quenta;
    ZDSPOstrel3rdPartyControlConfig ostrel;
    fillQuenta(quenta);
    fillOstrel(ostrel);
    EXPECT_EQ(quenta.ZgetConfigCount(), 2);
    EXPECT_EQ(ostrel.ZgetConfigCount(), 2);
    EXPECT_TRUE(zsameBytes(zreadGolden("Quenta3rdParty.bin"), configBytes(quenta).getData(), 131072));
    EXPECT_TRUE(zsameBytes(zreadGolden("Ostrel3rdParty.bin"), configBytes(ostrel).getData(), 8192));
    // md5sum of the golden files: the whole buffer, free space included
    EXPECT_EQ(quenta.ZgetHash(), "bdd6a210356edb67d1027aaa6db830ca");
    EXPECT_EQ(ostrel.ZgetHash(), "355e306a4b25298f24b7e9a9a7792c9c");

    // A second record filled the same way gives the same hash, so the hash depends only on the
    // bytes written.
    ZDSPQuenta3rdPartyControlConfig same;
    fillQuenta(same);
    EXPECT_EQ(same.ZgetHash(), quenta.ZgetHash());
}

TEST_F(ThirdPartyControlConfig, TheEntryPastTheMaximumIsRefusedAndChangesNothing)
{
    ZDSPQuenta3rdPartyControlConfig quenta;
    ZDSPOstrel3rdPartyControlConfig ostrel;
    // Exactly 1000 Quenta entries and 100 Ostrel entries are accepted before the limit.
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(quenta.ZwriteQuentaNextConfigValue("C" + juce::String(i), 0, 0, 0, 1, 0, 1, "/DSP/X/1/1/0/0/0"));
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(ostrel.ZwriteOstrelNextConfigValue("C" + juce::String(i), 0, 0, 0, 1, 0, 1, 1, 0, 0, 0));
    const auto quentaBefore = configBytes(quenta);
    const auto ostrelBefore = configBytes(ostrel);
    ZLogCapture log;
    EXPECT_FALSE(quenta.ZwriteQuentaNextConfigValue("More", 0, 0, 0, 1, 0, 1, "/DSP/X/1/1/0/0/0"));
    EXPECT_FALSE(ostrel.ZwriteOstrelNextConfigValue("More", 0, 0, 0, 1, 0, 1, 1, 0, 0, 0));
    EXPECT_EQ(log.zmessages(),
              juce::StringArray({"ZDSPQuenta3rdPartyControlConfig->ZwriteQuentaNextConfigValue: reached max number of "
                                 "3rd Party control config :1000",
                                 "ZDSPOstrel3rdPartyControlConfig->ZwriteOstrelNextConfigValue: reached max number "
                                 "of 3rd Party control config :100"}));
    // The refused entry leaves every byte and the count as they were.
    EXPECT_EQ(configBytes(quenta), quentaBefore);
    EXPECT_EQ(configBytes(ostrel), ostrelBefore);
    EXPECT_EQ(quenta.ZgetConfigCount(), 1000);
}

TEST_F(ThirdPartyControlConfig, OneByteFieldsRefuseWiderNumbers)
{
    struct Case
    {
        int stringType, displayDigits;
    };
    // Both fields accept only 0 to 255; each case goes just past one end of one field.
    const Case refused[] = {{256, 0}, {-1, 0}, {0, 256}, {0, -1}};
    for (const auto& c : refused)
    {
        // Each case starts from fresh records, so the byte and count checks compare against an
        // empty buffer.
        ZDSPQuenta3rdPartyControlConfig quenta;
        ZDSPOstrel3rdPartyControlConfig ostrel;
        const auto before = configBytes(quenta);
        ZLogCapture log;
        EXPECT_FALSE(quenta.ZwriteQuentaNextConfigValue("X", 0, c.stringType, c.displayDigits, 1, 0, 1, "/D"));
        EXPECT_FALSE(ostrel.ZwriteOstrelNextConfigValue("X", 0, c.stringType, c.displayDigits, 1, 0, 1, 1, 0, 0, 0));
        // One log line per refused write, one from each record.
        EXPECT_EQ(log.zmessages().size(), 2);
        EXPECT_TRUE(log.zmessages()[0].startsWith("ZDSPQuenta3rdPartyControlConfig->ZwriteQuentaNextConfigValue: "));
        EXPECT_EQ(configBytes(quenta), before);
        EXPECT_EQ(ostrel.ZgetConfigCount(), 0);
    }
    ZDSPOstrel3rdPartyControlConfig ostrel;
    // 255 in both one-byte fields is the top of the range and is accepted.
    EXPECT_TRUE(ostrel.ZwriteOstrelNextConfigValue("X", 0, 255, 255, 1, 0, 1, 1, 0, 0, 0));
}

TEST_F(ThirdPartyControlConfig, NamesAreCutAtACharacterBoundary)
{
    ZDSPOstrel3rdPartyControlConfig config;
    // 32 ASCII bytes and a two-byte character: the character does not fit whole and is left out.
    const auto name = juce::String::repeatedString("n", 32) + juce::String::fromUTF8("\xc3\xa4");
    EXPECT_TRUE(config.ZwriteOstrelNextConfigValue(name, 0, 0, 0, 1, 0, 1, 1, 0, 0, 0));
    const auto bytes = configBytes(config);
    // With the count at offset 0, the 32 name bytes fill offsets 1 to 32, and offset 33 holds 0
    // where the two-byte character would have begun.
    EXPECT_EQ(bytes[32], 'n');
    EXPECT_EQ(bytes[33], 0);
}

TEST_F(ThirdPartyControlConfig, InitialisingGivesAFreshBufferAndClearsTheDeviceId)
{
    ZDSPQuenta3rdPartyControlConfig config;
    config.ZsetDeviceID(9, 1);
    fillQuenta(config);
    // Initialisation rebuilds the buffer to equal a newly constructed record and sets the device
    // ID back to 0.
    config.ZinitializeConfig();
    EXPECT_EQ(config.ZgetDeviceID(), 0u);
    EXPECT_EQ(configBytes(config), configBytes(ZDSPQuenta3rdPartyControlConfig()));
}

TEST_F(ThirdPartyControlConfig, CacheFileHoldsTheWholeBuffer)
{
    ZDSPOstrel3rdPartyControlConfig config;
    fillOstrel(config);
    {
        ZLogCapture log;
        // A device ID of 0 refuses the write and logs it.
        EXPECT_FALSE(config.ZwriteToCacheFile());
        EXPECT_EQ(log.zmessages(), juce::StringArray({"ZDSPKorvel3rdPartyControlConfig->ZwriteToCacheFile: Cannot "
                                                      "read, device ID 0"}));
    }
    config.ZsetDeviceID(0xFFFFFFFFFFFFFFFFull);
    EXPECT_TRUE(config.ZwriteToCacheFile());
    // The file name is the device ID in unsigned decimal followed by "_3rdParty.dat"; all 64 bits
    // set gives 18446744073709551615.
    const auto file = temp.zgetChild("18446744073709551615_3rdParty.dat");
    EXPECT_TRUE(zsameBytes(zreadGolden("Ostrel3rdParty.bin"), zfileBytes(file).getData(), file.getSize()));
    // Written again over the old file, without leftovers beside it.
    EXPECT_TRUE(config.ZwriteToCacheFile());
    // A second write replaces the file: the folder still holds one entry.
    EXPECT_EQ(temp.zgetFolder().getNumberOfChildFiles(juce::File::findFilesAndDirectories), 1);
}
