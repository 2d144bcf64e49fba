/*
 * Runs the start-up load and save of the system device file against fresh settings in a temporary
 * folder. The load helper hands a new Ostrel record to the settings, which take ownership, and
 * keeps a reference to read it afterwards. Tests cover a first start with no file, a stored file
 * whose fixed fields are overridden, repair of edited or unreadable files, address choice from
 * local interfaces and escaping on save.
 */
#include "addressing/devices/ZOstrelDeviceID.h"
#include "foundation/settings/ZEditionTables.h"
#include "foundation/network/ZLocalAddresses.h"
#include "foundation/logs/ZSystemLog.h"
#include "foundation/settings/ZSystemSettings.h"
#include "support/ZFreshSettings.h"
#include "support/ZTempFolder.h"

#include <gtest/gtest.h>

namespace
{
class ZSystemDeviceFileTest : public ZFreshSettingsTest
{
protected:
    void TearDown() override
    {
        ZFreshSettingsTest::TearDown();
        // Clearing the address source after the base teardown keeps a source set by one test from
        // reaching the next.
        zsetIPv4AddressSource({});
    }

    // Loads the system device as the start-up does, with the given address list.
    ZOstrelDeviceID& load(const juce::StringArray& addresses)
    {
        // The reference is taken before the move, because the unique pointer is empty afterwards
        // and the settings keep the object. The first address is passed as the one to use, or an
        // empty text for an empty list.
        auto device = std::make_unique<ZOstrelDeviceID>();
        ZOstrelDeviceID& identity = *device;
        zgetSystemSettings().zloadSystemDeviceFile(std::move(device), zsystemDeviceMacAddress,
                                                   addresses.isEmpty() ? juce::String() : addresses[0], addresses);
        return identity;
    }

    void writeDeviceFile(const juce::String& devices)
    {
        // Wraps the given elements in the root and header, so each test writes only the DEVICE
        // elements it is about.
        temp.zwriteFile("SystemDevice.xml", "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<KORVEL>\n  <KORVEL_HEADER "
                                            "XML_TYPE=\"4\"></KORVEL_HEADER>" +
                                                devices + "\n</KORVEL>");
    }

    juce::File deviceFile() const { return temp.zgetChild("SystemDevice.xml"); }
};

juce::String golden(const char* name)
{
    // Reads the reference file whole for a byte-for-byte comparison.
    return juce::File(ZGOLDEN_DIR).getChildFile(name).loadFileAsString();
}
} // namespace

TEST_F(ZSystemDeviceFileTest, FirstStartTakesTheBuiltInIdentityAndSavesOnlyTheSettings)
{
    ZOstrelDeviceID& device = load({"10.0.0.5", "192.168.1.20"});
    auto& s = zgetSystemSettings();
    EXPECT_EQ(s.systemDevice.get(), &device);
    EXPECT_EQ(s.localAddresses, juce::StringArray({"10.0.0.5", "192.168.1.20"}));
    // On a first start the built-in values apply: id 101, the console name and model, version
    // 4.11.1, and the first listed address. The MAC ends in 0x65, which is 101.
    EXPECT_EQ(device.ZgetID(), 101);
    EXPECT_EQ(device.ZgetName(), juce::String("QUENTA_CONSOLE"));
    EXPECT_EQ(device.ZgetModelName(), juce::String("QUENTA_CONSOLE"));
    EXPECT_EQ(device.ZgetVersion(), juce::String("4.11.1"));
    EXPECT_EQ(device.ZgetIPAddressText(), juce::String("10.0.0.5"));
    const juce::uint8 consoleMac[6] = {0, 0, 0, 0, 0, 0x65};
    EXPECT_EQ(std::memcmp(device.ZgetMacAddress(), consoleMac, 6), 0);

    EXPECT_FALSE(deviceFile().exists()); // the built-in identity is not written back by the load
    // The last used address and MAC reach Settings.xml during the load. The MAC is written as
    // dash-separated hex.
    EXPECT_EQ(s.lastUsedIp, juce::String("10.0.0.5"));
    EXPECT_EQ(s.lastUsedMac, juce::String("00-00-00-00-00-65"));
    const juce::String settings = temp.zgetChild("Settings.xml").loadFileAsString();
    EXPECT_TRUE(settings.contains(" LAST_USED_IP=\"10.0.0.5\" LAST_USED_MAC=\"00-00-00-00-00-65\" "));

    // A later save (the earlier family's service renames the PC) writes the file byte for byte.
    ASSERT_TRUE(s.zsaveSystemDeviceFile());
    EXPECT_EQ(deviceFile().loadFileAsString(), golden("SystemDevice.xml"));
    // The save also leaves a temp_ copy holding the same bytes.
    EXPECT_EQ(temp.zgetChild("temp_SystemDevice.xml").loadFileAsString(), golden("SystemDevice.xml"));
}

TEST_F(ZSystemDeviceFileTest, AStoredFileIsReadAndTheFixedPartsWin)
{
    // The stored id, version, MAC and address all differ from the built-in ones. Only the name is
    // taken from the file; the rest are replaced by built-in values and the current address.
    writeDeviceFile("\n<DEVICE ID=\"5\" NAME=\"Studio PC\" MODEL_NAME=\"QUENTA_CONSOLE\" VERSION=\"1.0\" "
                    "MAC=\"11-22-33-44-55-66\" IP=\"1.2.3.4\" TIMEZONE=\"UTC\"></DEVICE>");
    const juce::String before = deviceFile().loadFileAsString();
    ZOstrelDeviceID& device = load({"192.168.1.20"});
    EXPECT_EQ(device.ZgetName(), juce::String("Studio PC"));
    EXPECT_EQ(device.ZgetID(), 101);
    EXPECT_EQ(device.ZgetVersion(), juce::String("4.11.1"));
    EXPECT_EQ(device.ZgetIPAddressText(), juce::String("192.168.1.20"));
    const juce::uint8 consoleMac[6] = {0, 0, 0, 0, 0, 0x65};
    EXPECT_EQ(std::memcmp(device.ZgetMacAddress(), consoleMac, 6), 0);
    EXPECT_EQ(deviceFile().loadFileAsString(), before); // the same model name: nothing rewritten
}

TEST_F(ZSystemDeviceFileTest, AnEditedModelNameIsRestoredAndWritten)
{
    // A model name that differs from the built-in one is corrected in memory and written to the
    // file, and the stored name is kept.
    writeDeviceFile("\n<DEVICE ID=\"101\" NAME=\"Studio PC\" MODEL_NAME=\"EDITED\"></DEVICE>");
    ZOstrelDeviceID& device = load({"10.0.0.5"});
    EXPECT_EQ(device.ZgetModelName(), juce::String("QUENTA_CONSOLE"));
    const auto document = juce::parseXML(deviceFile());
    ASSERT_NE(document, nullptr);
    const auto* element = document->getChildByName("DEVICE");
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->getStringAttribute("MODEL_NAME"), juce::String("QUENTA_CONSOLE"));
    EXPECT_EQ(element->getStringAttribute("NAME"), juce::String("Studio PC"));
}

TEST_F(ZSystemDeviceFileTest, LaterDeviceElementsOverrideEarlierOnes)
{
    // DEVICE elements are read in order and other elements are skipped. The second has no BOOT_ID,
    // so the boot id goes from 3 back to 0.
    writeDeviceFile("\n<DEVICE NAME=\"First\" MODEL_NAME=\"QUENTA_CONSOLE\" BOOT_ID=\"3\"></DEVICE>"
                    "\n<OTHER NAME=\"Ignored\"/>"
                    "\n<DEVICE NAME=\"Second\" MODEL_NAME=\"QUENTA_CONSOLE\"></DEVICE>");
    ZOstrelDeviceID& device = load({"10.0.0.5"});
    EXPECT_EQ(device.ZgetName(), juce::String("Second"));
    EXPECT_EQ(device.ZgetBootId(), 0); // every attribute of the later element counts
    ASSERT_TRUE(zgetSystemSettings().zsaveSystemDeviceFile());
    const auto document = juce::parseXML(deviceFile());
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->getNumChildElements(), 2); // the header and one DEVICE
}

TEST_F(ZSystemDeviceFileTest, AnUnreadableFileIsKeptAsideAndTheDefaultsWritten)
{
    auto& s = zgetSystemSettings();
    // File logging is switched on and the log file forgotten so the error lines reach a log the
    // test reads.
    s.logToFile = true;
    zforgetSystemLogFile();
    // One text is cut off mid-element and the other parses but has no DEVICE. Each is kept
    // unchanged as SystemDevice.xml.bad and replaced by a file holding the default identity.
    for (const char* content : {"<KORVEL><DEVICE NAME=", "<KORVEL><NOTHING/></KORVEL>"})
    {
        temp.zwriteFile("SystemDevice.xml", content);
        ZOstrelDeviceID& device = load({"10.0.0.5"});
        EXPECT_EQ(device.ZgetName(), juce::String("QUENTA_CONSOLE")) << content;
        EXPECT_EQ(temp.zgetChild("SystemDevice.xml.bad").loadFileAsString(), juce::String(content));
        const auto document = juce::parseXML(deviceFile());
        ASSERT_NE(document, nullptr) << content;
        ASSERT_NE(document->getChildByName("DEVICE"), nullptr) << content;
        EXPECT_EQ(document->getChildByName("DEVICE")->getStringAttribute("NAME"), juce::String("QUENTA_CONSOLE"));
    }
    const juce::String log = temp.zgetChild("QuentaSystem.log").loadFileAsString();
    EXPECT_TRUE(log.contains("*ERROR  * ZSystemSettings::zloadSystemDeviceFile: Unreadable system device file "));
}

TEST_F(ZSystemDeviceFileTest, ALoopbackOnlyMachineTakesTheNoNetworkPath)
{
    auto& s = zgetSystemSettings();
    s.logToFile = true;
    zforgetSystemLogFile();
    // Only loopback and multicast addresses are offered, so none is usable. The load reports
    // failure, sets noNetwork and leaves the list and last used IP empty. It still installs a
    // record with a zero address and id 101.
    zsetIPv4AddressSource(
        [] {
            return juce::Array<juce::IPAddress>{juce::IPAddress("127.0.0.1"), juce::IPAddress("224.0.0.251")};
        });
    EXPECT_FALSE(s.zloadSystemDeviceAtStartUp(std::make_unique<ZOstrelDeviceID>()));
    EXPECT_TRUE(s.noNetwork);
    EXPECT_TRUE(s.localAddresses.isEmpty());
    auto* device = dynamic_cast<ZOstrelDeviceID*>(s.systemDevice.get());
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->ZgetIPAddressText(), juce::String("0.0.0.0"));
    EXPECT_EQ(device->ZgetID(), 101);
    EXPECT_EQ(s.lastUsedIp, juce::String());
    EXPECT_TRUE(temp.zgetChild("Settings.xml").loadFileAsString().contains(" LAST_USED_IP=\"\" "));
    EXPECT_TRUE(temp.zgetChild("QuentaSystem.log")
                    .loadFileAsString()
                    .contains("*ERROR  * Zerazav->timerCallback:  No network interface detected.\r\n"));
}

TEST_F(ZSystemDeviceFileTest, TheFirstOfTwoInterfacesGivesTheAddress)
{
    auto& s = zgetSystemSettings();
    // Loopback is dropped and the rest keep their order. The first becomes both the device address
    // and the last used IP.
    zsetIPv4AddressSource(
        []
        {
            return juce::Array<juce::IPAddress>{juce::IPAddress("10.0.0.5"), juce::IPAddress("127.0.0.1"),
                                                juce::IPAddress("192.168.1.20")};
        });
    EXPECT_TRUE(s.zloadSystemDeviceAtStartUp(std::make_unique<ZOstrelDeviceID>()));
    EXPECT_FALSE(s.noNetwork);
    EXPECT_EQ(s.localAddresses, juce::StringArray({"10.0.0.5", "192.168.1.20"}));
    auto* device = dynamic_cast<ZOstrelDeviceID*>(s.systemDevice.get());
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->ZgetIPAddressText(), juce::String("10.0.0.5"));
    EXPECT_EQ(s.lastUsedIp, juce::String("10.0.0.5"));
}

TEST_F(ZSystemDeviceFileTest, NamesAndVersionsCannotAddAttributes)
{
    ZOstrelDeviceID& device = load({"10.0.0.5"});
    // The name holds quotes, an ampersand and angle brackets, and the hash holds a fake attribute.
    // The save must escape them so they parse back as plain values.
    device.ZsetDeviceName("Hall \"A\" & <B>");
    device.ZsetPresetHash(0, "h\" EVIL=\"1");
    ASSERT_TRUE(zgetSystemSettings().zsaveSystemDeviceFile());

    const auto document = juce::parseXML(deviceFile());
    ASSERT_NE(document, nullptr);
    const auto* element = document->getChildByName("DEVICE");
    ASSERT_NE(element, nullptr);
    EXPECT_FALSE(element->hasAttribute("EVIL"));

    // The next start reads the same name back.
    ZOstrelDeviceID& again = load({"10.0.0.5"});
    EXPECT_EQ(again.ZgetName(), juce::String("Hall \"A\" & <B>"));
    EXPECT_EQ(again.ZgetPresetHash(0), juce::String("h\" EVIL=\"1"));
}

TEST_F(ZSystemDeviceFileTest, SavingWithoutASystemDeviceFails)
{
    // On fresh settings no system device is loaded, so the save fails and creates no file.
    EXPECT_FALSE(zgetSystemSettings().zsaveSystemDeviceFile());
    EXPECT_FALSE(deviceFile().exists());
}

TEST_F(ZSystemDeviceFileTest, AnAddressThatDoesNotParseGivesZeros)
{
    auto device = std::make_unique<ZOstrelDeviceID>();
    ZOstrelDeviceID& identity = *device;
    // Three octets do not parse, so the device gets zeros. The text itself is still stored as the
    // last used IP.
    zgetSystemSettings().zloadSystemDeviceFile(std::move(device), {}, "10.0.0", {});
    EXPECT_EQ(identity.ZgetIPAddressText(), juce::String("0.0.0.0"));
    // Without a MAC text the built-in identity keeps the MAC and id it read.
    EXPECT_EQ(identity.ZgetID(), 101);
    EXPECT_EQ(zgetSystemSettings().lastUsedIp, juce::String("10.0.0"));
}
