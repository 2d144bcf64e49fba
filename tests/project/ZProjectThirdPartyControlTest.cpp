/*
 * Tests third-party control entries and the list that holds them, all created through
 * ZBaseObject::ZcreateObject after the project device test rows are registered. Entries from
 * makeEntry alone are held by the test in unique_ptr, while addEntry parents them into a list and
 * returns a raw pointer. Each test then drives one area: config-line text, physical id lookup, XML
 * save, load and clone, the two sorted views, or the rename, add and remove checks with the exact
 * messages they leave.
 */
#include "ProjectDeviceTestSupport.h"
#include "ProjectTestSupport.h"

#include "project/ZProjectThirdPartyControlComponent.h"
#include "project/ZProjectThirdPartyControlContainer.h"
#include "support/ZLogCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Filled in declared order: {4, 12, 3, 2, 1, 7} is device 4, module 12, module type 3, channel 2,
// aux 1, param 7, with moduleName left at "MIXER" unless a seventh value is given.
struct Address
{
    int deviceID;
    int moduleID;
    int moduleType;
    int channel;
    int aux;
    int param;
    const char* moduleName = "MIXER";
};

// Device and module ids are narrowed to 16 bits and the other four fields to 8 bits, so larger
// ints wrap; the module id 40000 used below still fits in 16 bits.
void setAddress(ZDSPParameterID& parameter, const Address& address)
{
    parameter.ZsetDeviceID(static_cast<juce::uint16>(address.deviceID));
    parameter.ZsetModuleID(static_cast<juce::uint16>(address.moduleID));
    parameter.ZsetModuleName(address.moduleName);
    parameter.ZsetModuleType(static_cast<juce::uint8>(address.moduleType));
    parameter.ZsetChannelID(static_cast<juce::uint8>(address.channel));
    parameter.ZsetAuxID(static_cast<juce::uint8>(address.aux));
    parameter.ZsetParamID(static_cast<juce::uint8>(address.param));
}

// The cast yields null, and so an empty unique_ptr, if id 130016 does not create a container.
std::unique_ptr<ZProjectThirdPartyControlContainer> makeList()
{
    zregisterProjectDeviceTestRows();
    return std::unique_ptr<ZProjectThirdPartyControlContainer>(
        dynamic_cast<ZProjectThirdPartyControlContainer*>(ZBaseObject::ZcreateObject(130016, nullptr)));
}

// The caller owns the result until it is handed to a list; the precision set here is what the
// config line writes as PRECISION.
ZProjectThirdPartyControlComponent* makeEntry(const juce::String& name, const Address& address, int precision = 0)
{
    auto* entry = dynamic_cast<ZProjectThirdPartyControlComponent*>(ZBaseObject::ZcreateObject(78105, nullptr));
    entry->ZsetName(name);
    setAddress(entry->ZgetParameterID(), address);
    entry->ZsetPrecision(precision);
    return entry;
}

ZProjectThirdPartyControlComponent* addEntry(ZProjectThirdPartyControlContainer& list, const juce::String& name,
                                             const Address& address)
{
    auto* entry = makeEntry(name, address);
    entry->ZsetParent(&list);
    list.ZaddChild(entry);
    return entry;
}
} // namespace

// Names shorter than 32 characters are padded with spaces to 32, longer ones are written as they
// are, and DEV is 0x plus at least 12 upper-case hex digits, zero-filled, so 0x1A2B becomes
// 0x000000001A2B.
TEST(ZProjectThirdPartyControl, ConfigurationLines)
{
    zregisterProjectDeviceTestRows();
    struct Case
    {
        const char* name;
        juce::int64 physicalID;
        const char* moduleName;
        const char* expected;
    };
    // Padding counts the escaped text: "Hall &quot;A&quot; &amp; B" is 26 characters, so six
    // spaces bring it to 32.
    const Case cases[] = {
        {"Level", 0x1A2B, "MIXER",
         "<DSP CONTROL_ID=\"Level                           \" DEV=\"0x000000001A2B\" NAME=\"MIXER\" MT=\"3\" "
         "MOD=\"40000\" CH=\"2\" AUX=\"1\" PARAM=\"7\" PRECISION=\"2\"></DSP>\n"},
        {"ExactlyThirtyTwoCharactersLong!!", 0x0123456789ABLL, "EQ",
         "<DSP CONTROL_ID=\"ExactlyThirtyTwoCharactersLong!!\" DEV=\"0x0123456789AB\" NAME=\"EQ\" MT=\"3\" "
         "MOD=\"40000\" CH=\"2\" AUX=\"1\" PARAM=\"7\" PRECISION=\"2\"></DSP>\n"},
        {"A forty character control name, unpadded", 0xFEDCBA9876543LL, "MIXER",
         "<DSP CONTROL_ID=\"A forty character control name, unpadded\" DEV=\"0xFEDCBA9876543\" NAME=\"MIXER\" "
         "MT=\"3\" MOD=\"40000\" CH=\"2\" AUX=\"1\" PARAM=\"7\" PRECISION=\"2\"></DSP>\n"},
        {"Hall \"A\" & B", 7, "M<1>",
         "<DSP CONTROL_ID=\"Hall &quot;A&quot; &amp; B      \" DEV=\"0x000000000007\" NAME=\"M&lt;1&gt;\" "
         "MT=\"3\" MOD=\"40000\" CH=\"2\" AUX=\"1\" PARAM=\"7\" PRECISION=\"2\"></DSP>\n"},
    };
    for (const auto& testCase : cases)
    {
        std::unique_ptr<ZProjectThirdPartyControlComponent> entry(
            makeEntry(testCase.name, {4, 40000, 3, 2, 1, 7, testCase.moduleName}, 2));
        // DEV comes from this physical id, not from the device id 4 in the address.
        entry->ZgetParameterID().ZsetPhysicalDeviceID(testCase.physicalID);
        juce::MemoryOutputStream stream;
        ASSERT_TRUE(entry->ZwriteConfigLine(stream));
        EXPECT_EQ(stream.toString(), testCase.expected) << testCase.name;
    }
}

TEST(ZProjectThirdPartyControl, PhysicalIDUpdate)
{
    zregisterProjectDeviceTestRows();
    // Keyed by device id; the 0 key shows that device 0 is refused before any lookup.
    const ZProjectThirdPartyControlComponent::ZPhysicalIDMap map{{4, 0x1122334455LL}, {0, 99}};
    std::unique_ptr<ZProjectThirdPartyControlComponent> mapped(makeEntry("A", {4, 1, 3, 0, 0, 1}));
    // Device 4 finds its value, so the call returns true and the physical id is replaced.
    EXPECT_TRUE(mapped->ZupdatePhysicalDeviceID(map));
    EXPECT_EQ(mapped->ZgetParameterID().ZgetPhysicalDeviceID(), 0x1122334455LL);

    std::unique_ptr<ZProjectThirdPartyControlComponent> unmapped(makeEntry("B", {5, 1, 3, 0, 0, 1}));
    unmapped->ZgetParameterID().ZsetPhysicalDeviceID(17);
    // Device 5 has no key, so the call returns false and the 17 set before it stays.
    EXPECT_FALSE(unmapped->ZupdatePhysicalDeviceID(map));
    EXPECT_EQ(unmapped->ZgetParameterID().ZgetPhysicalDeviceID(), 17);

    // Device id 0 is refused without looking at the map, even when the map holds 0.
    std::unique_ptr<ZProjectThirdPartyControlComponent> noDevice(makeEntry("C", {0, 1, 3, 0, 0, 1}));
    EXPECT_FALSE(noDevice->ZupdatePhysicalDeviceID(map));
    EXPECT_EQ(noDevice->ZgetParameterID().ZgetPhysicalDeviceID(), 0);
}

// Identical text after a save, a load and a second save shows every saved attribute is read back,
// including precision 3 and module id 12.
TEST(ZProjectThirdPartyControl, ElementRoundTripAndClone)
{
    auto list = makeList();
    addEntry(*list, "Level", {4, 12, 3, 2, 1, 7});
    dynamic_cast<ZProjectThirdPartyControlComponent*>(list->ZgetChild(1))->ZsetPrecision(3);
    juce::MemoryOutputStream first;
    ASSERT_TRUE(list->ZsaveXML(first, true, nullptr, nullptr));
    EXPECT_TRUE(first.toString().startsWith("\n<THIRD_PARTY_CONTROL DEF_ID=\"130016\""));
    EXPECT_TRUE(first.toString().contains("\n<THIRD_PARTY_CONTROL_OBJECT DEF_ID=\"78105\""));
    EXPECT_TRUE(first.toString().contains(" PRECISION=\"3\""));

    auto read = makeList();
    ASSERT_TRUE(read->ZloadXML(*juce::parseXML(first.toString())));
    juce::MemoryOutputStream second;
    ASSERT_TRUE(read->ZsaveXML(second, true, nullptr, nullptr));
    EXPECT_EQ(second.toString(), first.toString());
    auto* entry = dynamic_cast<ZProjectThirdPartyControlComponent*>(read->ZgetChild(1));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->ZgetPrecision(), 3);
    EXPECT_EQ(entry->ZgetParameterID().ZgetModuleID(), 12);

    // The clone target comes from id 114000, not the entry's 78105; the test relies on it casting
    // to the entry type and getting name and address from ZobjectClone.
    std::unique_ptr<ZBaseObject> copy(ZBaseObject::ZcreateObject(114000, nullptr));
    entry->ZobjectClone(copy.get(), 1);
    auto* clone = dynamic_cast<ZProjectThirdPartyControlComponent*>(copy.get());
    EXPECT_EQ(clone->ZgetName(), "Level");
    EXPECT_TRUE(clone->ZgetParameterID().ZisSameParameter(&entry->ZgetParameterID()));
}

// Name order is Alto, Bass, Tenor, Timpani, Treble, Tuba. Address order puts Alto (device 2,
// module 9) before Bass (device 7, module 1), so device is compared before module; Timpani on
// channel 0 precedes the three on channel 1, which keep the order they were added in.
TEST(ZProjectThirdPartyControl, SortedViewsKeepTiesInChildOrder)
{
    auto list = makeList();
    auto* b = addEntry(*list, "Bass", {7, 1, 3, 0, 0, 1});
    auto* a = addEntry(*list, "Alto", {2, 9, 3, 0, 0, 1});
    auto* t1 = addEntry(*list, "Tenor", {5, 3, 3, 1, 0, 1});
    auto* t2 = addEntry(*list, "Treble", {5, 3, 3, 1, 0, 1}); // same address as Tenor
    auto* t3 = addEntry(*list, "Tuba", {5, 3, 3, 1, 0, 1});
    auto* t0 = addEntry(*list, "Timpani", {5, 3, 3, 0, 0, 1}); // lower channel
    juce::Array<ZProjectThirdPartyControlComponent*> byName;
    list->ZgetSortedControls(byName, true);
    EXPECT_EQ(byName, juce::Array<ZProjectThirdPartyControlComponent*>({a, b, t1, t0, t2, t3}));
    juce::Array<ZProjectThirdPartyControlComponent*> byAddress;
    list->ZgetSortedControls(byAddress, false);
    EXPECT_EQ(byAddress, juce::Array<ZProjectThirdPartyControlComponent*>({a, t0, t1, t2, t3, b}));
    // The list keeps what it held before.
    list->ZgetSortedControls(byAddress, false);
    // Six entries from the earlier call plus six appended by this one.
    EXPECT_EQ(byAddress.size(), 12);
}

TEST(ZProjectThirdPartyControl, RenameRemoveAndAddChecks)
{
    auto list = makeList();
    auto* level = addEntry(*list, "Level", {4, 12, 3, 2, 1, 7});
    addEntry(*list, "Mute", {4, 12, 3, 2, 1, 8});
    // Stand-alone addresses: otherAddress differs from Level only in param, and moduleTypeOne also
    // has module type 1.
    ZDSPKorvelParameterID levelAddress;
    setAddress(levelAddress, {4, 12, 3, 2, 1, 7});
    ZDSPKorvelParameterID otherAddress;
    setAddress(otherAddress, {4, 12, 3, 2, 1, 9});
    ZDSPKorvelParameterID moduleTypeOne;
    setAddress(moduleTypeOne, {4, 12, 1, 2, 1, 9});

    struct RenameCase
    {
        const ZDSPParameterID* parameter;
        const char* newName;
        bool result;
        const char* message;
    };
    // Rows run in order on one list: Level may keep its own name, MUTE clashes with Mute despite
    // the case, unknown and null addresses are not found, and the last row renames Level to Gain.
    const RenameCase renames[] = {
        {&levelAddress, "Level", true, ""},
        {&levelAddress, "MUTE", false, "Control object name has already been used. Please select a different name."},
        {&levelAddress, "", false, "Control object name cannot be empty. Please retry."},
        {&otherAddress, "New", false, "Cannot rename control object. Object NOT found."},
        {nullptr, "New", false, "Cannot rename control object. Object NOT found."},
        {&levelAddress, "Gain", true, ""},
    };
    for (const auto& rename : renames)
    {
        juce::String message;
        EXPECT_EQ(list->ZrenameControl(rename.parameter, rename.newName, message), rename.result) << rename.newName;
        EXPECT_EQ(message, rename.message) << rename.newName;
    }
    EXPECT_EQ(level->ZgetName(), "Gain");

    juce::String message;
    // A null parameter and module type 1 both get the not-supported message; Level's address is
    // already held.
    EXPECT_FALSE(list->ZcanAddControl(nullptr, message));
    EXPECT_EQ(message, "Control parameter not supported by 3rd party control protocol.");
    EXPECT_FALSE(list->ZcanAddControl(&moduleTypeOne, message));
    EXPECT_EQ(message, "Control parameter not supported by 3rd party control protocol.");
    EXPECT_FALSE(list->ZcanAddControl(&levelAddress, message));
    EXPECT_EQ(message, "Control parameter already exists.");
    // Cleared so the empty check does not see the text left by the refused call.
    message = {};
    EXPECT_TRUE(list->ZcanAddControl(&otherAddress, message));
    EXPECT_TRUE(message.isEmpty());

    // An address no entry holds cannot be removed; after Level goes only Mute is left, and Level's
    // address can be added again.
    EXPECT_FALSE(list->ZremoveControl(&otherAddress, message));
    EXPECT_EQ(message, "Error deleting control object. Object NOT found.");
    EXPECT_TRUE(list->ZremoveControl(&levelAddress, message));
    EXPECT_EQ(list->ZgetNumChildren(), 1);
    EXPECT_TRUE(list->ZcanAddControl(&levelAddress, message));

    // A name that differs from a taken one only in letter case is taken too.
    auto fresh = makeList();
    // An empty list holds no entry at Level's address, so the rename stops at the not-found check.
    EXPECT_FALSE(fresh->ZrenameControl(&levelAddress, "Any", message));
    EXPECT_EQ(message, "Cannot rename control object. Object NOT found.");
}

// The single editor, id 220014 with panel type 0, is deleted by the test itself. Of the three
// loaded elements two become children, and their names differ even when upper-cased.
TEST(ZProjectThirdPartyControl, EditorAndChildren)
{
    auto list = makeList();
    int panelType = -1;
    juce::Array<ZBaseObject*> editors;
    ASSERT_TRUE(list->ZcreateObjectEditor(nullptr, panelType, editors));
    EXPECT_EQ(panelType, 0);
    ASSERT_EQ(editors.size(), 1);
    EXPECT_EQ(editors[0]->ZgetObjectID(), 220014);
    delete editors[0];

    // Only entries are read as children; a name already used is renamed.
    ZLogCapture log;
    ASSERT_TRUE(list->ZloadXML(*juce::parseXML(
        "<THIRD_PARTY_CONTROL><THIRD_PARTY_CONTROL_OBJECT DEF_ID=\"78105\" NAME=\"Level\"/>"
        "<THIRD_PARTY_CONTROL_OBJECT DEF_ID=\"114000\" NAME=\"level\"/>"
        "<THIRD_PARTY_CONTROL_OBJECT DEF_ID=\"78103\" NAME=\"Schedule\"/></THIRD_PARTY_CONTROL>")));
    juce::Array<ZProjectThirdPartyControlComponent*> entries;
    list->ZgetSortedControls(entries, true);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(list->ZgetNumChildren(), 2);
    EXPECT_NE(entries[0]->ZgetName().toUpperCase(), entries[1]->ZgetName().toUpperCase());
}
