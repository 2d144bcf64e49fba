/*
 * Tests device IO cards: how a card made from a board definition counts its points by card point
 * type and direction, how the configurable custom master card keeps each direction within 256
 * points, and how counts are saved, read back, cut at the limit and cloned. defineCards registers
 * a fixed mixed board and the custom master board before each card is made. makeCard creates the
 * card through the object factory with or without its definition, and saved writes it to a string.
 */
#include "ConnectivityTestSupport.h"

#include "definitions/ZDefinitionLibraryManager.h"
#include "model/ZDeviceIOCard.h"
#include "support/ZLogCapture.h"

namespace
{
constexpr int fixedCardID = 600031;
constexpr int customCardID = ZDeviceIOCard::customMasterCardID;

// A fixed card with a bit of every direction, and the configurable custom master card.
void defineCards()
{
    zregisterConnectivityTestRows();
    zdefineTestBoard(fixedCardID, "T_MIXED", "IOFIX=\"TRUE\" CARD_MODULE_ID=\"65527\" NUM_OF_POINTS=\"4\" SKU=\"MX-4\"",
                     "G_3_T_4_IN=\"4\" G_3_T_4_IN_1=\"Line 2\" G_3_T_2_OUT=\"2\" G_3_T_9_INOUT=\"1\" "
                     "G_3_T_20_INOUT=\"1\" G_3_T_0_IN=\"7\"");
    zdefineTestBoard(customCardID, "T_CUSTOM_MASTER", "MASTER=\"TRUE\" NUM_OF_POINTS=\"0\"");
}

std::unique_ptr<ZDeviceIOCard> makeCard(int id, bool withDefinition = true)
{
    defineCards();
    // Without a definition the factory gets a null source.
    auto* definition = withDefinition ? ZDefinitionLibraryManager::zgetInstance().ZgetDefinition(id) : nullptr;
    // The cast gives null if the factory object is not a card, which the tests assert against.
    return std::unique_ptr<ZDeviceIOCard>(
        dynamic_cast<ZDeviceIOCard*>(ZBaseObject::ZcreateObject(id, nullptr, ZObjectSource(definition))));
}

juce::String saved(ZDeviceIOCard& card)
{
    juce::MemoryOutputStream stream;
    EXPECT_TRUE(card.ZsaveXML(stream, false, nullptr, nullptr));
    return stream.toString();
}
} // namespace

TEST(ZDeviceIOCard, CountsComeFromTheDefinitionsCardGroupByPointType)
{
    auto card = makeCard(fixedCardID);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->ZgetViewObjectID(), zNoObjectID);
    // Card point types 0 (kind 4), 1 (kind 2), 6 (kind 9) and 11 (kind 20); kind 0 is no card kind.
    EXPECT_EQ(card->ZgetInputCount(0), 4);
    EXPECT_EQ(card->ZgetOutputCount(1), 2);
    EXPECT_EQ(card->ZgetInOutCount(6), 1);
    EXPECT_EQ(card->ZgetInOutCount(11), 1);
    // Inputs and in-outs share the input total: 4 + 1 + 1 = 6.
    EXPECT_EQ(card->ZgetInputTotal(), 6);
    EXPECT_EQ(card->ZgetOutputTotal(), 2);
    // Only input 1 has a name, from the _1 attribute, so input 0 gives an empty name.
    EXPECT_EQ(card->ZgetPointName(4, 0, 1), "Line 2");
    EXPECT_EQ(card->ZgetPointName(4, 0, 0), "");
    EXPECT_EQ(card->ZgetDisplayName(), "MX-4");
    EXPECT_EQ(card->ZgetCardModuleID(), 65527);
    EXPECT_EQ(card->ZgetSupportRate(), 4);
    EXPECT_FALSE(card->ZisConfigurable());

    // Card point types 0 to 11 map to these kinds in order, and any type past them gives -1.
    const int kinds[12] = {4, 2, 5, 3, 8, 7, 9, 10, 11, 12, 13, 20};
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(ZDeviceIOCard::ZgetCardPointKind(k), kinds[k]);
    EXPECT_EQ(ZDeviceIOCard::ZgetCardPointKind(12), -1);
}

TEST(ZDeviceIOCard, ACardWithoutDefinitionIsEmptyAndFixed)
{
    auto card = makeCard(fixedCardID, false);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->ZgetInputTotal(), 0);
    EXPECT_FALSE(card->ZisConfigurable());
    EXPECT_EQ(card->ZgetCardModuleID(), zNoObjectID);
    EXPECT_EQ(card->ZgetDisplayName(), "");
    EXPECT_EQ(card->ZgetDescription(), "");
    EXPECT_EQ(card->ZgetSupportRate(), 0);
    // With no definition every value is empty or zero, and the card refuses custom counts with a
    // logged message.
    EXPECT_TRUE(card->ZgetPointCountValues().isEmpty());
    ZLogCapture log;
    EXPECT_FALSE(card->ZsetCustomInputPointsForType(0, 1));
    EXPECT_EQ(log.zmessages(), juce::StringArray("ZDeviceIOCard::ZsetCustomInputPointsForType: Card NON-Configurable"));
}

// The single setters of a configurable card, at and beyond the limit of 256.
TEST(ZDeviceIOCard, ConfigurableCountsStayWithin256)
{
    struct Case
    {
        const char* name;
        bool (ZDeviceIOCard::*set)(int, int);
        int type;
        int first, second;
        bool secondAccepted;
        const char* message;
    };
    // Each case first puts its first count on type 1 and then its second count on its own type:
    // 200 + 56 = 256 is accepted, 257 is refused, in-outs are added to inputs, and a negative
    // count is refused.
    const Case cases[] = {
        {"inputs to exactly 256", &ZDeviceIOCard::ZsetCustomInputPointsForType, 0, 200, 56, true, ""},
        {"inputs to 257", &ZDeviceIOCard::ZsetCustomInputPointsForType, 0, 200, 57, false,
         "ZDeviceIOCard::ZsetCustomInputPointsForType: Exceed max number of Input points"},
        {"in-outs count with the inputs", &ZDeviceIOCard::ZsetCustomInputOutputPointsForType, 6, 200, 57, false,
         "ZDeviceIOCard::ZsetCustomInputOutputPointsForType: Exceed max number of Input points"},
        {"outputs to 257", &ZDeviceIOCard::ZsetCustomOutputPointsForType, 0, 200, 57, false,
         "ZDeviceIOCard::ZsetCustomOutputPointsForType: Exceed max number of Output points"},
        {"a negative count", &ZDeviceIOCard::ZsetCustomInputPointsForType, 0, 10, -1, false,
         "ZDeviceIOCard::ZsetCustomInputPointsForType: Invalid number of points"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto card = makeCard(customCardID);
        ASSERT_TRUE(card->ZisConfigurable());
        // The first count goes to type 1 of the same direction, the second to the case's type.
        const bool outputs = c.set == &ZDeviceIOCard::ZsetCustomOutputPointsForType;
        ASSERT_TRUE(outputs ? card->ZsetCustomOutputPointsForType(1, c.first)
                            : card->ZsetCustomInputPointsForType(1, c.first));
        ZLogCapture log;
        // Calls the case's setter through its member pointer.
        EXPECT_EQ(((*card).*c.set)(c.type, c.second), c.secondAccepted);
        if (!c.secondAccepted)
        {
            EXPECT_EQ(log.zmessages(), juce::StringArray(c.message));
            // A refused count leaves the total at the first count.
            EXPECT_EQ(outputs ? card->ZgetOutputTotal() : card->ZgetInputTotal(), c.first);
        }
    }

    // The value it already has is always taken, even at 256.
    auto full = makeCard(customCardID);
    ASSERT_TRUE(full->ZsetCustomInputPointsForType(0, 256));
    // Setting type 0 again to the 256 it already holds is accepted even though the total is at the
    // limit.
    EXPECT_TRUE(full->ZsetCustomInputPointsForType(0, 256));
}

TEST(ZDeviceIOCard, AWholeConfigurationIsRefusedForFixedCardsAndBeyondTheLimit)
{
    // Arrays indexed by card point type: 8 inputs on types 0 and 1, 2 in-outs on type 6 and 4
    // outputs on type 0, giving 18 in the input total.
    int inputs[12] = {8, 8}, inOuts[12] = {0, 0, 0, 0, 0, 0, 2}, outputs[12] = {4};
    auto custom = makeCard(customCardID);
    EXPECT_TRUE(custom->ZsetCustomCardConfig(inputs, inOuts, outputs));
    EXPECT_EQ(custom->ZgetInputTotal(), 18);
    EXPECT_EQ(custom->ZgetOutputTotal(), 4);

    // 200 + 57 inputs make 257, so the whole configuration is refused and the earlier 18 stay.
    int tooMany[12] = {200, 57};
    ZLogCapture log;
    EXPECT_FALSE(custom->ZsetCustomCardConfig(tooMany, inOuts, outputs));
    EXPECT_EQ(custom->ZgetInputTotal(), 18);
    auto fixed = makeCard(fixedCardID);
    EXPECT_FALSE(fixed->ZsetCustomCardConfig(inputs, inOuts, outputs));
    // One message is logged for the over-limit config and one for the fixed card, in call order.
    EXPECT_EQ(log.zmessages(),
              juce::StringArray({"ZDeviceIOCard->ZsetCustomCardConfig: Exceed max number of points.",
                                 "ZDeviceIOCard->ZsetCustomCardConfig: Trying to set custom config to fixed "
                                 "architecture card."}));
}

TEST(ZDeviceIOCard, TheElementHoldsOnlyTheCountsAboveZero)
{
    auto card = makeCard(customCardID);
    card->ZsetCustomInputPointsForType(0, 8);
    card->ZsetCustomInputOutputPointsForType(6, 4);
    card->ZsetCustomOutputPointsForType(11, 1);
    // Only counts above zero are written, as TYPE_n_IN, _INOUTn_INOUT and TYPE_n_OUT; the text
    // starts with a newline and keeps an open and a close tag.
    const juce::String text = "\n<DEVICE_IO_CARD DEF_ID=\"600000\" TYPE_0_IN=\"8\" _INOUT6_INOUT=\"4\" "
                              "TYPE_11_OUT=\"1\">\n</DEVICE_IO_CARD>";
    EXPECT_EQ(saved(*card), text);

    auto reread = makeCard(customCardID);
    // Reading the element clears this count: the total of 12 is just the 8 inputs plus the 4
    // in-outs.
    reread->ZsetCustomInputPointsForType(3, 5); // replaced by what the element says
    ASSERT_TRUE(reread->ZloadXML(*juce::parseXML(text)));
    EXPECT_EQ(saved(*reread), text);
    EXPECT_EQ(reread->ZgetInOutCount(6), 4);
    EXPECT_EQ(reread->ZgetInputTotal(), 12);

    auto only = makeCard(customCardID);
    // An element without DEF_ID still yields its counts, and every type it leaves out reads as 0.
    only->ZloadXML(*juce::parseXML("<DEVICE_IO_CARD TYPE_0_IN=\"8\"/>"));
    EXPECT_EQ(only->ZgetInputCount(0), 8);
    EXPECT_EQ(only->ZgetInputTotal(), 8);
    EXPECT_EQ(only->ZgetOutputTotal(), 0);

    zexpectStopsAtFirstRefusedWrite([&](juce::OutputStream& s) { return card->ZsaveXML(s, false, nullptr, nullptr); });
}

TEST(ZDeviceIOCard, AFileWithMoreThan256PointsOnACardIsReadUpToTheLimit)
{
    auto card = makeCard(customCardID);
    ZLogCapture log(2);
    // 200 type-0 inputs fit; 100 in-outs are cut to 56, reaching 256; the 9 type-2 inputs after
    // that are dropped; the -4 outputs read as 0; one warning is logged.
    card->ZloadXML(*juce::parseXML("<DEVICE_IO_CARD TYPE_0_IN=\"200\" _INOUT1_INOUT=\"100\" TYPE_2_IN=\"9\" "
                                   "TYPE_3_OUT=\"-4\"/>"));
    EXPECT_EQ(card->ZgetInputCount(0), 200);
    EXPECT_EQ(card->ZgetInOutCount(1), 56);
    EXPECT_EQ(card->ZgetInputCount(2), 0);
    EXPECT_EQ(card->ZgetOutputCount(3), 0);
    EXPECT_EQ(card->ZgetInputTotal(), 256);
    EXPECT_EQ(
        log.zmessages(),
        juce::StringArray("ZDeviceIOCard::ZloadXMLAttribute: More than 256 points on one card. Skipping the rest!"));
}

TEST(ZDeviceIOCard, CloningCopiesTheDefinitionAndCounts)
{
    auto card = makeCard(customCardID);
    card->ZsetCustomOutputPointsForType(4, 9);
    // The copy is made without a definition, so being configurable afterwards shows that the clone
    // copied the definition as well as the counts.
    auto copy = makeCard(customCardID, false);
    card->ZobjectClone(copy.get(), 0);
    EXPECT_TRUE(copy->ZisConfigurable());
    EXPECT_EQ(copy->ZgetOutputCount(4), 9);
    EXPECT_EQ(copy->ZgetOutputTotal(), 9);

    auto other = zmakeTestObject<ZComponent>(ModelTestIDs::component);
    ZLogCapture log;
    // A target that is not a card is refused with a logged message.
    card->ZobjectClone(other.get(), 0);
    EXPECT_EQ(log.zmessages(), juce::StringArray("ZDeviceIOCard::ZobjectClone: Invalid object type!"));
}
