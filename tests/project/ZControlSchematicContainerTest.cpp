/*
 * Tests a control schematic container that the object factory builds from id 130022, holding
 * TestIOBlock children registered under blockID. The tests cover how the installed-driver list and
 * largest I/O buffer round-trip through XML, what a block is given when added, how the collectors
 * gather driver and generic device ids, and how saving to a file goes through a temporary file and
 * reports an MD5 digest. The file tests run on ZFreshSettingsTest and use its temp folder and
 * system settings.
 */
#include "ProjectDeviceTestSupport.h"
#include "ProjectTestSupport.h"

#include "addressing/equipment/ZDSPGenericParameterID.h"
#include "addressing/parameters/ZDSPKorvelParameterID.h"
#include "dsp/ZCompilableComponentServices.h"
#include "dsp/ZControlIOBlockServices.h"
#include "foundation/text/Hashes.h"
#include "model/ZObjectFactory.h"
#include "project/ZControlSchematicContainer.h"
#include "support/ZFreshSettings.h"
#include "support/ZLogCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
constexpr int blockID = 7200201;

// A control I/O block stand-in: its DSP type, an optional parameter address, its buffer slots.
class TestIOBlock : public TestChild, public ZCompilableComponentServices, public ZControlIOBlockServices
{
public:
    int ZgetDSPType() const override { return dspType; }
    void ZsetDSPType(int type) override { dspType = type; }
    ZDSPParameterID* ZgetParameterAddress() const override { return address.get(); }
    // Buffer slots are not kept: every slot reads -1 and setting one does nothing.
    int ZgetIOBufferID(int) const override { return -1; }
    void ZsetIOBufferID(int, int) override {}

    // Set by the container when the block is added; the tests read it to see what the container
    // chose.
    int dspType = 0;
    // Owned by the block; null means no parameter address, and the collectors then take nothing
    // from this block.
    std::unique_ptr<ZDSPParameterID> address;
};

std::unique_ptr<ZControlSchematicContainer> makeSchematic()
{
    // A function-local static runs the registration once, on the first call, so later schematics
    // reuse the same rows; the lambda's result only gives the static a value.
    static const bool registered = []
    {
        zregisterProjectDeviceTestRows();
        return zaddObjectFactoryRow({{blockID, blockID}},
                                    {"TestIOBlock", zcreateObjectWithoutSource<TestIOBlock>, zNoObjectID});
    }();
    juce::ignoreUnused(registered);
    // The dynamic_cast gives null if id 130022 builds something other than a
    // ZControlSchematicContainer.
    return std::unique_ptr<ZControlSchematicContainer>(
        dynamic_cast<ZControlSchematicContainer*>(ZBaseObject::ZcreateObject(130022, nullptr)));
}

// Puts driver into the block's generic address as its protocol, the value ZcollectGenericDeviceIDs
// later reports; the changed flag is required by ZsetProtocol and not used here.
TestIOBlock* genericBlock(int driver)
{
    auto* block = dynamic_cast<TestIOBlock*>(ZBaseObject::ZcreateObject(blockID, nullptr));
    auto address = std::make_unique<ZDSPGenericParameterID>();
    bool changed = false;
    address->ZsetProtocol(driver, changed);
    block->address = std::move(address);
    return block;
}

juce::String saved(ZBaseObject& object)
{
    juce::MemoryOutputStream stream;
    // The save must succeed for the returned text to be meaningful.
    EXPECT_TRUE(object.ZsaveXML(stream, true, nullptr, nullptr));
    return stream.toString();
}

using ZControlSchematicFileTest = ZFreshSettingsTest;
} // namespace

TEST(ZControlSchematicContainer, InstalledDriversRoundTripWithRepeats)
{
    auto schematic = makeSchematic();
    // An empty driver list writes no INSTALLED_DRIVERS attribute, while MAX_IO_BUF is written as
    // 0.
    EXPECT_FALSE(saved(*schematic).contains("INSTALLED_DRIVERS"));
    EXPECT_TRUE(saved(*schematic).contains(" MAX_IO_BUF=\"0\""));

    // Space, tab and newline all separate driver ids, and the repeated 3 is kept.
    ASSERT_TRUE(schematic->ZloadXML(*juce::parseXML("<CTL_SCHEMATIC MAX_IO_BUF=\"12\" INSTALLED_DRIVERS=\"3 7\t3\n\"/>")));
    EXPECT_EQ(schematic->ZgetInstalledDrivers(), juce::Array<int>({3, 7, 3}));
    EXPECT_EQ(schematic->ZgetLargestIOBuffer(), 12);
    const auto text = saved(*schematic);
    EXPECT_TRUE(text.startsWith("\n<CTL_SCHEMATIC DEF_ID=\"130022\""));
    // Saving joins the ids with single spaces, whatever separators were read.
    EXPECT_TRUE(text.contains(" MAX_IO_BUF=\"12\" INSTALLED_DRIVERS=\"3 7 3\">")) << text;
    EXPECT_TRUE(text.endsWith("\n</CTL_SCHEMATIC>"));

    auto read = makeSchematic();
    ASSERT_TRUE(read->ZloadXML(*juce::parseXML(text)));
    EXPECT_EQ(saved(*read), text);

    // Loading empties the list first; an empty attribute leaves it empty.
    ASSERT_TRUE(read->ZloadXML(*juce::parseXML("<CTL_SCHEMATIC INSTALLED_DRIVERS=\"\"/>")));
    EXPECT_TRUE(read->ZgetInstalledDrivers().isEmpty());
    // The missing MAX_IO_BUF attribute brings the largest buffer back to 0 instead of keeping 12.
    EXPECT_EQ(read->ZgetLargestIOBuffer(), 0);
}

TEST(ZControlSchematicContainer, BlocksCompileForTheMainFamilyAndBelongToNoDevice)
{
    auto schematic = makeSchematic();
    auto* block = genericBlock(4);
    schematic->ZaddChild(block);
    // Adding the block set its DSP type to 1 through ZsetDSPType.
    EXPECT_EQ(block->dspType, 1);
    // Blocks ask their container (their delegate, as the container sets it for linked blocks).
    block->ZsetDelegate(schematic.get());
    // With the schematic as delegate, the owning device id comes back as 0xFFFE.
    EXPECT_EQ(block->ZgetOwningDeviceID(), 0xFFFE);
    // Bit 8 of the type mask matches this container; bit 0 does not.
    EXPECT_TRUE(schematic->ZisContainerTypeInMask(1u << 8));
    EXPECT_FALSE(schematic->ZisContainerTypeInMask(1u));
    EXPECT_TRUE(schematic->ZgetGrowsWithContents());
    EXPECT_EQ(schematic->ZgetContainerWidth(), 700); // fitted on addition

    int panelType = -1;
    juce::Array<ZBaseObject*> editors;
    // panelType is an out argument, set to 4; the single editor returned has object id 220017 and
    // is the caller's to delete.
    ASSERT_TRUE(schematic->ZcreateObjectEditor(nullptr, panelType, editors));
    EXPECT_EQ(panelType, 4);
    ASSERT_EQ(editors.size(), 1);
    EXPECT_EQ(editors[0]->ZgetObjectID(), 220017);
    delete editors[0];
}

TEST(ZControlSchematicContainer, CollectorsAddEachIdOnce)
{
    auto schematic = makeSchematic();
    schematic->ZaddChild(genericBlock(11));
    schematic->ZaddChild(genericBlock(12));
    // Driver 11 added twice is reported once among the generic ids; the Korvel address and the
    // block with no address add nothing.
    schematic->ZaddChild(genericBlock(11));
    auto* korvel = dynamic_cast<TestIOBlock*>(ZBaseObject::ZcreateObject(blockID, nullptr));
    korvel->address = std::make_unique<ZDSPKorvelParameterID>();
    schematic->ZaddChild(korvel);
    schematic->ZaddChild(dynamic_cast<TestIOBlock*>(ZBaseObject::ZcreateObject(blockID, nullptr))); // no address
    schematic->ZsetInstalledDrivers({3, 7, 3});

    // Collecting appends only ids not yet present: starting from 7, the installed 3, 7, 3 adds
    // just 3, and a second run adds nothing.
    juce::Array<int> drivers{7};
    schematic->ZcollectInstalledDrivers(drivers);
    EXPECT_EQ(drivers, juce::Array<int>({7, 3}));
    schematic->ZcollectInstalledDrivers(drivers);
    EXPECT_EQ(drivers, juce::Array<int>({7, 3}));

    juce::Array<int> generic;
    schematic->ZcollectGenericDeviceIDs(generic);
    EXPECT_EQ(generic, juce::Array<int>({11, 12}));
}

TEST_F(ZControlSchematicFileTest, SaveWritesThroughItsTemporaryFileAndGivesTheTargetsDigest)
{
    auto schematic = makeSchematic();
    schematic->ZsetInstalledDrivers({5});
    // Marked changed so the test can see a successful save clear the flag.
    schematic->ZmarkChanged(true);
    const auto target = temp.zgetChild("out/ProjectControlSchematic.xml");
    target.getParentDirectory().createDirectory();
    target.replaceWithText("old");
    juce::String digest = "stale";
    // The "old" text at the target is replaced, and digest is overwritten from "stale" with the
    // MD5 of the file now at the target.
    ASSERT_TRUE(schematic->ZsaveControlSchematicXML(target, digest));
    const auto text = target.loadFileAsString();
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\" ?>"));
    EXPECT_TRUE(text.contains("XML_TYPE=\"1\""));
    EXPECT_TRUE(text.contains("<CTL_SCHEMATIC DEF_ID=\"130022\""));
    EXPECT_TRUE(text.endsWith("</KORVEL>"));
    EXPECT_EQ(digest, zgetFileMD5String(target.getFullPathName()));
    // The temporary file stays in the data folder, with the same content.
    EXPECT_EQ(temp.zgetChild("temp_ControlSchematic.xml").loadFileAsString(), text);
    EXPECT_FALSE(schematic->ZisChanged());
}

TEST_F(ZControlSchematicFileTest, FailedSaveLeavesTheTargetAndNoDigest)
{
    auto schematic = makeSchematic();
    ZLogCapture log;
    // The target cannot be replaced: it is a folder.
    const auto target = temp.zgetChild("target");
    target.createDirectory();
    // The data folder points at the temp folder so the temporary file can be made and only the
    // copy onto the target fails.
    zgetSystemSettings().dataFolder = temp.zgetFolder().getFullPathName();
    juce::String digest = "stale";
    EXPECT_FALSE(schematic->ZsaveControlSchematicXML(target, digest));
    // A failed save empties the digest instead of leaving "stale".
    EXPECT_TRUE(digest.isEmpty());
    EXPECT_TRUE(target.isDirectory());
    EXPECT_TRUE(log.zmessages().contains("ZControlSchematicContainer::ZsaveControlSchematicXML: Error copying temp file"));

    // No data folder: no temporary file can be made.
    zgetSystemSettings().dataFolder = {};
    EXPECT_FALSE(schematic->ZsaveControlSchematicXML(temp.zgetChild("x.xml"), digest));
    EXPECT_TRUE(log.zmessages().contains("ZControlSchematicContainer::ZsaveControlSchematicXML: Error creating temp file"));
    // With no temporary file, nothing is written at the target either.
    EXPECT_FALSE(temp.zgetChild("x.xml").exists());
}
