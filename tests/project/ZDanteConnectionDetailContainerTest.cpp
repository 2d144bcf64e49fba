/*
 * Tests the Dante connection-detail container, which draws links between its devices from the
 * receive subscriptions each device reports and redraws them when a device signals a channel
 * change. Devices are TestDanteDevice objects from the factory with a fixed I/O layout; the tests
 * set their names, channel names, labels and subscriptions directly, then add them or call the
 * container's modified handlers. wiresInto reads the drawn links back by walking every source's
 * output points. Subscriptions take the form "channel@device", where channel matches a transmit
 * channel's label or its name.
 */
#include "ConnectivityTestSupport.h"

#include "model/ZLink.h"
#include "model/ZObjectFactory.h"
#include "project/ZDanteConnectionDetailContainer.h"
#include "project/ZDanteConnectionDeviceServices.h"
#include "support/ZLogCapture.h"

#include <gtest/gtest.h>

namespace
{
constexpr int danteDeviceID = 7300010;
constexpr int channels = 2;

// A Dante connection-detail device mapped to a found device whose data the test sets.
class TestDanteDevice : public TestConnectivity, public ZDanteConnectionDeviceServices
{
public:
    juce::String ZgetDanteName() const override { return name; }
    // An unmapped device reports no receive or transmit channels.
    int ZgetDanteRxChannelCount() const override { return mapped ? channels : 0; }
    int ZgetDanteTxChannelCount() const override { return mapped ? channels : 0; }
    // c must be 0 or 1, the size of the arrays below.
    juce::String ZgetDanteTxChannelName(int c) const override { return txNames[c]; }
    juce::String ZgetDanteTxChannelLabel(int c) const override { return txLabels[c]; }
    juce::String ZgetDanteRxSubscription(int c) const override { return subscriptions[c]; }
    // Repeated registrations are dropped, so the list can be compared with exactly one entry.
    void ZaddDanteConnectionListener(ZDanteConnectionListener* l) override { listeners.addIfNotAlreadyThere(l); }
    void ZremoveDanteConnectionListener(ZDanteConnectionListener* l) override { listeners.removeAllInstancesOf(l); }

    bool mapped = true;
    juce::String name;
    juce::StringArray txNames{"01", "02"};
    juce::StringArray txLabels{"", ""};
    juce::StringArray subscriptions{"", ""};
    juce::Array<ZDanteConnectionListener*> listeners;
};

// Records what an input point tells about its subscription text.
class TextListener : public ZIOListener
{
public:
    void ZIONewInputAndOutputSourceLinkCreatedHandler(ZLink*, juce::uint16, int, juce::uint16, int) override {}
    void ZIONewOutputSourceLinkCreatedHandler(ZLink*, juce::uint16, int, juce::uint16, int) override {}
    void ZIOInputAndOutputSourceLinkDeletedHandler(ZLink*) override {}
    void ZIOOutputSourceLinkDeletedHandler(ZLink*) override {}
    void ZIOConnectionNamesClearedHandler() override { events.add("clear"); }
    void ZIOConnectionNameAddedHandler(const juce::String& name) override { events.add("add " + name); }
    juce::StringArray events;
};

TestDanteDevice* makeDevice(const juce::String& name)
{
    // Registers the factory row and the I/O layout for danteDeviceID once, through a
    // function-local static; both must exist before ZreConstructIOPointsFromDefinition builds a
    // device's points.
    static const bool registered = []
    {
        zregisterConnectivityTestRows();
        zaddObjectFactoryRow({{danteDeviceID, danteDeviceID}},
                             {"TestDanteDevice", zcreateObjectWithoutSource<TestDanteDevice>, zNoObjectID});
        TestConnectivity::zlayouts()[danteDeviceID] = {
            {2, ZIO::inputDirection}, {2, ZIO::inputDirection}, {2, ZIO::outputDirection}, {2, ZIO::outputDirection}};
        return true;
    }();
    juce::ignoreUnused(registered);
    auto* device = dynamic_cast<TestDanteDevice*>(ZBaseObject::ZcreateObject(danteDeviceID, nullptr));
    // Builds input points 0 and 1 and output points 0 and 1 from the layout; the tests use only
    // these indices.
    device->ZreConstructIOPointsFromDefinition();
    // The container matches this name against the device part of a subscription.
    device->name = name;
    return device;
}

// The wires into input of the receiver, as "source name:output".
juce::StringArray wiresInto(ZDanteConnectionDetailContainer& container, TestDanteDevice* receiver, int input)
{
    juce::StringArray wires;
    int index = 0;
    // Every child that is a TestDanteDevice counts as a possible source; k is the output point
    // index, so "Stage:0" means a link from Stage's output 0.
    while (auto* child = container.ZgetNextChild(index))
        if (auto* source = dynamic_cast<TestDanteDevice*>(child))
            for (int k = 0; k < source->ZgetNumOutputPoints(); ++k)
                for (auto* link : source->ZgetOutputPoint(k)->ZgetOutputLinks())
                    if (link->ZgetDestinationCompID() == receiver->ZgetCompID() &&
                        link->ZgetDestinationIndex() == input)
                        wires.add(source->name + ":" + juce::String(k));
    return wires;
}
} // namespace

TEST(DanteConnectionDetail, AddingDevicesDrawsTheirSubscriptions)
{
    ZDanteConnectionDetailContainer container;
    auto* stage = makeDevice("Stage");
    stage->txLabels.set(0, "Out 1");
    auto* amp = makeDevice("Amp");
    amp->subscriptions.set(1, "Out 1@Stage"); // by label
    TextListener text;
    amp->ZgetInputPoint(1)->ZaddIOListener(&text);
    container.ZaddChild(stage);
    container.ZaddChild(amp); // the receiver comes second
    // "Out 1" is Stage's label on channel 0, so the link runs from Stage output 0 into Amp input
    // 1; input 0 has no subscription and stays bare.
    EXPECT_EQ(wiresInto(container, amp, 1), juce::StringArray{"Stage:0"});
    EXPECT_TRUE(wiresInto(container, amp, 0).isEmpty());
    // Adding a device also registers the container as its Dante connection listener, once.
    EXPECT_EQ(amp->listeners, juce::Array<ZDanteConnectionListener*>{&container});
    // The input point's listeners are told the subscription text.
    EXPECT_TRUE(text.events.contains("add Out 1@Stage"));

    // A transmitter added after its receiver is wired as well, by channel name.
    auto* desk = makeDevice("Desk");
    amp->subscriptions.set(0, "02@Desk");
    container.ZaddChild(desk);
    EXPECT_EQ(wiresInto(container, amp, 0), juce::StringArray{"Desk:1"});
    // text is destroyed before the container, in reverse order of declaration, so its registration
    // is removed first.
    amp->ZgetInputPoint(1)->ZremoveIOListener(&text);
}

TEST(DanteConnectionDetail, ChannelEventsMoveAndRemoveWires)
{
    ZDanteConnectionDetailContainer container;
    auto* stage = makeDevice("Stage");
    auto* desk = makeDevice("Desk");
    auto* amp = makeDevice("Amp");
    amp->subscriptions.set(0, "01@Stage");
    for (auto* device : {stage, desk, amp})
        container.ZaddChild(device);
    ASSERT_EQ(wiresInto(container, amp, 0), juce::StringArray{"Stage:0"});

    // Re-subscribed to another device: the old wire goes, the new one comes.
    TextListener text;
    amp->ZgetInputPoint(0)->ZaddIOListener(&text);
    amp->subscriptions.set(0, "02@Desk");
    // Input event 3 makes the container reread the subscription: the Stage link goes, Desk output
    // 1, named "02", is linked, and the input point's listeners see a clear and then the new text.
    container.ZdanteConnectionInputModifiedHandler(3, amp, 0);
    EXPECT_EQ(wiresInto(container, amp, 0), juce::StringArray{"Desk:1"});
    EXPECT_EQ(text.events, juce::StringArray({"clear", "add 02@Desk"}));

    // Unsubscribed: every wire into the input goes.
    amp->subscriptions.set(0, "");
    // Event 6 with an empty subscription leaves the input with no links.
    container.ZdanteConnectionInputModifiedHandler(6, amp, 0);
    EXPECT_TRUE(wiresInto(container, amp, 0).isEmpty());
    amp->ZgetInputPoint(0)->ZremoveIOListener(&text);

    // A transmit channel renamed to what a receiver already asks for.
    amp->subscriptions.set(1, "Main@Stage");
    // Output event 8 is ignored even though a receiver already asks for "Main".
    container.ZdanteConnectionOutputModifiedHandler(8, stage, 1); // ignored event
    EXPECT_TRUE(wiresInto(container, amp, 1).isEmpty());
    stage->txNames.set(1, "Main");
    // After the rename, output event 7 links the renamed channel to the receiver that asks for it:
    // Stage output 1 into Amp input 1.
    container.ZdanteConnectionOutputModifiedHandler(7, stage, 1);
    EXPECT_EQ(wiresInto(container, amp, 1), juce::StringArray{"Stage:1"});
}

TEST(DanteConnectionDetail, OtherEventsChangeNothingOrAreLogged)
{
    ZDanteConnectionDetailContainer container;
    auto* stage = makeDevice("Stage");
    auto* amp = makeDevice("Amp");
    amp->subscriptions.set(0, "01@Stage");
    container.ZaddChild(stage);
    container.ZaddChild(amp);
    // The subscription is cleared without any handled event, so the existing link must survive
    // every call below.
    amp->subscriptions.set(0, "");
    ZLogCapture log;
    // None of these input events, nor output events 8 to 15, changes links or logs anything, as
    // the exact log comparison below shows.
    for (int event : {0, 1, 2, 4, 5})
        container.ZdanteConnectionInputModifiedHandler(event, amp, 0);
    for (int event = 8; event <= 15; ++event)
        container.ZdanteConnectionOutputModifiedHandler(event, stage, 0);
    EXPECT_EQ(wiresInto(container, amp, 0), juce::StringArray{"Stage:0"});
    // Unknown event numbers are logged with the event type.
    container.ZdanteConnectionInputModifiedHandler(9, amp, 0);
    container.ZdanteConnectionOutputModifiedHandler(3, stage, 0);
    EXPECT_EQ(log.zmessages(),
              juce::StringArray({"ZDanteConnectionDetailContainer::ZdanteConnectionInputModifiedHandler: Invalid "
                                 "event type:9",
                                 "ZDanteConnectionDetailContainer::ZdanteConnectionOutputModifiedHandler: Invalid "
                                 "event type:3"}));
    amp->ZsetUndoCopy(true); // kept alive by the removal, so the test can look at it
    container.ZremoveChild(amp);
    // Removal takes the container off the device's listener list.
    EXPECT_TRUE(amp->listeners.isEmpty());
    delete amp;
}
