/*
 * Tests ZQuentaBaseDevice through TestQuentaDevice objects built from catalogue ids. Cases cover
 * mapping attributes saved and read back, mapping on load, generic compile results for the
 * definition's mapping flags, control IP clash messages and Dante label rules. Others cover names
 * taken from a found device's Dante tables, editable maker and model rows, bill of materials
 * options, DXF drawing, and network sources answered by inputs cabled across two devices. Found
 * devices go into the ZPhysicalDeviceManager singleton and are removed in TearDown. Dante proxies
 * and custom definitions are owned by the fixture, so they outlive the devices that refer to them.
 */
#include "DevicesTestSupport.h"

#include "../network_view/NetworkViewTestSupport.h"
#include "addressing/properties/ZObjectPropertyTable.h"
#include "definitions/devices/ZQuentaDeviceDefinition.h"
#include "devices/ZQuentaBaseDevice.h"
#include "devices/system_view/ZSystemIO.h"
#include "devices/system_view/ZSystemNetworkAudioIO.h"
#include "export/DXFImages.h"
#include "localisation/TextTables.h"
#include "model/ZBOMItem.h"
#include "model/ZLink.h"
#include "network_view/devices/ZDantePhysicalDevice.h"
#include "network_view/devices/ZPhysicalDeviceManager.h"
#include "support/ZLogCapture.h"
#include "support/ZScriptedDanteDeviceProxy.h"

#include <gtest/gtest.h>

namespace
{
// The main-family catalogue entry with four card slots and a Dante option.
constexpr int mainDeviceID = 700800;
// Catalogue card ids; their SKUs AIC-4, AOC-4 and DNT-64 show up in the bill of materials options
// text.
constexpr int aic4 = 600002;
constexpr int aoc4 = 600003;
constexpr int dante64 = 600004;

// A main-family device element with a Dante option card of that many channels each way.
juce::String danteDeviceElement(int channels)
{
    // The channel count goes into DANTE_NUM_PTS; loading the element makes that many Dante inputs
    // and outputs, which the tests then find with pointsOfKind.
    return "<COMPONENT DEF_ID=\"700800\" DANTE_OPTION_NAME=\"DANTE_64\" DANTE_NUM_PTS=\"" + juce::String(channels) +
           "\"/>";
}

// Walks the output list for output direction and the input list otherwise, keeping points that
// match both kind and direction, so points of another direction in that list are left out.
juce::Array<ZIO*> pointsOfKind(ZConnectivityComponent& device, int kind, int direction)
{
    juce::Array<ZIO*> found;
    const bool outputs = direction == ZIO::outputDirection;
    const int count = outputs ? device.ZgetNumOutputPoints() : device.ZgetNumInputPoints();
    for (int i = 0; i < count; ++i)
    {
        auto* point = outputs ? device.ZgetOutputPoint(i) : device.ZgetInputPoint(i);
        if (point != nullptr && point->ZgetPointKind() == kind && point->ZgetDirection() == direction)
            found.add(point);
    }
    return found;
}

class QuentaDeviceTest : public ::testing::Test
{
protected:
    void SetUp() override { zregisterQuentaTestDevices(); }
    void TearDown() override
    {
        for (auto id : added)
            ZPhysicalDeviceManager::ZgetInstance()->ZremoveDeviceByID(id);
    }

    std::unique_ptr<TestQuentaDevice> make(int id = mainDeviceID) { return zmakeTestObject<TestQuentaDevice>(id); }

    std::unique_ptr<TestQuentaDevice> load(const juce::String& text)
    {
        return zloadOwnElementAs<TestQuentaDevice>(text);
    }

    // Registers a plain ZPhysicalDevice over a test proxy named "Unit" plus the id in decimal; a
    // given Dante proxy stays owned by the fixture's array.
    ZPhysicalDevice* addFound(juce::int64 id, ZScriptedDanteDeviceProxy* dante = nullptr)
    {
        auto* proxy = proxies.add(zmakeTestProxy(id, "Unit " + juce::String(id)));
        ZObjectSource source;
        source.object = proxy;
        auto* device = new ZPhysicalDevice(source);
        device->ZobjectInitialize();
        if (dante != nullptr)
            device->ZsetDanteProxy(dante);
        EXPECT_TRUE(ZPhysicalDeviceManager::ZgetInstance()->ZaddDevice(id, device));
        added.add(id);
        return device;
    }

    // A definition read from text, for the cases the catalogue lacks.
    ZQuentaDeviceDefinition* customDefinition(const juce::String& attributes)
    {
        // Every custom definition gets the same ID and the NAME CUSTOM, which the maker and model
        // rows later report as the model.
        auto* made = definitions.add(new ZQuentaDeviceDefinition());
        auto element = juce::parseXML("<DEFINITION ID=\"7188888\" NAME=\"CUSTOM\" " + attributes + "/>");
        made->ZloadXML(element.get());
        return made;
    }

    juce::Array<juce::int64> added;
    juce::OwnedArray<ZDeviceProxy> proxies;
    juce::OwnedArray<ZScriptedDanteDeviceProxy> danteProxies;
    juce::OwnedArray<ZQuentaDeviceDefinition> definitions;
};
} // namespace

TEST_F(QuentaDeviceTest, MappingAttributesAreWrittenOnlyWhenSetAndEscaped)
{
    auto device = make();
    ASSERT_NE(device, nullptr);
    // The catalogue entry gives the new device a width of 200. An unmapped device saves no MAPPED_
    // attributes and reads back unmapped.
    EXPECT_EQ(device->ZgetWidth(), 200);
    auto saved = zsaveElement(*device);
    EXPECT_FALSE(saved.contains("MAPPED_"));
    auto again = load(saved);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->ZisMapped());

    addFound(0x7001);
    // Mapping counts as a change to the device.
    ASSERT_TRUE(device->ZmapToPhysicalDevice(0x7001));
    EXPECT_TRUE(device->ZisChanged());
    device->ZsetMappedControlIP("10.0.0.\"5&");
    saved = zsaveElement(*device);
    // 0x7001 is saved in decimal as 28673, and the quote and ampersand in the address are escaped.
    EXPECT_TRUE(saved.contains(" MAPPED_DEVICE_ID=\"28673\" MAPPED_CONTROL_IP=\"10.0.0.&quot;5&amp;\">")) << saved;

    // Read back, the device maps itself to the found device.
    auto mapped = load(saved);
    ASSERT_NE(mapped, nullptr);
    EXPECT_TRUE(mapped->ZisMapped());
    EXPECT_EQ(mapped->ZgetMappedControlIP(), "10.0.0.\"5&");
    // A third load and save must repeat the second save exactly.
    const auto resaved = zsaveElement(*mapped);
    auto third = load(resaved);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(zsaveElement(*third), resaved);
}

TEST_F(QuentaDeviceTest, MapOnLoadHonoursTheFlagAndPositiveWholeIdsOnly)
{
    addFound(0x7002);
    struct Case
    {
        const char* id;
        bool mapped;
        juce::uint64 recorded;
    };
    // Only a whole positive id of a found device maps: 28674 is 0x7002. Zero, text with trailing
    // letters, and empty text record 0. -5 is recorded as its unsigned wraparound but not mapped,
    // and 99999 is recorded though no found device has it.
    const Case cases[] = {{"28674", true, 28674}, {"0", false, 0}, {"-5", false, static_cast<juce::uint64>(-5)},
                          {"28674abc", false, 0}, {"", false, 0},  {"99999", false, 99999}};
    for (const auto& c : cases)
    {
        auto device = load("<COMPONENT DEF_ID=\"700800\" MAPPED_DEVICE_ID=\"" + juce::String(c.id) + "\"/>");
        ASSERT_NE(device, nullptr) << c.id;
        EXPECT_EQ(device->ZisMapped(), c.mapped) << c.id;
        EXPECT_EQ(device->ZgetMappedPhysicalID(), c.recorded) << c.id;
    }

    auto device = make();
    // Clearing the map-on-load flag before ZloadXML keeps the device unmapped even for a found id.
    device->ZclearMapOnLoad();
    auto element = juce::parseXML("<COMPONENT DEF_ID=\"700800\" MAPPED_DEVICE_ID=\"28674\"/>");
    ASSERT_TRUE(device->ZloadXML(*element));
    EXPECT_FALSE(device->ZisMapped());
}

TEST_F(QuentaDeviceTest, GenericCompileReportsMappableControlIPAndUnmappedDevices)
{
    addFound(0x7003);
    auto mappable = make();
    // CONF_MAP needs a found device. Unmapped, the compile still succeeds but reports not mapped
    // with error 1; once mapped it reports status 0 and the proxy's name, 28675 being 0x7003.
    mappable->zsetDefinition(customDefinition("CONF_MAP=\"TRUE\" MANUFACTURER=\"Korvel\""));
    ZGenericCompileOutputs outputs;
    ASSERT_TRUE(mappable->ZgenericCompileDevice(outputs));
    EXPECT_FALSE(outputs.mapped);
    EXPECT_EQ(outputs.error, 1);

    ASSERT_TRUE(mappable->ZmapToPhysicalDevice(0x7003));
    outputs = {};
    ASSERT_TRUE(mappable->ZgenericCompileDevice(outputs));
    EXPECT_TRUE(outputs.mapped);
    EXPECT_EQ(outputs.loadStatus, 0);
    EXPECT_EQ(outputs.deviceName, "Unit 28675");

    auto byAddress = make();
    // CTL_MAP needs a control IP instead. Without one the error is 1; with one the device counts
    // as mapped under the address as its name, not online. Load status is 3 both times.
    byAddress->zsetDefinition(customDefinition("CTL_MAP=\"TRUE\" MANUFACTURER=\"Korvel\""));
    outputs = {};
    ASSERT_TRUE(byAddress->ZgenericCompileDevice(outputs));
    EXPECT_FALSE(outputs.mapped);
    EXPECT_EQ(outputs.loadStatus, 3);
    EXPECT_EQ(outputs.error, 1);
    byAddress->ZsetMappedControlIP("192.168.0.9");
    outputs = {};
    ASSERT_TRUE(byAddress->ZgenericCompileDevice(outputs));
    EXPECT_TRUE(outputs.mapped);
    EXPECT_EQ(outputs.loadStatus, 3);
    EXPECT_FALSE(outputs.online);
    EXPECT_EQ(outputs.deviceName, "192.168.0.9");

    auto plain = make();
    // With neither flag the device counts as mapped and reports no error.
    plain->zsetDefinition(customDefinition("MANUFACTURER=\"Korvel\""));
    outputs = {};
    ASSERT_TRUE(plain->ZgenericCompileDevice(outputs));
    EXPECT_TRUE(outputs.mapped);
    EXPECT_EQ(outputs.error, 0);
}

TEST_F(QuentaDeviceTest, ControlIPInUseNamesTheDevice)
{
    auto device = make();
    device->ZsetName("Stage");
    device->ZsetMappedControlIP("10.1.1.1");
    juce::String message;
    // A different address is no clash; the device's own address is. The message puts the address
    // and the device name between texts 233, 234 and 235.
    EXPECT_FALSE(device->ZcheckControlIPInUse("10.1.1.2", message));
    ASSERT_TRUE(device->ZisConfigIPAddressUsed("10.1.1.1", message));
    EXPECT_EQ(message, zgetMessageText(233) + "10.1.1.1" + zgetMessageText(234) + "Stage" + zgetMessageText(235));
}

TEST_F(QuentaDeviceTest, DanteOutputLabelsMustBeSetAndUnique)
{
    auto device = load(danteDeviceElement(2));
    ASSERT_NE(device, nullptr);
    // The two-channel option gives two Dante outputs. The second keeps an empty user label, so its
    // base label Aux is what the check compares against.
    auto outputs = pointsOfKind(*device, 2, ZIO::outputDirection);
    ASSERT_EQ(outputs.size(), 2);
    outputs[0]->ZsetUserLabel("Mix");
    outputs[1]->ZsetUserLabel("");
    outputs[1]->ZsetBaseLabel("Aux");
    auto* analog = pointsOfKind(*device, 4, ZIO::outputDirection)[0];
    analog->ZsetUserLabel("Main");
    struct Case
    {
        ZIO* point;
        const char* text;
        juce::String message;
    };
    // An empty label gives message 224 and a clash gives 225 followed by the label. Main is
    // accepted though the kind 4 output holds it, and that point accepts Mix, so labels are
    // compared only among the kind 2 outputs.
    const Case cases[] = {{outputs[0], "", zgetMessageText(224)},
                          {outputs[0], "Aux", zgetMessageText(225) + "Aux"},
                          {outputs[1], "Mix", zgetMessageText(225) + "Mix"},
                          {outputs[0], "Main", ""},
                          {analog, "Mix", ""}};
    for (const auto& c : cases)
    {
        juce::String message;
        // The call returns true exactly when it produces no message.
        EXPECT_EQ(device->ZcheckPropagatedLabel(0, c.point, c.point, c.text, message), c.message.isEmpty()) << c.text;
        EXPECT_EQ(message, c.message);
    }
}

TEST_F(QuentaDeviceTest, DanteNamesAreTakenOnlyInsideTheFoundDevicesTables)
{
    // Held by the fixture: the found device refers to it until the fixture removes it.
    auto* dante = danteProxies.add(new ZScriptedDanteDeviceProxy("dante", 2, 1));
    // The found device's Dante tables are smaller than the device's point lists: two receive
    // names, one transmit name with an empty label.
    dante->receiveNames = {"rx0", "rx1"};
    dante->transmitNames = {"tx0"};
    dante->transmitLabels = {""};
    addFound(0x7004, dante);

    auto device = load(danteDeviceElement(4));
    ASSERT_NE(device, nullptr);
    auto inputs = pointsOfKind(*device, 2, ZIO::inputDirection);
    auto outputs = pointsOfKind(*device, 2, ZIO::outputDirection);
    ASSERT_EQ(inputs.size(), 4);
    ASSERT_EQ(outputs.size(), 4);
    for (int i = 0; i < 4; ++i)
    {
        inputs[i]->ZsetUserLabel("in" + juce::String(i));
        outputs[i]->ZsetUserLabel("out" + juce::String(i));
    }
    ASSERT_TRUE(device->ZmapToPhysicalDevice(0x7004));
    int receive = -1, transmit = -1;
    // The two counts report how many names were taken from each table.
    device->ZupdateDanteIONamesFromPhysicalDevice(receive, transmit);
    EXPECT_EQ(receive, 2);
    EXPECT_EQ(transmit, 1);
    // Points past the table ends keep their user labels. The first output takes the transmit name
    // because its label is empty; once a label is set, the label wins.
    const juce::StringArray inputNames = {"rx0", "rx1", "in2", "in3"};
    const juce::StringArray outputNames = {"tx0", "out1", "out2", "out3"};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(inputs[i]->ZgetLabel(), inputNames[i]);
        EXPECT_EQ(outputs[i]->ZgetLabel(), outputNames[i]);
    }
    dante->transmitLabels = {"Lbl"};
    device->ZupdateDanteIONamesFromPhysicalDevice(receive, transmit);
    EXPECT_EQ(outputs[0]->ZgetLabel(), "Lbl");

    // Not a Dante device: a warning, nothing read.
    auto other = make();
    // A device made from the catalogue id alone has no Dante option, so the update only logs the
    // warning.
    ZLogCapture log(ZLOG_WARNING);
    other->ZupdateDanteIONamesFromPhysicalDevice(receive, transmit);
    EXPECT_TRUE(log.zmessages().contains(
        "ZQuentaBaseDevice::ZupdateDanteIONamesFromPhysicalDevice: NON Dante device called. Ignored"));
}

TEST_F(QuentaDeviceTest, MakerAndModelRowsAreEditableOnlyForACustomMaker)
{
    struct Case
    {
        juce::String attributes; // empty: no definition
        bool editable;
        const char* maker;
        const char* model;
    };
    // A named maker fixes both rows to the definition's maker and its NAME. A maker of Unknown, or
    // no definition at all, lets rows 20 and 42 take the edited texts.
    const Case cases[] = {{"MANUFACTURER=\"Korvel\"", false, "Korvel", "CUSTOM"},
                          {"MANUFACTURER=\"Unknown\"", true, "Acme", "X1"},
                          {"", true, "Acme", "X1"}};
    for (const auto& c : cases)
    {
        auto device = make();
        device->zsetDefinition(c.attributes.isEmpty() ? nullptr : customDefinition(c.attributes));
        ZObjectPropertyTable edit;
        edit.ZsetProperty(20, false, "Acme");
        edit.ZsetProperty(42, false, "X1");
        EXPECT_EQ(device->ZsetObjectProperty(20, edit), c.editable);
        EXPECT_EQ(device->ZsetObjectProperty(42, edit), c.editable);
        ZObjectPropertyTable table;
        ASSERT_TRUE(device->ZgetObjectProperties(table, true, true));
        EXPECT_EQ(table.ZgetProperty(20).ZgetValue().toString(), c.maker) << c.attributes;
        EXPECT_EQ(table.ZgetProperty(42).ZgetValue().toString(), c.model) << c.attributes;
    }
}

TEST_F(QuentaDeviceTest, BillOfMaterialsGroupsCardsBySkuInSlotOrderThenTheDanteOption)
{
    // 700801 is a catalogue entry with card slots; slots 0 and 2 hold the same card.
    auto device = make(700801);
    ASSERT_TRUE(device->ZsetSlotCard(0, aic4));
    ASSERT_TRUE(device->ZsetSlotCard(1, aoc4));
    ASSERT_TRUE(device->ZsetSlotCard(2, aic4));
    // Options are grouped by SKU in the order first met, so two AIC-4 come before one AOC-4. The
    // Dante option closes the text and shows an empty SKU while unset.
    EXPECT_EQ(device->ZgetBOMOptionsText(), "2 x (AIC-4), 1 x (AOC-4), 1 x ()");
    ASSERT_TRUE(device->ZsetDanteOptionCard(dante64));
    EXPECT_EQ(device->ZgetBOMOptionsText(), "2 x (AIC-4), 1 x (AOC-4), 1 x (DNT-64)");

    ZBOMItem item;
    juce::Array<ZBOMItem*> list;
    bool added = false;
    int first = 0, second = 0;
    // The item takes maker and model from the catalogue along with the same options text.
    device->ZfillBOMList(&item, false, added, list, true, first, second);
    EXPECT_EQ(ZBOMItem::ztextOf(item.manufacturer), "Korvel");
    EXPECT_EQ(ZBOMItem::ztextOf(item.model), "QNT-D2");
    EXPECT_TRUE(item.options.endsWith("1 x (DNT-64)"));

    ZLogCapture log;
    device->ZfillBOMList(nullptr, false, added, list, true, first, second);
    EXPECT_TRUE(log.zmessages().contains("ZQuentaBaseDevice::ZfillBOMList: null bomData"));
}

TEST_F(QuentaDeviceTest, DrawingShowsTheImageAndTheMacLine)
{
    zclearDXFImages();
    addFound(0x7005);
    juce::String all;
    for (bool mapped : {false, true})
    {
        // The same element is drawn twice, unmapped and then mapped to the found device, from the
        // same origin and starting handle.
        auto device =
            load("<COMPONENT DEF_ID=\"700800\" X=\"10\" Y=\"20\" WIDTH=\"200\" HEIGHT=\"300\" NAME=\"Dev\"/>");
        ASSERT_NE(device, nullptr);
        if (mapped)
            ASSERT_TRUE(device->ZmapToPhysicalDevice(0x7005));
        juce::MemoryOutputStream stream;
        juce::Point<int> origin(0, 1000);
        int handles = 0x400;
        EXPECT_TRUE(device->ZwriteDXFEntity(stream, origin, {}, handles, 0xFF000000));
        all << "\n# mapped " << (int)mapped << stream.toUTF8();
    }
    // The MAC line in red when unmapped, grey when mapped.
    EXPECT_TRUE(all.contains("420\n" + juce::String(0xB85252)));
    EXPECT_TRUE(all.contains("420\n" + juce::String(0x5A5A5A)));
    zexpectMatchesDevicesGolden("quenta_device.dxf", all);
}

TEST_F(QuentaDeviceTest, NetworkSourcesAnswerAcrossDevices)
{
    auto* dante = danteProxies.add(new ZScriptedDanteDeviceProxy("stage-rack", 0, 2));
    addFound(0x7006, dante);

    // Both devices are created with the document as parent and adopted into it under comp ids 1
    // and 2, the ids the cable uses to name its ends.
    TestContainer document(true);
    auto element = juce::parseXML(danteDeviceElement(2));
    auto* source = dynamic_cast<TestQuentaDevice*>(ZBaseObject::ZcreateObject(mainDeviceID, &document));
    auto* destination = dynamic_cast<TestQuentaDevice*>(ZBaseObject::ZcreateObject(mainDeviceID, &document));
    ASSERT_NE(source, nullptr);
    ASSERT_NE(destination, nullptr);
    ASSERT_TRUE(source->ZloadXML(*element));
    ASSERT_TRUE(destination->ZloadXML(*element));
    source->ZsetCompID(1);
    destination->ZsetCompID(2);
    document.zadoptChild(source);
    document.zadoptChild(destination);

    auto sourceOutputs = pointsOfKind(*source, 2, ZIO::outputDirection);
    auto destinationInputs = pointsOfKind(*destination, 2, ZIO::inputDirection);
    // The second output's user label is cleared, so its base label Right is what a connected input
    // reports.
    sourceOutputs[1]->ZsetUserLabel("");
    sourceOutputs[1]->ZsetBaseLabel("Right");
    auto* link = sourceOutputs[1]->ZcreateNewOutputLink(source->ZgetCompID(), sourceOutputs[1]->ZgetIndex(),
                                                        destination->ZgetCompID(), destinationInputs[0]->ZgetIndex());
    ASSERT_NE(link, nullptr);
    // Drawing a connection makes the cable kind the point names.
    EXPECT_EQ(link->ZgetObjectID(), 290002);
    auto* input = dynamic_cast<ZSystemIO*>(destinationInputs[0]);
    ASSERT_NE(input, nullptr);
    ASSERT_EQ(input->ZgetInputLink(), link);

    // Both strings start as x to show that the call overwrites them.
    juce::String name = "x", label = "x";
    // Before the source is mapped, the name is empty and only the label is known; after mapping,
    // the name is the found device's Dante name.
    input->ZgetDanteSource(name, label);
    EXPECT_EQ(name, "");
    EXPECT_EQ(label, "Right");
    ASSERT_TRUE(source->ZmapToPhysicalDevice(0x7006));
    input->ZgetDanteSource(name, label);
    EXPECT_EQ(name, "stage-rack");

    // Not a logic or control cable: nothing.
    juce::uint64 id = 1;
    int number = 1;
    input->ZgetNetworkLogicSource(id, number);
    EXPECT_EQ(id, 0u);
    EXPECT_EQ(number, 0);
    input->ZgetNetworkControlSource(id, number);
    EXPECT_EQ(id, 0u);

    // An output point answers nothing; an unconnected input neither.
    dynamic_cast<ZSystemIO*>(sourceOutputs[0])->ZgetDanteSource(name, label);
    EXPECT_TRUE(name.isEmpty());
    EXPECT_TRUE(label.isEmpty());
    dynamic_cast<ZSystemIO*>(destinationInputs[1])->ZgetDanteSource(name, label);
    EXPECT_TRUE(label.isEmpty());
}

TEST_F(QuentaDeviceTest, NetworkLogicAndControlSourcesAnswerTheMappedIdAndThePointsNumber)
{
    addFound(0x7007);
    TestContainer document(true);
    // The source has two network logic outputs, the second numbered 1, and a network control
    // output numbered 2; the destination has one input of each.
    const juce::String sourceText = "<COMPONENT DEF_ID=\"7100050\" CH_OFFSET_DONE=\"TRUE\"><NL_OUT DEF_ID=\"280003\" "
                                    "IO=\"1\"/><NL_OUT DEF_ID=\"280003\" IO=\"1\" NU=\"1\"/><NC_OUT "
                                    "DEF_ID=\"280007\" IO=\"1\" NU=\"2\"/></COMPONENT>";
    const juce::String destinationText = "<COMPONENT DEF_ID=\"7100050\" CH_OFFSET_DONE=\"TRUE\"><NL_IN "
                                         "DEF_ID=\"280003\"/><NC_IN DEF_ID=\"280007\" NU=\"1\"/></COMPONENT>";
    auto make = [&](const juce::String& text, juce::uint16 compID)
    {
        auto* device =
            dynamic_cast<TestXmlPointDevice*>(ZBaseObject::ZcreateObject(TestXmlPointDevice::objectID, &document));
        auto element = juce::parseXML(text);
        EXPECT_TRUE(device->ZloadXML(*element));
        device->ZsetCompID(compID);
        // Points are renumbered after the comp id is set and before adoption; the cables below are
        // then drawn by comp id and point index.
        device->ZrenumberPoints();
        document.zadoptChild(device);
        return device;
    };
    auto* source = make(sourceText, 1);
    auto* destination = make(destinationText, 2);
    ASSERT_EQ(source->ZgetNumOutputPoints(), 3);
    ASSERT_EQ(destination->ZgetNumInputPoints(), 2);
    // Output 1 feeds logic input 0, and output 2 feeds control input 1.
    ASSERT_NE(source->ZgetOutputPoint(1)->ZcreateNewOutputLink(1, 1, 2, 0), nullptr);
    ASSERT_NE(source->ZgetOutputPoint(2)->ZcreateNewOutputLink(1, 2, 2, 1), nullptr);
    auto* logicInput = dynamic_cast<ZSystemIO*>(destination->ZgetInputPoint(0));
    auto* controlInput = dynamic_cast<ZSystemIO*>(destination->ZgetInputPoint(1));

    juce::uint64 id = 99;
    int number = 99;
    logicInput->ZgetNetworkLogicSource(id, number);
    EXPECT_EQ(id, 0u); // unmapped
    // The logic input reports number 1 even while the id is 0, and the control input reports 0.
    EXPECT_EQ(number, 1);
    controlInput->ZgetNetworkControlSource(id, number);
    EXPECT_EQ(id, 0u);
    EXPECT_EQ(number, 0);

    ASSERT_TRUE(source->ZmapToPhysicalDevice(0x7007));
    logicInput->ZgetNetworkLogicSource(id, number);
    // Once the source is mapped, both inputs report the found device's id 0x7007.
    EXPECT_EQ(id, 0x7007u);
    EXPECT_EQ(number, 1);
    controlInput->ZgetNetworkControlSource(id, number);
    EXPECT_EQ(id, 0x7007u);
    // The wrong question for the cable gives nothing.
    logicInput->ZgetNetworkControlSource(id, number);
    EXPECT_EQ(id, 0u);
    EXPECT_EQ(number, 0);
}
