/*
 * Tests the card-based device definition: which IO cards each slot offers at each rate index, the
 * DANTE_* card lists and defaults, the BOOT_ID forms it reads, and the attributes it writes. It
 * also tests copying, custom defaults and ZupdateDefinition on ZQuentaDeviceDefinition. Card names
 * are resolved through the shared manager's IO board library, which the fixture fills with three
 * cards and clears afterwards. A card's SUPPORT_RATE limits the rate indexes at which it is
 * offered.
 */
#include "DefinitionTestSupport.h"
#include "support/ZLogCapture.h"

#include "definitions/ZDefinitionLibraryManager.h"
#include "definitions/devices/ZCardBasedDeviceDefinition.h"
#include "definitions/devices/ZDeviceModelDefinition.h"
#include "definitions/devices/ZQuentaDeviceDefinition.h"

#include <gtest/gtest.h>

namespace
{
using Manager = ZDefinitionLibraryManager;
using Choices = ZCardBasedDeviceDefinition::CardChoices;

// Fixture cards: A names no card, B fits every rate, C only rate index 1, D only rate index 0.
class CardFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        manager.zclearAllLibraries();
        // The cards are read through zloadComponentDefinition, as a catalogue would load them, so
        // the manager can then find them by name.
        auto* cards = manager.zgetLibrary(Manager::ioBoardLibraryKind);
        for (const char* card : {R"(<DEFINITION ID="7001" NAME="B" DESC="Card B"/>)",
                                 R"(<DEFINITION ID="7002" NAME="C" DESC="Card C" SUPPORT_RATE="1"/>)",
                                 R"(<DEFINITION ID="7003" NAME="D" DESC="Card D" SUPPORT_RATE="0"/>)"})
            cards->zloadComponentDefinition(zparseElement(card).get());
    }
    void TearDown() override { manager.zclearAllLibraries(); }

    Manager& manager = Manager::zgetInstance();
};

// Builds the expected aggregate in the field order names, labels, item ids.
Choices choices(juce::StringArray names, juce::StringArray labels, juce::Array<int> itemIds)
{
    return {names, labels, itemIds};
}
} // namespace

TEST_F(CardFixture, SlotChoicesPerRateIndex)
{
    ZLogCapture log(2);
    // SLOT_TYPE_3 holds a name quoted with &quot; among spaces; the quotes are removed, so it
    // reads as D then B.
    ZReadDefinition<ZCardBasedDeviceDefinition> read(
        R"(<DEFINITION ID="700900" NAME="dev" SLOT_TYPE="A B" SLOT_TYPE_2="C" SLOT_TYPE_3=" D &quot;B&quot; " IOCARD_4="B" IOCARD_5="A" SLOT_TYPE_4="C"/>)");
    ASSERT_EQ(read.result, 700900);
    const auto& device = read.definition;
    // Used only for the bare device below: an empty name labelled "None" with item id 1.
    const Choices none = choices({""}, {"None"}, {1});
    // Item ids number the full list from 1: None first, then the SLOT_TYPE names, then the slot's
    // own SLOT_TYPE_n names, with unknown and unfitting cards included. Only known, fitting cards
    // are listed. Slot 3 is numbered None 1, A 2, B 3, D 4, B 5, so rate 0 lists 1, 3, 4, 5, and
    // rate 2 drops D, leaving 1, 3, 5.
    const struct
    {
        int slot, rateIndex;
        Choices expected;
    } cases[] = {
        {0, 0, choices({"", "B"}, {"None", "Card B"}, {1, 3})},
        {2, 1, choices({"", "B", "C"}, {"None", "Card B", "Card C"}, {1, 3, 4})},
        {2, 0, choices({"", "B"}, {"None", "Card B"}, {1, 3})},
        {3, 0, choices({"", "B", "D", "B"}, {"None", "Card B", "Card D", "Card B"}, {1, 3, 4, 5})},
        {3, 2, choices({"", "B", "B"}, {"None", "Card B", "Card B"}, {1, 3, 5})},
        // A fixed card is the only choice, whatever the slot types say; an unknown one reads "None".
        {4, 1, choices({"B"}, {"Card B"}, {1})},
        {5, 2, choices({"A"}, {"None"}, {1})},
        {-1, 0, {}},
        {24, 0, {}},
        {0, 3, {}},
    };
    // Slot -1, slot 24 and rate index 3 lie outside the tables and give empty choices; each
    // failure prints the slot and rate index.
    for (const auto& testCase : cases)
        EXPECT_EQ(device.ZgetSlotCardChoices(testCase.slot, testCase.rateIndex), testCase.expected)
            << testCase.slot << "/" << testCase.rateIndex;
    EXPECT_EQ(device.ZgetFixedCard(4), "B");
    // Only the slot's own attribute is returned, without the names from SLOT_TYPE.
    EXPECT_EQ(device.ZgetSlotTypesForSlot(2), "C");
    // The manager's own lookup warns about the card names it cannot find; the entry adds nothing.
    for (const auto& line : log.zmessages())
        EXPECT_TRUE(line.startsWith("ZDefinitionLibraryManager->ZgetDefinition: Definition Name not found: ")) << line;

    ZReadDefinition<ZCardBasedDeviceDefinition> bare(R"(<DEFINITION ID="1" NAME="bare"/>)");
    // With no slot attributes, every slot at every rate offers only None.
    for (int slot = 0; slot < ZCardBasedDeviceDefinition::slotCount; ++slot)
        for (int rateIndex = 0; rateIndex < ZCardBasedDeviceDefinition::rateIndexCount; ++rateIndex)
            EXPECT_EQ(bare.definition.ZgetSlotCardChoices(slot, rateIndex), none);
}

TEST_F(CardFixture, DanteOptionsAndDefaults)
{
    ZReadDefinition<ZCardBasedDeviceDefinition> offered(
        R"(<DEFINITION ID="1" NAME="x" DANTE_OPTION_AVAILABLE="TRUE" DANTE_TYPE="C D B" DANTE_DEFAULT_TYPE="A C D B"/>)");
    const auto& device = offered.definition;
    // The DANTE_TYPE list is numbered like a slot list: None 1, C 2, D 3, B 4. C fits only rate 1
    // and D only rate 0, giving {1, 3, 4} at rate 0 and {1, 2, 4} at rate 1.
    EXPECT_EQ(device.ZgetDanteCardChoices(0), choices({"", "D", "B"}, {"None", "Card D", "Card B"}, {1, 3, 4}));
    EXPECT_EQ(device.ZgetDanteCardChoices(1), choices({"", "C", "B"}, {"None", "Card C", "Card B"}, {1, 2, 4}));
    // The default for a rate index is the first DANTE_DEFAULT_TYPE name that is a known card
    // fitting that rate. A is unknown, so rate 0 gets D and rate 1 gets C; rate 2, which neither C
    // nor D fits, gets B.
    EXPECT_EQ(device.ZgetDefaultDanteCard(0), "D");
    EXPECT_EQ(device.ZgetDefaultDanteCard(1), "C");
    EXPECT_EQ(device.ZgetDefaultDanteCard(2), "B");

    // Without the option the Dante lists stay empty; the defaults are evaluated either way.
    ZReadDefinition<ZCardBasedDeviceDefinition> notOffered(
        R"(<DEFINITION ID="1" NAME="x" DANTE_OPTION_AVAILABLE="true" DANTE_TYPE="B" DANTE_DEFAULT_TYPE="B"/>)");
    // Lowercase "true" does not turn the option on.
    for (int rateIndex = 0; rateIndex < 3; ++rateIndex)
    {
        EXPECT_EQ(notOffered.definition.ZgetDanteCardChoices(rateIndex), Choices{});
        EXPECT_EQ(notOffered.definition.ZgetDefaultDanteCard(rateIndex), "B");
    }
}

TEST(ZCardBasedDeviceDefinitionTest, BootIdInEveryWrittenForm)
{
    // BOOT_ID is read as hexadecimal, with or without a 0x or 0X prefix, and spaces are skipped.
    // 0x14001 keeps only 0x4001, and empty or non-hex text gives 0; the device model definition
    // reads it the same way.
    const struct
    {
        const char* text;
        int expected;
    } cases[] = {
        {"0x4001", 0x4001},  {"4001", 0x4001}, {"0X4a0F", 0x4a0f}, {"4A 0f", 0x4a0f},
        {"0x14001", 0x4001}, {"", 0},          {"zz", 0},          {"0x0012", 0x12},
    };
    for (const auto& testCase : cases)
    {
        ZReadDefinition<ZCardBasedDeviceDefinition> card(juce::String("<DEFINITION ID=\"1\" BOOT_ID=\"") +
                                                         testCase.text + "\"/>");
        EXPECT_EQ(card.definition.ZgetBootID(), testCase.expected) << testCase.text;
        ZReadDefinition<ZDeviceModelDefinition> model(juce::String("<DEFINITION ID=\"1\" BOOT_ID=\"") + testCase.text +
                                                      "\"/>");
        EXPECT_EQ(model.definition.ZgetBootID(), testCase.expected) << testCase.text;
    }
}

TEST(ZCardBasedDeviceDefinitionTest, WritesItsAttributes)
{
    // The expected text lists the base attributes first, each with a leading space and empty when
    // absent, then the card-based ones in a fixed order. Absent driver type and protocol are
    // written as 0 and 9999999. BOOT_ID "12", read as hexadecimal, is written as 0x0012, and
    // 0xBEEF comes back as 0xbeef.
    const struct
    {
        const char* element;
        const char* expected;
    } cases[] = {
        {R"(<DEFINITION ID="5" NAME="a&quot;b" BOOT_ID="12"/>)",
         R"( ID="5" NAME="a&quot;b" DESC="" CAT1="" CAT2="" MANUFACTURER="" OEM="" REGION="" BOOT_ID="0x0012" CTL_DRIVER_TYPE="0" CTL_PCOL="9999999")"},
        {R"(<DEFINITION ID="6" NAME="n" MASTER_IO_CARD="M&amp;1" BOOT_ID="0xBEEF" PHYSICAL_MODEL="P" BASE_NAME="B" CONF_MAP="TRUE" CTL_MAP="TRUE" CTL_DRIVER_TYPE="1" CTL_PCOL="6" DANTE="TRUE" IOCARD_3="X" SLOT_TYPE="Y" HIDDEN="TRUE"/>)",
         R"( ID="6" NAME="n" DESC="" CAT1="" CAT2="" MANUFACTURER="" OEM="" REGION="" MASTER_IO_CARD="M&amp;1" BOOT_ID="0xbeef" PHYSICAL_MODEL="P" BASE_NAME="B" CONF_MAP="TRUE" CTL_MAP="TRUE" CTL_DRIVER_TYPE="1" CTL_PCOL="6" DANTE="TRUE")"},
    };
    for (const auto& testCase : cases)
    {
        ZReadDefinition<ZCardBasedDeviceDefinition> read(testCase.element);
        juce::MemoryOutputStream out;
        EXPECT_TRUE(read.definition.ZsaveXMLAttribute(out));
        // The second case shows MASTER_IO_CARD, PHYSICAL_MODEL, BASE_NAME, CONF_MAP, CTL_MAP and
        // DANTE written only when set, while IOCARD_3, SLOT_TYPE and HIDDEN are not written at
        // all.
        EXPECT_EQ(out.toString(), testCase.expected);
    }
}

TEST_F(CardFixture, CopyCustomDefaultsAndUpdate)
{
    // The source fills every copied group: slot types and fixed card, the DANTE_* lists and
    // default, the IOCARD_HARDCODE ids, the protocol id and the DANTE flag.
    ZReadDefinition<ZQuentaDeviceDefinition> source(
        R"(<DEFINITION ID="9" NAME="src" MANUFACTURER="M" IMAGE="i.png" BOOT_ID="0" SLOT_TYPE="B C" IOCARD_1="B" DANTE_OPTION_AVAILABLE="TRUE" DANTE_TYPE="B" DANTE_DEFAULT_TYPE="C" IOCARD_HARDCODE="7001 999999" PHYSICAL_MODEL="P" CTL_PCOL="2000000" DANTE="TRUE" PROCESSOR=""/>)");
    ZQuentaDeviceDefinition target;
    source.definition.ZcopyDefinition(&target);
    EXPECT_EQ(target.ZgetID(), 9);
    EXPECT_EQ(target.ZgetManufacturer(), "M");
    EXPECT_EQ(target.ZgetImage(), ""); // the dragable fields are not copied
    for (int slot = 0; slot < ZCardBasedDeviceDefinition::slotCount; ++slot)
        for (int rateIndex = 0; rateIndex < ZCardBasedDeviceDefinition::rateIndexCount; ++rateIndex)
            EXPECT_EQ(target.ZgetSlotCardChoices(slot, rateIndex),
                      source.definition.ZgetSlotCardChoices(slot, rateIndex));
    EXPECT_EQ(target.ZgetDanteCardChoices(0), source.definition.ZgetDanteCardChoices(0));
    EXPECT_EQ(target.ZgetDefaultDanteCard(1), "C");
    // The hard-coded ids are kept as written, including 999999, which names no card in the
    // fixture.
    EXPECT_EQ(target.ZgetHardcodedCardIDs(), juce::Array<int>({7001, 999999}));
    EXPECT_TRUE(target.ZhasHardcodedCards());
    EXPECT_EQ(target.ZgetFixedCard(1), "B");
    EXPECT_EQ(target.ZgetCtlProtocolID(), 2000000);
    EXPECT_TRUE(target.ZisDante());

    // A plain object definition takes only the base fields.
    ZObjectDefinition plain;
    source.definition.ZcopyDefinition(&plain);
    EXPECT_EQ(plain.ZgetName(), "src");
    source.definition.ZcopyDefinition(nullptr);

    // The custom defaults take the protocol id from the definition's own id, so the id is set
    // first and 4500001 reads back from ZgetCtlProtocolID.
    target.setId(4500001);
    target.ZsetCustomDefaults();
    EXPECT_EQ(target.ZgetCategory1(), "Custom Defined");
    EXPECT_EQ(target.ZgetCategory2(), "Others");
    EXPECT_EQ(target.ZgetManufacturer(), "User Defined");
    EXPECT_FALSE(target.ZisConfMap());
    EXPECT_TRUE(target.ZisCtlMap());
    EXPECT_EQ(target.ZgetBootID(), 0x4001);
    EXPECT_FALSE(target.ZisIOCardConfigurable());
    EXPECT_EQ(target.ZgetCtlDriverType(), 1);
    EXPECT_EQ(target.ZgetCtlProtocolID(), 4500001);
    EXPECT_EQ(target.ZgetMasterIOCard(), "CARD_CUSTOM_MASTER");

    // CONF_MAP is derived from the DANTE flag the copy set, so it turns on here after the custom
    // defaults had turned it off.
    target.ZupdateDefinition();
    EXPECT_TRUE(target.ZisConfMap()); // follows DANTE
}
