/*
 * Exercises ZCardConnectivityComponent through TestCardDevice, a subclass that takes its card
 * layout from a static map keyed by object id, records each slot and Dante change it is told of,
 * and can make one slot's point builder fail. defineCards registers the card boards and
 * registerDevices the factory rows and definitions, and both must run before a device is made;
 * addDevice calls them, builds the points and hands the device to a container. The tests cover
 * point order, wires kept across card swaps, save and reload, analog limits, rate changes, the
 * property sheet, the 256-point cap, cloning, DXF slot marks and layouts read from a catalogue
 * entry.
 */
#include "ConnectivityTestSupport.h"

#include "addressing/properties/ZObjectPropertyTable.h"
#include "definitions/ZDefinitionLibraryManager.h"
#include "export/DXFRecords.h"
#include "localisation/TextTables.h"
#include "model/ModelNameConstants.h"
#include "model/ZCardConnectivityComponent.h"
#include "model/ZObjectFactory.h"
#include "support/ZLogCapture.h"
#include "support/ZScriptedPromptService.h"

namespace
{
// Device ids of these tests, each with its card layout below.
constexpr int slotDeviceID = 7100060;       // configurable slots, selectable Dante option, network options
constexpr int fixedDanteDeviceID = 7100061; // the Dante option card follows the rate index
// Its master card is T_CUSTOM, which is configurable, and ZobjectInitialize turns on master-card
// Dante counts for this id only.
constexpr int customMasterDeviceID = 7100062;
constexpr int limitedDeviceID = 7100063; // analog inputs limited to 16
constexpr int wideDeviceID = 7100064;    // 24 slots
// Registered in the factory and given a definition, but absent from layouts(), so
// zgetDeviceCardLayout returns null and the device has no cards.
constexpr int noLayoutDeviceID = 7100065;

// Card ids (within the factory's card range, clear of the built-in catalogue's).
enum CardID
{
    // The ids run on from 600020 through in8ID at 600029.
    masterID = 600020,
    in4ID,
    in2out2ID,
    out4ID,
    danteID,
    dante96ID,
    gpioID,
    netLogicID,
    netControlID,
    in8ID,
    // These two are set explicitly, leaving 600030 and 600031 unused here;
    // CardNamesAreWrittenSafely defines 600034 itself.
    in16ID = 600032,
    badRateID = 600033
};

// Registers every test card with its attributes and its points; addDevice calls this on each use,
// so it runs many times per process.
void defineCards()
{
    zregisterConnectivityTestRows();
    // The number after T_ in a point attribute is the point kind the tests read back: 4 for analog
    // audio, 2 for Dante, 9 for the master's LAN in-out.
    const juce::String fixed = "IOFIX=\"TRUE\" ";
    zdefineTestBoard(masterID, "T_MASTER", fixed + "MASTER=\"TRUE\"",
                     "G_3_T_4_IN=\"2\" G_3_T_4_IN_0=\"Mic 1\" G_3_T_4_IN_1=\"Mic 2\" G_3_T_4_OUT=\"2\" "
                     "G_3_T_9_INOUT=\"1\" G_3_T_9_INOUT_0=\"LAN\"");
    // CARD_MODULE_ID is the module number a slot change announces, e.g. 65512 with count 2 for
    // T_IN2OUT2.
    zdefineTestBoard(in4ID, "T_IN4", fixed + "CARD_MODULE_ID=\"65527\" NUM_OF_POINTS=\"4\"", "G_3_T_4_IN=\"4\"");
    zdefineTestBoard(in2out2ID, "T_IN2OUT2", fixed + "CARD_MODULE_ID=\"65512\" NUM_OF_POINTS=\"2\"",
                     "G_3_T_4_IN=\"2\" G_3_T_4_OUT=\"2\"");
    zdefineTestBoard(out4ID, "T_OUT4", fixed + "CARD_MODULE_ID=\"65526\" NUM_OF_POINTS=\"4\"", "G_3_T_4_OUT=\"4\"");
    // The Dante counts are clamped to MIN_NUM_OF_POINTS..NUM_OF_POINTS when the card is set: 0
    // becomes 4 here and 2 on T_DANTE96, while 16 becomes 8 on T_DANTE96.
    zdefineTestBoard(danteID, "T_DANTE",
                     fixed + "CARD_MODULE_ID=\"65525\" NUM_OF_POINTS=\"16\" "
                             "MIN_NUM_OF_POINTS=\"4\" SUPPORT_RATE=\"0\"",
                     "G_3_T_2_IN=\"16\" G_3_T_2_OUT=\"16\"");
    zdefineTestBoard(dante96ID, "T_DANTE96",
                     fixed + "CARD_MODULE_ID=\"65524\" NUM_OF_POINTS=\"8\" "
                             "MIN_NUM_OF_POINTS=\"2\" SUPPORT_RATE=\"1\"",
                     "G_3_T_2_IN=\"8\" G_3_T_2_OUT=\"8\"");
    // SUPPORT_RATE 1 makes T_GPIO fit rate index 1 only, so it is offered and kept only there.
    zdefineTestBoard(gpioID, "T_GPIO", fixed + "CARD_MODULE_ID=\"65523\" NUM_OF_POINTS=\"4\" SUPPORT_RATE=\"1\"",
                     "G_3_T_5_IN=\"4\" G_3_T_5_OUT=\"4\"");
    // With a minimum count, the network logic card builds from that minimum of 1 and shows an
    // adjustable count (property 185). The control card has no minimum, so it builds all 4 points
    // and shows none.
    zdefineTestBoard(netLogicID, "T_NET_LOGIC", fixed + "NUM_OF_POINTS=\"8\" MIN_NUM_OF_POINTS=\"1\"",
                     "G_3_T_3_IN=\"8\" G_3_T_3_OUT=\"8\"");
    zdefineTestBoard(netControlID, "T_NET_CONTROL", fixed + "NUM_OF_POINTS=\"4\"",
                     "G_3_T_7_IN=\"4\" G_3_T_7_OUT=\"4\"");
    zdefineTestBoard(in8ID, "T_IN8", fixed + "NUM_OF_POINTS=\"8\"", "G_3_T_4_IN=\"8\"");
    zdefineTestBoard(in16ID, "T_IN16", fixed + "NUM_OF_POINTS=\"16\"", "G_3_T_4_IN=\"16\"");
    // SUPPORT_RATE 2 makes T_RATE2 one of the cards reported as unsupported at rate index 0.
    zdefineTestBoard(badRateID, "T_RATE2", fixed + "NUM_OF_POINTS=\"1\" SUPPORT_RATE=\"2\"", "G_3_T_4_IN=\"1\"");
    // Defined under the id the component uses for a custom master, so both customMasterDeviceID
    // and ZsetCustomMasterCardConfig resolve to this card.
    zdefineTestBoard(ZDeviceIOCard::customMasterCardID, "T_CUSTOM", "MASTER=\"TRUE\"");
}

// Builds a choice list whose values number the entries from 1 in order; e.g. {None, Dante 16} gets
// values 1 and 2, so "None" is always value 1.
ZCardDeviceLayout::Choices choices(std::initializer_list<std::pair<const char*, const char*>> entries)
{
    ZCardDeviceLayout::Choices made;
    int value = 1;
    for (const auto& [name, label] : entries)
    {
        made.names.add(name);
        made.labels.add(label);
        made.values.add(value++);
    }
    return made;
}

// Card layouts keyed by device id, built once on first use. TestCardDevice hands out pointers into
// this map, which stay valid because std::map never moves its nodes.
std::map<int, ZCardDeviceLayout>& layouts()
{
    static std::map<int, ZCardDeviceLayout> all = []
    {
        std::map<int, ZCardDeviceLayout> made;
        // Gives each of the first slots the same six choices at all three rate indexes, then adds
        // T_GPIO (value 7) at rate index 1 only, so "Logic" can be chosen only while the rate
        // index is 1.
        auto slotChoices = [](ZCardDeviceLayout& layout, int slots)
        {
            for (int n = 0; n < slots; ++n)
            {
                for (int r = 0; r < 3; ++r)
                    layout.slotChoices[n][r] = choices({{"", "None"},
                                                        {"T_IN4", "4 In"},
                                                        {"T_IN2OUT2", "2 In 2 Out"},
                                                        {"T_OUT4", "4 Out"},
                                                        {"T_IN8", "8 In"},
                                                        {"T_RATE2", "Rate 2"}});
                layout.slotChoices[n][1].names.add("T_GPIO");
                layout.slotChoices[n][1].labels.add("Logic");
                layout.slotChoices[n][1].values.add(7);
            }
        };

        auto& slots = made[slotDeviceID];
        slots.configurableSlots = true;
        slots.slots = 4;
        slots.masterCardName = "T_MASTER";
        // Slots 0 to 2 default to T_IN4 and slot 3 starts empty, which is what the first test
        // expects.
        for (int n = 0; n < 3; ++n)
            slots.defaultSlotCards[n] = "T_IN4";
        slots.danteOptionSelectable = true;
        slots.danteChoices[0] = choices({{"", "None"}, {"T_DANTE", "Dante 16"}});
        slots.danteChoices[1] = choices({{"", "None"}, {"T_DANTE96", "Dante 8"}});
        // Rate index 2 offers the same Dante choices as rate index 0.
        slots.danteChoices[2] = slots.danteChoices[0];
        slots.networkOptionCards = true;
        slots.networkLogicCardName = "T_NET_LOGIC";
        slots.networkControlCardName = "T_NET_CONTROL";
        slotChoices(slots, 4);

        auto& fixedDante = made[fixedDanteDeviceID];
        // Copies the whole slot layout, then replaces the user's Dante choice with a fixed Dante
        // card for each rate index.
        fixedDante = slots;
        fixedDante.danteOptionSelectable = false;
        fixedDante.defaultDanteCards[0] = "T_DANTE";
        fixedDante.defaultDanteCards[1] = "T_DANTE96";
        fixedDante.defaultDanteCards[2] = "T_DANTE";

        auto& custom = made[customMasterDeviceID];
        // Only a master card is given: no slots, option cards or choices, so nothing gets a slot
        // mark in the drawing.
        custom.masterCardName = "T_CUSTOM";

        auto& limited = made[limitedDeviceID];
        limited.configurableSlots = true;
        limited.slots = 4;
        limited.defaultSlotCards[0] = "T_IN8";
        limited.defaultSlotCards[1] = "T_IN8";
        // Analog inputs across all slots are limited to 16, and the two default T_IN8 cards
        // already use 8 + 8.
        limited.maxAnalogIn = 16;
        slotChoices(limited, 4);

        auto& wide = made[wideDeviceID];
        wide.configurableSlots = true;
        // 24 slots of 16 inputs would make 384 inputs, more than the 256 a point set may hold.
        wide.slots = 24;
        for (auto& name : wide.defaultSlotCards)
            name = "T_IN16";
        slotChoices(wide, 24);
        return made;
    }();
    return all;
}

// A card-based device as the designed devices are: it reads its card layout, names its points
// like a designed device and records what it announces.
class TestCardDevice : public ZCardConnectivityComponent
{
public:
    // Names points with the designed-device codes. Master-card Dante counts are switched on only
    // for customMasterDeviceID, which is why property 107 appears only on that device.
    void ZobjectInitialize() override
    {
        ZCardConnectivityComponent::ZobjectInitialize();
        zsetPointTags(zDesignedDevicePointCodesIn, zDesignedDevicePointCodesOut, zDesignedDevicePointCodesInOut, 11);
        danteMasterCounts = objectID == customMasterDeviceID;
    }
    // Looks the layout up by object id; ids without an entry get null and so get no cards.
    const ZCardDeviceLayout* zgetDeviceCardLayout() const override
    {
        const auto found = layouts().find(objectID);
        return found != layouts().end() ? &found->second : nullptr;
    }
    // Tests assign rateIndex directly to choose which slot and Dante choices apply.
    int ZgetRateIndex() override { return rateIndex; }
    // Records each announced slot change as "slot <n> <module> <count>". The announced slot is one
    // above the index passed to ZsetSlotCard: index 1 shows as slot 2.
    void ZslotCardChanged(int slot, int module, int count) override
    {
        announced.add("slot " + juce::String(slot) + " " + juce::String(module) + " " + juce::String(count));
    }
    void ZdanteOptionCardChanged(int module, int count) override
    {
        announced.add("dante " + juce::String(module) + " " + juce::String(count));
    }
    // Fails on demand for the slot number held in failingSlot, and otherwise builds exactly as the
    // base does.
    bool ZbuildCardPoints(ZDeviceIOCard* card, int limit, int slotNumber, int cardPointType, int pointKind,
                          int direction, juce::Array<ZIO*>& oldPoints, juce::Array<ZIO*>& newPoints, int& oldPosition,
                          int& newCount) override
    {
        if (slotNumber == failingSlot)
            return false;
        return ZCardConnectivityComponent::ZbuildCardPoints(card, limit, slotNumber, cardPointType, pointKind,
                                                            direction, oldPoints, newPoints, oldPosition, newCount);
    }
    // Stores the Dante count directly, without clamping or rebuilding points, so the next
    // ZsetDanteOptionCard shows the clamp at work.
    void zsetDantePoints(int points) { dantePoints = points; }

    int rateIndex = 0;
    // -2 matches no slot number used here; the master's points carry -1.
    int failingSlot = -2;
    juce::StringArray announced;
};

// Adds one factory row covering every id from slotDeviceID to noLayoutDeviceID, and a definition
// for each id. The static initialiser runs this only once per process.
void registerDevices()
{
    static const bool registered = []
    {
        zregisterConnectivityTestRows();
        zaddObjectFactoryRow({{slotDeviceID, noLayoutDeviceID}},
                             {"TestCardDevice", zcreateObjectWithoutSource<TestCardDevice>});
        for (int id = slotDeviceID; id <= noLayoutDeviceID; ++id)
            zaddTestDefinition(id, "TEST_DEVICE_" + juce::String(id), "Test device");
        return true;
    }();
    juce::ignoreUnused(registered);
}

// Makes, numbers and builds a device, then releases it from its owning pointer and lets the
// container adopt it. The points exist before adoption, so tests can wire them at once.
TestCardDevice* addDevice(TestContainer& container, juce::uint16 compID, int objectID = slotDeviceID)
{
    defineCards();
    registerDevices();
    auto* device = zmakeTestObject<TestCardDevice>(objectID, &container).release();
    device->ZsetCompID(compID);
    device->ZreConstructIOPointsFromDefinition();
    container.zadoptChild(device);
    return device;
}

// "<kind>:<label>:<slot>" of every point of a set, in set order.
juce::StringArray describe(ZConnectivityComponent& device, bool outputs)
{
    juce::StringArray lines;
    const int count = outputs ? device.ZgetNumOutputPoints() : device.ZgetNumInputPoints();
    for (int i = 0; i < count; ++i)
    {
        auto* point = outputs ? device.ZgetOutputPoint(i) : device.ZgetInputPoint(i);
        lines.add(juce::String(point->ZgetPointKind()) + ":" + point->ZgetDisplayLabel() + ":" +
                  juce::String(point->ZgetCardSlot()));
    }
    return lines;
}

// Sets one property through a one-entry table, as the property sheet would, and returns whether
// the object took the change. False comes back both for refused values and for an unchanged one.
bool setProperty(ZBaseObject& object, int number, const juce::var& value)
{
    ZObjectPropertyTable table;
    table.ZsetProperty(number, false, value);
    return object.ZsetObjectProperty(number, table);
}
} // namespace

TEST(ZCardConnectivityComponent, ADeviceBuildsItsPointsFromItsCardsInTypeOrder)
{
    TestContainer container;
    auto* device = addDevice(container, 1);
    EXPECT_NE(device->ZgetMasterCard(), nullptr);
    EXPECT_EQ(device->ZgetDanteOptionCard(), nullptr); // chosen by the user: none at first
    EXPECT_NE(device->ZgetNetworkLogicOptionCard(), nullptr);
    EXPECT_EQ(device->ZgetSlotCardName(2), "T_IN4");
    EXPECT_EQ(device->ZgetSlotCardObjectID(3), zNoObjectID);
    EXPECT_TRUE(device->ZhasIOCard());

    // Analog audio of the master and the slots first, then the network options, then Ethernet.
    juce::StringArray expected{"4:Mic 1:-1", "4:Mic 2:-1"};
    // Slots 0 to 2 each hold T_IN4, whose four points are labelled Audio 1 to 4 and carry card
    // slots 1 to 3.
    for (int slot = 1; slot <= 3; ++slot)
        for (int i = 1; i <= 4; ++i)
            expected.add("4:Audio " + juce::String(i) + ":" + juce::String(slot));
    expected.add("9:LAN:-1");
    // The network option cards build from their minimum count (network logic 1; control all 4).
    EXPECT_EQ(describe(*device, false).size(), 14 + 1 + 4 + 1);
    auto inputs = describe(*device, false);
    // Drops the five network option inputs at positions 14 to 18, so the remaining list matches
    // the expected analog-then-LAN order.
    inputs.removeRange(14, 5);
    EXPECT_EQ(inputs, expected);
    // Kind 4, direction 0 counts the 14 analog inputs; direction 1 counts only the master's 2
    // outputs, since T_IN4 has none.
    EXPECT_EQ(device->ZgetPointKindCount(4, 0), 14);
    EXPECT_EQ(device->ZgetPointKindCount(4, 1), 2);

    // Indexes run without gaps; kind indexes restart at every change of kind.
    for (int i = 0; i < device->ZgetNumInputPoints(); ++i)
        EXPECT_EQ(device->ZgetInputPoint(i)->ZgetIndex(), i);
    // Point 13 is the last analog input and point 14 the first network option point, where the
    // kind index restarts at 0.
    EXPECT_EQ(device->ZgetInputPoint(13)->ZgetKindIndex(), 13);
    EXPECT_EQ(device->ZgetInputPoint(14)->ZgetKindIndex(), 0);
}

TEST(ZCardConnectivityComponent, WithoutADeviceDefinitionThereAreNoCards)
{
    defineCards();
    registerDevices();
    ZLogCapture log;
    // Initialising without a layout logs one message and leaves the device with no cards, so every
    // slot call below is refused or comes back empty.
    auto device = zmakeTestObject<TestCardDevice>(noLayoutDeviceID);
    EXPECT_EQ(log.zmessages(), juce::StringArray("ZCardConnectivityComponent::ZobjectInitialize: Cannot obtain Device "
                                                 "Definition for ID :7100065"));
    EXPECT_FALSE(device->ZsetSlotCard(0, in4ID));
    EXPECT_FALSE(device->ZselectSlotCard(0, "4 In"));
    EXPECT_EQ(device->ZgetSlotCard(0), nullptr);
    juce::String message;
    // With no cards no limit can be exceeded, and a rebuild succeeds while producing no points.
    EXPECT_TRUE(device->ZcheckCardLimits(message));
    EXPECT_TRUE(device->ZreConstructIOPointsFromDefinition());
    EXPECT_EQ(device->ZgetNumInputPoints(), 0);
}

// A card swap in a middle slot: every wire stays on its slot, kind and channel; the wires of the
// points the new card lacks are removed and logged.
TEST(ZCardConnectivityComponent, SwappingAMiddleSlotCardKeepsEveryOtherWireInPlace)
{
    TestContainer container;
    auto* source = zaddTestComponent(container, 1);
    auto* sink = zaddTestComponent(container, 3);
    auto* device = addDevice(container, 2);
    // Slot 1 channel 2 (input 3), slot 2 channels 1 and 4 (inputs 6 and 9), slot 3 channel 1 (input 10).
    auto* toSlot1 = source->ZgetOutputPoint(0)->ZcreateNewOutputLink(1, 0, 2, 3);
    auto* toSlot2First = source->ZgetOutputPoint(1)->ZcreateNewOutputLink(1, 1, 2, 6);
    auto* toSlot2Last = sink->ZgetOutputPoint(0)->ZcreateNewOutputLink(3, 0, 2, 9);
    auto* toSlot3 = sink->ZgetOutputPoint(1)->ZcreateNewOutputLink(3, 1, 2, 10);
    auto* fromMaster = device->ZgetOutputPoint(1)->ZcreateNewOutputLink(2, 1, 3, 0);
    ASSERT_NE(toSlot2Last, nullptr);
    ASSERT_NE(toSlot3, nullptr);
    ASSERT_NE(fromMaster, nullptr);
    // Keeps this point and gives it a user label, to show that the same object survives the swap
    // with its label while its index shifts.
    auto* slot3Point = device->ZgetInputPoint(10);
    slot3Point->ZsetUserLabel("Podium");

    ZLogCapture log(2);
    // Index 1 is card slot 2. T_IN2OUT2 has two inputs there, so channel 4 (input 9) loses its
    // wire while channel 1 keeps its own.
    ASSERT_TRUE(device->ZsetSlotCard(1, in2out2ID));
    EXPECT_EQ(log.zmessages(), juce::StringArray("ZCardConnectivityComponent::ZreConstructIOPointsFromDefinition: "
                                                 "Removing wire from component 3 point 0 to component 2 point 9: its "
                                                 "point no longer exists"));
    EXPECT_EQ(device->announced, juce::StringArray("slot 2 65512 2"));

    // Inputs: master 2, slot 1 four, slot 2 two, slot 3 four.
    auto pointOf = [&](ZLink* link) { return link->zgetAttachedDestination(); };
    EXPECT_EQ(pointOf(toSlot1)->ZgetCardSlot(), 1);
    EXPECT_EQ(pointOf(toSlot1)->ZgetDisplayLabel(), "Audio 2");
    EXPECT_EQ(toSlot1->ZgetDestinationIndex(), 3);
    EXPECT_EQ(pointOf(toSlot2First)->ZgetCardSlot(), 2);
    EXPECT_EQ(pointOf(toSlot2First)->ZgetDisplayLabel(), "Audio 1");
    EXPECT_EQ(toSlot2First->ZgetDestinationIndex(), 6);
    EXPECT_EQ(pointOf(toSlot3), slot3Point);
    EXPECT_EQ(slot3Point->ZgetCardSlot(), 3);
    EXPECT_EQ(slot3Point->ZgetDisplayLabel(), "Podium");
    EXPECT_EQ(slot3Point->ZgetBaseLabel(), "Audio 1");
    // Slot 3's first input moves from 10 to 8 because slot 2 now has two inputs instead of four: 2
    // + 4 + 2 = 8.
    EXPECT_EQ(toSlot3->ZgetDestinationIndex(), 8);
    // The removed wire is gone from its source output as well, not only from the device.
    EXPECT_TRUE(sink->ZgetOutputPoint(0)->ZgetOutputLinks().isEmpty());
    // The master's output wire stays; the new card's outputs come after the master's.
    EXPECT_EQ(fromMaster->ZgetSourceIndex(), 1);
    // The master's 2 outputs come first, then the 2 outputs of the new card in slot 2; everything
    // after those four is trimmed before comparing.
    auto outputs = describe(*device, true);
    outputs.removeRange(4, outputs.size());
    EXPECT_EQ(outputs, juce::StringArray({"4:Audio 1:-1", "4:Audio 2:-1", "4:Audio 1:2", "4:Audio 2:2"}));

    // Back to the four-input card: the new inputs are free, the others keep their wires.
    ASSERT_TRUE(device->ZsetSlotCard(1, in4ID));
    // With four inputs back, slot 3's point returns to index 10. Channel 4 of slot 2 (input 9) is
    // a fresh point with no wire.
    EXPECT_EQ(toSlot3->ZgetDestinationIndex(), 10);
    EXPECT_EQ(pointOf(toSlot2First)->ZgetCardSlot(), 2);
    EXPECT_FALSE(device->ZgetInputPoint(9)->ZisConnected());
    // Only the master's 2 outputs remain, since T_IN4 has none.
    EXPECT_EQ(device->ZgetPointKindCount(4, 1), 2);
}

TEST(ZCardConnectivityComponent, ADeviceSavesLoadsAndSavesTheSameWithItsWires)
{
    registerDevices();
    // Made with the container id so that the document itself can be saved and reloaded through the
    // factory.
    auto document = zmakeTestObject<TestContainer>(ModelTestIDs::container);
    auto* source = zaddTestComponent(*document, 1);
    auto* device = addDevice(*document, 2);
    // Slot index 3 starts empty, so its two new inputs come after the 12 of slots 0 to 2.
    ASSERT_TRUE(device->ZselectSlotCard(3, "2 In 2 Out"));
    ASSERT_TRUE(device->ZselectDanteOptionCard("Dante 16"));
    // Property 184 is the Dante count; 6 lies within T_DANTE's 4 to 16 and is saved as
    // DANTE_NUM_PTS.
    ASSERT_TRUE(setProperty(*device, 184, 6));
    // Input 15 is the second input of the card just put in slot index 3: 2 master + 12 + 2 = 16
    // analog inputs, numbered 0 to 15.
    source->ZgetOutputPoint(0)->ZcreateNewOutputLink(1, 0, 2, 15);
    device->ZgetOutputPoint(3)->ZcreateNewOutputLink(2, 3, 1, 1);
    device->ZgetInputPoint(4)->ZsetUserLabel("Choir");

    // Slots are saved as CARD_NAME_<index>, and the Dante option as its name with its count.
    const auto first = zsaveElement(*document, "DOCUMENT");
    EXPECT_TRUE(first.contains(" CARD_NAME_0=\"T_IN4\""));
    EXPECT_TRUE(first.contains(" CARD_NAME_3=\"T_IN2OUT2\""));
    EXPECT_TRUE(first.contains(" DANTE_OPTION_NAME=\"T_DANTE\" DANTE_NUM_PTS=\"6\""));

    // The reload must reconnect every wire without a log message, and a second save must match the
    // first exactly.
    auto loaded = zloadElement(first);
    auto* copy = dynamic_cast<TestContainer*>(loaded.get());
    ASSERT_NE(copy, nullptr);
    ZLogCapture log;
    EXPECT_TRUE(zreconnectAll(*copy));
    EXPECT_TRUE(log.zmessages().isEmpty());
    EXPECT_EQ(zsaveElement(*copy, "DOCUMENT"), first);
    // The device was the second child added, after the source component.
    auto* reread = dynamic_cast<TestCardDevice*>(copy->zchild(1));
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->ZgetDantePoints(), 6);
    EXPECT_EQ(reread->ZgetInputPoint(15)->ZgetInputLink()->ZgetSourceCompID(), 1);
    EXPECT_EQ(reread->ZgetInputPoint(4)->ZgetLabel(), "Choir");

    // After loading, the points know their cards again: a later swap keeps the wires in place.
    auto* wire = reread->ZgetInputPoint(15)->ZgetInputLink();
    const int slotOfWire = reread->ZgetInputPoint(15)->ZgetCardSlot();
    // T_OUT4 has no inputs, so the wired point moves down four positions, yet its wire must stay
    // on the same card slot rather than on the old index.
    ASSERT_TRUE(reread->ZsetSlotCard(0, out4ID));
    EXPECT_EQ(wire->zgetAttachedDestination()->ZgetCardSlot(), slotOfWire);
}

TEST(ZCardConnectivityComponent, CardsNamedByTheFileReplaceTheDefaults)
{
    registerDevices();
    defineCards();
    // Slot 0 holds another card than the default, slot 1 none; the Dante option is chosen.
    const juce::String text = "<COMPONENT DEF_ID=\"7100060\" COMP_ID=\"2\" CARD_NAME_0=\"T_OUT4\" "
                              "CARD_NAME_2=\"T_IN4\" DANTE_OPTION_NAME=\"T_DANTE\"/>";
    // A slot the file does not name ends up empty instead of taking its layout default, so slot 1
    // loses its T_IN4.
    auto loaded = zloadElement(text);
    auto* device = dynamic_cast<TestCardDevice*>(loaded.get());
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->ZgetSlotCard(0)->ZgetName(), "T_OUT4");
    EXPECT_EQ(device->ZgetSlotCard(1), nullptr);
    EXPECT_EQ(device->ZgetSlotCard(2)->ZgetName(), "T_IN4");
    // Created while loading, without a count in the file: all of its points.
    EXPECT_EQ(device->ZgetDantePoints(), 16);
    EXPECT_EQ(device->ZgetPointKindCount(2, 0), 16);

    // A file naming no Dante option leaves the device without one, even though the option is
    // selectable here.
    auto none = zloadElement("<COMPONENT DEF_ID=\"7100060\"/>");
    EXPECT_EQ(dynamic_cast<TestCardDevice*>(none.get())->ZgetDanteOptionCard(), nullptr);
}

TEST(ZCardConnectivityComponent, CardNamesAreWrittenSafely)
{
    TestContainer container;
    auto* device = addDevice(container, 1);
    // A card whose name holds entity text, to see how names are written into the saved attribute.
    zdefineTestBoard(600034, "T_&quot;ODD&quot;", "IOFIX=\"TRUE\"", "G_3_T_4_IN=\"1\"");
    ASSERT_TRUE(device->ZsetSlotCard(3, 600034));
    const auto text = zsaveElement(*device);
    EXPECT_TRUE(text.contains(" CARD_NAME_3=\"T_&quot;ODD&quot;\""));
    // Whatever the name holds, the saved element must still parse as XML.
    EXPECT_NE(juce::parseXML(text), nullptr);
}

TEST(ZCardConnectivityComponent, SettingSlotsAndTheDanteOptionByIdAnnounceTheChange)
{
    TestContainer container;
    auto* device = addDevice(container, 1);
    // zNoObjectID empties slot 0 and still announces the change.
    EXPECT_TRUE(device->ZsetSlotCard(0, zNoObjectID));
    EXPECT_EQ(device->ZgetSlotCardName(0), "");
    EXPECT_TRUE(device->ZsetSlotCard(2, 12345)); // names no I/O board: the slot is emptied
    EXPECT_EQ(device->ZgetSlotCard(2), nullptr);
    // Each emptied slot is announced one above its index, with a count of 0.
    EXPECT_EQ(device->announced, juce::StringArray({"slot 1 9999999 0", "slot 3 9999999 0"}));

    // The Dante count is kept within the card's range: 16 lowered to 8, 0 raised to the minimum 2.
    device->announced.clear();
    device->zsetDantePoints(16);
    EXPECT_TRUE(device->ZsetDanteOptionCard(dante96ID));
    EXPECT_EQ(device->ZgetDantePoints(), 8);
    EXPECT_EQ(device->ZgetDanteOptionCardName(), "T_DANTE96");
    device->zsetDantePoints(0);
    EXPECT_TRUE(device->ZsetDanteOptionCard(dante96ID));
    EXPECT_EQ(device->ZgetDantePoints(), 2);
    EXPECT_EQ(device->ZgetPointKindCount(2, 0), 2);
    // Removing the Dante card sets the count to 0 and announces that as well.
    EXPECT_TRUE(device->ZsetDanteOptionCard(zNoObjectID));
    EXPECT_EQ(device->ZgetDantePoints(), 0);
    EXPECT_EQ(device->announced, juce::StringArray({"dante 65524 8", "dante 65524 2", "dante 9999999 0"}));
}

TEST(ZCardConnectivityComponent, ChoosingCardsByLabel)
{
    TestContainer container;
    auto* device = addDevice(container, 1);
    EXPECT_FALSE(device->ZselectSlotCard(0, "Logic")); // offered at rate index 1 only
    EXPECT_EQ(device->ZgetSlotCardName(0), "T_IN4");
    device->rateIndex = 1;
    EXPECT_TRUE(device->ZselectSlotCard(0, "Logic"));
    EXPECT_EQ(device->ZgetSlotCardName(0), "T_GPIO");
    device->rateIndex = 5; // counts as 0
    // "None" is the first choice, with an empty name, and choosing it empties the slot.
    EXPECT_TRUE(device->ZselectSlotCard(0, "None"));
    EXPECT_EQ(device->ZgetSlotCard(0), nullptr);

    // Choosing the Dante card clamps its count: 0 is raised to the card's minimum 4.
    EXPECT_TRUE(device->ZselectDanteOptionCard("Dante 16"));
    EXPECT_EQ(device->ZgetDantePoints(), 4);
    // True only while a selectable Dante card is chosen. An unknown label is refused, and choosing
    // "None" clears the card.
    EXPECT_TRUE(device->ZhasSelectableDanteOptionCard());
    EXPECT_FALSE(device->ZselectDanteOptionCard("Dante 64"));
    EXPECT_TRUE(device->ZselectDanteOptionCard("None"));
    EXPECT_FALSE(device->ZhasSelectableDanteOptionCard());
}

TEST(ZCardConnectivityComponent, AnalogLimitsCountEveryOtherSlot)
{
    TestContainer container;
    auto* limited = addDevice(container, 1, limitedDeviceID); // 8 + 8 of 16
    // The refusal message is message 412, then the limit, then message 414.
    const auto inputLimit = zgetMessageText(412) + "16" + zgetMessageText(414);
    struct Case
    {
        int slot;
        const char* label;
        bool accepted;
    };
    // ZcheckSlotCardChoice only asks and changes no card, so every case is judged against the
    // starting 8 + 8.
    const Case cases[] = {
        {2, "8 In", false},       // 8 + 8 + 8
        {2, "4 Out", true},       // outputs are not limited here
        {1, "8 In", true},        // replaces slot 1's own 8
        {2, "Not offered", true}, // a label not in the list passes
        {3, "None", true},
    };
    for (const auto& c : cases)
    {
        juce::String message;
        EXPECT_EQ(limited->ZcheckSlotCardChoice(c.slot, c.label, message), c.accepted) << c.slot << " " << c.label;
        EXPECT_EQ(message, c.accepted ? juce::String() : inputLimit);
    }
    juce::String message;
    EXPECT_TRUE(limited->ZcheckCardLimits(message));
    // Actually putting four inputs in slot 2 gives 8 + 8 + 4 = 20 inputs, which the check on the
    // whole device reports.
    ASSERT_TRUE(limited->ZsetSlotCard(2, in4ID));
    EXPECT_FALSE(limited->ZcheckCardLimits(message));
    EXPECT_EQ(message, inputLimit);

    // Without a limit any number of analog inputs is fine.
    auto* open = addDevice(container, 2);
    juce::String none;
    EXPECT_TRUE(open->ZcheckSlotCardChoice(3, "8 In", none));
    EXPECT_TRUE(open->ZcheckCardLimits(none));
}

// The question before a change of rate index, and what applying the rate index does.
TEST(ZCardConnectivityComponent, ARateChangeListsTheCardsItWouldRemove)
{
    // Message 383 opens the list of unsupported cards, each on its own line indented four spaces,
    // and message 384 closes it.
    const auto unsupported = zgetMessageText(383);
    const auto proceed = zgetMessageText(384);
    struct Case
    {
        const char* name;
        int deviceID;
        int slotCards[2];
        bool withDante;
        int rate;
        bool unchanged;
        juce::String text;
    };
    // "unchanged" means ZcheckCardsForRate returns true and leaves the text as given. Otherwise it
    // returns false and fills in the text. The fixed-Dante device gets message 429 instead of a
    // card name, since its Dante card is replaced rather than removed.
    const Case cases[] = {
        {"every card fits", slotDeviceID, {in4ID, out4ID}, false, 1, true, "untouched"},
        {"two slot cards",
         slotDeviceID,
         {gpioID, badRateID},
         false,
         0,
         false,
         unsupported + "    T_GPIO\n    T_RATE2\n" + proceed},
        {"a fixed Dante card", fixedDanteDeviceID, {in4ID, in4ID}, true, 1, false, zgetMessageText(429) + proceed},
        {"a chosen Dante card", slotDeviceID, {in4ID, in4ID}, true, 1, false, unsupported + "    T_DANTE\n" + proceed},
        {"a Dante card of that rate", slotDeviceID, {in4ID, in4ID}, true, 0, true, "untouched"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestContainer container;
        auto* device = addDevice(container, 1, c.deviceID);
        device->ZsetSlotCard(0, c.slotCards[0]);
        device->ZsetSlotCard(1, c.slotCards[1]);
        // Only the device with a selectable Dante option is given one; the fixed-Dante device
        // keeps the card its layout gives.
        if (c.withDante && c.deviceID == slotDeviceID)
            device->ZsetDanteOptionCard(danteID);
        juce::String text = "untouched";
        // T_DANTE supports rate index 0 only, so moving to rate 1 lists it, while staying at rate
        // 0 leaves the text alone.
        EXPECT_EQ(device->ZcheckCardsForRate(c.rate, text), c.unchanged);
        EXPECT_EQ(text, c.text);
    }

    // Applying rate index 0 removes the cards of rate 1 and replaces a fixed Dante card.
    TestContainer container;
    auto* device = addDevice(container, 1, fixedDanteDeviceID);
    device->ZsetSlotCard(0, gpioID);
    device->ZsetSlotCard(1, in4ID);
    // Puts the rate-1 Dante card on the fixed-Dante device by hand; applying rate 0 swaps in the
    // layout's T_DANTE for that index.
    device->ZsetDanteOptionCard(dante96ID);
    device->ZapplyRateIndex(0);
    EXPECT_EQ(device->ZgetSlotCard(0), nullptr);
    EXPECT_NE(device->ZgetSlotCard(1), nullptr);
    EXPECT_EQ(device->ZgetDanteOptionCardName(), "T_DANTE");
    // Applying a rate index that removes or replaces cards marks the device changed.
    EXPECT_TRUE(device->ZisChanged());
}

TEST(ZCardConnectivityComponent, TheSheetShowsTheCardsAndAppliesChoices)
{
    TestContainer container;
    auto* device = addDevice(container, 1);
    device->ZsetSlotCard(3, in16ID); // a card that is not among the slot's choices
    ZObjectPropertyTable table;
    ASSERT_TRUE(device->ZgetObjectProperties(table, true, true));
    // Properties 114 to 117 hold the labels of slots 0 to 3, 162 the Dante choice, and 184 to 186
    // the Dante, network logic and network control counts.
    EXPECT_EQ(table.ZgetProperty(114).ZgetValue().toString(), "4 In");
    EXPECT_EQ(table.ZgetProperty(117).ZgetValue().toString(), "None"); // first label
    EXPECT_FALSE(table.ZhasValue(118));                                // only four slots
    EXPECT_EQ(table.ZgetProperty(162).ZgetValue().toString(), "None");
    EXPECT_FALSE(table.ZhasValue(184)); // no Dante card
    EXPECT_TRUE(table.ZhasValue(185));  // network logic: 1 to 8 points
    EXPECT_FALSE(table.ZhasValue(186)); // network control: a fixed count
    EXPECT_FALSE(table.ZhasValue(101)); // the master card is not configurable

    // Setting a label through the sheet swaps the card and marks the device changed.
    EXPECT_TRUE(setProperty(*device, 115, "4 Out"));
    EXPECT_EQ(device->ZgetSlotCardName(1), "T_OUT4");
    EXPECT_TRUE(device->ZisChanged());
    // Choosing Dante 16 raises the count from 0 to the card's minimum of 4.
    EXPECT_TRUE(setProperty(*device, 162, "Dante 16"));
    EXPECT_EQ(device->ZgetDantePoints(), 4);
    EXPECT_FALSE(setProperty(*device, 184, 4)); // the same count
    // 10 lies within 4 to 16, so the points are rebuilt and the change is announced with T_DANTE's
    // module 65525.
    EXPECT_TRUE(setProperty(*device, 184, 10));
    EXPECT_EQ(device->ZgetPointKindCount(2, 1), 10);
    EXPECT_EQ(device->announced.getReference(device->announced.size() - 1), "dante 65525 10");
    // A label that is not among the slot's choices is refused.
    EXPECT_FALSE(setProperty(*device, 116, "Not offered"));
}

TEST(ZCardConnectivityComponent, MasterCardCountsAreLimitedTo256PointsInAll)
{
    TestContainer container;
    auto* device = addDevice(container, 1, customMasterDeviceID);
    ASSERT_NE(device->ZgetMasterCard(), nullptr);
    ASSERT_TRUE(device->ZgetMasterCard()->ZisConfigurable());

    ZObjectPropertyTable table;
    device->ZgetObjectProperties(table, true, true);
    EXPECT_EQ(static_cast<int>(table.ZgetProperty(101).ZgetValue()), 1);
    EXPECT_TRUE(table.ZhasValue(107)); // this device shows its master card's Dante counts

    // 200 audio inputs, then Ethernet in-outs up to exactly 256.
    EXPECT_TRUE(setProperty(*device, 101, 201));
    EXPECT_TRUE(setProperty(*device, 96, 57));
    EXPECT_EQ(device->ZgetNumInputPoints(), 256);

    ZScriptedPromptService prompts;
    prompts.zanswerButton(zgetLabelText(79));
    // The prompt is message 192 followed by 256. With label 79 as the scripted answer, the setting
    // is refused and the inputs stay at 256.
    EXPECT_FALSE(setProperty(*device, 103, 2)); // one logic input more
    ASSERT_EQ(prompts.zgetPrompts().size(), 1u);
    EXPECT_EQ(prompts.zgetPrompts()[0].message, zgetMessageText(192) + "256");
    EXPECT_EQ(device->ZgetNumInputPoints(), 256);

    // The custom counts are saved with the device and read back.
    const auto text = zsaveElement(*device);
    // Only the counts set here appear as attributes of the card element, and reloading must
    // rebuild the same 256 inputs.
    EXPECT_TRUE(text.contains("<DEVICE_IO_CARD DEF_ID=\"600000\" TYPE_0_IN=\"200\" _INOUT6_INOUT=\"56\">"));
    auto reread = zloadElement(text);
    auto* copy = dynamic_cast<TestCardDevice*>(reread.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->ZgetNumInputPoints(), 256);
    EXPECT_EQ(zsaveElement(*copy), text);
}

TEST(ZCardConnectivityComponent, ACustomMasterConfigurationReplacesTheMasterCard)
{
    TestContainer container;
    auto* device = addDevice(container, 1);
    // Twelve counts per array: inputs[0] is 3 and outputs[1] is 2, and every other count is 0.
    int inputs[12] = {3}, inOuts[12] = {}, outputs[12] = {0, 2};
    EXPECT_TRUE(device->ZsetCustomMasterCardConfig(inputs, inOuts, outputs));
    EXPECT_EQ(device->ZgetMasterCard()->ZgetObjectID(), ZDeviceIOCard::customMasterCardID);
    // 3 custom inputs plus the 12 analog inputs of slots 0 to 2; the master's two Mic inputs are
    // gone with T_MASTER.
    EXPECT_EQ(device->ZgetPointKindCount(4, 0), 3 + 12);
    // The 2 given as outputs[1] appear as two kind-2 outputs.
    EXPECT_EQ(device->ZgetPointKindCount(2, 1), 2);

    int tooMany[12] = {300};
    ZLogCapture log;
    // 300 inputs make the rebuild fail, so the call logs the error and returns false.
    EXPECT_FALSE(device->ZsetCustomMasterCardConfig(tooMany, inOuts, outputs));
    EXPECT_EQ(log.zmessages().strings.getLast(),
              "ZCardConnectivityComponent::ZsetCustomMasterCardConfig: Error re-constructing IO points");

    // The second argument becomes output count 0 and the third input count 1.
    device->ZsetMasterCardAudioCounts(5, 6, 7, 8);
    EXPECT_EQ(device->ZgetMasterCard()->ZgetInputCount(1), 7);
    EXPECT_EQ(device->ZgetMasterCard()->ZgetOutputCount(0), 6);
}

TEST(ZCardConnectivityComponent, NoSetHoldsMoreThan256Points)
{
    TestContainer container;
    ZLogCapture log(2);
    auto* wide = addDevice(container, 1, wideDeviceID); // 24 cards of 16 inputs
    // Inputs stop at 256 = 16 cards × 16, so the last point kept, 255, belongs to card slot 16,
    // and the other 8 cards add no inputs.
    EXPECT_EQ(wide->ZgetNumInputPoints(), 256);
    EXPECT_TRUE(log.zmessages().contains("ZCardConnectivityComponent::ZreConstructIOPointsFromDefinition: More than "
                                         "256 input points. Skipping the rest!"));
    EXPECT_EQ(wide->ZgetPointKindCount(4, 0), 256);
    EXPECT_EQ(wide->ZgetInputPoint(255)->ZgetCardSlot(), 16);
}

TEST(ZCardConnectivityComponent, AFailingCardBuilderLeavesThePointsAsTheyWere)
{
    TestContainer container;
    auto* source = zaddTestComponent(container, 1);
    auto* device = addDevice(container, 2);
    // Input 5 is channel 4 of card slot 1.
    auto* wire = source->ZgetOutputPoint(0)->ZcreateNewOutputLink(1, 0, 2, 5);
    const auto before = describe(*device, false);
    device->failingSlot = 2;
    ZLogCapture log;
    // The expression is false whichever step fails; what matters is that the points, the wire and
    // the indexes end as they began.
    EXPECT_FALSE(device->ZsetSlotCard(3, in4ID) && device->ZreConstructIOPointsFromDefinition());
    EXPECT_EQ(log.zmessages().strings.getLast(),
              "ZCardConnectivityComponent::ZreConstructIOPointsFromDefinition: Error constructing IO Card #:1");
    EXPECT_EQ(describe(*device, false), before);
    EXPECT_EQ(wire->zgetAttachedDestination(), device->ZgetInputPoint(5));
    EXPECT_EQ(device->ZgetInputPoint(5)->ZgetIndex(), 5);
}

TEST(ZCardConnectivityComponent, ACloneCopiesTheCardsAndEmptiesSlotsEmptyHere)
{
    TestContainer container;
    auto* source = addDevice(container, 1);
    // Slot index 1 is emptied and slot index 3 gets T_OUT4, so the clone must empty a slot as well
    // as fill one.
    source->ZsetSlotCard(1, zNoObjectID);
    source->ZsetSlotCard(3, out4ID);
    source->zsetDantePoints(5);
    auto* target = addDevice(container, 2);
    ASSERT_NE(target->ZgetSlotCard(1), nullptr);
    source->ZobjectClone(target, 0);
    EXPECT_EQ(target->ZgetSlotCard(1), nullptr);
    EXPECT_EQ(target->ZgetSlotCard(3)->ZgetName(), "T_OUT4");
    // The target gets its own card object, not a pointer to the source's.
    EXPECT_NE(target->ZgetSlotCard(3), source->ZgetSlotCard(3));
    EXPECT_EQ(target->ZgetDantePoints(), 5);
    // The target's points are rebuilt from the copied cards, so both devices list the same inputs.
    EXPECT_EQ(describe(*target, false), describe(*source, false));

    // A source without master card leaves the target's.
    auto* masterBefore = target->ZgetMasterCard();
    auto* plain = addDevice(container, 4, limitedDeviceID); // no master card
    plain->ZobjectClone(target, 0);
    EXPECT_EQ(target->ZgetMasterCard(), masterBefore);

    auto named = zmakeTestObject<ZNamedComponent>(ModelTestIDs::named);
    ZLogCapture log;
    // Cloning into an object that is not a card device is rejected with a log message.
    source->ZobjectClone(named.get(), 0);
    EXPECT_EQ(log.zmessages()[0], "ZCardConnectivityComponent::ZobjectClone: Invalid object type!");
}

TEST(ZCardConnectivityComponent, SlotCardsAreMarkedInTheDrawing)
{
    TestContainer container;
    auto* device = addDevice(container, 1);
    device->ZsetBounds(100, 50, 200, 300);
    // Slots 0 and 2 hold T_IN4 and slot 1 is empty; slot 3 stays empty from the layout.
    for (int n = 0; n < 3; ++n)
        device->ZsetSlotCard(n, n == 1 ? zNoObjectID : in4ID);

    juce::MemoryOutputStream stream;
    int handles = 1;
    juce::Point<int> origin(0, 1000);
    ASSERT_TRUE(device->ZwriteDXF(stream, origin, {}, handles));

    // What the component draws without the marks, then one mark per slot run.
    juce::MemoryOutputStream expected;
    int expectedHandles = 1;
    juce::Point<int> again(0, 1000);
    device->ZConnectivityComponent::ZwriteDXF(expected, again, {}, expectedHandles);
    // Marks go only on filled slots: card slot 1 starts at input 2, and card slot 3 at input 6
    // because card slot 2 holds nothing.
    for (auto [slot, first] : {std::pair{1, 2}, std::pair{3, 6}})
    {
        // Each mark row sits 10 units per input below 1000 - 50 - 37; e.g. card slot 3 gives 913 -
        // 60 = 853.
        const int rowY = 1000 - 50 - 37 - 10 * first;
        // The hatch and the "S<slot>" text sit at x = 100 + 100 - 29 = 171, and two lines bound
        // the run at rowY and 39 below it.
        zwriteDXFRoundedRectHatchAt(expected, expectedHandles, 28, 39, 0x6060FF, 100 + 100 - 29, rowY);
        zwriteDXFMText(expected, expectedHandles, "S" + juce::String(slot), 28, 40, 9.0f, 5, 0xFFFFFF, 171, rowY);
        zwriteDXFLine(expected, expectedHandles, 101, rowY, 199, rowY, 0x6060FF);
        zwriteDXFLine(expected, expectedHandles, 101, rowY - 39, 199, rowY - 39, 0x6060FF);
    }
    EXPECT_EQ(stream.toString(), expected.toString());

    // Only master and option cards: no marks.
    auto* plain = addDevice(container, 2, customMasterDeviceID);
    juce::MemoryOutputStream plainStream, plainExpected;
    int h1 = 1, h2 = 1;
    juce::Point<int> o1(0, 0), o2(0, 0);
    plain->ZwriteDXF(plainStream, o1, {}, h1);
    plain->ZConnectivityComponent::ZwriteDXF(plainExpected, o2, {}, h2);
    EXPECT_EQ(plainStream.toString(), plainExpected.toString());
}

namespace
{
// A device whose layout comes from its entry in the device library rather than from layouts().
constexpr int catalogueDeviceID = 7100070;

// A card-based device with no layout of its own: it takes the one its catalogue entry gives.
class CatalogueCardDevice : public ZCardConnectivityComponent
{
public:
    // Same point naming as TestCardDevice, but with no layout override, so the base builds the
    // layout from the definition.
    void ZobjectInitialize() override
    {
        ZCardConnectivityComponent::ZobjectInitialize();
        zsetPointTags(zDesignedDevicePointCodesIn, zDesignedDevicePointCodesOut, zDesignedDevicePointCodesInOut, 11);
    }
};

// Adds the factory row once. It then removes any definition already held for the id before loading
// the entry again, so repeated calls start from the same entry.
void defineCatalogueDevice()
{
    static const bool registered = []
    {
        zaddObjectFactoryRow({{catalogueDeviceID, catalogueDeviceID}},
                             {"CatalogueCardDevice", zcreateObjectWithoutSource<CatalogueCardDevice>});
        return true;
    }();
    juce::ignoreUnused(registered);
    auto* library =
        ZDefinitionLibraryManager::zgetInstance().zgetLibrary(ZDefinitionLibraryManager::quentaDeviceLibraryKind);
    library->ZremoveDefinitionByID(catalogueDeviceID);
    // As the test checks them: IOCARD_MAX gives 3 slots, IOCARD_0 slot 0's default, SLOT_TYPE the
    // cards slots may offer, DANTE_DEFAULT_TYPE the Dante card for each rate index, and
    // MAX_ANALOG_IN and MAX_ANALOG_OUT the limits.
    const auto element = juce::parseXML(
        "<DEFINITION ID=\"7100070\" NAME=\"TEST_CATALOGUE_DEVICE\" PROCESSOR=\"\" IOCARD_CONFIGURABLE=\"TRUE\" "
        "IOCARD_MAX=\"3\" MASTER_IO_CARD=\"T_MASTER\" IOCARD_0=\"T_IN4\" SLOT_TYPE=\"T_IN4 T_OUT4 T_GPIO\" "
        "DANTE_DEFAULT_TYPE=\"T_DANTE T_DANTE96\" NETWORK_GPIO_AVAILABLE=\"TRUE\" NETWORK_LOGIC_TYPE=\"T_NET_LOGIC\" "
        "NETWORK_VOLTAGE_TYPE=\"T_NET_CONTROL\" MAX_ANALOG_IN=\"3\" MAX_ANALOG_OUT=\"8\"/>");
    ASSERT_TRUE(library->zloadComponentDefinition(element.get()));
}
} // namespace

TEST(ZCardConnectivityComponent, ADeviceFromACatalogueEntryTakesItsLayout)
{
    defineCards();
    defineCatalogueDevice();
    TestContainer container;
    // Keeps any messages from initialising the device out of the test's output.
    ZLogCapture quiet;
    auto device = zmakeTestObject<CatalogueCardDevice>(catalogueDeviceID, &container);
    ASSERT_NE(device, nullptr);
    const auto* layout = device->zgetDeviceCardLayout();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(device->zgetDeviceCardLayout(), layout); // made once per entry
    EXPECT_TRUE(layout->configurableSlots);
    EXPECT_EQ(layout->slots, 3);
    EXPECT_EQ(layout->masterCardName, "T_MASTER");
    EXPECT_EQ(layout->defaultSlotCards[0], "T_IN4");
    EXPECT_EQ(layout->maxAnalogIn, 3);
    EXPECT_EQ(layout->maxAnalogOut, 8);
    EXPECT_EQ(layout->defaultDanteCards[0], "T_DANTE");
    EXPECT_EQ(layout->defaultDanteCards[1], "T_DANTE96");
    // Slot 1 offers, at rate index 0, no card and the cards that fit (T_GPIO only fits index 1).
    EXPECT_EQ(layout->slotChoices[1][0].names, juce::StringArray({"", "T_IN4", "T_OUT4"}));
    EXPECT_EQ(layout->slotChoices[1][0].values, juce::Array<int>({1, 2, 3}));
    EXPECT_EQ(layout->slotChoices[1][1].names, juce::StringArray({"", "T_IN4", "T_OUT4", "T_GPIO"}));
    // Slot 0 has a default card and offers only T_IN4, with no empty choice.
    EXPECT_EQ(layout->slotChoices[0][0].names, juce::StringArray({"T_IN4"}));

    ASSERT_TRUE(device->ZreConstructIOPointsFromDefinition());
    EXPECT_NE(device->ZgetMasterCard(), nullptr);
    EXPECT_EQ(device->ZgetSlotCardName(0), "T_IN4");
    // At rate index 0 the Dante card is the first one named in DANTE_DEFAULT_TYPE.
    EXPECT_EQ(device->ZgetDanteOptionCardName(), "T_DANTE");
    EXPECT_NE(device->ZgetNetworkLogicOptionCard(), nullptr);
    EXPECT_NE(device->ZgetNetworkControlOptionCard(), nullptr);
    juce::String message;
    EXPECT_FALSE(device->ZcheckCardLimits(message)); // four analog inputs on the slots, three allowed

    // A device whose entry is not card-based has no layout.
    registerDevices();
    // Registers the layout-test devices in case no earlier test has.
    auto plain = zmakeTestObject<TestCardDevice>(noLayoutDeviceID, &container);
    ASSERT_NE(plain, nullptr);
    // Calls the base method directly, past TestCardDevice's map lookup, to show that a definition
    // which is not card-based yields no layout.
    EXPECT_EQ(plain->ZCardConnectivityComponent::zgetDeviceCardLayout(), nullptr);
}
